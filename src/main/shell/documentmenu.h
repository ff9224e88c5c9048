#pragma once
// The popup menus of one main window: the tab menu (right click on a tab), the File menu (under
// the document window's File button, with Open Recents) and the main menu (the title bar's menu
// button, with Appearance and the help links). Each is built on its first showing. Items carry
// command keys that the main window runs or passes on; everything the menus need to know comes
// back through signals with out-parameters, which must be delivered directly.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

class DocumentMenu : public QObject
{
    Q_OBJECT
public:
    explicit DocumentMenu(QObject* parent = nullptr);
    ~DocumentMenu() override;

    QAction* ExecTabMenu(QWidget* parent, const QPoint& pos);
    QAction* ExecFileMenu(QWidget* parent, const QPoint& pos);
    QAction* ExecMainMenu(QWidget* parent, const QPoint& pos);
    void UpdateText();
    void UpdateStyle();

    // Builders without showing, so the menus can be looked at (tests, screenshots).
    QMenu* TabMenu(QWidget* parent);
    QMenu* FileMenu(QWidget* parent);
    QMenu* MainMenu(QWidget* parent);

    // The address of a help link ("guid", "faq", "support") for the current language; empty
    // when the edition's link file, the key or its address is missing.
    static QString HelpLink(const QString& key);

signals:
    void SignalMenuTrigger(const QVariant& key);
    void SignalGetRecentFileList(QStringList& listRecent);
    void SignalRecentOpenFile(const QString& path);
    void SignalGetCurrentTabInfo(QVariantMap& info);
    void SignalClickedSet();
    void SignalClickedFeedback();
    void SignalClickedUpdate();
    void SignalClickedAbout();
    void SignalClickedCreateLink();
    void SignalClickedSetAsDefault();

private slots:
    void SlotMenuTriggered(QAction* action);
    void SlotRecentMenuAboutToShow();
    void SlotFileMenuAboutToShow();
    void SlotTabMenuAboutToShow();
    void SlotRecentMenuTriggered(QAction* action);
    void SlotSkinMenuAboutToShow();
    void SlotSkinMenuTriggered(QAction* action);
    void SlotClickedGuide();
    void SlotClickedFaq();
    void SlotClickedSupport();

private:
    void OpenHelpLink(const QString& key) const;
    QAction* AddItem(QMenu* menu, const QString& key, const QKeySequence& shortcut = QKeySequence());

    QList<QAction*> m_recentItems;

    QMenu* m_fileMenu = nullptr;
    QAction* m_fileOpen = nullptr;
    QMenu* m_recentMenu = nullptr;
    QAction* m_fileCreate = nullptr;
    QAction* m_fileSave = nullptr;
    QAction* m_fileSaveAs = nullptr;
    QAction* m_fileLocation = nullptr;
    QAction* m_fileProperty = nullptr;
    QAction* m_fileResetForm = nullptr;
    QAction* m_filePrint = nullptr;
    QAction* m_fileSettings = nullptr;

    QMenu* m_tabMenu = nullptr;
    QAction* m_tabSave = nullptr;
    QAction* m_tabSaveAs = nullptr;
    QAction* m_tabRename = nullptr;
    QAction* m_tabLocation = nullptr;
    QAction* m_tabNewWindow = nullptr;
    QAction* m_tabClose = nullptr;
    QAction* m_tabCloseOther = nullptr;
    QAction* m_tabCloseAll = nullptr;

    QMenu* m_mainMenu = nullptr;
    QAction* m_mainSettings = nullptr;
    QMenu* m_skinMenu = nullptr;
    QAction* m_skinAuto = nullptr;
    QAction* m_skinLight = nullptr;
    QAction* m_skinDark = nullptr;
    QAction* m_mainLink = nullptr;
    QAction* m_mainDefault = nullptr;
    QAction* m_mainGuide = nullptr;
    QAction* m_mainFaq = nullptr;
    QAction* m_mainFeedback = nullptr;
    QAction* m_mainSupport = nullptr;
    QAction* m_mainUpdate = nullptr;
    QAction* m_mainAbout = nullptr;
};
