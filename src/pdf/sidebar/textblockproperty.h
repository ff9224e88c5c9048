/*
 * Declares the side panel that edits a text block's style. SetProperty is the way in: it takes the
 * style as a variant map. User input goes the other way, from a widget to a private slot, and
 * leaves as one of the typed signals. The widgets sit together in the private m_ui struct, which
 * the setup, text and style helpers share.
 */
#pragma once

#include "baseproperty.h"

#include <QButtonGroup>
#include <QColor>
#include <QFont>

// Forward declarations are enough for the widgets held as pointers. QButtonGroup needs its full
// header because m_ui holds one by value.
class CColorEditor;
class QAbstractButton;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The panel of a selected text block: font, size, colour, the style buttons, alignment, indent and
// the spacing boxes. Every user action is one change signal; showing a text block's style emits
// nothing.
class OXPDF_EXPORT TextBlockProperty : public BaseProperty
{
    Q_OBJECT

public:
    explicit TextBlockProperty(QWidget* parent = nullptr);
    ~TextBlockProperty() override;

    int GetElementType() override { return 2; }
    void SetProperty(const QVariantMap& map) override;

signals:
    void SignalFontNameChanged(const QString& strFontName);
    void SignalFontSizeChanged(float font_size);
    void SignalFontColorChanged(const QColor& clrFont);
    void SignalBoldChanged(bool bold);
    void SignalItalicChanged(bool italic);
    void SignalUnderlineChanged(bool underline);
    void SignalStrikeChanged(bool strike);
    void SignalAlignmentChanged(int align);
    void SignalSuperscriptChanged(bool superscript);
    void SignalSubscriptChanged(bool subscript);
    void SignalIndentChanged(float delta);
    void SignalLineGapChanged(float line_gap);
    void SignalParagraphGapChanged(float paragraph_gap);
    void SignalCharScaleChanged(float char_scale);
    void SignalCharSpacingChanged(float char_space);

private slots:
    void SlotClickedCustom();
    void SlotClickedIncrease();
    void SlotClickedDecrease();
    void SlotClickedBold();
    void SlotClickedItalicize();
    void SlotClickedUnderline();
    void SlotClickedStrike();
    void SlotEditColorChanged(QColor color);
    void SlotFontSizeChanged(int index);
    void SlotCurrentFontChanged(QFont font);
    void SlotAlignmentChanged(QAbstractButton* button);
    void SlotClickedSuperscript();
    void SlotClickedSubscript();
    void SlotClickedDecreaseIndent();
    void SlotClickedIncreaseIndent();
    void SlotLineGapChanged(double value);
    void SlotParagraphGapChanged(double value);
    // Takes an int because charScale is a QSpinBox; the three spacing boxes are QDoubleSpinBox and
    // report a double.
    void SlotCharScaleChanged(int value);
    void SlotCharSpacingChanged(double value);

protected:
    void changeEvent(QEvent* event) override;

private:
    void InitView();
    void InitConnect();
    void UpdateText();
    void UpdateStyle();
    void PaintColorBar(const QColor& color);

    // Each pointer starts as null, so code that can run before the widgets are created must not
    // dereference them.
    struct Ui
    {
        QFontComboBox* font = nullptr;
        QComboBox* size = nullptr;
        QPushButton* increase = nullptr;
        QPushButton* decrease = nullptr;
        QPushButton* color = nullptr;
        QLabel* menuDown = nullptr;
        QLabel* colorBar = nullptr;
        CColorEditor* colorEditor = nullptr;
        QPushButton* bold = nullptr;
        QPushButton* italic = nullptr;
        QPushButton* underline = nullptr;
        QPushButton* strike = nullptr;
        QPushButton* superscript = nullptr;
        QPushButton* subscript = nullptr;
        // The empty braces set all four pointers to null.
        QPushButton* align[4] = {};
        // Held by value, so it is destroyed with m_ui, before the QWidget base deletes the child
        // widgets. A button group does not own its buttons.
        QButtonGroup alignGroup;
        QPushButton* decreaseIndent = nullptr;
        QPushButton* increaseIndent = nullptr;
        QLabel* lineGapIcon = nullptr;
        QDoubleSpinBox* lineGap = nullptr;
        QLabel* paraGapIcon = nullptr;
        QDoubleSpinBox* paraGap = nullptr;
        QLabel* charScaleIcon = nullptr;
        QSpinBox* charScale = nullptr;
        QLabel* charSpacingIcon = nullptr;
        QDoubleSpinBox* charSpacing = nullptr;
    } m_ui;
};
