// Permission questions of the document core: the owner may do everything, anyone else what the
// document's permission bits allow; a permission password that proves right makes the user the owner.

#include "cpdfcore.h"
#include "kvtest.h"
#include "pdfcoretestutil.h"
#include "pdfdocument.h"

#include <QTemporaryDir>

using namespace CoreTest;

namespace {

// The tests write small PDFs with chosen permission bits and passwords into a temporary folder,
// open each in a fresh CPdfCore and check what it answers. Protected files come from
// MakeProtected, which the test functions call before opening. The tables pair permission bits or
// a password with the expected answers, while the other tests follow one document through a
// refused or accepted password. No CPdfCore is shared between tests; only the folder is.
const QString kOwner = QStringLiteral("owner-secret");
const QString kUser = QStringLiteral("user-secret");

} // namespace

class CorePermissionTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests through the private slots: initTestCase runs once before the others,
    // and a slot ending in _data supplies the rows for the slot of the same name without that
    // suffix. Renaming one of a pair breaks the link.
    void initTestCase();

    void permissionTable_data();
    void permissionTable();
    void unencryptedDocumentGrantsEverything();
    void noDocumentGrantsNothing();
    void wrongPermissionPasswordChangesNothing_data();
    void wrongPermissionPasswordChangesNothing();
    void rightPermissionPasswordIsRemembered();
    void samePasswordForBothMakesOpenerOwner();
    void openClassifiesPassword_data();
    void openClassifiesPassword();

private:
    // Returns the path of the new file in m_dir, or an empty string when writing it failed, so
    // callers check isEmpty() before they open it. An empty openPassword gives a file that opens
    // without a password but still has its permission bits.
    QString MakeProtected(const QString& name, int bits, const QString& permissionPassword,
                          const QString& openPassword);

    // Lives as long as the test object, so files from earlier rows and tests stay in it. A test
    // that needs its own file must pick its own name.
    QTemporaryDir m_dir;
};

void CorePermissionTest::initTestCase()
{
    // A failure here makes Qt Test skip all the test functions, so none of them runs without a
    // folder.
    QVERIFY(m_dir.isValid());
}

QString CorePermissionTest::MakeProtected(const QString& name, int bits, const QString& permissionPassword,
                                          const QString& openPassword)
{
    const QString path = m_dir.filePath(name);
    return MakeEncryptedPdf(path, bits, permissionPassword, openPassword) ? path : QString();
}

void CorePermissionTest::permissionTable_data()
{
    // Values in each row follow the order of these columns, and the names and types must match the
    // QFETCH and QTEST calls in permissionTable.
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("owner");
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("annotate");
    QTest::addColumn<bool>("modify");
    QTest::addColumn<int>("editRights");

    const int all = CPdfCore::kPermitPrint | CPdfCore::kPermitModify | CPdfCore::kPermitCopy |
                    CPdfCore::kPermitAnnotate | CPdfCore::kPermitAssemble;
    QTest::newRow("nothing granted") << 0 << false << false << false << false << false << 0;
    QTest::newRow("print") << int(CPdfCore::kPermitPrint) << false << true << false << false << false << 0;
    QTest::newRow("copy") << int(CPdfCore::kPermitCopy) << false << false << true << false << false << 0;
    QTest::newRow("annotate") << int(CPdfCore::kPermitAnnotate) << false << false << false << true << false
                              << 0;
    QTest::newRow("copy and annotate") << (CPdfCore::kPermitCopy | CPdfCore::kPermitAnnotate) << false
                                       << false << true << true << false << 0;
    // Edit rights add up: modify alone gives 2, assemble alone gives 1, both give 3. Assemble on
    // its own leaves CanModify false, so the two answers are not interchangeable.
    QTest::newRow("modify") << int(CPdfCore::kPermitModify) << false << false << false << false << true << 2;
    QTest::newRow("assemble") << int(CPdfCore::kPermitAssemble) << false << false << false << false << false
                              << 1;
    QTest::newRow("modify and assemble") << (CPdfCore::kPermitModify | CPdfCore::kPermitAssemble) << false
                                         << false << false << false << true << 3;
    QTest::newRow("everything") << all << false << true << true << true << true << 3;
    // With no bit set at all, a true answer can only come from being the owner.
    QTest::newRow("owner, nothing granted") << 0 << true << true << true << true << true << 3;
    QTest::newRow("owner, print") << int(CPdfCore::kPermitPrint) << true << true << true << true << true << 3;
}

void CorePermissionTest::permissionTable()
{
    QFETCH(int, bits);
    QFETCH(bool, owner);
    // The row's tag goes into the name, so each row gets a file of its own, such as
    // "bits-print.pdf".
    const QString path =
        MakeProtected(QStringLiteral("bits-%1.pdf").arg(QTest::currentDataTag()), bits, kOwner, QString());
    QVERIFY(!path.isEmpty());
    CPdfCore core;
    // The file has no open password, so an empty one opens it as an ordinary user and kOwner opens
    // it as owner.
    QCOMPARE(core.Open(path, owner ? kOwner : QString()), 0);

    QVERIFY(core.IsEncrypted());
    QCOMPARE(core.IsOwner(), owner);
    QTEST(core.CanPrint(), "print");
    QTEST(core.CanCopy(), "copy");
    QTEST(core.CanAnnotate(), "annotate");
    QTEST(core.CanModify(), "modify");
    QTEST(core.GetEditRights(), "editRights");
    // Only these five bits are compared, as the stored value may carry others. The owner rows are
    // held to this too: for "owner, nothing granted" the masked value stays 0 although every
    // Can... answer is true. Ownership overrides the bits without altering them.
    const int tested = CPdfCore::kPermitPrint | CPdfCore::kPermitModify | CPdfCore::kPermitCopy |
                       CPdfCore::kPermitAnnotate | CPdfCore::kPermitAssemble;
    QCOMPARE(core.GetPermissions() & tested, bits & tested);
}

void CorePermissionTest::unencryptedDocumentGrantsEverything()
{
    const QString path = m_dir.filePath(QStringLiteral("plain.pdf"));
    QVERIFY(MakePdf(path));
    CPdfCore core;
    QCOMPARE(core.Open(path, QString()), 0);

    QVERIFY(!core.IsEncrypted());
    QVERIFY(core.IsOwner());
    QVERIFY(core.CanPrint());
    QVERIFY(core.CanCopy());
    QVERIFY(core.CanAnnotate());
    QVERIFY(core.CanModify());
    QCOMPARE(core.GetEditRights(), 3);
    // Any password proves nothing on a document that has none.
    QVERIFY(!core.IsOwner(QStringLiteral("anything")));
    QVERIFY(core.GetPermissionPassword().isEmpty());
}

void CorePermissionTest::noDocumentGrantsNothing()
{
    // Open is never called, so each question must cope with there being no document. Unlike a
    // plain document, which makes its opener the owner, this state must refuse everything.
    CPdfCore core;
    QVERIFY(!core.IsOwner());
    QVERIFY(!core.IsOwner(kOwner));
    QVERIFY(!core.CanPrint());
    QVERIFY(!core.CanCopy());
    QVERIFY(!core.CanAnnotate());
    QVERIFY(!core.CanModify());
    QCOMPARE(core.GetEditRights(), 0);
    QVERIFY(!core.IsEncrypted());
    QCOMPARE(core.GetPermissions(), 0);
}

void CorePermissionTest::wrongPermissionPasswordChangesNothing_data()
{
    QTest::addColumn<QString>("openPassword");
    QTest::newRow("no open password") << QString();
    QTest::newRow("opened with the open password") << kUser;
}

void CorePermissionTest::wrongPermissionPasswordChangesNothing()
{
    QFETCH(QString, openPassword);
    const QString path = MakeProtected(QStringLiteral("wrong-%1.pdf").arg(QTest::currentDataTag()),
                                       CPdfCore::kPermitPrint, kOwner, openPassword);
    QVERIFY(!path.isEmpty());
    CPdfCore core;
    QCOMPARE(core.Open(path, openPassword), 0);
    // For the row without an open password this compares two empty strings.
    QCOMPARE(core.GetOpenPassword(), openPassword);

    QVERIFY(!core.IsOwner(QStringLiteral("not-the-owner")));
    // A password that merely begins with the open password must be refused as well.
    QVERIFY(!core.IsOwner(kUser + QStringLiteral("x")));
    QVERIFY(core.GetPermissionPassword().isEmpty());
    QCOMPARE(core.GetOpenPassword(), openPassword);
    // The file grants print only, so this pair shows that the refusals neither added a right nor
    // took one away.
    QVERIFY(!core.CanModify());
    QVERIFY(core.CanPrint());
    // A refused password must leave the open document readable.
    QVERIFY(RendersFirstPage(core.GetDocument()));
    // Earlier refusals must not block the right password, and the document has to render after the
    // switch to owner too.
    QVERIFY(core.IsOwner(kOwner));
    QVERIFY(RendersFirstPage(core.GetDocument()));
}

void CorePermissionTest::rightPermissionPasswordIsRemembered()
{
    // No bits are granted, so CanPrint turning from false to true below can only be due to the
    // accepted permission password.
    const QString path = MakeProtected(QStringLiteral("unlock.pdf"), 0, kOwner, kUser);
    QVERIFY(!path.isEmpty());
    CPdfCore core;
    QCOMPARE(core.Open(path, kUser), 0);
    QVERIFY(!core.CanPrint());

    QVERIFY(core.IsOwner(kOwner));
    QCOMPARE(core.GetPermissionPassword(), kOwner);
    // The document was opened with kUser, yet once kOwner is accepted it is the password to reopen
    // with, which keeps the owner's rights.
    QCOMPARE(core.GetReopenPassword(), kOwner);
    QVERIFY(core.IsOwner());
    QVERIFY(core.CanPrint());
    QCOMPARE(core.GetEditRights(), 3);
}

void CorePermissionTest::samePasswordForBothMakesOpenerOwner()
{
    // When one password serves both purposes, opening must count as owner. Treated as a mere open
    // password it would leave CanModify false, since the bits are 0.
    const QString path = MakeProtected(QStringLiteral("same.pdf"), 0, kOwner, kOwner);
    QVERIFY(!path.isEmpty());
    CPdfCore core;
    QCOMPARE(core.Open(path, kOwner), 0);
    QVERIFY(core.IsOwner());
    QVERIFY(core.CanModify());
}

void CorePermissionTest::openClassifiesPassword_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("storedAsOpen");
    QTest::addColumn<bool>("storedAsPermission");
    // A missing and a wrong password give the same answer, 100, and neither may be stored.
    QTest::newRow("no password") << QString() << 100 << false << false;
    QTest::newRow("wrong password") << QStringLiteral("guess") << 100 << false << false;
    QTest::newRow("open password") << kUser << 0 << true << false;
    QTest::newRow("permission password") << kOwner << 0 << false << true;
}

void CorePermissionTest::openClassifiesPassword()
{
    QFETCH(QString, given);
    QFETCH(bool, storedAsOpen);
    QFETCH(bool, storedAsPermission);
    // Each row writes the same file name again; the core of the row before is a local and is gone
    // by then.
    const QString path = MakeProtected(QStringLiteral("classify.pdf"), CPdfCore::kPermitCopy, kOwner, kUser);
    QVERIFY(!path.isEmpty());
    CPdfCore core;
    QTEST(core.Open(path, given), "answer");

    // Checked in every row, so the open password must not be recorded as a permission password
    // either.
    QCOMPARE(core.GetPermissionPassword().isEmpty(), !storedAsPermission);
    if (storedAsOpen)
        QCOMPARE(core.GetOpenPassword(), kUser);
    if (!storedAsOpen && !storedAsPermission)
        QVERIFY(core.GetOpenPassword().isEmpty());
    if (storedAsPermission)
        QCOMPARE(core.GetReopenPassword(), kOwner);
    // A document exists exactly when one of the two passwords was accepted; after answer 100 the
    // pointer must be null.
    QCOMPARE(core.GetDocument() != nullptr, storedAsOpen || storedAsPermission);
}

// The class uses Q_OBJECT inside a .cpp file, so the .moc include that follows has to stay, or its
// meta-object code is missing at link time.
KVTEST_MAIN(CorePermissionTest)
#include "core_permission.moc"
