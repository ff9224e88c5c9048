#include "colorpropertypanel.h"

#include "dialog/colorhelpers.h"
#include "toolconfig.h"

namespace {

QVariantMap& Stored()
{
    static QVariantMap config;
    return config;
}

const int kMarkupTypes[] = {8, 1, 23, 25, 21};

QVariantMap StrokeColor(const QColor& color)
{
    return {{QStringLiteral("StrokeColor"), color}};
}

} // namespace

ColorPropertyPanel::ColorPropertyPanel(QWidget* parent) : CPopupWidget(parent)
{
    for (int type : kMarkupTypes)
        m_colors.insert(type, GetDefaultColor(type));
}

ColorPropertyPanel::~ColorPropertyPanel() = default;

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

void ColorPropertyPanel::SetColor(int type, const QColor& color)
{
    m_type = type;
    if (!ConfigKey(type).isEmpty())
        m_colors.insert(type, color);
}

QColor ColorPropertyPanel::GetColor(int type) const
{
    return m_colors.value(type, GetPresetColor(1));
}

QVariantMap ColorPropertyPanel::GetConfig() const
{
    QVariantMap config;
    for (int type : kMarkupTypes)
        config.insert(ConfigKey(type), StrokeColor(GetColor(type)));
    return config;
}

void ColorPropertyPanel::SetCommentButtonsVisible(bool) {}

QVariantMap ColorPropertyPanel::GetDefaultConfig()
{
    QVariantMap& config = Stored();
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
        if (!config.contains(key))
            continue;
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
    return color.isValid() ? color.value<QColor>() : GetPresetColor(1);
}
