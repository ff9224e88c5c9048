/*
 * Turns a document into short values that tests can compare, and supplies the page ranges and
 * fixture files they work on. ReadPages takes the size from the document and the glyphs from its
 * page text, and has LineText and Corner fill one PageView per page. Describe, Texts and Words
 * then reduce the views to strings. SaveAndReload reads a freshly loaded file the same way, so
 * saved and in-memory results compare directly.
 */
#include "pagestestdoc.h"

#include "pdfdocument.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

namespace PagesTestDoc {
namespace {

QString LineText(PDFCORE_PAGE_TEXT* text, int line, PDFCORE_TEXT_GLYPH* first)
{
    QString out;
    const int glyphs = PDFCORE_GetPageTextLineGlyphCount(text, line);
    for (int g = 0; g < glyphs; ++g) {
        PDFCORE_TEXT_GLYPH glyph{};
        if (PDFCORE_GetPageTextGlyph(text, line, g, &glyph) != 1)
            continue;
        if (first && line == 0 && g == 0)
            *first = glyph;
        for (int32_t code : glyph.codes)
            if (code > 0)
                out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    }
    return out;
}

// Here y grows downwards. On a 300 x 400 page a glyph centred at (30, 40) gives "TL"; a centre
// exactly on a middle line counts as bottom or right.
QString Corner(const PDFCORE_TEXT_GLYPH& glyph, const QSizeF& size)
{
    const double x = (glyph.left + glyph.right) / 2, y = (glyph.top + glyph.bottom) / 2;
    return QString(y < size.height() / 2 ? "T" : "B") + QString(x < size.width() / 2 ? "L" : "R");
}

} // namespace

QList<PageView> ReadPages(PdfDocument& document)
{
    QList<PageView> pages;
    for (int i = 0; i < document.GetPageCount(); ++i) {
        PageView view;
        const PDFCORE_PAGE_SIZE size = document.GetPageSize(i);
        view.size = QSizeF(std::round(size.width), std::round(size.height));
        PdfPageTextPtr text = document.CreatePageText(i);
        PDFCORE_TEXT_GLYPH first{};
        QStringList lines;
        // A page whose text cannot be created counts as having no lines but is still appended, so
        // list positions match page indexes.
        const int lineCount = text ? PDFCORE_GetPageTextLineCount(text.get()) : 0;
        for (int line = 0; line < lineCount; ++line)
            lines << LineText(text.get(), line, &first);
        view.text = lines.join(' ').trimmed();
        // Without text, first is still all zeros and would wrongly read as "TL".
        if (!view.text.isEmpty())
            view.corner = Corner(first, view.size);
        pages.append(view);
    }
    return pages;
}

QStringList Texts(const QList<PageView>& pages)
{
    QStringList texts;
    for (const PageView& page : pages)
        texts << page.text;
    return texts;
}

QString Describe(const PageView& page)
{
    // A numbered page gives "Page1 300x400 TL"; a blank one is trimmed to its size, such as
    // "200x100".
    return QStringLiteral("%1 %2x%3 %4")
        .arg(page.text)
        .arg(page.size.width())
        .arg(page.size.height())
        .arg(page.corner)
        .trimmed();
}

QStringList Describe(const QList<PageView>& pages)
{
    QStringList out;
    for (const PageView& page : pages)
        out << Describe(page);
    return out;
}

QStringList Words(const PageView& page)
{
    QStringList words = page.text.split(' ', Qt::SkipEmptyParts);
    std::sort(words.begin(), words.end());
    return words;
}

Range::Range(bool all, bool odd, bool even, const QList<int>& list)
{
    record.all = all;
    record.odd = odd;
    record.even = even;
    record.from = all ? 0 : -1;
    record.to = all ? 0 : -1;
    indexes.assign(list.begin(), list.end());
    // Points into the object's own vector, which is why copying is deleted and indexes must not be
    // resized later.
    record.indexes = indexes.empty() ? nullptr : indexes.data();
    record.count = int32_t(indexes.size());
}

std::unique_ptr<Range> Pages(const QList<int>& list)
{
    return std::make_unique<Range>(false, false, false, list);
}

std::unique_ptr<Range> AllPages()
{
    return std::make_unique<Range>(true, false, false, QList<int>{});
}

QString Fixtures::NewPath()
{
    return m_dir.filePath(QStringLiteral("doc%1.pdf").arg(++m_count));
}

std::unique_ptr<PdfDocument> Fixtures::Open(const QList<PagesTestPdf::Page>& pages,
                                            const PagesTestPdf::Options& options)
{
    const QString path = NewPath();
    if (!PagesTestPdf::Write(path, pages, options))
        return nullptr;
    auto document = std::make_unique<PdfDocument>(true);
    if (document->LoadFile(path.toUtf8().constData(), "") != 0)
        return nullptr;
    return document;
}

QList<PageView> SaveAndReload(PdfDocument& document, const QString& path)
{
    // qFail records the failure but does not leave the function, so an empty list is returned and
    // the caller goes on.
    if (document.Save(path.toUtf8().constData()) != 0) {
        QTest::qFail("saving the edited document failed", __FILE__, __LINE__);
        return {};
    }
    PdfDocument reloaded(true);
    if (reloaded.LoadFile(path.toUtf8().constData(), "") != 0) {
        QTest::qFail("the saved document does not open", __FILE__, __LINE__);
        return {};
    }
    return ReadPages(reloaded);
}

} // namespace PagesTestDoc
