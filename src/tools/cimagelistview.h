#pragma once
// The thumbnail grid of the Image to PDF page: cards reordered by dragging, a context menu, and
// the conversion of its images through the plug-in (one PDF per image in list order, or one PDF
// for all of them).

#include "kvtools_global.h"

#include <QListView>
#include <QPointer>
#include <QVariantMap>

class CImageDelegate;
class CImageListModel;
class PluginProcess;
class QAction;
class QMenu;

class KVTOOLS_EXPORT CImageListView : public QListView
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ GetTextColor WRITE SetTextColor)
    Q_PROPERTY(QColor backColor READ GetBackColor WRITE SetBackColor)
    Q_PROPERTY(QColor borderColor READ GetBorderColor WRITE SetBorderColor)
    Q_PROPERTY(QString iconPath READ GetIconPath WRITE SetIconPath)
public:
    explicit CImageListView(QWidget* parent);
    ~CImageListView() override;

    bool StartProcess(const QVariantMap& options);
    void CancelProcess();
    bool IsRunning() const;
    // While held (the page asks whether to cancel), an image that finishes starts no next one;
    // the release starts it, or with cancel ends the run (and stops a running image).
    void HoldQueue();
    void ReleaseQueue(bool cancel);
    // "name: reason" of each image that failed in the last run.
    QStringList Failures() const;

    bool IsDragging() const { return m_dragging; }
    int GetDropRow() const { return m_dropRow; }
    bool IsDropBefore() const { return m_dropBefore; }
    void UpdateText();
    QPixmap CreateDragPixmap(int row) const;

    QColor GetTextColor() const;
    void SetTextColor(const QColor& color);
    QColor GetBackColor() const;
    void SetBackColor(const QColor& color);
    QColor GetBorderColor() const;
    void SetBorderColor(const QColor& color);
    QString GetIconPath() const;
    void SetIconPath(const QString& path);

signals:
    void SignalProcessFinished();
    void SignalOpenPdf(QString path, QString password);

public slots:
    void SlotItemClickedDelete();
    void SlotItemClickedView();
    void SlotItemClickedOpenFolder();
    void SlotItemClickedOpenFile();
    void SlotItemClickedMoveUp();
    void SlotItemClickedMoveDown();
    void SlotClickedToolButton(const QModelIndex& index, int nButtonIndex);
    void SlotSelectItem(const QModelIndex& index);
    void SlotContextMenuTriggered(QAction* action);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CImageListModel* ImageModel() const;
    bool ProcessAllInOne(const QVariantMap& options);
    bool ProcessItem(int row, const QVariantMap& options);
    void OnProcessFinished(bool success, bool abort);
    void StartNextOrEnd();
    // Gives row (-1: every row, one run for all) the outcome of its run.
    void FinishRow(int row, bool success, bool cancelled, const QString& reason, const QStringList& notices);
    void StartRun(const QStringList& body, const QString& output);
    void RepaintCard(int row);
    bool IsOwnDrag(const QDropEvent* event) const;

    CImageDelegate* m_delegate = nullptr;
    QPoint m_pressPos;
    bool m_dragging = false;
    int m_dropRow = -1;
    bool m_dropBefore = true;
    QMenu* m_menu = nullptr;
    QList<QAction*> m_actions;
    QPointer<PluginProcess> m_run;
    bool m_stop = false;
    int m_currentRow = -1;
    bool m_holding = false;
    bool m_heldNext = false;
    QVariantMap m_options;
};
