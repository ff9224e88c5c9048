/*
 * Hands one viewport and two scroll bars to a document core's display module once a file has
 * opened, and works out from the page layout where a jump should leave the vertical bar, so Open
 * must succeed before a position is asked for.
 */
#include "viewedcore.h"

#include "displaymodule.h"

#include <QVariantMap>

ViewedCore::ViewedCore()
    : m_viewport(std::make_unique<QWidget>()), m_horizontal(std::make_unique<QScrollBar>(Qt::Horizontal)),
      m_vertical(std::make_unique<QScrollBar>(Qt::Vertical)), m_core(std::make_unique<CPdfCore>())
{
    m_viewport->resize(800, 600);
}

int ViewedCore::Open(const QString& path)
{
    const int rc = m_core->Open(path, QString());
    if (rc != 0)
        return rc;
    m_core->GetDisplayModule()->SetupView(m_viewport.get(), m_horizontal.get(), m_vertical.get(),
                                          QVariantMap{{QStringLiteral("zoom"), 100}});
    return 0;
}

int ViewedCore::ExpectedScrollY(int pageNo, const QPointF& pagePoint)
{
    DisplayModule* display = m_core->GetDisplayModule();
    const QRectF mapped = display->PageRectToView(pageNo, display->GetScale(), display->GetRotation(),
                                                  QRectF(pagePoint, QSizeF(1, 1)));
    const float ratio = display->GetDevicePixelRatio();
    // Both parts are divided by the device pixel ratio before the sum is truncated; the clamp
    // covers points near the document's end.
    const int y = int(display->GetPageLayoutRect(pageNo).y() / ratio + mapped.toRect().y() / ratio);
    return qBound(m_vertical->minimum(), y, m_vertical->maximum());
}
