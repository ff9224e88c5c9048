#pragma once

#include "oxpdf_global.h"
#include "sidebar/cpagedrag.h"

#include <QListView>
#include <QPixmap>
#include <QVariantList>
#include <QVariantMap>

class CPageCommands;
class CThumbDelegate;
class QMenu;

// A flowing grid of page tiles over a CThumbListModel. Making a row current scrolls to it and has
// the model fetch that page's picture; a change the user makes is announced as SignalCurrentChanged.
// Its context menu and keys copy, paste, delete, insert, rotate and print pages, and a tile dragged
// within the same view moves its page; what is offered follows the document's page-edit level.
// The page picker turns the menu and the drops off.
class OXPDF_EXPORT CThumbListView : public QListView
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

public:
    // The format of a page drag; only the view that started it accepts it.
    static const char* DragMimeType() { return CPageDrag::MimeType(); }

    explicit CThumbListView(QWidget* parent = nullptr);
    ~CThumbListView() override;

    void SetScale(float scale);
    void SetRotation(int degrees);
    void SetPageSize(const QSize& size);
    QSize GetItemSize() const;
    // 0-based row.
    void SetCurrentRow(int row);
    // Lays the tiles out now instead of on a later turn of the event loop, so that the next paint
    // shows them.
    void LayOutNow();
    // Asks the model for the pictures of the tiles in sight, the lowest first and the current one
    // last: the renderer serves the newest wish first.
    void LoadVisibleThumbs();
    void SetPrintEnabled(bool enabled);
    // 0 nothing; 1 delete, insert and rotate; 2 and 3 also copy, paste and page drags.
    void SetPageEditLevel(int level);

    QVariantMap GetSelectedPageSet() const;
    void CopySelectedPages();
    void PastePages();
    void DeleteSelectedPages();
    void InsertBlankPage();
    void RotateSelectedPages(bool left);
    QPixmap CreateDragPixmap(int row, int count) const;

    QMenu* GetContextMenu() const;
    // Where pages dropped at a viewport point go: before or after a row. False over a gap between
    // earlier tiles, where the target stays as it was.
    bool DropTargetAt(const QPoint& pos, int* row, bool* before) const;
    // The drop target while a page drag of this view is under way.
    bool IsDragging() const { return m_drag.IsDragging(); }
    int GetDropRow() const { return m_drag.GetDropRow(); }
    bool IsDropBefore() const { return m_drag.IsDropBefore(); }

    QColor textColor() const;
    void setTextColor(const QColor& color);

signals:
    void SignalCurrentChanged(int row);
    void SignalPrint();
    void SignalPopupPswBox();

public slots:
    void SlotSelectItems(const QVariantList& rows, bool bScrollTo);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateMargins();
    void RelayoutKeepingPlace();
    int ContentWidth() const;
    void StartDrag();

    CThumbDelegate* m_delegate = nullptr;
    CPageCommands* m_commands = nullptr;
    CPageDrag m_drag{this};
    bool m_updatingMargins = false;
};
