#include "shapepropertypanel.h"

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

ShapePropertyPanel::ShapePropertyPanel(QWidget* parent)
    : CPopupWidget(parent), m_border(GetPresetColor(4)), m_fill(GetPresetColor(1))
{
    m_shapeType = GetDefaultShapeType();
    GetDefaultProperty(m_width, m_opacity, m_border, m_fill, m_isFill);
}

ShapePropertyPanel::~ShapePropertyPanel() = default;

bool ShapePropertyPanel::IsShapeType(int type)
{
    return type == 3 || type == 10 || type == 11 || type == 13 || type == 16 || type == 20;
}

void ShapePropertyPanel::SetProperty(int type, float borderWidth, float opacity, const QColor& border,
                                     const QColor& fill, bool isFill)
{
    if (IsShapeType(type))
        m_shapeType = type;
    m_width = std::clamp(borderWidth, 1.0f, 12.0f);
    m_opacity = std::clamp(opacity, 0.01f, 1.0f);
    m_border = border;
    m_fill = fill;
    m_isFill = isFill;
}

void ShapePropertyPanel::GetProperty(float& borderWidth, float& opacity, QColor& border, QColor& fill,
                                     bool& isFill) const
{
    borderWidth = m_width;
    opacity = m_opacity;
    border = m_border;
    fill = m_fill;
    isFill = m_isFill;
}

void ShapePropertyPanel::SetShapeSelectVisible(bool) {}

QVariantMap ShapePropertyPanel::GetConfig() const
{
    return {{QStringLiteral("ShapeType"), m_shapeType}, {QStringLiteral("BorderWidth"), m_width},
            {QStringLiteral("Opacity"), m_opacity},     {QStringLiteral("BorderColor"), m_border},
            {QStringLiteral("FillColor"), m_fill},      {QStringLiteral("IsFill"), m_isFill}};
}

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

void ShapePropertyPanel::GetDefaultProperty(float& borderWidth, float& opacity, QColor& border, QColor& fill,
                                            bool& isFill)
{
    const QVariantMap config = GetDefaultConfig();
    if (config.contains(QStringLiteral("BorderWidth")))
        borderWidth = config.value(QStringLiteral("BorderWidth")).toFloat();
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
