// PdfDocument's life cycle on the engine: loading, page sizes, document information, saving and
// the rules for a closed document.

#include "annotfixture.h"
#include "filefixture.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSizeF>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

namespace {

using PageEdit = std::function<bool(PdfDocument&)>;
using FileFixture::Range;

// What another program writes into a file the document has open: the same inode, new bytes.
bool WriteInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The most descriptors open on one unnamed file of size bytes (a private copy): the copy's own,
// and one more once the document reads from it.
int DescriptorsOnPrivateCopy(qint64 size)
{
    QMap<quint64, int> perFile;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat info = {};
        if (QFile::symLinkTarget(fds.filePath(fd)).endsWith(QLatin1String(" (deleted)")) &&
            ::fstat(fd.toInt(), &info) == 0 && info.st_nlink == 0 && info.st_size == size)
            ++perFile[quint64(info.st_ino)];
    }
    int most = 0;
    for (int count : perFile)
        most = std::max(most, count);
    return most;
}

// A document of pages pages whose page `longPage` (-1: none) holds lines lines of text: a content
// stream far longer than one read of the file.
QByteArray LongDocument(int pages, int longPage, int lines)
{
    PdfFixtures::Spec spec;
    spec.pageCount = pages;
    for (int i = 0; i < pages; ++i)
        spec.pageLines.append(QStringList{PdfFixtures::PageText(i)});
    for (int i = 1; longPage >= 0 && i < lines; ++i)
        spec.pageLines[longPage].append(QStringLiteral("Line %1 of a long page").arg(i));
    return PdfFixtures::DocumentBytes(spec);
}

// Three pages (300 x 200 points) reading "Page 1".."Page 3" whose page objects and contents sit in
// one object stream.
QByteArray PackedDocument()
{
    using namespace FileFixture;
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R >>"
            << "<< /Type /Pages /Kids [4 0 R 6 0 R 8 0 R] /Count 3 >>"
            << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    for (int i = 0; i < 3; ++i) {
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents " +
                       Ref(TreeDoc::PageObject(i) + 1) + " /Resources << /Font << /F1 3 0 R >> >> >>";
        objects << StreamObject("BT /F1 20 Tf 30 100 Td (Page " + QByteArray::number(i + 1) + ") Tj ET");
    }
    return AssembleWithObjectStream(objects, {2, 4, 6, 8});
}

// A document whose every page links to every page (as a table of contents does), the first
// page also to a web page when asked.
FileFixture::TreeDoc LinkedPages(int pages, bool webLink)
{
    FileFixture::TreeDoc tree;
    tree.pages = pages;
    tree.rootDict = "<< /Type /Pages /Kids [%KIDS%] /Count " + QByteArray::number(pages) + " >>";
    for (int i = 0; i < tree.pages; ++i) {
        QByteArray annots = "/Annots [";
        for (int target = 0; target < tree.pages; ++target)
            annots += " << /Type /Annot /Subtype /Link /Rect [10 " + QByteArray::number(10 + 20 * target) +
                      " 90 " + QByteArray::number(25 + 20 * target) + "] /Dest [" +
                      FileFixture::Ref(FileFixture::TreeDoc::PageObject(target)) + " /Fit] >>";
        if (i == 0 && webLink)
            annots += " << /Type /Annot /Subtype /Link /Rect [100 10 190 40] /A << /S /URI /URI "
                      "(https://example.org/) >> >>";
        tree.pageExtra[i] = annots + " ]";
    }
    return tree;
}

} // namespace

Q_DECLARE_METATYPE(PageEdit)

class EngineDocumentTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    static QByteArray Utf8(const QString& s) { return s.toUtf8(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PDFCORE_INIT_INFO init{};
        QCOMPARE(PDFCORE_Init(&init), 1);
        QCOMPARE(PDFCORE_Init(&init), 1); // every document core initialises again
    }

    void loadsPagesSizesAndInformation()
    {
        PdfFixtures::Spec spec;
        spec.pageCount = 3;
        spec.pageSize = QSizeF(300, 500);
        spec.title = QStringLiteral("Known title");
        spec.author = QStringLiteral("Known author");
        spec.creationDate = QStringLiteral("D:20240131235958+01'00'");
        QVERIFY(PdfFixtures::WriteDocument(Path("info.pdf"), spec));

        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(Path("info.pdf")).constData(), ""), 0);
        QCOMPARE(doc.GetPageCount(), 3);
        QCOMPARE(doc.GetPageSize(2).width, 300.f);
        QCOMPARE(doc.GetPageSize(2).height, 500.f);
        QCOMPARE(doc.GetFilePath(), Utf8(Path("info.pdf")).toStdString());
        const PdfDocumentInfo info = doc.GetDocumentInfo();
        QCOMPARE(info.majorVersion, 1);
        QCOMPARE(info.minorVersion, 7);
        QCOMPARE(QString::fromStdString(info.title), spec.title);
        QCOMPARE(QString::fromStdString(info.author), spec.author);
        QVERIFY(info.subject.empty());
        QCOMPARE(info.creationDate.year, 2024);
        QCOMPARE(info.creationDate.month, 1);
        QCOMPARE(info.creationDate.day, 31);
        QCOMPARE(info.creationDate.hour, 23);
        QCOMPARE(info.creationDate.minute, 59);
        QCOMPARE(info.creationDate.second, 58);
        QCOMPARE(info.modificationDate.year, 0); // missing date: all zero
        QVERIFY(!doc.IsDocDirty());
        QVERIFY(!doc.NeedPassword());
        QCOMPARE(doc.GetPermissions(), -4);
    }

    void pageSizeOutsideTheDocumentIsZero_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        QTest::newRow("count") << 2;
        QTest::newRow("far") << 1000;
    }
    void pageSizeOutsideTheDocumentIsZero()
    {
        QFETCH(int, index);
        QVERIFY(PdfFixtures::WriteDocument(Path("two.pdf"), 2));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(Path("two.pdf")).constData(), ""), 0);
        QCOMPARE(doc.GetPageSize(index).width, 0.f);
        QCOMPARE(doc.GetPageSize(index).height, 0.f);
    }

    void rotatedPageReportsItsShownSize()
    {
        PdfFixtures::Spec spec;
        spec.pageSize = QSizeF(200, 400);
        spec.rotate = 90;
        QVERIFY(PdfFixtures::WriteDocument(Path("rotated.pdf"), spec));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(Path("rotated.pdf")).constData(), ""), 0);
        QCOMPARE(doc.GetPageSize(0).width, 400.f);
        QCOMPARE(doc.GetPageSize(0).height, 200.f);
    }

    void secondLoadKeepsTheFirstDocument()
    {
        QVERIFY(PdfFixtures::WriteDocument(Path("first.pdf"), 2));
        QVERIFY(PdfFixtures::WriteDocument(Path("second.pdf"), 5));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(Path("first.pdf")).constData(), ""), 0);
        QCOMPARE(doc.LoadFile(Utf8(Path("second.pdf")).constData(), ""), 1);
        QCOMPARE(doc.GetPageCount(), 2);
        QCOMPARE(doc.GetFilePath(), Utf8(Path("first.pdf")).toStdString());
    }

    void documentWithoutPagesFailsWithOne()
    {
        PdfFixtures::Spec spec;
        spec.pageCount = 0;
        QVERIFY(PdfFixtures::WriteDocument(Path("empty.pdf"), spec));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(Path("empty.pdf")).constData(), ""), 1);
    }

    void failedLoadsAnswerTheEngineCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("missing") << QStringLiteral("missing.pdf") << int(PDFCORE_ERROR_FILE);
        QTest::newRow("folder") << QString() << int(PDFCORE_ERROR_FILE);
        QTest::newRow("not a pdf") << QStringLiteral("text.pdf") << int(PDFCORE_ERROR_NOT_PDF);
        QTest::newRow("damaged pdf") << QStringLiteral("damaged.pdf") << int(PDFCORE_ERROR_FORMAT);
        QTest::newRow("header after some bytes") << QStringLiteral("late.pdf") << int(PDFCORE_ERROR_FORMAT);
    }
    void failedLoadsAnswerTheEngineCode()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QFile text(Path("text.pdf"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("this is plain text, not a document\n");
        text.close();
        QFile damaged(Path("damaged.pdf"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("%PDF-1.7\nthis is no PDF body at all\n");
        damaged.close();
        // A header further into the first 1024 bytes still marks a PDF, as readers accept it.
        QFile late(Path("late.pdf"));
        QVERIFY(late.open(QIODevice::WriteOnly));
        late.write(QByteArray(600, ' ') + "%PDF-1.4\nbroken\n");
        late.close();
        PdfDocument doc(true);
        const QString path = name.isEmpty() ? m_dir.path() : Path(name);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), code);
        QCOMPARE(doc.GetPageCount(), 0);
    }

    void newDocumentHasEmptyPagesOfTheSize()
    {
        PdfDocument doc(true);
        QCOMPARE(doc.NewDoc(4, PDFCORE_PAGE_SIZE{595, 842}), 0);
        QCOMPARE(doc.GetPageCount(), 4);
        QCOMPARE(doc.GetPageSize(3).width, 595.f);
        QVERIFY(doc.GetFilePath().empty());
        QVERIFY(doc.IsDocDirty());
        QCOMPARE(doc.Save(Utf8(Path("new.pdf")).constData()), 0);
        QVERIFY(!doc.IsDocDirty());

        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(Path("new.pdf")).constData(), ""), 0);
        QCOMPARE(reread.GetPageCount(), 4);
    }

    // Undo and redo back to the state of the last load or save leave the document clean; a change
    // marked without an undo step, a new document and a history cleared with changes unsaved keep
    // it dirty until the next save.
    void dirtyFollowsTheSavedState_data()
    {
        QTest::addColumn<QString>("steps"); // n new document, e edit, u undo, r redo, s save,
                                            // m mark dirty, c clear the history, f focus the
                                            // typewriter comment, t type in it, k end its focus
        QTest::addColumn<QString>("dirty"); // after each step
        QTest::addColumn<QString>("undo");  // whether undo is offered after each step
        QTest::newRow("edit, undo") << "eu"
                                    << "10"
                                    << "11";
        QTest::newRow("edit, undo, redo") << "eur"
                                          << "101"
                                          << "111";
        QTest::newRow("two edits, undo one") << "eeu"
                                             << "111"
                                             << "111";
        QTest::newRow("undo past a save") << "eseuu"
                                          << "10101"
                                          << "11111";
        QTest::newRow("redo back to a save") << "eesur"
                                             << "11010"
                                             << "11111";
        QTest::newRow("marked at the saved state") << "meu"
                                                   << "111"
                                                   << "111";
        QTest::newRow("cleared while dirty") << "ecseu"
                                             << "11010"
                                             << "10010";
        QTest::newRow("new document") << "neu"
                                      << "111"
                                      << "010";
        // A new step replaces the saved one that undo went past: redo no longer reaches the saved
        // state, whether the step is an edit or a typing session.
        QTest::newRow("edit after undoing past a save") << "esueur"
                                                        << "101111"
                                                        << "111111";
        QTest::newRow("typing after undoing past a save") << "esuftkur"
                                                          << "10111111"
                                                          << "11111111";
        // Marked while typing: the mark belongs to the session's step, which undo takes back.
        QTest::newRow("marked inside a typing session") << "ftmku"
                                                        << "01110"
                                                        << "11111";
        // Typing is offered for undo while the session is still open, even with no step before it;
        // a focus alone offers nothing.
        QTest::newRow("typing with nothing before it") << "cftu"
                                                       << "0010"
                                                       << "0010";
        QTest::newRow("typing, redone") << "cftkur"
                                        << "001101"
                                        << "001101";
        QTest::newRow("focus without typing, nothing before it") << "cfk"
                                                                 << "000"
                                                                 << "000";
        QTest::newRow("focus without typing") << "fk"
                                              << "00"
                                              << "11";
    }

    void dirtyFollowsTheSavedState()
    {
        QFETCH(QString, steps);
        QFETCH(QString, dirty);
        QFETCH(QString, undo);
        const QString path =
            Path(QStringLiteral("dirty_%1.pdf").arg(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY(PdfFixtures::WriteDocument(path, 2));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        const PDFCORE_OBJECT_ID typewriter = AnnotFixture::AddTypewriter(doc, PDFCORE_POINT{100, 100});
        QVERIFY(typewriter.num > 0);
        QCOMPARE(doc.Save(Utf8(path).constData()), 0);
        QVERIFY(!doc.IsDocDirty());
        for (int i = 0; i < steps.size(); ++i) {
            switch (steps.at(i).toLatin1()) {
            case 'f':
                QVERIFY(doc.SetCommentFocus(0, typewriter, PDFCORE_POINT{102, 102}));
                break;
            case 't':
                QVERIFY(doc.AddCharInComment(0, typewriter, 'x'));
                break;
            case 'k':
                doc.KillCommentFocus(0, typewriter);
                break;
            case 'n':
                doc.Close();
                QCOMPARE(doc.NewDoc(1, PDFCORE_PAGE_SIZE{200, 200}), 0);
                break;
            case 'e':
                QVERIFY(doc.AddPages(PDFCORE_PAGE_SIZE{200, 200}, 1, 0));
                break;
            case 'u':
                QVERIFY(doc.Undo());
                break;
            case 'r':
                QVERIFY(doc.Redo());
                break;
            case 's':
                QCOMPARE(doc.Save(Utf8(path).constData()), 0);
                break;
            case 'm':
                doc.SetDocDirty();
                break;
            case 'c':
                doc.ClearUndo();
                break;
            }
            QVERIFY2(doc.IsDocDirty() == (dirty.at(i) == QLatin1Char('1')),
                     qPrintable(QStringLiteral("after step %1 (%2)").arg(i + 1).arg(steps.at(i))));
            QVERIFY2(doc.CanUndo() == (undo.at(i) == QLatin1Char('1')),
                     qPrintable(QStringLiteral("undo after step %1 (%2)").arg(i + 1).arg(steps.at(i))));
        }
    }

    void saveThenReloadKeepsPagesAndInformation()
    {
        PdfFixtures::Spec spec;
        spec.pageCount = 3;
        spec.title = QStringLiteral("Kept title");
        spec.creationDate = QStringLiteral("D:20230405060708Z");
        QVERIFY(PdfFixtures::WriteDocument(Path("keep.pdf"), spec));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(Path("keep.pdf")).constData(), ""), 0);
        doc.SetDocDirty();
        QVERIFY(doc.IsDocDirty());
        QCOMPARE(doc.Save(Utf8(Path("kept.pdf")).constData()), 0);
        QVERIFY(!PdfFixtures::HasTempFileBeside(Path("kept.pdf")));

        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(Path("kept.pdf")).constData(), ""), 0);
        QCOMPARE(reread.GetPageCount(), 3);
        QCOMPARE(QString::fromStdString(reread.GetDocumentInfo().title), spec.title);
        QCOMPARE(reread.GetDocumentInfo().creationDate.year, 2023);
        QCOMPARE(reread.GetDocumentInfo().creationDate.second, 8);
    }

    void failedSaveLeavesTargetAndDocumentAsTheyWere()
    {
        QVERIFY(PdfFixtures::WriteDocument(Path("src.pdf"), 2));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(Path("src.pdf")).constData(), ""), 0);
        // The target is a folder: the rename fails after the data was written.
        QVERIFY(QDir(m_dir.path()).mkpath("occupied/inner"));
        const QString target = Path("occupied");
        QVERIFY(doc.Save(Utf8(target).constData()) != 0);
        QVERIFY(QFileInfo(target).isDir());
        QVERIFY(!PdfFixtures::HasTempFileBeside(target));
        QVERIFY(doc.Save(Utf8(Path("no/such/folder/x.pdf")).constData()) != 0);
        QCOMPARE(doc.GetPageCount(), 2); // still open and usable
        QVERIFY(doc.RenderPageBitmap(0, 4, 0.5f, 0, nullptr, 0, nullptr) != nullptr);
    }

    void closedDocumentFailsCleanly()
    {
        PdfDocument doc(true);
        PDFCORE_OBJECT_ID id{};
        QVERIFY(!doc.GetPageId(0, &id));
        QCOMPARE(doc.GetPageIndex(PDFCORE_OBJECT_ID{1, 0}), -1);
        QVERIFY(!doc.RenderPageBitmap(0, 4, 1.f, 0, nullptr, 0, nullptr));
        QVERIFY(!doc.CreatePageText(0));
        QVERIFY(doc.Save(Utf8(Path("closed.pdf")).constData()) != 0);
        QVERIFY(!QFile::exists(Path("closed.pdf")));
        QVERIFY(!doc.IsDocDirty());
        QCOMPARE(doc.AuthenticatePassword("x"), 0);
        QCOMPARE(doc.GetPageCount(), 0);
        PDFCORE_PAGE_ELEMENT element{};
        QVERIFY(!doc.GetPageElementAtPos(0, PDFCORE_POINT{1, 1}, &element));
        doc.Close(); // closing twice is harmless

        QVERIFY(PdfFixtures::WriteDocument(Path("close.pdf"), 2));
        QCOMPARE(doc.LoadFile(Utf8(Path("close.pdf")).constData(), ""), 0);
        doc.Close();
        QVERIFY(doc.GetFilePath().empty());
        QVERIFY(!doc.RenderPageBitmap(0, 4, 1.f, 0, nullptr, 0, nullptr));
        QCOMPARE(doc.GetPageCount(), 2); // the cache stays until the next load
        QCOMPARE(doc.LoadFile(Utf8(Path("close.pdf")).constData(), ""), 0); // reopens after Close
    }

    void rotationBecomesQuarterTurns_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<int>("turns");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("90") << 90 << 1;
        QTest::newRow("180") << 180 << 2;
        QTest::newRow("270") << 270 << 3;
        QTest::newRow("-90") << -90 << 3;
        QTest::newRow("450") << 450 << 1;
        QTest::newRow("360") << 360 << 0;
        QTest::newRow("45") << 45 << 0;
        QTest::newRow("-450") << -450 << 3;
    }
    void rotationBecomesQuarterTurns()
    {
        QFETCH(int, degrees);
        QFETCH(int, turns);
        QCOMPARE(PdfDocument::RotationToQuarterTurns(degrees), turns);
    }

    // ---- Lazy loads ------------------------------------------------------------------------------

    void lazyLoadReadsEveryPage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("firstLines"); // what each page's text starts with
        QTest::addColumn<QSizeF>("size");            // every page's
        QStringList sixty;
        for (int i = 0; i < 60; ++i)
            sixty << PdfFixtures::PageText(i);
        QStringList five = sixty.mid(0, 5);
        // Small objects close together: most jumps land in what was read just before.
        QTest::newRow("many small pages") << LongDocument(60, -1, 0) << sixty << QSizeF(612, 792);
        // A content stream many reads long, between small objects.
        QTest::newRow("a long page among short ones") << LongDocument(5, 2, 6000) << five << QSizeF(612, 792);
        QTest::newRow("pages in an object stream")
            << PackedDocument() << QStringList{"Page 1", "Page 2", "Page 3"} << QSizeF(300, 200);
    }

    void lazyLoadReadsEveryPage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, firstLines);
        QFETCH(QSizeF, size);
        const QString path = Path("lazy-reads.pdf");
        QVERIFY(FileFixture::WriteBytes(path, bytes));
        PdfDocument full(true);
        QCOMPARE(full.LoadFile(Utf8(path).constData(), ""), 0);
        PdfDocument lazy(true);
        QCOMPARE(lazy.LoadFileLazily(Utf8(path).constData(), ""), 0);
        for (PdfDocument* doc : {&full, &lazy}) {
            QCOMPARE(doc->GetPageCount(), firstLines.size());
            // From the last page back, so that the reads jump both ways through the file.
            for (int i = firstLines.size() - 1; i >= 0; --i) {
                QCOMPARE(doc->GetPageSize(i).width, float(size.width()));
                QCOMPARE(doc->GetPageSize(i).height, float(size.height()));
                const QString text = FileFixture::PageText(*doc, i);
                QVERIFY2(text.startsWith(firstLines[i]),
                         qPrintable(QString::number(i) + ": " + text.left(80)));
            }
        }
        QCOMPARE(FileFixture::PageText(lazy, 2), FileFixture::PageText(full, 2));
        // A misread object would have made MuPDF read the whole file again.
        QVERIFY(!lazy.FinishLoadChecks());
        QVERIFY(!lazy.IsDocDirty());
        QCOMPARE(lazy.GetFileState(), int(PDFCORE_FILE_UNCHANGED));
    }

    void lazyLoadSizesEveryPageAsTheFullLoad()
    {
        // A lazy load reads the first pages only; the others are sized and named by the engine as
        // they are asked for, and read with the load checks. Pages inherit their boxes and turn from
        // two nodes, some override them: each page must come out as a full load sizes it, before
        // the checks and after.
        using FileFixture::Ref;
        using FileFixture::TreeDoc;
        TreeDoc tree;
        tree.pages = 24;
        const int front = tree.FirstExtra();
        const int back = front + 1;
        QByteArray frontKids;
        QByteArray backKids;
        for (int i = 0; i < tree.pages; ++i) {
            (i < 20 ? frontKids : backKids) += Ref(TreeDoc::PageObject(i)) + ' ';
            tree.pageParent[i] = Ref(i < 20 ? front : back);
            tree.pageBox[i] = QByteArray(); // the box its node lends
        }
        tree.rootDict = "<< /Type /Pages /Kids [" + Ref(front) + ' ' + Ref(back) +
                        "] /Count 24 /MediaBox [0 0 300 200] /Rotate 90 >>";
        tree.extra << "<< /Type /Pages /Parent 2 0 R /Kids [" + frontKids +
                          "] /Count 20 /CropBox [0 0 250 150] >>"
                   << "<< /Type /Pages /Parent 2 0 R /Kids [" + backKids +
                          "] /Count 4 /MediaBox [0 0 400 500] >>";
        tree.pageBox[2] = "/MediaBox [0 0 612 792]";
        tree.pageExtra[17] = "/Rotate 180 /CropBox [10 10 110 60] ";
        tree.pageBox[18] = "/MediaBox [0 0 500 100]";
        tree.pageExtra[18] = "/Rotate 0 ";
        tree.pageExtra[22] = "/Rotate 270 ";
        const QString path = Path("lazy-sizes.pdf");
        QVERIFY(FileFixture::WriteBytes(path, tree.Bytes()));
        PdfDocument full(true);
        QCOMPARE(full.LoadFile(Utf8(path).constData(), ""), 0);
        QVERIFY(full.HasEveryPageRead());
        QCOMPARE(full.GetPageCount(), 24);
        // The tree is what it seems: nothing for the checks to set right.
        QVERIFY(!full.IsRepaired());
        const std::vector<PDFCORE_OBJECT_ID> ids = full.GetPageIds();
        QCOMPARE(int(ids.size()), 24);
        // Sizes the full load gives for the pages set apart above, as a sanity check of the tree.
        QCOMPARE(full.GetPageSize(0).width, 150.f); // 250 x 150 crop, turned
        QCOMPARE(full.GetPageSize(2).width, 150.f);
        QCOMPARE(full.GetPageSize(17).width, 100.f);
        QCOMPARE(full.GetPageSize(18).width, 250.f); // cut by the crop its node lends
        QCOMPARE(full.GetPageSize(22).width, 500.f);

        PdfDocument lazy(true);
        QCOMPARE(lazy.LoadFileLazily(Utf8(path).constData(), ""), 0);
        QVERIFY(!lazy.HasEveryPageRead());
        for (const char* when : {"before the checks", "after the checks"}) {
            QCOMPARE(lazy.GetPageCount(), 24);
            for (int i = 23; i >= 0; --i) {
                const QString page = QStringLiteral("%1, page %2").arg(QLatin1String(when)).arg(i + 1);
                QVERIFY2(lazy.GetPageSize(i).width == full.GetPageSize(i).width, qPrintable(page));
                QVERIFY2(lazy.GetPageSize(i).height == full.GetPageSize(i).height, qPrintable(page));
                PDFCORE_OBJECT_ID id{};
                QVERIFY2(lazy.GetPageId(i, &id) && id.num == ids[size_t(i)].num, qPrintable(page));
                QVERIFY2(lazy.GetPageIndex(ids[size_t(i)]) == i, qPrintable(page));
            }
            const std::vector<PDFCORE_OBJECT_ID> lazyIds = lazy.GetPageIds();
            QCOMPARE(lazyIds.size(), ids.size());
            for (size_t i = 0; i < ids.size(); ++i)
                QCOMPARE(lazyIds[i].num, ids[i].num);
            QVERIFY(!lazy.FinishLoadChecks());
            QVERIFY(lazy.HasEveryPageRead());
        }
        // What the view lays out meanwhile is the same table, pages not read standing in at page
        // 1's size; once read, every page has its own.
        std::vector<PDFCORE_PAGE_SIZE> sizes;
        std::vector<PDFCORE_OBJECT_ID> tableIds;
        QCOMPARE(lazy.GetPageTable(&sizes, &tableIds), 24);
        QCOMPARE(tableIds[22].num, ids[22].num);
        QCOMPARE(sizes[22].width, full.GetPageSize(22).width);
    }

    void lazyLoadReadsTheFileAsOpenedOnceWrittenOver_data()
    {
        QTest::addColumn<bool>("stateAskedFirst");
        QTest::newRow("state asked before the file is written over") << true;
        // The load does not fill the copy: the load checks, run once the view has settled, do,
        // and the document moves to it before anything asks for the state.
        QTest::newRow("copy filled by the load checks, nothing asked") << false;
    }
    void lazyLoadReadsTheFileAsOpenedOnceWrittenOver()
    {
        // The load parses the file itself; its private copy is filled once first needed. What the
        // document reads after that comes from the copy, not from the bytes another program wrote
        // into the file since; and a save writes the document the user opened.
        QFETCH(bool, stateAskedFirst);
        const QString path = Path("lazy-shared.pdf");
        const QByteArray bytes = LongDocument(3, 0, 3000);
        QVERIFY(FileFixture::WriteBytes(path, bytes));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFileLazily(Utf8(path).constData(), ""), 0);
        const QImage firstPage = AnnotFixture::Render(doc, 0, 0.5f);
        QVERIFY(!firstPage.isNull());
        if (stateAskedFirst)
            QCOMPARE(doc.GetFileState(), int(PDFCORE_FILE_UNCHANGED));
        else
            QVERIFY(!doc.FinishLoadChecks());
        QVERIFY(DescriptorsOnPrivateCopy(bytes.size()) >= 2);

        PdfFixtures::Spec other;
        other.pageCount = 7;
        for (int i = 0; i < other.pageCount; ++i)
            other.pageLines.append(QStringList{QStringLiteral("Other program %1").arg(i + 1)});
        QVERIFY(WriteInPlace(path, PdfFixtures::DocumentBytes(other)));
        // Read before the state is asked for (asking takes the copy over, if it was not yet): the
        // first page's long content is read again.
        QCOMPARE(AnnotFixture::Render(doc, 0, 0.5f), firstPage);
        QCOMPARE(FileFixture::PageText(doc, 2), PdfFixtures::PageText(2));
        QCOMPARE(doc.GetPageCount(), 3);
        QCOMPARE(doc.GetFileState(), int(PDFCORE_FILE_REWRITTEN));

        const QString saved = Path("lazy-shared-saved.pdf");
        QCOMPARE(doc.SaveCopy(Utf8(saved).constData()), 0);
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(Utf8(saved).constData(), ""), 0);
        QCOMPARE(reread.GetPageCount(), 3);
        QCOMPARE(FileFixture::PageText(reread, 1), PdfFixtures::PageText(1));
        QVERIFY(FileFixture::PageText(reread, 0).startsWith(PdfFixtures::PageText(0)));
    }

    void pagesOfLinksLoadWhereTheyNowStand()
    {
        // Every page links to every page of the document (as a table of contents does), and the
        // first also to a web page. Pages are loaded, pages are added before them, and the same
        // indexes are loaded again: each must show the page now at its place, however the engine
        // looked the linked pages up the first time.
        const FileFixture::TreeDoc tree = LinkedPages(4, true);
        const QString path = Path("linked.pdf");
        QVERIFY(FileFixture::WriteBytes(path, tree.Bytes()));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(FileFixture::PageText(doc, i), QStringLiteral("Page %1").arg(i + 1));
        QVERIFY(doc.AddPages(PDFCORE_PAGE_SIZE{200, 100}, 2, 0));
        QCOMPARE(doc.GetPageCount(), 6);
        QVERIFY(FileFixture::PageText(doc, 1).isEmpty());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(FileFixture::PageText(doc, i + 2), QStringLiteral("Page %1").arg(i + 1));
    }

    void pagesOfLinksKeepTheirIdsAndGiveBackTheirMemory()
    {
        // Every page links to every page: a comment added and undone on such a page leaves it
        // where it stands, and closing the document gives back every block its loads took.
        const FileFixture::TreeDoc tree = LinkedPages(5, false);
        const QString path = Path("linked-ids.pdf");
        QVERIFY(FileFixture::WriteBytes(path, tree.Bytes()));
        auto round = [&]() {
            PdfDocument doc(true);
            QCOMPARE(doc.LoadFile(Utf8(path).constData(), ""), 0);
            for (int i = 0; i < tree.pages; ++i)
                QCOMPARE(FileFixture::PageText(doc, i), QStringLiteral("Page %1").arg(i + 1));
            PDFCORE_OBJECT_ID pageId{};
            QVERIFY(doc.GetPageId(2, &pageId));
            auto comment =
                AnnotFixture::MakeComment(PDFCORE_COMMENT_RECTANGLE, QRectF(100, 100, 40, 30), QString());
            QVERIFY(doc.AddComment(2, &comment->info));
            PDFCORE_COMMENT_INFO added{};
            QVERIFY(doc.GetCommentInfo(2, comment->info.id, &added));
            QVERIFY(doc.Undo());
            QVERIFY(!doc.GetCommentInfo(2, comment->info.id, &added));
            QCOMPARE(doc.GetPageIndex(pageId), 2);
        };
        // The first round fills what MuPDF keeps for the whole process.
        round();
        const long long before = PDFCORE_LiveEngineAllocations();
        round();
        QCOMPARE(PDFCORE_LiveEngineAllocations(), before);
    }

    // Every page is read before the edit, so the engine holds pages loaded by those reads; then
    // after the edit, its undo and its redo each index must show the page that now stands there
    // (0: a blank page).
    void pagesReadAroundEditsShowWhereTheyNowStand_data()
    {
        QTest::addColumn<PageEdit>("edit");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("first two moved to the end")
            << PageEdit([](PdfDocument& d) { return d.MovePages(Range(0, 1), -1); })
            << QList<int>{3, 4, 5, 6, 1, 2};
        QTest::newRow("last two moved to the front")
            << PageEdit([](PdfDocument& d) { return d.MovePages(Range(4, 5), 0); })
            << QList<int>{5, 6, 1, 2, 3, 4};
        QTest::newRow("middle reversed")
            << PageEdit([](PdfDocument& d) { return d.ReversePages(Range(1, 4)); })
            << QList<int>{1, 5, 4, 3, 2, 6};
        QTest::newRow("two deleted") << PageEdit([](PdfDocument& d) { return d.DeletePages(Range(1, 2)); })
                                     << QList<int>{1, 4, 5, 6};
        QTest::newRow("two cloned to the front")
            << PageEdit([](PdfDocument& d) { return d.ClonePages(Range(2, 3), 0); })
            << QList<int>{3, 4, 1, 2, 3, 4, 5, 6};
        QTest::newRow("blank pages added") << PageEdit([](PdfDocument& d) {
            return d.AddPages(PDFCORE_PAGE_SIZE{300, 200}, 2, 2);
        }) << QList<int>{1, 2, 0, 0, 3, 4, 5, 6};
    }
    void pagesReadAroundEditsShowWhereTheyNowStand()
    {
        QFETCH(PageEdit, edit);
        QFETCH(QList<int>, order);
        QVERIFY(PdfFixtures::WriteDocument(Path("six.pdf"), 6));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(Path("six.pdf")).constData(), ""), 0);
        const auto check = [&doc](const QList<int>& expected, const char* when) {
            QCOMPARE(doc.GetPageCount(), expected.size());
            for (int i = 0; i < expected.size(); ++i)
                QVERIFY2(FileFixture::PageText(doc, i) ==
                             (expected[i] ? PdfFixtures::PageText(expected[i] - 1) : QString()),
                         qPrintable(QStringLiteral("%1, page index %2").arg(QLatin1String(when)).arg(i)));
        };
        const QList<int> original{1, 2, 3, 4, 5, 6};
        check(original, "before the edit");
        QVERIFY(edit(doc));
        check(order, "after the edit");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(doc.Undo() != nullptr);
        check(original, "after the undo");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(doc.Redo() != nullptr);
        check(order, "after the redo");
    }

    void pageIdsFollowPagesAndDestinationsResolve()
    {
        QVERIFY(PdfFixtures::WriteDocument(Path("ids.pdf"), 3));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(Utf8(Path("ids.pdf")).constData(), ""), 0);
        PDFCORE_OBJECT_ID ids[3]{};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(doc.GetPageId(i, &ids[i]));
            QVERIFY(ids[i].num > 0);
            QCOMPARE(doc.GetPageIndex(ids[i]), i);
        }
        QVERIFY(ids[0].num != ids[1].num);
        PDFCORE_OBJECT_ID none{};
        QVERIFY(!doc.GetPageId(3, &none));
        QCOMPARE(doc.GetPageIndex(PDFCORE_OBJECT_ID{9999, 0}), -1);

        PDFCORE_PAGE_DEST dest{};
        dest.pageIndex = 2;
        dest.kind = PDFCORE_DEST_GOTO;
        QVERIFY(doc.SetPageDestRect(PDFCORE_RECT{10, 20, 0, 0}, &dest));
        QCOMPARE(dest.pageId.num, ids[2].num);
        PDFCORE_RECT rect{};
        QVERIFY(doc.GetPageDestRect(dest, &rect));
        QCOMPARE(rect.left, 10.f);
        QCOMPARE(rect.top, 20.f);
        PDFCORE_PAGE_DEST outside{};
        outside.pageIndex = 7;
        QVERIFY(!doc.GetPageDestRect(outside, &rect));
    }
};

KVTEST_MAIN(EngineDocumentTest)
#include "engine_document.moc"
