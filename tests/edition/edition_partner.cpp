#include "kvtest.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <csignal>
#include <exception>
#include <iterator>
#include <new>

#include <cfileutils.h>
#include <cgareportmanager.h>
#include <cupgrademanager.h>
#include <documentmenu.h>
#include <editionservices.h>
#include <generaloption.h>
#include <oxapplication.h>
#include <oxmainwindow.h>
#include <uiabout.h>

namespace {

// Reaches the main-window base's rate prompt as the program's own main window does.
class ReviewingWindow : public OxMainWindow
{
public:
    using OxMainWindow::ShowReview;
};

} // namespace

// What the partner edition hides or changes, in each part of the program it touches, against the
// same part in an ordinary edition.
class EditionPartner : public QObject
{
    Q_OBJECT
    OxApplication* App() { return OxApplication::getInstance(); }

    // Starts the edition as a new start would: the user's saved language is English.
    void StartEdition(const QString& type, const QString& domain)
    {
        OxBase::CFileUtils::WriteFileData(App()->AppCacheDirPath() + QStringLiteral("/language"),
                                          QStringLiteral("English"));
        App()->InitProduct(type, domain);
    }

    static void EditionRows()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<bool>("partner");
        QTest::newRow("kv_overseas") << "kv"
                                     << "overseas" << false;
        QTest::newRow("ox_domestic") << "ox"
                                     << "domestic" << false;
        QTest::newRow("pm_domestic") << "pm"
                                     << "domestic" << true;
    }

private slots:
    // The crash handlers and the first usage channel belong to the program's own brands: the
    // partner's edition starts with neither.
    void crashHandlersAndUsageChannel_data() { EditionRows(); }
    void crashHandlersAndUsageChannel()
    {
        QFETCH(QString, type);
        QFETCH(QString, domain);
        QFETCH(bool, partner);
        StartEdition(type, domain);
        // Every row starts from the test's own handlers and an empty event table.
        const int fatal[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
        struct sigaction before[std::size(fatal)] = {};
        for (size_t i = 0; i < std::size(fatal); ++i)
            sigaction(fatal[i], nullptr, &before[i]);
        const std::terminate_handler terminate = std::get_terminate();
        const std::new_handler allocationFailure = std::get_new_handler();
        OxBase::CGaReportManager* reports = OxBase::CGaReportManager::getInstance(nullptr);
        reports->InitGaData(QString(), QString(), QString(), QString());

        InitEditionCrashReporter(*App(), type);
        InitEditionUsageReports(*App(), type, domain);

        QVector<bool> changed;
        for (size_t i = 0; i < std::size(fatal); ++i) {
            struct sigaction now = {};
            sigaction(fatal[i], &before[i], &now);
            changed << (now.sa_handler != before[i].sa_handler);
        }
        changed << (std::set_terminate(terminate) != terminate);
        changed << (std::set_new_handler(allocationFailure) != allocationFailure);
        QCOMPARE(changed, QVector<bool>(changed.size(), !partner));
        // An event of the first channel is known by its table only where the table was read.
        reports->SendGaReport(QStringLiteral("Launch"), QString());
        QCOMPARE(reports->PendingReports().last().value(QStringLiteral("event_name")).toString().isEmpty(),
                 partner);
    }

    void languageIsChineseWithQtsOwnTexts_data() { EditionRows(); }
    void languageIsChineseWithQtsOwnTexts()
    {
        QFETCH(QString, type);
        QFETCH(QString, domain);
        QFETCH(bool, partner);
        StartEdition(type, domain);
        QCOMPARE(App()->CurrentLanguage(), partner ? QStringLiteral("Chinese") : QStringLiteral("English"));
        // Qt's own buttons follow: the library's Chinese catalogue is installed in that edition only.
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
                 partner ? QStringLiteral("取消") : QStringLiteral("Cancel"));
    }

    void messageButtonAndReview_data() { EditionRows(); }
    void messageButtonAndReview()
    {
        QFETCH(QString, type);
        QFETCH(QString, domain);
        QFETCH(bool, partner);
        StartEdition(type, domain);
        {
            // The shipped editions name no service: nothing would answer behind the button.
            ReviewingWindow bare;
            auto* button = bare.findChild<QPushButton*>(QStringLiteral("message_button"));
            QVERIFY(button && button->isHidden());
        }
        // With a service configured, only the partner edition still hides the messages.
        App()->SetAppValue(QStringLiteral("FormalServer"), QStringLiteral("http://127.0.0.1:9"));
        ReviewingWindow window;
        auto* message = window.findChild<QPushButton*>(QStringLiteral("message_button"));
        QVERIFY(message);
        QCOMPARE(message->isHidden(), partner);
        if (partner) {
            // The rate prompt is never offered, so its once-per-version record is never written.
            const QString record = App()->AppCacheDirPath() + QStringLiteral("/review/version.data");
            QFile::remove(record);
            window.ShowReview(QStringLiteral("test"));
            QVERIFY(!QFile::exists(record));
        }
    }

    void automaticUpdateCheck_data() { EditionRows(); }
    void automaticUpdateCheck()
    {
        QFETCH(QString, type);
        QFETCH(QString, domain);
        QFETCH(bool, partner);
        StartEdition(type, domain);
        // The scheduled check then finds no server and sends nothing outside the machine.
        App()->SetAppValue(QStringLiteral("FormalServer"), QString());
        CUpgradeManager* upgrades = CUpgradeManager::getInstance(this);
        const int before = upgrades->AutoCheckCount();
        upgrades->StartAutoCheck();
        QCOMPARE(upgrades->AutoCheckCount(), partner ? before : before + 1);
    }

    void aboutLinksAndCopyright_data() { EditionRows(); }
    void aboutLinksAndCopyright()
    {
        QFETCH(QString, type);
        QFETCH(QString, domain);
        QFETCH(bool, partner);
        StartEdition(type, domain);
        UIAbout about;
        for (const char* name : {"label_link", "label_copyright"}) {
            auto* label = about.findChild<QLabel*>(QLatin1String(name));
            QVERIFY2(label, name);
            QCOMPARE(label->isHidden(), partner);
        }
        // The logo label is named after the product type, and each type's logo has a picture.
        QVERIFY(about.findChild<QLabel*>(QStringLiteral("label_logo_") + type));
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("#label_logo_") + type));
    }

    void mainMenuEntries_data() { EditionRows(); }
    void mainMenuEntries()
    {
        QFETCH(QString, type);
        QFETCH(QString, domain);
        QFETCH(bool, partner);
        StartEdition(type, domain);
        DocumentMenu menus;
        QWidget parent;
        QMenu* main = menus.MainMenu(&parent);
        QStringList visible;
        for (QAction* action : main->actions()) {
            if (!action->isSeparator() && action->isVisible())
                visible << (action->menu() ? QStringLiteral("submenu") : action->text());
        }
        // Preferences, Appearance and About stay in every edition; the partner edition shows only them.
        QCOMPARE(visible.size(), partner ? 3 : 10);
    }

    void preferencesGeneralPage_data() { EditionRows(); }
    void preferencesGeneralPage()
    {
        QFETCH(QString, type);
        QFETCH(QString, domain);
        QFETCH(bool, partner);
        StartEdition(type, domain);
        GeneralOption page;
        int hiddenChecks = 0;
        for (QCheckBox* check : page.findChildren<QCheckBox*>())
            hiddenChecks += check->isHidden() ? 1 : 0;
        QCOMPARE(hiddenChecks, partner ? 1 : 0);
        bool languageHeadingShown = false;
        for (QLabel* label : page.findChildren<QLabel*>()) {
            if (label->text() == GeneralOption::tr("Language") && !label->isHidden())
                languageHeadingShown = true;
        }
        QCOMPARE(languageHeadingShown, !partner);
    }
};

KVTEST_MAIN_APP(EditionPartner, OxApplication)
#include "edition_partner.moc"
