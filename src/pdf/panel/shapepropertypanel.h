#pragma once

#include "oxpdf_global.h"

#include <cpopupwidget.h>

#include <QColor>
#include <QVariantMap>

// The popup of the shape tool: the shape (10 line, 11 arrow, 20 rectangle, 3 ellipse, 13 polygon,
// 16 polyline), border width (1 to 12 points), opacity, border and fill colours. The stored shape
// configuration is shared by every document window of the process.
class OXPDF_EXPORT ShapePropertyPanel : public CPopupWidget
{
    Q_OBJECT

public:
    explicit ShapePropertyPanel(QWidget* parent = nullptr);
    ~ShapePropertyPanel() override;

    void SetProperty(int type, float borderWidth, float opacity, const QColor& border, const QColor& fill,
                     bool isFill);
    void GetProperty(float& borderWidth, float& opacity, QColor& border, QColor& fill, bool& isFill) const;
    int GetShapeType() const { return m_shapeType; }
    void SetShapeSelectVisible(bool visible);
    QVariantMap GetConfig() const;

    static QVariantMap GetDefaultConfig();
    static void SetDefaultConfig(const QVariantMap& config);
    static void GetDefaultProperty(float& borderWidth, float& opacity, QColor& border, QColor& fill,
                                   bool& isFill);
    static int GetDefaultShapeType();
    static bool IsShapeType(int type);

signals:
    void SignalPropertyChanged(float borderWidth, float opacity, const QColor& border, const QColor& fill,
                               bool isFill);
    void SignalShapeChanged(int type);

private:
    int m_shapeType = 20;
    float m_width = 1.0f;
    float m_opacity = 1.0f;
    QColor m_border;
    QColor m_fill;
    bool m_isFill = false;
};
