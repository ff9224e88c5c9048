#pragma once

#include "oxpdf_global.h"

#include <cshadowwidget.h>

#include <QVariantMap>

class CColorEditor;
class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QMenu;
class QPushButton;

// A vertical separator line: a 1 x 12 label named "label_line", coloured by the skin.
OXPDF_EXPORT QLabel* CreateSeparatorLabel(QWidget* parent);
// The rounded colour bar under the font colour button: "QLabel<selector>{...background: <colour>;}".
OXPDF_EXPORT void SetColorBarStyle(QWidget* widget, const QString& selector, const QString& colorName);
// A button's picture: "QPushButton<selector>{image: url(<path>);}".
OXPDF_EXPORT void SetButtonImageStyle(QWidget* widget, const QString& selector, const QString& imagePath);

// The floating text-style toolbar over a selected typewriter comment or text block: family, size,
// larger and smaller, bold, italic, underline, strikethrough, font colour and, for text blocks,
// alignment and Properties; copy and cut of the selected text. Each change the user makes goes out
// as one signal with the new value; loading a style announces nothing. The style map uses the keys
// of the text style ("font_name", "font_size", "red", "green", "blue" as 0 to 1, "bold", ...).
class OXPDF_EXPORT TextPropertyPanel : public CShadowWidget
{
    Q_OBJECT

public:
    explicit TextPropertyPanel(QWidget* parent = nullptr);
    ~TextPropertyPanel() override;

    // Shows a style without emitting any of the toolbar's signals.
    void SetTextStyle(const QVariantMap& mapStyle);
    // Writes the seventeen keys of the shown style into the map.
    void GetTextStyle(QVariantMap& mapStyle) const;
    QVariantMap GetTextStyle() const;
    static void GetDefaultTextStyle(QVariantMap& mapStyle);
    static QVariantMap GetDefaultTextStyle();
    // Alignment and Properties (with their separators) are for text blocks only.
    void SetAlignPropertyVisible(bool visible);

    // The font sizes the size box offers, in order.
    static const QList<int>& FontSizes();

signals:
    void SignalPropertyChanged(const QVariantMap& mapStyle);
    void SignalFontNameChanged(const QString& strFontName);
    void SignalFontSizeChanged(float font_size);
    void SignalFontColorChanged(const QColor& clrFont);
    void SignalBoldChanged(bool bold);
    void SignalItalicChanged(bool italic);
    void SignalUnderlineChanged(bool underline);
    void SignalStrikeChanged(bool strike);
    void SignalAlignmentChanged(int align);
    void SignalClickedProperty();
    void SignalClickedCopy();
    void SignalClickedCut();

protected:
    void changeEvent(QEvent* event) override;

protected slots:
    void SlotClickedCustom();
    void SlotClickedIncrease();
    void SlotClickedDecrease();
    void SlotClickedBold();
    void SlotClickedItalicize();
    void SlotClickedUnderline();
    void SlotClickedStrike();
    void SlotEditColorChanged(const QColor& color);
    void SlotFontSizeChanged(int index);
    void SlotCurrentFontChanged(const QFont& font);
    void SlotAlignmentChanged(QAction* action);

private:
    void InitView();
    void UpdateText();
    void UpdateStyle();
    void UpdateAlignButton(int align);
    int Alignment() const;

    QPushButton* m_copy = nullptr;
    QPushButton* m_cut = nullptr;
    QFontComboBox* m_family = nullptr;
    QComboBox* m_size = nullptr;
    QPushButton* m_increase = nullptr;
    QPushButton* m_decrease = nullptr;
    QPushButton* m_bold = nullptr;
    QPushButton* m_italic = nullptr;
    QPushButton* m_underline = nullptr;
    QPushButton* m_strike = nullptr;
    QPushButton* m_fontColor = nullptr;
    QLabel* m_colorBar = nullptr;
    QLabel* m_alignSeparator = nullptr;
    QPushButton* m_align = nullptr;
    QLabel* m_propertySeparator = nullptr;
    QPushButton* m_property = nullptr;
    CColorEditor* m_colorEditor = nullptr;
    QMenu* m_alignMenu = nullptr;
    QAction* m_alignActions[4] = {};
    // The family the style names. The family box shows what the system draws it with, which is a
    // substitute when the named family is not installed; the named one is what goes back out.
    QString m_fontName;
};
