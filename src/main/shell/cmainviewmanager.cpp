#include "cmainviewmanager.h"

#include "cinstancelistener.h"
#include "csingleinstanceguard.h"
#include "ctabbar.h"
#include "mainview.h"

#include <QApplication>
#include <QDate>
#include <QRegularExpression>
#include <QTimer>
#include <QVersionNumber>

#include <cfileutils.h>
#include <cfirstpainthold.h>
#include <cgareportmanager.h>
#include <crecentmanager.h>
#include <csettingmanager.h>
#include <csystemutils.h>
#include <loggerobject.h>
#include <mainbox.h>
#include <oxapplication.h>
#include <toolbox.h>

namespace {

CMainViewManager* g_manager = nullptr;

// A window held for its first paint (see OpenStartupArguments) paints once the document it opened
// shows its first screen, and at once when it opened none.
void ReleaseWhenFirstScreenDrawn(MainView* view)
{
    if (!CFirstPaintHold::IsHeld(view))
        return;
    auto* box = qobject_cast<MainBox*>(view->CurrentPageWidget());
    if (!box || box->IsFirstScreenDrawn()) {
        CFirstPaintHold::Release(view);
        return;
    }
    QObject::connect(box, &MainBox::SignalFirstScreenDrawn, view, [view] { CFirstPaintHold::Release(view); });
}

} // namespace

CMainViewManager* CMainViewManager::getInstance()
{
    if (!g_manager)
        g_manager = new CMainViewManager;
    return g_manager;
}

CMainViewManager::CMainViewManager() : OxMultiViewManager(nullptr)
{
    CSettingManager::getInstance(this);
    connect(this, &CMainViewManager::SignalSemaphoreWrite, this, &CMainViewManager::SlotSemaphoreWrite);
    if (OxApplication* app = OxApplication::getInstance()) {
        connect(app, &OxApplication::SignalOpenFileEvent, this, &CMainViewManager::SlotOpenFileEvent);
        connect(app, &OxApplication::SignalAppActivateEvent, this, &CMainViewManager::ActivateAllMainViews);
        app->installEventFilter(this);
    }
    CTabBar::SetPageCheck(&CMainViewManager::IsKnownPage);
    m_themeTimer.setSingleShot(true);
    m_themeTimer.setInterval(1000);
    connect(&m_themeTimer, &QTimer::timeout, this, &CMainViewManager::SlotThemeChanged);
    QTimer::singleShot(1000, this, &CMainViewManager::SlotOpenApp);
}

void CMainViewManager::StartListenThread(const QString& bundleId)
{
    if (!m_listener) {
        m_listener = new CInstanceListener(this);
        connect(m_listener, &CInstanceListener::SignalArgumentsReceived, this,
                &CMainViewManager::SignalSemaphoreWrite);
    }
    m_listener->Start(bundleId);
}

QWidget* CMainViewManager::CreateMainView(QWidget*)
{
    auto* window = new MainView(nullptr);
    connect(window, &MainView::SignalMainViewClosed, this, &CMainViewManager::SlotMainViewClosed);
    connect(window, &OxMainWindow::SignalWindowActivate, this, [this, window] { SetCurrentView(window); });
    // A window destroyed without its close report is forgotten too, so the list never holds a
    // dangling window.
    connect(window, &QObject::destroyed, this, [this, window] { RemoveMainView(window); });
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_mainViews.append(window);
    InitData();
    return window;
}

void CMainViewManager::RemoveMainView(QWidget* window)
{
    OxMultiViewManager::RemoveMainView(window);
}

void CMainViewManager::SlotMainViewClosed(bool closed)
{
    if (!closed) {
        m_closeAll = false;
        return;
    }
    RemoveMainView(qobject_cast<QWidget*>(sender()));
    if (m_closeAll)
        CloseAllMainViews();
}

void CMainViewManager::CloseAllMainViews()
{
    m_closeAll = true;
    if (!m_mainViews.isEmpty())
        m_mainViews.first()->close();
}

void CMainViewManager::DestroyMainViews()
{
    m_closeAll = false;
    const QList<QWidget*> windows = m_mainViews;
    for (QWidget* window : windows) {
        if (auto* view = qobject_cast<MainView*>(window))
            view->ReleaseDocuments();
        delete window;
    }
    delete m_toolBox.data();
    // Pages and windows handed to deleteLater while going: no event loop runs to take them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CMainViewManager::ActivateAllMainViews()
{
    for (QWidget* window : qAsConst(m_mainViews)) {
        if (auto* view = qobject_cast<MainView*>(window))
            view->BringToFront();
    }
}

bool CMainViewManager::IsFileOpened(const QString& path, const QVariantMap& options)
{
    for (QWidget* window : qAsConst(m_mainViews)) {
        auto* view = qobject_cast<MainView*>(window);
        if (view && view->ShowOpenedFile(path, options))
            return true;
    }
    return false;
}

bool CMainViewManager::IsFileShown(const QString& path) const
{
    for (QWidget* window : m_mainViews) {
        auto* view = qobject_cast<MainView*>(window);
        if (!view)
            continue;
        for (int i = 0; i < view->TabBar()->GetCount(); ++i) {
            auto* box = qobject_cast<MainBox*>(view->TabBar()->GetTabItem(i).widget);
            if (box && OxBase::CFileUtils::IsTheSameFile(box->GetDocumentFilePath(), path))
                return true;
        }
    }
    return false;
}

void CMainViewManager::OpenArguments(const QStringList& arguments)
{
    OpenFilesLater(FileArguments(arguments), 200);
}

void CMainViewManager::OpenStartupArguments(const QStringList& arguments)
{
    const QStringList files = FileArguments(arguments);
    if (!files.isEmpty()) {
        if (auto* view = qobject_cast<MainView*>(CurrentView())) {
            view->HoldStartPage(true);
            // Its first paint shows the document's first page, not an empty one painted over a moment
            // later (see ReleaseWhenFirstScreenDrawn).
            CFirstPaintHold::Hold(view);
        }
    }
    // Read once the window shows, while it goes on answering; what starts next and needs the
    // documents (a driver of the program) waits for them through MainBox::AfterReads.
    OpenFilesLater(files, 0);
}

void CMainViewManager::SlotSemaphoreWrite(const QStringList& arguments)
{
    OpenArguments(arguments);
}

void CMainViewManager::SlotOpenFileEvent(const QString& path)
{
    OpenFilesLater(path.isEmpty() ? QStringList() : QStringList{path}, 200);
}

void CMainViewManager::OpenFilesLater(const QStringList& paths, int delayMs, const QVariantMap& extra)
{
    if (!CurrentView()) {
        QWidget* window = CreateMainView(nullptr);
        SetCurrentView(window);
        window->show();
    }
    auto* view = qobject_cast<MainView*>(CurrentView());
    if (!view)
        return;
    // A window that is not shown yet (the first one, before main shows it) comes up on its own.
    if (view->isVisible())
        view->BringToFront();
    if (paths.isEmpty())
        return;
    QPointer<MainView> target(view);
    QTimer::singleShot(delayMs, view, [target, paths, extra] {
        if (!target)
            return;
        // Files asked for while others are read open after them, in turn; what is told of them
        // then names them.
        const bool queued = MainBox::ReadsGoOn();
        MainBox::AfterReads(target, [target, paths, extra, queued] {
            target->OpenFiles(paths, extra, queued);
            ReleaseWhenFirstScreenDrawn(target);
            // After the new tab's selection, which comes on a later turn: a start page that is no
            // longer shown by then stays unbuilt.
            QMetaObject::invokeMethod(
                target, [target] { target->HoldStartPage(false); }, Qt::QueuedConnection);
        });
    });
}

void CMainViewManager::SlotToolBoxOpenPDF(QString path, QString password)
{
    OpenFilesLater(path.isEmpty() ? QStringList() : QStringList{path}, 200,
                   password.isEmpty() ? QVariantMap() : QVariantMap{{QStringLiteral("password"), password}});
}

void CMainViewManager::OpenToolBox(const QString& path, const QString& password, const QVariant& tool)
{
    if (!m_toolBox) {
        m_toolBox = ToolBox::CreateToolBox(nullptr);
        connect(m_toolBox, &ToolBox::SignalToolBoxOpenPDF, this, &CMainViewManager::SlotToolBoxOpenPDF);
    }
    m_toolBox->BringToFront();
    m_toolBox->show();
    m_toolBox->AddOperateFile(path, password, tool);
}

bool CMainViewManager::nativeEventFilter(const QByteArray&, void*, long*)
{
    // The desktop's colour-scheme switch reaches Qt as a theme change event (see eventFilter).
    return false;
}

bool CMainViewManager::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ThemeChange)
        RequestThemeUpdate();
    return OxMultiViewManager::eventFilter(watched, event);
}

void CMainViewManager::RequestThemeUpdate()
{
    // Every window gets the event of one switch: apply the theme once, a second after the first.
    if (!m_themeTimer.isActive())
        m_themeTimer.start();
}

void CMainViewManager::SlotThemeChanged()
{
    if (OxApplication* app = OxApplication::getInstance())
        app->OnThemeChanged();
}

void CMainViewManager::SlotOpenApp()
{
    OxApplication* app = OxApplication::getInstance();
    OxBase::CGaReportManager* reports = OxBase::CGaReportManager::getInstance(nullptr);
    reports->SendGaReport(QStringLiteral("Launch"), QString(), false);
    reports->SendDkReport(QStringLiteral("mf_show"), QStringLiteral("none"));
    const QString appVersion = app->GetAppValue(QStringLiteral("AppVersion"));
    const QVersionNumber version = QVersionNumber::fromString(appVersion);
    const QString tag = QStringLiteral("V%1.%2.%3_Win")
                            .arg(version.majorVersion())
                            .arg(version.minorVersion())
                            .arg(version.microVersion());
    const QString cache = app->AppCacheDirPath();

    const QString duaFile = cache + QStringLiteral("/dua.data");
    const QString dua = OxBase::CFileUtils::ReadFileData(duaFile);
    const QDate today = QDate::currentDate();
    QDate stored = today;
    if (dua.size() == 10)
        stored = QDate::fromString(dua, QStringLiteral("yyyy-MM-dd"));
    if (dua.isEmpty() || (dua.size() == 10 && (!stored.isValid() || stored < today))) {
        OxBase::CFileUtils::WriteFileData(duaFile, today.toString(QStringLiteral("yyyy-MM-dd")));
        reports->SendGaReport(QStringLiteral("User_Count"), QStringLiteral("DAU_%1").arg(tag), false);
    }

    const QString versionFile = cache + QStringLiteral("/version.data");
    const QString storedVersion = OxBase::CFileUtils::ReadFileData(versionFile);
    if (storedVersion.isEmpty() ||
        QVersionNumber::compare(QVersionNumber::fromString(storedVersion), version) < 0)
        OxBase::CFileUtils::WriteFileData(versionFile, appVersion);

    QString product = app->GetAppValue(QStringLiteral("ProductName"));
    product.remove(QRegularExpression(QStringLiteral("\\s")));
    if (OxBase::CSystemUtils::IsNewUser(app->GetAppValue(QStringLiteral("BrandName")), product))
        reports->SendGaReport(QStringLiteral("User_Count"), QStringLiteral("New_User_%1").arg(tag), false);
}

void CMainViewManager::RegisterPage(QWidget* page)
{
    for (int i = m_pages.size() - 1; i >= 0; --i) {
        if (!m_pages.at(i))
            m_pages.removeAt(i);
    }
    if (page && !IsKnownPage(page))
        m_pages.append(page);
}

bool CMainViewManager::IsKnownPage(QWidget* page)
{
    if (!g_manager || !page)
        return false;
    // Compared by address only: a forged address is never followed.
    for (const QPointer<QWidget>& known : qAsConst(g_manager->m_pages)) {
        if (known && known.data() == page)
            return true;
    }
    return false;
}
