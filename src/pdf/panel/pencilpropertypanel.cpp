#include "pencilpropertypanel.h"

#include "dialog/colorhelpers.h"
#include "toolconfig.h"

#include <algorithm>

namespace {

QVariantMap& Stored()
{
    static QVariantMap config;
    return config;
}

} // namespace

PencilPropertyPanel::PencilPropertyPanel(QWidget* parent) : CPopupWidget(parent), m_color(GetPresetColor(4))
{
    GetDefaultProperty(m_width, m_opacity, m_color);
}

PencilPropertyPanel::~PencilPropertyPanel() = default;

void PencilPropertyPanel::SetProperty(float width, float opacity, const QColor& color)
{
    m_width = std::clamp(float(int(width)), 1.0f, 12.0f);
    m_opacity = std::clamp(opacity, 0.01f, 1.0f);
    m_color = color;
}

void PencilPropertyPanel::GetProperty(float& width, float& opacity, QColor& color) const
{
    width = m_width;
    opacity = m_opacity;
    color = m_color;
}

QVariantMap PencilPropertyPanel::GetConfig() const
{
    return {{QStringLiteral("PenWidth"), m_width},
            {QStringLiteral("Opacity"), m_opacity},
            {QStringLiteral("PenColor"), m_color}};
}

QVariantMap PencilPropertyPanel::GetDefaultConfig()
{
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
    Stored() = CheckToolConfig(config, {{"PenWidth", ToolConfigKey::kFloat, 1.0f, 1, 12},
                                        {"Opacity", ToolConfigKey::kFloat, 1.0f, 0.01, 1},
                                        {"PenColor", ToolConfigKey::kColor, GetPresetColor(4)}});
}

void PencilPropertyPanel::GetDefaultProperty(float& width, float& opacity, QColor& color)
{
    const QVariantMap config = GetDefaultConfig();
    if (config.contains(QStringLiteral("PenWidth")))
        width = config.value(QStringLiteral("PenWidth")).toFloat();
    if (config.contains(QStringLiteral("Opacity")))
        opacity = config.value(QStringLiteral("Opacity")).toFloat();
    if (config.contains(QStringLiteral("PenColor")))
        color = config.value(QStringLiteral("PenColor")).value<QColor>();
}
