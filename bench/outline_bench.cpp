// How long the bookmark tree takes to read, for damaged outlines made to loop and for real documents:
// open the document, read the top level as the Bookmarks page does, then every level and every title
// (what "Expand All Bookmarks" asks for), timed separately.
//
//   outline_bench [file.pdf ...]   (defaults: the c++-annotations manual and libtasn1's documentation)
//
// The damaged outlines (written to a temporary folder first): a chain of 5000 bookmarks whose last
// points back at the first; 2000 bookmarks each listed as its own next and its own child; a chain
// 500 levels deep whose deepest item lists the top one as its child; a root that lost /First, whose
// /Prev chain from /Last loops.

#include "cpdfcore.h"
#include "sidebar/coutlinemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// A PDF of the given objects (numbered from 1, object 1 the catalog) without a cross-reference
// table: the engine rebuilds it, as it does for many damaged files.
QByteArray Pdf(const QList<QByteArray>& objects)
{
    QByteArray out = "%PDF-1.7\n";
    for (int i = 0; i < objects.size(); ++i)
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    out += "trailer\n<< /Root 1 0 R /Size " + QByteArray::number(objects.size() + 1) + " >>\n%%EOF\n";
    return out;
}

QList<QByteArray> Head(int first, int last)
{
    return {"<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
            "<< /Type /Outlines /First " + QByteArray::number(first) + " 0 R /Last " +
                QByteArray::number(last) + " 0 R >>"};
}

QByteArray Ref(int num)
{
    return QByteArray::number(num) + " 0 R";
}

QByteArray LoopedChain(int count)
{
    QList<QByteArray> objects = Head(5, 4 + count);
    for (int i = 0; i < count; ++i) {
        const int next = i + 1 < count ? 5 + i + 1 : 5;
        objects << "<< /Title (Item " + QByteArray::number(i) + ") /Parent 4 0 R /Next " + Ref(next) +
                       " /Dest [3 0 R /Fit] >>";
    }
    return Pdf(objects);
}

QByteArray SelfLinked(int count)
{
    QList<QByteArray> objects = Head(5, 4 + count);
    for (int i = 0; i < count; ++i) {
        const int self = 5 + i;
        const int next = i + 1 < count ? self + 1 : self;
        objects << "<< /Title (Self " + QByteArray::number(i) + ") /Parent 4 0 R /Next " + Ref(next) +
                       " /First " + Ref(self) + " /Last " + Ref(self) + " >>";
    }
    return Pdf(objects);
}

QByteArray DeepLoop(int depth)
{
    QList<QByteArray> objects = Head(5, 5);
    for (int i = 0; i < depth; ++i) {
        const int self = 5 + i;
        const int parent = i == 0 ? 4 : self - 1;
        const int child = i + 1 < depth ? self + 1 : 5;
        objects << "<< /Title (Level " + QByteArray::number(i) + ") /Parent " + Ref(parent) + " /First " +
                       Ref(child) + " /Last " + Ref(child) + " >>";
    }
    return Pdf(objects);
}

QByteArray LostFirst(int count)
{
    QList<QByteArray> objects = Head(5, 4 + count);
    objects[3] = "<< /Type /Outlines /Last " + Ref(4 + count) + " >>";
    for (int i = 0; i < count; ++i) {
        const int self = 5 + i;
        // The first item's /Prev points at the last: walking back never reaches an item without one.
        const int prev = i == 0 ? 4 + count : self - 1;
        objects << "<< /Title (Back " + QByteArray::number(i) + ") /Parent 4 0 R /Prev " + Ref(prev) + " >>";
    }
    return Pdf(objects);
}

// Every level and every title, as expanding the whole tree reads them; answers the rows seen.
int ReadAll(const QAbstractItemModel& model, const QModelIndex& parent)
{
    int rows = 0;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        index.data();
        rows += 1 + ReadAll(model, index);
    }
    return rows;
}

void Measure(const char* name, const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    CPdfCore core;
    if (core.Open(path, QString()) != 0) {
        std::printf("%-28s cannot open\n", name);
        return;
    }
    const double open = timer.nsecsElapsed() / 1e6;
    timer.restart();
    COutlineModel model;
    model.SetPdfCore(&core);
    const int top = model.rowCount();
    const double first = timer.nsecsElapsed() / 1e6;
    timer.restart();
    const int all = ReadAll(model, QModelIndex());
    const double whole = timer.nsecsElapsed() / 1e6;
    std::printf("%-28s open %8.1f ms  top level %8.1f ms (%5d rows)  all levels %9.1f ms (%6d rows)\n", name,
                open, first, top, whole, all);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const std::pair<const char*, std::function<QByteArray()>> damaged[] = {
        {"looped chain of 5000", [] { return LoopedChain(5000); }},
        {"2000 self-linked items", [] { return SelfLinked(2000); }},
        {"500 levels looping up", [] { return DeepLoop(500); }},
        {"lost /First, /Prev loops", [] { return LostFirst(2000); }},
    };
    for (const auto& [name, make] : damaged) {
        const QString path = dir.filePath(
            QString::fromLatin1(name).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".pdf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(make()) < 0)
            return 1;
        file.close();
        Measure(name, path);
    }
    QStringList files;
    for (int i = 1; i < argc; ++i)
        files << QString::fromLocal8Bit(argv[i]);
    if (files.isEmpty())
        files << QStringLiteral("/usr/share/doc/c++-annotations/cplusplus.pdf")
              << QStringLiteral("/usr/share/doc/libtasn1-doc/libtasn1.pdf");
    for (const QString& path : files)
        if (QFile::exists(path))
            Measure(qPrintable(path.section(QLatin1Char('/'), -1)), path);
    return 0;
}
