#include "cshadowwidget.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

constexpr qreal kBlurRadius = 24;
// How far (in columns, an even number) a column's shadow still depends on the columns beside it. The
// blur runs in whole numbers, so its last steps round: at 48 the page bar's shadow came out 1 off in
// a few hundred pixels, at 96 the same as blurred whole.
constexpr int kBlurReach = 96;

// A soft drop shadow (no offset) that blurs the widget's outline once and keeps the result. A drop
// shadow effect renders the widget off screen and blurs it again on every paint, and a toolbar
// floating over the page view is painted with every change of the view beneath it.
class CachedShadowEffect : public QGraphicsEffect
{
public:
    using QGraphicsEffect::QGraphicsEffect;

    void SetColor(const QColor& color)
    {
        if (color == m_color)
            return;
        m_color = color;
        Invalidate();
    }

    // The outline is blurred afresh at the next paint (after a change of the skin).
    void Invalidate()
    {
        m_shadow = QImage();
        update();
    }

    QRectF boundingRectFor(const QRectF& rect) const override
    {
        return rect.adjusted(-kBlurRadius, -kBlurRadius, kBlurRadius, kBlurRadius);
    }

protected:
    void draw(QPainter* painter) override
    {
        if (m_color.alpha() == 0) {
            drawSource(painter);
            return;
        }
        // Device coordinates, as the drop shadow effect does: the image is never scaled.
        const QRect source = sourceBoundingRect(Qt::DeviceCoordinates).toAlignedRect();
        const QRect padded = boundingRectFor(source).toAlignedRect();
        // The widget is always drawn from its picture, as the drop shadow effect draws it. Drawn
        // straight at some paints and from the picture at others, its translucent rounded corners
        // came out a shade apart, and the toolbar changed on screen when nothing had changed.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        if (!OutlineStillTrue(source, ratio)) {
            m_outline = sourcePixmap(Qt::DeviceCoordinates, &m_outlineOffset, PadToEffectiveBoundingRect);
            m_outlineSource = source;
            m_outlineRatio = ratio;
        }
        if (m_shadow.isNull() || m_shadow.size() != padded.size())
            m_shadow = StretchedShadow(m_outline);
        const QTransform transform = painter->worldTransform();
        painter->setWorldTransform(QTransform());
        painter->drawImage(padded.topLeft(), m_shadow);
        painter->drawPixmap(m_outlineOffset, m_outline);
        painter->setWorldTransform(transform);
    }

private:
    // Whether the widget's picture taken at the last paint still shows it. Qt renders a widget's
    // picture afresh at every paint (it keeps none for widgets), and a toolbar floating over the
    // page view is painted again with every change of the view beneath it. Qt puts each picture it
    // renders in the pixmap cache and takes it out again when the widget or anything in it is
    // marked for repainting, so while the cache still shares the kept picture nothing in the
    // widget has changed. A widget not on screen is never marked, so its picture is not kept; nor
    // one taken at another place, size or pixel ratio.
    bool OutlineStillTrue(const QRect& source, qreal ratio) const
    {
        const auto* widget = qobject_cast<const QWidget*>(parent());
        return widget && widget->isVisible() && !m_outline.isNull() && !m_outline.isDetached() &&
               source == m_outlineSource && ratio == m_outlineRatio;
    }

    // A wide bar's outline is the same in every column between its rounded ends (the shadow sees
    // only how opaque each pixel is, and the colour only where it is partly so), and so is its
    // shadow away from them: the shadow of the outline with most of that stretch taken out, its
    // middle column repeated where the stretch was, is the same picture for a fraction of the blur.
    // The stretch taken out starts at an even column and is an even number wide, so the blur's
    // halving pairs the remaining columns as before.
    QImage StretchedShadow(const QPixmap& outline) const
    {
        const QImage picture = outline.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int width = picture.width();
        const int middle = width / 2;
        // Which columns are the same as the middle one, found in one pass over the rows.
        std::vector<char> sameAsMiddle(size_t(width), 1);
        for (int y = 0; y < picture.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            const QRgb mid = line[middle];
            const int midAlpha = qAlpha(mid);
            for (int x = 0; x < width; ++x) {
                const int alpha = qAlpha(line[x]);
                if (alpha != midAlpha || (alpha != 0 && alpha != 255 && line[x] != mid))
                    sameAsMiddle[size_t(x)] = 0;
            }
        }
        int first = middle;
        while (first > 0 && sameAsMiddle[size_t(first - 1)])
            --first;
        int last = middle;
        while (last + 1 < width && sameAsMiddle[size_t(last + 1)])
            ++last;
        const int cutFrom = (first + kBlurReach + 1) & ~1;
        const int cut = (last + 1 - kBlurReach - cutFrom) & ~1;
        if (outline.isNull() || cut <= 0)
            return BlurredOutline(picture);

        QImage narrow(width - cut, picture.height(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < picture.height(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            auto* to = reinterpret_cast<QRgb*>(narrow.scanLine(y));
            std::copy(from, from + cutFrom, to);
            std::copy(from + cutFrom + cut, from + width, to + cutFrom);
        }
        const QImage blurred = BlurredOutline(narrow);
        QImage shadow(picture.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < shadow.height(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(blurred.constScanLine(y));
            auto* to = reinterpret_cast<QRgb*>(shadow.scanLine(y));
            std::copy(from, from + cutFrom, to);
            std::fill(to + cutFrom, to + cutFrom + cut, from[cutFrom - 1]);
            std::copy(from + cutFrom, from + narrow.width(), to + cutFrom + cut);
        }
        return shadow;
    }

    // The shadow alone, so that the widget can be drawn over it on every paint: a drop shadow
    // effect's picture of the outline (the shadow, then the outline over it) with the outline taken
    // back out, pixel by pixel, where it lets the shadow through.
    QImage BlurredOutline(const QImage& outline) const
    {
        QImage shadow(outline.size(), QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        if (outline.isNull())
            return shadow;
        QGraphicsScene scene;
        QGraphicsPixmapItem* item = scene.addPixmap(QPixmap::fromImage(outline));
        auto* dropShadow = new QGraphicsDropShadowEffect;
        dropShadow->setOffset(0, 0);
        dropShadow->setBlurRadius(kBlurRadius);
        dropShadow->setColor(m_color);
        item->setGraphicsEffect(dropShadow);
        {
            QPainter painter(&shadow);
            const QRectF area(QPointF(0, 0), outline.size());
            scene.render(&painter, area, area);
        }
        const QImage& over = outline;
        for (int y = 0; y < shadow.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
            const auto* top = reinterpret_cast<const QRgb*>(over.constScanLine(y));
            for (int x = 0; x < shadow.width(); ++x)
                line[x] = Underneath(line[x], top[x]);
        }
        return shadow;
    }

    // The premultiplied colour s with picture == top + s * (1 - alpha(top)).
    static QRgb Underneath(QRgb picture, QRgb top)
    {
        const int coverage = qAlpha(top);
        if (coverage == 0)
            return picture;
        if (coverage == 255)
            return 0;
        const auto part = [&](int p, int t) { return qBound(0, (p - t) * 255 / (255 - coverage), 255); };
        const int alpha = part(qAlpha(picture), coverage);
        return qRgba(qMin(part(qRed(picture), qRed(top)), alpha),
                     qMin(part(qGreen(picture), qGreen(top)), alpha),
                     qMin(part(qBlue(picture), qBlue(top)), alpha), alpha);
    }

    QColor m_color;
    QImage m_shadow;
    QPixmap m_outline;
    QPoint m_outlineOffset;
    QRect m_outlineSource;
    qreal m_outlineRatio = 1.0;
};

} // namespace

CShadowWidget::CShadowWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
}

CShadowWidget::~CShadowWidget() = default;

QColor CShadowWidget::getShadowColor() const
{
    return m_shadowColor;
}

void CShadowWidget::setShadowColor(QColor color)
{
    m_shadowColor = color;
    // The effect is made lazily so that a widget no skin colours costs no off-screen rendering.
    if (!m_shadowEffect) {
        m_shadowEffect = new CachedShadowEffect(this);
        setGraphicsEffect(m_shadowEffect);
    }
    static_cast<CachedShadowEffect*>(m_shadowEffect)->SetColor(m_shadowColor);
}

void CShadowWidget::changeEvent(QEvent* event)
{
    // Another skin may round the corners differently at the same size.
    if (event->type() == QEvent::StyleChange && m_shadowEffect)
        static_cast<CachedShadowEffect*>(m_shadowEffect)->Invalidate();
    QWidget::changeEvent(event);
}
