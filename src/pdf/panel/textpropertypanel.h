#pragma once

#include "oxpdf_global.h"

#include <QColor>
#include <QVariantMap>
#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QPushButton;

// The floating text-style panel over a typewriter comment or a text block being edited. Its style map
// ("font_name", "font_size", "red", "green", "blue", "bold", ...) goes unchanged between the panel and
// the editing modules.
class OXPDF_EXPORT TextPropertyPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TextPropertyPanel(QWidget* parent = nullptr);
    ~TextPropertyPanel() override;

    QVariantMap GetTextStyle() const;
    static QVariantMap GetDefaultTextStyle();
    // Loads a style into the widgets without announcing anything.
    void SetTextStyle(const QVariantMap& style);
    void SetAlignPropertyVisible(bool visible);

signals:
    void SignalPropertyChanged(QVariantMap style);
    void SignalFontNameChanged(QString name);
    void SignalFontSizeChanged(float size);
    void SignalFontColorChanged(QColor color);
    void SignalBoldChanged(bool on);
    void SignalItalicChanged(bool on);
    void SignalUnderlineChanged(bool on);
    void SignalStrikeChanged(bool on);
    void SignalAlignmentChanged(int alignment);
    void SignalClickedProperty();
    void SignalClickedCopy();
    void SignalClickedCut();

protected:
    void changeEvent(QEvent* event) override;

private:
    QPushButton* AddToggle(const char* name, void (TextPropertyPanel::*signal)(bool));
    void UpdateText();
    void ShowColor();
    void Announce();

    bool m_loading = false;
    QColor m_color = Qt::black;
    QVariantMap m_style;
    QFontComboBox* m_font = nullptr;
    QDoubleSpinBox* m_size = nullptr;
    QPushButton* m_colorButton = nullptr;
    QPushButton* m_bold = nullptr;
    QPushButton* m_italic = nullptr;
    QPushButton* m_underline = nullptr;
    QPushButton* m_strike = nullptr;
    QComboBox* m_align = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_cut = nullptr;
    QPushButton* m_property = nullptr;
};
