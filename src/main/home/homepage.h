#pragma once
// The start page of every main window: Open and Create buttons, the popular tools, and the recent
// files (or, in incognito mode, a notice that opened files are not remembered).
//
// A main window builds its start page's content only when the page is first shown: a window that
// starts with a document never pays for the tiles, icons and recent list it does not show.

#include <QVariantMap>
#include <QWidget>

class CToolItem;
class QLabel;
class QPushButton;
class QStackedWidget;
class RecentPage;

class HomePage : public QWidget
{
    Q_OBJECT
public:
    // When the content is built: at once, or when the page is first shown (or first asked for its
    // recent list).
    enum class BuildTime
    {
        AtOnce,
        WhenShown
    };

    explicit HomePage(QWidget* parent = nullptr, BuildTime buildTime = BuildTime::AtOnce);

    bool IsBuilt() const { return m_built; }
    // While held, showing the page leaves it blank instead of building it (a document is being
    // opened into the window); releasing builds it if the page is shown by then.
    void HoldBuild(bool hold);
    bool IsBuildHeld() const { return m_held; }

    // The first recent paths as shown, at most ten, for the Open Recents menu.
    QStringList GetRecentFileList();
    // Forgets a recent file that failed to open.
    void RemoveRecentFile(const QString& path);

    RecentPage* GetRecentPage();

    // Tool ids of SignalClickedTool, in tile order.
    enum ToolId
    {
        ToolEdit,
        ToolBatch,
        ToolCompress,
        ToolCreate,
        ToolPrint,
        ToolOrganize,
        ToolEncrypt,
        ToolCount
    };

signals:
    void SignalClickedOpen();
    void SignalClickedTool(int toolId);
    void SignalCreateBlankPDF();
    void SignalOpenFile(int& nRet, const QVariantMap& map, bool bTips);
    // Asks (connected directly) whether a document window shows the file.
    void SignalQueryFileOpen(const QString& path, bool& isOpen);

public slots:
    void SlotToolClicked();
    void SlotCloseClicked();
    void SlotPrivateClicked();
    void SlotPrivateChanged();
    void SlotClickedOpen();
    void SlotClickedCreate();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Build();
    void UpdateText();

    bool m_built = false;
    bool m_held = false;
    QPushButton* m_openButton = nullptr;
    QPushButton* m_createButton = nullptr;
    QLabel* m_heading = nullptr;
    CToolItem* m_tools[ToolCount] = {};
    QStackedWidget* m_stack = nullptr;
    QLabel* m_noticeTitle = nullptr;
    QLabel* m_noticeText = nullptr;
    QPushButton* m_noticeButton = nullptr;
    RecentPage* m_recent = nullptr;
};
