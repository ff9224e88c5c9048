/*
 * Feeds a display module from a plain table of page sizes, so layout can be tested without a
 * document. The constructor wires the page source, and Setup then hands over the viewport and
 * scroll bars; it has to run before geometry is asked for. Rows and ScaleOf turn the module's
 * state into values that tests can compare.
 */
#include "displayfixture.h"

#include <QMap>
#include <QStringList>

DisplayFixture::DisplayFixture(const QVector<QSizeF>& pageSizes, const QSize& viewport, int tileSide)
    : m_sizes(pageSizes), m_viewport(std::make_unique<QWidget>()),
      m_horizontal(std::make_unique<QScrollBar>(Qt::Horizontal)),
      m_vertical(std::make_unique<QScrollBar>(Qt::Vertical)), m_display(std::make_unique<DisplayModule>())
{
    m_viewport->resize(viewport);
    m_display->SetTileSide(tileSide);
    // The callback reads m_sizes and m_read through this whenever it is called, so later changes
    // count at the next read. The fixture must not be moved.
    m_display->SetPageSource([this](QVector<DisplayPageFacts>* pages) {
        for (int i = 0; i < m_sizes.size(); ++i) {
            DisplayPageFacts facts;
            facts.standIn = m_read >= 0 && i >= m_read;
            facts.pageId.num = facts.standIn ? 0 : 100 + i; // ids unlike page numbers, as in a real document
            facts.size = facts.standIn ? m_sizes[0] : m_sizes[i];
            pages->append(facts);
        }
        return true;
    });
}

void DisplayFixture::Setup(const QVariantMap& options)
{
    m_display->SetupView(m_viewport.get(), m_horizontal.get(), m_vertical.get(), options);
}

float DisplayFixture::ScaleOf(float zoomPercent) const
{
    // There are 72 points to an inch: at 96 dpi, 100 percent gives 1.333.
    return zoomPercent * 0.01f * m_display->GetDpi() / 72.0f;
}

QString DisplayFixture::Rows() const
{
    // Keyed by the top edge: pages with equal tops share a row, and QMap's sorted keys list rows
    // from top to bottom.
    QMap<int, QStringList> rows;
    for (int p = 1; p <= m_display->GetPageCount(); ++p) {
        if (m_display->IsPageShown(p))
            rows[m_display->GetPageLayoutRect(p).top()] << QString::number(p);
    }
    QStringList out;
    for (const QStringList& row : rows)
        out << row.join(QLatin1Char(','));
    return out.join(QLatin1Char('|'));
}

QVector<QSizeF> DisplayFixture::Pages(int count, const QSizeF& size)
{
    return QVector<QSizeF>(count, size);
}
