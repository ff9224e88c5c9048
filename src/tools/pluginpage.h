#pragma once
// The converter plug-in: where it is installed, whether it is ready, how its command line is
// signed, and the page that downloads and installs it while it is missing or outdated.

#include "kvtools_global.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace OxBase {
class QtCurlDownloader;
}

// Files that must be present in the plug-in folder, checked in this order.
extern KVTOOLS_EXPORT const QStringList kPluginRequiredJars;
extern KVTOOLS_EXPORT const char* const kPluginMinVersion;
extern KVTOOLS_EXPORT const char* const kPluginMaxVersion;

class KVTOOLS_EXPORT PluginPage : public QWidget
{
    Q_OBJECT
public:
    explicit PluginPage(QWidget* parent = nullptr);
    ~PluginPage() override;

    // The per-user plug-in folder, with its trailing slash: where an archive is installed.
    static QString PluginDirPath();
    // The plug-in an installed package ships beside the program, with its trailing slash.
    static QString ShippedPluginDirPath();
    // For tests only: the shipped plug-in folder (with its trailing slash); empty restores it.
    static void SetShippedPluginDirForTest(const QString& dir);
    // The folder runs use: the user's plug-in when it is ready, else the shipped one when that
    // is ready, else the user's.
    static QString ActivePluginDirPath();
    // 0 ready, 1 install needed, 2 update needed, for the plug-in in dir.
    static int CheckPluginDir(const QString& dir);
    // The plug-in program that every run starts.
    static QString JavaPath();
    // The plug-in's settings file, passed after "-jar".
    static QString JarPath();
    // 0 ready, 1 install needed, 2 update needed.
    static int CheckPlugin();
    // Copies the application's own settings file over the user's installed one, once per process.
    static void RefreshJar();
    // The signature of the Base64 output text; the key is the edition's "PluginSignKey".
    static QString SignValue(const QByteArray& base64Output);
    // Where the archive is downloaded from: the edition's "PluginUrl", else the shipped archive.
    static QUrl DownloadUrl();
    // The SHA-256 the archive must have (lower-case hex): the edition's "PluginSha256", else the
    // digest shipped beside the archive. Empty when neither is known.
    static QString ExpectedSha256();
    // Replaces the plug-in folder with the content of the archive at zipPath when its SHA-256 is
    // expectedSha256: unpacked into a staging folder first, so a bad archive leaves the old
    // plug-in as it was. False when anything failed.
    static bool InstallArchive(const QString& zipPath, const QString& expectedSha256);

    void SetMode(int mode);
    int Mode() const { return m_mode; }
    int RetryCount() const { return m_retry; }
    int CurrentPage() const;
    QPushButton* InstallButton() const { return m_install; }
    QPushButton* RetryButton() const { return m_retryButton; }
    bool IsDownloading() const;
    void SetProgress(int percent);
    void UpdateText();
    void UpdateStyle() {}

signals:
    void SignalPluginInstallFinished();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void SlotClickedInstall();
    void SlotClickedRetry();
    void SlotUpdateProgress(qint64 bytesReceived, qint64 bytesTotal, QString strSpeed);
    void SlotDownloadFinished(bool bSuccess, QString strFile);

private:
    void InitView();
    void InitConnect();
    void UpdateInstallText();

    int m_mode = 0;
    int m_retry = 0;
    // The last attempt downloaded an archive that failed its check or did not unpack.
    bool m_failedInstall = false;
    OxBase::QtCurlDownloader* m_downloader = nullptr;
    QLabel* m_logo = nullptr;
    QLabel* m_title = nullptr;
    QStackedWidget* m_stack = nullptr;
    QLabel* m_installText = nullptr;
    QPushButton* m_install = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_downloadText = nullptr;
    QLabel* m_failedText = nullptr;
    QPushButton* m_retryButton = nullptr;
};
