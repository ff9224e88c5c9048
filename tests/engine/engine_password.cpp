// Protected documents: open and permission passwords, permission bits, and what a wrong password
// must not break.

#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Loads, authenticates against and re-saves small encrypted PDFs, then checks the codes, bits and
// page text that come back. Two protected documents are written once into a temporary folder
// before the tests run: one needs a password to open, the other carries only a permission
// password. The tests read these shared files and save under other names, so their order does not
// matter. Each test works on its own PdfDocument, so a password given in one does not carry over
// to the next.
const char kOpen[] = "open-secret";
const char kOwner[] = "owner-secret";
// Print and copy only.
const int kPermissions = PDFCORE_PERM_PRINT | PDFCORE_PERM_COPY;

// The null check comes first because the width is read through the pointer. Quarter scale keeps
// the render small, as callers only ask whether drawing still works.
bool RendersFirstPage(PdfDocument& doc)
{
    const PdfBitmapPtr bitmap = doc.RenderPageBitmap(0, 4, 0.25f, 0, nullptr, 0, nullptr);
    return bitmap && PDFCORE_GetBitmapWidth(bitmap.get()) > 0;
}

// The first page's text as the engine extracts it.
QString FirstLine(PdfDocument& doc)
{
    const PdfPageTextPtr text = doc.CreatePageText(0);
    QString line;
    // Only the first code of each glyph is taken, as one UTF-16 unit. That suits plain text; a
    // code above 0xFFFF would not fit a QChar.
    for (int g = 0; g < PDFCORE_GetPageTextLineGlyphCount(text.get(), 0); ++g) {
        PDFCORE_TEXT_GLYPH glyph{};
        if (PDFCORE_GetPageTextGlyph(text.get(), 0, g, &glyph) == 1)
            line += QChar(glyph.codes[0]);
    }
    return line;
}

} // namespace

class EnginePasswordTest : public QObject
{
    Q_OBJECT

private:
    // The folder and everything in it are deleted with the test object, so the tests leave their
    // output files behind.
    QTemporaryDir m_dir;
    QString m_both;      // open and permission passwords
    QString m_ownerOnly; // permission password only

private slots:
    // QtTest runs this slot before the others and skips them if it fails, so they may rely on the
    // engine and both files being ready.
    void initTestCase()
    {
        PDFCORE_INIT_INFO init{};
        QCOMPARE(PDFCORE_Init(&init), 1);
        m_both = m_dir.filePath("both.pdf");
        m_ownerOnly = m_dir.filePath("owner.pdf");
        PdfFixtures::Spec spec;
        spec.pageCount = 2;
        QVERIFY(PdfFixtures::WriteProtectedDocument(m_both, spec, kOpen, kOwner, kPermissions));
        // The null open password gives a file that opens without asking, while kOwner still guards
        // its permissions.
        QVERIFY(PdfFixtures::WriteProtectedDocument(m_ownerOnly, spec, QString(), kOwner, kPermissions));
    }

    // 100 is the code for a missing or wrong password. Either password opens m_both, and
    // m_ownerOnly opens even with a wrong one. A 200-character password has its own code, so
    // callers can tell it from a wrong one.
    void loadAnswersByPassword_data()
    {
        QTest::addColumn<bool>("ownerOnly");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("code");
        QTest::newRow("open: none") << false << QString() << 100;
        QTest::newRow("open: wrong") << false << QStringLiteral("wrong") << 100;
        QTest::newRow("open: open password") << false << QString(kOpen) << 0;
        QTest::newRow("open: permission password") << false << QString(kOwner) << 0;
        QTest::newRow("owner only: none") << true << QString() << 0;
        QTest::newRow("owner only: wrong") << true << QStringLiteral("wrong") << 0;
        QTest::newRow("open: too long")
            << false << QString(200, QLatin1Char('x')) << int(PDFCORE_ERROR_PASSWORD_TOO_LONG);
    }
    void loadAnswersByPassword()
    {
        QFETCH(bool, ownerOnly);
        QFETCH(QString, password);
        QFETCH(int, code);
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile((ownerOnly ? m_ownerOnly : m_both).toUtf8().constData(),
                              password.toUtf8().constData()),
                 code);
        // Rows that expect a refusal end here. For the others the text must match too, which shows
        // that the content was decrypted and not just that the file was accepted.
        if (code == 0) {
            QCOMPARE(doc.GetPageCount(), 2);
            QCOMPARE(FirstLine(doc), PdfFixtures::PageText(0));
        }
    }

    void authenticationBitsAndRecord_data()
    {
        QTest::addColumn<bool>("ownerOnly");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("bits");
        QTest::newRow("open password") << false << QString(kOpen) << 2;
        QTest::newRow("permission password") << false << QString(kOwner) << 4;
        QTest::newRow("wrong") << false << QStringLiteral("nope") << 0;
        QTest::newRow("owner only: permission password") << true << QString(kOwner) << 4;
        QTest::newRow("owner only: empty") << true << QString() << 2;
    }
    void authenticationBitsAndRecord()
    {
        QFETCH(bool, ownerOnly);
        QFETCH(QString, password);
        QFETCH(int, bits);
        PdfDocument doc(true);
        // kOpen loads both files: it is the open password of m_both, and m_ownerOnly loads even
        // with a password that does not fit.
        QCOMPARE(doc.LoadFile((ownerOnly ? m_ownerOnly : m_both).toUtf8().constData(), kOpen), 0);
        PDFCORE_DOC_AUTH_INFO auth{};
        doc.GetDocAuthInfo(&auth);
        QCOMPARE(auth.hasOpenPassword != 0, !ownerOnly);
        QCOMPARE(auth.hasPermissionPassword != 0, true);
        QCOMPARE(doc.NeedPassword(), !ownerOnly);
        // The mask keeps the values 2 (open password) and 4 (permission password). On the
        // owner-only file an empty string answers 2, because the open password there is empty.
        QCOMPARE(doc.AuthenticatePassword(password.toUtf8().constData()) & 6, bits);
        // Compares the low twelve bits without 0xC0, since the PDF format reserves those two bits
        // and has them set. Neither is a permission the fixture asked for.
        QCOMPARE(doc.GetPermissions() & 0xFFF & ~0xC0, kPermissions);
    }

    // Authenticates with wrong passwords after a good load. The key already in use must survive
    // both a short wrong password and one of 300 bytes.
    void wrongPasswordLeavesTheDocumentReadable()
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(m_both.toUtf8().constData(), kOpen), 0);
        QVERIFY(RendersFirstPage(doc));
        QCOMPARE(doc.AuthenticatePassword("definitely wrong"), 0);
        QCOMPARE(doc.AuthenticatePassword(QByteArray(300, 'y').constData()), 0);
        QVERIFY(RendersFirstPage(doc));
        doc.ClosePage(0, false); // force the page to be read again with the current key
        QCOMPARE(FirstLine(doc), PdfFixtures::PageText(0));
    }

    void saveKeepsEncryptionAndRemovesIt()
    {
        PdfDocument doc(true);
        // Opened with the permission password, as the second save below takes the encryption off.
        QCOMPARE(doc.LoadFile(m_both.toUtf8().constData(), kOwner), 0);
        const QString kept = m_dir.filePath("kept.pdf");
        QCOMPARE(doc.Save(kept.toUtf8().constData()), 0);
        PdfDocument again(true);
        QCOMPARE(again.LoadFile(kept.toUtf8().constData(), ""), 100);

        const QString plain = m_dir.filePath("plain.pdf");
        // -4 has all bits set but the lowest two, so it grants every permission. The reloaded
        // plain file must report the same value.
        QCOMPARE(doc.SaveWithEncryption(plain.toUtf8().constData(), PDFCORE_ENCRYPT_NONE, -4, "", ""), 0);
        PdfDocument open(true);
        QCOMPARE(open.LoadFile(plain.toUtf8().constData(), ""), 0);
        PDFCORE_DOC_AUTH_INFO auth{};
        open.GetDocAuthInfo(&auth);
        QCOMPARE(auth.hasOpenPassword, 0);
        QCOMPARE(auth.hasPermissionPassword, 0);
        QCOMPARE(open.GetPermissions(), -4);
    }

    void encryptionModesRoundTrip_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("rc4-40") << int(PDFCORE_ENCRYPT_RC4_40);
        QTest::newRow("rc4-128") << int(PDFCORE_ENCRYPT_RC4_128);
        QTest::newRow("aes-128") << int(PDFCORE_ENCRYPT_AES_128);
        QTest::newRow("aes-256") << int(PDFCORE_ENCRYPT_AES_256);
    }
    void encryptionModesRoundTrip()
    {
        QFETCH(int, mode);
        QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath("mode-src.pdf"), 1));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(m_dir.filePath("mode-src.pdf").toUtf8().constData(), ""), 0);
        const QString out = m_dir.filePath(QStringLiteral("mode-%1.pdf").arg(mode));
        // The permission password comes before the open password here, the reverse of
        // WriteProtectedDocument. Swapping them would make kOpen the permission password.
        QCOMPARE(doc.SaveWithEncryption(out.toUtf8().constData(), mode, kPermissions, kOwner, kOpen), 0);
        PdfDocument reread(true);
        QCOMPARE(reread.LoadFile(out.toUtf8().constData(), ""), 100);
        // The same object is loaded again after a refusal, so a failed load must not spoil the
        // next one.
        QCOMPARE(reread.LoadFile(out.toUtf8().constData(), kOpen), 0);
        PDFCORE_DOC_AUTH_INFO auth{};
        reread.GetDocAuthInfo(&auth);
        QCOMPARE(auth.encryptMethod, mode);
        // kPermissions holds print but not modify, so of the two bits masked here only print may
        // remain.
        QCOMPARE(reread.GetPermissions() & (PDFCORE_PERM_MODIFY | PDFCORE_PERM_PRINT),
                 int(PDFCORE_PERM_PRINT));
    }

    void passwordsAboveTheFormatAreRefusedNotCut()
    {
        QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath("long-src.pdf"), 1));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(m_dir.filePath("long-src.pdf").toUtf8().constData(), ""), 0);
        const QString out = m_dir.filePath("long.pdf");
        const QByteArray tooLong(128, 'p');
        QCOMPARE(doc.SaveWithEncryption(out.toUtf8().constData(), PDFCORE_ENCRYPT_AES_256, -4, "",
                                        tooLong.constData()),
                 int(PDFCORE_ERROR_PASSWORD_TOO_LONG));
        QCOMPARE(doc.SaveWithEncryption(out.toUtf8().constData(), PDFCORE_ENCRYPT_AES_256, -4,
                                        tooLong.constData(), ""),
                 int(PDFCORE_ERROR_PASSWORD_TOO_LONG));
        // This must stay before the good save below, which writes to the same path. A refused save
        // may not leave a file.
        QVERIFY(!QFile::exists(out));
        // 127 bytes is the most the format holds, and it works.
        const QByteArray longest(127, 'p');
        QCOMPARE(doc.SaveWithEncryption(out.toUtf8().constData(), PDFCORE_ENCRYPT_AES_256, -4, "",
                                        longest.constData()),
                 0);
        PdfDocument reread(true);
        // The first 126 of the 127 bytes must be refused. If the last byte were dropped on saving,
        // this shorter password would open the file.
        QCOMPARE(reread.LoadFile(out.toUtf8().constData(), longest.left(126).constData()), 100);
        QCOMPARE(reread.LoadFile(out.toUtf8().constData(), longest.constData()), 0);
    }
};

KVTEST_MAIN(EnginePasswordTest)
#include "engine_password.moc"
