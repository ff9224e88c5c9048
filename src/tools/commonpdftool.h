#pragma once
// The tool page of eight converter tools: a list of file rows, the tool's options, the output
// folder, and runs that go row by row (or, for merging, one plug-in run over all checked rows).

#include "basepdftool.h"
#include "toolpageparts.h"

#include <QButtonGroup>
#include <QPointer>
#include <QVariantMap>

class BasePDFItem;
class CClearEdit;
class CommonPDFItem;
class CErrorWidget;
class CImageButton;
class CProcessBox;
class PluginProcess;
class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class ToolListWidget;

class KVTOOLS_EXPORT CommonPDFTool : public BasePDFTool
{
    Q_OBJECT
public:
    CommonPDFTool(int toolId, QWidget* parent);
    explicit CommonPDFTool(QWidget* parent);
    ~CommonPDFTool() override;

    int GetToolID() override { return m_toolId; }
    bool IsProcessing() override;
    bool AddFile(const QString& path, const QString& password, bool refresh) override;
    void AddFiles(const QStringList& paths) override;
    void UpdateText() override;
    void UpdateStyle() override {}
    void RemoveItem(QListWidgetItem* item) override;
    void OpenSourceFile(QListWidgetItem* item) override;
    void OpenFileLocation(QListWidgetItem* item) override;
    void MoveUp(QListWidgetItem* item) override;
    void MoveDown(QListWidgetItem* item) override;

    QVariantMap GetOptions();
    ToolListWidget* ListWidget() const { return m_list; }
    BasePDFItem* ItemAt(int row) const;
    CClearEdit* MergeNameEdit() const { return m_mergeName; }
    QLineEdit* FolderEdit() const { return m_folder; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void SlotClickedCheckBox();
    void SlotItemClickedCheckBox();
    void SlotClickedSort();
    void SlotSortMenuTriggered(QAction* action);
    void SlotClickedClear();
    void SlotItemClickedDelete();
    void SlotShowContextMenu(const QPoint& pos);
    void SlotContextMenuTriggered(QAction* action);
    void SlotItemClickedOpenFile();
    void SlotItemClickedOpenFolder();
    void SlotClickedStart();
    void SlotClickedCancel();
    void SlotItemProcessFinished(bool bSuccess, bool bAbort);
    void SlotClickedBrowse();
    void SlotOutputButtonToggled(QAbstractButton* button, bool checked);

private:
    void InitView();
    QWidget* InitListPage();
    void InitToolView();
    void InitConnect();
    void UpdatePage();
    void UpdateCheckAllState();
    bool ContainsFile(const QString& path);
    // What the file dialog offers: PDF files, or for Office to PDF the Office kinds.
    QString FileFilter() const;
    BasePDFItem* CreatePdfItem(const QString& path, const QString& password);
    BasePDFItem* CreateOfficeItem(const QString& path);
    void ConnectItem(BasePDFItem* item);
    int GetCheckedCount();
    bool CheckFileName();
    bool StartItems();
    void SetProcessing(bool processing);
    bool StartMerge();
    void FinishMerge(bool success, bool cancelled, const QString& reason);
    // Goes on after the row finished: starts the next checked row, or (abort) ends the rows still
    // queued as cancelled or failed, and ends the run when none is left.
    void StartAfter(BasePDFItem* finished, bool abort, bool cancelled);
    // The end of a run: controls back, the failed-files box with each failure's reason.
    void EndRun();
    void ShowProcessBox(bool show);
    void CancelItems();
    void CancelMerge();
    int Ask(const QString& text, const QString& tip, int buttons);
    QListWidgetItem* ListItemOf(QWidget* row) const;

    int m_toolId;
    QButtonGroup m_levelGroup;
    QButtonGroup m_formatGroup;
    QButtonGroup m_outputGroup;
    CErrorWidget* m_errorTip = nullptr;
    CProcessBox* m_processBox = nullptr;
    QPointer<PluginProcess> m_mergeRun;
    // The row whose end report the running row-by-row run waits for; any other report is stale.
    QPointer<BasePDFItem> m_runningItem;
    QList<QPointer<CommonPDFItem>> m_mergeRows;
    // The cancel question is open: a row that finishes meanwhile waits here for the answer.
    bool m_askingCancel = false;
    QPointer<BasePDFItem> m_heldAfter;
    bool m_heldAbort = false;
    // The output folder the page set itself; while the field shows it, it follows the first file added.
    QString m_pageFolder;

    QStackedWidget* m_stack = nullptr;
    ToolEmptyPage m_empty;
    ToolMenus m_menus;
    QWidget* m_panel = nullptr;
    CImageButton* m_add = nullptr;
    QPushButton* m_addArrow = nullptr;
    CImageButton* m_clear = nullptr;
    CImageButton* m_sort = nullptr;
    QCheckBox* m_checkAll = nullptr;
    QLabel* m_nameTitle = nullptr;
    QLabel* m_sizeTitle = nullptr;
    QLabel* m_rangeTitle = nullptr;
    QLabel* m_statusTitle = nullptr;
    QLabel* m_optionsTitle = nullptr;
    ToolListWidget* m_list = nullptr;
    QMenu* m_rowMenu = nullptr;
    QList<QAction*> m_rowActions;
    QLabel* m_levelTitle = nullptr;
    QList<QRadioButton*> m_levels;
    QLabel* m_formatTitle = nullptr;
    QList<QRadioButton*> m_formats;
    QList<QLabel*> m_imageTitles;
    QComboBox* m_imageFormat = nullptr;
    QComboBox* m_imageMethod = nullptr;
    QComboBox* m_imageQuality = nullptr;
    QLabel* m_mergeTitle = nullptr;
    CClearEdit* m_mergeName = nullptr;
    QLabel* m_outputTitle = nullptr;
    QRadioButton* m_same = nullptr;
    QRadioButton* m_custom = nullptr;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_cancel = nullptr;
};
