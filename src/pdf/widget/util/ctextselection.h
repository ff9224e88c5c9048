#pragma once

#include "oxpdf_global.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QStringList>

// The selected or found text of one page: the rectangles to highlight, in page coordinates, and the
// text of each selected line (none for search hits). Filled by appending only.
class OXPDF_EXPORT CTextSelection : public QObject
{
    Q_OBJECT

public:
    explicit CTextSelection(QObject* parent = nullptr);

    void SetPageNo(int pageNo);
    int GetPageNo() const;
    // Stored as given, unnormalised: right below left gives a negative width.
    void AddRect(float left, float top, float right, float bottom);
    void AddText(const QString& text);
    // An empty rectangle for an index outside the list.
    QRectF GetRect(int index) const;
    int GetRectCount() const;
    const QList<QRectF>& GetRects() const;
    const QStringList& GetTexts() const;

private:
    QStringList m_texts;
    QList<QRectF> m_rects;
    int m_pageNo = 0;
};
