#pragma once
// The modal Check for Updates dialog: the check in progress, its result (up to date, failed, or a
// newer version with its release notes), and the download of the update package. A package is
// handed to the user only after its size and SHA-256 digest matched the server's answer; a
// mandatory update (type 5) cannot be dismissed: closing the dialog quits the program.

#include "oxcore_global.h"

#include <QString>

#include <functional>
#include <qtcurldownloader.h>
#include <qwkdialog.h>

class CErrorWidget;
class CGifLabel;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTextEdit;

class OXCORE_EXPORT CheckUpdate : public QWKDialog
{
    Q_OBJECT
public:
    // Pages of SetPage.
    enum Page
    {
        kPageChecking = 0,
        kPageLatest = 1,
        kPageUpdate = 2,
        kPageFailed = 3,
        kPageNoService = 4,             // the edition names no update server: nothing is sent
        kPageDownloaded = 5,            // the package was fetched, checked and shown in its folder
        kPageDownloadedFolderClosed = 6 // fetched and checked, but the desktop did not show its folder
    };

    explicit CheckUpdate(QWidget* parent = nullptr);
    ~CheckUpdate() override;

    void SetProductName();
    // automatic: show the answer the handler holds; otherwise check now.
    void Start(bool automatic);

    static QString BuildReleaseNotes(const QString& version, const QString& notes);

    // For tests only: replaces the program's quit (an empty function restores it).
    static void SetQuitFunctionForTests(std::function<void()> quit);
    // For tests only: replaces showing the package in its folder, which answers whether the desktop
    // showed it (an empty function restores the desktop).
    static void SetFolderOpenerForTests(std::function<bool(const QString&)> open);

public slots:
    void reject() override;
    void SlotClickedUpdate();
    void SlotClickLink(QString link);
    void SlotCheckResult(int result);
    void SlotUpdateProgress(qint64 received, qint64 total, QString speed);
    void SlotDownloadFinished(bool success, QString file);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void InitView();
    void InitConnect();
    void SetPage(int page);
    void SetResult(bool success, const QString& text);
    void UpdateDownloadLink();
    void ShowErrorTip(const QString& text);
    void DownloadFailed(const QString& tip);
    static void QuitProgram();

    QStackedWidget* m_topStack = nullptr;
    QLabel* m_name = nullptr;
    CGifLabel* m_busy = nullptr;
    QLabel* m_checking = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_result = nullptr;
    QTextEdit* m_notes = nullptr;
    QLabel* m_download = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_update = nullptr;
    QLabel* m_progressText = nullptr;
    QProgressBar* m_progress = nullptr;
    QStackedWidget* m_bottomStack = nullptr;
    OxBase::QtCurlDownloader m_downloader;
    CErrorWidget* m_errorTip = nullptr;
    QString m_packageFolder;
    int m_updateType = 1;
    bool m_downloading = false;
};
