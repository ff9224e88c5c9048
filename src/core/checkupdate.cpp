/*
 * Shows the update check, its answer and the package download in one dialog. The upper stack holds
 * the busy, result and release-notes pages, and the lower one swaps the buttons for a progress
 * bar. Start asks the upgrade handler for a check or uses the data it already holds;
 * SlotCheckResult turns the answer into a page through SetPage. SlotClickedUpdate then tests the
 * package data and starts the downloader, whose signals end in SlotDownloadFinished. While
 * m_downloading is set, check results are ignored. An update type of 5 makes closing the dialog
 * quit the program.
 */
#include "checkupdate.h"

#include "cupgradehandler.h"
#include "oxapplication.h"
#include "oxmultiviewmanager.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <cerrorwidget.h>
#include <cfileutils.h>
#include <cgareportmanager.h>
#include <cgiflabel.h>
#include <cwidgetutils.h>
#include <loggerobject.h>
#include <qwkdialogbar.h>

namespace {

// Empty unless SetQuitFunctionForTests has filled it; QuitProgram tests for that before using it.
std::function<void()>& QuitFunction()
{
    static std::function<void()> quit;
    return quit;
}

std::function<bool(const QString&)>& FolderOpener()
{
    static std::function<bool(const QString&)> open;
    return open;
}

void Report(const char* event)
{
    OxBase::CGaReportManager::getInstance(nullptr)->SendGaReport(QLatin1String(event), QString(), false);
}

// Each page is appended to the stack, so the order of the calls in InitView fixes the indexes that
// SetPage and SetResult use: 0 busy, 1 result, 2 notes. A null name leaves the page without an
// object name.
QWidget* MakeTopPage(QStackedWidget* stack, const char* name)
{
    auto* page = new QWidget(stack);
    if (name)
        page->setObjectName(QLatin1String(name));
    page->setFixedHeight(160);
    stack->addWidget(page);
    return page;
}

QPushButton* MakeButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(96, 28);
    return button;
}

} // namespace

CheckUpdate::CheckUpdate(QWidget* parent) : QWKDialog(parent)
{
    setObjectName(QStringLiteral("CheckUpdate"));
    // The widgets must exist before InitConnect and SetPage, which both use their pointers
    // unchecked.
    InitView();
    InitConnect();
    SetPage(kPageChecking);
    // Any value other than 5 gives ordinary closing. This one holds until a check result brings
    // its own type.
    m_updateType = 1;
    UpdateDownloadLink();
    Report("Update_Popup");
}

CheckUpdate::~CheckUpdate() = default;

void CheckUpdate::InitView()
{
    auto* layout = new QVBoxLayout(contentWidget());
    layout->setSpacing(12);
    layout->setContentsMargins(1, 1, 1, 24);
    titleBar()->SetTitle(QObject::tr("Check for Updates"), false);
    titleBar()->setFixedWidth(528);
    layout->addWidget(titleBar());

    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(12);
    nameRow->setContentsMargins(24, 0, 24, 0);
    auto* logo = new QLabel(this);
    logo->setFixedSize(40, 40);
    const QString type = OxApplication::getInstance()->GetProductType();
    logo->setObjectName(type.isEmpty() ? QStringLiteral("label_logo") : QStringLiteral("label_logo_") + type);
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("label_name"));
    nameRow->addWidget(logo);
    nameRow->addWidget(m_name, 1, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addLayout(nameRow);

    auto* stackRow = new QHBoxLayout;
    stackRow->setContentsMargins(24, 0, 24, 0);
    m_topStack = new QStackedWidget(this);
    m_topStack->setFixedHeight(160);
    stackRow->addWidget(m_topStack);
    layout->addLayout(stackRow);

    QWidget* checking = MakeTopPage(m_topStack, "widget_check");
    auto* checkingBox = new QVBoxLayout(checking);
    checkingBox->setSpacing(12);
    m_busy = new CGifLabel(checking);
    m_busy->setFixedSize(32, 32);
    m_checking = new QLabel(QObject::tr("Checking for updates, please wait..."), checking);
    m_checking->setObjectName(QStringLiteral("label_checking"));
    m_checking->setAlignment(Qt::AlignCenter);
    checkingBox->addStretch();
    checkingBox->addWidget(m_busy, 0, Qt::AlignHCenter);
    checkingBox->addWidget(m_checking, 0, Qt::AlignHCenter);
    checkingBox->addStretch();

    QWidget* result = MakeTopPage(m_topStack, "widget_check");
    auto* resultBox = new QVBoxLayout(result);
    resultBox->setContentsMargins(0, 0, 0, 0);
    resultBox->setAlignment(Qt::AlignVCenter);
    m_icon = new QLabel(result);
    m_icon->setObjectName(QStringLiteral("label_icon"));
    m_icon->setFixedSize(36, 36);
    m_result = new QLabel(result);
    m_result->setObjectName(QStringLiteral("label_normal"));
    // A folder name never reads as markup, and the user can copy it.
    m_result->setTextFormat(Qt::PlainText);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_result->setAlignment(Qt::AlignCenter);
    m_result->setMinimumWidth(420);
    m_result->setWordWrap(true);
    resultBox->addStretch();
    resultBox->addWidget(m_icon, 0, Qt::AlignHCenter);
    resultBox->addWidget(m_result, 0, Qt::AlignHCenter);
    resultBox->addStretch();

    QWidget* notes = MakeTopPage(m_topStack, nullptr);
    auto* notesBox = new QVBoxLayout(notes);
    notesBox->setContentsMargins(0, 0, 0, 0);
    m_notes = new QTextEdit(notes);
    m_notes->setObjectName(QStringLiteral("edit_update"));
    m_notes->setReadOnly(true);
    notesBox->addWidget(m_notes);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(24, 0, 24, 0);
    m_download = new QLabel(this);
    m_download->setObjectName(QStringLiteral("label_download"));
    m_download->setAlignment(Qt::AlignCenter);
    m_download->setWordWrap(true);
    // The inner text keeps "href = Here" as a placeholder that UpdateDownloadLink searches for
    // literally, so the spelling and spaces must match there. The translated word goes into the
    // anchor first, then the whole anchor goes into the translated sentence.
    m_download->setText(
        QObject::tr("Note: You can also visit %1 to download the latest version")
            .arg(QStringLiteral("<a style='color: #0A7CFE;' href = Here>%1</a>").arg(QObject::tr("here"))));
    column->addWidget(m_download);

    m_bottomStack = new QStackedWidget(this);
    auto* buttons = new QWidget(m_bottomStack);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setSpacing(16);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    m_close = MakeButton("button_cancel", buttons);
    m_close->setText(QObject::tr("Close"));
    m_update = MakeButton("button_ok", buttons);
    m_update->setText(QObject::tr("Update"));
    buttonRow->addStretch();
    buttonRow->addWidget(m_close);
    buttonRow->addWidget(m_update);
    buttonRow->addStretch();
    m_bottomStack->addWidget(buttons);

    auto* progress = new QWidget(m_bottomStack);
    progress->setObjectName(QStringLiteral("widget_bottom"));
    auto* progressBox = new QVBoxLayout(progress);
    progressBox->setSpacing(6);
    progressBox->setContentsMargins(0, 0, 0, 0);
    m_progressText = new QLabel(progress);
    m_progressText->setObjectName(QStringLiteral("label_progress"));
    m_progressText->setAlignment(Qt::AlignCenter);
    m_progressText->setFixedHeight(20);
    m_progress = new QProgressBar(progress);
    m_progress->setFixedHeight(6);
    m_progress->setOrientation(Qt::Horizontal);
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 100);
    progressBox->addWidget(m_progressText);
    progressBox->addWidget(m_progress);
    m_bottomStack->addWidget(progress);
    m_bottomStack->setCurrentIndex(0);
    column->addWidget(m_bottomStack);
    layout->addLayout(column);

    // The dialog takes the size its layout asks for and cannot be resized by hand. Hiding the
    // download line therefore also makes it shorter.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CheckUpdate::InitConnect()
{
    connect(m_close, &QPushButton::clicked, this, &CheckUpdate::reject);
    connect(m_update, &QPushButton::clicked, this, &CheckUpdate::SlotClickedUpdate);
    connect(m_download, &QLabel::linkActivated, this, &CheckUpdate::SlotClickLink);
    // The handler is a shared object, so results of checks that this dialog did not start arrive
    // here as well.
    connect(CUpgradeHandler::getInstance(), &CUpgradeHandler::SignalCheckResult, this,
            &CheckUpdate::SlotCheckResult);
    connect(&m_downloader, &OxBase::QtCurlDownloader::signalDownloadProgress, this,
            &CheckUpdate::SlotUpdateProgress);
    connect(&m_downloader, &OxBase::QtCurlDownloader::signalDownloadFinished, this,
            &CheckUpdate::SlotDownloadFinished);
}

// The constructor does not call this, so the name label stays empty until a caller does.
void CheckUpdate::SetProductName()
{
    OxApplication* app = OxApplication::getInstance();
    const bool domestic = app->GetProductDomain() == QLatin1String("domestic");
    m_name->setText(app->GetAppValue(QStringLiteral("Title")) +
                    (domestic ? QStringLiteral(" Linux版") : QStringLiteral(" for Linux")));
}

void CheckUpdate::Start(bool automatic)
{
    // The automatic case starts no new check. Passing 0, the success code, makes SlotCheckResult
    // read the data the handler already holds.
    if (automatic) {
        SlotCheckResult(0);
        return;
    }
    // Without a service the dialog goes straight to its explanation and no request is made, so no
    // result needs to be awaited.
    if (!CUpgradeHandler::IsServiceConfigured()) {
        SetPage(kPageNoService);
        return;
    }
    // The busy page comes first, so a result delivered during the call below replaces it and is
    // not overwritten by it.
    SetPage(kPageChecking);
    CUpgradeHandler::getInstance()->SlotCheckUpdate();
}

void CheckUpdate::SetResult(bool success, const QString& text)
{
    CWidgetUtils::RefreshStyle(m_icon, "success", success);
    m_result->setText(text);
    m_topStack->setCurrentIndex(1);
}

void CheckUpdate::SetPage(int page)
{
    // Each page starts from a stopped animation and a disabled Update button. Only the checking
    // page starts the one and only the update page enables the other, so no case has to undo what
    // an earlier page did. An unknown number leaves the visible page as it is, with both switched
    // off.
    m_busy->stop();
    m_update->setEnabled(false);
    switch (page) {
    case kPageChecking:
        m_busy->start();
        m_topStack->setCurrentIndex(0);
        break;
    case kPageLatest:
        SetResult(true, QObject::tr("You're now running the latest version"));
        break;
    case kPageUpdate:
        m_update->setEnabled(true);
        m_topStack->setCurrentIndex(2);
        break;
    case kPageFailed:
        SetResult(false, QObject::tr("Failed to detect, please check your network"));
        break;
    case kPageNoService:
        SetResult(false, QObject::tr("No update service is configured in this build, so updates "
                                     "cannot be checked here."));
        break;
    case kPageDownloaded:
        SetResult(true, QObject::tr("The update was downloaded and verified. Its folder is now open: "
                                    "install the package, then start %1 again.")
                            .arg(OxApplication::getInstance()->GetAppValue(QStringLiteral("Title"))));
        break;
    case kPageDownloadedFolderClosed:
        // The two-argument form of arg fills both places in one pass. With two chained calls, a
        // folder name containing "%2" would itself be taken for a placeholder.
        SetResult(true, QObject::tr("The update was downloaded and verified, but its folder could not be "
                                    "opened. The package is in %1: install it, then start %2 again.")
                            .arg(QDir::toNativeSeparators(m_packageFolder),
                                 OxApplication::getInstance()->GetAppValue(QStringLiteral("Title"))));
        break;
    default:
        break;
    }
}

QString CheckUpdate::BuildReleaseNotes(const QString& version, const QString& notes)
{
    // HTML treats a line feed as mere space, so each one becomes a break tag. Notes of "a" and "b"
    // on two lines give "What's new:<br/>a<br/>b".
    QString body = QStringLiteral("What's new:\n") + notes;
    body.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return QStringLiteral("<p style='line-height:100%;font-size:14px; font-weight: bold;'>Version:") +
           version + QStringLiteral("</p><p style='line-height:120%;'>") + body + QStringLiteral("</p>");
}

void CheckUpdate::SlotCheckResult(int result)
{
    // A check that ends while a package downloads changes nothing under the running download.
    if (m_downloading)
        return;
    // Any code but 0 counts as a failed check, and the handler's data is then not read.
    if (result != 0) {
        SetPage(kPageFailed);
        return;
    }
    const QVariantMap data = CUpgradeHandler::getInstance()->GetUpdateData();
    const bool needUpdate = data.value(QStringLiteral("need_update")).toBool();
    m_updateType = data.value(QStringLiteral("update_type")).toInt();
    if (!needUpdate) {
        SetPage(kPageLatest);
        return;
    }
    // The text is filled in before SetPage shows it, so notes from an earlier answer do not appear
    // first.
    m_notes->setHtml(BuildReleaseNotes(data.value(QStringLiteral("version")).toString(),
                                       data.value(QStringLiteral("release_note")).toString()));
    SetPage(kPageUpdate);
    // For type 5 the label announces what reject then does: it ends the program instead of closing
    // the dialog.
    m_close->setText(m_updateType == 5 ? QObject::tr("Exit Program") : QObject::tr("Close"));
}

void CheckUpdate::UpdateDownloadLink()
{
    const QString address = CUpgradeHandler::getInstance()->GetDownloadUrl(false);
    // Without an update service the edition's download address stands for nothing real: no link.
    const bool linked = CUpgradeHandler::IsServiceConfigured() &&
                        CUpgradeHandler::IsWebAddress(QUrl(address, QUrl::TolerantMode));
    // The line is hidden unless a service is configured and the address passes the web address
    // test, so the placeholder link is not left visible.
    m_download->setVisible(linked);
    if (!linked)
        return;
    QString text = m_download->text();
    // This works once per dialog: after the replacement the placeholder is gone, and a second call
    // would leave the first address in place.
    text.replace(QStringLiteral("href = Here"), QStringLiteral("href = %1").arg(address));
    m_download->setText(text);
}

void CheckUpdate::SlotClickLink(QString link)
{
    // The link text is ignored, because the handler opens the download page without being given an
    // address.
    Q_UNUSED(link)
    Report("Update_Start");
    if (!CUpgradeHandler::getInstance()->OpenDownloadPage())
        ShowErrorTip(QObject::tr("The download page could not be opened."));
}

void CheckUpdate::SlotClickedUpdate()
{
    Report("Update_Start");
    OxBase::CGaReportManager::getInstance(nullptr)->SendDkReport(QStringLiteral("update"),
                                                                 QStringLiteral("start"));
    // An empty text hides the message of an earlier attempt before the new one begins.
    ShowErrorTip(QString());
    // The progress page covers both buttons, so Update cannot be clicked again during a download.
    // Every early exit below goes through DownloadFailed, which brings the buttons back.
    m_bottomStack->setCurrentIndex(1);
    // A total of 0 sets the bar and its text to 0%, clearing what a previous attempt left there.
    SlotUpdateProgress(0, 0, QString());

    const QVariantMap data = CUpgradeHandler::getInstance()->GetUpdateData();
    const QString address = CUpgradeHandler::AppendVersionQuery(
        data.value(QStringLiteral("pkg_url")).toString(), data.value(QStringLiteral("version")).toString());
    const QUrl url(address, QUrl::TolerantMode);
    if (!CUpgradeHandler::IsWebAddress(url)) {
        OX_LOG_ERROR(QStringLiteral("update package not fetched: its address is not an http(s) address"));
        DownloadFailed(QObject::tr("Update failed, please try again"));
        return;
    }
    // The package is handed over only when it is exactly the file the answer describes.
    const qint64 size = data.value(QStringLiteral("pkg_size")).toLongLong();
    const QByteArray digest = data.value(QStringLiteral("pkg_sha256")).toString().trimmed().toLatin1();
    // A missing or non-numeric size reads as 0 and a missing digest as an empty string, so an
    // incomplete answer is refused here. The digest must be exactly 64 hexadecimal digits; 63, or
    // one other character among them, fails.
    if (size <= 0 || !QRegularExpression(QStringLiteral("^[0-9a-fA-F]{64}$"))
                          .match(QString::fromLatin1(digest))
                          .hasMatch()) {
        OX_LOG_ERROR(
            QStringLiteral("update package not fetched: the answer gives no size and SHA-256 to check it"));
        DownloadFailed(QObject::tr("This update cannot be verified, so it was not downloaded. Please "
                                   "download it from the website."));
        return;
    }
    // The flag is set before the download starts, so a finish signalled from within StartDownload
    // still leaves it false. The expected size and digest are likewise handed over before the
    // transfer they apply to.
    m_downloading = true;
    m_downloader.SetExpectedFile(size, digest);
    m_downloader.StartDownload(url, CUpgradeHandler::PackageFolder());
}

void CheckUpdate::SlotUpdateProgress(qint64 received, qint64 total, QString speed)
{
    Q_UNUSED(speed)
    int percent = 0;
    // An unknown total arrives as 0 and must not be divided by, so it shows 0%. Otherwise the
    // fraction is cut off: 1 of 3 bytes gives 33.
    if (received > 0 && total > 0)
        percent = int(received * 100.0 / total);
    m_progress->setValue(percent);
    m_progressText->setText(QStringLiteral("%1%").arg(percent));
    // Draws the bar at once instead of waiting for the event loop to get to it.
    m_progress->repaint();
}

void CheckUpdate::SlotDownloadFinished(bool success, QString file)
{
    // Cleared first, so check results count again whether the download succeeded or not.
    m_downloading = false;
    Report("Update_End");
    OxBase::CGaReportManager::getInstance(nullptr)->SendDkReport(QStringLiteral("update"),
                                                                 QStringLiteral("end"));
    if (!success) {
        // The downloader's own reason separates a package that differs from the announced size or
        // digest from an ordinary transfer failure, which gets the general message.
        if (m_downloader.LastFailure() == OxBase::QtCurlDownloader::Failure::Mismatch)
            DownloadFailed(QObject::tr("The downloaded update did not match the published package and "
                                       "was deleted. Please try again."));
        else
            DownloadFailed(QObject::tr("Update failed, please try again"));
        return;
    }
    // No installer program exists here: the checked package is shown in its folder for the
    // user to install with the system's package tools.
    OX_LOG_INFO(QStringLiteral("update package downloaded and verified"));
    m_bottomStack->setCurrentIndex(0);
    // SetPage puts this folder into its text when the desktop could not open it, so it has to be
    // stored before that call.
    m_packageFolder = QFileInfo(file).absolutePath();
    const bool shown =
        FolderOpener() ? FolderOpener()(file) : OxBase::CFileUtils::OpenFolderAndSelectFile(file);
    if (!shown)
        OX_LOG_ERROR(QStringLiteral("the desktop did not open the update package's folder"));
    // Either page disables Update, so the same package is not fetched again from here. A folder
    // that did not open still counts as a successful download.
    SetPage(shown ? kPageDownloaded : kPageDownloadedFolderClosed);
}

// Also serves attempts refused before any transfer began. The upper stack is not touched, so the
// notes stay visible with Update enabled and the user can try again.
void CheckUpdate::DownloadFailed(const QString& tip)
{
    m_downloading = false;
    m_bottomStack->setCurrentIndex(0);
    ShowErrorTip(tip);
}

void CheckUpdate::ShowErrorTip(const QString& text)
{
    // The tip is created on first need, so hiding it before any error was shown does nothing. As a
    // child of the dialog it is deleted with it.
    if (!m_errorTip) {
        if (text.isEmpty())
            return;
        m_errorTip = new CErrorWidget(this);
    }
    if (text.isEmpty()) {
        m_errorTip->hide();
        return;
    }
    // A fixed width the messages wrap in: the longer ones take two lines.
    m_errorTip->SetWidgetFixedWidth(440);
    m_errorTip->SetErrText(text);
    m_errorTip->ShowAnimation(false);
    // The size has to be settled before the move, since centring uses the tip's width. With a
    // dialog 530 wide and a tip of 440, the left edge lies at 45.
    m_errorTip->adjustSize();
    m_errorTip->move((width() - m_errorTip->width()) / 2, 180);
}

void CheckUpdate::reject()
{
    Report("Update_Close");
    // For type 5 the dialog is not closed here, because the user may still cancel the quit at a
    // question about unsaved documents.
    if (m_updateType == 5) {
        QuitProgram();
        return;
    }
    QWKDialog::reject();
}

void CheckUpdate::closeEvent(QCloseEvent* event)
{
    if (m_updateType == 5) {
        // Ignoring the event keeps the dialog open while the program's windows are asked to close.
        // The window's close button thus follows the same rule as the Close button.
        event->ignore();
        QuitProgram();
        return;
    }
    QWKDialog::closeEvent(event);
}

void CheckUpdate::SetQuitFunctionForTests(std::function<void()> quit)
{
    // The function is kept for the whole process, not per dialog. Passing an empty one restores
    // the real quit.
    QuitFunction() = std::move(quit);
}

void CheckUpdate::SetFolderOpenerForTests(std::function<bool(const QString&)> open)
{
    // The opener gets the package file's path and answers whether the folder was shown. An empty
    // one brings back the desktop call.
    FolderOpener() = std::move(open);
}

void CheckUpdate::QuitProgram()
{
    if (QuitFunction()) {
        QuitFunction()();
        return;
    }
    // The windows close one after another, each asking about its unsaved documents; the program
    // ends with the last of them, and a cancelled question keeps it running.
    OxMultiViewManager* manager = OxMultiViewManager::Instance();
    // Without a manager or an open window nothing would be left whose closing could end the
    // program, so the event loop is told to quit directly.
    if (manager && manager->WindowsCount() > 0)
        manager->CloseAllMainViews();
    else
        QCoreApplication::quit();
}
