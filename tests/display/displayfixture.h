#pragma once

#include "displaymodule.h"

#include <QScrollBar>
#include <QSizeF>
#include <QVector>
#include <QWidget>

#include <memory>

// A display module laid out over a table of page sizes, with a viewport and scroll bars of its own and
// a fixed tile side, so the geometry does not depend on an engine or on the screen.
class DisplayFixture
{
public:
    explicit DisplayFixture(const QVector<QSizeF>& pageSizes, const QSize& viewport = QSize(1000, 800),
                            int tileSide = 1080);

    // Lays out with the given options ("zoom", "displayMode").
    void Setup(const QVariantMap& options = QVariantMap());
    void SetPageSizes(const QVector<QSizeF>& pageSizes) { m_sizes = pageSizes; }
    // The pages from index read on stand in for pages the document has not read yet: page 1's size
    // and no id (-1: every page read, the default).
    void SetPagesRead(int read) { m_read = read; }

    DisplayModule& Display() { return *m_display; }
    QWidget& Viewport() { return *m_viewport; }
    QScrollBar& Vertical() { return *m_vertical; }

    // The scale of a percentage zoom on this viewport.
    float ScaleOf(float zoomPercent) const;
    // Page numbers grouped by the row they were laid out in, e.g. "1|2,3|4,5".
    QString Rows() const;

    static QVector<QSizeF> Pages(int count, const QSizeF& size = QSizeF(600, 800));

private:
    QVector<QSizeF> m_sizes;
    int m_read = -1;
    std::unique_ptr<QWidget> m_viewport;
    std::unique_ptr<QScrollBar> m_horizontal;
    std::unique_ptr<QScrollBar> m_vertical;
    std::unique_ptr<DisplayModule> m_display;
};
