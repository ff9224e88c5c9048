/*
 * Lets the user pick a stroke colour for the current markup type and remembers one colour per
 * type. SetColor chooses the type in m_type; after that a preset toggle or a change in the colour
 * editor is stored under that type and reported by SignalColorChanged. The colours of one panel
 * live in its dynamic properties, and GetColor falls back to the process-wide default
 * configuration for a type that has none yet.
 */
#include "colorpropertypanel.h"

#include "ccoloreditor.h"
#include "common/colorhelpers.h"
#include "panelrows.h"
#include "toolconfig.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QVariantMap& Stored()
{
    static QVariantMap config;
    return config;
}

// GetConfig and SetDefaultConfig walk this list. A type added here also needs a key in ConfigKey
// and a default in GetDefaultConfig.
const int kMarkupTypes[] = {8, 1, 23, 25, 21};

QVariantMap StrokeColor(const QColor& color)
{
    return {{QStringLiteral("StrokeColor"), color}};
}

} // namespace

ColorPropertyPanel::ColorPropertyPanel(QWidget* parent) : CPopupWidget(parent)
{
    // The skin styles the buttons of every tool panel alike.
    setProperty("toolPanel", true);
    InitView(contentWidget());
}

ColorPropertyPanel::~ColorPropertyPanel()
{
    // The editor is held by the unique_ptr and is also built with this panel as parent. Deleting
    // it here takes it off the child list before the base destructor deletes the children, so it
    // is freed once.
    m_colorEditor.reset();
}

void ColorPropertyPanel::InitView(QWidget* content)
{
    auto* grid = new QGridLayout(content);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(8, 8, 8, 8);
    // Holds the content at its size hint, so it shrinks when the comment buttons are hidden.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    m_copy = PanelRows::MakeColorButton(this, QStringLiteral("button_copy"), false);
    m_note = PanelRows::MakeColorButton(this, QStringLiteral("button_note"), false);
    m_delete = PanelRows::MakeColorButton(this, QStringLiteral("button_delete"), false);
    // Each comment button reports its click, then the panel hides.
    connect(m_copy, SIGNAL(clicked()), this, SIGNAL(SignalClickedCopy()));
    connect(m_note, SIGNAL(clicked()), this, SIGNAL(SignalClickedNote()));
    connect(m_delete, SIGNAL(clicked()), this, SIGNAL(SignalClickedDelete()));
    // Qt runs slots in the order they were connected, so this loop has to follow the three
    // connections above for the report to come before the hiding.
    for (QPushButton* button : {m_copy, m_note, m_delete})
        connect(button, &QPushButton::clicked, this, &QWidget::hide);
    m_separator = new QLabel(this);
    m_separator->setObjectName(QStringLiteral("label_line"));
    m_separator->setFixedSize(1, 12);
    grid->addWidget(m_copy, 0, 0);
    grid->addWidget(m_note, 0, 1);
    grid->addWidget(m_delete, 0, 2);
    grid->addWidget(m_separator, 0, 3);
    for (int i = 0; i < 5; ++i) {
        m_presets[i] = PanelRows::MakeColorButton(this, QStringLiteral("button_color%1").arg(i + 1), true);
        grid->addWidget(m_presets[i], 0, 4 + i);
    }
    // Checked before the group's signal is connected below, so building the panel neither stores
    // nor reports a colour.
    m_presets[1]->setChecked(true);
    m_custom = PanelRows::MakeColorButton(this, QStringLiteral("color_custom"), false);
    m_swatch = PanelRows::MakeCustomSwatch(m_custom);
    grid->addWidget(m_custom, 0, 9);

    m_group.setExclusive(true);
    // The ids 1 to 5 are the numbers that SlotColorButtonToggled hands to GetPresetColor.
    for (int i = 0; i < 5; ++i)
        m_group.addButton(m_presets[i], i + 1);
    m_colorEditor.reset(new CColorEditor(this));
    connect(&m_group, SIGNAL(buttonToggled(QAbstractButton*, bool)), this,
            SLOT(SlotColorButtonToggled(QAbstractButton*, bool)));
    connect(m_custom, SIGNAL(clicked()), this, SLOT(SlotClickedCustom()));
    connect(m_colorEditor.get(), SIGNAL(currentColorChanged(const QColor&)), this,
            SLOT(SlotEditColorChanged(const QColor&)));
    // Ends the state that SlotClickedCustom begins when it clears closeEnabled for the open
    // editor.
    connect(m_colorEditor.get(), &CPopupWidget::SignalPopupClose, this, [this] { closeEnabled = true; });
    SetCommentButtonsVisible(false);
}

QString ColorPropertyPanel::ConfigKey(int type)
{
    switch (type) {
    case 8:
        return QStringLiteral("HighlightAnnotConfig");
    case 1:
        return QStringLiteral("AreaHighlightAnnotConfig");
    case 23:
        return QStringLiteral("StrikeoutAnnotConfig");
    case 25:
        return QStringLiteral("UnderlineAnnotConfig");
    case 21:
        return QStringLiteral("SquigglyLineAnnotConfig");
    default:
        return QString();
    }
}

void ColorPropertyPanel::StoreColor(int type, const QColor& color)
{
    // The property name is the type in decimal, so type 23 is kept under "23"; GetColor must build
    // the same name.
    setProperty(QByteArray::number(type).constData(), color);
}

void ColorPropertyPanel::SetColor(int type, const QColor& color)
{
    // Both colour slots store under m_type, so it moves to the new type before the row changes.
    m_type = type;
    PanelRows::ShowRowColor(m_group, m_swatch, m_colorEditor.get(), color);
    StoreColor(type, color);
}

QColor ColorPropertyPanel::GetColor(int type) const
{
    const QVariant stored = property(QByteArray::number(type).constData());
    return stored.isNull() ? GetDefaultColor(type) : stored.value<QColor>();
}

QVariantMap ColorPropertyPanel::GetConfig() const
{
    QVariantMap config;
    // Gives an entry for each listed type, using the default colour where this panel has stored
    // none.
    for (int type : kMarkupTypes)
        config.insert(ConfigKey(type), StrokeColor(GetColor(type)));
    return config;
}

void ColorPropertyPanel::SetCommentButtonsVisible(bool visible)
{
    // The casts give the buttons and the label one common type, which the braced list needs.
    for (QWidget* widget : {static_cast<QWidget*>(m_copy), static_cast<QWidget*>(m_note),
                            static_cast<QWidget*>(m_delete), static_cast<QWidget*>(m_separator)})
        widget->setVisible(visible);
}

void ColorPropertyPanel::SlotColorButtonToggled(QAbstractButton* btn, bool bChecked)
{
    // Switching presets in the exclusive group toggles two buttons; only the one that became
    // checked carries the new colour.
    if (!bChecked)
        return;
    const QColor color = GetPresetColor(m_group.id(btn));
    m_swatch->hide();
    // Stored before the signal, so a directly connected receiver that calls GetColor already gets
    // the new colour.
    StoreColor(m_type, color);
    emit SignalColorChanged(color);
}

void ColorPropertyPanel::SlotClickedCustom()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    // sender() is null when the slot is called directly rather than by a signal.
    if (!button)
        return;
    PanelRows::OpenEditor(this, button, m_colorEditor.get());
    closeEnabled = false;
    ClearHoverState(button);
}

void ColorPropertyPanel::SlotEditColorChanged(const QColor& color)
{
    PanelRows::ShowCustomColor(m_group, m_swatch, color);
    emit SignalColorChanged(color);
    StoreColor(m_type, color);
}

QVariantMap ColorPropertyPanel::GetDefaultConfig()
{
    QVariantMap& config = Stored();
    // Filled on first use, and again if SetDefaultConfig left the map empty. The caller gets a
    // copy, so changing it does not touch the stored map.
    if (config.isEmpty()) {
        config.insert(QStringLiteral("HighlightAnnotConfig"), StrokeColor(GetPresetColor(1)));
        config.insert(QStringLiteral("AreaHighlightAnnotConfig"), StrokeColor(GetPresetColor(1)));
        config.insert(QStringLiteral("StrikeoutAnnotConfig"), StrokeColor(GetPresetColor(4)));
        config.insert(QStringLiteral("UnderlineAnnotConfig"), StrokeColor(GetPresetColor(4)));
        config.insert(QStringLiteral("SquigglyLineAnnotConfig"), StrokeColor(GetPresetColor(4)));
    }
    return config;
}

void ColorPropertyPanel::SetDefaultConfig(const QVariantMap& config)
{
    QVariantMap checked;
    for (int type : kMarkupTypes) {
        const QString key = ConfigKey(type);
        // A type missing from config gets no entry; nothing is merged from the earlier
        // configuration.
        if (!config.contains(key))
            continue;
        // The preset given with the key repeats the choice in GetDefaultConfig, 1 for types 8 and
        // 1 and 4 for the others, so the two places must agree.
        const QVariantMap inner = CheckToolConfig(
            config.value(key).toMap(),
            {{"StrokeColor", ToolConfigKey::kColor, GetPresetColor(type == 8 || type == 1 ? 1 : 4)}});
        checked.insert(key, inner);
    }
    Stored() = checked;
}

QColor ColorPropertyPanel::GetDefaultColor(int type)
{
    const QVariantMap inner = GetDefaultConfig().value(ConfigKey(type)).toMap();
    const QVariant color = inner.value(QStringLiteral("StrokeColor"));
    // A type without an entry in the stored map ends up with preset 1.
    return color.isValid() ? color.value<QColor>() : GetPresetColor(1);
}
