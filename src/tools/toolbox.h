#pragma once
// The converter tools window: a side bar of tools, a page per tool, and the plug-in install page
// in front of them while the converter plug-in is missing or outdated. It routes files to pages,
// shows which tools run, keeps its geometry between runs and refuses to close while one runs.

#include "kvtools_global.h"

#include <QButtonGroup>
#include <QMainWindow>
#include <QVariant>

#include <qwkmainwindow.h>

class BasePDFTool;
class CImageButton;
class CToolTab;
class HomeTool;
class PluginPage;
class QAbstractButton;
class QCheckBox;
class QStackedWidget;

class KVTOOLS_EXPORT ToolBox : public QWKMainWindow
{
    Q_OBJECT
public:
    // A new converter window that deletes itself when closed; not shown yet.
    static ToolBox* CreateToolBox(QWidget* parent);
    ~ToolBox() override;

    void MoveToCenter();
    void BringToFront();
    void AddOperateFile(const QString& path, const QString& password, const QVariant& operation);

    static QVariant GetRecordValue(const QString& key);
    static void SetRecordValue(const QString& key, const QVariant& value);

    // The operation key of the last request handed to the window.
    QString CurrentTool() const { return m_operation; }
    // Reached by tests and by the window's own code alike.
    PluginPage* GetPluginPage() const { return m_pluginPage; }
    QStackedWidget* CentralStack() const { return m_central; }
    QStackedWidget* ToolStack() const { return m_toolStack; }
    BasePDFTool* GetBaseTool(int id) const;
    CToolTab* GetToolTab(int id) const;
    HomeTool* GetHomeTool() const { return m_homePage; }
    int CheckedToolId() const { return m_group.checkedId(); }

signals:
    void SignalToolBoxClosed();
    void SignalToolBoxOpenPDF(QString path, QString password);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void SlotClickedFrom();
    void SlotClickedTo();
    void SlotClickedOther();
    void SlotClickedTools(QAbstractButton* button);
    void SlotClickedToolButton(int id);
    void SlotPluginInstallFinished();
    void SlotToolBoxProcessStarted();
    void SlotToolBoxProcessFinished();

private:
    explicit ToolBox(QWidget* parent);
    void InitView();
    void InitTitleBar();
    void InitConnect();
    void UpdateText();
    void UpdateStyle() {}
    bool IsSomeoneProcessing();
    BasePDFTool* GetCurrentTool();
    void loadWindowGeometry();
    void saveWindowGeometry();
    void SetFolded(QCheckBox* box, int first, int last);

    QStackedWidget* m_central = nullptr;
    PluginPage* m_pluginPage = nullptr;
    CImageButton* m_homeButton = nullptr;
    QList<QCheckBox*> m_folds;
    QList<CToolTab*> m_tabs;
    QStackedWidget* m_toolStack = nullptr;
    HomeTool* m_homePage = nullptr;
    QList<BasePDFTool*> m_tools;
    QButtonGroup m_group;
    QString m_operation;
    // The request that found the plug-in missing or outdated, while it waits for the install.
    bool m_pending = false;
    QString m_pendingPath;
    QString m_pendingPassword;
};
