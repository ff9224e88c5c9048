// Damaged and unusual files that open and edit without losing anything: a cross-reference table
// that misplaces an object (MuPDF's late rebuild of it must never drop edits silently, also when
// the load left its check for after the first page), content
// that does not decode on pages nobody looked at, page trees far deeper than writers make them,
// objects nested far deeper than that.

#include "filefixture.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

using namespace FileFixture;

namespace {

QByteArray Utf8(const QString& s)
{
    return s.toUtf8();
}

// The file with the cross-reference entry of object num pointing by bytes further than the object.
QByteArray Misplaced(QByteArray file, int num, int by)
{
    const int table = file.lastIndexOf("xref\n0 ");
    const int row = file.indexOf('\n', file.indexOf('\n', table) + 1) + 1 + 20 * num;
    const int offset = file.mid(row, 10).toInt();
    file.replace(row, 10, QByteArray::number(offset + by).rightJustified(10, '0'));
    return file;
}

// Overwrites the start of object num in the file, in place (same file, same inode), as a copy
// tool or another program writing the file would.
bool SpoilObjectInPlace(const QString& path, int num)
{
    // Damage as a failing disk does it: the bytes change, the size and the time do not (a program
    // writing the file would set its time, and the engine would refuse to save from it at all).
    const QByteArray name = QFile::encodeName(path);
    struct stat before;
    if (::stat(name.constData(), &before) != 0)
        return false;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return false;
        const QByteArray bytes = file.readAll();
        const int at = bytes.indexOf("\n" + QByteArray::number(num) + " 0 obj");
        if (at <= 0 || !file.seek(at + 1) || file.write("x") != 1)
            return false;
    }
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    return ::utimensat(AT_FDCWD, name.constData(), times, 0) == 0;
}

// A page tree of the given depth: node d holds the page of level d + 1 and node d + 1. Objects: 1
// catalog, 2 font, then for level d its node (3 + 3d), its page (4 + 3d) and that page's content
// (5 + 3d). The pages inherit their box, rotation and resources from the root node.
QByteArray DeepTree(int levels)
{
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 3 0 R >>"
            << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    for (int d = 0; d < levels; ++d) {
        const int node = 3 + 3 * d;
        QByteArray kids = Ref(node + 1);
        if (d + 1 < levels)
            kids += " " + Ref(node + 3);
        QByteArray inherited;
        if (d == 0)
            inherited = "/MediaBox [0 0 300 200] /Rotate 90 /Resources << /Font << /F1 2 0 R >> >> ";
        else
            inherited = "/Parent " + Ref(node - 3) + " ";
        objects << "<< /Type /Pages " + inherited + "/Kids [" + kids + "] /Count " +
                       QByteArray::number(levels - d) + " >>";
        objects << "<< /Type /Page /Parent " + Ref(node) + " /Contents " + Ref(node + 2) + " >>";
        objects << StreamObject("BT /F1 20 Tf 30 100 Td (Level " + QByteArray::number(d + 1) + ") Tj ET");
    }
    return PdfFixtures::AssemblePdf(objects, 1);
}

// The document's bytes, unpacked when it is kept gzipped; empty when it is not on this machine.
QByteArray RealDocument(const QString& path)
{
    if (path.endsWith(QStringLiteral(".gz"))) {
        QProcess gunzip;
        gunzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
        return gunzip.waitForFinished(60000) ? gunzip.readAllStandardOutput() : QByteArray();
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The "obj" keyword of the first count objects of the file, in file order, misspelt.
QByteArray ObjKeywordsDamaged(QByteArray bytes, int count)
{
    int at = 0;
    for (int done = 0; done < count;) {
        at = bytes.indexOf(" obj", at);
        if (at < 0)
            break;
        // Only a keyword after "num gen": the word also stands in text and names.
        int p = at - 1;
        while (p >= 0 && bytes[p] >= '0' && bytes[p] <= '9')
            --p;
        if (p < at - 1 && p > 0 && bytes[p] == ' ' && bytes[p - 1] >= '0' && bytes[p - 1] <= '9') {
            bytes[at + 3] = 'x';
            ++done;
        }
        at += 4;
    }
    return bytes;
}

// Page count as poppler reads the file; -1 when pdfinfo is not installed or fails.
int PopplerPageCount(const QString& path)
{
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        return -1;
    QProcess tool;
    tool.start(pdfinfo, {path});
    if (!tool.waitForFinished(60000))
        return -1;
    for (const QByteArray& line : tool.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Nested containers: count levels of open, then 1, then the closes.
QByteArray Nested(int count, const QByteArray& open, const QByteArray& close)
{
    return open.repeated(count) + "1" + close.repeated(count);
}

// A one-page file laid out as an office suite writes it: the page's content first (its length an
// object of its own), then the font, the page, the page tree, the catalog and the document's
// information, objects numbered out of file order; a cross-reference table at the end.
QByteArray OfficeStyleDocument()
{
    const QByteArray content = "BT /F1 24 Tf 72 700 Td (Office page) Tj ET";
    const QList<QPair<int, QByteArray>> objects{
        {2, "<</Length 3 0 R>>\nstream\n" + content + "\nendstream"},
        {3, QByteArray::number(content.size())},
        {5, "<</Type/Font/Subtype/Type1/BaseFont/Helvetica\n>>"},
        {6, "<</Font 7 0 R\n/ProcSet[/PDF/Text]\n>>"},
        {7, "<</F1 5 0 R\n>>"},
        {1, "<</Type/Page/Parent 4 0 R/Resources 6 0 R/MediaBox[0 0 595.3 841.9]/Contents 2 0 R>>"},
        {4, "<</Type/Pages\n/Resources 6 0 R\n/MediaBox[ 0 0 595.3 841.9 ]\n/Kids[ 1 0 R ]\n/Count 1>>"},
        {8, "<</Type/Catalog/Pages 4 0 R\n/OpenAction[1 0 R /XYZ null null 0]\n/Lang(en-GB)\n>>"},
        {9, "<</Creator<FEFF0057>\n/Producer<FEFF004F>\n/CreationDate(D:20261217120000+01'00')>>"}};
    QByteArray file = "%PDF-1.4\n%\xc3\xa4\xc3\xbc\xc3\xb6\xc3\x9f\n";
    QMap<int, int> offsets;
    for (const auto& object : objects) {
        offsets[object.first] = file.size();
        file += QByteArray::number(object.first) + " 0 obj\n" + object.second + "\nendobj\n\n";
    }
    const int table = file.size();
    file += "xref\n0 10\n0000000000 65535 f \n";
    for (int num = 1; num <= 9; ++num)
        file += QByteArray::number(offsets[num]).rightJustified(10, '0') + " 00000 n \n";
    file += "trailer\n<</Size 10/Root 8 0 R\n/Info 9 0 R\n>>\nstartxref\n" + QByteArray::number(table) +
            "\n%%EOF\n";
    return file;
}

} // namespace

class EngineDamageTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Page 2 of a two-page fixture, with its content in object 7.
    static TreeDoc TwoPages()
    {
        TreeDoc tree;
        tree.rootDict = "<< /Type /Pages /Kids [%KIDS%] /Count 2 >>";
        return tree;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PDFCORE_INIT_INFO init{};
        QCOMPARE(PDFCORE_Init(&init), 1);
    }

    // ---- A cross-reference table that misplaces an object ------------------------------------

    void misplacedObjectKeepsTheEdits_data()
    {
        // Page 2's content ("7 0 obj") starts these many bytes before where the table says.
        QTest::addColumn<int>("by");
        QTest::newRow("inside the header") << 7;
        QTest::newRow("at the generation: another number") << 1;
        QTest::newRow("at the keyword: no number") << 4;
    }

    void misplacedObjectKeepsTheEdits()
    {
        // MuPDF rebuilds the table the first time it reads a misplaced object, which used to throw
        // away the page added before.
        QFETCH(int, by);
        const int content = TreeDoc::PageObject(1) + 1;
        const QString path = Path(QStringLiteral("misplaced.pdf"));
        QVERIFY(WriteBytes(path, Misplaced(TwoPages().Bytes(), content, by)));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        QVERIFY(doc.AddPages(PDFCORE_PAGE_SIZE{200, 100}, 1, -1));
        QCOMPARE(PageText(doc, 1), QStringLiteral("Page 2"));
        QVERIFY(doc.RenderPageBitmap(1, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr));
        QCOMPARE(doc.GetPageCount(), 3);

        const QString saved = Path(QStringLiteral("misplaced-saved.pdf"));
        QCOMPARE(doc.Save(Utf8(saved).constData()), 0);
        QVERIFY(!doc.IsDocDirty());
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(saved).constData(), ""), 0);
        QCOMPARE(reread.GetPageCount(), 3);
        QCOMPARE(PageText(reread, 0), QStringLiteral("Page 1"));
        QCOMPARE(PageText(reread, 1), QStringLiteral("Page 2"));
        QCOMPARE(reread.GetPageSize(2).width, 200.f);
    }

    void rebuildAfterAnEditFailsTheSave()
    {
        // The file is spoiled on disk after the document was edited: the render that reaches the
        // spoiled object makes MuPDF rebuild the table from the file and drop the edit. The save
        // must say so and write nothing, and the document stays unsaved. (The document reads the
        // file itself, as one above the private copy's size limit does; a copy would keep it sound.)
        const QString path = Path(QStringLiteral("spoiled.pdf"));
        QVERIFY(WriteBytes(path, TwoPages().Bytes()));
        const QString blocker = Path(QStringLiteral("not-a-folder"));
        QVERIFY(WriteBytes(blocker, "x"));
        PDFCORE_SetPrivateCopyFolder(Utf8(blocker + QStringLiteral("/copies")).constData());
        PdfDocument doc(true);
        const int loaded = doc.LoadFile(Utf8(path).constData(), "");
        PDFCORE_SetPrivateCopyFolder(nullptr);
        QCOMPARE(loaded, 0);
        QVERIFY(doc.AddPages(PDFCORE_PAGE_SIZE{200, 100}, 1, -1));
        QVERIFY(SpoilObjectInPlace(path, TreeDoc::PageObject(1) + 1));
        doc.RenderPageBitmap(1, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr);

        const QString saved = Path(QStringLiteral("spoiled-saved.pdf"));
        QCOMPARE(doc.Save(Utf8(saved).constData()), int(PDFCORE_ERROR_EDITS_LOST));
        QVERIFY(doc.IsDocDirty());
        QVERIFY(!QFileInfo::exists(saved));
        QVERIFY(!PdfFixtures::HasTempFileBeside(saved));
    }

    void rebuildBeforeAnyEditLetsTheSaveGo()
    {
        // Nothing was edited when the table was rebuilt: nothing was lost, and an edit made after
        // it is saved.
        const QString path = Path(QStringLiteral("spoiled-early.pdf"));
        QVERIFY(WriteBytes(path, TwoPages().Bytes()));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        QVERIFY(SpoilObjectInPlace(path, TreeDoc::PageObject(1) + 1));
        doc.RenderPageBitmap(1, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr);
        QVERIFY(doc.AddPages(PDFCORE_PAGE_SIZE{200, 100}, 1, -1));
        const QString saved = Path(QStringLiteral("spoiled-early-saved.pdf"));
        QCOMPARE(doc.Save(Utf8(saved).constData()), 0);
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(saved).constData(), ""), 0);
        QCOMPARE(reread.GetPageCount(), 3);
    }

    // ---- A lazy load: the whole-file checks after the first page ------------------------------

    void lazyLoadChecksBeforeTheFirstEdit_data() { misplacedObjectKeepsTheEdits_data(); }

    void lazyLoadChecksBeforeTheFirstEdit()
    {
        // Nothing has run the checks a lazy load leaves for later when the edit comes: the edit
        // runs them first, so MuPDF's rebuild of the table comes before it and drops nothing.
        QFETCH(int, by);
        const int content = TreeDoc::PageObject(1) + 1;
        const QString path = Path(QStringLiteral("lazy-misplaced.pdf"));
        QVERIFY(WriteBytes(path, Misplaced(TwoPages().Bytes(), content, by)));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFileLazily(Utf8(path).constData(), ""), 0);
        QVERIFY(doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr));
        QVERIFY(doc.AddPages(PDFCORE_PAGE_SIZE{200, 100}, 1, -1));
        QCOMPARE(PageText(doc, 1), QStringLiteral("Page 2"));
        QCOMPARE(doc.GetPageCount(), 3);

        const QString saved = Path(QStringLiteral("lazy-misplaced-saved.pdf"));
        QCOMPARE(doc.Save(Utf8(saved).constData()), 0);
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(saved).constData(), ""), 0);
        QCOMPARE(reread.GetPageCount(), 3);
        QCOMPARE(PageText(reread, 1), QStringLiteral("Page 2"));
        QCOMPARE(reread.GetPageSize(2).width, 200.f);
    }

    void lazyLoadTakesThePagesTheFileHolds_data()
    {
        QTest::addColumn<bool>("editFirst");
        QTest::newRow("checks after the first page") << false;
        // The edit runs the checks itself; the change of pages is still told to whoever asks next.
        QTest::newRow("an edit before the checks") << true;
    }

    void lazyLoadTakesThePagesTheFileHolds()
    {
        // The table names a stale page tree a page short: a full load reads the file again at once
        // and shows every page; a lazy one shows the stale tree until its checks find the
        // misplaced object and the file is read again.
        QFETCH(bool, editFirst);
        const QString path = Path(QStringLiteral("stale-tree.pdf"));
        QVERIFY(WriteBytes(path, PdfFixtures::StaleTreeBytes(3)));
        PdfDocument full(true);
        QCOMPARE(full.LoadFile(Utf8(path).constData(), ""), 0);
        QCOMPARE(full.GetPageCount(), 3);
        QVERIFY(full.IsRepaired());

        PdfDocument doc(true);
        QCOMPARE(doc.LoadFileLazily(Utf8(path).constData(), ""), 0);
        QCOMPARE(doc.GetPageCount(), 2);
        QVERIFY(!doc.IsRepaired());
        QVERIFY(!doc.IsDocDirty());
        QVERIFY(doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr));
        if (editFirst) {
            QVERIFY(doc.AddPages(PDFCORE_PAGE_SIZE{200, 100}, 1, -1));
            QCOMPARE(doc.GetPageCount(), 4);
        }
        QVERIFY(doc.FinishLoadChecks());
        // The tree found states a wrong count: rebuilt, a change the file lacks, which the next save
        // writes; the checks alone leave the document as unchanged as the user left it.
        QVERIFY(doc.IsRepaired());
        QCOMPARE(doc.IsDocDirty(), editFirst);
        QCOMPARE(doc.GetPageCount(), editFirst ? 4 : 3);
        QCOMPARE(doc.GetPageSize(2).width, 400.f);
        QCOMPARE(doc.GetPageSize(2).height, 250.f);
        QCOMPARE(PageText(doc, 2), PdfFixtures::PageText(2));
        QVERIFY(!doc.FinishLoadChecks());

        const QString saved = Path(QStringLiteral("stale-tree-saved.pdf"));
        QCOMPARE(doc.Save(Utf8(saved).constData()), 0);
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(saved).constData(), ""), 0);
        QCOMPARE(reread.GetPageCount(), editFirst ? 4 : 3);
        QCOMPARE(PageText(reread, 2), PdfFixtures::PageText(2));
    }

    // ---- A rebuild of the table that finds fewer pages than the file's own --------------------

    void tableRebuiltWithFewerPagesKeepsThePage_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<bool>("contentMisplaced"); // the table places the page's content two bytes off
        // The number of the length's object opens a string that runs to the end of the file: the
        // table rebuilt from the file has neither page nor catalog.
        QTest::newRow("an object's number turned into a bracket")
            << QByteArray("\n3 0 obj") << QByteArray("\n( 0 obj") << false;
        // The information's number loses a digit and names the page: rebuilt, the page is gone.
        QTest::newRow("an object's number turned into another's")
            << QByteArray("\n9 0 obj") << QByteArray("\n1 0 obj") << false;
        // The table kept would read the content as missing: it is read where the rebuild found it.
        QTest::newRow("the kept table misplacing the page's content")
            << QByteArray("\n9 0 obj") << QByteArray("\n1 0 obj") << true;
    }

    void tableRebuiltWithFewerPagesKeepsThePage()
    {
        // MuPDF's viewer and poppler show the page; so must the engine, lazily loaded or not,
        // without the document counting as changed, and a save writes the page.
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(bool, contentMisplaced);
        QByteArray bytes = OfficeStyleDocument();
        QVERIFY(bytes.count(from) == 1);
        bytes.replace(from, to);
        if (contentMisplaced) {
            const int table = bytes.lastIndexOf("\nxref\n");
            const QByteArray entry =
                QByteArray::number(bytes.indexOf("\n2 0 obj") + 1).rightJustified(10, '0') + " 00000 n";
            const int at = bytes.indexOf(entry, table);
            QVERIFY(at > table);
            bytes.replace(at, 10, QByteArray::number(bytes.indexOf("\n2 0 obj") + 3).rightJustified(10, '0'));
        }
        const QString path = Path(QStringLiteral("office-damaged.pdf"));
        QVERIFY(WriteBytes(path, bytes));
        if (PopplerPageCount(path) >= 0)
            QCOMPARE(PopplerPageCount(path), 1);

        PdfDocument lazy(true);
        QCOMPARE(lazy.LoadFileLazily(Utf8(path).constData(), ""), 0);
        QCOMPARE(lazy.GetPageCount(), 1);
        QVERIFY(lazy.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr));
        lazy.FinishLoadChecks();
        QCOMPARE(lazy.GetPageCount(), 1);
        QVERIFY(!lazy.IsDocDirty());
        QCOMPARE(PageText(lazy, 0), QStringLiteral("Office page"));

        PdfDocument full(true);
        QCOMPARE(full.LoadFile(Utf8(path).constData(), ""), 0);
        QCOMPARE(full.GetPageCount(), 1);
        QVERIFY(!full.IsDocDirty());
        QCOMPARE(PageText(full, 0), QStringLiteral("Office page"));

        // A save writes the page, over the file itself.
        QCOMPARE(lazy.Save(Utf8(path).constData()), 0);
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(path).constData(), ""), 0);
        QCOMPARE(reread.GetPageCount(), 1);
        QCOMPARE(PageText(reread, 0), QStringLiteral("Office page"));
    }

    void documentWithoutPagesIsNeverSaved()
    {
        // Only damage leaves a document read from a file without a page: it is never written, over
        // its own file or anywhere else.
        const QByteArray bytes = PdfFixtures::AssemblePdf(
            {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [] /Count 0 >>"});
        const QString path = Path(QStringLiteral("no-pages.pdf"));
        QVERIFY(WriteBytes(path, bytes));
        // The engine itself opens it (the document core refuses a document without pages).
        int error = -1;
        PDFCORE_DOCUMENT* doc = PDFCORE_LoadFile(Utf8(path).constData(), "", &error);
        QVERIFY(doc);
        QCOMPARE(PDFCORE_GetPageCount(doc), 0);
        PDFCORE_SetDocDirty(doc);
        const int overItself = PDFCORE_Save(doc, Utf8(path).constData());
        const QString elsewhere = Path(QStringLiteral("no-pages-elsewhere.pdf"));
        const int overAnother = PDFCORE_Save(doc, Utf8(elsewhere).constData());
        PDFCORE_CloseDoc(doc);
        QVERIFY(overItself != 0);
        QVERIFY(overAnother != 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        QVERIFY(!QFile::exists(elsewhere));
    }

    // ---- Content that does not decode ---------------------------------------------------------

    void unviewedBrokenPageIsSavedSound()
    {
        if (Qpdf().isEmpty())
            QSKIP("qpdf is not installed");
        // Page 3's content claims to be compressed but is not. Nobody shows or reads that page
        // before the save, so nothing about the document looks damaged.
        TreeDoc tree;
        tree.pages = 3;
        tree.rootDict = "<< /Type /Pages /Kids [%KIDS%] /Count 3 >>";
        tree.pageContent[2] = StreamObject("this is not deflated data at all", " /Filter /FlateDecode");
        const QString path = Path(QStringLiteral("broken-unviewed.pdf"));
        QVERIFY(WriteBytes(path, tree.Bytes()));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        QVERIFY(!doc.IsRepaired());
        PdfPageRange first{};
        first.from = 0;
        first.to = 0;
        QVERIFY(doc.IncreasePageRotateInRange(first, 1));
        const QString saved = Path(QStringLiteral("broken-unviewed-saved.pdf"));
        QCOMPARE(doc.Save(Utf8(saved).constData()), 0);
        QString check;
        QVERIFY2(QpdfAccepts(saved, &check), qPrintable(check));
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(saved).constData(), ""), 0);
        QCOMPARE(reread.GetPageCount(), 3);
        QCOMPARE(PageText(reread, 1), QStringLiteral("Page 2"));
        QCOMPARE(PageText(reread, 2), QString());
    }

    // ---- Page trees ---------------------------------------------------------------------------

    void deepPageTreeKeepsEveryPage()
    {
        const int levels = 150;
        const QString path = Path(QStringLiteral("deep-tree.pdf"));
        QVERIFY(WriteBytes(path, DeepTree(levels)));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        QCOMPARE(doc.GetPageCount(), levels);
        for (int i : {0, 99, 100, levels - 1}) {
            QCOMPARE(PageText(doc, i), QStringLiteral("Level %1").arg(i + 1));
            // What the pages inherit from the root node, 150 levels up, still holds.
            QCOMPARE(doc.GetPageSize(i).width, 200.f);
            QCOMPARE(doc.GetPageSize(i).height, 300.f);
        }
        QVERIFY(doc.RenderPageBitmap(levels - 1, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr));

        const QString saved = Path(QStringLiteral("deep-tree-saved.pdf"));
        QCOMPARE(doc.Save(Utf8(saved).constData()), 0);
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(saved).constData(), ""), 0);
        QCOMPARE(reread.GetPageCount(), levels);
        QCOMPARE(PageText(reread, levels - 1), QStringLiteral("Level %1").arg(levels));
        QCOMPARE(reread.GetPageSize(levels - 1).width, 200.f);
        if (!Qpdf().isEmpty()) {
            QString check;
            QVERIFY2(QpdfAccepts(saved, &check), qPrintable(check));
        }
    }

    // ---- Damage MuPDF's rebuild of the table does not get past --------------------------------

    void damagedObjectKeywordsKeepEveryPage()
    {
        // The first 50 objects of the file lose their "obj" keyword: the page objects are gone,
        // and MuPDF shows the tree's pages blank. So must the engine, never fewer.
        const QByteArray original = RealDocument(QStringLiteral("/usr/share/doc/libtasn1-doc/libtasn1.pdf"));
        if (original.isEmpty())
            QSKIP("libtasn1.pdf is not installed");
        const QString intact = Path(QStringLiteral("keywords-intact.pdf"));
        const QString path = Path(QStringLiteral("keywords.pdf"));
        QVERIFY(WriteBytes(intact, original));
        QVERIFY(WriteBytes(path, ObjKeywordsDamaged(original, 50)));
        PdfDocument reference(true);
        QCOMPARE(reference.LoadFile(Utf8(intact).constData(), ""), 0);
        const int pages = reference.GetPageCount();
        QVERIFY(pages > 1);

        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        QCOMPARE(doc.GetPageCount(), pages);
        QVERIFY(doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 0.5f, 0, nullptr, 0, nullptr));
        QVERIFY(doc.RenderPageBitmap(pages - 1, PDFCORE_BITMAP_RGBA, 0.5f, 0, nullptr, 0, nullptr));
        const QString saved = Path(QStringLiteral("keywords-saved.pdf"));
        QCOMPARE(doc.Save(Utf8(saved).constData()), 0);
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(saved).constData(), ""), 0);
        QCOMPARE(reread.GetPageCount(), pages);
        QVERIFY(!reread.IsRepaired());
    }

    void flippedBytesNearTheEndKeepTheFirstPage()
    {
        // Two bytes turned over near the end of a large file: an offset of the cross-reference
        // table, which makes MuPDF rebuild the table, and the end of a string of the document's
        // name tree, which then runs on to the end of the file. MuPDF's rebuild gives up; poppler
        // shows the pages.
        const QByteArray original =
            RealDocument(QStringLiteral("/usr/share/doc/c++-annotations/cplusplus.pdf"));
        if (original.isEmpty())
            QSKIP("cplusplus.pdf is not installed");
        QByteArray damaged = original;
        const int table = damaged.lastIndexOf("\nxref\n");
        QVERIFY(table > 0);
        const int row = damaged.indexOf("\n0", table + 6 + 100 * 20);
        QVERIFY(row > 0);
        damaged[row + 1] = '1'; // "00..." becomes "10...": past the end of the file
        const int section = damaged.lastIndexOf("(section.", table);
        const int close = damaged.indexOf(')', section);
        QVERIFY(section > damaged.size() * 9 / 10 && close > section);
        damaged[close] = char(~damaged[close]);
        const QString intact = Path(QStringLiteral("flipped-intact.pdf"));
        const QString path = Path(QStringLiteral("flipped.pdf"));
        QVERIFY(WriteBytes(intact, original));
        QVERIFY(WriteBytes(path, damaged));

        PdfDocument reference(true);
        QCOMPARE(reference.LoadFile(Utf8(intact).constData(), ""), 0);
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        QVERIFY(doc.GetPageCount() > 0);
        QVERIFY(doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 0.5f, 0, nullptr, 0, nullptr));
        QCOMPARE(PageText(doc, 0), PageText(reference, 0));
        QCOMPARE(PageText(doc, 9), PageText(reference, 9));
    }

    void streamWithoutItsEndKeepsThePagesAfterIt()
    {
        // The document's metadata stream lost its end and the file its cross-reference table:
        // MuPDF's rebuild reads the metadata on to the next stream's end, over page 1. Poppler
        // counts four pages, and so must the engine, page 1 with its text.
        QList<QByteArray> objects;
        objects << "<< /Type /Catalog /Pages 2 0 R /Metadata 3 0 R >>"
                << "<< /Type /Pages /Kids [5 0 R 7 0 R 9 0 R 11 0 R] /Count 4 >>"
                << "<< /Type /Metadata /Subtype /XML /Length 60 >>\nstream\n<x:xmpmeta "
                   "xmlns:x=\"adobe:ns:meta/\">"
                << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
        for (int i = 0; i < 4; ++i) {
            objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents " + Ref(6 + 2 * i) +
                           " /Resources << /Font << /F1 4 0 R >> >> >>";
            objects << StreamObject(Text("Page " + QByteArray::number(i + 1)));
        }
        QByteArray bytes = PdfFixtures::AssemblePdf(objects, 1);
        bytes.replace("xmlns:x=\"adobe:ns:meta/\">\nendobj", "xmlns:x=\"adobe:ns:meta/\">\n");
        bytes = bytes.left(bytes.lastIndexOf("xref")) + "trailer\n<< /Root 1 0 R >>\n%%EOF\n";
        const QString path = Path(QStringLiteral("metadata-unended.pdf"));
        QVERIFY(WriteBytes(path, bytes));
        const int poppler = PopplerPageCount(path);
        if (poppler >= 0)
            QCOMPARE(poppler, 4);

        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        QCOMPARE(doc.GetPageCount(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(PageText(doc, i), QStringLiteral("Page %1").arg(i + 1));
        const QString saved = Path(QStringLiteral("metadata-unended-saved.pdf"));
        QCOMPARE(doc.Save(Utf8(saved).constData()), 0);
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(saved).constData(), ""), 0);
        QCOMPARE(reread.GetPageCount(), 4);
        QCOMPARE(PageText(reread, 0), QStringLiteral("Page 1"));
    }

    // ---- Salvage of objects that do not parse ------------------------------------------------

    void salvageReadsEachObjectOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("pages"); // 0: the file is damaged beyond repair
        // One object that does not parse, then three megabytes of objects whose string never
        // ends: each of them read to the end of the file would take a quarter of an hour.
        QByteArray open = "%PDF-1.7\n1 0 obj\n<< /Type /Catalog /Pages ] >>\nendobj\n";
        for (int n = 2; open.size() < (3 << 20); ++n)
            open += QByteArray::number(n) + " 0 obj << /A (\n";
        QTest::newRow("objects whose strings never end") << open << 0;
        // A good page holds the text of a header in a string: it is read past it and kept. The
        // last object does not parse (its string never ends), and MuPDF's own rebuild gives up on
        // the file; it is left out.
        const QList<QByteArray> objects{
            "<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Kids [4 0 R] /Count 1 >>",
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 5 0 R "
            "/Resources << /Font << /F1 3 0 R >> >> /PieceInfo << /Note (quoted:\n8 0 obj <<) >> >>",
            StreamObject(Text("Page 1")),
            "<< /Broken (never closed >>"};
        QByteArray quoted = "%PDF-1.7\n";
        for (int i = 0; i < objects.size(); ++i)
            quoted += QByteArray::number(i + 1 < objects.size() ? i + 1 : 9) + " 0 obj\n" + objects[i] +
                      "\nendobj\n";
        quoted += "trailer\n<< /Root 1 0 R >>\n%%EOF\n";
        QTest::newRow("a header quoted in a string") << quoted << 1;
    }

    void salvageReadsEachObjectOnce()
    {
        // ctest's time limit is the backstop for reads that grow with the square of the file.
        QFETCH(QByteArray, bytes);
        QFETCH(int, pages);
        const QString path = Path(QStringLiteral("salvage.pdf"));
        QVERIFY(WriteBytes(path, bytes));
        PdfDocument doc(true);
        const int code = doc.LoadFile(Utf8(path).constData(), "");
        if (pages == 0) {
            // Damaged beyond repair, or nothing of it a page.
            QVERIFY(code == PDFCORE_ERROR_FORMAT || code == PDFCORE_ERROR_UNKNOWN);
            return;
        }
        QCOMPARE(code, 0);
        QCOMPARE(doc.GetPageCount(), pages);
        QCOMPARE(PageText(doc, 0), QStringLiteral("Page 1"));
        // The salvage read it: MuPDF by itself does not.
        const QString mutool = QStandardPaths::findExecutable(QStringLiteral("mutool"));
        if (!mutool.isEmpty()) {
            QProcess tool;
            tool.start(mutool, {QStringLiteral("draw"), QStringLiteral("-F"), QStringLiteral("txt"), path});
            QVERIFY(tool.waitForFinished(30000));
            QVERIFY(tool.exitCode() != 0 && !tool.readAllStandardOutput().contains("Page 1"));
        }
    }

    // ---- Objects nested far deeper than writers make them -------------------------------------

    void deeplyNestedPageDictionaryStillDraws_data()
    {
        QTest::addColumn<QByteArray>("extra"); // in the page's own dictionary
        QTest::newRow("arrays") << "/PieceInfo << /Data " + Nested(5000, "[", "]") + " >> ";
        QTest::newRow("dictionaries") << "/PieceInfo " + Nested(3000, "<< /A ", " >>") + " ";
        QTest::newRow("arrays in a string's company")
            << "/PieceInfo << /Note (a ] and a [ in text) /Data " + Nested(4000, "[ <00ff> ", "]") + " >> ";
    }
    void deeplyNestedPageDictionaryStillDraws()
    {
        // The page's own dictionary holds the nesting, so MuPDF's parser gives up on the page
        // itself; what it nests is nothing the page needs for drawing.
        QFETCH(QByteArray, extra);
        QList<QByteArray> objects;
        objects << "<< /Type /Catalog /Pages 2 0 R >>"
                << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
                << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 4 0 R /Resources << /Font "
                   "<< /F1 5 0 R >> >> " +
                       extra + ">>"
                << StreamObject(Text("Deep page"))
                << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        const QString path = Path(QStringLiteral("nested-page-%1.pdf").arg(name));
        QVERIFY(WriteBytes(path, PdfFixtures::AssemblePdf(objects, 1)));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        QCOMPARE(doc.GetPageCount(), 1);
        QCOMPARE(PageText(doc, 0), QStringLiteral("Deep page"));
        QCOMPARE(doc.GetPageSize(0).width, 300.f);
        QVERIFY(doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr));
        const QString saved = Path(QStringLiteral("nested-page-%1-saved.pdf").arg(name));
        QCOMPARE(doc.Save(Utf8(saved).constData()), 0);
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(saved).constData(), ""), 0);
        QCOMPARE(PageText(reread, 0), QStringLiteral("Deep page"));
        if (!Qpdf().isEmpty()) {
            QString check;
            QVERIFY2(QpdfAccepts(saved, &check), qPrintable(check));
        }
    }

    void deeplyNestedObjectsLeaveThePageReadable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A dictionary nested 10,000 deep, object 6, reached from the page or the document.
        QByteArray nested;
        for (int i = 0; i < 10000; ++i)
            nested += "<< /A ";
        nested += "1";
        for (int i = 0; i < 10000; ++i)
            nested += " >>";
        auto document = [&](const QByteArray& catalogExtra, const QByteArray& pageExtra,
                            const QByteArray& content, int info) {
            QList<QByteArray> objects;
            objects
                << "<< /Type /Catalog /Pages 2 0 R " + catalogExtra + ">>"
                << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
                << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 4 0 R /Resources << /Font "
                   "<< /F1 5 0 R >> /XObject << /X 6 0 R >> >> " +
                       pageExtra + ">>"
                << StreamObject(content + Text("Deep page"))
                << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>" << nested;
            return PdfFixtures::AssemblePdf(objects, 1, info);
        };
        QTest::newRow("page piece information") << document("", "/PieceInfo 6 0 R ", "", 0);
        QTest::newRow("drawn as a form") << document("", "", "/X Do ", 0);
        QTest::newRow("annotation") << document("", "/Annots [6 0 R] ", "", 0);
        QTest::newRow("document information") << document("", "", "", 6);
        QTest::newRow("name tree") << document("/Names 6 0 R ", "", "", 0);
    }
    void deeplyNestedObjectsLeaveThePageReadable()
    {
        // MuPDF gives up on the nested object alone; its own renderer shows the page. So must the
        // engine, and a save writes the rest.
        QFETCH(QByteArray, bytes);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        const QString path = Path(QStringLiteral("nested-%1.pdf").arg(name));
        QVERIFY(WriteBytes(path, bytes));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        QCOMPARE(doc.GetPageCount(), 1);
        QCOMPARE(PageText(doc, 0), QStringLiteral("Deep page"));
        QVERIFY(doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr));
        const QString mutool = QStandardPaths::findExecutable(QStringLiteral("mutool"));
        if (!mutool.isEmpty()) {
            QProcess tool;
            tool.start(mutool, {QStringLiteral("draw"), QStringLiteral("-F"), QStringLiteral("txt"), path});
            QVERIFY(tool.waitForFinished(30000));
            QVERIFY(tool.readAllStandardOutput().contains("Deep page"));
        }
        doc.SetDocDirty();
        const QString saved = Path(QStringLiteral("nested-%1-saved.pdf").arg(name));
        QCOMPARE(doc.Save(Utf8(saved).constData()), 0);
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(saved).constData(), ""), 0);
        QCOMPARE(PageText(reread, 0), QStringLiteral("Deep page"));
    }
};

KVTEST_MAIN(EngineDamageTest)
#include "engine_damage.moc"
