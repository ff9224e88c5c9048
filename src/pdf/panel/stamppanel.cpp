#include "stamppanel.h"

#include "toolconfig.h"

namespace {

QVariantMap& Stored()
{
    static QVariantMap config;
    return config;
}

} // namespace

StampPanel::StampPanel(QWidget* parent) : CPopupWidget(parent)
{
    QString image;
    QString language;
    QSize size;
    GetDefaultStamp(m_index, image, language, size);
}

StampPanel::~StampPanel() = default;

void StampPanel::ApplyCurrentStamp() {}

void StampPanel::GetCurrentStamp(int& index, QString& image, QString& language, QSize& size) const
{
    index = m_index;
    image.clear();
    language.clear();
    size = QSize();
}

QVariantMap StampPanel::GetConfig() const
{
    return {{QStringLiteral("StampIndex"), m_index}};
}

QVariantMap StampPanel::GetDefaultConfig()
{
    QVariantMap& config = Stored();
    if (config.isEmpty())
        config.insert(QStringLiteral("StampIndex"), 1);
    return config;
}

void StampPanel::SetDefaultConfig(const QVariantMap& config)
{
    Stored() = CheckToolConfig(config, {{"StampIndex", ToolConfigKey::kInt, 1, 0, 1000}});
}

void StampPanel::GetDefaultStamp(int& index, QString& image, QString& language, QSize& size)
{
    index = GetDefaultConfig().value(QStringLiteral("StampIndex"), 1).toInt();
    image.clear();
    language.clear();
    size = QSize();
}
