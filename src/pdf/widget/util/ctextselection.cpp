/*
 * Collects a page's rectangles and texts in two lists that grow independently, so an index in one
 * need not match the other.
 */
#include "ctextselection.h"

CTextSelection::CTextSelection(QObject* parent) : QObject(parent) {}

void CTextSelection::SetPageNo(int pageNo)
{
    m_pageNo = pageNo;
}

int CTextSelection::GetPageNo() const
{
    return m_pageNo;
}

void CTextSelection::AddRect(float left, float top, float right, float bottom)
{
    // QRectF takes a size, not a far corner: edges 10, 20, 110, 32 are stored as 100 wide, 12
    // high.
    m_rects.append(QRectF(left, top, right - left, bottom - top));
}

void CTextSelection::AddText(const QString& text)
{
    m_texts.append(text);
}

QRectF CTextSelection::GetRect(int index) const
{
    if (index < 0 || index >= m_rects.size())
        return QRectF();
    return m_rects.at(index);
}

int CTextSelection::GetRectCount() const
{
    return m_rects.size();
}

// Refers to the live list, so it must not outlive this object.
const QList<QRectF>& CTextSelection::GetRects() const
{
    return m_rects;
}

const QStringList& CTextSelection::GetTexts() const
{
    return m_texts;
}
