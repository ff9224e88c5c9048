/*
 * Builds outline test data and turns outlines from three sources into one text form, so that they
 * can be compared as strings. The Qt model is walked by rows, the engine by first-child and next
 * links, and mutool's output by its indentation. Siblings are joined with commas and children
 * follow their parent in square brackets; titles are not escaped, so one holding these characters
 * makes the text ambiguous.
 */
#include "outlinefixture.h"

#include "displaymodule.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

namespace OutlineFixture {

ViewedCore::ViewedCore()
    : m_viewport(std::make_unique<QWidget>()), m_horizontal(std::make_unique<QScrollBar>(Qt::Horizontal)),
      m_vertical(std::make_unique<QScrollBar>(Qt::Vertical)), m_core(std::make_unique<CPdfCore>())
{
    m_viewport->resize(800, 600);
}

// Members are destroyed in reverse order of declaration, so the core, declared last, goes before
// the viewport and scroll bars whose raw pointers it was given.
ViewedCore::~ViewedCore() = default;

int ViewedCore::Open(const QString& path)
{
    const int rc = m_core->Open(path, QString());
    // A failed open returns the core's own code and leaves the view without a set-up.
    if (rc != 0)
        return rc;
    m_core->GetDisplayModule()->SetupView(m_viewport.get(), m_horizontal.get(), m_vertical.get(),
                                          QVariantMap{{QStringLiteral("zoom"), 100}});
    return 0;
}

QString Dump(const QAbstractItemModel* model, const QModelIndex& parent)
{
    QStringList items;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        QString text = index.data().toString();
        // Only a row with children gets brackets, so a leaf reads "A" and not "A[]".
        if (model->rowCount(index) > 0)
            text += QLatin1Char('[') + Dump(model, index) + QLatin1Char(']');
        items << text;
    }
    return items.join(QLatin1Char(','));
}

namespace {

QString EngineChain(PdfDocument* doc, PDFCORE_OBJECT_ID id, int depth)
{
    QStringList items;
    QSet<int> seen;
    // The seen set belongs to one level and stops a next link that loops back among siblings. A
    // child link back to an ancestor starts a new level with a new set, so the depth limit of 64
    // ends that case.
    while (id.num > 0 && !seen.contains(id.num) && depth < 64) {
        seen.insert(id.num);
        PDFCORE_OUTLINE_FAMILY family{};
        if (!doc->GetOutlineItemFamily(id, &family))
            break;
        // simplified() trims the title and turns each run of white space into one space.
        QString text = QString::fromStdString(doc->GetOutlineItemTitle(id)).simplified();
        if (family.firstChild.num > 0)
            text += QLatin1Char('[') + EngineChain(doc, family.firstChild, depth + 1) + QLatin1Char(']');
        items << text;
        id = family.next;
    }
    return items.join(QLatin1Char(','));
}

// One level of mutool's indented lines from line on, at the given depth.
QString MutoolLevel(const QStringList& lines, int& line, int depth)
{
    QStringList items;
    // The line index is shared by reference with the recursive calls, so each level goes on where
    // its children stopped. With tab counts 1, 2, 1 for A, B, C, the lookahead after A finds level
    // 1 and recurses; that call takes B, stops at C and leaves it to the outer loop, giving
    // "A[B],C".
    while (line < lines.size()) {
        const QString& text = lines[line];
        // A line is a marker ("|", "+" or "-"), then one tab per level, the title in quotes and
        // its target.
        int tabs = 0;
        int at = 1;
        while (at < text.size() && text[at] == QLatin1Char('\t')) {
            ++tabs;
            ++at;
        }
        // Top-level lines have one tab, so one tab means level 0. A line without tabs gets -1 and
        // ends even the outermost level.
        const int level = tabs - 1;
        if (level < depth)
            break;
        const int open = text.indexOf(QLatin1Char('"'), at);
        // Searching from the end keeps quotes inside the title. Without a pair of quotes the title
        // stays empty, but the item still counts.
        const int close = text.lastIndexOf(QLatin1Char('"'));
        QString title = open >= 0 && close > open ? text.mid(open + 1, close - open - 1) : QString();
        // Must advance before the lookahead and the recursion, which both start at the line after
        // this item.
        ++line;
        if (line < lines.size()) {
            int nextTabs = 0;
            for (int i = 1; i < lines[line].size() && lines[line][i] == QLatin1Char('\t'); ++i)
                ++nextTabs;
            if (nextTabs - 1 > depth)
                title += QLatin1Char('[') + MutoolLevel(lines, line, depth + 1) + QLatin1Char(']');
        }
        items << title;
    }
    return items.join(QLatin1Char(','));
}

} // namespace

QString EngineDump(PdfDocument* doc)
{
    PDFCORE_OBJECT_ID first{};
    // A null document and one without an outline both give an empty string.
    if (!doc || !doc->GetFirstOutlineItemId(&first))
        return QString();
    return EngineChain(doc, first, 0);
}

QString MutoolDump(const QString& path)
{
    QProcess mutool;
    mutool.start(QStringLiteral("mutool"), {QStringLiteral("show"), path, QStringLiteral("outline")});
    // waitForFinished also returns false when mutool could not be started, so a machine without it
    // gets an empty string.
    if (!mutool.waitForFinished(60000) || mutool.exitCode() != 0)
        return QString();
    QStringList lines = QString::fromUtf8(mutool.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The final newline leaves an empty last part; an empty line has no tabs and would end the
    // walk wherever it stood.
    lines.removeAll(QString());
    int line = 0;
    return MutoolLevel(lines, line, 0);
}

QModelIndex Find(const QAbstractItemModel* model, const QString& path)
{
    QModelIndex parent;
    // Each title is looked up among the children of the previous match, and the first of several
    // equal titles wins. A title that contains a slash cannot be found, because the path is split
    // there.
    for (const QString& title : path.split(QLatin1Char('/'))) {
        QModelIndex found;
        for (int row = 0; row < model->rowCount(parent) && !found.isValid(); ++row)
            if (model->index(row, 0, parent).data().toString() == title)
                found = model->index(row, 0, parent);
        if (!found.isValid())
            return QModelIndex();
        parent = found;
    }
    return parent;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray TitleFormsPdf()
{
    // An object's number is its place in this list, so inserting one means renumbering the
    // references after it. The root's /Count 4 is the three top items plus the open child Kid. The
    // doubled backslashes leave octal escapes for the PDF reader: \200 is 0x80 and \240 is 0xA0.
    return PdfFixtures::AssemblePdf({
        // 1 catalog, 2 pages, 3-6 pages, 7 font
        "<< /Type /Catalog /Pages 2 0 R /Outlines 8 0 R /Names << /Dests 14 0 R >> /Dests << /fourth [6 0 R "
        "/XYZ 0 700 0] >> >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R 6 0 R] /Count 4 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
        "<< >>",
        // 8 outline root
        "<< /Type /Outlines /First 9 0 R /Last 11 0 R /Count 4 >>",
        // 9 "Indirect": title in object 12, explicit destination, one child
        "<< /Title 12 0 R /Parent 8 0 R /Next 10 0 R /First 13 0 R /Last 13 0 R /Count 1 /Dest [4 0 R /XYZ 0 "
        "792 0] >>",
        // 10 UTF-16BE title: "UTF-16 \u00c9t\u00e9", a GoTo action to the named destination "third"
        "<< /Title <FEFF005500540046002D00310036002000C9007400E9> /Parent 8 0 R /Prev 9 0 R /Next 11 0 R "
        "/A << /S /GoTo /D (third) >> >>",
        // 11 PDFDocEncoding title: "PDFDoc " then bullet (0x80) and euro (0xA0)
        "<< /Title (PDFDoc \\200\\240) /Parent 8 0 R /Prev 10 0 R /Dest /fourth >>",
        // 12 the indirect title string
        "(Indirect)",
        // 13 UTF-8 title with its byte-order mark: "Kid"
        "<< /Title <EFBBBF4B6964> /Parent 9 0 R /Dest [3 0 R /Fit] >>",
        // 14 the /Dests name tree
        "<< /Names [(third) << /D [5 0 R /XYZ 0 792 0] >>] >>",
    });
}

QString TitleFormsDump()
{
    // Written as UTF-8 bytes, so the result does not depend on the source file's encoding. It must
    // change together with the titles in TitleFormsPdf.
    return QString::fromUtf8("Indirect[Kid],UTF-16 \xC3\x89t\xC3\xA9,PDFDoc \xE2\x80\xA2\xE2\x82\xAC");
}

} // namespace OutlineFixture
