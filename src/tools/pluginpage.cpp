/*
 * Finds, checks, installs and signs for the converter plug-in, and runs the page that downloads
 * it. The static functions work on two folders, the user's own and the one shipped with the
 * program; CheckPluginDir judges either, and the path functions build on its verdict. On the page
 * a click starts the download, SlotDownloadFinished passes the file to InstallArchive, and the
 * result picks the next page of the stack. A failed download clicks the install button again, so
 * first attempts and retries share one path, told apart by m_retry. The page emits
 * SignalPluginInstallFinished only after the new folder is in place.
 */
#include "pluginpage.h"

#include <cfileutils.h>
#include <cgareportmanager.h>
#include <cjsonreader.h>
#include <csystemutils.h>
#include <loggerobject.h>
#include <oxapplication.h>
#include <qtcurldownloader.h>
#include <zipmanager.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QVersionNumber>

// Paths relative to the plug-in folder. InstallArchive tests the same list in its staging folder,
// so a name added here is demanded of new archives as well as of installed plug-ins.
const QStringList kPluginRequiredJars = {QStringLiteral("bin/pdf_tool")};
// Both bounds are inclusive and equal, so exactly one version passes. Raise them together with the
// plug-in, or CheckPluginDir will report 2 for it.
const char* const kPluginMinVersion = "1.0.0.0";
const char* const kPluginMaxVersion = "1.0.0.0";

namespace {

const char kArchiveName[] = "pdf-linux-x64_v1.0.0.zip";

// Returns an empty string when there is no application object, which callers handle like a value
// that is not set.
QString AppValue(const QString& key)
{
    OxApplication* app = OxApplication::getInstance();
    return app ? app->GetAppValue(key) : QString();
}

QString AppDir()
{
    OxApplication* app = OxApplication::getInstance();
    return app ? app->AppDirPath() : QCoreApplication::applicationDirPath();
}

// The plug-in folder without its trailing slash, for the sibling staging and backup folders.
QString PluginDirNoSlash()
{
    QString dir = PluginPage::PluginDirPath();
    // Relies on PluginDirPath ending in a slash. With "pdf_tool/" cut to "pdf_tool", the suffixes
    // give the siblings "pdf_tool.staging" and "pdf_tool.old"; with the slash left on, both would
    // lie inside the folder that is about to be renamed.
    dir.chop(1);
    return dir;
}

// Returns lower-case hex, or an empty string when the file cannot be opened or read to its end.
// The hash reads from the device itself, so the archive is not loaded into memory as a whole.
QString FileSha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

void SendReport(const QString& event)
{
    OxBase::CGaReportManager::getInstance(nullptr)->SendGaReport(event, QString(), false);
}

// Shared by the whole process, not kept per page.
bool s_jarRefreshed = false;

} // namespace

// ---- plug-in interface ----

QString PluginPage::PluginDirPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/tools/pdf_tool/");
}

namespace {
QString s_shippedDirForTest;
}

QString PluginPage::ShippedPluginDirPath()
{
    if (!s_shippedDirForTest.isEmpty())
        return s_shippedDirForTest;
    return AppDir() + QStringLiteral("/tools/pdf_tool/");
}

void PluginPage::SetShippedPluginDirForTest(const QString& dir)
{
    s_shippedDirForTest = dir;
}

QString PluginPage::ActivePluginDirPath()
{
    // The user's own plug-in wins while it is whole and of a version this program speaks; an
    // installed package ships one beside the program, used when the user has none that fits.
    const QString user = PluginDirPath();
    // Looked up on disk at each call and not cached, so a plug-in installed while the program runs
    // is picked up by the next call.
    if (CheckPluginDir(user) == 0)
        return user;
    const QString shipped = ShippedPluginDirPath();
    return CheckPluginDir(shipped) == 0 ? shipped : user;
}

QString PluginPage::JavaPath()
{
    // The same relative path stands in kPluginRequiredJars; change both together, or the check
    // will pass for a program that is not the one started.
    return ActivePluginDirPath() + QStringLiteral("bin/pdf_tool");
}

QString PluginPage::JarPath()
{
    return ActivePluginDirPath() + QStringLiteral("pdf_tool.conf");
}

// The names are appended directly, so dir must end in a slash. Missing files are tested first: a
// folder that lacks one gives 1 whatever its version is.
int PluginPage::CheckPluginDir(const QString& dir)
{
    for (const QString& name : kPluginRequiredJars) {
        if (!QFileInfo::exists(dir + name))
            return 1;
    }
    // A missing or non-text version stays at 0.0.0, which is below the minimum, so such a folder
    // gives 2 and not 1.
    QString text = QStringLiteral("0.0.0");
    const QJsonValue value =
        OxBase::CJsonReader::ParseJsonFile(dir + QStringLiteral("plugin.json"), QStringLiteral("version"));
    if (value.isString())
        text = value.toString();
    const QVersionNumber version = QVersionNumber::fromString(text);
    if (QVersionNumber::compare(version, QVersionNumber::fromString(QLatin1String(kPluginMinVersion))) < 0 ||
        QVersionNumber::compare(version, QVersionNumber::fromString(QLatin1String(kPluginMaxVersion))) > 0)
        return 2;
    return 0;
}

int PluginPage::CheckPlugin()
{
    const QString user = PluginDirPath();
    const int check = CheckPluginDir(user);
    if (check == 0) {
        // Only a user folder that passed the check is refreshed; the shipped folder is the source
        // of that copy.
        RefreshJar();
        return 0;
    }
    // When neither folder is ready, the caller gets the user folder's result, because that is the
    // folder an install will replace.
    return CheckPluginDir(ShippedPluginDirPath()) == 0 ? 0 : check;
}

void PluginPage::RefreshJar()
{
    if (s_jarRefreshed)
        return;
    // Set before the copy, so there is one attempt per process even if the files are absent or the
    // copy fails.
    s_jarRefreshed = true;
    const QString shipped = ShippedPluginDirPath() + QStringLiteral("pdf_tool.conf");
    const QString installed = PluginDirPath() + QStringLiteral("pdf_tool.conf");
    if (QFileInfo::exists(shipped) && QFileInfo::exists(PluginDirPath()))
        OxBase::CFileUtils::CopyFileHandle(shipped, installed, true);
}

// Takes the Base64 text and not the path itself. PluginProcess::Arguments passes the very bytes it
// puts after "-o", and the two must stay identical for the signature to match. An empty key is
// only logged here; a digest is still returned.
QString PluginPage::SignValue(const QByteArray& base64Output)
{
    const QString key = AppValue(QStringLiteral("PluginSignKey"));
    if (key.isEmpty())
        OX_LOG_ERROR(QStringLiteral("the edition sets no plug-in signing key; plug-in runs will be refused"));
    return OxBase::CSystemUtils::GetStringMd5(key + QString::fromUtf8(base64Output) + key);
}

QUrl PluginPage::DownloadUrl()
{
    const QString configured = AppValue(QStringLiteral("PluginUrl"));
    if (configured.isEmpty())
        return QUrl::fromLocalFile(AppDir() + QStringLiteral("/tools/") + QLatin1String(kArchiveName));
    const QUrl url(configured);
    // An address with a scheme is used as it stands. A relative one, such as "plugins/a.zip", is
    // resolved against "FormalServer" by the usual URL rules, so a base path without a closing
    // slash loses its last segment.
    if (!url.scheme().isEmpty())
        return url;
    return QUrl(AppValue(QStringLiteral("FormalServer"))).resolved(url);
}

QString PluginPage::ExpectedSha256()
{
    QString digest = AppValue(QStringLiteral("PluginSha256")).trimmed();
    if (digest.isEmpty()) {
        const QString shipped = OxBase::CFileUtils::ReadFileData(
            AppDir() + QStringLiteral("/tools/") + QLatin1String(kArchiveName) + QStringLiteral(".sha256"));
        // Takes the first word of the digest file: "ab12  pdf.zip" gives "ab12". Skipping empty
        // sections keeps that true when the text begins with blanks.
        digest = shipped.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0, QString::SectionSkipEmpty);
    }
    return digest.toLower();
}

bool PluginPage::InstallArchive(const QString& zipPath, const QString& expectedSha256)
{
    if (expectedSha256.isEmpty()) {
        OX_LOG_ERROR(QStringLiteral("plug-in archive refused: no SHA-256 is configured to check it against"));
        return false;
    }
    const QString actual = FileSha256(zipPath);
    // An empty actual digest means the archive could not be read. Both sides are lower case here,
    // since FileSha256 writes lower-case hex.
    if (actual.isEmpty() || actual != expectedSha256.toLower()) {
        OX_LOG_ERROR(
            QStringLiteral("plug-in archive %1 refused: its SHA-256 is not the expected one").arg(zipPath));
        return false;
    }
    const QString target = PluginDirNoSlash();
    const QString staging = target + QStringLiteral(".staging");
    const QString backup = target + QStringLiteral(".old");
    // Clears what an interrupted earlier install may have left, so that old files cannot make an
    // incomplete archive look whole.
    QDir(staging).removeRecursively();
    bool ok = OxBase::ZipManager::UnzipFile(zipPath, staging);
    for (const QString& name : kPluginRequiredJars)
        ok = ok && QFileInfo::exists(staging + QLatin1Char('/') + name);
    if (!ok) {
        OX_LOG_ERROR(QStringLiteral("plug-in archive %1 refused: it does not unpack into a whole plug-in")
                         .arg(zipPath));
        QDir(staging).removeRecursively();
        return false;
    }
    // The backup name must be free before the rename below, because a folder cannot be renamed
    // onto one that exists and has content.
    QDir(backup).removeRecursively();
    const bool hadOld = QFileInfo::exists(target);
    if (hadOld && !QDir().rename(target, backup)) {
        OX_LOG_ERROR(QStringLiteral("cannot move the old plug-in folder %1 aside").arg(target));
        QDir(staging).removeRecursively();
        return false;
    }
    // Until this point the new plug-in exists only in staging. If the move fails, the old folder
    // gets its name back, provided there was one.
    if (!QDir().rename(staging, target)) {
        OX_LOG_ERROR(QStringLiteral("cannot move the new plug-in into %1").arg(target));
        if (hadOld)
            QDir().rename(backup, target);
        QDir(staging).removeRecursively();
        return false;
    }
    // The old plug-in is deleted only now, when the new one stands in its place and no step is
    // left that would need it.
    QDir(backup).removeRecursively();
    return true;
}

// ---- install page ----

PluginPage::PluginPage(QWidget* parent) : QWidget(parent), m_downloader(new OxBase::QtCurlDownloader(nullptr))
{
    // The order matters: InitConnect and UpdateText use the widgets that InitView creates.
    InitView();
    InitConnect();
    UpdateText();
}

PluginPage::~PluginPage()
{
    // The page deletes the downloader itself; the widgets are freed by their Qt parents.
    delete m_downloader;
}

void PluginPage::InitView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(24);
    layout->setContentsMargins(80, 0, 80, 0);
    layout->addStretch();

    m_logo = new QLabel(this);
    OxApplication* app = OxApplication::getInstance();
    m_logo->setObjectName(app && app->GetProductType() == QLatin1String("kv")
                              ? QStringLiteral("label_plugin_kv")
                              : QStringLiteral("label_plugin"));
    m_logo->setFixedSize(200, 200);
    layout->addWidget(m_logo, 0, Qt::AlignHCenter);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_title"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    layout->addWidget(m_title);

    m_stack = new QStackedWidget(this);
    layout->addWidget(m_stack);
    layout->addStretch();

    // Builds a page with a text and a button, and stores both in the caller's member pointers
    // through the references. Pages join the stack in call order, and the rest of the class relies
    // on the indexes: 0 offers the install, 1 shows the download, 2 shows the failure.
    auto makeOffer = [this](QLabel*& text, QPushButton*& button) {
        auto* page = new QWidget(m_stack);
        auto* box = new QVBoxLayout(page);
        box->setAlignment(Qt::AlignVCenter);
        box->setSpacing(24);
        box->setContentsMargins(0, 0, 0, 0);
        text = new QLabel(page);
        text->setObjectName(QStringLiteral("label_gray"));
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        box->addWidget(text);
        button = new QPushButton(page);
        button->setObjectName(QStringLiteral("button_ok"));
        button->setMinimumWidth(200);
        button->setFixedHeight(40);
        button->setFocusPolicy(Qt::NoFocus);
        box->addWidget(button, 0, Qt::AlignHCenter);
        m_stack->addWidget(page);
    };
    makeOffer(m_installText, m_install);

    auto* downloading = new QWidget(m_stack);
    auto* grid = new QGridLayout(downloading);
    grid->setAlignment(Qt::AlignCenter);
    grid->setSpacing(10);
    grid->setContentsMargins(0, 0, 0, 0);
    m_progress = new QProgressBar(downloading);
    m_progress->setFixedHeight(6);
    m_progress->setOrientation(Qt::Horizontal);
    m_progress->setTextVisible(false);
    m_progress->setMinimumWidth(600);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    grid->addWidget(m_progress, 0, 1);
    m_downloadText = new QLabel(downloading);
    m_downloadText->setObjectName(QStringLiteral("label_gray"));
    m_downloadText->setWordWrap(true);
    grid->addWidget(m_downloadText, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    m_stack->addWidget(downloading);

    makeOffer(m_failedText, m_retryButton);
}

void PluginPage::InitConnect()
{
    connect(m_install, &QPushButton::clicked, this, &PluginPage::SlotClickedInstall);
    connect(m_retryButton, &QPushButton::clicked, this, &PluginPage::SlotClickedRetry);
    connect(m_downloader, &OxBase::QtCurlDownloader::signalDownloadProgress, this,
            &PluginPage::SlotUpdateProgress);
    connect(m_downloader, &OxBase::QtCurlDownloader::signalDownloadFinished, this,
            &PluginPage::SlotDownloadFinished);
}

void PluginPage::SetMode(int mode)
{
    m_mode = mode;
    UpdateInstallText();
}

void PluginPage::UpdateInstallText()
{
    // Any mode other than 1, the initial 0 included, shows the update wording.
    if (m_mode == 1) {
        m_installText->setText(
            QObject::tr("The plugin is required for conversion. Please download and install it to "
                        "ensure the converter works properly."));
        m_install->setText(QObject::tr("Install Plugin"));
    } else {
        m_installText->setText(
            QObject::tr("The new version of the conversion plugin is available. Please update it "
                        "to ensure the converter works properly."));
        m_install->setText(QObject::tr("Update Plugin"));
    }
}

bool PluginPage::IsDownloading() const
{
    // Stays true between automatic retries, since a failed attempt leaves the stack on this page
    // until the retries run out.
    return m_stack->currentIndex() == 1;
}

void PluginPage::SetProgress(int percent)
{
    m_progress->setValue(percent);
    m_downloadText->setText(QStringLiteral("%1%2%")
                                .arg(QObject::tr("Downloading the plugin, please wait..."))
                                .arg(percent, 0, 10));
}

void PluginPage::UpdateText()
{
    m_title->setText(QObject::tr("%1 Converter Plugin").arg(AppValue(QStringLiteral("Title"))));
    // The wording depends on m_failedInstall, so the slots set that flag before they call this
    // method.
    m_failedText->setText(m_failedInstall
                              ? QObject::tr("The downloaded plugin could not be verified or unpacked. Your "
                                            "installed plugin was left as it was. Please try again.")
                              : QObject::tr("Failed to download, network error, please check your network "
                                            "connection."));
    m_retryButton->setText(QObject::tr("Retry"));
    UpdateInstallText();
    // Sets the bar to the value it already has, only to rebuild the label beside it in the current
    // language.
    SetProgress(m_progress->value());
}

void PluginPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    QWidget::changeEvent(event);
}

void PluginPage::SlotClickedInstall()
{
    OX_LOG_INFO(QStringLiteral("Satrt Download Plugin."));
    SendReport(QStringLiteral("Converter_Plugin_Start"));
    // Automatic retries also arrive here through the button's click. They keep the bar where it
    // was; only a fresh start sets it back to 0.
    if (m_retry == 0)
        SetProgress(0);
    m_stack->setCurrentIndex(1);
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/tools");
    OxBase::CFileUtils::MakeDirPath(folder);
    m_downloader->StartDownload(DownloadUrl(), folder);
}

void PluginPage::SlotClickedRetry()
{
    // Both ways to the failure page set m_retry to 0 first, so this click starts over with the
    // full number of attempts.
    m_install->animateClick(100);
}

void PluginPage::SlotUpdateProgress(qint64 bytesReceived, qint64 bytesTotal, QString)
{
    int percent = 0;
    // Stays at 0 while the total size is unknown. For 512 of 2048 bytes the result is 25;
    // fractions are cut off.
    if (bytesReceived > 0 && bytesTotal > 0)
        percent = int(bytesReceived * 100.0 / bytesTotal);
    // During a retry the bar does not move backwards: if the last attempt reached 60, a report of
    // 10 still shows 60.
    if (m_retry > 0)
        percent = qMax(percent, m_progress->value());
    SetProgress(percent);
}

void PluginPage::SlotDownloadFinished(bool bSuccess, QString strFile)
{
    if (bSuccess) {
        m_retry = 0;
        if (InstallArchive(strFile, ExpectedSha256())) {
            m_failedInstall = false;
            // Runs after the folder swap, so the application's settings file can replace the one
            // from the archive, unless this process has already made its one refresh attempt.
            RefreshJar();
            m_stack->setCurrentIndex(0);
            SendReport(QStringLiteral("Converter_Plugin_End"));
            // Emitted last, so a receiver finds the plug-in installed and the page back at index
            // 0.
            emit SignalPluginInstallFinished();
        } else {
            // A file that failed its check is not kept where a later attempt might take it.
            QFile::remove(strFile);
            m_failedInstall = true;
            UpdateText();
            m_stack->setCurrentIndex(2);
            SendReport(QStringLiteral("Converter_Plugin_End"));
        }
        return;
    }
    // The counter goes 0, 1, 2, 3, so a download is tried four times in all: the first attempt and
    // three retries. The fourth failure ends up here.
    if (m_retry >= 3) {
        m_retry = 0;
        m_failedInstall = false;
        UpdateText();
        m_stack->setCurrentIndex(2);
        SendReport(QStringLiteral("Converter_Plugin_Failed"));
        return;
    }
    ++m_retry;
    OX_LOG_INFO(QStringLiteral("Download Plugin Failed. Retry :%1").arg(m_retry));
    // Repeats the download by way of SlotClickedInstall, which sees m_retry above 0 and leaves the
    // bar alone.
    m_install->animateClick(100);
}

int PluginPage::CurrentPage() const
{
    return m_stack->currentIndex();
}
