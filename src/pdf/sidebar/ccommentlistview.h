#pragma once

#include "csidelistview.h"

class CCommentDelegate;
class CCommentListModel;
class QAction;
class QMenu;

// The list of the Annotations page. Its model is a filter over a CCommentListModel; making an
// annotation row current brings the annotation into view and selects it in the document, a double
// click also opens an attached file, and the context menu of an annotation row deletes it.
class OXPDF_EXPORT CCommentListView : public CSideListView
{
    Q_OBJECT

public:
    explicit CCommentListView(QWidget* parent = nullptr);
    ~CCommentListView() override;

    void SetEditable(bool editable);
    QMenu* GetContextMenu() const { return m_menu; }
    QAction* GetDeleteAction() const { return m_delete; }

public slots:
    void SlotContextMenuTriggered(QAction* action);
    void SlotSelectItem(const QModelIndex& index);
    void SlotItemDoubleClicked(const QModelIndex& index);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void changeEvent(QEvent* event) override;

private:
    CCommentListModel* SourceModel() const;
    QModelIndex ToSource(const QModelIndex& index) const;
    bool IsSectionRow(const QModelIndex& index) const;
    void UpdateText();
    void UpdateStyle();

    QMenu* m_menu = nullptr;
    QAction* m_delete = nullptr;
};
