// Attachments: files added, listed, saved and deleted survive save and reload byte for byte, and a
// file is opened only as a copy inside the run's dated folder, whatever name the document gives it.

#include "attachmentmodule.h"
#include "cpdfcore.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A file that can't be opened reads as an empty array, the same as an empty file. Comparing with
// non-empty contents therefore fails in both cases, and no separate check that the file exists is
// needed.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the file opened and took every byte. The QFile closes on return, so the contents
// are flushed before the caller opens the path again.
bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A one-page PDF whose document-level files carry the given names (as another producer might write
// them, names unchecked) and contents.
QByteArray PdfWithFiles(const QList<QPair<QByteArray, QByteArray>>& files)
{
    QList<QByteArray> objects;
    QByteArray names;
    // Objects are referred to by their place in the list, counted from 1: catalog, pages and page
    // take 1 to 3. File i then uses two numbers, 4 + 2i for its file specification and 5 + 2i for
    // its stream, so two files take 4, 5 and 6, 7. Adding an object before the files means raising
    // this value.
    const int firstFile = 4;
    for (int i = 0; i < files.size(); ++i) {
        const int spec = firstFile + 2 * i;
        // Keys are unique, as the name tree requires; the file names may repeat.
        names += "(key" + QByteArray::number(i) + ") " + QByteArray::number(spec) + " 0 R ";
    }
    objects << "<< /Type /Catalog /Pages 2 0 R /Names << /EmbeddedFiles << /Names [ " + names + "] >> >> >>";
    objects << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>";
    objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] >>";
    for (int i = 0; i < files.size(); ++i) {
        const int stream = firstFile + 2 * i + 1;
        // The name goes into a PDF literal string without escaping. A backslash in it starts a PDF
        // escape, and the test rows use this to write control characters and path separators.
        objects << "<< /Type /Filespec /F (" + files[i].first + ") /UF (" + files[i].first + ") /EF << /F " +
                       QByteArray::number(stream) + " 0 R >> >>";
        // Length counts the contents alone, not the line break put before endstream.
        objects << "<< /Type /EmbeddedFile /Length " + QByteArray::number(files[i].second.size()) +
                       " >>\nstream\n" + files[i].second + "\nendstream";
    }
    return PdfFixtures::AssemblePdf(objects);
}

} // namespace

// The tests share one temporary folder, so each uses its own PDF names in it. Copies made by
// OpenAttachment go elsewhere, to the dated folder under the application's data location, and stay
// there between tests.
class ModuleAttach : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Gives null when Open returns anything but 0, so callers verify the pointer before using it.
    std::unique_ptr<CPdfCore> Open(const QString& path)
    {
        auto core = std::make_unique<CPdfCore>();
        return core->Open(path, QString()) == 0 ? std::move(core) : nullptr;
    }

private slots:
    // Qt Test runs this first and skips the tests if it fails, so none of them works with an
    // unusable folder.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void addListSaveDeleteSurviveReload()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("attach.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(pdf, 2));
        QByteArray payload;
        // 7 and 256 share no factor, so the values repeat only after 256 steps: 0, 7, 14, and at i
        // = 37, 259 % 256 = 3.
        for (int i = 0; i < 5000; ++i)
            payload += char(i * 7 % 256); // every byte value, zeros included
        // The space and the accented letters check that the name, too, comes back unchanged after
        // the save.
        const QString source = m_dir.filePath(QStringLiteral("data \u00e9t\u00e9.bin"));
        QVERIFY(WriteAll(source, payload));

        // Declared outside the block because the reloaded document is asked for the same id. The
        // end of the block destroys the first core before the file it saved is opened again.
        PDFCORE_OBJECT_ID id{};
        {
            auto core = Open(pdf);
            QVERIFY(core);
            AttachmentModule* module = core->GetAttachmentModule();
            QSignalSpy added(module, &AttachmentModule::SignalAttachmentAdded);
            module->AddAttachment(source, QStringLiteral("the data"));
            QCOMPARE(added.count(), 1);
            id = added.first().first().value<PDFCORE_OBJECT_ID>();
            QVERIFY(id.num > 0);
            module->AddAttachment(m_dir.filePath(QStringLiteral("missing.bin")), QString());
            QCOMPARE(added.count(), 1); // a file that cannot be read adds nothing
            QCOMPARE(core->GetDocument()->Save(pdf.toUtf8().constData()), 0);
        }
        auto core = Open(pdf);
        QVERIFY(core);
        PdfDocument* doc = core->GetDocument();
        const std::vector<PDFCORE_ATTACHMENT_INFO> list = doc->GetAttachmentInfoList();
        QCOMPARE(int(list.size()), 1);
        // The object number must survive the save, since the later calls use the id received when
        // the file was added.
        QCOMPARE(list[0].id.num, id.num);
        QCOMPARE(list[0].size, payload.size());
        QCOMPARE(list[0].commentId.num, 0);
        QCOMPARE(QString::fromStdString(doc->GetAttachmentName(id)),
                 QStringLiteral("data \u00e9t\u00e9.bin"));

        const QString copy = m_dir.filePath(QStringLiteral("copy.bin"));
        core->GetAttachmentModule()->SaveAttachment(id, copy);
        QCOMPARE(ReadAll(copy), payload);
        // A saved copy must not be executable for owner, group or others.
        QVERIFY(!(QFile::permissions(copy) &
                  (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther)));
        QVERIFY(!PdfFixtures::HasTempFileBeside(copy));

        QSignalSpy deleted(core->GetAttachmentModule(), &AttachmentModule::SignalAttachmentDeleted);
        core->GetAttachmentModule()->DeleteAttachment(id);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.first().at(0).value<PDFCORE_OBJECT_ID>().num, id.num);
        QVERIFY(deleted.first().at(1).toInt() <= 0); // a document-level file sits on no page
        // Deleting the same id again must send no second signal.
        core->GetAttachmentModule()->DeleteAttachment(id);
        QCOMPARE(deleted.count(), 1);
        // Saved under a new name, so the empty list can come only from the deletion having been
        // written out.
        const QString saved = m_dir.filePath(QStringLiteral("attach-deleted.pdf"));
        QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
        auto reloaded = Open(saved);
        QVERIFY(reloaded);
        QVERIFY(reloaded->GetDocument()->GetAttachmentInfoList().empty());
    }

    void openedCopiesStayInTheDatedFolder_data()
    {
        // The name column holds the bytes as they stand in the PDF string, before its escapes are
        // read. An empty fileName means that nothing usable is left of the name and no copy may be
        // offered.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("parent folders") << QByteArray("../../x") << QStringLiteral("x");
        QTest::newRow("absolute path") << QByteArray("/etc/passwd") << QStringLiteral("passwd");
        // Four backslashes in the source are two in the PDF string, which the PDF reader takes as
        // one.
        QTest::newRow("windows path")
            << QByteArray("C:\\\\Windows\\\\evil.bat") << QStringLiteral("evil.bat");
        QTest::newRow("hidden file") << QByteArray(".bashrc") << QStringLiteral("bashrc");
        QTest::newRow("dots only") << QByteArray("..") << QString();
        QTest::newRow("plain") << QByteArray("report.txt") << QStringLiteral("report.txt");
        QTest::newRow("leading dots") << QByteArray("...hidden.txt") << QStringLiteral("hidden.txt");
        QTest::newRow("several dots")
            << QByteArray("report.final.v2.txt") << QStringLiteral("report.final.v2.txt");
        QTest::newRow("two dots inside") << QByteArray("a..b.txt") << QStringLiteral("a..b.txt");
        QTest::newRow("trailing dot") << QByteArray("name.") << QStringLiteral("name.");
        QTest::newRow("hidden name in a parent folder")
            << QByteArray("../..config/.x.y.z") << QStringLiteral("x.y.z");
        QTest::newRow("three dots after a folder") << QByteArray("dir/...") << QString();
        QTest::newRow("mixed separators") << QByteArray("a/b\\\\c.txt") << QStringLiteral("c.txt");
        QTest::newRow("trailing separator") << QByteArray("folder/") << QString();
        // Line breaks, tabs and other control characters are no part of a plain file name.
        QTest::newRow("control characters")
            << QByteArray("bad\\n\\tna\\001me\\r.txt") << QStringLiteral("badname.txt");
        QTest::newRow("control characters only") << QByteArray("\\n\\t") << QString();
        // UTF-16 text: x, the control character U+009B, y.txt.
        QTest::newRow("control character beyond ASCII")
            << QByteArray("\xfe\xff\x00x\x00\x9b\x00y\x00.\x00t\x00x\x00t", 16) << QStringLiteral("xy.txt");
        // The last 160 bytes are kept; the dots they begin with are dropped.
        const QByteArray longName = QByteArray(100, '.') + QByteArray(96, 'y') + ".txt";
        // 100 dots, 96 letters and the 4-byte extension make 200 bytes. The cut removes 40 dots,
        // and the 60 left in front are then dropped.
        QTest::newRow("very long, dots in front")
            << longName << QString(96, QLatin1Char('y')) + QStringLiteral(".txt");
        // Without its folder the name has 304 bytes. Keeping the end rather than the start saves
        // the extension: 156 letters and 4 bytes make 160.
        const QByteArray longPath = "../" + QByteArray(300, 'z') + ".pdf";
        QTest::newRow("very long in a parent folder")
            << longPath << QString(156, QLatin1Char('z')) + QStringLiteral(".pdf");
    }

    void openedCopiesStayInTheDatedFolder()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, fileName);
        // The row's tag becomes part of a file name, so tags must not contain a path separator.
        const QString pdf = m_dir.filePath(QStringLiteral("named-%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(WriteAll(pdf, PdfWithFiles({{name, "secret contents"}})));
        auto core = Open(pdf);
        QVERIFY(core);
        const std::vector<PDFCORE_ATTACHMENT_INFO> list = core->GetDocument()->GetAttachmentInfoList();
        QCOMPARE(int(list.size()), 1);
        // The engine already gives no folders and no hidden name.
        const QString given = QString::fromStdString(core->GetDocument()->GetAttachmentName(list[0].id));
        QVERIFY2(!given.startsWith(QLatin1Char('.')) && !given.contains(QLatin1Char('/')) &&
                     !given.contains(QLatin1Char('\\')),
                 qPrintable(given));
        QSignalSpy opened(core->GetAttachmentModule(), &AttachmentModule::SignalOpenAttachment);
        core->GetAttachmentModule()->OpenAttachment(list[0].id);
        // The signal comes once even when no file name is left; the empty path tells the receiver
        // that there is nothing to open.
        QCOMPARE(opened.count(), 1);
        const QString path = opened.first().first().toString();
        // Spelled out here instead of calling OpenFolder, so that the folder's layout is checked
        // as well.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                               QStringLiteral("/tmp/attachment/") +
                               QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        // No file lands where the name points outside the folder.
        const QString pointed = QDir::cleanPath(folder + QLatin1Char('/') + QString::fromUtf8(name));
        if (!pointed.startsWith(folder + QLatin1Char('/')))
            QVERIFY2(!QFileInfo(pointed).isFile(), qPrintable(pointed));
        if (fileName.isEmpty()) {
            QVERIFY(path.isEmpty());
            return;
        }
        QCOMPARE(path, folder + QLatin1Char('/') + fileName);
        QCOMPARE(ReadAll(path), QByteArray("secret contents"));
    }

    void sameNameOpensAtTheSamePath()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("twins.pdf"));
        QVERIFY(WriteAll(pdf, PdfWithFiles({{"same.txt", "first"}, {"same.txt", "second"}})));
        auto core = Open(pdf);
        QVERIFY(core);
        const std::vector<PDFCORE_ATTACHMENT_INFO> list = core->GetDocument()->GetAttachmentInfoList();
        QCOMPARE(int(list.size()), 2);
        QSignalSpy opened(core->GetAttachmentModule(), &AttachmentModule::SignalOpenAttachment);
        core->GetAttachmentModule()->OpenAttachment(list[0].id);
        core->GetAttachmentModule()->OpenAttachment(list[1].id);
        QCOMPARE(opened.count(), 2);
        QCOMPARE(opened.at(0).first().toString(), opened.at(1).first().toString());
        // The second copy replaces the first at the shared path, so the file is read only after
        // both have been opened.
        QCOMPARE(ReadAll(opened.at(1).first().toString()), QByteArray("second"));
        // An id below 1 opens nothing at all.
        core->GetAttachmentModule()->OpenAttachment(PDFCORE_OBJECT_ID{0, 0});
        QCOMPARE(opened.count(), 2);
    }

    void openFileNames_data()
    {
        // These names go straight to OpenFileName with no PDF string between, so the C++ escapes
        // already stand for the characters themselves.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        const QString longName = QString(196, QLatin1Char('a')) + QStringLiteral(".pdf");
        QTest::newRow("200 bytes keep the last 160") << longName << longName.right(160);
        // Each accented letter takes 2 bytes in UTF-8. Cutting 204 bytes to 160 removes 44, which
        // is 22 letters, and leaves 78: 156 + 4 = 160.
        const QString wide = QString(100, QChar(0x00e9)) + QStringLiteral(".txt"); // 204 bytes
        QTest::newRow("never half a character")
            << wide << QString(78, QChar(0x00e9)) + QStringLiteral(".txt");
        QTest::newRow("short") << QStringLiteral("a.txt") << QStringLiteral("a.txt");
        QTest::newRow("path") << QStringLiteral("dir\\sub/../b.txt") << QStringLiteral("b.txt");
        QTest::newRow("leading dots") << QStringLiteral("...a.txt") << QStringLiteral("a.txt");
        QTest::newRow("several dots") << QStringLiteral("a.tar.gz") << QStringLiteral("a.tar.gz");
        QTest::newRow("dots only") << QStringLiteral("..") << QString();
        QTest::newRow("hidden after a folder") << QStringLiteral("x/..y.txt") << QStringLiteral("y.txt");
        QTest::newRow("control characters")
            << QStringLiteral("a\nb\tc\x01\x7f\u009bd.txt") << QStringLiteral("abcd.txt");
        // Control characters must go before the leading dots do. In the other order the dot would
        // not yet be in front, and a hidden name would remain.
        QTest::newRow("control character before the dot")
            << QStringLiteral("\x01.hidden") << QStringLiteral("hidden");
        // Here the cut must come before the dots are dropped. The name begins with a letter, and
        // only after 211 bytes shrink to 160 do 159 dots stand in front of the z.
        QTest::newRow("cut leaves dots in front")
            << QString(50, QLatin1Char('a')) + QString(160, QLatin1Char('.')) + QStringLiteral("z")
            << QStringLiteral("z");
        QTest::newRow("empty") << QString() << QString();
    }

    void openFileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(AttachmentModule::OpenFileName(name), expected);
        // The limit counts UTF-8 bytes, not characters: the accented name has 82 characters but
        // fills all 160.
        QVERIFY(AttachmentModule::OpenFileName(name).toUtf8().size() <= 160);
    }

    void aCopyThatCannotBeWrittenIsNotOffered()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("blocked.pdf"));
        QVERIFY(WriteAll(pdf, PdfWithFiles({{"blocked.txt", "new"}})));
        auto core = Open(pdf);
        QVERIFY(core);
        // A folder where the copy should go makes the save fail.
        const QString target = AttachmentModule::OpenFolder() + QStringLiteral("blocked.txt");
        // mkpath also creates the dated folder, so this test doesn't depend on another having
        // opened a file first.
        QVERIFY(QDir().mkpath(target));
        QSignalSpy opened(core->GetAttachmentModule(), &AttachmentModule::SignalOpenAttachment);
        core->GetAttachmentModule()->OpenAttachment(core->GetDocument()->GetAttachmentInfoList()[0].id);
        // A failed save is still reported once, with an empty path, just like a name with nothing
        // left.
        QCOMPARE(opened.count(), 1);
        QVERIFY(opened.first().first().toString().isEmpty());
        // rmdir removes only an empty folder, so this also shows that nothing was written inside
        // it. The folder has to go because the dated folder outlives the test.
        QVERIFY(QDir().rmdir(target));
    }

    void withoutDocumentNothingHappens()
    {
        AttachmentModule module;
        QSignalSpy added(&module, &AttachmentModule::SignalAttachmentAdded);
        QSignalSpy opened(&module, &AttachmentModule::SignalOpenAttachment);
        module.AddAttachment(QStringLiteral("/etc/hostname"), QString());
        // The id is above 0, so it is the absence of a document, not the check for ids below 1,
        // that must stop the call.
        module.OpenAttachment(PDFCORE_OBJECT_ID{1, 0});
        module.DeleteAttachment(PDFCORE_OBJECT_ID{1, 0});
        QCOMPARE(added.count(), 0);
        QCOMPARE(opened.count(), 0);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here
// for the test to link.
KVTEST_MAIN(ModuleAttach)
#include "module_attach.moc"
