#pragma once

#include "oxpdf_global.h"

#include <QWidget>

class CAttachmentListView;
class CPdfCore;
class QLabel;
class QPushButton;
class QStackedWidget;

// The "Attachments" side page: the document's attached files with add, open, save and delete, or an
// empty state while there are none. The list's model is made the first time the page is shown.
class OXPDF_EXPORT AttachmentPage : public QWidget
{
    Q_OBJECT

public:
    explicit AttachmentPage(QWidget* parent = nullptr);
    ~AttachmentPage() override;

    void SetModel(CPdfCore* core);
    void SetEditable(bool editable);
    bool IsEditable() const { return m_editable; }
    CAttachmentListView* GetListView() const { return m_listView; }

signals:
    void SignaleClickedClose();

private slots:
    void SlotClickedAdd();
    void SlotClickedOpen();
    void SlotClickedSave();
    void SlotClickedDelete();
    void SlotClickedClear();
    void SlotAttachCountChanged();
    void SlotCurrentChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void InitView();
    void InitConnect();
    void UpdateText();
    void UpdateStyle();
    void BlockViewSignals(bool block);

    QLabel* m_title = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_clear = nullptr;
    QStackedWidget* m_stack = nullptr;
    CAttachmentListView* m_listView = nullptr;
    QLabel* m_deep = nullptr;
    QLabel* m_text = nullptr;
    bool m_editable = true;
};
