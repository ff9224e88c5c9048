#pragma once
// Comparing what a reader drew with the picture it should show, for the suites and the end-to-end
// driver alike.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace KvTest {

// The mean difference per colour channel (0 to 255) between an area of a render and a picture laid
// on white and scaled to the area's size.
inline double DifferenceFromPicture(const QImage& drawn, const QRect& area, const QImage& picture)
{
    QImage expected(area.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(expected.rect(), picture);
    }
    double sum = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QColor a = drawn.pixelColor(area.left() + x, area.top() + y);
            const QColor b = expected.pixelColor(x, y);
            sum += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
        }
    return area.isEmpty() ? 255 : sum / (3.0 * area.width() * area.height());
}

} // namespace KvTest
