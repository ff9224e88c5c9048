#include "bookmarkpage.h"

#include "cpdfcore.h"
#include "outlinemodule.h"
#include "pdfdocument.h"

#include <cwidgetutils.h>
#include <loggerobject.h>
#include <oxmessagebox.h>

#include <QHeaderView>
#include <QMessageBox>
#include <QSet>
#include <QTreeWidget>

namespace {

quint64 Key(const PDFCORE_OBJECT_ID& id)
{
    return (quint64(quint32(id.num)) << 32) | quint32(id.gen);
}

} // namespace

BookmarkPage::BookmarkPage(QWidget* parent) : CSidePage(parent)
{
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("bookmark_tree"));
    m_tree->setFrameShape(QFrame::NoFrame);
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setTextElideMode(Qt::ElideRight);
    m_tree->setExpandsOnDoubleClick(true);
    SetContent(m_tree);
    // Nothing to show until the document's outline is read.
    ShowNotice(true);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { GotoItem(item); });
    // The keyboard's Enter on a bookmark goes there too.
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { GotoItem(item); });
    UpdateText();
}

BookmarkPage::~BookmarkPage() = default;

void BookmarkPage::SetModel(CPdfCore* core)
{
    // The tree is read once per document window.
    if (m_core || !core)
        return;
    m_core = core;
    BuildTree();
}

void BookmarkPage::BuildTree()
{
    m_tree->clear();
    m_seen.clear();
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    PDFCORE_OBJECT_ID first{};
    if (document && document->GetFirstOutlineItemId(&first))
        AddItems(first, nullptr, 0);
    ShowNotice(m_tree->topLevelItemCount() == 0);
}

void BookmarkPage::AddItems(PDFCORE_OBJECT_ID first, QTreeWidgetItem* parent, int depth)
{
    PdfDocument* document = m_core->GetDocument();
    for (PDFCORE_OBJECT_ID id = first; id.num > 0 && !m_seen.contains(Key(id));) {
        m_seen.insert(Key(id));
        PDFCORE_OUTLINE_FAMILY family{};
        if (!document->GetOutlineItemFamily(id, &family))
            return;
        // Titles may carry line breaks; a row shows one line.
        const QString title = QString::fromStdString(document->GetOutlineItemTitle(id)).simplified();
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        item->setText(0, title);
        item->setToolTip(0, CWidgetUtils::PlainToolTip(title));
        item->setData(0, kNumRole, id.num);
        item->setData(0, kGenRole, id.gen);
        if (family.firstChild.num > 0 && depth + 1 < kMaxDepth)
            AddItems(family.firstChild, item, depth + 1);
        id = family.next;
    }
}

void BookmarkPage::GotoItem(QTreeWidgetItem* item)
{
    if (!item || !m_core)
        return;
    PDFCORE_OBJECT_ID id{};
    id.num = item->data(0, kNumRole).toInt();
    id.gen = item->data(0, kGenRole).toInt();
    if (OutlineModule* outline = m_core->GetOutlineModule())
        outline->GotoOutlineItem(id);
}

void BookmarkPage::AddBookmark(const QString&)
{
    OX_LOG_INFO(QStringLiteral("adding a bookmark from the side page is not available."));
    OxMessageBox::information(true, window(), window(), QObject::tr("Bookmarks"),
                              QObject::tr("Adding bookmarks is not available in this version."), QString(),
                              QMessageBox::Ok, 0);
}

void BookmarkPage::SetPageEditLevel(int level)
{
    m_editLevel = level;
}

QString BookmarkPage::TitleText() const
{
    return QObject::tr("Bookmarks");
}

QString BookmarkPage::NoticeText() const
{
    return QObject::tr("This document has no bookmarks.");
}
