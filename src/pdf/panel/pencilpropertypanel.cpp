/*
 * Lets the user pick a pencil's colour, opacity and thickness and reports the three together. The
 * widgets themselves are the state: GetProperty reads the sliders and the colour row, and
 * EmitPropertyChanged sends what it finds. While a slider moves, only its edit follows; the report
 * waits for the release or for a finished edit. The constructor builds, connects, and then loads
 * the stored defaults, so that the loaded numbers reach the edits through the connected sliders.
 * The defaults live in one static map, apart from any panel.
 */
#include "pencilpropertypanel.h"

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

// Created on first use and returned by reference, so that SetDefaultConfig can replace the
// contents for every panel in the process.
QVariantMap& Stored()
{
    static QVariantMap config;
    return config;
}

} // namespace

PencilPropertyPanel::PencilPropertyPanel(QWidget* parent) : CPopupWidget(parent)
{
    // The skin styles the buttons of every tool panel alike.
    setProperty("toolPanel", true);
    InitView(contentWidget());
    InitConnect();
    UpdateText();
    // Starting values, because GetDefaultProperty leaves an argument untouched when its key is not
    // stored.
    float width = 1.0f;
    float opacity = 1.0f;
    QColor color;
    GetDefaultProperty(width, opacity, color);
    SetProperty(width, opacity, color);
}

// The editor goes first, then the group, then the popup with its children.
PencilPropertyPanel::~PencilPropertyPanel()
{
    // The editor is also a child of this widget. Deleting it here takes it off the child list, so
    // the base destructor does not delete it a second time.
    m_colorEditor.reset();
}

void PencilPropertyPanel::InitView(QWidget* content)
{
    auto* grid = new QGridLayout(content);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(16, 16, 16, 16);

    m_colorCaption = new QLabel(this);
    grid->addWidget(m_colorCaption, 0, 0, 1, 7);
    for (int i = 0; i < 6; ++i) {
        m_presets[i] = PanelRows::MakeColorButton(this, QStringLiteral("button_color%1").arg(i), true);
        grid->addWidget(m_presets[i], 1, i);
    }
    // Checked before the group's signal is connected, so nothing is reported during construction.
    // Index 4 is also the default PenColor.
    m_presets[4]->setChecked(true);
    m_custom = PanelRows::MakeColorButton(this, QStringLiteral("color_custom"), false);
    m_swatch = PanelRows::MakeCustomSwatch(m_custom);
    grid->addWidget(m_custom, 1, 6);

    m_opacityCaption = new QLabel(this);
    grid->addWidget(m_opacityCaption, 2, 0, 1, 7);
    grid->addLayout(PanelRows::MakeSliderPair(this, m_opacitySlider, m_opacityEdit, QStringLiteral("slider_opacity"),
                                              100, QStringLiteral("100"), QStringLiteral("%")),
                    3, 0, 1, 7);
    // Must agree with the text "100" given to the edit, since the slider is not connected to it
    // yet. The thickness slider needs no such call: it starts at its minimum, 1, like its text.
    m_opacitySlider->setValue(100);
    m_thicknessCaption = new QLabel(this);
    grid->addWidget(m_thicknessCaption, 4, 0, 1, 7);
    grid->addLayout(PanelRows::MakeSliderPair(this, m_thicknessSlider, m_thicknessEdit,
                                              QStringLiteral("slider_thickness"), 12, QStringLiteral("1"),
                                              QStringLiteral("pt")),
                    5, 0, 1, 7);
    // The usual page step of 10 would cross nearly the whole range of 1 to 12 at once.
    m_thicknessSlider->setPageStep(1);

    m_colorGroup.setExclusive(true);
    // The id is the preset index that ShowRowColor looks up and RowColor turns back into a colour.
    for (int i = 0; i < 6; ++i)
        m_colorGroup.addButton(m_presets[i], i);
    connect(&m_colorGroup, SIGNAL(buttonToggled(QAbstractButton*, bool)), this,
            SLOT(SlotColorButtonToggled(QAbstractButton*, bool)));
    connect(m_custom, SIGNAL(clicked()), this, SLOT(SlotClickedCustom()));
    m_colorEditor.reset(new CColorEditor(this));
    connect(m_colorEditor.get(), SIGNAL(currentColorChanged(const QColor&)), this,
            SLOT(SlotEditColorChanged(const QColor&)));
    // Ends the hold that SlotClickedCustom puts on closing this popup while the editor is open.
    connect(m_colorEditor.get(), &CPopupWidget::SignalPopupClose, this, [this] { closeEnabled = true; });
}

void PencilPropertyPanel::InitConnect()
{
    // valueChanged only refreshes the edit, and sliderReleased does the reporting. A drag from 2
    // to 9 thus updates the number on the way but sends one SignalPropertyChanged.
    connect(m_thicknessSlider, SIGNAL(valueChanged(int)), this, SLOT(SlotThicknessSliderChanged(int)));
    connect(m_thicknessSlider, SIGNAL(sliderReleased()), this, SLOT(SlotThicknessSliderReleased()));
    connect(m_thicknessEdit, SIGNAL(editingFinished()), this, SLOT(SlotThicknessEditingFinished()));
    connect(m_opacitySlider, SIGNAL(valueChanged(int)), this, SLOT(SlotOpacitySliderChanged(int)));
    connect(m_opacitySlider, SIGNAL(sliderReleased()), this, SLOT(SlotOpacitySliderReleased()));
    connect(m_opacityEdit, SIGNAL(editingFinished()), this, SLOT(SlotOpacityEditingFinished()));
}

void PencilPropertyPanel::SetProperty(float width, float opacity, const QColor& color)
{
    // The slider holds whole points within 1 to 12: a width of 2.7 shows as 2, and 0.5 is cut to 0
    // and then raised to 1. Its valueChanged fills the edit but does not report a property change.
    m_thicknessSlider->setValue(int(width));
    m_opacitySlider->setValue(PanelRows::OpacityPercent(opacity));
    PanelRows::ShowRowColor(m_colorGroup, m_swatch, m_colorEditor.get(), color);
}

void PencilPropertyPanel::GetProperty(float& width, float& opacity, QColor& color) const
{
    width = float(m_thicknessSlider->value());
    // 75 gives 0.75f, which OpacityPercent rounds back to 75, so a value read here can be loaded
    // again without drifting.
    opacity = float(m_opacitySlider->value() * 1.0 / 100);
    color = PanelRows::RowColor(m_colorGroup, m_colorEditor.get());
}

QVariantMap PencilPropertyPanel::GetConfig() const
{
    float width = 1.0f;
    float opacity = 1.0f;
    QColor color;
    GetProperty(width, opacity, color);
    return {{QStringLiteral("PenWidth"), width},
            {QStringLiteral("Opacity"), opacity},
            {QStringLiteral("PenColor"), color}};
}

void PencilPropertyPanel::EmitPropertyChanged()
{
    float width = 1.0f;
    float opacity = 1.0f;
    QColor color;
    GetProperty(width, opacity, color);
    emit SignalPropertyChanged(width, opacity, color);
}

// Moving from one preset to another toggles two buttons, one off and one on. Only the one switched
// on reports, which gives one change for each choice.
void PencilPropertyPanel::SlotColorButtonToggled(QAbstractButton* button, bool bChecked)
{
    Q_UNUSED(button)
    if (!bChecked)
        return;
    m_swatch->hide();
    EmitPropertyChanged();
}

void PencilPropertyPanel::SlotClickedCustom()
{
    // The slot relies on sender(), so a direct call, which has no sender, does nothing.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    PanelRows::OpenEditor(this, button, m_colorEditor.get());
    closeEnabled = false;
    ClearHoverState(button);
}

void PencilPropertyPanel::SlotEditColorChanged(const QColor& color)
{
    // Comes before the report: RowColor prefers a checked preset, so the old preset would be sent
    // if it were still checked. The colour sent is then the editor's current one.
    PanelRows::ShowCustomColor(m_colorGroup, m_swatch, color);
    EmitPropertyChanged();
}

void PencilPropertyPanel::SlotThicknessSliderChanged(int value)
{
    m_thicknessEdit->setText(QString::number(value));
}

void PencilPropertyPanel::SlotThicknessSliderReleased()
{
    EmitPropertyChanged();
}

void PencilPropertyPanel::SlotThicknessEditingFinished()
{
    // An empty edit is committed as 1 and 40 as 12. CommitEdit keeps the slider silent, so the
    // report has to be sent from here.
    PanelRows::CommitEdit(m_thicknessSlider, m_thicknessEdit);
    EmitPropertyChanged();
}

void PencilPropertyPanel::SlotOpacitySliderChanged(int value)
{
    m_opacityEdit->setText(QString::number(value));
}

void PencilPropertyPanel::SlotOpacitySliderReleased()
{
    EmitPropertyChanged();
}

void PencilPropertyPanel::SlotOpacityEditingFinished()
{
    PanelRows::CommitEdit(m_opacitySlider, m_opacityEdit);
    EmitPropertyChanged();
}

void PencilPropertyPanel::UpdateText()
{
    m_colorCaption->setText(QObject::tr("Color"));
    m_opacityCaption->setText(QObject::tr("Opacity"));
    m_thicknessCaption->setText(QObject::tr("Thickness"));
}

void PencilPropertyPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    CPopupWidget::changeEvent(event);
}

QVariantMap PencilPropertyPanel::GetDefaultConfig()
{
    // A reference, so the first read fills the shared map itself; callers receive a copy and
    // cannot change the defaults through it.
    QVariantMap& config = Stored();
    if (config.isEmpty()) {
        config.insert(QStringLiteral("PenWidth"), 1.0f);
        config.insert(QStringLiteral("Opacity"), 1.0f);
        config.insert(QStringLiteral("PenColor"), GetPresetColor(4));
    }
    return config;
}

void PencilPropertyPanel::SetDefaultConfig(const QVariantMap& config)
{
    // The limits repeat the sliders' ranges, 1 to 12 points and 1 to 100 percent as a fraction.
    // The keys and default values repeat those of GetDefaultConfig, so a change to one belongs in
    // the other too.
    Stored() = CheckToolConfig(config, {{"PenWidth", ToolConfigKey::kFloat, 1.0f, 1, 12},
                                        {"Opacity", ToolConfigKey::kFloat, 1.0f, 0.01, 1},
                                        {"PenColor", ToolConfigKey::kColor, GetPresetColor(4)}});
}

void PencilPropertyPanel::GetDefaultProperty(float& width, float& opacity, QColor& color)
{
    const QVariantMap config = GetDefaultConfig();
    // A missing key leaves the caller's value as it was, so callers should initialise all three
    // arguments.
    if (config.contains(QStringLiteral("PenWidth")))
        width = config.value(QStringLiteral("PenWidth")).toFloat();
    if (config.contains(QStringLiteral("Opacity")))
        opacity = config.value(QStringLiteral("Opacity")).toFloat();
    if (config.contains(QStringLiteral("PenColor")))
        color = config.value(QStringLiteral("PenColor")).value<QColor>();
}
