/*
 * Edits the style of a text block: font, size, colour, style flags, alignment, indent and spacing.
 * SetProperty shows the values of a property map, and each control's slot sends the user's change
 * out as one signal carrying the new value. Showing must not report: toggle buttons are wired
 * through clicked, which setChecked does not emit, while combo and spin boxes signal programmatic
 * changes too and are blocked during SetProperty. The size buttons emit nothing themselves but
 * move the size box, whose change does the reporting.
 */
#include "textblockproperty.h"

#include "dialog/separatorline.h"
#include "panel/ccoloreditor.h"
#include "sidepageframe.h"
#include "textstylemap.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// A checkable button has already flipped its state when clicked arrives, so the slots read
// isChecked as the new value.
QPushButton* MakeStyleButton(QWidget* parent, const char* name, bool checkable)
{
    QPushButton* button = SidePageFrame::MakeButton(parent, name);
    button->setCheckable(checkable);
    return button;
}

QLabel* MakeIcon(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedSize(16, 16);
    return label;
}

// Shared by the line, paragraph and character spacing boxes. A value outside 0 to 10 is shown as
// the nearest limit, so 12 appears as 10; as SetProperty blocks the signals, that limit is not
// sent back.
QDoubleSpinBox* MakeGapBox(QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QStringLiteral("spin_box"));
    box->setMinimumSize(72, 24);
    box->setRange(0, 10);
    box->setSingleStep(0.5);
    box->setValue(0);
    // Typing reports the value once it is committed (Return or leaving the box): every reported
    // value is one change of the document, and a half-typed number is none.
    box->setKeyboardTracking(false);
    return box;
}

// The row has no parent yet; the caller must pass it to addLayout, which takes ownership. Left
// alignment keeps the buttons packed together instead of spreading them over the panel's width.
QHBoxLayout* MakeRow(bool alignLeft)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    if (alignLeft)
        row->setAlignment(Qt::AlignLeft);
    return row;
}

} // namespace

// InitView comes before InitConnect so that filling the size list and choosing the start font and
// values sends no signals.
TextBlockProperty::TextBlockProperty(QWidget* parent) : BaseProperty(parent)
{
    // The skin styles the buttons of every tool panel alike.
    setProperty("toolPanel", true);
    InitView();
    InitConnect();
    UpdateText();
}

TextBlockProperty::~TextBlockProperty() = default;

void TextBlockProperty::InitView()
{
    m_ui.font = new QFontComboBox(this);
    m_ui.font->setObjectName(QStringLiteral("combo_box"));
    m_ui.font->setMinimumSize(208, 24);
    m_ui.font->setCurrentFont(QFont(QStringLiteral("Arial")));

    m_ui.size = new QComboBox(this);
    m_ui.size->setObjectName(QStringLiteral("combo_box"));
    m_ui.size->setEditable(false);
    // A plain styled delegate lets the style sheet format the popup's rows, which a combo box's
    // default delegate does not do in some styles.
    m_ui.size->setItemDelegate(new QStyledItemDelegate(m_ui.size));
    m_ui.size->setMinimumSize(98, 24);
    m_ui.size->view()->setMinimumWidth(60);
    // Ascending order matters: the increase and decrease buttons step through this list by index,
    // so the size after 20 is 28.
    for (int size : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 28, 36, 48, 72})
        m_ui.size->addItem(QString::number(size));
    // The box is not editable, so this selects the entry with that text; a size missing from the
    // list would leave the selection unchanged.
    m_ui.size->setCurrentText(QStringLiteral("12"));
    m_ui.increase = MakeStyleButton(this, "button_increase", false);
    m_ui.decrease = MakeStyleButton(this, "button_decrease", false);
    m_ui.color = SidePageFrame::MakeButton(this, "button_a");
    // Wider than the usual 24 so that the arrow fits beside the letter. The two labels below are
    // children placed by hand: the arrow covers x 25 to 36 and the colour bar x 4 to 19, y 17 to
    // 21.
    m_ui.color->setFixedSize(38, 24);
    m_ui.menuDown = new QLabel(m_ui.color);
    m_ui.menuDown->setObjectName(QStringLiteral("label_menudown"));
    m_ui.menuDown->setFixedSize(12, 12);
    m_ui.menuDown->move(25, 6);
    m_ui.colorBar = new QLabel(m_ui.color);
    m_ui.colorBar->setObjectName(QStringLiteral("label_a"));
    m_ui.colorBar->setFixedSize(16, 5);
    m_ui.colorBar->move(4, 17);
    m_ui.colorEditor = new CColorEditor(this);
    // Stays hidden until SlotClickedCustom places and shows it; it is in none of the panel's
    // layouts.
    m_ui.colorEditor->hide();

    // Their keys (Ctrl+B, I, U) belong to the document window, which clicks them.
    m_ui.bold = MakeStyleButton(this, "button_bold", true);
    m_ui.italic = MakeStyleButton(this, "button_italicize", true);
    m_ui.underline = MakeStyleButton(this, "button_underline", true);
    m_ui.strike = MakeStyleButton(this, "button_strike", true);
    QLabel* styleLine = SidePageFrame::MakeSeparator(this);
    m_ui.superscript = MakeStyleButton(this, "button_sup", true);
    m_ui.subscript = MakeStyleButton(this, "button_sub", true);
    // The position in this list becomes the button's id in the group: 0 left, 1 centre, 2 right, 3
    // justify. The same number is read from the map's "alignment" and sent by
    // SignalAlignmentChanged, so reordering the names would change what is stored.
    const char* alignNames[] = {"button_align_left", "button_align_center", "button_align_right",
                                "button_align_justify"};
    m_ui.alignGroup.setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        m_ui.align[i] = MakeStyleButton(this, alignNames[i], true);
        m_ui.alignGroup.addButton(m_ui.align[i], i);
    }
    QLabel* alignLine = SidePageFrame::MakeSeparator(this);
    m_ui.decreaseIndent = MakeStyleButton(this, "button_de_indent", false);
    m_ui.increaseIndent = MakeStyleButton(this, "button_in_indent", false);
    QLabel* rule = CreateSeparatorLine(this);

    m_ui.lineGapIcon = MakeIcon(this, "label_line_gap");
    m_ui.lineGap = MakeGapBox(this);
    m_ui.paraGapIcon = MakeIcon(this, "label_paragraph_gap");
    m_ui.paraGap = MakeGapBox(this);
    m_ui.charScaleIcon = MakeIcon(this, "label_char_scale");
    m_ui.charScale = new QSpinBox(this);
    m_ui.charScale->setObjectName(QStringLiteral("spin_box"));
    m_ui.charScale->setMinimumSize(72, 24);
    // Held in whole percent here, but as a factor in the property map and the signal. Steps of 50
    // stop at the limits: 100 goes up to 150 and 200, and down to 50 and then 33.
    m_ui.charScale->setRange(33, 200);
    m_ui.charScale->setSingleStep(50);
    m_ui.charScale->setSuffix(QStringLiteral("%"));
    m_ui.charScale->setValue(100);
    m_ui.charScale->setKeyboardTracking(false);
    m_ui.charSpacingIcon = MakeIcon(this, "label_char_gap");
    m_ui.charSpacing = MakeGapBox(this);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(m_ui.font);
    QHBoxLayout* sizeRow = MakeRow(false);
    for (QWidget* widget : {static_cast<QWidget*>(m_ui.size), static_cast<QWidget*>(m_ui.increase),
                            static_cast<QWidget*>(m_ui.decrease), static_cast<QWidget*>(m_ui.color)})
        sizeRow->addWidget(widget);
    layout->addLayout(sizeRow);
    // The casts give the braced list one element type; the buttons and the separator have
    // different classes, from which none could be deduced.
    QHBoxLayout* styleRow = MakeRow(true);
    for (QWidget* widget : {static_cast<QWidget*>(m_ui.bold), static_cast<QWidget*>(m_ui.italic),
                            static_cast<QWidget*>(m_ui.underline), static_cast<QWidget*>(m_ui.strike),
                            static_cast<QWidget*>(styleLine), static_cast<QWidget*>(m_ui.superscript),
                            static_cast<QWidget*>(m_ui.subscript)})
        styleRow->addWidget(widget);
    layout->addLayout(styleRow);
    QHBoxLayout* alignRow = MakeRow(true);
    for (QPushButton* button : m_ui.align)
        alignRow->addWidget(button);
    alignRow->addWidget(alignLine);
    alignRow->addWidget(m_ui.decreaseIndent);
    alignRow->addWidget(m_ui.increaseIndent);
    layout->addLayout(alignRow);
    layout->addWidget(rule);
    // Two icon and box pairs per row: icons in columns 0 and 3, boxes in 1 and 4, a gap in column
    // 2. The equal stretch of the box columns shares spare width evenly between them.
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    grid->addWidget(m_ui.lineGapIcon, 0, 0);
    grid->addWidget(m_ui.lineGap, 0, 1);
    grid->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Minimum), 0, 2);
    grid->addWidget(m_ui.paraGapIcon, 0, 3);
    grid->addWidget(m_ui.paraGap, 0, 4);
    grid->addWidget(m_ui.charScaleIcon, 1, 0);
    grid->addWidget(m_ui.charScale, 1, 1);
    grid->addWidget(m_ui.charSpacingIcon, 1, 3);
    grid->addWidget(m_ui.charSpacing, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    layout->addLayout(grid);
}

// Clicks of buttons stand for user actions alone, but the value signals of the combo and spin
// boxes also fire when code sets them. A new control of the second kind therefore needs a blocker
// in SetProperty.
void TextBlockProperty::InitConnect()
{
    connect(m_ui.color, &QPushButton::clicked, this, &TextBlockProperty::SlotClickedCustom);
    connect(m_ui.increase, &QPushButton::clicked, this, &TextBlockProperty::SlotClickedIncrease);
    connect(m_ui.decrease, &QPushButton::clicked, this, &TextBlockProperty::SlotClickedDecrease);
    connect(m_ui.bold, &QPushButton::clicked, this, &TextBlockProperty::SlotClickedBold);
    connect(m_ui.italic, &QPushButton::clicked, this, &TextBlockProperty::SlotClickedItalicize);
    connect(m_ui.underline, &QPushButton::clicked, this, &TextBlockProperty::SlotClickedUnderline);
    connect(m_ui.strike, &QPushButton::clicked, this, &TextBlockProperty::SlotClickedStrike);
    // QOverload picks the int version by its signature, as the signal has more than one overload
    // in Qt 5.
    connect(m_ui.size, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TextBlockProperty::SlotFontSizeChanged);
    connect(m_ui.font, &QFontComboBox::currentFontChanged, this, &TextBlockProperty::SlotCurrentFontChanged);
    connect(&m_ui.alignGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &TextBlockProperty::SlotAlignmentChanged);
    connect(m_ui.superscript, &QPushButton::clicked, this, &TextBlockProperty::SlotClickedSuperscript);
    connect(m_ui.subscript, &QPushButton::clicked, this, &TextBlockProperty::SlotClickedSubscript);
    connect(m_ui.decreaseIndent, &QPushButton::clicked, this, &TextBlockProperty::SlotClickedDecreaseIndent);
    connect(m_ui.increaseIndent, &QPushButton::clicked, this, &TextBlockProperty::SlotClickedIncreaseIndent);
    connect(m_ui.lineGap, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &TextBlockProperty::SlotLineGapChanged);
    connect(m_ui.paraGap, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &TextBlockProperty::SlotParagraphGapChanged);
    connect(m_ui.charScale, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &TextBlockProperty::SlotCharScaleChanged);
    connect(m_ui.charSpacing, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &TextBlockProperty::SlotCharSpacingChanged);
    connect(m_ui.colorEditor, &CColorEditor::currentColorChanged, this,
            &TextBlockProperty::SlotEditColorChanged);
}

void TextBlockProperty::UpdateText()
{
    m_ui.increase->setToolTip(QObject::tr("Increase Font Size"));
    m_ui.decrease->setToolTip(QObject::tr("Decrease Font Size"));
    m_ui.color->setToolTip(QObject::tr("Font Color"));
    // Appends the platform's own spelling of the shortcut, for example "Bold(Ctrl+B)" on Windows.
    // This is text only and binds no key.
    const auto withKeys = [](const QString& text, QKeySequence::StandardKey key) {
        return text + QStringLiteral("(%1)").arg(QKeySequence(key).toString(QKeySequence::NativeText));
    };
    m_ui.bold->setToolTip(withKeys(QObject::tr("Bold"), QKeySequence::Bold));
    m_ui.italic->setToolTip(withKeys(QObject::tr("Italic"), QKeySequence::Italic));
    m_ui.underline->setToolTip(withKeys(QObject::tr("Underline"), QKeySequence::Underline));
    m_ui.strike->setToolTip(QObject::tr("Strikethrough"));
    m_ui.superscript->setToolTip(QObject::tr("Superscript"));
    m_ui.subscript->setToolTip(QObject::tr("Subscript"));
    // The indexes follow the order of alignNames in InitView.
    m_ui.align[0]->setToolTip(QObject::tr("Align Left"));
    m_ui.align[1]->setToolTip(QObject::tr("Align Center"));
    m_ui.align[2]->setToolTip(QObject::tr("Align Right"));
    m_ui.align[3]->setToolTip(QObject::tr("Justify"));
    m_ui.decreaseIndent->setToolTip(QObject::tr("Decrease Indent"));
    m_ui.increaseIndent->setToolTip(QObject::tr("Increase Indent"));
    // The icon and its box share one tooltip, because the icon is the only visible caption of the
    // box.
    for (QWidget* widget : {static_cast<QWidget*>(m_ui.lineGapIcon), static_cast<QWidget*>(m_ui.lineGap)})
        widget->setToolTip(QObject::tr("Line Spacing"));
    for (QWidget* widget : {static_cast<QWidget*>(m_ui.paraGapIcon), static_cast<QWidget*>(m_ui.paraGap)})
        widget->setToolTip(QObject::tr("Paragraph Spacing"));
    for (QWidget* widget : {static_cast<QWidget*>(m_ui.charScaleIcon), static_cast<QWidget*>(m_ui.charScale)})
        widget->setToolTip(QObject::tr("Character Scale"));
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui.charSpacingIcon), static_cast<QWidget*>(m_ui.charSpacing)})
        widget->setToolTip(QObject::tr("Character Spacing"));
}

void TextBlockProperty::UpdateStyle() {}

void TextBlockProperty::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    QWidget::changeEvent(event);
}

// The bar's own style sheet outranks the skin's background. The id selector limits the rule to
// this label, and name() gives #rrggbb without alpha, so pure red yields "background: #ff0000".
void TextBlockProperty::PaintColorBar(const QColor& color)
{
    m_ui.colorBar->setStyleSheet(QStringLiteral("QLabel%1{border-radius: 1px;background: %2;}")
                                     .arg(QStringLiteral("#label_a"), color.name()));
}

// Reads the whole map first, then writes the controls. A missing key reads as zero, false or an
// empty text: without colour keys the bar turns black.
void TextBlockProperty::SetProperty(const QVariantMap& map)
{
    const QString fontName = map.value(QStringLiteral("font_name")).toString();
    const float fontSize = map.value(QStringLiteral("font_size")).toFloat();
    const auto component = [&map](const char* key) {
        // Colour parts run from 0 to 1 in the map and are cut, not rounded: 0.5 * 255 = 127.5
        // becomes 127.
        return int(map.value(QLatin1String(key)).toFloat() * 255.0f);
    };
    const QColor color(component("red"), component("green"), component("blue"), 255);
    const auto flag = [&map](const char* key) { return map.value(QLatin1String(key)).toBool(); };
    const int alignment = map.value(QStringLiteral("alignment")).toInt();
    const float lineGap = map.value(QStringLiteral("line_gap")).toFloat();
    const float paraGap = map.value(QStringLiteral("para_gap")).toFloat();
    const float charScale = map.value(QStringLiteral("char_scale")).toFloat();
    const float charSpacing = map.value(QStringLiteral("char_spacing")).toFloat();

    {
        // A change of either box would otherwise be reported as a new font or size, so that merely
        // selecting a text block would restyle it.
        const QSignalBlocker blockFont(m_ui.font);
        const QSignalBlocker blockSize(m_ui.size);
        ShowFontFamily(m_ui.font, fontName);
        ShowFontSize(m_ui.size, fontSize);
    }
    PaintColorBar(color);
    m_ui.colorEditor->setCurrentColor(color, false, false);
    // setChecked emits toggled but not clicked, and the slots listen to clicked, so these buttons
    // need no blocker.
    m_ui.bold->setChecked(flag("bold"));
    m_ui.italic->setChecked(flag("italic"));
    m_ui.underline->setChecked(flag("underline"));
    m_ui.strike->setChecked(flag("strikethrough"));
    m_ui.superscript->setChecked(flag("superscript"));
    m_ui.subscript->setChecked(flag("subscript"));
    // An alignment outside 0 to 3 has no button, and the one checked before stays checked.
    // Checking a button releases the others, as the group is exclusive.
    if (QAbstractButton* button = m_ui.alignGroup.button(alignment))
        button->setChecked(true);
    // These blockers last to the end of the method and so cover the four setValue calls below.
    const QSignalBlocker blockLine(m_ui.lineGap);
    const QSignalBlocker blockPara(m_ui.paraGap);
    const QSignalBlocker blockScale(m_ui.charScale);
    const QSignalBlocker blockSpacing(m_ui.charSpacing);
    m_ui.lineGap->setValue(double(lineGap));
    m_ui.paraGap->setValue(double(paraGap));
    // A factor of 1.5 is shown as 150%; SlotCharScaleChanged divides by 100 on the way back. The
    // box limits what it shows to 33 to 200.
    m_ui.charScale->setValue(int(charScale * 100.0f));
    m_ui.charSpacing->setValue(double(charSpacing));
}

// Opens the colour editor below the button that was clicked. Called directly instead of through a
// signal, it finds no sender and does nothing.
void TextBlockProperty::SlotClickedCustom()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    // pos() is relative to this panel, the button's parent, hence the panel's own mapToGlobal.
    // With the panel at (1000, 200) on screen and the button at (160, 40), the corner is (1160,
    // 240) and the editor goes to (1030, 272), 8 pixels below the 24-pixel button.
    const QPoint corner = mapToGlobal(button->pos());
    m_ui.colorEditor->move(corner + QPoint(-130, 32));
    m_ui.colorEditor->show();
}

// The bar is repainted here at once, so it shows the chosen colour without waiting for the next
// SetProperty.
void TextBlockProperty::SlotEditColorChanged(QColor color)
{
    PaintColorBar(color);
    emit SignalFontColorChanged(color);
}

// Moves the size box one entry on and leaves the report to SlotFontSizeChanged, which the index
// change triggers. At the last entry, 72, nothing changes and nothing is sent.
void TextBlockProperty::SlotClickedIncrease()
{
    const int index = m_ui.size->currentIndex();
    if (index < m_ui.size->count() - 1)
        m_ui.size->setCurrentIndex(index + 1);
}

// The counterpart of SlotClickedIncrease; it does nothing at the first entry, 5, or when no entry
// is selected (index -1).
void TextBlockProperty::SlotClickedDecrease()
{
    const int index = m_ui.size->currentIndex();
    if (index > 0)
        m_ui.size->setCurrentIndex(index - 1);
}

// The size is parsed from the entry's text, since the index says nothing about it: index 7 is the
// entry "12" and sends 12.0.
void TextBlockProperty::SlotFontSizeChanged(int index)
{
    Q_UNUSED(index)
    emit SignalFontSizeChanged(m_ui.size->currentText().toFloat());
}

// Just the family name goes out; the size and style carried by the font object are ignored, as
// other controls set them.
void TextBlockProperty::SlotCurrentFontChanged(QFont font)
{
    emit SignalFontNameChanged(font.family());
}

void TextBlockProperty::SlotClickedBold()
{
    emit SignalBoldChanged(m_ui.bold->isChecked());
}

void TextBlockProperty::SlotClickedItalicize()
{
    emit SignalItalicChanged(m_ui.italic->isChecked());
}

void TextBlockProperty::SlotClickedUnderline()
{
    emit SignalUnderlineChanged(m_ui.underline->isChecked());
}

void TextBlockProperty::SlotClickedStrike()
{
    emit SignalStrikeChanged(m_ui.strike->isChecked());
}

// The group's id is the alignment number set in InitView. A click on the button already checked
// also arrives here and sends the same number again.
void TextBlockProperty::SlotAlignmentChanged(QAbstractButton* button)
{
    emit SignalAlignmentChanged(m_ui.alignGroup.id(button));
}

// Superscript and subscript rule each other out, yet both may be off, which an exclusive button
// group would not allow; so each slot unchecks the other button by hand. That uncheck emits no
// clicked, so one click sends one signal, and the receiver is not told separately that the other
// flag went off.
void TextBlockProperty::SlotClickedSuperscript()
{
    emit SignalSuperscriptChanged(m_ui.superscript->isChecked());
    m_ui.subscript->setChecked(false);
}

void TextBlockProperty::SlotClickedSubscript()
{
    emit SignalSubscriptChanged(m_ui.subscript->isChecked());
    m_ui.superscript->setChecked(false);
}

// Indent goes out as a step, -1 here and 1 for the increase button, not as an absolute value; the
// panel neither shows nor stores the current indent.
void TextBlockProperty::SlotClickedDecreaseIndent()
{
    emit SignalIndentChanged(-1);
}

void TextBlockProperty::SlotClickedIncreaseIndent()
{
    emit SignalIndentChanged(1);
}

// Runs on a committed number or an arrow step and sends the value in the unit in which SetProperty
// received it, without conversion; the paragraph and character spacing slots do the same.
void TextBlockProperty::SlotLineGapChanged(double value)
{
    emit SignalLineGapChanged(float(value));
}

void TextBlockProperty::SlotParagraphGapChanged(double value)
{
    emit SignalParagraphGapChanged(float(value));
}

// Turns the percent back into the factor used by the property map: 150 becomes 1.5.
void TextBlockProperty::SlotCharScaleChanged(int value)
{
    emit SignalCharScaleChanged(float(value / 100.0));
}

void TextBlockProperty::SlotCharSpacingChanged(double value)
{
    emit SignalCharSpacingChanged(float(value));
}
