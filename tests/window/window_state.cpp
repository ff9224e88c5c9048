// The window's tools follow the document: permissions and edit level, unsaved changes, the
// permission password of the "Enable Editing" banner.
#include "kvtest.h"
#include "pdffixtures.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <choverbutton.h>
#include <cimagebutton.h>
#include <cpdfcore.h>
#include <oxapplication.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace WindowFixture;

namespace {

// Checks that the window's tool buttons follow the document's rights and that a change in the
// document marks it dirty. The lists below group buttons that share one condition, and AllEnabled
// compares a whole group with one expected value. Each test writes a PDF into the shared temporary
// directory, opens it with Open and reads the buttons through UiForTest. The window's parent is
// local to the test, so the window is gone before the next test or data row begins.
QList<QPushButton*> AnnotateTools(const MainBoxUi& ui)
{
    return {ui.highlightText,  ui.highlightArea, ui.buttonStrikeout, ui.buttonUnderline,
            ui.buttonSquiggly, ui.buttonPencil,  ui.buttonEraser,    ui.buttonText,
            ui.buttonShape,    ui.buttonNote,    ui.buttonAttach,    ui.buttonStamp};
}

QList<QPushButton*> EditTools(const MainBoxUi& ui)
{
    return {ui.buttonEditAll, ui.buttonEditText, ui.buttonEditImage, ui.buttonEditLink};
}

// These follow the edit level, not the modify right: in the "assemble: level 1" row they are
// enabled while EditTools stays off.
QList<QPushButton*> LevelOneTools(const MainBoxUi& ui)
{
    return {ui.rotateLeft, ui.rotateRight, ui.pageDelete, ui.buttonInsert};
}

// These need level 2 or more, so level 1 enables the list above but not this one.
QList<QPushButton*> LevelTwoTools(const MainBoxUi& ui)
{
    return {ui.buttonSplit, ui.buttonSize, ui.buttonReverse};
}

// Every button of the list is enabled exactly when expected.
bool AllEnabled(const QList<QPushButton*>& buttons, bool expected)
{
    for (QPushButton* button : buttons) {
        // The first mismatch ends the check and logs the button's name, because QVERIFY in the
        // caller would print only the expression. An empty list passes.
        if (button->isEnabled() != expected) {
            qWarning("%s enabled %d", qPrintable(button->objectName()), int(button->isEnabled()));
            return false;
        }
    }
    return true;
}

} // namespace

class TestWindowState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void permissionsDriveTools_data();
    void permissionsDriveTools();
    void permissionPasswordUnlocks();
    void changesMarkDirtyOneTurnLater();

private:
    QTemporaryDir m_dir;
};

void TestWindowState::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
}

void TestWindowState::permissionsDriveTools_data()
{
    QTest::addColumn<QString>("permissionPassword");
    // Used only when permissionPassword is not empty; otherwise the file is written without
    // protection and this value is ignored.
    QTest::addColumn<int>("permissions");
    QTest::addColumn<bool>("owner");
    QTest::addColumn<bool>("annotate");
    QTest::addColumn<bool>("modify");
    QTest::addColumn<int>("level");
    QTest::newRow("owner") << "" << 0 << true << true << true << 3;
    QTest::newRow("annotate only") << "owner" << 0x20 << false << true << false << 0;
    // Assembling alone raises the level to 1 but leaves both annotating and modifying off.
    QTest::newRow("assemble: level 1") << "owner" << 0x400 << false << false << false << 1;
    QTest::newRow("modify: level 2") << "owner" << 0x8 << false << false << true << 2;
    // The bits combine to 0x428. Modify and assemble together give level 3, as for the owner, yet
    // owner stays false, so the banner is still expected. The 0x20 bit adds annotating only: alone
    // it leaves the level at 0.
    QTest::newRow("modify and assemble") << "owner" << (0x8 | 0x400 | 0x20) << false << true << true << 3;
    QTest::newRow("nothing: level 0") << "owner" << 0 << false << false << false << 0;
}

void TestWindowState::permissionsDriveTools()
{
    QFETCH(QString, permissionPassword);
    QFETCH(int, permissions);
    QFETCH(bool, owner);
    QFETCH(bool, annotate);
    QFETCH(bool, modify);
    QFETCH(int, level);
    const QString path = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    if (permissionPassword.isEmpty())
        QVERIFY(PdfFixtures::WriteDocument(path, 2));
    else
        QVERIFY(PdfFixtures::WriteProtectedDocument(path, PdfFixtures::Spec(), QString(), permissionPassword,
                                                    permissions));
    auto parent = MakeParent();
    NoPasswordPrompt guard;
    int error = -1;
    MainBox* window = Open(parent.get(), path, error);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    CPdfCore* core = ui.pdfWidget->GetPdfCore();
    // The level is checked before the buttons, so a wrong level shows up here and not as a
    // puzzling button state further down.
    QCOMPARE(core->GetEditRights(), level);

    QVERIFY(AllEnabled(AnnotateTools(ui), annotate));
    QVERIFY(AllEnabled(EditTools(ui), modify));
    QVERIFY(AllEnabled(LevelOneTools(ui), level >= 1));
    QVERIFY(AllEnabled(LevelTwoTools(ui), level >= 2));
    // Never locked by permissions: encrypt, the eye, merge and the organiser's zoom.
    QVERIFY(AllEnabled({ui.buttonEncrypt, ui.buttonEye, ui.buttonMerge, ui.pageZoomIn}, true));
    // Decrypt depends on whether the file is protected, not on the rights: it is enabled even in
    // the "nothing: level 0" row.
    QCOMPARE(ui.buttonDecrypt->isEnabled(), !permissionPassword.isEmpty());
#if KORVAN_HAS_BANNER
    // isVisibleTo ignores whether the window itself is on screen and asks only about the banner
    // and the widgets between the two.
    QCOMPARE(ui.widgetBanner->isVisibleTo(window), !owner);
#else
    Q_UNUSED(owner)
#endif
}

void TestWindowState::permissionPasswordUnlocks()
{
    const QString path = m_dir.filePath(QStringLiteral("unlock.pdf"));
    QVERIFY(PdfFixtures::WriteProtectedDocument(path, PdfFixtures::Spec(), QString(), QStringLiteral("owner"),
                                                0));
    auto parent = MakeParent();
    int error = -1;
    MainBox* window = Open(parent.get(), path, error);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    // The locked state is confirmed first, otherwise the checks after unlocking would prove
    // nothing.
    QVERIFY(AllEnabled(AnnotateTools(ui), false));

    {
        // Lives in its own block so that it is gone before the second script is set up. Its single
        // answer is wrong, so one try is counted and the tools must stay locked.
        ScriptedPasswords cancelled({"nope"});
        // Calls the slot by name and returns false if there is no such slot. In the same thread it
        // runs to its end before returning, so the results can be compared at once.
        QVERIFY(QMetaObject::invokeMethod(window, "SlotEncryptBannerClickedButton"));
        QCOMPARE(cancelled.Tries(), 1);
        QCOMPARE(cancelled.LastTitle(), QStringLiteral("Please enter the permission password"));
        QCOMPARE(cancelled.LastText(), QStringLiteral("\"unlock.pdf\" is protected by password"));
    }
    QVERIFY(AllEnabled(AnnotateTools(ui), false));

    // The first answer is refused and the question comes again; the second is accepted although
    // the password is "owner" without the spaces.
    ScriptedPasswords script({"wrong", " owner "});
    QVERIFY(QMetaObject::invokeMethod(window, "SlotEncryptBannerClickedButton"));
    QCOMPARE(script.Tries(), 2);
    QVERIFY(AllEnabled(AnnotateTools(ui), true));
    QVERIFY(AllEnabled(EditTools(ui), true));
    // The edit level has risen too, though the file itself grants no permissions.
    QVERIFY(AllEnabled(LevelTwoTools(ui), true));
#if KORVAN_HAS_BANNER
    QVERIFY(!ui.widgetBanner->isVisibleTo(window));
#endif
}

void TestWindowState::changesMarkDirtyOneTurnLater()
{
    const QString path = m_dir.filePath(QStringLiteral("dirty.pdf"));
    QVERIFY(PdfFixtures::WriteDocument(path, 2));
    auto parent = MakeParent();
    int error = -1;
    MainBox* window = Open(parent.get(), path, error);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    // Attached after opening, so announcements made while the document was being opened are not
    // counted.
    QSignalSpy changed(window, &MainBox::SignalDocumentChanged);
    QVERIFY(!ui.buttonSave->isEnabled());

    emit ui.pdfWidget->SignalCommentChanged();
    // The mark waits for the event loop, so the module that changed the document has finished.
    QCOMPARE(changed.count(), 0);
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QVERIFY(ui.buttonSave->isEnabled());
    QVERIFY(ui.pdfWidget->GetPdfCore()->IsDirty());

    // Every refresh is announced, even without a change of state.
    emit ui.pdfWidget->SignalOutlineChanged();
    emit ui.pdfWidget->SignalPagesChanged();
    // One earlier announcement plus two new ones: signals sent back to back are not merged into
    // one.
    QTRY_COMPARE(changed.count(), 3);
    QCOMPARE(changed.at(2).at(0).toBool(), true);
}

KVTEST_MAIN_APP(TestWindowState, OxApplication)
#include "window_state.moc"
