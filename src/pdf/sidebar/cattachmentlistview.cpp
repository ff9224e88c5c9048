/*
 * Shows the attachment list and offers its commands through a context menu. The menu's actions act
 * on the first selected row and hand the work to CAttachmentListModel; the view itself adds the
 * file choosers, the checks on a new file and the message boxes. Moving the current row goes to
 * its attachment, and a double click also opens it. SlotSelectItem() changes the current row
 * without setting that off. The commands do nothing while no CAttachmentListModel is set.
 */
#include "cattachmentlistview.h"

#include "attachmentmodule.h"
#include "cattachmentdelegate.h"
#include "cattachmentlistmodel.h"
#include "cfilechooser.h"
#include "mainbox.h"

#include <oxapplication.h>
#include <oxmessagebox.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

// The largest file that is attached: 500 MiB.
constexpr qint64 kMaxAttachmentBytes = 500LL * 1024 * 1024;

// Whether an attachment was added in this run yet: the first add starts on the desktop.
bool g_addedBefore = false;

} // namespace

CAttachmentListView::CAttachmentListView(QWidget* parent) : CSideListView(parent)
{
    // The view is the delegate's parent, so Qt frees it together with the view.
    SetSideDelegate(new CAttachmentDelegate(this));
    connect(this, &QAbstractItemView::doubleClicked, this, &CAttachmentListView::SlotItemDoubleClicked);
    m_menu = new QMenu(this);
    // The actions are created blank; UpdateText() and UpdateStyle() at the end of the constructor
    // give them texts and icons, so both need every action to exist.
    m_open = m_menu->addAction(QString());
    m_save = m_menu->addAction(QString());
    m_menu->addSeparator();
    m_add = m_menu->addAction(QString());
    m_menu->addSeparator();
    m_delete = m_menu->addAction(QString());
    // Clearing is kept as a command, but no menu entry or button reaches it.
    m_clear = new QAction(m_menu);
    for (QAction* action : {m_open, m_save, m_add, m_delete, m_clear})
        action->setIconVisibleInMenu(true);
    connect(m_menu, &QMenu::triggered, this, &CAttachmentListView::SlotContextMenuTriggered);
    UpdateText();
    UpdateStyle();
}

CAttachmentListView::~CAttachmentListView() = default;

// Null when no model is set or when it is of another class, such as a proxy; callers have to
// check.
CAttachmentListModel* CAttachmentListView::ListModel() const
{
    return qobject_cast<CAttachmentListModel*>(model());
}

QModelIndex CAttachmentListView::FirstSelected() const
{
    // There is no selection model until a model has been set, so this can run early and then gives
    // an invalid index.
    const QModelIndexList selected =
        selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

bool CAttachmentListView::HasSelectedItem() const
{
    return model() && model()->rowCount() > 0 && FirstSelected().isValid();
}

// Open and save stay available when editing is off, since they leave the document unchanged.
void CAttachmentListView::SetEditEnabled(bool enabled)
{
    m_add->setEnabled(enabled);
    m_delete->setEnabled(enabled);
}

void CAttachmentListView::Inform(const QString& text)
{
    OxMessageBox::information(true, this, window(), QString(), text, QString(), QMessageBox::Ok, 332);
}

void CAttachmentListView::OpenAttachment()
{
    CAttachmentListModel* list = ListModel();
    const QModelIndex index = FirstSelected();
    if (list && index.isValid())
        list->GotoItem(index, true);
}

QString CAttachmentListView::ProposedSavePath(const QString& fileName)
{
    QString plain = AttachmentModule::OpenFileName(fileName);
    if (plain.isEmpty())
        plain = QObject::tr("Attachment");
    const QFileInfo info(plain);
    // Only the last path component of the name is used, placed in the documents folder:
    // "report.tar.gz" keeps "report.tar" as base and "gz" as suffix. All three values go into one
    // arg() call, so a percent sign in a file name is not taken for a placeholder.
    return QStringLiteral("%1/%2.%3")
        .arg(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), info.completeBaseName(),
             info.suffix());
}

void CAttachmentListView::SaveAttachment()
{
    CAttachmentListModel* list = ListModel();
    const QModelIndex index = FirstSelected();
    if (!list || !index.isValid())
        return;
    const QString name = index.data(Qt::UserRole + 1).toMap().value(QStringLiteral("file_name")).toString();
    const QString proposed = ProposedSavePath(name);
    // The filter offers just the suffix of the proposed name, for example "Export File(*.pdf)".
    const QString filter = QStringLiteral("Export File(*.%1)").arg(QFileInfo(proposed).suffix());
    const QString path = CFileChooser::GetSaveFileName(window(), QStringLiteral("Save"), proposed, filter);
    if (path.isEmpty())
        return;
    if (!list->SaveItem(index, path))
        Inform(QObject::tr("The attachment could not be saved to \"%1\".").arg(MainBox::WrapLongText(path)));
}

// Returns the reasons against attaching the file; an empty list means it may be added. Suffix and
// size share one branch and the name check is separate, so there are at most two messages. A file
// of exactly 524288000 bytes still passes, one byte more does not.
QStringList CAttachmentListView::CheckNewAttachment(const QString& path) const
{
    QStringList messages;
    const QFileInfo info(path);
    if (info.suffix().compare(QLatin1String("app"), Qt::CaseInsensitive) == 0)
        messages << QObject::tr("Failed to open, unsupported file format.");
    else if (info.size() > kMaxAttachmentBytes)
        messages << QObject::tr("The size of the attachment cannot exceed %1.").arg(QStringLiteral("500 MB"));
    CAttachmentListModel* list = ListModel();
    if (list && list->ContainsFileName(info.fileName()))
        messages << QObject::tr("The attachment list already contains a file named \"%1\".")
                        .arg(MainBox::WrapLongText(info.fileName()));
    return messages;
}

void CAttachmentListView::AddAttachment()
{
    CAttachmentListModel* list = ListModel();
    if (!list)
        return;
    const QString folder =
        g_addedBefore ? QString() : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Set before the chooser opens, so a cancelled first try also counts and the next one no
    // longer starts on the desktop. The flag is shared by all views in the process.
    g_addedBefore = true;
    const QString path = CFileChooser::GetOpenFileName(window(), QObject::tr("Open"), folder, QString());
    if (path.isEmpty())
        return;
    const QStringList messages = CheckNewAttachment(path);
    for (const QString& message : messages)
        Inform(message);
    // Each reason has been shown in its own box by now, and any one of them stops the file from
    // being attached.
    if (!messages.isEmpty())
        return;
    if (!list->AddAttachment(path))
        Inform(QObject::tr("The file \"%1\" could not be attached.").arg(MainBox::WrapLongText(path)));
}

void CAttachmentListView::DeleteAttachment()
{
    CAttachmentListModel* list = ListModel();
    const QModelIndex index = FirstSelected();
    if (list && index.isValid())
        list->DeleteItem(index);
}

void CAttachmentListView::ClearAttachments()
{
    CAttachmentListModel* list = ListModel();
    if (!list || list->rowCount() == 0)
        return;
    const int answer = OxMessageBox::information(
        true, this, window(), QString(), QObject::tr("Are you sure to clear all attachments on this file?"),
        QString(), QMessageBox::Ok | QMessageBox::Cancel, 332);
    // Any other answer leaves the attachments untouched.
    if (answer != 3)
        return;
    // Every attachment is deleted, one engine step each; a row goes when its deletion is reported,
    // so the first row is deleted until none is left or the engine refuses one.
    while (list->rowCount() > 0) {
        // The count is compared because DeleteItem() returns no result. This relies on the row
        // being removed before DeleteItem() returns; with a delayed report the loop would stop
        // after the first attachment.
        const int before = list->rowCount();
        list->DeleteItem(list->index(0));
        if (list->rowCount() >= before)
            break;
    }
}

void CAttachmentListView::SlotContextMenuTriggered(QAction* action)
{
    if (action == m_open)
        OpenAttachment();
    else if (action == m_save)
        SaveAttachment();
    else if (action == m_add)
        AddAttachment();
    else if (action == m_delete)
        DeleteAttachment();
    else if (action == m_clear)
        ClearAttachments();
}

// Blocking the signals makes currentChanged() skip both GotoItem() and SignalCurrentChanged, so a
// selection set from outside does not trigger navigation again. The earlier blocking state is put
// back, which keeps nested blocking intact.
void CAttachmentListView::SlotSelectItem(const QModelIndex& index)
{
    const bool blocked = blockSignals(true);
    setCurrentIndex(index);
    blockSignals(blocked);
}

void CAttachmentListView::SlotItemDoubleClicked(const QModelIndex& index)
{
    CAttachmentListModel* list = ListModel();
    if (list && index.isValid())
        list->GotoItem(index, true);
}

void CAttachmentListView::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu opens only over a row, so an empty list or the space below the rows shows none. The
    // chosen action arrives through the menu's triggered signal and works on the selection, not on
    // this position.
    if (!indexAt(event->pos()).isValid())
        return;
    m_menu->exec(event->globalPos());
}

void CAttachmentListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (current.isValid() && !signalsBlocked()) {
        // With open set to false, a comment's file is gone to and selected, while a file without a
        // page does nothing.
        if (CAttachmentListModel* list = ListModel())
            list->GotoItem(current, false);
        emit SignalCurrentChanged();
    }
    // Runs in every case, also with blocked signals or no current row, so that the base class can
    // keep its own state up to date.
    CSideListView::currentChanged(current, previous);
}

void CAttachmentListView::UpdateText()
{
    m_open->setText(QObject::tr("Open Attachment"));
    m_save->setText(QObject::tr("Save Attachment"));
    m_add->setText(QObject::tr("Add Attachment"));
    m_delete->setText(QObject::tr("Delete Attachment"));
    m_clear->setText(QObject::tr("Clear All Attachments"));
}

// Each icon is built from two files, for example "save_normal.png" and "save_disable.png"; the
// second appears when SetEditEnabled(false) disables an action. Without an application object the
// icons stay as they are.
void CAttachmentListView::UpdateStyle()
{
    OxApplication* app = OxApplication::getInstance();
    if (!app)
        return;
    const QString folder = app->SkinResouresPath() + QStringLiteral("/mainbox/side/");
    const std::pair<QAction*, const char*> icons[] = {{m_open, "attach_open"},
                                                      {m_save, "save"},
                                                      {m_add, "attach_add"},
                                                      {m_delete, "delete"},
                                                      {m_clear, "clear"}};
    for (const auto& [action, name] : icons) {
        QIcon icon(folder + QLatin1String(name) + QStringLiteral("_normal.png"));
        icon.addFile(folder + QLatin1String(name) + QStringLiteral("_disable.png"), QSize(), QIcon::Disabled);
        action->setIcon(icon);
    }
}

// Texts and icons are set again when the language or style changes while the view exists; every
// event still goes on to the base class.
void CAttachmentListView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    CSideListView::changeEvent(event);
}
