#include "mainbox.h"

#include "common/colorhelpers.h"
#include "dialog/pswbox.h"
#include "panel/colorpropertypanel.h"
#include "panel/pencilpropertypanel.h"
#include "panel/shapepropertypanel.h"
#include "panel/stamppanel.h"
#include "sidebar/attachmentpage.h"
#include "sidebar/bookmarkpage.h"
#include "sidebar/commentpage.h"
#include "sidebar/cpagelistview.h"
#include "sidebar/propertypage.h"
#include "sidebar/thumbnailpage.h"
#include "view/cpdfwidget.h"

#include <cpagerender.h>
#include <cpdfcore.h>
#include <cthumbrender.h>
#include <documentrecovery.h>
#include <formmodule.h>

#include <choverbutton.h>
#include <cimagebutton.h>
#include <cshadowbutton.h>
#include <cshadowwidget.h>
#include <cwidgetutils.h>
#include <loggerobject.h>
#include <oxmessagebox.h>
#include <waitingspinnerwidget.h>

#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>

MainBox::MainBox(QWidget* parent) : QWidget(parent)
{
    m_ui.toolStripsMade = [this] { WireToolStrips(); };
    m_ui.pageListMade = [this](CPageListView* grid) { WirePageGrid(grid); };
    m_ui.setupUi(this);
    InitFlatTab();
    InitViewCursor();
    InitSidebar();
    InitConnect();
    InitShortcut();
    UpdateText();
    CWidgetUtils::LeaveMenusUnsized(this);
}

MainBox::~MainBox()
{
    // The view goes with this window's children, once the window is only a plain widget. Its
    // thumbnails close here instead, while the window is whole: the close writes the first page's
    // picture still waiting and announces it through this window (the recent list learns whether
    // the file is protected). Nothing the view says while it goes may reach the window after that.
    // Renders still drawing are stopped first, not waited for: a page that takes seconds to draw
    // would hold the closing window (and the close waits for the thumbnails' worker) until it ends.
    if (CPdfWidget* view = m_ui.pdfWidget) {
        StopRenders();
        if (CPdfCore* core = view->GetPdfCore())
            core->GetThumbRender()->CloseDocument();
        view->disconnect(this);
    }
}

void MainBox::StopRenders()
{
    CPdfWidget* view = m_ui.pdfWidget;
    CPdfCore* core = view ? view->GetPdfCore() : nullptr;
    if (!core)
        return;
    // Both renders are told first, then the page renderer's worker is joined: whichever of them
    // holds the document, the other waits for it, and a join before both were told would wait for
    // a whole render of the other.
    core->GetThumbRender()->StopRenders();
    core->GetPageRender()->Stop();
}

MainBox* MainBox::CreateEmptyForTest(QWidget* parent)
{
    return new MainBox(parent);
}

// Asks for the password of the document called name until open (given a password) opens it or
// the question is cancelled; answers open's last code, 100 when cancelled. A typed password is tried
// as trimmed and, when that fails and the field held outer blanks, as typed: a document's password
// may itself start or end with blanks.
static int AskPasswordAndOpen(QWidget* parent, const QString& name,
                              const std::function<int(const QString&)>& open)
{
    OX_LOG_INFO(QStringLiteral("load file need password."));
    int error = 100;
    QWidget* const top = parent ? parent->window() : nullptr;
    PswBox box(top);
    box.SetBoxText(QStringLiteral("\"%1\"").arg(name));
    QObject::connect(&box, &PswBox::SignalCheckPsw, top ? static_cast<QObject*>(top) : &box, [&](bool& ok) {
        // The box answers nothing while a password is tried: the try keeps events going, and a
        // second OK would start a second open of the same document.
        box.setEnabled(false);
        error = open(box.getPassword());
        if (error != 0 && box.getRawPassword() != box.getPassword())
            error = open(box.getRawPassword());
        box.setEnabled(true);
        ok = error == 0;
    });
    if (top)
        box.ShowMask(top, false);
    if (box.exec() == 0)
        error = 100;
    return error;
}

namespace {

// How long a file is read before the busy spinner shows: most files are read sooner, and a spinner
// that flashes for each of them would only distract.
constexpr int kSpinnerDelayMs = 200;

// The files being opened, by absolute path.
QSet<QString>& FilesBeingOpened()
{
    static QSet<QString> files;
    return files;
}

// Holds of the queue (MainBox::QueueHold): a CreatePdfBox from its start to its end, password
// questions included, or an open's message.
int g_queueHolds = 0;
// Waiting work running now (see RunWaitingWork).
int g_waitingWorkRunning = 0;

struct WaitingWork
{
    QPointer<QObject> context;
    std::function<void()> work;
};

// Kept for the life of the process: work may be asked for while statics are torn down.
QList<WaitingWork>& Waiting()
{
    static auto* list = new QList<WaitingWork>;
    return *list;
}

void RunWaitingWork();

void PostWaitingWork()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &RunWaitingWork, Qt::QueuedConnection);
}

// One waiting work a turn of the event loop, and only while the queue is not held: a work that
// starts a read, or tells how its open went, leaves the rest waiting until that is over (the hold
// posts the next turn when it ends), and one that runs long otherwise (a question, a test driver)
// does not hold up the next.
void RunWaitingWork()
{
    if (g_queueHolds > 0 || Waiting().isEmpty())
        return;
    const WaitingWork next = Waiting().takeFirst();
    if (!Waiting().isEmpty())
        PostWaitingWork();
    if (!next.context)
        return;
    ++g_waitingWorkRunning;
    next.work();
    --g_waitingWorkRunning;
}

// Runs step on a thread of its own while this thread goes on handling its events, and returns once
// the step is done; a spinner turns over host while it takes long. When the event loops are told to
// end (the program quits), the step is still waited for: it holds the document being read.
void RunAside(const QPointer<QWidget>& host, const std::function<void()>& step)
{
    QEventLoop loop;
    std::atomic<bool> done{false};
    QTimer spin;
    spin.setSingleShot(true);
    QPointer<WaitingSpinnerWidget> spinner;
    QObject::connect(&spin, &QTimer::timeout, &loop, [&] {
        if (!host)
            return;
        spinner = new WaitingSpinnerWidget(host, true, false);
        spinner->setObjectName(QStringLiteral("openSpinner"));
        spinner->setColor(QColor(QStringLiteral("#999999")));
        spinner->start();
    });
    spin.start(kSpinnerDelayMs);
    std::thread worker([&] {
        step();
        done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // The loop ends early only when the program quits; the step is then waited for here.
    if (!done)
        loop.exec();
    worker.join();
    delete spinner.data();
}

// Reads a document's steps that may take long on a thread of their own, over host.
std::function<void(const std::function<void()>&)> AsideOver(const QPointer<QWidget>& host)
{
    return [host](const std::function<void()>& step) { RunAside(host, step); };
}

} // namespace

MainBox::QueueHold::QueueHold()
{
    ++g_queueHolds;
}

// Work that waited for the holds runs once the last one is let go.
MainBox::QueueHold::~QueueHold()
{
    if (--g_queueHolds == 0 && !Waiting().isEmpty())
        PostWaitingWork();
}

bool MainBox::IsBeingOpened(const QString& path)
{
    return FilesBeingOpened().contains(QFileInfo(path).absoluteFilePath());
}

bool MainBox::ReadsGoOn()
{
    // Work run from the queue goes on at once: it is its turn.
    return g_queueHolds > 0 || (!Waiting().isEmpty() && g_waitingWorkRunning == 0);
}

void MainBox::AfterReads(QObject* context, std::function<void()> work)
{
    if (!ReadsGoOn()) {
        work();
        return;
    }
    Waiting().append({context, std::move(work)});
    if (g_queueHolds == 0 && Waiting().size() == 1)
        PostWaitingWork();
}

QWidget* MainBox::CreatePdfBox(QWidget* parent, const QString& path, const QVariantMap& given, int& error,
                               const std::function<void()>& beforeAsking)
{
    // The file is read on a thread of its own, so the window goes on answering while a large or
    // damaged file is read; the same file asked for again meanwhile is not read twice.
    const QString key = QFileInfo(path).absoluteFilePath();
    if (FilesBeingOpened().contains(key)) {
        OX_LOG_INFO(QStringLiteral("file is being opened already."));
        error = 100;
        return nullptr;
    }
    FilesBeingOpened().insert(key);
    struct Opening
    {
        QString key;
        ~Opening() { FilesBeingOpened().remove(key); }
    } opening{key};
    const QueueHold reading;
    const QPointer<QWidget> host(parent);

    // A password known beforehand (the converter window's) opens the file without a question; it
    // is kept by the engine only and never goes on with the options (into the recent files).
    QVariantMap options = given;
    const QString known = options.take(QStringLiteral("password")).toString();
    auto core = std::make_unique<CPdfCore>();
    core->SetStepRunner(AsideOver(host));
    core->SetRecoverySource(options.value(QStringLiteral("recoveryCopy")).toString(),
                            options.value(QStringLiteral("recoveryId")).toString(),
                            options.value(QStringLiteral("recoveryOrigin")).toByteArray());
    error = core->Open(path, QString());
    if (error == 100 && !known.isEmpty())
        error = core->Open(path, known);
    // What the caller tells first shows a box of its own, over a window that may go meanwhile.
    if (error == 100 && host && beforeAsking)
        beforeAsking();
    if (error == 100 && host) {
        error = AskPasswordAndOpen(parent, QFileInfo(path).fileName(),
                                   [&](const QString& password) { return core->Open(path, password); });
    }
    if (error != 0) {
        OX_LOG_ERROR(QStringLiteral("load file faild. error code:%1").arg(error));
        return nullptr;
    }
    core->SetStepRunner({});
    if (!host) {
        // The window it was to go into went while the file was read.
        OX_LOG_INFO(QStringLiteral("load file dropped: its window is gone."));
        error = 100;
        return nullptr;
    }
    OX_LOG_INFO(QStringLiteral("load file success."));
    auto* window = new MainBox(parent);
    window->SetupPdf(std::move(core), options);
    return window;
}

QWidget* MainBox::CreatePdfBox(QWidget* parent, const QVariantMap& options, int& error)
{
    const QString tempPath = options.value(QStringLiteral("tempPath")).toString();
    const int pageCount = options.value(QStringLiteral("pageCount")).toInt();
    const QSizeF pageSize = options.value(QStringLiteral("pageSize")).toSizeF();
    const QString copy = options.value(QStringLiteral("recoveryCopy")).toString();
    const QueueHold reading;
    const QPointer<QWidget> host(parent);
    auto core = std::make_unique<CPdfCore>();
    // A restored document is read from its recovery copy, which may be as large or as damaged as
    // any file: it is read aside as a file is. A new blank document is small and made at once.
    if (!copy.isEmpty())
        core->SetStepRunner(AsideOver(host));
    core->SetRecoverySource(copy, options.value(QStringLiteral("recoveryId")).toString());
    error = core->CreateBlank(tempPath, pageCount, pageSize);
    // Not over a window that went while the copy was read.
    if (error == 100 && (host || !parent)) {
        // The recovery copy of a blank document the user protected: its password is asked for as a
        // protected file's is at open, under the name of the document the copy was made from.
        const QString original = options.value(QStringLiteral("path")).toString();
        error = AskPasswordAndOpen(parent, QFileInfo(original.isEmpty() ? tempPath : original).fileName(),
                                   [&](const QString& password) {
                                       return core->CreateBlank(tempPath, pageCount, pageSize, password);
                                   });
    }
    if (error != 0) {
        OX_LOG_ERROR(QStringLiteral("create file faild. error code:%1").arg(error));
        return nullptr;
    }
    core->SetStepRunner({});
    if (parent && !host) {
        OX_LOG_INFO(QStringLiteral("load file dropped: its window is gone."));
        error = 100;
        return nullptr;
    }
    OX_LOG_INFO(QStringLiteral("create file success."));
    auto* window = new MainBox(parent);
    core->SetDirty();
    window->SetupPdf(std::move(core), options);
    return window;
}

void MainBox::DestroyPDF()
{
    CPdfCore::DestroyEngine();
}

void MainBox::ReportUnprotected(bool writtenOver)
{
    const QString name = WrapLongText(Core() ? Core()->GetFilePath(false) : QString());
    const QString text =
        writtenOver
            ? QObject::tr(
                  "Another program has written over \"%1\", which this document is read from. Its "
                  "changes can no longer be copied for recovery; the last recovery copy, from before, "
                  "is kept and offered at the next start.")
                  .arg(name)
            : QObject::tr("No recovery copy of \"%1\" could be written (the disk may be full, or its folder "
                          "not writable). Until documents are saved, a crash loses their unsaved changes.")
                  .arg(name);
    OxMessageBox::information(true, this, window(), QString(), text, QString(), QMessageBox::Ok, 332);
}

QString MainBox::OpenFailureText(int error)
{
    switch (error) {
    case PDFCORE_ERROR_NOT_PDF:
        return QObject::tr("The file is not a PDF document.");
    case PDFCORE_ERROR_FORMAT:
    case PDFCORE_ERROR_UNKNOWN:
        return QObject::tr("The file is damaged and could not be repaired.");
    case PDFCORE_ERROR_FILE:
        return QObject::tr(
            "The file could not be read. Check that it still exists and that you may read it.");
    default:
        return QObject::tr("The file could not be opened.");
    }
}

void MainBox::SetupPdf(std::unique_ptr<CPdfCore> core, const QVariantMap& options)
{
    m_ui.pdfWidget->SetupPdf(std::move(core), options);
    if (Core())
        connect(Core(), &CPdfCore::SignalFirstScreenDrawn, this, &MainBox::SignalFirstScreenDrawn);
    // Told of the program's own accord: never inside a read, which it would hold until answered.
    if (Core() && Core()->GetRecovery())
        connect(Core()->GetRecovery(), &DocumentRecovery::SignalUnprotected, this, [this](bool writtenOver) {
            AfterReads(this, [this, writtenOver] { ReportUnprotected(writtenOver); });
        });
    m_ui.pdfWidget->setFocus();
    m_ui.thumbnailPage->SetModel(Core());
#if KORVAN_HAS_SEARCHPANEL
    m_ui.searchPanel->SetPdfCore(Core());
#endif
    if (m_ui.propertyPage)
        m_ui.propertyPage->SetupPdf(m_ui.pdfWidget);
    SlotPdfWidgetZoomChanged();
    SlotPdfWidgetCurrentPageChanged();
    // The layout and shape buttons show their state from the start, not only after the first change.
    SlotPdfWidgetDisplayModeChanged();
    UpdateShapeButton();
    SetOption(options);
    UpdateEncryptState();
    UpdateDirtyState();
    UpdateFormBanner();
}

void MainBox::UpdateFormBanner()
{
    CPdfWidget* view = m_ui.pdfWidget;
    const PDFCORE_FORM_INFO form = Core() ? Core()->GetFormModule()->GetFormInfo() : PDFCORE_FORM_INFO{};
    // The document's scripts are never run; a form that has them is told so once, as it opens.
    m_ui.formBanner->SetText(form.hasScripts
                                 ? QObject::tr("This document has fields you can fill in. Its scripts "
                                               "are not run: values they would calculate stay as saved.")
                                 : QObject::tr("This document has fields you can fill in"),
                             view->IsHighlightingFields() ? QString() : QObject::tr("Highlight Fields"));
    if (form.fieldCount > 0 && (!m_formBannerShown || m_formBannerHiddenWithFields)) {
        m_formBannerShown = true;
        m_formBannerHiddenWithFields = false;
        m_ui.formBanner->show();
    } else if (form.fieldCount == 0 && m_ui.formBanner->isVisibleTo(this)) {
        // The pages that had the fields were deleted.
        m_formBannerHiddenWithFields = true;
        m_ui.formBanner->hide();
    }
    m_ui.buttonHighlightFields->setEnabled(form.fieldCount > 0);
    m_ui.buttonHighlightFields->setChecked(view->IsHighlightingFields());
}

void MainBox::SlotHighlightFields(bool on)
{
    m_ui.pdfWidget->SetHighlightFields(on);
    UpdateFormBanner();
}

CPdfCore* MainBox::Core() const
{
    return m_ui.pdfWidget->GetPdfCore();
}

bool MainBox::IsFirstScreenDrawn() const
{
    return !Core() || Core()->IsFirstScreenDrawn();
}

QString MainBox::GetDocumentFilePath() const
{
    return Core() ? Core()->GetFilePath(true) : QString();
}

bool MainBox::isTempDoc() const
{
    return Core() && Core()->HasTempFile();
}

namespace {

bool IsTextEntry(const QWidget* widget)
{
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
        qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget))
        return true;
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    return combo && combo->isEditable();
}

} // namespace

void MainBox::FocusView()
{
    if (!isVisible())
        return;
    // Text typed into the view (a comment or a text block being edited) keeps its focus too.
    QWidget* focus = window()->focusWidget();
    if (focus && (IsTextEntry(focus) || m_ui.pdfWidget->isAncestorOf(focus)))
        return;
    m_ui.pdfWidget->setFocus(Qt::OtherFocusReason);
}

bool MainBox::event(QEvent* event)
{
    // A modal box that closes hands the keys back to the view, not to the button that opened it.
    if (event->type() == QEvent::WindowUnblocked)
        FocusView();
    return QWidget::event(event);
}

void MainBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    MakePropertyPageIfShown();
    // A document shown (opened, or its tab chosen) takes the keys at once.
    FocusView();
}

void MainBox::hideEvent(QHideEvent* event)
{
    // Another tab took the window's place (or the window closed): the popups are top-level windows
    // of their own and would stay over the other document.
    CloseToolPopups();
    QWidget::hideEvent(event);
}

void MainBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_ui.buttonExit->isVisible()) {
            m_ui.buttonExit->ButtonAnimateClick(100);
        } else if (m_ui.pdfWidget->GetCommentTool() != 0) {
            ResetCommentToolbar(true);
        } else if (m_ui.toolbarTop->isHidden()) {
            if (m_wasMaximized)
                window()->showMaximized();
            else
                window()->showNormal();
        }
    }
    QWidget::keyPressEvent(event);
}

void MainBox::resizeEvent(QResizeEvent* event)
{
    if (m_ui.sideLeft && m_ui.sideRight) {
        const QRect r = geometry();
        m_ui.sideLeft->move(12, r.bottom() - m_ui.sideLeft->height() - 12);
        m_ui.sideRight->move(r.right() - m_ui.sideRight->width() - 12,
                             r.bottom() - m_ui.sideRight->height() - 12);
    }
#if KORVAN_HAS_PROGRESSPANEL
    if (m_progressPanel)
        m_progressPanel->setGeometry(0, 0, width(), height());
#endif
    QWidget::resizeEvent(event);
}

void MainBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    QWidget::changeEvent(event);
}

void MainBox::closeEvent(QCloseEvent* event)
{
    event->ignore();
    OnCloseDocument();
}

void MainBox::OnCloseDocument()
{
    m_closeRequested = true;
    if (!Core() || !Core()->IsDirty()) {
        emit SignalDocumentClosed(true);
        return;
    }
    const QString name = Core()->GetFilePath(false);
    const int answer = OxMessageBox::information(
        true, this, window(), QString(),
        QObject::tr("Do you want to save the changes to \"%1\" before closing?").arg(WrapLongText(name)),
        QObject::tr("Your changes will be lost if you don't save them"), QObject::tr("Cancel"),
        QObject::tr("Don't Save"), QObject::tr("Save"));
    if (answer == 3) {
        // The save command itself, not a click of the toolbar's button: a button left disabled would
        // swallow the click and leave the close pending. The save ends the close either way.
        SlotClickedSave();
    } else if (answer == 2) {
        emit SignalDocumentClosed(true);
    } else {
        m_closeRequested = false;
        emit SignalDocumentClosed(false);
    }
}

void MainBox::SetPdfProgressValue(int progress_value)
{
#if KORVAN_HAS_PROGRESSPANEL
    if (!m_progressPanel)
        m_progressPanel = std::make_unique<CProgressPanel>(this);
    // A negative value ends the progress.
    if (progress_value < 0) {
        m_progressPanel->SetValue(0);
        m_progressPanel->hide();
        return;
    }
    m_progressPanel->setGeometry(0, 0, width(), height());
    m_progressPanel->SetValue(progress_value);
    m_progressPanel->show();
    m_progressPanel->raise();
#else
    Q_UNUSED(progress_value)
#endif
}

void MainBox::InitFlatTab()
{
#if KORVAN_HAS_FLATTAB
    for (int id = View; id <= Protect; ++id)
        m_ui.flatTab->AddTab(FlatTabText(FlatTabID(id)));
    m_ui.flatTab->SetCurrentIndex(View);
#endif
}

void MainBox::InitViewCursor()
{
    m_cursorGroup.setExclusive(true);
    m_cursorGroup.addButton(m_ui.toolArrow, 0);
    m_cursorGroup.addButton(m_ui.toolHand, 1);
    connect(&m_cursorGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &MainBox::SlotCursorClicked);
    m_ui.toolArrow->setChecked(true);
}

void MainBox::InitSidebar()
{
    m_leftSideIndex = 0;
    m_leftSideGroup.setExclusive(true);
    m_leftSideGroup.addButton(m_ui.buttonThumbnail, 0);
    m_leftSideGroup.addButton(m_ui.buttonBookmark, 1);
    m_leftSideGroup.addButton(m_ui.buttonComment, 2);
    m_leftSideGroup.addButton(m_ui.buttonAttachment, 3);
    connect(&m_leftSideGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &MainBox::SlotLeftSidebarClicked);
    m_ui.buttonThumbnail->setChecked(true);

    m_rightSideIndex = 0;
    m_rightSideGroup.setExclusive(true);
    m_rightSideGroup.addButton(m_ui.buttonProperty, 0);
    connect(&m_rightSideGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &MainBox::SlotRightSidebarClicked);
    m_ui.buttonProperty->setChecked(true);
}

void MainBox::InitAnnotate()
{
    m_annotateToolId = -1;
    m_annotateGroup.setExclusive(true);
    const QList<QAbstractButton*> tools = {m_ui.highlightText,   m_ui.highlightArea,  m_ui.buttonStrikeout,
                                           m_ui.buttonUnderline, m_ui.buttonSquiggly, m_ui.buttonPencil,
                                           m_ui.buttonEraser,    m_ui.buttonText,     m_ui.buttonShape,
                                           m_ui.buttonNote,      m_ui.buttonAttach,   m_ui.buttonStamp};
    for (int id = 0; id < tools.size(); ++id)
        m_annotateGroup.addButton(tools[id], id);
    connect(&m_annotateGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &MainBox::SlotAnnotateButtonClicked);
}

void MainBox::InitElement()
{
    m_elementToolId = -1;
    m_elementGroup.setExclusive(true);
    m_elementGroup.addButton(m_ui.buttonEditText, 1);
    m_elementGroup.addButton(m_ui.buttonEditImage, 2);
    connect(&m_elementGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &MainBox::SlotElementButtonClicked);
}

void MainBox::WireToolStrips()
{
    InitAnnotate();
    InitElement();
    ConnectToolStrips();
    UpdateStripTexts();
    UpdateStripRights();
    // The shape button's picture and tip follow the chosen shape; until now there was no button to
    // show them on (the window's own call came before the strips).
    UpdateShapeButton();
}

void MainBox::SelectFlatTab(FlatTabID id)
{
    if (id == GetModuleIndex())
        return;
#if KORVAN_HAS_FLATTAB
    m_ui.flatTab->SetCurrentIndex(id);
#endif
    SlotTabSelectChanged(id);
}

MainBox::FlatTabID MainBox::GetModuleIndex() const
{
#if KORVAN_HAS_FLATTAB
    return FlatTabID(m_ui.flatTab->GetCurrentIndex());
#else
    return FlatTabID(m_ui.toolStack->currentIndex());
#endif
}

void MainBox::HandleToolID(int toolID)
{
    switch (toolID) {
    case 0:
        SelectFlatTab(Edit);
        if (!m_ui.buttonEditAll->isChecked())
            m_ui.buttonEditAll->animateClick(100);
        break;
    case 2:
        m_ui.buttonPrint->animateClick(100);
        break;
    case 3:
        SelectFlatTab(Page);
        break;
    case 4:
        SelectFlatTab(Protect);
        m_ui.buttonEncrypt->animateClick(100);
        break;
    default:
        break;
    }
}

void MainBox::ResetCommentToolbar(bool resetView)
{
    m_annotateToolId = -1;
    if (QAbstractButton* checked = m_annotateGroup.checkedButton()) {
        m_annotateGroup.setExclusive(false);
        checked->setChecked(false);
        m_annotateGroup.setExclusive(true);
    }
    if (resetView)
        m_ui.pdfWidget->SetCommentTool(0);
}

void MainBox::ResetElementToolbar(bool resetView)
{
    m_elementToolId = -1;
    if (QAbstractButton* checked = m_elementGroup.checkedButton()) {
        m_elementGroup.setExclusive(false);
        checked->setChecked(false);
        m_elementGroup.setExclusive(true);
    }
    if (resetView)
        m_ui.pdfWidget->SetElementTool(0);
}
