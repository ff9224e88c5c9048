/*
 * Shows the image cards, lets the user reorder them by dragging, and drives the conversion to PDF.
 * StartProcess() either converts the rows one after another or puts all of them into one file;
 * both ways go through StartRun(), which creates the PluginProcess held in m_run. Its end arrives
 * in OnProcessFinished(), which has FinishRow() write the outcome into the model and then starts
 * the next row or emits SignalProcessFinished. While m_run is set, the actions here that remove or
 * move rows do nothing, because the run finds its images by row number. m_currentRow is the row
 * being converted, or -1 when one run covers the whole list.
 */
#include "cimagelistview.h"
#include "toolpageparts.h"

#include "cimagedelegate.h"
#include "cimagelistmodel.h"
#include "pluginprocess.h"

#include <cfileutils.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

namespace {
// Marks a drag that began in a list of this kind; the data stored under it is empty.
const char kDragFormat[] = "image/x-image";
}

CImageListView::CImageListView(QWidget* parent) : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setSpacing(8);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAcceptDrops(true);
    // Without tracking, moves with no button held would not reach the delegate and its buttons
    // would not light up.
    setMouseTracking(true);
    verticalScrollBar()->setSingleStep(16);
    m_delegate = new CImageDelegate(this);
    connect(m_delegate, &CImageDelegate::SignalClickedButton, this, &CImageListView::SlotClickedToolButton);
    setItemDelegate(m_delegate);
    m_menu = new QMenu(this);
    // The order of m_actions is shared by UpdateText(), SlotContextMenuTriggered() and
    // contextMenuEvent(), so a new entry has to be added in all of them. The separator before
    // entry 3 is not in m_actions and takes no number.
    for (int i = 0; i < 5; ++i) {
        if (i == 3)
            m_menu->addSeparator();
        m_actions << m_menu->addAction(QString());
    }
    connect(m_menu, &QMenu::triggered, this, &CImageListView::SlotContextMenuTriggered);
    UpdateText();
}

CImageListView::~CImageListView()
{
    // The run is a child and would otherwise be deleted by the QObject base, when this class's
    // members are already gone. Null is fine here.
    delete m_run;
}

void CImageListView::UpdateText()
{
    const QStringList texts{QObject::tr("Open File"), QObject::tr("Open File Location"),
                            QObject::tr("Remove from List"), QObject::tr("Move Up"),
                            QObject::tr("Move Down")};
    for (int i = 0; i < 5; ++i)
        m_actions[i]->setText(texts[i]);
}

void CImageListView::changeEvent(QEvent* event)
{
    // The menu entries are created without text and get it in UpdateText(), so a change of
    // language just calls that again.
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    QListView::changeEvent(event);
}

CImageListModel* CImageListView::ImageModel() const
{
    // Null when no model is set or it is of another class; callers check for that.
    return qobject_cast<CImageListModel*>(model());
}

// The colours and the icon folder live in the delegate, which paints with them; the view just
// passes them on. Setting one does not ask for a repaint.
QColor CImageListView::GetTextColor() const
{
    return m_delegate->textColor;
}
void CImageListView::SetTextColor(const QColor& color)
{
    m_delegate->textColor = color;
}
QColor CImageListView::GetBackColor() const
{
    return m_delegate->backColor;
}
void CImageListView::SetBackColor(const QColor& color)
{
    m_delegate->backColor = color;
}
QColor CImageListView::GetBorderColor() const
{
    return m_delegate->borderColor;
}
void CImageListView::SetBorderColor(const QColor& color)
{
    m_delegate->borderColor = color;
}
QString CImageListView::GetIconPath() const
{
    return m_delegate->GetIconPath();
}
void CImageListView::SetIconPath(const QString& path)
{
    QString folder = path;
    // The style sheet gives the folder as url(...).
    if (folder.startsWith(QLatin1String("url(")) && folder.endsWith(QLatin1Char(')')))
        folder = folder.mid(4, folder.size() - 5);
    m_delegate->SetIconPath(folder);
}

// ---- item actions ----

void CImageListView::SlotClickedToolButton(const QModelIndex& index, int nButtonIndex)
{
    // The slots below, shared with the context menu, work on the current index, so the clicked
    // card has to become current first.
    setCurrentIndex(index);
    // 0 and 1 are the buttons of a waiting card, 2 and 3 those of a completed one, as numbered in
    // the delegate.
    switch (nButtonIndex) {
    case 0:
        SlotItemClickedDelete();
        break;
    case 1:
        SlotItemClickedView();
        break;
    case 2:
        SlotItemClickedOpenFolder();
        break;
    case 3:
        SlotItemClickedOpenFile();
        break;
    default:
        break;
    }
}

void CImageListView::SlotItemClickedDelete()
{
    // A run walks the rows by position: while it goes on, no row leaves or moves.
    if (IsRunning())
        return;
    if (CImageListModel* images = ImageModel())
        images->RemoveItem(currentIndex());
}

// Goes to the source image whatever the state, while SlotItemClickedOpenFile() prefers the PDF
// once there is one.
void CImageListView::SlotItemClickedView()
{
    const QString path = currentIndex().data(CImageListModel::kPathRole).toString();
    OpenToolFileWithDesktop(this, path);
}

void CImageListView::SlotItemClickedOpenFolder()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    // A completed card leads to its PDF; a waiting or failed one has no finished output, so the
    // source image is shown.
    const bool done =
        index.data(CImageListModel::kStateRole).toInt() == CImageListModel::kImageState_Completed;
    ShowToolFileInFolder(
        this, index.data(done ? CImageListModel::kOutputPathRole : CImageListModel::kPathRole).toString());
}

void CImageListView::SlotItemClickedOpenFile()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    // The view does not open the PDF itself but leaves that to whoever is connected to the signal.
    if (index.data(CImageListModel::kStateRole).toInt() == CImageListModel::kImageState_Completed)
        emit SignalOpenPdf(index.data(CImageListModel::kOutputPathRole).toString(), QString());
    else
        SlotItemClickedView();
}

void CImageListView::SlotItemClickedMoveUp()
{
    if (IsRunning())
        return;
    // The model ignores the first row here, as it does the last one in MoveDown(), so the ends of
    // the list need no check.
    if (CImageListModel* images = ImageModel())
        images->MoveUp(currentIndex());
}

void CImageListView::SlotItemClickedMoveDown()
{
    if (IsRunning())
        return;
    if (CImageListModel* images = ImageModel())
        images->MoveDown(currentIndex());
}

void CImageListView::SlotSelectItem(const QModelIndex& index)
{
    // A view has no selection model until a model is set.
    if (!selectionModel())
        return;
    selectionModel()->clearSelection();
    selectionModel()->select(index, QItemSelectionModel::Select);
}

void CImageListView::SlotContextMenuTriggered(QAction* action)
{
    // An action that is not in the list gives -1 and falls to the default.
    switch (m_actions.indexOf(action)) {
    case 0:
        SlotItemClickedOpenFile();
        break;
    case 1:
        SlotItemClickedOpenFolder();
        break;
    case 2:
        SlotItemClickedDelete();
        break;
    case 3:
        SlotItemClickedMoveUp();
        break;
    case 4:
        SlotItemClickedMoveDown();
        break;
    default:
        break;
    }
}

void CImageListView::contextMenuEvent(QContextMenuEvent* event)
{
    // Entries 0 and 1 just open things and stay enabled during a run; from 2 on they would remove
    // or move rows.
    for (int i = 2; i < m_actions.size(); ++i)
        m_actions[i]->setEnabled(!IsRunning());
    m_menu->exec(event->globalPos());
}

// ---- reordering ----

void CImageListView::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        // A press on empty ground leaves the position null, which mouseMoveEvent() takes as "no
        // drag from here".
        m_pressPos = QPoint();
        if (indexAt(event->pos()).isValid()) {
            m_pressPos = event->pos();
            m_dragging = false;
        }
    }
    QListView::mousePressEvent(event);
}

void CImageListView::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QListView::mouseReleaseEvent(event);
}

QPixmap CImageListView::CreateDragPixmap(int row) const
{
    // 158 x 150 is the largest picture, 142 x 134, with a margin of 8 all round; 79 and 75 below
    // are its centre.
    QPixmap pixmap(158, 150);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath path;
    path.addRoundedRect(QRectF(pixmap.rect()), 6, 6);
    painter.fillPath(path, QColor(12, 140, 233, 25));
    // The image is null while the thumbnail is still being read; the drag then shows the tinted
    // card alone.
    const QImage image =
        model() ? model()->index(row, 0).data(CImageListModel::kImageRole).value<QImage>() : QImage();
    if (!image.isNull()) {
        const QSize size = image.size().scaled(142, 134, Qt::KeepAspectRatio);
        painter.drawImage(QRect(79 - size.width() / 2, 75 - size.height() / 2, size.width(), size.height()),
                          image);
    }
    return pixmap;
}

void CImageListView::RepaintCard(int row)
{
    if (row < 0 || !model())
        return;
    // The drop mark is painted up to 5 pixels beside the card, so the area is widened by 10 on
    // both sides to draw and to clear it.
    viewport()->update(visualRect(model()->index(row, 0)).adjusted(-10, 0, 10, 0));
}

void CImageListView::mouseMoveEvent(QMouseEvent* event)
{
    // In these cases no drag starts, but the base class still gets the move, which the delegate
    // needs for its hover look.
    if (!(event->buttons() & Qt::LeftButton) || m_pressPos.isNull() || m_dragging || IsRunning()) {
        QListView::mouseMoveEvent(event);
        return;
    }
    const QModelIndex pressed = indexAt(m_pressPos);
    if (!pressed.isValid()) {
        QListView::mouseMoveEvent(event);
        return;
    }
    // Until the pointer has gone far enough, a shaky click is not taken for a drag.
    if ((event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance() ||
        selectionModel()->selectedIndexes().isEmpty())
        return;
    m_dragging = true;
    auto* data = new QMimeData;
    data->setData(QLatin1String(kDragFormat), QByteArray());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    const QPixmap pixmap = CreateDragPixmap(pressed.row());
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height() / 2));
    // exec() returns when the drag is over. Meanwhile dragMoveEvent() keeps m_dropRow and
    // m_dropBefore up to date, and dropEvent() accepts the drop without touching the model, so the
    // row is moved here and nowhere else.
    if (drag->exec(Qt::MoveAction) == Qt::MoveAction && m_dropRow >= 0) {
        if (CImageListModel* images = ImageModel())
            images->MoveItem(pressed.row(), m_dropRow, m_dropBefore);
    }
    if (m_dropRow >= 0) {
        // update() merely schedules the paint, so by the time the card is drawn m_dropRow is
        // already -1 and the mark is gone.
        RepaintCard(m_dropRow);
        m_dropRow = -1;
    }
    m_dragging = false;
}

bool CImageListView::IsOwnDrag(const QDropEvent* event) const
{
    // The source has to be this very list; the row numbers of another one would mean nothing here.
    return event->source() == this && event->mimeData()->hasFormat(QLatin1String(kDragFormat));
}

void CImageListView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!IsOwnDrag(event)) {
        // An ignored drag is offered to the parent widgets, which may take it.
        event->ignore();
        return;
    }
    m_dragging = true;
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CImageListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!IsOwnDrag(event)) {
        event->ignore();
        return;
    }
    // The delegate draws the drop mark only while this is set; dragLeaveEvent() clears it, and
    // coming back sets it again.
    m_dragging = true;
    const QPoint p = event->pos();
    const QModelIndex under = indexAt(p);
    int row = -1;
    bool before = false;
    if (under.isValid()) {
        row = under.row();
        // The left half of a card means before it, the right half after it.
        before = p.x() < visualRect(under).center().x();
    } else if (model() && model()->rowCount() > 0) {
        const QRect last = visualRect(model()->index(model()->rowCount() - 1, 0));
        // Below the last card, or to the right of it in its row, means after the last one. In
        // other gaps row stays -1 and the previous mark is kept.
        if (p.y() > last.bottom() || (p.x() > last.right() && p.y() > last.top()))
            row = model()->rowCount() - 1;
    }
    if (row >= 0 && (row != m_dropRow || before != m_dropBefore)) {
        // The old card is repainted to clear its mark, then the new one to show it; on the first
        // move m_dropRow is -1 and RepaintCard() returns at once.
        RepaintCard(m_dropRow);
        m_dropRow = row;
        m_dropBefore = before;
        RepaintCard(m_dropRow);
    }
    const QRect area = viewport()->rect();
    // Within 20 pixels of the upper or lower edge each move event scrolls by one, so rows out of
    // sight can be reached.
    if (p.y() < area.top() + 20)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    else if (p.y() > area.bottom() - 20)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CImageListView::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_dragging = false;
    QListView::dragLeaveEvent(event);
}

void CImageListView::dropEvent(QDropEvent* event)
{
    if (!IsOwnDrag(event)) {
        QListView::dropEvent(event);
        return;
    }
    m_dragging = false;
    // Accepting as a move is what makes exec() in mouseMoveEvent() return MoveAction. The base
    // class is left out, so it does not insert anything on its own.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

// ---- runs ----

bool CImageListView::IsRunning() const
{
    // True from StartRun() until OnProcessFinished() lets go of the run.
    return m_run != nullptr;
}

bool CImageListView::StartProcess(const QVariantMap& options)
{
    CImageListModel* images = ImageModel();
    if (!images || images->rowCount() == 0)
        return false;
    // Rows that a stopped run does not reach thus stay Waiting instead of keeping an old result.
    images->ResetStates();
    // Kept for the later rows, which StartNextOrEnd() starts without the caller.
    m_options = options;
    if (options.value(QStringLiteral("method")).toInt() != 0) {
        // A method other than 0 puts all images into one PDF; -1 tells OnProcessFinished() that
        // the result is for every row.
        m_currentRow = -1;
        ProcessAllInOne(options);
    } else {
        m_currentRow = 0;
        ProcessItem(0, options);
    }
    return true;
}

void CImageListView::StartRun(const QStringList& body, const QString& output)
{
    if (m_run) {
        // Cut off first, so that a late end of the old run is not taken for the end of the new
        // one.
        m_run->disconnect(this);
        m_run->deleteLater();
    }
    m_run = new PluginProcess(this);
    connect(m_run, &PluginProcess::SignalEnded, this, &CImageListView::OnProcessFinished);
    m_run->Start(body, output);
    // A stop asked for in an earlier run must not end the queue of this one.
    m_stop = false;
}

static QString SizeOptions(const QVariantMap& options)
{
    // A width of 210 and a height of 297 give "width=210;height=297"; a missing value becomes 0.
    return QStringLiteral("width=%1;height=%2")
        .arg(options.value(QStringLiteral("width")).toInt())
        .arg(options.value(QStringLiteral("height")).toInt());
}

bool CImageListView::ProcessItem(int row, const QVariantMap& options)
{
    CImageListModel* images = ImageModel();
    if (!images || row < 0 || row >= images->rowCount())
        return false;
    const QModelIndex index = images->index(row);
    const QString source = index.data(CImageListModel::kPathRole).toString();
    const QFileInfo info(source);
    QString folder = options.value(QStringLiteral("outputPath")).toString();
    // With no folder chosen, the PDF goes beside its image.
    if (folder.isEmpty())
        folder = info.path();
    // completeBaseName() cuts just the last suffix, so "page.v2.png" asks for "page.v2.pdf".
    const QString output = OxBase::CFileUtils::getUniqueFileName(
        QStringLiteral("%1/%2.pdf").arg(folder, info.completeBaseName()), QString());
    StartRun({QStringLiteral("-i"), QString::fromLatin1(PluginProcess::EncodePath(source)),
              QStringLiteral("-convert"), QStringLiteral("image2pdf"), QStringLiteral("-options"),
              SizeOptions(options)},
             output);
    // FinishRow() needs the path to delete the output of a failed run, and the card to open a
    // finished one.
    images->setData(index, output, CImageListModel::kOutputPathRole);
    return true;
}

bool CImageListView::ProcessAllInOne(const QVariantMap& options)
{
    CImageListModel* images = ImageModel();
    if (!images || images->rowCount() == 0)
        return false;
    const QString output =
        OxBase::CFileUtils::getUniqueFileName(QStringLiteral("%1/%2.pdf")
                                                  .arg(options.value(QStringLiteral("outputPath")).toString(),
                                                       options.value(QStringLiteral("fileName")).toString()),
                                              QString());
    QStringList body;
    // The inputs are passed in list order, so input n of the run is row n, which FinishRow()
    // relies on when it reads the notices. Each row stores the same output path, so the PDF can be
    // opened from any card.
    for (int row = 0; row < images->rowCount(); ++row) {
        const QModelIndex index = images->index(row);
        body << QStringLiteral("-i")
             << QString::fromLatin1(
                    PluginProcess::EncodePath(index.data(CImageListModel::kPathRole).toString()));
        images->setData(index, output, CImageListModel::kOutputPathRole);
    }
    body << QStringLiteral("-convert") << QStringLiteral("image2pdf") << QStringLiteral("-options")
         << SizeOptions(options);
    StartRun(body, output);
    return true;
}

void CImageListView::OnProcessFinished(bool success, bool abort)
{
    QString reason;
    QStringList notices;
    bool cancelled = false;
    if (m_run) {
        // What the run has to tell is read before it is let go. It is the sender of this signal,
        // hence deleteLater(), and m_run is cleared so that the next StartRun() finds no old run.
        reason = success ? QString() : m_run->Reason();
        notices = m_run->Notices();
        cancelled = m_run->WasCancelled();
        m_run->deleteLater();
        m_run = nullptr;
    }
    if (abort)
        m_stop = true;
    CImageListModel* images = ImageModel();
    if (!images) {
        emit SignalProcessFinished();
        return;
    }
    if (m_currentRow == -1) {
        FinishRow(-1, success, cancelled, reason, notices);
        emit SignalProcessFinished();
        return;
    }
    // The outcome is written before m_currentRow moves on, as FinishRow() needs the row that was
    // just converted.
    if (m_currentRow < images->rowCount())
        FinishRow(m_currentRow, success, cancelled, reason, notices);
    ++m_currentRow;
    // While the page asks whether to cancel, the next image waits for the answer.
    if (m_holding && m_currentRow < images->rowCount() && !m_stop) {
        // Nothing runs now; ReleaseQueue() sees this flag and carries on from m_currentRow.
        m_heldNext = true;
        return;
    }
    StartNextOrEnd();
}

void CImageListView::StartNextOrEnd()
{
    CImageListModel* images = ImageModel();
    // A successful start returns here and the chain goes on with the next OnProcessFinished().
    // When no row is left, a stop was asked for or the start fails, the end is announced.
    if (images && m_currentRow < images->rowCount() && !m_stop && ProcessItem(m_currentRow, m_options))
        return;
    emit SignalProcessFinished();
}

void CImageListView::FinishRow(int row, bool success, bool cancelled, const QString& reason,
                               const QStringList& notices)
{
    CImageListModel* images = ImageModel();
    // A cancelled image was not converted, which is no failure: it waits as the others do.
    const int state = success     ? CImageListModel::kImageState_Completed
                      : cancelled ? CImageListModel::kImageState_Waiting
                                  : CImageListModel::kImageState_Failed;
    const QString note = cancelled ? CancelledStatusText() : reason;
    // Row -1 stands for the whole list, any other value for that row alone.
    const int first = row < 0 ? 0 : row;
    const int last = row < 0 ? images->rowCount() - 1 : row;
    for (int i = first; i <= last; ++i) {
        // The note goes first, because only the change of state makes the card repaint.
        images->setData(images->index(i), success ? QString() : note, CImageListModel::kNoteRole);
        images->setData(images->index(i), state, CImageListModel::kStateRole);
    }
    // Removes what a failed or cancelled run may have left behind. When the run covered all rows
    // they share one output, so the first row is enough.
    if (!success)
        images->DeleteOutputFile(images->index(first));
    // "skipped=<input>;<reason>" and "note=<input>;<text>": inputs count from the run's first row.
    for (const QString& notice : notices) {
        // In "skipped=2;unreadable" eq is 7 and semi is 9, so the number is the one character at 8
        // and the text starts at 10. In a run over the whole list this is row 2.
        const int eq = notice.indexOf(QLatin1Char('='));
        const int semi = notice.indexOf(QLatin1Char(';'));
        bool ok = false;
        const int input = notice.mid(eq + 1, semi - eq - 1).toInt(&ok);
        // A notice without a number or a semicolon, or with an input beyond the run's last row, is
        // passed over. A run for one image has first equal to last, so there input 0 is the
        // highest that fits.
        if (!ok || semi < 0 || first + input > last)
            continue;
        const QModelIndex index = images->index(first + input);
        images->setData(index, notice.mid(semi + 1), CImageListModel::kNoteRole);
        // A skipped image counts as failed even when the run as a whole succeeded; a "note="
        // leaves the state as it is.
        if (notice.startsWith(QLatin1String("skipped=")))
            images->setData(index, CImageListModel::kImageState_Failed, CImageListModel::kStateRole);
    }
}

// Gives one "name: reason" line per failed row. Cancelled images are back to Waiting and do not
// appear.
QStringList CImageListView::Failures() const
{
    QStringList failures;
    CImageListModel* images = ImageModel();
    for (int row = 0; images && row < images->rowCount(); ++row) {
        const QModelIndex index = images->index(row);
        if (index.data(CImageListModel::kStateRole).toInt() == CImageListModel::kImageState_Failed)
            failures << QStringLiteral("%1: %2").arg(index.data(CImageListModel::kNameRole).toString(),
                                                     index.data(CImageListModel::kNoteRole).toString());
    }
    return failures;
}

void CImageListView::HoldQueue()
{
    // The image being converted is not paused; just the start of the next one is held back. A run
    // into one file has no next image and is not affected.
    m_holding = true;
    m_heldNext = false;
}

void CImageListView::ReleaseQueue(bool cancel)
{
    // Cleared before the cancel, so that a run ending from now on goes straight to
    // StartNextOrEnd().
    m_holding = false;
    if (cancel)
        CancelProcess();
    if (!m_heldNext)
        return;
    m_heldNext = false;
    // Between two images there is no run for CancelProcess() to act on, so the stop is set here
    // and StartNextOrEnd() announces the end.
    if (cancel)
        m_stop = true;
    StartNextOrEnd();
}

void CImageListView::CancelProcess()
{
    if (m_run && m_run->IsRunning()) {
        // Set before Cancel(), so that the end of this run, whenever it arrives, does not start
        // the next image.
        m_stop = true;
        m_run->Cancel();
    }
}
