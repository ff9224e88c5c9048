#pragma once
// Base of the program's window manager: the list of open main windows (not owned: each deletes
// itself on close), the current window, and the one-time start of the update and message services.

#include "oxcore_global.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

class OXCORE_EXPORT OxMultiViewManager : public QObject
{
    Q_OBJECT
public:
    explicit OxMultiViewManager(QObject* parent = nullptr);
    ~OxMultiViewManager() override;

    // Creates a main window without parent, registers it, makes it current and calls InitData().
    virtual QWidget* CreateMainView(QWidget* parent) = 0;
    // Takes a window off the list; the first remaining window becomes current when it was current.
    virtual void RemoveMainView(QWidget* window);
    virtual void CloseAllMainViews() = 0;
    virtual void ActivateAllMainViews() = 0;
    // The window that receives single-target services (toast, update prompt, banner).
    virtual void SetCurrentView(QWidget* window);

    int WindowsCount() const { return m_mainViews.size(); }
    // The program's window manager; null before it is made and after it is gone.
    static OxMultiViewManager* Instance();
    QWidget* CurrentView() const { return m_currentView; }

protected:
    virtual void InitConnect();
    // Starts the update and message services once per process.
    void InitData();
    void InitUpdateManager();
    void InitMessageCenter();

    QList<QWidget*> m_mainViews;

private slots:
    void SlotShowErrWidget(QString strErr);
    void SlotRefreshMessages();
    void SlotAutoCheckUpdate();
    void SlotContainUnReadMessage(bool bContain);

private:
    QPointer<QWidget> m_currentView;
    static bool s_dataInitialized;
    static OxMultiViewManager* s_instance;
};
