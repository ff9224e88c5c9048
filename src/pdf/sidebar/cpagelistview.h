#pragma once

#include "oxpdf_global.h"

#include <QColor>
#include <QListView>
#include <QSize>
#include <QVariantList>
#include <QVariantMap>

class CThumbDelegate;
class CThumbListModel;

// The page-organiser grid shown in place of the reading area on the Page tab: large tiles of the
// document's pages over the thumbnail model it shares with the Thumbnails side page, several pages
// selected at once, chosen by hand or by range text, odd or even pages. A double click on a tile goes
// to that page. Its page commands (copy, paste, delete, insert, rotate, size, split, reverse) act on
// the selected pages through the model, each as one undoable step; a command above the document's
// page-edit level asks the window for the permission password (SignalPopupPswBox) instead.
class OXPDF_EXPORT CPageListView : public QListView
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

public:
    explicit CPageListView(QWidget* parent = nullptr);
    ~CPageListView() override;

    // Copies the selected pages into the model's page buffer; pastes them after the last selected
    // page (or after the last page).
    void CopyPages();
    void PastePages();
    // The selection as a page set: empty, {"all": true}, or the ascending 0-based rows.
    QVariantMap GetSelectedPageSet() const;
    // Selects the pages of a page-range text (1-based, "1,3,5-7"); any other text, or pages outside
    // the document, only warns and keeps the selection. Emits no SignalSelectionChanged.
    void SelectPageRange(const QString& text);
    void SelectOddPages();
    void SelectEvenPages();
    // The selection as page-range text; "all" when every page is selected, empty when none is.
    QString GetSelectionText() const;
    // The reference tile size: only whether it is wider than high matters (landscape tiles).
    void SetPageSize(const QSize& size);
    // 0-based; also makes that row the only selected one and fetches its picture.
    void SetCurrentRow(int row);
    void SetPageEditLevel(int level);
    int GetPageEditLevel() const { return m_editLevel; }
    // Tile zoom step, 8 to 16; the tile scale is a tenth of it.
    int GetZoomLevel() const { return m_zoomLevel; }
    QSize GetItemSize() const;

    QColor textColor() const;
    void setTextColor(const QColor& color);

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

private slots:
    void SlotItemDoubleClicked(const QModelIndex& index);

private:
    void Warn(const QString& text);
    // Asks before a command that changes many pages; true on the action word.
    bool Confirm(const QString& text, const QString& action);
    // Whether the page-edit level allows a command; otherwise asks for the permission password.
    bool Allowed(int level);
    void DeleteSelectedPages();
    // The model for a page dialog over the selection; null (after telling why) when there is none.
    CThumbListModel* DialogModel();
    void RotateSelectedPages(bool left);
    // The page after which inserts and pastes go: the last selected one, or the last page.
    QModelIndex InsertTarget() const;
    // The first selected page's row, the page the dialogs show first.
    int FirstSelectedRow() const;
    void KeepSelection(const QModelIndexList& before);
    QVariant PagePicture(int row) const;
    void ApplyZoom();
    void SelectRows(bool (*take)(int row));

    CThumbDelegate* m_delegate = nullptr;
    int m_editLevel = 0;
    int m_zoomLevel = 12;
};
