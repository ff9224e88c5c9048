#pragma once

#include "csidelistview.h"

class CAttachmentListModel;
class QAction;
class QMenu;

// The list of the Attachments page: cards of the attached files. Selecting a card shows a comment's
// file in the document, a double click opens the file; the page's commands (open, save, add,
// delete) run here with their dialogs and messages, and the context menu offers them too.
class OXPDF_EXPORT CAttachmentListView : public CSideListView
{
    Q_OBJECT

public:
    explicit CAttachmentListView(QWidget* parent = nullptr);
    ~CAttachmentListView() override;

    void OpenAttachment();
    void SaveAttachment();
    void AddAttachment();
    void DeleteAttachment();
    void ClearAttachments();
    bool HasSelectedItem() const;
    void SetEditEnabled(bool enabled);

    // What adding a file says about it: empty when it may be added, else the messages to show (one
    // or two). Only the name, suffix and size of the file are looked at.
    QStringList CheckNewAttachment(const QString& path) const;
    // The path the save dialog proposes for an attachment of that name: the documents folder and the
    // name reduced to a plain file name.
    static QString ProposedSavePath(const QString& fileName);

    QMenu* GetContextMenu() const { return m_menu; }

signals:
    void SignalCurrentChanged();

public slots:
    void SlotContextMenuTriggered(QAction* action);
    void SlotSelectItem(const QModelIndex& index);
    void SlotItemDoubleClicked(const QModelIndex& index);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    CAttachmentListModel* ListModel() const;
    QModelIndex FirstSelected() const;
    void Inform(const QString& text);
    void UpdateText();
    void UpdateStyle();

    QMenu* m_menu = nullptr;
    QAction* m_open = nullptr;
    QAction* m_save = nullptr;
    QAction* m_add = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_clear = nullptr;
};
