/*
 * Builds the window frame and routes its buttons and slots to the shared services. InitView()
 * creates the title bar buttons and the page stack, and the page methods then work on that stack.
 * Dialogs live on the stack of the slot that opens them and block it until they are answered.
 * Language, style and activation changes arrive as Qt events, which refresh texts and styles
 * before the base class sees them. Subclasses hook in through the virtual slots, several of which
 * do nothing here.
 */
#include "oxmainwindow.h"

#include "cmessagemanager.h"
#include "creviewhandler.h"
#include "cupgrademanager.h"
#include "oxapplication.h"
#include "reviewwidget.h"
#include "uiabout.h"
#include "uifeedback.h"
#include "uilanguageset.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>

#include <cerrorwidget.h>
#include <cgareportmanager.h>
#include <creddotbutton.h>
#include <cwidgetutils.h>
#include <cwindowtitlebar.h>

namespace {

// Runs a service dialog modally with the dimming mask over window.
void RunMasked(QWKDialog& dialog, QWidget* window)
{
    // The mask has to be up before exec(), which returns only when the dialog is finished.
    dialog.ShowMask(window, false);
    dialog.exec();
}

} // namespace

OxMainWindow::OxMainWindow(QWidget* parent) : QWKMainWindow(parent)
{
    setWindowIcon(QIcon(CWidgetUtils::ReadPng(
        QStringLiteral(":/res/info/%1/app_logo.png").arg(OxApplication::getInstance()->GetProductFlag()))));
    InitView();
    // During construction a subclass override cannot run, so a subclass sets its own texts in its
    // own constructor.
    OxMainWindow::UpdateText();
}

OxMainWindow::~OxMainWindow() = default;

void OxMainWindow::InitView()
{
    // With another kind of title bar no buttons are made and m_messageButton stays null, which is
    // why its users test it.
    auto* bar = qobject_cast<CWindowTitleBar*>(titleBar());
    if (bar) {
        bar->setFixedHeight(40);
        m_messageButton = CWidgetUtils::MakeChildButton<CRedDotButton>(bar, QStringLiteral("message_button"));
        m_messageButton->setFixedSize(28, 28);
        m_messageButton->SetRedDotVisible(false);
        m_messageButton->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        connect(m_messageButton, &QPushButton::clicked, this, &OxMainWindow::SlotClickedMessageCenter);
        bar->AddToolButton(m_messageButton);

        auto* menuButton = CWidgetUtils::MakeChildButton<QPushButton>(bar, QStringLiteral("menu_button"));
        menuButton->setFixedSize(28, 28);
        menuButton->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        bar->AddToolButton(menuButton);
        // The slot is virtual, so a subclass gets the click by overriding SlotClickedMenu()
        // without a new connection.
        connect(menuButton, &QPushButton::clicked, this, &OxMainWindow::SlotClickedMenu);
        // Without a message service in this build there is nothing to show behind the button.
        if (OxApplication::getInstance()->IsPellamProduct() || !CMessageManager::HasMessageService())
            m_messageButton->hide();
    }
    m_pageStack = new QStackedWidget(this);
    setCentralWidget(m_pageStack);
}

void OxMainWindow::AddPage(QWidget* page)
{
    if (m_pageStack)
        m_pageStack->addWidget(page);
}

void OxMainWindow::SetCurrentPage(int index)
{
    if (m_pageStack)
        m_pageStack->setCurrentIndex(index);
}

void OxMainWindow::SetCurrentPage(QWidget* page)
{
    if (m_pageStack && page)
        m_pageStack->setCurrentWidget(page);
}

// Gives -1 both without a stack and with an empty one.
int OxMainWindow::CurrentPageIndex()
{
    return m_pageStack ? m_pageStack->currentIndex() : -1;
}

QWidget* OxMainWindow::CurrentPageWidget()
{
    return m_pageStack ? m_pageStack->currentWidget() : nullptr;
}

QWidget* OxMainWindow::PageWidgetOfIndex(int index)
{
    return m_pageStack ? m_pageStack->widget(index) : nullptr;
}

// An index out of range finds no page and changes nothing. Later pages move down: after removing
// page 1 of 0, 1 and 2, the old page 2 has index 1. Qt leaves the stack as parent of a removed
// page, so a page that must outlive the window needs a new parent.
void OxMainWindow::RemovePage(int index)
{
    if (QWidget* page = PageWidgetOfIndex(index))
        m_pageStack->removeWidget(page);
}

void OxMainWindow::RemovePage(QWidget* page)
{
    if (m_pageStack && page)
        m_pageStack->removeWidget(page);
}

// Centres on the primary screen, whichever screen the window is on. Adding the area's origin
// matters when that screen does not start at 0,0. An 800 x 600 window on a 1920 x 1080 screen at
// 0,0 goes to 560,240.
void OxMainWindow::MoveToCenter()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

// One toast is reused for all errors, so a new text replaces the one showing. The QPointer turns
// null if the toast is deleted, and the next error then makes another. It is centred for the
// current widths only: a 300 px toast in a 1000 px window gets x = 350.
void OxMainWindow::SlotShowErrWidget(QString strErr)
{
    if (!m_errorWidget)
        m_errorWidget = new CErrorWidget(this);
    m_errorWidget->SetErrText(strErr);
    m_errorWidget->ShowAnimation(true);
    m_errorWidget->move((width() - m_errorWidget->width()) / 2, 100);
}

void OxMainWindow::SlotContainUnReadMessage(bool bContain)
{
    if (m_messageButton)
        m_messageButton->SetRedDotVisible(bContain);
}

void OxMainWindow::SlotClickedMessageCenter()
{
    CMessageManager::getInstance()->ShowMessageCenter(this);
    CMessageManager::getInstance()->RequestMessage(QString());
}

void OxMainWindow::SlotRefreshMessages()
{
    CMessageManager::getInstance()->RequestMessage(QString());
    UpdateText();
}

// The second argument separates this automatic check (true) from the one the user asks for in
// SlotClickedUpdate() (false).
void OxMainWindow::SlotAutoCheckUpdate()
{
    CUpgradeManager::getInstance()->ShowCheckUpdate(this, true);
}

void OxMainWindow::SlotClickedUpdate()
{
    CUpgradeManager::getInstance()->ShowCheckUpdate(this, false);
}

void OxMainWindow::SlotClickedFeedback()
{
    UIFeedback dialog(this);
    dialog.SetEmail(QString());
    RunMasked(dialog, this);
}

void OxMainWindow::SlotClickedAbout()
{
    UIAbout dialog(this);
    RunMasked(dialog, this);
}

void OxMainWindow::SlotClickedMenu() {}

// Takes the current values first, lets PopupSettingsBox() ask, then applies only what differs. A
// key missing from the answer reads as an empty string and means no change, so a cancelled dialog
// changes nothing. The base dialog never answers "skin"; a subclass that does gets it applied
// here.
void OxMainWindow::SlotSettings(int nIndex)
{
    OxApplication* app = OxApplication::getInstance();
    const QString skin = app->CurrentSkin();
    const QString language = app->CurrentLanguage();
    QMap<QString, QVariant> languages = app->GetLanguageMap();
    const QMap<QString, QVariant> settings{{QStringLiteral("skin"), skin},
                                           {QStringLiteral("language"), language}};

    const QMap<QString, QVariant> chosen = PopupSettingsBox(settings, languages, nIndex);
    const QString newLanguage = chosen.value(QStringLiteral("language")).toString();
    const QString newSkin = chosen.value(QStringLiteral("skin")).toString();
    if (!newLanguage.isEmpty() && newLanguage != language) {
        app->SetCurrentLanguage(newLanguage);
        // Requested after the switch, so the messages are asked for with the new language already
        // set.
        CMessageManager::getInstance()->RequestMessage(QString());
    }
    if (!newSkin.isEmpty() && newSkin != skin)
        app->SetCurrentSkin(newSkin);
}

QMap<QString, QVariant> OxMainWindow::PopupSettingsBox(const QMap<QString, QVariant>& settings,
                                                       QMap<QString, QVariant>& languages, int index)
{
    Q_UNUSED(index)
    UILanguageSet dialog(this);
    dialog.SetLanguageList(settings.value(QStringLiteral("language")).toString(), languages);
    dialog.ShowMask(this, false);
    QMap<QString, QVariant> result;
    if (dialog.exec() == QDialog::Accepted)
        result.insert(QStringLiteral("language"), dialog.GetLanguage());
    return result;
}

void OxMainWindow::SlotApplicationActivate()
{
    // A hidden window cannot be activated, so it is shown first.
    show();
    activateWindow();
}

void OxMainWindow::SlotApplicationQuit()
{
    // Goes through the normal close event, so a window may still refuse to close.
    close();
}

void OxMainWindow::SlotFirstOpenApp()
{
    OxBase::CGaReportManager* reports = OxBase::CGaReportManager::getInstance(nullptr);
    reports->SendGaReport(QStringLiteral("Install_Success"), QString(), false);
    reports->SendDkReport(QStringLiteral("install"), QStringLiteral("end"));
}

// quit() returns to its caller, so this process still starts the new one before it ends; being
// detached, the new one outlives it. The empty list means that this run's arguments are not passed
// on.
void OxMainWindow::SlotRestartProgram()
{
    QCoreApplication::quit();
    QProcess::startDetached(QCoreApplication::applicationFilePath(), QStringList());
}

void OxMainWindow::SlotMessageCenter()
{
    // Presses the button for 100 ms and then emits clicked, so SlotClickedMessageCenter() runs
    // after this slot has returned.
    if (m_messageButton)
        m_messageButton->animateClick(100);
}

void OxMainWindow::ShowReview(const QString& device)
{
    // An edition without a review service offers no prompt (and records none).
    if (OxApplication::getInstance()->IsPellamProduct() || !CReviewHandler::IsAvailable() ||
        !ReviewWidget::CheckShowReview())
        return;
    ReviewWidget dialog(this);
    dialog.ShowMask(this, false);
    dialog.SetUserToken(QString());
    dialog.SetDevice(device);
    dialog.exec();
}

// Opens the install page once per cache folder, then has the install reported. The static settings
// object fixes its path at the first call and is shared by all windows.
void OxMainWindow::OpenInstallUrl()
{
    // The program folder is read-only on an installed system, so the marker lives in the cache
    // folder, where it persists.
    static QSettings marker(OxApplication::getInstance()->AppCacheDirPath() + QStringLiteral("/temp.plist"),
                            QSettings::NativeFormat);
    if (marker.value(QStringLiteral("install")).toBool())
        return;
    QDesktopServices::openUrl(QUrl(OxApplication::getInstance()->GetInstallUrl()));
    // Stored before the timer fires, so a second call within that second returns early and the
    // reports are not scheduled twice.
    marker.setValue(QStringLiteral("install"), true);
    marker.sync();
    // The timer is tied to this window: if it is destroyed within the second, the slot is not
    // called.
    QTimer::singleShot(1000, this, &OxMainWindow::SlotFirstOpenApp);
}

void OxMainWindow::UpdateText()
{
    if (m_messageButton)
        m_messageButton->setToolTip(QObject::tr("Message Center"));
}

void OxMainWindow::UpdateStyle() {}

// Each case only adds to the normal handling; the event must still reach the base class, whose
// result is returned.
bool OxMainWindow::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::WindowActivate:
        CWidgetUtils::RefreshStyle(titleBar(), "active", true);
        emit SignalWindowActivate();
        break;
    case QEvent::WindowDeactivate:
        CWidgetUtils::RefreshStyle(titleBar(), "active", false);
        break;
    case QEvent::WindowStateChange:
        // The state can change without a click on the button, so its checked look is set from the
        // window. setChecked() emits no clicked signal, so this cannot maximise or restore the
        // window again.
        if (auto* bar = findChild<QWidget*>(QStringLiteral("title_bar"))) {
            if (auto* maxButton = bar->findChild<QPushButton*>(QStringLiteral("max_button")))
                maxButton->setChecked(isMaximized());
        }
        break;
    default:
        break;
    }
    return QWKMainWindow::event(e);
}

void OxMainWindow::changeEvent(QEvent* e)
{
    // Both calls are virtual, so a subclass retranslates or restyles itself by overriding them.
    if (e->type() == QEvent::LanguageChange)
        UpdateText();
    else if (e->type() == QEvent::StyleChange)
        UpdateStyle();
    QWKMainWindow::changeEvent(e);
}

// QObject's handler ignores the event, so a subclass that posts custom events must handle them in
// its own override.
void OxMainWindow::customEvent(QEvent* e)
{
    QObject::customEvent(e);
}
