/*
 * Builds the two-row text toolbar and keeps it in step with a text style. InitView creates and
 * connects the widgets; UpdateText and UpdateStyle then fill in words and icons, and run again
 * when the language or the style changes. A change the user makes goes from a widget to its slot
 * and out as a signal, while copy, cut and Properties clicks are passed straight on. SetTextStyle
 * loads a style map and GetTextStyle reads one back, mostly from the widgets themselves: the
 * colour is kept in the colour editor, the alignment in a property of the align button, the font
 * name in a field.
 */
#include "textpropertypanel.h"

#include "ccoloreditor.h"
#include "common/colorhelpers.h"
#include "textstylemap.h"

#include <oxapplication.h>

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFontComboBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

// Indexed by the alignment value: 0 left, 1 centre, 2 right, 3 justify. The menu actions, their
// data and their texts in UpdateText follow the same order, so a new or moved entry has to change
// in all of them.
const char* const kAlignIcons[] = {"icon_align_left", "icon_align_center", "icon_align_right",
                                   "icon_align_justify"};

// The path ends in a slash, so callers append a bare file name. It is worked out anew on each
// call, which lets UpdateStyle pick up a changed skin path; without an application object the
// light skin in the Qt resources is used.
QString SideImageDir()
{
    OxApplication* app = OxApplication::getInstance();
    return (app ? app->SkinResouresPath() : QStringLiteral(":/res/skin/light/resoures")) +
           QStringLiteral("/mainbox/side/");
}

QPushButton* MakeButton(QWidget* parent, const char* name, int width)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(width, 24);
    // The layout measures the full widget rectangle, not the smaller one some platform styles
    // report, so the gaps stay as set.
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

QLabel* CreateSeparatorLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("label_line"));
    label->setFixedSize(1, 12);
    return label;
}

void SetColorBarStyle(QWidget* widget, const QString& selector, const QString& colorName)
{
    // The sheet replaces the widget's earlier one, so repeated calls do not pile up rules. Both
    // values go into a single arg() call: a percent sign inside one of them is not taken for a
    // place marker.
    widget->setStyleSheet(
        QStringLiteral("QLabel%1{border-radius: 1px;background: %2;}").arg(selector, colorName));
}

void SetButtonImageStyle(QWidget* widget, const QString& selector, const QString& imagePath)
{
    widget->setStyleSheet(QStringLiteral("QPushButton%1{image: url(%2);}").arg(selector, imagePath));
}

const QList<int>& TextPropertyPanel::FontSizes()
{
    // Kept in ascending order, because the larger and smaller buttons move by position in this
    // list and not by value.
    static const QList<int> sizes{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 28, 36, 48, 72};
    return sizes;
}

TextPropertyPanel::TextPropertyPanel(QWidget* parent)
    : CShadowWidget(parent), m_fontName(QStringLiteral("Arial"))
{
    // The skin styles the buttons of every tool panel alike.
    setProperty("toolPanel", true);
    // InitView comes first, since the other two write to the widgets and menu actions it creates.
    // It also reads m_fontName, which the initialiser list has already set.
    InitView();
    UpdateText();
    UpdateStyle();
}

TextPropertyPanel::~TextPropertyPanel() = default;

void TextPropertyPanel::InitView()
{
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(8, 8, 8, 8);
    // The panel takes its size from the layout and cannot be resized by hand.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    m_copy = MakeButton(this, "button_copy", 24);
    m_cut = MakeButton(this, "button_cut", 24);
    auto* line = new QLabel(this);
    line->setObjectName(QStringLiteral("label_line"));
    line->setFixedWidth(1);
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->setContentsMargins(0, 0, 0, 0);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    bottom->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_copy, 0, 0);
    grid->addWidget(m_cut, 1, 0);
    grid->addWidget(line, 0, 1, 2, 1);
    grid->addLayout(top, 0, 2);
    grid->addLayout(bottom, 1, 2);

    m_family = new QFontComboBox(this);
    m_family->setObjectName(QStringLiteral("combo_box"));
    m_family->setFixedSize(134, 24);
    // Chosen from the list only: a typed name that is no installed family would draw with a
    // substitute the box could not show.
    m_family->setEditable(false);
    // The box polished itself as it was built, before it had its name: polish it again so that the
    // skin's rules for "combo_box" reach it.
    m_family->style()->unpolish(m_family);
    m_family->style()->polish(m_family);
    // QFontInfo resolves the name to the family the system really draws with, so the box selects
    // one that is installed. m_fontName keeps the requested name, as the box is not connected yet.
    m_family->setCurrentFont(QFont(QFontInfo(QFont(m_fontName)).family()));
    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("combo_box"));
    m_size->setFixedSize(60, 24);
    m_size->setEditable(false);
    // The combo box's default delegate ignores style sheet rules for list items; this one lets the
    // skin's rules apply.
    m_size->setItemDelegate(new QStyledItemDelegate(m_size));
    m_size->view()->setMinimumWidth(60);
    for (int size : FontSizes())
        m_size->addItem(QString::number(size));
    // In a box that is not editable this selects the entry with that text, here index 7 of the
    // list.
    m_size->setCurrentText(QStringLiteral("12"));
    m_increase = MakeButton(this, "button_increase", 24);
    m_decrease = MakeButton(this, "button_decrease", 24);
    top->addWidget(m_family);
    top->addWidget(m_size);
    top->addWidget(m_increase);
    top->addWidget(m_decrease);

    // Their keys (Ctrl+B, I, U) belong to the document window, which clicks them.
    const auto styleButton = [this](const char* name) {
        QPushButton* button = MakeButton(this, name, 24);
        button->setCheckable(true);
        return button;
    };
    m_bold = styleButton("button_bold");
    m_italic = styleButton("button_italicize");
    m_underline = styleButton("button_underline");
    m_strike = styleButton("button_strike");
    m_fontColor = MakeButton(this, "button_a", 38);
    // The arrow and the colour bar are children of the button, placed by hand inside its 38 x 24
    // area and not by a layout. Plain labels pass mouse presses on to their parent, so a click on
    // either still presses the button.
    auto* menuDown = new QLabel(m_fontColor);
    menuDown->setObjectName(QStringLiteral("label_menudown"));
    menuDown->setFixedSize(12, 12);
    menuDown->move(25, 6);
    m_colorBar = new QLabel(m_fontColor);
    m_colorBar->setObjectName(QStringLiteral("label_a"));
    m_colorBar->setFixedSize(16, 5);
    m_colorBar->move(4, 17);
    m_alignSeparator = CreateSeparatorLabel(this);
    m_align = MakeButton(this, "button_align", 38);
    // This property is the only record of the current alignment; Alignment() reads it back.
    m_align->setProperty("alignment", 0);
    m_propertySeparator = CreateSeparatorLabel(this);
    m_property = MakeButton(this, "tool_property", 24);
    for (QWidget* widget :
         {static_cast<QWidget*>(m_bold), static_cast<QWidget*>(m_italic), static_cast<QWidget*>(m_underline),
          static_cast<QWidget*>(m_strike), static_cast<QWidget*>(CreateSeparatorLabel(this)),
          static_cast<QWidget*>(m_fontColor), static_cast<QWidget*>(m_alignSeparator),
          static_cast<QWidget*>(m_align), static_cast<QWidget*>(m_propertySeparator),
          static_cast<QWidget*>(m_property)})
        bottom->addWidget(widget);
    // The top row sets the width: 134 + 60 + 24 + 24 and three gaps of 6 make 260, while the ten
    // widgets here need 253. The stretch takes the rest and keeps them at the left, also when
    // SetAlignPropertyVisible hides four of them.
    bottom->addStretch();

    m_alignMenu = new QMenu(this);
    // The actions start without text or icon, which UpdateText and UpdateStyle supply. The data is
    // the alignment value that SlotAlignmentChanged reads.
    for (int i = 0; i < 4; ++i) {
        m_alignActions[i] = m_alignMenu->addAction(QString());
        // Shows the icons even where the platform or application hides them in menus.
        m_alignActions[i]->setIconVisibleInMenu(true);
        m_alignActions[i]->setData(i);
    }
    m_align->setMenu(m_alignMenu);
    m_colorEditor = new CColorEditor(this);

    // Connected last, so that filling the boxes above reaches no slot and emits nothing. These
    // names are matched at run time: a renamed signal or slot still compiles, but its connection
    // fails with a warning.
    connect(m_property, SIGNAL(clicked()), this, SIGNAL(SignalClickedProperty()));
    connect(m_copy, SIGNAL(clicked()), this, SIGNAL(SignalClickedCopy()));
    connect(m_cut, SIGNAL(clicked()), this, SIGNAL(SignalClickedCut()));
    connect(m_fontColor, SIGNAL(clicked()), this, SLOT(SlotClickedCustom()));
    connect(m_increase, SIGNAL(clicked()), this, SLOT(SlotClickedIncrease()));
    connect(m_decrease, SIGNAL(clicked()), this, SLOT(SlotClickedDecrease()));
    connect(m_bold, SIGNAL(clicked()), this, SLOT(SlotClickedBold()));
    connect(m_italic, SIGNAL(clicked()), this, SLOT(SlotClickedItalicize()));
    connect(m_underline, SIGNAL(clicked()), this, SLOT(SlotClickedUnderline()));
    connect(m_strike, SIGNAL(clicked()), this, SLOT(SlotClickedStrike()));
    connect(m_size, SIGNAL(currentIndexChanged(int)), this, SLOT(SlotFontSizeChanged(int)));
    connect(m_family, SIGNAL(currentFontChanged(const QFont&)), this,
            SLOT(SlotCurrentFontChanged(const QFont&)));
    connect(m_alignMenu, SIGNAL(triggered(QAction*)), this, SLOT(SlotAlignmentChanged(QAction*)));
    connect(m_colorEditor, SIGNAL(currentColorChanged(const QColor&)), this,
            SLOT(SlotEditColorChanged(const QColor&)));
}

int TextPropertyPanel::Alignment() const
{
    return m_align->property("alignment").toInt();
}

// A key the map lacks reads as zero, false or an empty string, so an empty map gives black, no
// font name, no effects and alignment 0.
void TextPropertyPanel::SetTextStyle(const QVariantMap& mapStyle)
{
    const float red = mapStyle.value(QStringLiteral("red")).toFloat();
    const float green = mapStyle.value(QStringLiteral("green")).toFloat();
    const float blue = mapStyle.value(QStringLiteral("blue")).toFloat();
    const QColor color(int(red * 255), int(green * 255), int(blue * 255), 255);
    m_fontName = mapStyle.value(QStringLiteral("font_name")).toString();
    {
        // Without the blockers, showing a substitute family would run SlotCurrentFontChanged,
        // which would overwrite m_fontName with the substitute and announce a change the user
        // never made. They end with this block.
        const QSignalBlocker family(m_family);
        const QSignalBlocker size(m_size);
        ShowFontFamily(m_family, m_fontName);
        ShowFontSize(m_size, mapStyle.value(QStringLiteral("font_size")).toFloat());
    }
    // setChecked() does not emit clicked(), the signal the slots listen to, so these four need no
    // blocker.
    m_bold->setChecked(mapStyle.value(QStringLiteral("bold")).toBool());
    m_italic->setChecked(mapStyle.value(QStringLiteral("italic")).toBool());
    m_underline->setChecked(mapStyle.value(QStringLiteral("underline")).toBool());
    m_strike->setChecked(mapStyle.value(QStringLiteral("strikethrough")).toBool());
    SetColorBarStyle(m_colorBar, QStringLiteral("#label_a"), color.name());
    m_colorEditor->setCurrentColor(color, false, false);
    const int align = mapStyle.value(QStringLiteral("alignment")).toInt();
    m_align->setProperty("alignment", align);
    UpdateAlignButton(align);
}

void TextPropertyPanel::GetTextStyle(QVariantMap& mapStyle) const
{
    // The editor holds the colour; the bar under the button only displays it.
    const QColor color = m_colorEditor->currentColor();
    // Taken from the field and not from the family box, which may be showing a substitute.
    mapStyle.insert(QStringLiteral("font_name"), m_fontName);
    mapStyle.insert(QStringLiteral("font_local_name"), QString());
    mapStyle.insert(QStringLiteral("font_size"), m_size->currentText().toFloat());
    mapStyle.insert(QStringLiteral("red"), float(color.red() / 255.0));
    mapStyle.insert(QStringLiteral("green"), float(color.green() / 255.0));
    mapStyle.insert(QStringLiteral("blue"), float(color.blue() / 255.0));
    mapStyle.insert(QStringLiteral("bold"), m_bold->isChecked());
    mapStyle.insert(QStringLiteral("italic"), m_italic->isChecked());
    mapStyle.insert(QStringLiteral("underline"), m_underline->isChecked());
    mapStyle.insert(QStringLiteral("strikethrough"), m_strike->isChecked());
    // The toolbar has no control for these, nor for scale, spacing and gaps, so fixed neutral
    // values are written over whatever the map held. Other keys in the map stay untouched.
    mapStyle.insert(QStringLiteral("superscript"), false);
    mapStyle.insert(QStringLiteral("subscript"), false);
    mapStyle.insert(QStringLiteral("char_scale"), 1.0f);
    mapStyle.insert(QStringLiteral("char_spacing"), 0.0f);
    mapStyle.insert(QStringLiteral("alignment"), Alignment());
    mapStyle.insert(QStringLiteral("line_gap"), 0.0f);
    mapStyle.insert(QStringLiteral("para_gap"), 0.0f);
}

QVariantMap TextPropertyPanel::GetTextStyle() const
{
    QVariantMap style;
    GetTextStyle(style);
    return style;
}

// Static, so a caller can have the defaults without a panel. It writes the same keys as
// GetTextStyle; a key added to one belongs in the other too.
void TextPropertyPanel::GetDefaultTextStyle(QVariantMap& mapStyle)
{
    const QColor color = GetPresetColor(0);
    mapStyle.insert(QStringLiteral("font_name"), QStringLiteral("Arial"));
    mapStyle.insert(QStringLiteral("font_local_name"), QString());
    mapStyle.insert(QStringLiteral("font_size"), 12.0f);
    mapStyle.insert(QStringLiteral("red"), float(color.red() / 255.0));
    mapStyle.insert(QStringLiteral("green"), float(color.green() / 255.0));
    mapStyle.insert(QStringLiteral("blue"), float(color.blue() / 255.0));
    mapStyle.insert(QStringLiteral("bold"), false);
    mapStyle.insert(QStringLiteral("italic"), false);
    mapStyle.insert(QStringLiteral("underline"), false);
    mapStyle.insert(QStringLiteral("strikethrough"), false);
    mapStyle.insert(QStringLiteral("superscript"), false);
    mapStyle.insert(QStringLiteral("subscript"), false);
    mapStyle.insert(QStringLiteral("char_scale"), 1.0f);
    mapStyle.insert(QStringLiteral("char_spacing"), 0.0f);
    mapStyle.insert(QStringLiteral("alignment"), 0);
    mapStyle.insert(QStringLiteral("line_gap"), 0.0f);
    mapStyle.insert(QStringLiteral("para_gap"), 0.0f);
}

QVariantMap TextPropertyPanel::GetDefaultTextStyle()
{
    QVariantMap style;
    GetDefaultTextStyle(style);
    return style;
}

void TextPropertyPanel::SetAlignPropertyVisible(bool visible)
{
    m_alignSeparator->setVisible(visible);
    m_align->setVisible(visible);
    m_propertySeparator->setVisible(visible);
    m_property->setVisible(visible);
}

// Reached only by a choice in the box, as loading blocks its signals. From here on the chosen
// family replaces the one the style named.
void TextPropertyPanel::SlotCurrentFontChanged(const QFont& font)
{
    m_fontName = font.family();
    emit SignalFontNameChanged(font.family());
}

void TextPropertyPanel::SlotFontSizeChanged(int index)
{
    Q_UNUSED(index)
    emit SignalFontSizeChanged(m_size->currentText().toFloat());
}

// Only moves the selection; the box's index signal then runs SlotFontSizeChanged, which emits the
// new size. From 20 the next step is 28, and at the last entry, 72, nothing happens or is emitted.
void TextPropertyPanel::SlotClickedIncrease()
{
    if (m_size->currentIndex() < m_size->count() - 1)
        m_size->setCurrentIndex(m_size->currentIndex() + 1);
}

void TextPropertyPanel::SlotClickedDecrease()
{
    if (m_size->currentIndex() > 0)
        m_size->setCurrentIndex(m_size->currentIndex() - 1);
}

// A checkable button switches before it emits clicked(), so isChecked() is already the new state
// here and in the three slots below.
void TextPropertyPanel::SlotClickedBold()
{
    emit SignalBoldChanged(m_bold->isChecked());
}

void TextPropertyPanel::SlotClickedItalicize()
{
    emit SignalItalicChanged(m_italic->isChecked());
}

void TextPropertyPanel::SlotClickedUnderline()
{
    emit SignalUnderlineChanged(m_underline->isChecked());
}

void TextPropertyPanel::SlotClickedStrike()
{
    emit SignalStrikeChanged(m_strike->isChecked());
}

void TextPropertyPanel::SlotClickedCustom()
{
    // Works only when called through a button's signal: in a direct call sender() is null and
    // nothing opens.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    // pos() is relative to the panel, the button's parent, hence the panel's mapToGlobal(). The
    // button is 24 high, so an offset of 32 leaves 8 pixels between it and the editor.
    m_colorEditor->move(mapToGlobal(button->pos()) + QPoint(0, 32));
    m_colorEditor->show();
}

void TextPropertyPanel::SlotEditColorChanged(const QColor& color)
{
    SetColorBarStyle(m_colorBar, QStringLiteral("#label_a"), color.name());
    emit SignalFontColorChanged(color);
}

void TextPropertyPanel::SlotAlignmentChanged(QAction* action)
{
    // The property is set before the signal goes out, so a receiver that calls GetTextStyle gets
    // the new alignment.
    const int align = action->data().toInt();
    m_align->setProperty("alignment", align);
    UpdateAlignButton(align);
    emit SignalAlignmentChanged(align);
}

void TextPropertyPanel::UpdateAlignButton(int align)
{
    // A value outside 0 to 3 shows the left icon; the property keeps the value as loaded.
    const QString name = QString::fromLatin1(align >= 0 && align < 4 ? kAlignIcons[align] : kAlignIcons[0]);
    m_align->setToolTip(QString());
    SetButtonImageStyle(m_align, QString(), SideImageDir() + name + QStringLiteral(".png"));
}

void TextPropertyPanel::UpdateText()
{
    // Gives for example "Bold(Ctrl+B)", with the key written the way the platform does.
    const auto withKey = [](const QString& text, QKeySequence::StandardKey key) {
        return text + QStringLiteral("(%1)").arg(QKeySequence(key).toString(QKeySequence::NativeText));
    };
    m_copy->setToolTip(QObject::tr("Copy Text"));
    m_cut->setToolTip(QObject::tr("Cut"));
    m_increase->setToolTip(QObject::tr("Increase Font Size"));
    m_decrease->setToolTip(QObject::tr("Decrease Font Size"));
    m_fontColor->setToolTip(QObject::tr("Font Color"));
    m_bold->setToolTip(withKey(QObject::tr("Bold"), QKeySequence::Bold));
    m_italic->setToolTip(withKey(QObject::tr("Italic"), QKeySequence::Italic));
    m_underline->setToolTip(withKey(QObject::tr("Underline"), QKeySequence::Underline));
    m_strike->setToolTip(QObject::tr("Strikethrough"));
    m_alignActions[0]->setText(QObject::tr("Align Left"));
    m_alignActions[1]->setText(QObject::tr("Align Center"));
    m_alignActions[2]->setText(QObject::tr("Align Right"));
    m_alignActions[3]->setText(QObject::tr("Justify"));
}

void TextPropertyPanel::UpdateStyle()
{
    // Alignment() and UpdateAlignButton both use the align button, so there is nothing to do
    // before it exists.
    if (!m_align)
        return;
    const QString dir = SideImageDir();
    for (int i = 0; i < 4; ++i)
        m_alignActions[i]->setIcon(QIcon(dir + QLatin1String(kAlignIcons[i]) + QStringLiteral(".png")));
    UpdateAlignButton(Alignment());
}

void TextPropertyPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_strike)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    // The base class gets every event, including the two handled above.
    CShadowWidget::changeEvent(event);
}
