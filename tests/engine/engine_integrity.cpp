// What the engine must never do to a document: encrypting or decrypting saves that leave the open
// document changed, saves that replace a symbolic link or keep deleted pages' content, page trees
// whose counts, cycles or missing nodes hang or refuse the open, and queries that wait for renders.

#include "filefixture.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QSizeF>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <future>

using namespace FileFixture;

namespace {

QByteArray Utf8(const QString& s)
{
    return s.toUtf8();
}

// Content of many small blue squares over the page, in the order they are drawn.
QByteArray Dots()
{
    QByteArray dots = "0 0 1 rg\n";
    for (int i = 0; i < 600; ++i)
        dots += QByteArray::number((i * 37) % 290) + ' ' + QByteArray::number((i * 53) % 190) + " 3 3 re f\n";
    return dots;
}

// The content deflated, with the last third of the compressed bytes lost.
QByteArray CutShort(const QByteArray& content)
{
    const QByteArray zlib = qCompress(content).mid(4); // qCompress puts the length first
    return zlib.left(zlib.size() * 2 / 3);
}

QImage Render(PdfDocument& doc, int page)
{
    const PdfBitmapPtr bitmap = doc.RenderPageBitmap(page, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr);
    if (!bitmap)
        return QImage();
    return QImage(PDFCORE_GetBitmapData(bitmap.get()), PDFCORE_GetBitmapWidth(bitmap.get()),
                  PDFCORE_GetBitmapHeight(bitmap.get()), PDFCORE_GetBitmapStride(bitmap.get()),
                  QImage::Format_RGBA8888)
        .copy();
}

// The turn a page is shown with, in degrees, found from where its mark lands: every page of the
// turn fixtures draws one dark square in the top-left corner of its unturned page.
int ShownTurn(PdfDocument& doc, int page)
{
    const QImage image = Render(doc, page);
    qint64 x = 0, y = 0, dark = 0;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column)
            if (qGray(image.pixel(column, row)) < 64) {
                x += column;
                y += row;
                ++dark;
            }
    if (dark == 0)
        return -1;
    const bool right = x / dark > image.width() / 2, low = y / dark > image.height() / 2;
    return right ? (low ? 180 : 90) : (low ? 270 : 0);
}

QList<int> ShownTurns(PdfDocument& doc, const QList<int>& pages)
{
    QList<int> turns;
    for (int page : pages)
        turns << ShownTurn(doc, page);
    return turns;
}

QList<int> EveryPage(PdfDocument& doc)
{
    QList<int> pages;
    for (int i = 0; i < doc.GetPageCount(); ++i)
        pages << i;
    return pages;
}

PdfPageRange Pages(std::vector<int32_t>& indexes)
{
    PdfPageRange range{};
    range.from = -1;
    range.to = -1;
    range.indexes = indexes.data();
    range.count = int32_t(indexes.size());
    return range;
}

std::vector<PDFCORE_UNDO_PAGE_INFO> UndoPages(PDFCORE_UNDO_INFO* info)
{
    std::vector<PDFCORE_UNDO_PAGE_INFO> pages(
        size_t(std::max(0, PDFCORE_GetUndoPageInfoList(info, nullptr, 0))));
    if (!pages.empty())
        PDFCORE_GetUndoPageInfoList(info, pages.data(), int(pages.size()));
    return pages;
}

} // namespace

class EngineIntegrityTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Saves doc under name, checks the file with qpdf when it is there, and opens it in reread.
    void SaveAndReread(PdfDocument& doc, const QString& name, PdfDocument& reread)
    {
        const QString saved = Path(name);
        QCOMPARE(doc.Save(Utf8(saved).constData()), 0);
        if (!Qpdf().isEmpty()) {
            QString report;
            QVERIFY2(QpdfAccepts(saved, &report), qPrintable(report));
        }
        QCOMPARE(reread.LoadFile(Utf8(saved).constData(), ""), 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PDFCORE_INIT_INFO init{};
        QCOMPARE(PDFCORE_Init(&init), 1);
    }

    // ---- Saving -----------------------------------------------------------------------------

    void encryptingSavesLeaveTheDocumentAsItWas_data()
    {
        QTest::addColumn<QString>("openPassword"); // of the source document
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("fails");
        QTest::newRow("encrypt to a copy") << QString() << int(PDFCORE_ENCRYPT_AES_256) << false;
        QTest::newRow("decrypt to a copy") << QStringLiteral("secret") << int(PDFCORE_ENCRYPT_NONE) << false;
        QTest::newRow("failed encrypt") << QString() << int(PDFCORE_ENCRYPT_AES_128) << true;
        QTest::newRow("failed decrypt") << QStringLiteral("secret") << int(PDFCORE_ENCRYPT_NONE) << true;
    }
    void encryptingSavesLeaveTheDocumentAsItWas()
    {
        QFETCH(QString, openPassword);
        QFETCH(int, mode);
        QFETCH(bool, fails);
        PdfFixtures::Spec spec;
        spec.pageCount = 2;
        const QString source = Path(QStringLiteral("crypt-source.pdf"));
        if (openPassword.isEmpty())
            QVERIFY(PdfFixtures::WriteDocument(source, spec));
        else
            QVERIFY(PdfFixtures::WriteProtectedDocument(source, spec, openPassword, QString(), -4));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(source).constData(), Utf8(openPassword).constData()), 0);

        // A folder where the copy should go: MuPDF writes the whole file, then the rename fails.
        const QString copy =
            Path(fails ? QStringLiteral("crypt-occupied") : QStringLiteral("crypt-copy.pdf"));
        if (fails)
            QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("crypt-occupied/inner")));
        const int code = doc.SaveWithEncryption(Utf8(copy).constData(), mode, -4, "owner", "user");
        QCOMPARE(code != 0, fails);

        // The open document still reads and writes as the file it came from.
        doc.SetDocDirty();
        const QString plain = Path(QStringLiteral("crypt-plain.pdf"));
        QCOMPARE(doc.Save(Utf8(plain).constData()), 0);
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(plain).constData(), Utf8(openPassword).constData()), 0);
        QCOMPARE(reread.GetPageCount(), 2);
        QCOMPARE(PageText(reread, 1), PdfFixtures::PageText(1));
        if (!openPassword.isEmpty()) {
            PdfDocument locked(true);
            QCOMPARE(locked.LoadFile(Utf8(plain).constData(), ""), int(PDFCORE_ERROR_PASSWORD));
        }
        if (!fails) {
            PdfDocument copied(true);
            const char* password = mode == PDFCORE_ENCRYPT_NONE ? "" : "user";
            QCOMPARE(copied.LoadFile(Utf8(copy).constData(), password), 0);
            QCOMPARE(PageText(copied, 0), PdfFixtures::PageText(0));
        }
    }

    void savingThroughALinkKeepsTheLink()
    {
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("real")));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("links")));
        const QString real = Path(QStringLiteral("real/doc.pdf"));
        const QString link = Path(QStringLiteral("links/doc.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(real, 1));
        QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QFile::Permissions permissions = QFile::permissions(real);
        QVERIFY(QFile::link(QStringLiteral("../real/doc.pdf"), link));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(link).constData(), ""), 0);
        QVERIFY(doc.AddPages(PDFCORE_PAGE_SIZE{200, 200}, 2, -1));
        QCOMPARE(doc.Save(Utf8(link).constData()), 0);

        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(real).absoluteFilePath());
        QCOMPARE(QFile::permissions(real), permissions);
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(real).constData(), ""), 0);
        QCOMPARE(reread.GetPageCount(), 3);
        // Nothing of the write stays behind in either folder.
        QCOMPARE(QDir(Path(QStringLiteral("real"))).entryList(QDir::Files).size(), 1);
        QCOMPARE(QDir(Path(QStringLiteral("links"))).entryList(QDir::Files | QDir::System).size(), 1);
    }

    // Page 3 is deleted; every row references it from another part of the document. None of them
    // may keep its content in the saved file.
    void deletedPagesAreGoneFromTheSavedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArrayList>("kept"); // what must stay in the saved file
        QTest::addColumn<QByteArrayList>("gone"); // what must leave it with the page
        const QByteArray first = Ref(TreeDoc::PageObject(0));
        const QByteArray third = Ref(TreeDoc::PageObject(2));
        auto tree = [] {
            TreeDoc doc;
            doc.pages = 3;
            doc.rootDict = "<< /Type /Pages /Kids [%KIDS%] /Count 3 >>";
            return doc;
        };
        {
            // An outline item, a link on page 1, a named destination and the open action.
            TreeDoc doc = tree();
            const int outlines = doc.FirstExtra();
            doc.catalogExtra = "/Outlines " + Ref(outlines) + " /Names << /Dests << /Names [(third) [" +
                               third + " /Fit]] >> >> /OpenAction [" + third + " /Fit] ";
            doc.extra << "<< /Type /Outlines /First " + Ref(outlines + 1) + " /Last " + Ref(outlines + 1) +
                             " /Count 1 >>";
            doc.extra << "<< /Title (Third page) /Parent " + Ref(outlines) + " /Dest [" + third +
                             " /XYZ 0 200 0] >>";
            doc.extra << "<< /Type /Annot /Subtype /Link /Rect [0 0 100 100] /A << /S /GoTo /D [" + third +
                             " /Fit] >> >>";
            doc.pageExtra[0] = "/Annots [" + Ref(outlines + 2) + "] "; // the link hangs on page 1
            QTest::newRow("destinations")
                << doc.Bytes() << QByteArrayList{"(Third page)", "(third)"} << QByteArrayList{};
        }
        {
            // A tagged document: paragraphs on pages 1 and 3, one marked-content reference and one
            // object reference (to a link annotation of page 3).
            TreeDoc doc = tree();
            const int root = doc.FirstExtra(), document = root + 1, p1 = root + 2, p3 = root + 3,
                      link = root + 4, linkElement = root + 5;
            doc.catalogExtra = "/MarkInfo << /Marked true >> /StructTreeRoot " + Ref(root) + " ";
            doc.extra << "<< /Type /StructTreeRoot /K [" + Ref(document) + "] /ParentTree << /Nums [0 [" +
                             Ref(p1) + "] 2 [" + Ref(p3) + "] 3 " + Ref(linkElement) + "] >> >>";
            doc.extra << "<< /Type /StructElem /S /Document /P " + Ref(root) + " /K [" + Ref(p1) + " " +
                             Ref(p3) + " " + Ref(linkElement) + "] >>";
            doc.extra << "<< /Type /StructElem /S /P /T (first paragraph) /P " + Ref(document) + " /Pg " +
                             first + " /K 0 >>";
            doc.extra << "<< /Type /StructElem /S /P /T (third paragraph) /P " + Ref(document) + " /Pg " +
                             third + " /K [0 << /Type /MCR /Pg " + third + " /MCID 1 >>] >>";
            doc.extra << "<< /Type /Annot /Subtype /Link /Rect [0 0 50 50] /StructParent 3 /P " + third +
                             " /A << /S /URI /URI (http://example.com/on-page-three) >> >>";
            doc.extra << "<< /Type /StructElem /S /Link /P " + Ref(document) + " /K << /Type /OBJR /Pg " +
                             third + " /Obj " + Ref(link) + " >> >>";
            doc.pageExtra[0] = "/StructParents 0 ";
            doc.pageExtra[2] = "/StructParents 2 /Annots [" + Ref(link) + "] ";
            QTest::newRow("structure tree")
                << doc.Bytes() << QByteArrayList{"(first paragraph)"} << QByteArrayList{"on-page-three"};
        }
        {
            // A tagged document whose elements carry their words as replacement and alternate texts:
            // a paragraph of page 3, a figure of page 3 nested in a section, a paragraph running
            // over pages 1 and 3, and a division that names no content at all. Elements are found
            // by id through a name tree as well.
            TreeDoc doc = tree();
            const int root = doc.FirstExtra(), document = root + 1, p1 = root + 2, p3 = root + 3,
                      section = root + 4, figure = root + 5, both = root + 6, empty = root + 7;
            doc.catalogExtra = "/MarkInfo << /Marked true >> /StructTreeRoot " + Ref(root) + " ";
            doc.extra << "<< /Type /StructTreeRoot /K " + Ref(document) + " /ParentTree << /Nums [0 [" +
                             Ref(p1) + " " + Ref(both) + "] 2 [" + Ref(p3) + " " + Ref(figure) + " " +
                             Ref(both) + "]] >> /IDTree << /Names [(id-one) " + Ref(p1) + " (id-three) " +
                             Ref(p3) + "] >> >>";
            doc.extra << "<< /Type /StructElem /S /Document /P " + Ref(root) + " /K [" + Ref(p1) + " " +
                             Ref(p3) + " " + Ref(section) + " " + Ref(both) + " " + Ref(empty) + "] >>";
            doc.extra << "<< /Type /StructElem /S /P /ID (id-one) /P " + Ref(document) + " /Pg " + first +
                             " /K 0 /ActualText (words of page one) >>";
            doc.extra << "<< /Type /StructElem /S /P /ID (id-three) /P " + Ref(document) + " /Pg " + third +
                             " /K [0] /ActualText (words of page three) >>";
            doc.extra << "<< /Type /StructElem /S /Sect /P " + Ref(document) + " /K [" + Ref(figure) +
                             "] /T (section of page three) >>";
            doc.extra << "<< /Type /StructElem /S /Figure /P " + Ref(section) + " /Pg " + third +
                             " /K 1 /Alt (picture on page three) >>";
            doc.extra << "<< /Type /StructElem /S /P /P " + Ref(document) + " /K [<< /Type /MCR /Pg " +
                             first + " /MCID 1 >> << /Type /MCR /Pg " + third +
                             " /MCID 2 >>] /Alt (runs over two pages) >>";
            doc.extra << "<< /Type /StructElem /S /Div /P " + Ref(document) + " /T (names no content) >>";
            doc.pageExtra[0] = "/StructParents 0 ";
            doc.pageExtra[2] = "/StructParents 2 ";
            QTest::newRow("structure texts") << doc.Bytes()
                                             << QByteArrayList{"(words of page one)", "(runs over two pages)",
                                                               "(names no content)", "(id-one)"}
                                             << QByteArrayList{"words of page three", "picture on page three",
                                                               "section of page three", "(id-three)"};
        }
        {
            // A text field with widgets on pages 1 and 3, and a check box only on page 3.
            TreeDoc doc = tree();
            const int field = doc.FirstExtra(), onFirst = field + 1, onThird = field + 2, box = field + 3;
            doc.catalogExtra =
                "/AcroForm << /Fields [" + Ref(field) + " " + Ref(box) + "] /CO [" + Ref(box) + "] >> ";
            doc.extra << "<< /FT /Tx /T (name) /Kids [" + Ref(onFirst) + " " + Ref(onThird) + "] >>";
            doc.extra << "<< /Type /Annot /Subtype /Widget /Rect [10 10 100 30] /P " + first + " /Parent " +
                             Ref(field) + " >>";
            doc.extra << "<< /Type /Annot /Subtype /Widget /Rect [10 10 100 30] /P " + third + " /Parent " +
                             Ref(field) + " /TU (widget on page three) >>";
            doc.extra << "<< /FT /Btn /T (box on page three) /Type /Annot /Subtype /Widget /Rect [10 40 30 "
                         "60] /P " +
                             third + " >>";
            doc.pageExtra[0] = "/Annots [" + Ref(onFirst) + "] ";
            doc.pageExtra[2] = "/Annots [" + Ref(onThird) + " " + Ref(box) + "] ";
            QTest::newRow("form fields") << doc.Bytes() << QByteArrayList{"(name)"}
                                         << QByteArrayList{"widget on page three", "box on page three"};
        }
        {
            // An article running over pages 1 and 3, and one only on page 3.
            TreeDoc doc = tree();
            const int article = doc.FirstExtra(), beadOne = article + 1, beadThree = article + 2,
                      only = article + 3, onlyBead = article + 4;
            doc.catalogExtra = "/Threads [" + Ref(article) + " " + Ref(only) + "] ";
            doc.extra << "<< /Type /Thread /I << /Title (Long article) >> /F " + Ref(beadOne) + " >>";
            doc.extra << "<< /Type /Bead /T " + Ref(article) + " /P " + first + " /N " + Ref(beadThree) +
                             " /V " + Ref(beadThree) + " /R [0 0 300 200] >>";
            doc.extra << "<< /Type /Bead /P " + third + " /N " + Ref(beadOne) + " /V " + Ref(beadOne) +
                             " /R [0 0 300 200] >>";
            doc.extra << "<< /Type /Thread /I << /Title (Short article) >> /F " + Ref(onlyBead) + " >>";
            doc.extra << "<< /Type /Bead /T " + Ref(only) + " /P " + third + " /N " + Ref(onlyBead) + " /V " +
                             Ref(onlyBead) + " /R [0 0 300 200] >>";
            doc.pageExtra[0] = "/B [" + Ref(beadOne) + "] ";
            doc.pageExtra[2] = "/B [" + Ref(beadThree) + " " + Ref(onlyBead) + "] ";
            QTest::newRow("article threads")
                << doc.Bytes() << QByteArrayList{"(Long article)"} << QByteArrayList{"(Short article)"};
        }
        {
            // The open action goes to page 3 after a script; page 1 goes there when it opens; a
            // document action too.
            TreeDoc doc = tree();
            doc.catalogExtra = "/OpenAction << /S /JavaScript /JS (app.beep) /Next << /S /GoTo /D [" + third +
                               " /Fit] >> >> /AA << /WC << /S /GoTo /D [" + third + " /FitH 10] >> >> ";
            doc.pageExtra[0] = "/AA << /O << /S /GoTo /D [" + third + " /XYZ 0 0 0] >> >> ";
            QTest::newRow("actions") << doc.Bytes() << QByteArrayList{"/JavaScript"} << QByteArrayList{};
        }
    }
    void deletedPagesAreGoneFromTheSavedFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArrayList, kept);
        QFETCH(QByteArrayList, gone);
        if (Qpdf().isEmpty())
            QSKIP("qpdf is not installed");
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        const QString source = Path(QStringLiteral("delete-%1.pdf").arg(name));
        QVERIFY(WriteBytes(source, bytes));

        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(source).constData(), ""), 0);
        QCOMPARE(PageText(doc, 2), QStringLiteral("Page 3"));
        std::vector<int32_t> third{2};
        QVERIFY(doc.DeletePages(Pages(third)));
        const QString saved = Path(QStringLiteral("delete-%1-saved.pdf").arg(name));
        QCOMPARE(doc.Save(Utf8(saved).constData()), 0);

        const QByteArray plain = Decompressed(saved, Path(QStringLiteral("delete-%1-qdf.pdf").arg(name)));
        QVERIFY(plain.contains("(Page 1) Tj"));
        QVERIFY2(!plain.contains("(Page 3) Tj"), "the deleted page's content is still in the file");
        for (const QByteArray& text : kept)
            QVERIFY2(plain.contains(text), text.constData());
        for (const QByteArray& text : gone)
            QVERIFY2(!plain.contains(text), text.constData());
        QString check;
        QVERIFY2(QpdfAccepts(saved, &check), qPrintable(check));

        // The document reads as two pages; ids and the undo history still hold after the save.
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(saved).constData(), ""), 0);
        QCOMPARE(reread.GetPageCount(), 2);
        QCOMPARE(PageText(reread, 1), QStringLiteral("Page 2"));
        if (QByteArray(QTest::currentDataTag()) == "destinations") {
            // The outline item stays with its title.
            QVERIFY(reread.HasOutlines());
            PDFCORE_OBJECT_ID item{};
            QVERIFY(reread.GetFirstOutlineItemId(&item));
            QCOMPARE(QString::fromStdString(reread.GetOutlineItemTitle(item)), QStringLiteral("Third page"));
        }
        QVERIFY(doc.Undo() != nullptr);
        QCOMPARE(doc.GetPageCount(), 3);
        QCOMPARE(PageText(doc, 2), QStringLiteral("Page 3"));
    }

    void annotationsSharedWithAKeptPageStay_data()
    {
        // One annotation listed by pages 1 and 3 (its /P names page 3), drawn as a red square.
        QTest::addColumn<QByteArray>("annotation");
        QTest::addColumn<QByteArray>("catalogExtra"); // "%A%" stands for the annotation
        QTest::newRow("comment") << QByteArray("/Subtype /Square /Contents (shared note) /C [1 0 0]")
                                 << QByteArray();
        QTest::newRow("form widget") << QByteArray("/Subtype /Widget /FT /Tx /T (shared field)")
                                     << QByteArray("/AcroForm << /Fields [%A%] >> ");
    }
    void annotationsSharedWithAKeptPageStay()
    {
        QFETCH(QByteArray, annotation);
        QFETCH(QByteArray, catalogExtra);
        TreeDoc tree;
        tree.pages = 3;
        tree.rootDict = "<< /Type /Pages /Kids [%KIDS%] /Count 3 >>";
        const int annot = tree.FirstExtra(), look = annot + 1;
        tree.catalogExtra = catalogExtra.replace("%A%", Ref(annot));
        tree.extra << "<< /Type /Annot " + annotation + " /Rect [20 20 80 80] /P " +
                          Ref(TreeDoc::PageObject(2)) + " /AP << /N " + Ref(look) + " >> >>";
        tree.extra << StreamObject("1 0 0 rg 0 0 60 60 re f",
                                   " /Type /XObject /Subtype /Form /BBox [0 0 60 60]");
        tree.pageExtra[0] = "/Annots [" + Ref(annot) + "] ";
        tree.pageExtra[2] = "/Annots [" + Ref(annot) + "] ";
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        const QString source = Path(QStringLiteral("shared-%1.pdf").arg(name));
        QVERIFY(WriteBytes(source, tree.Bytes()));
        // The square lies at 20..80 from the left and 120..180 from the top of the page.
        auto redSquareShown = [](PdfDocument& doc) {
            const QImage image = Render(doc, 0);
            const QRgb pixel = image.isNull() ? 0 : image.pixel(50, 150);
            return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
        };

        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(source).constData(), ""), 0);
        QVERIFY(redSquareShown(doc));
        const int comments = doc.GetCommentCount(0);
        std::vector<int32_t> third{2};
        QVERIFY(doc.DeletePages(Pages(third)));
        QVERIFY2(redSquareShown(doc), "the kept page lost the annotation it shares");
        QCOMPARE(doc.GetCommentCount(0), comments);

        PdfDocument reread(true);
        SaveAndReread(doc, QStringLiteral("shared-%1-saved.pdf").arg(name), reread);
        QCOMPARE(reread.GetPageCount(), 2);
        QVERIFY2(redSquareShown(reread), "the saved file lost the annotation the kept page shares");
        QCOMPARE(reread.GetCommentCount(0), comments);
        if (Qpdf().isEmpty())
            return;
        const QByteArray plain = Decompressed(Path(QStringLiteral("shared-%1-saved.pdf").arg(name)),
                                              Path(QStringLiteral("shared-%1-qdf.pdf").arg(name)));
        const int open = annotation.indexOf('(');
        QVERIFY(plain.contains(annotation.mid(open, annotation.indexOf(')') + 1 - open)));
    }

    // ---- Page trees -------------------------------------------------------------------------

    void brokenPageTreesOpenWithTheirPages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("texts"); // of the pages, in order
        const QStringList both{QStringLiteral("Page 1"), QStringLiteral("Page 2")};
        auto counted = [](const QByteArray& count) {
            TreeDoc tree;
            tree.rootDict = "<< /Type /Pages /Kids [%KIDS%] /Count " + count + " >>";
            return tree.Bytes();
        };
        QTest::newRow("count far too big") << counted("99999999") << both;
        QTest::newRow("count at int max") << counted("2147483647") << both;
        QTest::newRow("count too small") << counted("1") << both;
        QTest::newRow("count negative") << counted("-5") << both;
        QTest::newRow("count not a number") << counted("(two)") << both;
        {
            // An inner node claims more than it holds; the root's count is right.
            TreeDoc tree;
            tree.parent = Ref(tree.FirstExtra());
            tree.rootDict = "<< /Type /Pages /Kids [" + Ref(tree.FirstExtra()) + "] /Count 2 >>";
            tree.extra << "<< /Type /Pages /Parent 2 0 R /Kids [%KIDS%] /Count 40000 >>";
            QTest::newRow("inner count lies") << tree.Bytes() << both;
        }
        {
            // An inner node lists the root among its kids.
            TreeDoc tree;
            tree.parent = Ref(tree.FirstExtra());
            tree.rootDict = "<< /Type /Pages /Kids [" + Ref(tree.FirstExtra()) + "] /Count 2 >>";
            tree.extra << "<< /Type /Pages /Parent 2 0 R /Kids [%KIDS% 2 0 R] /Count 2 >>";
            QTest::newRow("cycle") << tree.Bytes() << both;
        }
        {
            TreeDoc tree;
            tree.rootDict = "<< /Type /Pages /Kids [4 0 R 3 0 R 6 0 R] /Count 3 >>";
            QTest::newRow("kid that is no page") << tree.Bytes() << both;
        }
        {
            // Page 1 is listed twice: it opens and is saved once.
            TreeDoc tree;
            tree.rootDict = "<< /Type /Pages /Kids [4 0 R 6 0 R 4 0 R] /Count 3 >>";
            QTest::newRow("page listed twice") << tree.Bytes() << both;
        }
        {
            // Page 2's content claims to be compressed but is not: the page shows empty.
            TreeDoc tree;
            tree.rootDict = "<< /Type /Pages /Kids [%KIDS%] /Count 2 >>";
            tree.pageContent[1] = StreamObject("this is not deflated data at all", " /Filter /FlateDecode");
            QTest::newRow("content stream broken")
                << tree.Bytes() << QStringList{QStringLiteral("Page 1"), QString()};
        }
        const QStringList firstAndText{QStringLiteral("Page 1"), QStringLiteral("Page 2")};
        {
            // Page 2's compressed content ends early: its text and the first dots read, then the
            // stream stops in the middle of an operator.
            TreeDoc tree;
            tree.rootDict = "<< /Type /Pages /Kids [%KIDS%] /Count 2 >>";
            tree.pageContent[1] = StreamObject(CutShort(Text("Page 2") + Dots()), " /Filter /FlateDecode");
            QTest::newRow("content stream cut short") << tree.Bytes() << firstAndText;
        }
        {
            // The same with the page's content split over two streams, the second cut short.
            TreeDoc tree;
            tree.rootDict = "<< /Type /Pages /Kids [%KIDS%] /Count 2 >>";
            tree.pageContent[1] = "[" + Ref(tree.FirstExtra()) + " " + Ref(tree.FirstExtra() + 1) + "]";
            tree.extra << StreamObject(Text("Page 2"))
                       << StreamObject(CutShort(Dots()), " /Filter /FlateDecode");
            QTest::newRow("content array with a stream cut short") << tree.Bytes() << firstAndText;
        }
        {
            // No page tree at all: the pages exist only as objects.
            TreeDoc tree;
            tree.parent = "99 0 R";
            QTest::newRow("page tree root missing") << tree.Bytes() << both;
        }
        {
            // The node holding page 2 is gone; page 2 is still in the file.
            TreeDoc tree;
            tree.rootDict = "<< /Type /Pages /Kids [4 0 R 98 0 R] /Count 2 >>";
            tree.pageParent[1] = "98 0 R";
            QTest::newRow("inner node missing") << tree.Bytes() << both;
        }
    }
    void brokenPageTreesOpenWithTheirPages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, texts);
        const QString path =
            Path(QStringLiteral("tree-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '-'));
        QVERIFY(WriteBytes(path, bytes));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        QCOMPARE(doc.GetPageCount(), texts.size());
        // A rebuilt tree is a change the file does not hold yet, which the next save writes; a
        // sound tree is none. Neither counts as a change of the user's.
        const bool treeBroken = !QByteArray(QTest::currentDataTag()).startsWith("content");
        QCOMPARE(doc.IsRepaired(), treeBroken);
        QVERIFY(!doc.IsDocDirty());
        // An edit and its undo do not take the repair back.
        QVERIFY(doc.AddPages(PDFCORE_PAGE_SIZE{300, 200}, 1, 0));
        QVERIFY(doc.Undo() != nullptr);
        QVERIFY(!doc.IsDocDirty());
        QCOMPARE(doc.IsRepaired(), treeBroken);
        QCOMPARE(doc.GetPageCount(), texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            QCOMPARE(PageText(doc, i), texts[i]);
            QCOMPARE(doc.GetPageSize(i).width, 300.f);
        }
        QList<QImage> shown;
        for (int i = 0; i < texts.size(); ++i)
            shown << Render(doc, i);
        // The rebuilt tree is what a save writes, and content that does not decode is written as
        // far as it reads, without a step to undo.
        const bool couldUndo = doc.CanUndo();
        const QString saved = path + QStringLiteral(".saved.pdf");
        QCOMPARE(doc.Save(Utf8(saved).constData()), 0);
        QCOMPARE(doc.CanUndo(), couldUndo);
        QVERIFY(!doc.IsDocDirty());
        if (!Qpdf().isEmpty()) {
            QString check;
            QVERIFY2(QpdfAccepts(saved, &check), qPrintable(check));
        }
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(saved).constData(), ""), 0);
        QCOMPARE(reread.GetPageCount(), texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            QCOMPARE(PageText(reread, i), texts[i]);
            QVERIFY2(Render(reread, i) == shown[i],
                     qPrintable(QStringLiteral("page %1 shows differently").arg(i + 1)));
            QVERIFY2(Render(doc, i) == shown[i],
                     qPrintable(QStringLiteral("page %1 changed in the open document").arg(i + 1)));
        }
        QVERIFY(!reread.IsRepaired());
        QVERIFY(!reread.IsDocDirty());
    }

    void brokenPageTreesOpenedLazilyEndAsAFullLoad_data() { brokenPageTreesOpenWithTheirPages_data(); }
    void brokenPageTreesOpenedLazilyEndAsAFullLoad()
    {
        // Opened for the window, a tree whose root states a count the file can hold and whose first
        // page reads is walked only by the load checks. Once they ran, or an edit ran them first,
        // the pages are the ones a full load shows, and the repair is a change as it is there.
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, texts);
        const QString path =
            Path(QStringLiteral("lazy-tree-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '-'));
        QVERIFY(WriteBytes(path, bytes));
        PdfDocument full(true);
        QCOMPARE(full.LoadFile(Utf8(path).constData(), ""), 0);
        const std::vector<PDFCORE_OBJECT_ID> ids = full.GetPageIds();
        QCOMPARE(int(ids.size()), texts.size());
        // The damage these trees hide past their root and first page.
        static const QStringList kDeferred{"count too small",     "inner count lies",  "cycle",
                                           "kid that is no page", "page listed twice", "inner node missing"};
        const bool deferred = kDeferred.contains(QLatin1String(QTest::currentDataTag()));
        for (const bool editFirst : {false, true}) {
            PdfDocument doc(true);
            QCOMPARE(doc.LoadFileLazily(Utf8(path).constData(), ""), 0);
            QCOMPARE(doc.IsRepaired(), full.IsRepaired() && !deferred);
            QCOMPARE(PageText(doc, 0), texts[0]);
            if (editFirst)
                QVERIFY(doc.AddPages(PDFCORE_PAGE_SIZE{300, 200}, 1, -1));
            doc.FinishLoadChecks();
            QCOMPARE(doc.IsRepaired(), full.IsRepaired());
            QCOMPARE(doc.IsDocDirty(), full.IsDocDirty() || editFirst);
            QCOMPARE(doc.GetPageCount(), texts.size() + (editFirst ? 1 : 0));
            for (int i = 0; i < texts.size(); ++i) {
                PDFCORE_OBJECT_ID id{};
                QVERIFY(doc.GetPageId(i, &id));
                QCOMPARE(id.num, ids[size_t(i)].num);
                QCOMPARE(PageText(doc, i), texts[i]);
            }
        }
    }

    void pageTreeInADamagedObjectStreamOpensWithAllPages()
    {
        // The page tree root is the first object of an object stream whose second object does
        // not parse: the first read of the stream fails after it has kept the root, so MuPDF's
        // first page count is 0 and the second is right. The kids name the pages out of object
        // order, so the tree is what the pages' order comes from, not a scan of the objects.
        QList<QByteArray> objects;
        objects << "<< /Type /Catalog /Pages 2 0 R >>"
                << "<< /Type /Pages /Kids [8 0 R 6 0 R 4 0 R] /Count 3 >>"
                << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
        for (int i = 0; i < 3; ++i) {
            objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents " +
                           Ref(TreeDoc::PageObject(i) + 1) + " /Resources << /Font << /F1 3 0 R >> >> >>";
            objects << StreamObject("BT /F1 20 Tf 30 100 Td (Page " + QByteArray::number(i + 1) + ") Tj ET");
        }
        objects << "<< 1 >>"; // object 10: a dictionary whose key is no name
        const QString path = Path(QStringLiteral("objstm-transient.pdf"));
        QVERIFY(WriteBytes(path, AssembleWithObjectStream(objects, {2, 10})));

        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        QCOMPARE(doc.GetPageCount(), 3);
        const QStringList texts{QStringLiteral("Page 3"), QStringLiteral("Page 2"), QStringLiteral("Page 1")};
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(PageText(doc, i), texts[i]);
        // The object that does not parse is left out, the rest is saved.
        const QString saved = Path(QStringLiteral("objstm-transient-saved.pdf"));
        QCOMPARE(doc.Save(Utf8(saved).constData()), 0);
        if (!Qpdf().isEmpty()) {
            QString check;
            QVERIFY2(QpdfAccepts(saved, &check), qPrintable(check));
        }
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(saved).constData(), ""), 0);
        QCOMPARE(reread.GetPageCount(), 3);
        QCOMPARE(PageText(reread, 0), texts[0]);
    }

    void pagesFoundInAnObjectStreamWhenTheTreeIsGone()
    {
        // The catalog's page tree is gone (its object is null), so the pages are found by reading
        // every object of the file; they sit inside an object stream after another object. Their
        // generation is 0 whatever their place in the stream: read wrongly, the rebuilt tree points
        // at generations that do not exist and the saved file has no pages.
        QList<QByteArray> objects;
        objects << "<< /Type /Catalog /Pages 2 0 R >>"
                << "null"
                << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
        for (int i = 0; i < 3; ++i) {
            objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents " +
                           Ref(TreeDoc::PageObject(i) + 1) + " /Resources << /Font << /F1 3 0 R >> >> >>";
            objects << StreamObject("BT /F1 20 Tf 30 100 Td (Page " + QByteArray::number(i + 1) + ") Tj ET");
        }
        const QString path = Path(QStringLiteral("objstm-no-tree.pdf"));
        QVERIFY(WriteBytes(path, AssembleWithObjectStream(objects, {3, 4, 6, 8})));

        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        QCOMPARE(doc.GetPageCount(), 3);
        const QString saved = Path(QStringLiteral("objstm-no-tree-saved.pdf"));
        QCOMPARE(doc.Save(Utf8(saved).constData()), 0);
        if (!Qpdf().isEmpty()) {
            QString check;
            QVERIFY2(QpdfAccepts(saved, &check), qPrintable(check));
        }
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(saved).constData(), ""), 0);
        QCOMPARE(reread.GetPageCount(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(PageText(reread, i), QStringLiteral("Page %1").arg(i + 1));
    }

    void pagesMovedAcrossNodesKeepWhatTheyInherit_data()
    {
        // Pages 1-2 hang from a node of 300 x 200; pages 3-4 from one of 250 x 400 turned a quarter
        // (400 x 250 as shown). The pages say nothing of their size themselves.
        QTest::addColumn<QList<int>>("moved");
        QTest::addColumn<int>("destination"); // -2: reverse the moved pages
        QTest::addColumn<QStringList>("order");
        QTest::newRow("first to the end") << QList<int>{0} << 4 << QStringList{"2", "3", "4", "1"};
        QTest::newRow("last to the front") << QList<int>{3} << 0 << QStringList{"4", "1", "2", "3"};
        QTest::newRow("two across") << QList<int>{2, 3} << 0 << QStringList{"3", "4", "1", "2"};
        QTest::newRow("reverse all") << QList<int>{0, 1, 2, 3} << -2 << QStringList{"4", "3", "2", "1"};
        QTest::newRow("reverse the middle") << QList<int>{1, 2} << -2 << QStringList{"1", "3", "2", "4"};
    }

    void pagesMovedAcrossNodesKeepWhatTheyInherit()
    {
        QFETCH(QList<int>, moved);
        QFETCH(int, destination);
        QFETCH(QStringList, order);
        // Objects: 1 catalog, 2 root node, 3 font, 4 and 5 the nodes, then each page and its content.
        QList<QByteArray> objects;
        objects << "<< /Type /Catalog /Pages 2 0 R >>"
                << "<< /Type /Pages /Kids [4 0 R 5 0 R] /Count 4 /Resources << /Font << /F1 3 0 R >> >> >>"
                << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"
                << "<< /Type /Pages /Parent 2 0 R /Kids [6 0 R 8 0 R] /Count 2 /MediaBox [0 0 300 200] >>"
                << "<< /Type /Pages /Parent 2 0 R /Kids [10 0 R 12 0 R] /Count 2 /MediaBox [0 0 250 400] "
                   "/Rotate 90 >>";
        for (int i = 0; i < 4; ++i) {
            objects << "<< /Type /Page /Parent " + Ref(i < 2 ? 4 : 5) + " /Contents " + Ref(7 + 2 * i) +
                           " >>";
            objects << StreamObject("BT /F1 20 Tf 30 100 Td (Page " + QByteArray::number(i + 1) + ") Tj ET");
        }
        const QString path = Path(QStringLiteral("two-nodes.pdf"));
        QVERIFY(WriteBytes(path, PdfFixtures::AssemblePdf(objects, 1)));
        const auto sizeOf = [](const QString& page) {
            return page.toInt() <= 2 ? QSizeF(300, 200) : QSizeF(400, 250);
        };
        const auto check = [&](PdfDocument& doc, const QStringList& expected) {
            QCOMPARE(doc.GetPageCount(), expected.size());
            for (int i = 0; i < expected.size(); ++i) {
                QCOMPARE(PageText(doc, i), QStringLiteral("Page ") + expected[i]);
                const PDFCORE_PAGE_SIZE size = doc.GetPageSize(i);
                QCOMPARE(QSizeF(size.width, size.height), sizeOf(expected[i]));
            }
        };

        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        std::vector<int32_t> indexes(moved.begin(), moved.end());
        QVERIFY(destination == -2 ? doc.ReversePages(Pages(indexes))
                                  : doc.MovePages(Pages(indexes), destination));
        check(doc, order);
        if (QTest::currentTestFailed())
            return;

        PdfDocument reread(true);
        SaveAndReread(doc, QStringLiteral("two-nodes-saved.pdf"), reread);
        if (QTest::currentTestFailed())
            return;
        check(reread, order);
        if (QTest::currentTestFailed())
            return;

        QVERIFY(doc.Undo() != nullptr);
        check(doc, {"1", "2", "3", "4"});
    }

    void turnsOfManyPagesKeepEachPagesTurn_data()
    {
        // Pages 1-2 hang from a node without a turn; pages 3-4 from a node turned a quarter, and
        // page 3 holds a half turn of its own: shown 0, 0, 180 and 90 degrees.
        QTest::addColumn<QList<int>>("turned");
        QTest::addColumn<int>("quarterTurns");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("every page") << QList<int>{0, 1, 2, 3} << 1 << QList<int>{90, 90, 270, 180};
        QTest::newRow("every page left") << QList<int>{0, 1, 2, 3} << 3 << QList<int>{270, 270, 90, 0};
        QTest::newRow("the turned node") << QList<int>{2, 3} << 1 << QList<int>{0, 0, 270, 180};
        QTest::newRow("the plain node") << QList<int>{0, 1} << 1 << QList<int>{90, 90, 180, 90};
        QTest::newRow("a node and a page") << QList<int>{1, 2, 3} << 3 << QList<int>{0, 270, 90, 0};
        QTest::newRow("a page of each node") << QList<int>{0, 3} << 2 << QList<int>{180, 0, 180, 270};
    }

    void turnsOfManyPagesKeepEachPagesTurn()
    {
        QFETCH(QList<int>, turned);
        QFETCH(int, quarterTurns);
        QFETCH(QList<int>, shown);
        // Objects: 1 catalog, 2 root node, 3 the mark, 4 and 5 the nodes, 6-9 the pages.
        const QList<QByteArray> objects{
            "<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Kids [4 0 R 5 0 R] /Count 4 /MediaBox [0 0 300 200] /Resources << >> >>",
            StreamObject("0 g 10 150 30 30 re f"),
            "<< /Type /Pages /Parent 2 0 R /Kids [6 0 R 7 0 R] /Count 2 >>",
            "<< /Type /Pages /Parent 2 0 R /Kids [8 0 R 9 0 R] /Count 2 /Rotate 90 >>",
            "<< /Type /Page /Parent 4 0 R /Contents 3 0 R >>",
            "<< /Type /Page /Parent 4 0 R /Contents 3 0 R >>",
            "<< /Type /Page /Parent 5 0 R /Contents 3 0 R /Rotate 180 >>",
            "<< /Type /Page /Parent 5 0 R /Contents 3 0 R >>"};
        const QString path = Path(QStringLiteral("turned-nodes.pdf"));
        QVERIFY(WriteBytes(path, PdfFixtures::AssemblePdf(objects, 1)));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        const QList<int> before{0, 0, 180, 90};
        QCOMPARE(ShownTurns(doc, EveryPage(doc)), before);

        std::vector<int32_t> indexes(turned.begin(), turned.end());
        QVERIFY(doc.IncreasePageRotateInRange(Pages(indexes), quarterTurns));
        QCOMPARE(ShownTurns(doc, EveryPage(doc)), shown);

        PdfDocument reread(true);
        SaveAndReread(doc, QStringLiteral("turned-nodes-saved.pdf"), reread);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ShownTurns(reread, EveryPage(reread)), shown);

        // A page taken to the other node keeps the turn it is shown with.
        std::vector<int32_t> first{0};
        QVERIFY(doc.MovePages(Pages(first), 4));
        QCOMPARE(ShownTurns(doc, EveryPage(doc)), (shown.mid(1) << shown.first()));

        QVERIFY(doc.Undo() != nullptr);
        QVERIFY(doc.Undo() != nullptr);
        QCOMPARE(ShownTurns(doc, EveryPage(doc)), before);
        QVERIFY(doc.Redo() != nullptr);
        QCOMPARE(ShownTurns(doc, EveryPage(doc)), shown);
    }

    void turningEveryPageOfAWideTree()
    {
        // One Kids array of 100 pages (regrouped by the first edit), each stating its own turn: none,
        // except the fifth, which holds a quarter turn.
        const int count = 100;
        QList<QByteArray> objects;
        objects << "<< /Type /Catalog /Pages 2 0 R >>";
        QByteArray kids;
        for (int i = 0; i < count; ++i)
            kids += Ref(4 + i) + ' ';
        objects << "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(count) + " >>";
        objects << StreamObject("0 g 10 150 30 30 re f");
        for (int i = 0; i < count; ++i)
            objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 3 0 R /Rotate " +
                           QByteArray(i == 4 ? "90" : "0") + " >>";
        const QString path = Path(QStringLiteral("wide-turns.pdf"));
        QVERIFY(WriteBytes(path, PdfFixtures::AssemblePdf(objects, 1)));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        const QList<int> probes{0, 4, 5, 63, 64, count - 1};
        QCOMPARE(ShownTurns(doc, probes), (QList<int>{0, 90, 0, 0, 0, 0}));

        PdfPageRange all{};
        all.all = 1;
        QVERIFY(doc.IncreasePageRotateInRange(all, 1));
        const QList<int> turned{90, 180, 90, 90, 90, 90};
        QCOMPARE(ShownTurns(doc, probes), turned);
        QCOMPARE(doc.GetPageSize(count - 1).width, 200.f);

        PdfDocument reread(true);
        SaveAndReread(doc, QStringLiteral("wide-turns-saved.pdf"), reread);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ShownTurns(reread, probes), turned);

        // Every page reversed: each keeps its turn.
        QVERIFY(doc.ReversePages(all));
        QCOMPARE(ShownTurns(doc, {count - 1, count - 5, count - 6, 0}), (QList<int>{90, 180, 90, 90}));
        QVERIFY(doc.Undo() != nullptr);
        QVERIFY(doc.Undo() != nullptr);
        QCOMPARE(ShownTurns(doc, probes), (QList<int>{0, 90, 0, 0, 0, 0}));
    }

    void pageSizeTableMatchesEachPagesSize()
    {
        // Sizes read for every page at once must be the sizes each page gives alone, whatever the
        // page holds itself and what its nodes lend: boxes, turns, units, empty and odd values,
        // and more page shapes than the table measures once.
        QList<QByteArray> pageKeys{"",
                                   "/CropBox [0 0 100 50]",
                                   "/Rotate 0 /UserUnit 2.0",
                                   "/MediaBox [0 0 500 400]",
                                   "/Rotate 45",
                                   "/UserUnit 3",
                                   "/MediaBox [0 0 0 0]",
                                   "/CropBox [0 0 5000 5000]",
                                   "/Rotate -90",
                                   "/MediaBox [400 300 0 0] /CropBox [50 50 20 20]"};
        for (int i = 0; i < 20; ++i)
            pageKeys << "/MediaBox [0 0 " + QByteArray::number(100 + i) + " 200]";
        const int count = int(pageKeys.size()) * 2;
        // Objects: 1 catalog, 2 root node, 3 content, 4 node lending a turn and a crop box, 5 plain
        // node; then the pages, the first half under node 4.
        QByteArray kidsA, kidsB;
        for (int i = 0; i < count; ++i)
            (i < count / 2 ? kidsA : kidsB) += Ref(6 + i) + ' ';
        QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>",
                                  "<< /Type /Pages /Kids [4 0 R 5 0 R] /Count " + QByteArray::number(count) +
                                      " /MediaBox [0 0 300 200] /Resources << >> >>",
                                  StreamObject("0 g 10 150 30 30 re f"),
                                  "<< /Type /Pages /Parent 2 0 R /Kids [" + kidsA + "] /Count " +
                                      QByteArray::number(count / 2) +
                                      " /Rotate 90 /CropBox [10 10 250 190] >>",
                                  "<< /Type /Pages /Parent 2 0 R /Kids [" + kidsB + "] /Count " +
                                      QByteArray::number(count / 2) + " >>"};
        for (int i = 0; i < count; ++i)
            objects << "<< /Type /Page /Parent " + Ref(i < count / 2 ? 4 : 5) + " /Contents 3 0 R " +
                           pageKeys[i % pageKeys.size()] + " >>";
        const QString path = Path(QStringLiteral("page-shapes.pdf"));
        QVERIFY(WriteBytes(path, PdfFixtures::AssemblePdf(objects, 1)));

        int error = 0;
        PDFCORE_DOCUMENT* doc = PDFCORE_LoadFile(Utf8(path).constData(), "", &error);
        QVERIFY(doc);
        std::vector<PDFCORE_PAGE_SIZE> sizes(size_t(count), PDFCORE_PAGE_SIZE{-1, -1});
        QCOMPARE(PDFCORE_GetPageSizes(doc, sizes.data(), count), count);
        QSet<QByteArray> shapes;
        for (int i = 0; i < count; ++i) {
            PDFCORE_PAGE_SIZE alone{-1, -1};
            QVERIFY(PDFCORE_GetPageSize(doc, i, &alone));
            QVERIFY2(sizes[size_t(i)].width == alone.width && sizes[size_t(i)].height == alone.height,
                     qPrintable(QStringLiteral("page %1: %2 x %3, alone %4 x %5")
                                    .arg(i)
                                    .arg(sizes[size_t(i)].width)
                                    .arg(sizes[size_t(i)].height)
                                    .arg(alone.width)
                                    .arg(alone.height)));
            shapes << QByteArray::number(alone.width) + 'x' + QByteArray::number(alone.height);
        }
        QVERIFY(shapes.size() > 20);
        PDFCORE_CloseDoc(doc);
    }

    void flatTreeOfManyPagesOpensQuickly()
    {
        // One Kids array of 20,000 pages, as some writers make them; every page shares one content.
        const int count = 20000;
        QList<QByteArray> objects;
        objects << "<< /Type /Catalog /Pages 2 0 R >>";
        QByteArray kids;
        for (int i = 0; i < count; ++i)
            kids += Ref(5 + i) + ' ';
        objects << "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(count) + " >>";
        objects << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
        objects << StreamObject("BT /F1 20 Tf 30 100 Td (Flat) Tj ET");
        for (int i = 0; i < count; ++i)
            objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 " + QByteArray::number(200 + i % 7) +
                           "] /Contents 4 0 R /Resources << /Font << /F1 3 0 R >> >> >>";
        const QString path = Path(QStringLiteral("flat.pdf"));
        QVERIFY(WriteBytes(path, PdfFixtures::AssemblePdf(objects, 1)));

        QElapsedTimer timer;
        timer.start();
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        QCOMPARE(doc.GetPageCount(), count);
        QCOMPARE(doc.GetPageSize(count - 1).height, float(200 + (count - 1) % 7));
        PDFCORE_OBJECT_ID last{};
        QVERIFY(doc.GetPageId(count - 1, &last));
        QCOMPARE(last.num, 5 + count - 1);
        QCOMPARE(doc.GetPageIndex(last), count - 1);
        QCOMPARE(PageText(doc, count - 1), QStringLiteral("Flat"));
        // A page lookup that walks the tree makes this take many seconds (quadratic); the bound
        // only catches that, it measures nothing. Sanitized builds run too slowly for any bound.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        QVERIFY2(timer.elapsed() < 15000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
#endif

        // After an edit and its undo the pages are still found by index and by id.
        std::vector<int32_t> first{0};
        QVERIFY(doc.MovePages(Pages(first), count));
        PDFCORE_OBJECT_ID moved{};
        QVERIFY(doc.GetPageId(count - 1, &moved));
        QCOMPARE(moved.num, 5);
        const std::vector<PDFCORE_OBJECT_ID> ids = doc.GetPageIds();
        QCOMPARE(int(ids.size()), count);
        QCOMPARE(ids.front().num, 6);
        QCOMPARE(ids.back().num, 5);
        QVERIFY(doc.Undo() != nullptr);
        QVERIFY(doc.GetPageId(count - 1, &moved));
        QCOMPARE(moved.num, 5 + count - 1);
        QCOMPARE(doc.GetPageIndex(PDFCORE_OBJECT_ID{5, 0}), 0);
    }

    void failedLoadLeavesTheDocumentClosed()
    {
        TreeDoc empty;
        empty.pages = 0;
        empty.rootDict = "<< /Type /Pages /Kids [] /Count 0 >>";
        const QString none = Path(QStringLiteral("no-pages.pdf"));
        QVERIFY(WriteBytes(none, empty.Bytes()));
        QVERIFY(PdfFixtures::WriteDocument(Path(QStringLiteral("after.pdf")), 2));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(none).constData(), ""), 1);
        QCOMPARE(doc.LoadFile(Utf8(Path(QStringLiteral("after.pdf"))).constData(), ""), 0);
        QCOMPARE(doc.GetPageCount(), 2);
    }

    // ---- Queries without the lock -----------------------------------------------------------

    void quickQueriesDoNotWaitForARender()
    {
        // A page of many thousand strokes takes a long while to render at a large scale.
        QByteArray content = "1 w\n";
        for (int i = 0; i < 20000; ++i)
            content += QByteArray::number(i % 300) + ' ' + QByteArray::number((i * 7) % 200) + " m " +
                       QByteArray::number((i * 13) % 300) + ' ' + QByteArray::number((i * 3) % 200) +
                       " l S\n";
        QList<QByteArray> objects;
        objects << "<< /Type /Catalog /Pages 2 0 R /Outlines 5 0 R >>";
        objects << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>";
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 4 0 R >>";
        objects << StreamObject(content);
        objects << "<< /Type /Outlines /First 6 0 R /Last 6 0 R /Count 1 >>";
        objects << "<< /Title (Only) /Parent 5 0 R /Dest [3 0 R /Fit] >>";
        const QString path = Path(QStringLiteral("heavy.pdf"));
        QVERIFY(WriteBytes(path, PdfFixtures::AssemblePdf(objects, 1)));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        QVERIFY(doc.AddPages(PDFCORE_PAGE_SIZE{100, 100}, 1, -1));

        std::atomic<bool> started{false};
        std::future<bool> render = std::async(std::launch::async, [&] {
            started = true;
            return doc.RenderPageBitmap(0, 4, 3.f, 0, nullptr, 0, nullptr) != nullptr;
        });
        QTRY_VERIFY(started.load());
        QVERIFY(doc.CanUndo());
        QVERIFY(!doc.CanRedo());
        QVERIFY(doc.HasOutlines());
        QVERIFY(doc.IsDocDirty());
        QCOMPARE(doc.AuthenticatePassword(""), int(PDFCORE_AUTH_NO_PASSWORD));
        doc.ClearUndo();
        QVERIFY(!doc.CanUndo());
        const bool answeredDuringRender =
            render.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        QVERIFY(render.get());
        QVERIFY2(answeredDuringRender, "the queries waited for the render");
        // The cleared history stays cleared once the render let go.
        QVERIFY(!doc.Undo());
        QVERIFY(!doc.CanUndo());
    }

    // ---- Undo records -----------------------------------------------------------------------

    void undoOfAddedAndSplitPagesNamesThem()
    {
        QVERIFY(PdfFixtures::WriteDocument(Path(QStringLiteral("undo-pages.pdf")), 2));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(Path(QStringLiteral("undo-pages.pdf"))).constData(), ""), 0);

        QVERIFY(doc.AddPages(PDFCORE_PAGE_SIZE{200, 300}, 2, 1));
        PDFCORE_OBJECT_ID added[2]{};
        QVERIFY(doc.GetPageId(1, &added[0]));
        QVERIFY(doc.GetPageId(2, &added[1]));
        PdfUndoInfoPtr undo = doc.Undo();
        QVERIFY(undo);
        std::vector<PDFCORE_UNDO_PAGE_INFO> pages = UndoPages(undo.get());
        QCOMPARE(int(pages.size()), 2);
        QCOMPARE(pages[0].pageId.num, added[0].num);
        QCOMPARE(pages[1].pageId.num, added[1].num);
        QCOMPARE(pages[0].pageIndex, -1); // gone after the undo
        PdfUndoInfoPtr redo = doc.Redo();
        QVERIFY(redo);
        pages = UndoPages(redo.get());
        QCOMPARE(int(pages.size()), 2);
        QCOMPARE(pages[0].pageIndex, 1);
        QCOMPARE(pages[1].pageIndex, 2);

        // Page 1 cut in two: the undo names the source and both pieces.
        PDFCORE_OBJECT_ID source{};
        QVERIFY(doc.GetPageId(0, &source));
        std::vector<int32_t> firstPage{0};
        const PDFCORE_POINT cut{0, 396};
        QVERIFY(doc.SplitPages(Pages(firstPage), false, &cut, 1, nullptr, 0));
        QCOMPARE(doc.GetPageCount(), 5);
        PDFCORE_OBJECT_ID pieces[2]{};
        QVERIFY(doc.GetPageId(0, &pieces[0]));
        QVERIFY(doc.GetPageId(1, &pieces[1]));
        undo = doc.Undo();
        QVERIFY(undo);
        pages = UndoPages(undo.get());
        QCOMPARE(int(pages.size()), 3);
        QCOMPARE(pages[0].pageId.num, source.num);
        QCOMPARE(pages[0].pageIndex, 0);
        QCOMPARE(pages[1].pageId.num, pieces[0].num);
        QCOMPARE(pages[2].pageId.num, pieces[1].num);
        QCOMPARE(pages[1].pageIndex, -1);
    }
};

KVTEST_MAIN(EngineIntegrityTest)
#include "engine_integrity.moc"
