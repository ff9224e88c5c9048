#pragma once

#include "oxpdf_global.h"
#include "sidebar/cpagedrag.h"

#include <QColor>
#include <QListView>
#include <QSize>
#include <QVariantList>
#include <QVariantMap>

class CPageCommands;
class CPageDelegate;
class CThumbListModel;
class QMenu;

// The page-organiser grid shown in place of the reading area on the Page tab: large tiles of the
// document's pages over the thumbnail model it shares with the Thumbnails side page, several pages
// selected at once, chosen by hand or by range text, odd or even pages. A double click on a tile goes
// to that page. Its page commands (copy, paste, delete, insert, rotate, size, split, reverse) act on
// the selected pages through the model, each as one undoable step, from the Page tab's strip, the
// context menu, the keys, the tool buttons on the tile under the pointer, and by dragging tiles to a
// new place; a command above the document's page-edit level asks the window for the permission
// password (SignalPopupPswBox) instead. The skin sets the colours and the button images through the
// grid's properties.
class OXPDF_EXPORT CPageListView : public QListView
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)
    Q_PROPERTY(QColor pressedColor READ pressedColor WRITE setPressedColor)
    Q_PROPERTY(QString iconPath READ iconPath WRITE setIconPath)

public:
    explicit CPageListView(QWidget* parent = nullptr);
    ~CPageListView() override;

    // Copies the selected pages into the model's page buffer; pastes them after the last selected
    // page (or after the last page).
    void CopyPages();
    void PastePages();
    // The selection as a page set: empty, {"all": true}, or the ascending 0-based rows.
    QVariantMap GetSelectedPageSet() const;
    int GetSelectedCount() const;
    // Selects the pages of a page-range text (1-based, "1,3,5-7"); any other text, or pages outside
    // the document, only warns and keeps the selection. Emits no SignalSelectionChanged.
    void SelectPageRange(const QString& text);
    void SelectOddPages();
    void SelectEvenPages();
    // The selection as page-range text; "all" when every page is selected, empty when none is.
    QString GetSelectionText() const;
    // The reference tile size: only whether it is wider than high matters (landscape tiles).
    void SetPageSize(const QSize& size);
    // The grid keeps no margins of its own: its tiles flow from the left edge.
    void UpdateMargins();
    // 0-based; also makes that row the only selected one and fetches its picture.
    void SetCurrentRow(int row);
    void SetPageEditLevel(int level);
    int GetPageEditLevel() const;
    // Tile zoom step, 8 to 16; the tile scale is a tenth of it.
    int GetZoomLevel() const { return m_zoomLevel; }
    QSize GetItemSize() const;
    QMenu* GetContextMenu() const;
    CPageDelegate* GetDelegate() const { return m_delegate; }

    // The drag under way, for the delegate's drop bar.
    bool IsDragging() const { return m_drag.IsDragging(); }
    int GetDropRow() const { return m_drag.GetDropRow(); }
    bool IsDropBefore() const { return m_drag.IsDropBefore(); }
    bool DropTargetAt(const QPoint& pos, int* row, bool* before) const
    {
        return m_drag.TargetAt(pos, row, before);
    }
    QPixmap CreateDragPixmap(int row, int count) const;

    QColor textColor() const;
    void setTextColor(const QColor& color);
    QColor backColor() const;
    void setBackColor(const QColor& color);
    QColor borderColor() const;
    void setBorderColor(const QColor& color);
    QColor hoverColor() const;
    void setHoverColor(const QColor& color);
    QColor pressedColor() const;
    void setPressedColor(const QColor& color);
    QString iconPath() const;
    void setIconPath(const QString& path);

public slots:
    void SlotClickedZoomout();
    void SlotClickedZoomin();
    void SlotClickedRotateLeft();
    void SlotClickedRotateRight();
    void SlotClickedDelete();
    void SlotClickedInsert();
    void SlotClickedSize();
    void SlotClickedReverse();
    void SlotClickedSplit();
    // A tool button of a tile: 0 rotate right, 1 rotate left, 2 insert, 3 delete. The command takes
    // the selection, which the press on the tile made.
    void SlotClickedToolButton(const QModelIndex& index, int nButtonIndex);
    // Makes the listed 0-based rows the selection after a page change; nothing while the grid is
    // hidden.
    void SlotSelectItems(const QVariantList& pageRange, bool bScrollTo);

signals:
    void SignalPrint();
    void SignalCurrentChanged(int row);
    void SignalSelectionChanged();
    void SignalPopupPswBox();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void SlotItemDoubleClicked(const QModelIndex& index);

private:
    // The model for a page dialog over the selection; null (after telling why) when there is none.
    CThumbListModel* DialogModel();
    // The first selected page's row, the page the dialogs show first.
    int FirstSelectedRow() const;
    QVariant PagePicture(int row) const;
    void ApplyZoom();
    void SelectRows(bool (*take)(int row));
    void StartDrag();

    CPageDelegate* m_delegate = nullptr;
    CPageCommands* m_commands = nullptr;
    CPageDrag m_drag{this};
    int m_zoomLevel = 12;
};
