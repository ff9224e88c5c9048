#pragma once

#include "oxpdf_global.h"

#include <QTreeView>

class COutlineModel;
class QAction;
class QMenu;

// The bookmark tree of the Bookmarks side page: selecting a bookmark shows its destination; the
// context menu offers the bookmark commands; titles are edited in place only when a command opens
// the editor; bookmarks move by drag and drop inside the tree. Clearing all bookmarks and setting a
// bookmark's destination are only signalled: the page asks first and then calls back.
class OXPDF_EXPORT COutlineView : public QTreeView
{
    Q_OBJECT

public:
    explicit COutlineView(QWidget* parent = nullptr);
    ~COutlineView() override;

    void AddBookmark(const QString& title);
    void AddSubBookmark(const QString& title);
    void RenameBookmark();
    void DeleteBookmark();
    void UpdateBookmarkDest();
    void ClearBookmarks();
    bool HasSelectedItem() const;
    void SetPageEditLevel(int level);

    QMenu* GetContextMenu() const { return m_menu; }

    void setModel(QAbstractItemModel* model) override;

signals:
    void SignalClearAllItem();
    void SignalUpdateDest();
    void SignalCurrentChanged();

private slots:
    void SlotContextMenuTriggered(QAction* action);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // The model moves the bookmark itself when the drop lands; the view must not remove the dragged
    // row afterwards as it would after a move between two models.
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void InitMenu();
    void UpdateText();
    void UpdateStyle();
    COutlineModel* OutlineModel() const;
    QModelIndex FirstSelected() const;
    // Opens the rows first to last under parent that the file saved open, and theirs below them.
    void ExpandSavedOpen(const QModelIndex& parent, int first, int last);
    // Updates the enabled state of the commands that need a selection (while editing is allowed).
    void UpdateSelectionActions();

    QMenu* m_menu = nullptr;
    QAction* m_rename = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_add = nullptr;
    QAction* m_addSub = nullptr;
    QAction* m_setDest = nullptr;
    QAction* m_expandAll = nullptr;
    QAction* m_collapseAll = nullptr;
    QAction* m_clearAll = nullptr;
};
