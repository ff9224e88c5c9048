#pragma once
// The start page of every main window: Open and Create buttons, the popular tools, and the recent
// files (or, in incognito mode, a notice that opened files are not remembered).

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
    explicit HomePage(QWidget* parent = nullptr);

    // The first recent paths as shown, at most ten, for the Open Recents menu.
    QStringList GetRecentFileList() const;
    // Forgets a recent file that failed to open.
    void RemoveRecentFile(const QString& path);

    RecentPage* GetRecentPage() const { return m_recent; }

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

private:
    void UpdateText();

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
