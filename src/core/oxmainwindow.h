#pragma once
// Base of the program's main windows: the edition's icon, a 40 px title bar with the message
// button (unread dot) and the menu button, a central page stack, an error toast, and the slots
// that open the service and settings dialogs.

#include "oxcore_global.h"

#include <QMap>
#include <QPointer>
#include <QVariant>

#include <qwkmainwindow.h>

class CErrorWidget;
class CRedDotButton;
class QStackedWidget;

class OXCORE_EXPORT OxMainWindow : public QWKMainWindow
{
    Q_OBJECT
public:
    explicit OxMainWindow(QWidget* parent = nullptr);
    ~OxMainWindow() override;

    void AddPage(QWidget* page);
    void SetCurrentPage(int index);
    void SetCurrentPage(QWidget* page);
    int CurrentPageIndex();
    QWidget* CurrentPageWidget();
    QWidget* PageWidgetOfIndex(int index);
    // Takes the page out of the stack; the caller owns (and deletes) it afterwards.
    void RemovePage(int index);
    void RemovePage(QWidget* page);
    void MoveToCenter();

signals:
    void SignalWindowActivate();

public slots:
    void SlotShowErrWidget(QString strErr);
    void SlotRefreshMessages();
    void SlotAutoCheckUpdate();
    void SlotContainUnReadMessage(bool bContain);
    void SlotClickedMessageCenter();
    void SlotClickedFeedback();
    void SlotClickedAbout();
    void SlotClickedUpdate();

protected slots:
    virtual void SlotClickedMenu();
    virtual void SlotSettings(int nIndex = 0);
    virtual void SlotApplicationActivate();
    virtual void SlotApplicationQuit();
    virtual void SlotFirstOpenApp();
    // Quits the event loop and starts the program again. It closes no window and saves nothing:
    // a caller must first close every open document through its normal close (which asks to
    // save) and restart only when all of them closed.
    void SlotRestartProgram();
    void SlotMessageCenter();

protected:
    bool event(QEvent* e) override;
    void customEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;

    virtual void UpdateText();
    virtual void UpdateStyle();
    // The settings dialog: settings holds "skin" and "language"; the answer holds the chosen
    // values (the base shows the Language dialog and answers "language" only when accepted).
    virtual QMap<QString, QVariant> PopupSettingsBox(const QMap<QString, QVariant>& settings,
                                                     QMap<QString, QVariant>& languages, int index);

    void ShowReview(const QString& device);
    void OpenInstallUrl();

    QStackedWidget* m_pageStack = nullptr;
    QPointer<CErrorWidget> m_errorWidget;
    CRedDotButton* m_messageButton = nullptr;

private:
    void InitView();
};
