/*
 * Lets the user pick a shape, its colours, thickness and opacity, and reports the look as one set
 * of values. The widgets hold the state: GetProperty reads them back and EmitPropertyChanged sends
 * what it reads, so a slot updates its row before it reports. SetProperty goes the other way and
 * loads values into the widgets, blocking the shape and fill groups so that their slots stay
 * silent. A custom fill colour lives in the fill editor and counts while no button of the fill
 * group is checked. The static default functions work on one stored map, which a new panel reads
 * in its constructor.
 */
#include "shapepropertypanel.h"

#include "ccoloreditor.h"
#include "common/colorhelpers.h"
#include "panelrows.h"
#include "toolconfig.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// Returns a reference, so SetDefaultConfig can assign through it. The map starts empty, which
// GetDefaultConfig takes as the sign to fill in the built-in values.
QVariantMap& Stored()
{
    static QVariantMap config;
    return config;
}

// One shape button: its object name, its id in the button group, which is also the shape type
// number, and its untranslated caption.
struct ShapeSpec
{
    const char* name;
    int id;
    const char* caption;
};

// The order is the order of the buttons, and m_shapes[i] belongs to entry i. The loops in InitView
// and UpdateText count to 6 and InitView checks entry 2, so both depend on the size and order of
// this table. QT_TRANSLATE_NOOP only marks the captions; they are translated when shown.
const ShapeSpec kShapes[] = {
    {"shape_line", 10, QT_TRANSLATE_NOOP("QObject", "Line")},
    {"shape_arrow", 11, QT_TRANSLATE_NOOP("QObject", "Arrow")},
    {"shape_rect", 20, QT_TRANSLATE_NOOP("QObject", "Rectangle")},
    {"shape_oval", 3, QT_TRANSLATE_NOOP("QObject", "Oval")},
    {"shape_polygon", 13, QT_TRANSLATE_NOOP("QObject", "Polygon")},
    {"shape_lines", 16, QT_TRANSLATE_NOOP("QObject", "Connected Lines")},
};

// Works by exclusion: a type other than line, arrow and connected lines counts as fillable, even
// one that is not in kShapes.
bool CanFill(int type)
{
    return type != 10 && type != 11 && type != 16;
}

} // namespace

ShapePropertyPanel::ShapePropertyPanel(QWidget* parent) : CPopupWidget(parent)
{
    // The skin styles the buttons of every tool panel alike.
    setProperty("toolPanel", true);
    // The order matters: InitConnect and UpdateText use widgets that InitView creates, and the
    // slider slots must be connected before SetProperty so that the edits follow the loaded
    // values.
    InitView(contentWidget());
    InitConnect();
    UpdateText();
    // These are fallbacks, since GetDefaultProperty leaves a variable alone when its key is not
    // stored.
    float width = 1.0f;
    float opacity = 1.0f;
    QColor border;
    QColor fill;
    bool isFill = false;
    GetDefaultProperty(width, opacity, border, fill, isFill);
    const int type = GetDefaultConfig().value(QStringLiteral("ShapeType")).toInt();
    SetProperty(type, width, opacity, border, fill, isFill);
}

// The editors are also children of the panel. Deleting them here, before the QWidget destructor
// deletes the remaining children, takes them off the child list, so they are freed once.
ShapePropertyPanel::~ShapePropertyPanel()
{
    m_fillEditor.reset();
    m_borderEditor.reset();
}

// True for the six ids of kShapes, so a shape added to the table is accepted here without further
// change.
bool ShapePropertyPanel::IsShapeType(int type)
{
    for (const ShapeSpec& shape : kShapes)
        if (shape.id == type)
            return true;
    return false;
}

// Builds the rows on a grid of seven columns: six preset buttons and the custom button. Start
// buttons are checked before the group signals are connected, so building the panel runs none of
// the toggle slots. The English captions are replaced by UpdateText.
void ShapePropertyPanel::InitView(QWidget* content)
{
    auto* grid = new QGridLayout(content);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setAlignment(Qt::AlignTop);

    m_shapeCaption = new QLabel(QStringLiteral("Shape (Line)"), this);
    grid->addWidget(m_shapeCaption, 0, 0, 1, 7);
    m_shapePanel = new QWidget(this);
    m_shapePanel->setObjectName(QStringLiteral("widget_panel"));
    m_shapePanel->setAttribute(Qt::WA_StyledBackground);
    auto* shapes = new QHBoxLayout(m_shapePanel);
    shapes->setSpacing(8);
    shapes->setContentsMargins(4, 4, 4, 4);
    for (int i = 0; i < 6; ++i) {
        m_shapes[i] = new QPushButton(m_shapePanel);
        m_shapes[i]->setObjectName(QString::fromLatin1(kShapes[i].name));
        m_shapes[i]->setFixedSize(28, 28);
        m_shapes[i]->setCheckable(true);
        m_shapes[i]->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        m_shapes[i]->setFocusPolicy(Qt::NoFocus);
        shapes->addWidget(m_shapes[i]);
    }
    m_shapes[2]->setChecked(true);
    grid->addWidget(m_shapePanel, 1, 0, 1, 7);
    m_shapeGroup.setExclusive(true);
    // The shape type serves as the group id, so checkedId() directly gives the type and
    // button(type) finds the button.
    for (int i = 0; i < 6; ++i)
        m_shapeGroup.addButton(m_shapes[i], kShapes[i].id);
    connect(&m_shapeGroup, SIGNAL(buttonToggled(QAbstractButton*, bool)), this,
            SLOT(SlotShapeToggled(QAbstractButton*, bool)));

    m_borderCaption = new QLabel(QStringLiteral("Border"), this);
    grid->addWidget(m_borderCaption, 2, 0, 1, 7);
    for (int i = 0; i < 6; ++i) {
        m_borderPresets[i] = PanelRows::MakeColorButton(this, QStringLiteral("button_color%1").arg(i), true);
        grid->addWidget(m_borderPresets[i], 3, i);
    }
    // Preset 4 is also the border colour that GetDefaultConfig starts with.
    m_borderPresets[4]->setChecked(true);
    m_borderCustom = PanelRows::MakeColorButton(this, QStringLiteral("color_custom"), false);
    m_borderSwatch = PanelRows::MakeCustomSwatch(m_borderCustom);
    grid->addWidget(m_borderCustom, 3, 6);
    m_borderGroup.setExclusive(true);
    for (int i = 0; i < 6; ++i)
        m_borderGroup.addButton(m_borderPresets[i], i);
    connect(&m_borderGroup, SIGNAL(buttonToggled(QAbstractButton*, bool)), this,
            SLOT(SlotBorderColorToggled(QAbstractButton*, bool)));

    m_fillCaption = new QLabel(QStringLiteral("Fill"), this);
    grid->addWidget(m_fillCaption, 4, 0, 1, 7);
    m_noFill = PanelRows::MakeColorButton(this, QStringLiteral("color_none"), true);
    m_noFill->setChecked(true);
    grid->addWidget(m_noFill, 5, 0);
    // The fill row starts at preset 1, because its first place is taken by the no-fill button.
    // Button i gets the name and group id i + 1, so a fill id from 1 to 5 is also the index for
    // GetPresetColor, and id 0 means no fill.
    for (int i = 0; i < 5; ++i) {
        m_fillPresets[i] = PanelRows::MakeColorButton(this, QStringLiteral("button_color%1").arg(i + 1), true);
        grid->addWidget(m_fillPresets[i], 5, i + 1);
    }
    m_fillCustom = PanelRows::MakeColorButton(this, QStringLiteral("color_custom"), false);
    m_fillSwatch = PanelRows::MakeCustomSwatch(m_fillCustom);
    grid->addWidget(m_fillCustom, 5, 6);
    m_fillGroup.setExclusive(true);
    m_fillGroup.addButton(m_noFill, 0);
    for (int i = 0; i < 5; ++i)
        m_fillGroup.addButton(m_fillPresets[i], i + 1);
    connect(&m_fillGroup, SIGNAL(buttonToggled(QAbstractButton*, bool)), this,
            SLOT(SlotFillColorToggled(QAbstractButton*, bool)));

    m_opacityCaption = new QLabel(QStringLiteral("Opacity"), this);
    grid->addWidget(m_opacityCaption, 6, 0, 1, 7);
    // The start texts 100 and 1 are passed in by hand to match the slider values, because the
    // slots that copy a slider value to its edit are connected later, in InitConnect.
    grid->addLayout(PanelRows::MakeSliderPair(this, m_opacitySlider, m_opacityEdit, QStringLiteral("slider_opacity"),
                                              100, QStringLiteral("100"), QStringLiteral("%")),
                    7, 0, 1, 7);
    m_opacitySlider->setValue(100);
    m_thicknessCaption = new QLabel(QStringLiteral("Thickness"), this);
    grid->addWidget(m_thicknessCaption, 8, 0, 1, 7);
    grid->addLayout(PanelRows::MakeSliderPair(this, m_thicknessSlider, m_thicknessEdit,
                                              QStringLiteral("slider_thickness"), 12, QStringLiteral("1"),
                                              QStringLiteral("pt")),
                    9, 0, 1, 7);
    m_thicknessSlider->setValue(1);
    // Qt's default page step is 10, which would cross nearly the whole thickness range in one
    // step.
    m_thicknessSlider->setPageStep(1);

    m_borderEditor.reset(new CColorEditor(this));
    m_fillEditor.reset(new CColorEditor(this));
    connect(m_borderEditor.get(), SIGNAL(currentColorChanged(const QColor&)), this,
            SLOT(SlotBorderColorChanged(const QColor&)));
    connect(m_fillEditor.get(), SIGNAL(currentColorChanged(const QColor&)), this,
            SLOT(SlotFillColorChanged(const QColor&)));
    // Undoes the closeEnabled = false of OpenEditor once either colour editor has closed.
    for (CColorEditor* editor : {m_borderEditor.get(), m_fillEditor.get()})
        connect(editor, &CPopupWidget::SignalPopupClose, this, [this] { closeEnabled = true; });
}

// A slider has two connections with different jobs: valueChanged only refreshes the number beside
// it, while sliderReleased reports. Dragging from 1 to 8 therefore updates the text on the way but
// sends one report at the end.
void ShapePropertyPanel::InitConnect()
{
    connect(m_borderCustom, SIGNAL(clicked()), this, SLOT(SlotBorderCustom()));
    connect(m_fillCustom, SIGNAL(clicked()), this, SLOT(SlotFillCustom()));
    connect(m_thicknessSlider, SIGNAL(valueChanged(int)), this, SLOT(SlotThicknessSliderChanged(int)));
    connect(m_thicknessSlider, SIGNAL(sliderReleased()), this, SLOT(SlotThicknessSliderReleased()));
    connect(m_thicknessEdit, SIGNAL(editingFinished()), this, SLOT(SlotThicknessEditingFinished()));
    connect(m_opacitySlider, SIGNAL(valueChanged(int)), this, SLOT(SlotOpacitySliderChanged(int)));
    connect(m_opacitySlider, SIGNAL(sliderReleased()), this, SLOT(SlotOpacitySliderReleased()));
    connect(m_opacityEdit, SIGNAL(editingFinished()), this, SLOT(SlotOpacityEditingFinished()));
}

// Builds the caption from the checked button, so it must run after the check has moved. With id 20
// checked it reads "Shapes (Rectangle)" in the current language; with no button checked,
// checkedId() is -1 and the plain word remains.
void ShapePropertyPanel::UpdateShapeCaption()
{
    for (const ShapeSpec& shape : kShapes) {
        if (shape.id == m_shapeGroup.checkedId()) {
            m_shapeCaption->setText(QObject::tr("Shapes") +
                                    QStringLiteral(" (%1)").arg(QObject::tr(shape.caption)));
            return;
        }
    }
    m_shapeCaption->setText(QObject::tr("Shapes"));
}

// Adapts the panel to a shape type without reporting it. SetProperty uses it for loaded values and
// SlotShapeToggled for the user's choice.
void ShapePropertyPanel::SetShapeType(int type)
{
    const bool canFill = CanFill(type);
    m_fillCaption->setVisible(canFill);
    m_noFill->setVisible(canFill);
    for (QPushButton* preset : m_fillPresets)
        preset->setVisible(canFill);
    m_fillCustom->setVisible(canFill);
    // The swatch marks a custom fill colour, so it needs both a fillable shape and a fill group
    // with no checked button.
    m_fillSwatch->setVisible(canFill && !m_fillGroup.checkedButton());
    if (QAbstractButton* button = m_shapeGroup.button(type)) {
        // Without the blocker, checking the button would run SlotShapeToggled, which emits
        // SignalShapeChanged and calls this method again. A type without a button leaves the
        // checked shape as it was.
        const QSignalBlocker blocker(&m_shapeGroup);
        button->setChecked(true);
    }
    UpdateShapeCaption();
}

void ShapePropertyPanel::SetShapeSelectVisible(bool visible)
{
    m_shapeCaption->setVisible(visible);
    m_shapePanel->setVisible(visible);
}

void ShapePropertyPanel::SetProperty(int type, float width, float opacity, const QColor& border,
                                     const QColor& fill, bool isFill)
{
    // The slider holds whole points, so a width of 2.7 is cut to 2, and QSlider limits the value
    // to its range.
    m_thicknessSlider->setValue(int(width));
    m_opacitySlider->setValue(PanelRows::OpacityPercent(opacity));
    // Must come before the fill part, which asks GetShapeType whether the swatch may be shown. It
    // sets the swatch from the previous fill choice; the branches below then settle it.
    SetShapeType(type);
    PanelRows::ShowRowColor(m_borderGroup, m_borderSwatch, m_borderEditor.get(), border);
    // The fill argument is not stored in this case, so a later GetProperty returns the fill
    // editor's colour together with isFill = false.
    if (!isFill) {
        const QSignalBlocker blocker(&m_fillGroup);
        m_noFill->setChecked(true);
        m_fillSwatch->hide();
    } else {
        // Black has no fill button: IndexOfPresetColor gives 0, the no-fill button's id, so the
        // presets are looked up by hand.
        const int index = IndexOfPresetColor(fill);
        // Indexes 1 to 5 are also the ids of the preset buttons. Black (0) and colours outside
        // this range go to the custom branch, where the editor keeps the colour.
        if (index >= 1 && index <= 5) {
            const QSignalBlocker blocker(&m_fillGroup);
            m_fillGroup.button(index)->setChecked(true);
            m_fillSwatch->hide();
        } else {
            PanelRows::UncheckGroup(m_fillGroup);
            m_fillEditor->setCurrentColor(fill, false, false);
            m_fillSwatch->setVisible(CanFill(GetShapeType()));
            SetColorLabelStyle(m_fillSwatch, QStringLiteral("#label_custom"), fill.name());
        }
    }
}

void ShapePropertyPanel::GetProperty(float& width, float& opacity, QColor& border, QColor& fill,
                                     bool& isFill) const
{
    width = float(m_thicknessSlider->value());
    opacity = float(m_opacitySlider->value() * 1.0 / 100);
    border = PanelRows::RowColor(m_borderGroup, m_borderEditor.get());
    // Starts from the custom colour and lets a checked button override it. With no fill, isFill
    // turns false but fill still carries the editor's colour, so callers must test isFill first.
    fill = m_fillEditor->currentColor();
    isFill = true;
    if (m_fillGroup.checkedButton()) {
        if (m_fillGroup.checkedId() == 0)
            isFill = false;
        else
            fill = GetPresetColor(m_fillGroup.checkedId());
    }
}

int ShapePropertyPanel::GetShapeType() const
{
    return m_shapeGroup.checkedId();
}

// Uses the same keys as GetDefaultConfig, so the result can be handed to SetDefaultConfig to
// become the start values of later panels.
QVariantMap ShapePropertyPanel::GetConfig() const
{
    float width = 1.0f;
    float opacity = 1.0f;
    QColor border;
    QColor fill;
    bool isFill = false;
    GetProperty(width, opacity, border, fill, isFill);
    return {{QStringLiteral("ShapeType"), GetShapeType()}, {QStringLiteral("BorderWidth"), width},
            {QStringLiteral("Opacity"), opacity},          {QStringLiteral("BorderColor"), border},
            {QStringLiteral("FillColor"), fill},           {QStringLiteral("IsFill"), isFill}};
}

// Sends all five values even if just one changed, so a receiver needs no earlier state.
void ShapePropertyPanel::EmitPropertyChanged()
{
    float width = 1.0f;
    float opacity = 1.0f;
    QColor border;
    QColor fill;
    bool isFill = false;
    GetProperty(width, opacity, border, fill, isFill);
    emit SignalPropertyChanged(width, opacity, border, fill, isFill);
}

void ShapePropertyPanel::SlotShapeToggled(QAbstractButton* button, bool bChecked)
{
    // An exclusive group toggles the old button off and the new one on. Ignoring the first leaves
    // one report for a choice.
    if (!bChecked)
        return;
    const int type = m_shapeGroup.id(button);
    UpdateShapeCaption();
    // Directly connected receivers run before the fill row is shown or hidden for the new shape,
    // though GetShapeType already returns the new type.
    emit SignalShapeChanged(type);
    SetShapeType(type);
}

void ShapePropertyPanel::SlotBorderColorToggled(QAbstractButton* button, bool bChecked)
{
    Q_UNUSED(button)
    if (!bChecked)
        return;
    // A preset replaces the custom colour, so its swatch goes before the new values are read and
    // sent.
    m_borderSwatch->hide();
    EmitPropertyChanged();
}

// Relies on sender() to find the custom button that was clicked, so it works only when called from
// a slot that a button's signal has started. Otherwise the cast gives null and nothing opens.
void ShapePropertyPanel::OpenEditor(CColorEditor* editor)
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    PanelRows::OpenEditor(this, button, editor);
    // Holds until the editor emits SignalPopupClose, when the lambda from InitView sets it back to
    // true.
    closeEnabled = false;
    ClearHoverState(button);
}

void ShapePropertyPanel::SlotBorderCustom()
{
    OpenEditor(m_borderEditor.get());
}

void ShapePropertyPanel::SlotBorderColorChanged(const QColor& color)
{
    // The row takes the colour first, because EmitPropertyChanged reads the row and is not given
    // the colour.
    PanelRows::ShowCustomColor(m_borderGroup, m_borderSwatch, color);
    EmitPropertyChanged();
}

// Also runs for the no-fill button: its id 0 makes GetProperty report isFill = false.
void ShapePropertyPanel::SlotFillColorToggled(QAbstractButton* button, bool bChecked)
{
    Q_UNUSED(button)
    if (!bChecked)
        return;
    m_fillSwatch->hide();
    EmitPropertyChanged();
}

void ShapePropertyPanel::SlotFillCustom()
{
    OpenEditor(m_fillEditor.get());
}

void ShapePropertyPanel::SlotFillColorChanged(const QColor& color)
{
    PanelRows::ShowCustomColor(m_fillGroup, m_fillSwatch, color);
    EmitPropertyChanged();
}

// Setting the text from code does not raise editingFinished in Qt, so this does not lead to a
// report or loop back to the slider.
void ShapePropertyPanel::SlotThicknessSliderChanged(int value)
{
    m_thicknessEdit->setText(QString::number(value));
}

void ShapePropertyPanel::SlotThicknessSliderReleased()
{
    EmitPropertyChanged();
}

// Runs on Return or when the edit loses focus. The typed text has to reach the slider first, since
// GetProperty reads the thickness from there.
void ShapePropertyPanel::SlotThicknessEditingFinished()
{
    PanelRows::CommitEdit(m_thicknessSlider, m_thicknessEdit);
    EmitPropertyChanged();
}

void ShapePropertyPanel::SlotOpacitySliderChanged(int value)
{
    m_opacityEdit->setText(QString::number(value));
}

void ShapePropertyPanel::SlotOpacitySliderReleased()
{
    EmitPropertyChanged();
}

// Same order as for the thickness: commit to the slider, then report.
void ShapePropertyPanel::SlotOpacityEditingFinished()
{
    PanelRows::CommitEdit(m_opacitySlider, m_opacityEdit);
    EmitPropertyChanged();
}

// Can run again at any time after InitView, as it looks up each text anew; the constructor and a
// language change both use it.
void ShapePropertyPanel::UpdateText()
{
    UpdateShapeCaption();
    for (int i = 0; i < 6; ++i)
        m_shapes[i]->setToolTip(QObject::tr(kShapes[i].caption));
    m_thicknessCaption->setText(QObject::tr("Thickness"));
    m_opacityCaption->setText(QObject::tr("Opacity"));
    m_borderCaption->setText(QObject::tr("Border"));
    m_fillCaption->setText(QObject::tr("Fill"));
}

void ShapePropertyPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    CPopupWidget::changeEvent(event);
}

// Fills the store on first use and returns a copy, so changing the result does not change the
// store. A map that already has entries is returned as it is, without adding missing keys.
QVariantMap ShapePropertyPanel::GetDefaultConfig()
{
    QVariantMap& config = Stored();
    if (config.isEmpty()) {
        config.insert(QStringLiteral("ShapeType"), 20);
        config.insert(QStringLiteral("BorderWidth"), 1.0f);
        config.insert(QStringLiteral("BorderColor"), GetPresetColor(4));
        config.insert(QStringLiteral("FillColor"), GetPresetColor(1));
        config.insert(QStringLiteral("Opacity"), 1.0f);
        config.insert(QStringLiteral("IsFill"), false);
    }
    return config;
}

// Replaces the whole store instead of merging into it. Panels that already exist keep their
// values, as they read the store only when built. The type list repeats the ids of kShapes and the
// fallback values repeat those of GetDefaultConfig, so a change to one must be made in the other.
void ShapePropertyPanel::SetDefaultConfig(const QVariantMap& config)
{
    Stored() =
        CheckToolConfig(config, {{"ShapeType", ToolConfigKey::kInt, 20, 0, 100, {3, 10, 11, 13, 16, 20}},
                                 {"BorderWidth", ToolConfigKey::kFloat, 1.0f, 1, 12},
                                 {"Opacity", ToolConfigKey::kFloat, 1.0f, 0.01, 1},
                                 {"BorderColor", ToolConfigKey::kColor, GetPresetColor(4)},
                                 {"FillColor", ToolConfigKey::kColor, GetPresetColor(1)},
                                 {"IsFill", ToolConfigKey::kBool, false}});
}

// Overwrites an argument only if its key is stored, so callers must initialise all five
// beforehand.
void ShapePropertyPanel::GetDefaultProperty(float& width, float& opacity, QColor& border, QColor& fill,
                                            bool& isFill)
{
    const QVariantMap config = GetDefaultConfig();
    if (config.contains(QStringLiteral("BorderWidth")))
        width = config.value(QStringLiteral("BorderWidth")).toFloat();
    if (config.contains(QStringLiteral("Opacity")))
        opacity = config.value(QStringLiteral("Opacity")).toFloat();
    if (config.contains(QStringLiteral("BorderColor")))
        border = config.value(QStringLiteral("BorderColor")).value<QColor>();
    if (config.contains(QStringLiteral("FillColor")))
        fill = config.value(QStringLiteral("FillColor")).value<QColor>();
    if (config.contains(QStringLiteral("IsFill")))
        isFill = config.value(QStringLiteral("IsFill")).toBool();
}

int ShapePropertyPanel::GetDefaultShapeType()
{
    return GetDefaultConfig().value(QStringLiteral("ShapeType"), 20).toInt();
}
