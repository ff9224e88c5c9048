/*
 * Drives the real Preferences dialog through its widgets and checks what Cancel and Apply do to
 * the settings store, the open window and the default PDF handler. Most tests hand a lambda to
 * RunPreferences, which gives it the dialog to edit and close with a button, and then inspect the
 * returned map, the settings file or the store. The language test opens the dialog from a main
 * window instead. The handler test reads two files kept by a fake xdg-mime script, which has to be
 * on PATH before any dialog is applied.
 */
#include "kvtest.h"
#include "modalguard.h"
#include "prefstestutil.h"

#include <cassocutils.h>
#include <csettingmanager.h>
#include <cvtabwidget.h>
#include <generaloption.h>
#include <oxapplication.h>
#include <oxmainwindow.h>
#include <settingoption.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace PrefsTest;

namespace {

// A missing or unreadable file gives an empty array, so two calls can be compared whether or not
// the file exists yet.
QByteArray UserFileBytes()
{
    QFile file(CSettingManager::UserSettingFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// All these check boxes share one object name, so they are told apart by their order among the
// page's children. An index past the end gives a null pointer, and adding a box earlier on the
// page shifts the indexes used below.
QCheckBox* CheckBox(QWidget* page, int index)
{
    return page->findChildren<QCheckBox*>(QStringLiteral("chk_box")).value(index);
}

// A main window whose Preferences command runs the real dialog, as the program's window does.
class PreferencesWindow : public OxMainWindow
{
public:
    QMap<QString, QVariant> PopupSettingsBox(const QMap<QString, QVariant>& settings,
                                             QMap<QString, QVariant>& languages, int index) override
    {
        return SettingOption::Popup(this, settings, languages, index);
    }
    void OpenPreferences() { SlotSettings(0); }
};

} // namespace

class PrefsDialog : public QObject
{
    Q_OBJECT

    // The desktop's xdg-mime is a slow shell script; a stand-in on PATH records what the program
    // asks of it and keeps the default PDF handler in a file of its own.
    QTemporaryDir m_bin;

    // Trimming removes the newline that echo writes, so the result compares directly with a
    // desktop file name. With no handler set yet the result is empty.
    QString DefaultHandler() const
    {
        QFile file(m_bin.filePath("default"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }

    // One entry per call, holding that call's arguments joined by spaces, oldest first.
    QStringList XdgCalls() const
    {
        QFile file(m_bin.filePath("calls"));
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                   : QStringList();
    }

private slots:
    void initTestCase()
    {
        KvTest::FailOnWarning(QStringLiteral("Preferences dialog"));
        InitEdition();
        const QString script = m_bin.filePath("xdg-mime");
        QFile stub(script);
        QVERIFY(stub.open(QIODevice::WriteOnly));
        // Each call is logged first and then answered by its first two arguments. "default
        // x.desktop application/pdf" stores x.desktop, and "query default application/pdf" prints
        // it back. The final exit 0 makes a query succeed even when no handler has been stored and
        // cat fails.
        stub.write("#!/bin/sh\n"
                   "dir=$(dirname \"$0\")\n"
                   "echo \"$*\" >> \"$dir/calls\"\n"
                   "case \"$1 $2\" in\n"
                   "  'query default') cat \"$dir/default\" 2>/dev/null ;;\n"
                   "  'default '*) echo \"$2\" > \"$dir/default\" ;;\n"
                   "esac\n"
                   "exit 0\n");
        // Closing flushes the script to disk and must come before it is run, since a file still
        // open for writing cannot be executed.
        stub.close();
        // A newly created file has no execute permission, and without it the PATH search would
        // pass over the script.
        QVERIFY(QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner));
        // The folder goes in front so the stub is found before the system's xdg-mime. The old PATH
        // stays behind it because the script itself needs dirname and cat.
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + qgetenv("PATH"));
    }

    // Qt Test calls this before every test function, so settings applied by one test do not carry
    // over to the next.
    void init() { FreshStore(); }

    void opensOnTheGeneralPageWithNoTabChecked()
    {
        RunPreferences([](SettingOption* dialog) {
            QCOMPARE(dialog->findChild<QStackedWidget*>()->currentIndex(), 0);
            auto* tabs = dialog->findChild<CVTabWidget*>();
            for (QPushButton* tab : tabs->findChildren<QPushButton*>())
                QVERIFY(!tab->isChecked());
            QCOMPARE(tabs->findChild<QLabel*>(QStringLiteral("label_rect"))->pos(), QPoint(16, 16));

            QSignalSpy selected(tabs, &CVTabWidget::SignalSelectChanged);
            QPushButton* blankTab = tabs->findChildren<QPushButton*>().value(2);
            // The second click lands on the tab already selected. The count of 2 below shows that
            // the signal is sent for each click, not just for a change of tab.
            blankTab->click();
            blankTab->click();
            QCOMPARE(selected.count(), 2);
            QCOMPARE(selected.last().first().toInt(), 2);
            QCOMPARE(dialog->findChild<QStackedWidget*>()->currentIndex(), 2);
            Press(dialog, "button_cancel");
        });
    }

    void cancelLeavesEverythingAsItWas()
    {
        const QByteArray before = UserFileBytes();
        const QVariantMap result = RunPreferences([](SettingOption* dialog) {
            CheckBox(dialog->findChild<GeneralOption*>(), 1)->setChecked(true);
            // Picking the last entry of every combo box leaves pending edits on several pages at
            // once, so Cancel has something to discard.
            for (QComboBox* box : dialog->findChildren<QComboBox*>(QStringLiteral("combo_box")))
                box->setCurrentIndex(box->count() - 1);
            Press(dialog, "button_cancel");
        });
        // An empty map is how a cancelled dialog reports that there is nothing to apply; the file
        // and the store are then checked separately.
        QVERIFY(result.isEmpty());
        QCOMPARE(UserFileBytes(), before);
        QCOMPARE(CSettingManager::getInstance()->GetGeneralOption().value("Quit_Close").toBool(), false);
    }

    void applyWithoutChangesRewritesTheCurrentValues()
    {
        OxApplication* app = OxApplication::getInstance();
        const QByteArray before = UserFileBytes();
        const QVariantMap result = RunPreferences([](SettingOption* dialog) { Press(dialog, "button_ok"); });
        QCOMPARE(result.value("language").toString(), app->CurrentLanguage());
        QCOMPARE(result.value("skin").toString(), app->CurrentSkin());
        // No widget was touched, yet the bytes must differ: Apply writes the values shown even
        // when they equal the current ones.
        QVERIFY(UserFileBytes() != before);
        CSettingManager* store = CSettingManager::getInstance();
        QCOMPARE(store->GetGeneralOption().value("Restore_View").toBool(), true);
        QCOMPARE(store->GetDisplayOption().value("Page_View").toFloat(), -2.0f);
        QCOMPARE(store->GetDisplayOption().value("Page_Layout").toInt(), 1);
        QCOMPARE(store->GetBlankOption().value("Page_Fixed_Size").toInt(), 4);

        // Dropping the singleton makes the next getInstance call build a new one, so the checks
        // below cover values that outlived the old object. The store pointer must not be used
        // after this line.
        delete store;
        QCOMPARE(CSettingManager::getInstance()->GetBlankOption().value("Page_Custom_Size").toSize(),
                 QSize(210, 297));
        QCOMPARE(CSettingManager::getInstance()->GetDisplayOption().value("Page_View").toFloat(), -2.0f);
    }

    void applySwitchesLanguageAndSkinOfAnOpenWindow()
    {
        OxApplication* app = OxApplication::getInstance();
        // A known starting language and skin make the later switch to German and Dark a real
        // change.
        app->SetCurrentLanguage(QStringLiteral("English"));
        app->SetCurrentSkin(QStringLiteral("Light"));
        PreferencesWindow window;
        auto* label = new QLabel(QStringLiteral("text"));
        label->setObjectName(QStringLiteral("label_normal"));
        window.AddPage(label);
        window.show();
        // The style is normally applied when a widget is first shown; forcing it here makes sure
        // the colour read next is the one from the Light skin.
        label->ensurePolished();
        const QColor lightText = label->palette().color(QPalette::WindowText);

        KvTest::ExpectModal();
        // The timer has to be queued before OpenPreferences, which blocks while the dialog is
        // open. It fires inside the dialog's own event loop, where the dialog is the active modal
        // widget.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<SettingOption*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* general = dialog->findChild<GeneralOption*>();
            auto* language = general->findChild<QComboBox*>(QStringLiteral("combo_box"));
            // The box lists languages by their own names while the application keeps English ones,
            // so choosing "Deutsch" is expected to give "German" below.
            language->setCurrentText(QStringLiteral("Deutsch"));
            general->findChildren<QPushButton*>(QStringLiteral("button_option")).value(2)->click();
            Press(dialog, "button_ok");
        });
        window.OpenPreferences();
        QCOMPARE(app->CurrentLanguage(), QStringLiteral("German"));
        QCOMPARE(app->CurrentSkin(), QStringLiteral("Dark"));
        QCOMPARE(QCoreApplication::translate("QObject", "Cancel"), QStringLiteral("Abbrechen"));
        // Restyling may need further turns of the event loop, so the colour is polled instead of
        // being read once.
        QTRY_VERIFY(label->palette().color(QPalette::WindowText) != lightText);
        // The application object is shared by all tests in this program, so its language and skin
        // are put back for those that follow.
        app->SetCurrentLanguage(QStringLiteral("English"));
        app->SetCurrentSkin(QStringLiteral("Light"));
    }

    void defaultViewerRegistersOnApply()
    {
        const QString entry = OxBase::CAssocUtils::DesktopFileName(
            OxApplication::getInstance()->GetAppValue(QStringLiteral("BundleId")));
        // Earlier tests also press Apply, so traces they may have left in the stub's files are
        // cleared before calls are counted.
        QFile::remove(m_bin.filePath("calls"));
        QFile::remove(m_bin.filePath("default"));
        RunPreferences([](SettingOption* dialog) { Press(dialog, "button_ok"); });
        // The xdg-mime calls run in the background. Each step waits for the running count to reach
        // zero, since the log and handler files could otherwise be read half way through.
        QTRY_COMPARE(OxBase::CAssocUtils::RunningCalls(), 0);
        // With the box left unchecked, Apply must not even query the current handler.
        QVERIFY(XdgCalls().isEmpty());

        RunPreferences([](SettingOption* dialog) {
            CheckBox(dialog->findChild<GeneralOption*>(), 0)->setChecked(true);
            Press(dialog, "button_ok");
        });
        QTRY_COMPARE(OxBase::CAssocUtils::RunningCalls(), 0);
        QVERIFY(CSettingManager::getInstance()->IsDefaultViewer());
        QCOMPARE(DefaultHandler(), entry);
        QVERIFY(QFile::exists(OxBase::CAssocUtils::DesktopFilePath(
            OxApplication::getInstance()->GetAppValue(QStringLiteral("BundleId")))));

        // Already the handler: nothing is registered again.
        const int calls = XdgCalls().size();
        RunPreferences([](SettingOption* dialog) { Press(dialog, "button_ok"); });
        QTRY_COMPARE(OxBase::CAssocUtils::RunningCalls(), 0);
        // Exactly one more line is allowed, and the next check shows it is the query. If 3 calls
        // were logged before, there must now be 4, with no further "default" call.
        QCOMPARE(XdgCalls().size(), calls + 1);
        QVERIFY(XdgCalls().last().startsWith("query default"));

        // Another program took the association: Apply claims it back.
        QFile other(m_bin.filePath("default"));
        // Opening for writing truncates the file, so the other program's name replaces the stored
        // handler. The box is not touched in the next run; the setting saved earlier is what makes
        // Apply register again.
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("other-viewer.desktop\n");
        other.close();
        RunPreferences([](SettingOption* dialog) { Press(dialog, "button_ok"); });
        QTRY_COMPARE(OxBase::CAssocUtils::RunningCalls(), 0);
        QCOMPARE(DefaultHandler(), entry);

        // Clearing the box leaves the registration in place.
        RunPreferences([](SettingOption* dialog) {
            CheckBox(dialog->findChild<GeneralOption*>(), 0)->setChecked(false);
            Press(dialog, "button_ok");
        });
        QTRY_COMPARE(OxBase::CAssocUtils::RunningCalls(), 0);
        // The entry is still the handler, so unchecking stops later claims without undoing the
        // earlier one.
        QCOMPARE(DefaultHandler(), entry);
    }
};

KVTEST_MAIN_APP(PrefsDialog, OxApplication)
#include "prefs_dialog.moc"
