#pragma once

#include "csidepage.h"

#include <pdfcore.h>

#include <QSet>

class CPdfCore;
class QTreeWidget;
class QTreeWidgetItem;

// The "Bookmarks" side page: the document's outline as a tree of titles; a click on a bookmark takes
// the view to its target. The tree is read when the page is first given the document; a document
// without bookmarks shows a line that says so.
class OXPDF_EXPORT BookmarkPage : public CSidePage
{
    Q_OBJECT

public:
    // The item's outline id: object number and generation.
    static constexpr int kNumRole = Qt::UserRole + 1;
    static constexpr int kGenRole = Qt::UserRole + 2;
    // An outline deeper than this is shown cut at this depth.
    static constexpr int kMaxDepth = 64;

    explicit BookmarkPage(QWidget* parent = nullptr);
    ~BookmarkPage() override;

    void SetModel(CPdfCore* core);
    void AddBookmark(const QString& title);
    void SetPageEditLevel(int level);
    int GetPageEditLevel() const { return m_editLevel; }
    QTreeWidget* GetTree() const { return m_tree; }

protected:
    QString TitleText() const override;
    QString NoticeText() const override;

private:
    void BuildTree();
    // Adds the items from first on and their children under parent (null: top level).
    void AddItems(PDFCORE_OBJECT_ID first, QTreeWidgetItem* parent, int depth);
    void GotoItem(QTreeWidgetItem* item);

    CPdfCore* m_core = nullptr;
    QTreeWidget* m_tree = nullptr;
    // Ids already in the tree, packed number and generation: a damaged outline that links back into
    // itself is shown once, not forever.
    QSet<quint64> m_seen;
    int m_editLevel = 0;
};
