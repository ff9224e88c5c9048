#pragma once
// The program's window manager: creates and forgets the main windows, knows the current one,
// finds a file that is already open in any window, takes the argument lists of later starts
// from the hand-over socket, opens files asked for from outside in the current window 200 ms
// later, owns the converter window, follows the desktop's light/dark switch (at most once a
// second) and reports the launch one second after it is created.

#include <QAbstractNativeEventFilter>

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>
#include <toolbox.h>

#include <oxmultiviewmanager.h>

class CInstanceListener;

class CMainViewManager : public OxMultiViewManager, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    static CMainViewManager* getInstance();

    // Listens for the argument lists of later starts of this user's program. The hand-over
    // arrives on the event loop: every read is asynchronous, so no thread of its own is needed.
    void StartListenThread(const QString& bundleId);

    QWidget* CreateMainView(QWidget* parent) override;
    void RemoveMainView(QWidget* window) override;
    void CloseAllMainViews() override;
    // After the event loop has ended, while the application object still exists: destroys every
    // window and the converter window, with their documents, without a question. Their worker
    // threads are joined on the way.
    void DestroyMainViews();
    void ActivateAllMainViews() override;

    bool IsFileOpened(const QString& path, const QVariantMap& options);
    // Whether some window shows the file, without selecting anything.
    bool IsFileShown(const QString& path) const;
    // Opens every file the list names, each in its own tab, the first one shown.
    void OpenArguments(const QStringList& arguments);
    // The files named on the program's own command line: opened on the event loop's first turn,
    // as soon as the first window is up. Only files handed over from outside wait for the window to
    // come forward first.
    void OpenStartupArguments(const QStringList& arguments);
    void OpenToolBox(const QString& path, const QString& password, const QVariant& tool);

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

    // Document pages that may travel between windows: a dropped tab is taken only when it names
    // one of these, and they are forgotten when destroyed.
    void RegisterPage(QWidget* page);
    static bool IsKnownPage(QWidget* page);

    // The single-shot timer that applies a theme switch a second after the first event of a
    // burst; tests shorten it and watch it fire.
    QTimer& ThemeTimer() { return m_themeTimer; }

    ToolBox* CurrentToolBox() const { return m_toolBox; }
    QList<QWidget*> MainViews() const { return m_mainViews; }

signals:
    void SignalSemaphoreWrite(const QStringList& arguments);

public slots:
    void SlotSemaphoreWrite(const QStringList& arguments);
    void SlotMainViewClosed(bool closed);
    void SlotThemeChanged();
    void SlotOpenFileEvent(const QString& path);
    void SlotOpenApp();
    void SlotToolBoxOpenPDF(QString path, QString password);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CMainViewManager();
    // extra: options for every file, such as the document's open password when it is known (the
    // converter window's), so the user is not asked again.
    void OpenFilesLater(const QStringList& paths, int delayMs, const QVariantMap& extra = {});
    void RequestThemeUpdate();

    bool m_closeAll = false;
    QTimer m_themeTimer;
    QPointer<ToolBox> m_toolBox;
    CInstanceListener* m_listener = nullptr;
    QList<QPointer<QWidget>> m_pages;
};
