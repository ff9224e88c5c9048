#pragma once

#include "oxpdf_global.h"

#include <QWidget>

class CCommentListView;
class CPdfCore;
class QLabel;
class QPushButton;
class QStackedWidget;

// The "Annotations" side page: the document's annotations grouped by page, or an empty state while
// there are none. The list's model is made the first time the page is shown.
class OXPDF_EXPORT CommentPage : public QWidget
{
    Q_OBJECT

public:
    explicit CommentPage(QWidget* parent = nullptr);
    ~CommentPage() override;

    void SetModel(CPdfCore* core);
    void SetEditable(bool editable);
    CCommentListView* GetListView() const { return m_listView; }

signals:
    void SignaleClickedClose();

public slots:
    void SlotCommentCountChanged();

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
    QStackedWidget* m_stack = nullptr;
    CCommentListView* m_listView = nullptr;
    QLabel* m_deep = nullptr;
    QLabel* m_text = nullptr;
};
