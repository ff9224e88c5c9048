#pragma once

#include "oxpdf_global.h"

#include <QWidget>

class COutlineView;
class CPdfCore;
class QLabel;
class QPushButton;
class QStackedWidget;

// The "Bookmarks" side page: the document's bookmark tree with its tool row (add, rename, delete,
// clear all), and an empty state while the document has no bookmarks. The tree's model is made the
// first time the page is shown.
class OXPDF_EXPORT BookmarkPage : public QWidget
{
    Q_OBJECT

public:
    explicit BookmarkPage(QWidget* parent = nullptr);
    ~BookmarkPage() override;

    void SetModel(CPdfCore* core);
    void AddBookmark(const QString& title);
    void SetPageEditLevel(int level);

    COutlineView* GetTreeView() const { return m_treeView; }

signals:
    void SignaleClickedClose();

private slots:
    void SlotClickedAdd();
    void SlotClickedRename();
    void SlotClickedDelete();
    void SlotClickedClear();
    void SlotUpdateDest();
    void SlotBookMarkCountChanged();
    void SlotCurrentChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void InitView();
    void InitConnect();
    void UpdateText();
    void UpdateStyle();
    int TopLevelRows() const;
    // Asks with the page's confirmation box; true only for OK.
    bool Confirm(const QString& text);

    QLabel* m_title = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_rename = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_clear = nullptr;
    QStackedWidget* m_stack = nullptr;
    COutlineView* m_treeView = nullptr;
    QLabel* m_deep = nullptr;
    QLabel* m_text = nullptr;
};
