#pragma once

#include "oxpdf_global.h"

#include <cpopupwidget.h>

#include <QColor>
#include <QVariantMap>

// The pen popup of the pencil tool: width (1 to 12 points), opacity (0.01 to 1) and colour. The stored
// pencil configuration is shared by every document window of the process.
class OXPDF_EXPORT PencilPropertyPanel : public CPopupWidget
{
    Q_OBJECT

public:
    explicit PencilPropertyPanel(QWidget* parent = nullptr);
    ~PencilPropertyPanel() override;

    void SetProperty(float width, float opacity, const QColor& color);
    void GetProperty(float& width, float& opacity, QColor& color) const;
    QVariantMap GetConfig() const;

    static QVariantMap GetDefaultConfig();
    static void SetDefaultConfig(const QVariantMap& config);
    static void GetDefaultProperty(float& width, float& opacity, QColor& color);

signals:
    void SignalPropertyChanged(float width, float opacity, const QColor& color);

private:
    float m_width = 1.0f;
    float m_opacity = 1.0f;
    QColor m_color;
};
