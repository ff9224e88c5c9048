#pragma once
// The program's main window: a frameless window whose title bar carries the home button, the tab
// bar, the open-tabs button and the add button, and whose page stack holds the start page and one
// document window per tab. It opens documents into tabs, follows what each document reports,
// runs the menus' commands, closes tabs and itself in order, and moves tabs between windows.

#include "documentmenu.h"

#include <QPointer>
#include <QVariantMap>

#include <functional>

#include <oxmainwindow.h>

class CTabBar;
class QDrag;
class QMimeData;
class QPushButton;

class MainView : public OxMainWindow
{
    Q_OBJECT
public:
    explicit MainView(QWidget* parent = nullptr);
    ~MainView() override;

    void AddTab(const QString& text, bool dirty, QWidget* page);
    void ForwardMenuTrigger(const QVariant& key);
    void UpdateTitleState();
    void SetHomeSelected(bool on);
    bool ShowOpenedFile(const QString& path, const QVariantMap& options);
    void BringToFront();
    void RemoveRecentFile(const QString& path);
    void OpenFileByTool(int toolId);
    // Opens the files in order, each in a tab of its own (extra joins each file's options), and
    // shows the first one that opened; one message tells which files could not be opened, before
    // a later file's password question when one comes. named: the message names the file even when
    // only one was asked for (the open was asked for earlier, while other files were read).
    void OpenFiles(const QStringList& paths, const QVariantMap& extra = {}, bool named = false);
    void MoveTabToNewWindow(const QString& text, bool dirty, QWidget* page, QPoint offset);
    void CloseWindow();
    // At the program's end, before the window is destroyed: every document goes (its workers
    // joined) while the window is whole, without a question and without another tab selected.
    void ReleaseDocuments();
    void RestoreWindowGeometry();
    void SaveWindowGeometry();

    CTabBar* TabBar() const { return m_tabBar; }
    DocumentMenu& Menus() { return m_menus; }
    QWidget* HomePageWidget();
    // While a document opens into a new window, its start page stays blank instead of being built
    // and painted only to be replaced at once; releasing shows it as usual.
    void HoldStartPage(bool hold);

    // The open dialog. Tests replace it; an empty function restores the real dialog.
    using FileChooser = std::function<QStringList(QWidget* parent, const QString& caption,
                                                  const QString& folder, const QString& filter)>;
    static void SetFileChooser(FileChooser chooser);
    // The default-viewer check runs once per process; tests run it again after this.
    static void ResetDefaultLauncherCheckForTest();

    // The data of a tab drag: the mark of a program tab, the unsaved-changes flag, the text and
    // the page's address (read back only by the tab bars of this process).
    static QMimeData* TabDragData(const QString& text, bool dirty, QWidget* page);
    // Runs a tab drag. Tests replace it to drop where they choose; an empty function restores
    // the real drag.
    using DragRunner = std::function<void(QDrag* drag)>;
    static void SetDragRunner(DragRunner runner);

    // A blank document left with unsaved changes, from its recovery copy (options as the recovery
    // offer gives them): a new document again, with its edits unsaved. 0, 100 when the password
    // was not given, or another error.
    int RestoreBlankPDF(const QVariantMap& recovery);

signals:
    void SignalMainViewClosed(bool closed);
    // The default-viewer check of this window has had every answer it waits for.
    void SignalDefaultLauncherChecked();

public slots:
    void SlotTabSelectChanged(int index);
    void SlotCloseTab(int index);
    void SlotTabCountChanged();
    void SlotTabWidthChanged(const QPoint& pos);
    void SlotContextMenu(const QPoint& pos);
    void SlotSelectHome(bool checked);
    void SlotSetTitleBarVisible(bool visible);
    void SlotWindowStateChanged(Qt::WindowState state);

    void SlotOpenFile(int& error, const QVariantMap& options, bool tips);
    void SlotTabClickedAdd();
    void SlotCreateBlankPDF();
    void SlotClickedTool(int id);
    void SlotClickedToolButton(const QString& path, const QString& password, const QVariant& tool);
    void SlotClickedFileButton(const QPoint& pos);

    void SlotFirstThumbRendered(const QString& path, bool hasPassword);
    void SlotDocumentRename(const QString& oldPath, const QString& newPath);
    void SlotDocumentSaveAs(const QString& oldPath, const QString& newPath);
    void SlotQueryFileOpen(const QString& path, bool& isOpen);
    void SlotDocumentChanged(bool dirty);
    void SlotDocumentClosed(bool closed);
    void SlotDocumentOpenAttachment(const QString& path);
    void SlotGetUserName(QString& name);
    void SlotCommentOptionChanged();

    void SlotMenuTriggered(const QVariant& key);
    void SlotGetCurrentTabInfo(QVariantMap& info);
    void SlotGetRecentFileList(QStringList& list);
    void SlotCloseOtherTabs();
    void SlotCloseAllTabs();
    void SlotCheckDefaultLauncher();
    void SlotPopoupAssocGuid();
    void SlotClickedSetAsDefault();
    void SlotClickedCreateLink();

    void SlotTabItemDragOut(int index, QPoint offset);
    void SlotTabItemDragIn(const QString& text, bool dirty, QWidget* page);

protected slots:
    void SlotClickedMenu() override;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* e) override;
    void UpdateText() override;
    void UpdateStyle() override;
    QMap<QString, QVariant> PopupSettingsBox(const QMap<QString, QVariant>& current,
                                             QMap<QString, QVariant>& languages, int page) override;

private:
    // The widget that holds the tab pages (the window itself before it has one).
    QWidget* PageHost() const;
    void InitTitleBar();
    void InitMenuConnect();
    void InitHomePage();
    void InitShortcut();
    void ConnectPage(QWidget* page);
    // Shows the tab's page and takes its title; the tab bar's selection does the rest.
    void ShowTab(int index);
    int SenderTab() const;
    void OpenFromList(const QString& path, bool tips);
    // Tells that opening failed; opens asked for meanwhile wait until the user has read it.
    void ShowOpenFailure(const QString& tip);
    // Opens one document into a tab (error as SlotOpenFile gives it) and answers what went wrong,
    // empty when there is nothing to tell. beforeAsking as MainBox::CreatePdfBox takes it.
    QString OpenDocument(int& error, const QVariantMap& options,
                         const std::function<void()>& beforeAsking = {});
    // Reads a document into this window through read (error as it gives it); when the window was
    // closed meanwhile, the document is dropped (null, error 100) and the close goes on.
    QWidget* ReadDocument(const std::function<QWidget*(int&)>& read, int& error);
    friend class RecoveryOffer;
    void FillDisplayDefaults(QVariantMap& options) const;
    void ContinueCloseSequence();
    // Whether the settings close the window when its last tab closes.
    static bool ClosesWithLastTab();
    void AskToBecomeDefaultViewer(const QString& title, const QString& bundleId);
    void RegisterAndGuide(const QString& title, const QString& bundleId,
                          std::function<void()> registered = {});

    QPushButton* m_homeButton = nullptr;
    DocumentMenu m_menus;
    bool m_closingWindow = false;
    bool m_closingAllTabs = false;
    bool m_closingOtherTabs = false;
    // Documents being read into this window; a close asked for meanwhile waits for them.
    int m_loadsRunning = 0;
    bool m_closeAfterLoad = false;
    CTabBar* m_tabBar = nullptr;
    QPushButton* m_numButton = nullptr;
    QPushButton* m_addButton = nullptr;
};
