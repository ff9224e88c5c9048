/*
 * Runs the window that hosts the converter tools. An outer stack switches between the plug-in page
 * and the tools area, where one exclusive button group drives an inner stack of pages. A tool's id
 * ties it together: it is the button id, the inner stack index, and one more than the position in
 * m_tabs, m_tools and kTabs, with 0 for home. Requests enter through AddOperateFile, which parks
 * them while the plug-in needs installing and replays them afterwards. Pages report start and
 * finish by signal, which updates the marks on their tabs.
 */
#include "toolbox.h"

#include "basepdftool.h"
#include "commonpdftool.h"
#include "ctooltab.h"
#include "hometool.h"
#include "image2pdftool.h"
#include "pluginpage.h"

#include <cfileutils.h>
#include <cgareportmanager.h>
#include <cimagebutton.h>
#include <cwindowtitlebar.h>
#include <oxapplication.h>
#include <oxmessagebox.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

struct Tab
{
    const char* name;
    // AddOperateFile compares a request's operation with this text exactly, case included.
    const char* key;
};
// Tool ids 1..9 in side-bar order, each with its object name and operation key.
const Tab kTabs[] = {
    {"tool_2word", "pdf2word"},    {"tool_2excel", "pdf2excel"},   {"tool_2ppt", "pdf2ppt"},
    {"tool_2image", "pdf2image"},  {"tool_office2", "office2pdf"}, {"tool_image2", "image2pdf"},
    {"tool_compress", "compress"}, {"tool_merge", "merge"},        {"tool_split", "split"}};

// Callers check the result for null, so the window can also be built without an application
// object.
OxApplication* App()
{
    return OxApplication::getInstance();
}

QString AppValue(const QString& key)
{
    return App() ? App()->GetAppValue(key) : QString();
}

// Ensures the folder exists on each call, so reads and writes of the settings can both rely on it.
QString RecordFile()
{
    const QString folder = (App() ? App()->AppCacheDirPath() : QString()) + QStringLiteral("/setting/");
    OxBase::CFileUtils::MakeDirPath(folder);
    return folder + QStringLiteral("record.ini");
}

} // namespace

ToolBox* ToolBox::CreateToolBox(QWidget* parent)
{
    auto* box = new ToolBox(parent);
    // Deletion follows an accepted close only; when closeEvent ignores the event, the window and
    // its pages live on.
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

// The order matters: InitConnect and UpdateText index into lists that InitView fills, and the
// geometry is loaded last, when the central widget and title bar are set up.
ToolBox::ToolBox(QWidget* parent) : QWKMainWindow(parent)
{
    if (App())
        setWindowIcon(QIcon(QStringLiteral(":/res/info/%1/app_logo.ico").arg(App()->GetProductFlag())));
    setWindowTitle(AppValue(QStringLiteral("Title")));
    setAcceptDrops(true);
    InitView();
    InitTitleBar();
    InitConnect();
    UpdateText();
    OxBase::CGaReportManager::getInstance(nullptr)->SendGaReport(QStringLiteral("Converter_Popup"), QString(),
                                                                 false);
    loadWindowGeometry();
}

ToolBox::~ToolBox() = default;

void ToolBox::InitView()
{
    m_central = new QStackedWidget(this);
    // Index 0 of this stack is the plug-in page and index 1 the tools area; other methods switch
    // by these bare numbers, so the order of the two addWidget calls is fixed.
    setCentralWidget(m_central);
    m_pluginPage = new PluginPage(m_central);
    m_central->addWidget(m_pluginPage);
    auto* tools = new QWidget(m_central);
    m_central->addWidget(tools);

    auto* grid = new QGridLayout(tools);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->setContentsMargins(8, 16, 16, 16);

    m_homeButton = new CImageButton(tools);
    m_homeButton->setObjectName(QStringLiteral("tool_home"));
    m_homeButton->setMinimumWidth(200);
    m_homeButton->setFixedHeight(32);
    m_homeButton->setCheckable(true);
    m_homeButton->setChecked(true);
    m_homeButton->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    grid->addWidget(m_homeButton, 0, 0);
    auto* line = new QLabel(tools);
    line->setObjectName(QStringLiteral("label_line"));
    line->setFixedHeight(1);
    line->setMinimumWidth(200);
    grid->addWidget(line, 1, 0);

    auto* scroll = new QScrollArea(tools);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("widget_content"));
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    auto* side = new QVBoxLayout(content);
    side->setSpacing(4);
    side->setContentsMargins(0, 0, 0, 0);
    side->setAlignment(Qt::AlignTop);
    for (int i = 0; i < 9; ++i) {
        // A fold header goes before positions 0, 4 and 6, which groups ids 1 to 4, 5 to 6 and 7 to
        // 9. The ranges used by the three fold slots must match these groups.
        if (i == 0 || i == 4 || i == 6) {
            auto* fold = new QCheckBox(content);
            fold->setObjectName(QStringLiteral("chk_fold"));
            fold->setChecked(true);
            fold->setFixedHeight(32);
            fold->setAttribute(Qt::WA_LayoutUsesWidgetRect);
            side->addWidget(fold);
            m_folds << fold;
        }
        auto* tab = new CToolTab(content);
        tab->setObjectName(QLatin1String(kTabs[i].name));
        tab->setCheckable(true);
        tab->setFixedHeight(32);
        tab->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        side->addWidget(tab);
        m_tabs << tab;
    }
    grid->addWidget(scroll, 2, 0);

    m_toolStack = new QStackedWidget(tools);
    // Home takes index 0 of the inner stack, which makes the index of each later page equal to its
    // tool id.
    m_homePage = new HomeTool(m_toolStack);
    m_toolStack->addWidget(m_homePage);
    for (int id = 1; id <= 9; ++id) {
        // The cast gives both branches a common type, which the conditional operator needs for two
        // sibling classes.
        BasePDFTool* page = id == BasePDFTool::kTool_Image2PDF
                                ? static_cast<BasePDFTool*>(new Image2PDFTool(m_toolStack))
                                : new CommonPDFTool(id, m_toolStack);
        m_toolStack->addWidget(page);
        m_tools << page;
    }
    grid->addWidget(m_toolStack, 0, 1, 3, 1);
    grid->setColumnStretch(1, 1);
}

void ToolBox::InitTitleBar()
{
    auto* bar = qobject_cast<CWindowTitleBar*>(titleBar());
    if (!bar)
        return;
    bar->SetLeftLayoutMargin(8);
    auto* logo = new QLabel(bar);
    const QString type = App() ? App()->GetProductType() : QString();
    // An empty type gives title_logo, while a type of abc would give title_logo_abc.
    logo->setObjectName(type.isEmpty() ? QStringLiteral("title_logo")
                                       : QStringLiteral("title_logo_%1").arg(type));
    logo->setFixedSize(20, 20);
    bar->AddWidgetToLeft(logo, 0);
    auto* title = new QLabel(AppValue(QStringLiteral("Title")), bar);
    title->setObjectName(QStringLiteral("label_normal"));
    title->setFixedWidth(100);
    bar->AddWidgetToLeft(title, 0);
}

void ToolBox::InitConnect()
{
    m_group.setExclusive(true);
    // Button ids are set to match the inner stack's indices, so SlotClickedTools can pass the
    // checked id straight on.
    m_group.addButton(m_homeButton, 0);
    for (int i = 0; i < m_tabs.size(); ++i)
        m_group.addButton(m_tabs[i], i + 1);
    // This signal is raised by clicks, not by setChecked, so switching tools from code has to go
    // through a click as SlotClickedToolButton does.
    connect(&m_group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &ToolBox::SlotClickedTools);
    connect(m_homePage, &HomeTool::SignalClickedTool, this, &ToolBox::SlotClickedToolButton);
    connect(m_pluginPage, &PluginPage::SignalPluginInstallFinished, this,
            &ToolBox::SlotPluginInstallFinished);
    connect(m_folds[0], &QCheckBox::clicked, this, &ToolBox::SlotClickedFrom);
    connect(m_folds[1], &QCheckBox::clicked, this, &ToolBox::SlotClickedTo);
    connect(m_folds[2], &QCheckBox::clicked, this, &ToolBox::SlotClickedOther);
    // The two process slots find the page through sender(), so they work only when reached through
    // these connections.
    for (BasePDFTool* page : m_tools) {
        connect(page, &BasePDFTool::SignalOpenPdf, this, &ToolBox::SignalToolBoxOpenPDF);
        connect(page, &BasePDFTool::SignalProcessStarted, this, &ToolBox::SlotToolBoxProcessStarted);
        connect(page, &BasePDFTool::SignalProcessFinished, this, &ToolBox::SlotToolBoxProcessFinished);
    }
}

void ToolBox::UpdateText()
{
    m_homeButton->setText(QObject::tr("Home"));
    m_folds[0]->setText(QObject::tr("Convert from PDF"));
    m_folds[1]->setText(QObject::tr("Convert to PDF"));
    m_folds[2]->setText(QObject::tr("PDF Tools"));
    // The order must follow kTabs, since texts are assigned by position.
    const QStringList texts{
        QObject::tr("To Word"),      QObject::tr("To Excel"),      QObject::tr("To PowerPoint"),
        QObject::tr("To Image"),     QObject::tr("Office to PDF"), QObject::tr("Image to PDF"),
        QObject::tr("Compress PDF"), QObject::tr("Merge PDF"),     QObject::tr("Split PDF")};
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs[i]->setText(texts[i]);
}

bool ToolBox::IsSomeoneProcessing()
{
    for (BasePDFTool* page : m_tools) {
        if (page->IsProcessing())
            return true;
    }
    return false;
}

// Returns null for 0, the home page, and for -1, which the button group gives when nothing is
// checked. GetToolTab follows the same rule.
BasePDFTool* ToolBox::GetBaseTool(int id) const
{
    return id >= 1 && id <= m_tools.size() ? m_tools[id - 1] : nullptr;
}

CToolTab* ToolBox::GetToolTab(int id) const
{
    return id >= 1 && id <= m_tabs.size() ? m_tabs[id - 1] : nullptr;
}

BasePDFTool* ToolBox::GetCurrentTool()
{
    return GetBaseTool(m_group.checkedId());
}

// The operation is recorded before the plug-in check, so a parked request keeps its key for the
// replay. A key that is not in kTabs leads to the home page, and the path is then not used.
void ToolBox::AddOperateFile(const QString& path, const QString& password, const QVariant& operation)
{
    m_operation = operation.toString();
    // Results 1 and 2 both hold the request back, and the same number is passed on as the plug-in
    // page's mode.
    const int check = PluginPage::CheckPlugin();
    if (check == 1 || check == 2) {
        // Carried out once the plug-in is installed, so the user need not ask again.
        m_pending = true;
        m_pendingPath = path;
        m_pendingPassword = password;
        m_pluginPage->SetMode(check);
        m_central->setCurrentIndex(0);
        return;
    }
    m_pending = false;
    m_pendingPath.clear();
    m_pendingPassword.clear();
    m_central->setCurrentIndex(1);
    int id = 0;
    for (int i = 0; i < 9; ++i) {
        // The position plus one is the id: merge sits at position 7 and so becomes tool 8.
        if (m_operation == QLatin1String(kTabs[i].key))
            id = i + 1;
    }
    if (id == 0) {
        SlotClickedToolButton(0);
        return;
    }
    BasePDFTool* page = GetBaseTool(id);
    // The animated click switches pages a moment later, but the file is added to the page object
    // directly, so it does not depend on which page is showing.
    SlotClickedToolButton(page->GetToolID());
    // A page that is processing still comes to the front, but its list is left alone.
    if (!path.isEmpty() && !page->IsProcessing())
        page->AddFile(path, password, true);
}

// An id without a button is ignored. The click is animated, so the page changes after about 100
// ms, not before this returns.
void ToolBox::SlotClickedToolButton(int id)
{
    if (QAbstractButton* button = m_group.button(id))
        button->animateClick(100);
}

// The group has already moved its check to the clicked button, so the id is read from there.
// Opening a tool also counts as seeing its result, which clears the red dot; home has no tab and
// is skipped.
void ToolBox::SlotClickedTools(QAbstractButton*)
{
    const int id = m_group.checkedId();
    m_toolStack->setCurrentIndex(id);
    if (CToolTab* tab = GetToolTab(id))
        tab->SetRedDotVisible(false);
}

// A checked header means the group is expanded. Both ends are inclusive and must be valid tool
// ids, because the tab pointer is used without a null check.
void ToolBox::SetFolded(QCheckBox* box, int first, int last)
{
    for (int id = first; id <= last; ++id)
        GetToolTab(id)->setVisible(box->isChecked());
}

void ToolBox::SlotClickedFrom()
{
    SetFolded(m_folds[0], BasePDFTool::kTool_PDF2Word, BasePDFTool::kTool_PDF2Image);
}

void ToolBox::SlotClickedTo()
{
    SetFolded(m_folds[1], BasePDFTool::kTool_Office2PDF, BasePDFTool::kTool_Image2PDF);
}

void ToolBox::SlotClickedOther()
{
    SetFolded(m_folds[2], BasePDFTool::kTool_CompressPDF, BasePDFTool::kTool_SplitPDF);
}

void ToolBox::SlotToolBoxProcessStarted()
{
    auto* page = qobject_cast<BasePDFTool*>(sender());
    if (!page)
        return;
    if (CToolTab* tab = GetToolTab(page->GetToolID())) {
        tab->SetRedDotVisible(false);
        tab->SetProcessing(true);
    }
}

void ToolBox::SlotToolBoxProcessFinished()
{
    auto* page = qobject_cast<BasePDFTool*>(sender());
    if (!page)
        return;
    if (CToolTab* tab = GetToolTab(page->GetToolID())) {
        // The dot announces a result on a tab that is not selected; the user of the selected tab
        // is already looking at it.
        if (!tab->isChecked())
            tab->SetRedDotVisible(true);
        tab->SetProcessing(false);
    }
}

// Opens the tools area and then replays a parked request, if there is one. AddOperateFile checks
// the plug-in again, so the request is parked once more if the check still gives 1 or 2.
void ToolBox::SlotPluginInstallFinished()
{
    m_central->setCurrentIndex(1);
    if (!m_pending)
        return;
    // Copies: the request's own fields are cleared on the way.
    const QString path = m_pendingPath;
    const QString password = m_pendingPassword;
    AddOperateFile(path, password, m_operation);
}

// A missing key gives an invalid QVariant, which loadWindowGeometry then reads as an empty byte
// array or false.
QVariant ToolBox::GetRecordValue(const QString& key)
{
    QSettings settings(RecordFile(), QSettings::IniFormat);
    return settings.contains(key) ? settings.value(key) : QVariant();
}

void ToolBox::SetRecordValue(const QString& key, const QVariant& value)
{
    // The settings object lives for this call alone, and its destructor writes pending changes to
    // the file.
    QSettings settings(RecordFile(), QSettings::IniFormat);
    settings.setValue(key, value);
}

void ToolBox::loadWindowGeometry()
{
    const QByteArray geometry = GetRecordValue(QStringLiteral("ToolBox_Geometry")).toByteArray();
    const bool maximized = GetRecordValue(QStringLiteral("ToolBox_Maximized")).toBool();
    // No stored geometry means a first run: a default size, centred. The resize must come first,
    // because MoveToCenter reads the window's current size.
    if (geometry.isEmpty()) {
        resize(920, 600);
        MoveToCenter();
    } else if (maximized) {
        showMaximized();
    } else {
        restoreGeometry(geometry);
    }
    // Without a stored state showNormal is called, so here, as in the maximized branch above, the
    // window becomes visible during construction.
    const QByteArray state = GetRecordValue(QStringLiteral("ToolBox_State")).toByteArray();
    if (state.isEmpty())
        showNormal();
    else
        restoreState(state, 0);
    if (maximized && titleBar()) {
        if (auto* max = titleBar()->findChild<QPushButton*>(QStringLiteral("max_button")))
            max->setChecked(true);
    }
}

// The keys must match those in loadWindowGeometry, and the 0 given to saveState must equal the one
// given to restoreState, which rejects a state saved under another version.
void ToolBox::saveWindowGeometry()
{
    SetRecordValue(QStringLiteral("ToolBox_Geometry"), saveGeometry());
    SetRecordValue(QStringLiteral("ToolBox_State"), saveState(0));
    SetRecordValue(QStringLiteral("ToolBox_Maximized"), isMaximized());
}

void ToolBox::MoveToCenter()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // On a 1920 by 1080 screen at the origin, a 920 by 600 window goes to 500, 240. Adding left
    // and top keeps it right when the primary screen does not start at 0, 0.
    move((area.width() - width()) / 2 + area.left(), (area.height() - height()) / 2 + area.top());
}

void ToolBox::BringToFront()
{
    // Clearing only the minimized bit leaves the other state bits in place, so a window that was
    // maximized before comes back maximized.
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    else
        setWindowState(windowState() | Qt::WindowActive);
    raise();
    activateWindow();
}

// Drags without URLs are left unaccepted, so Qt offers no drop for them here.
void ToolBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ToolBox::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls())
        return;
    // The list is copied because the mime data belongs to the drag and may be gone when the timer
    // fires.
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    BringToFront();
    // The target is looked up when the timer fires, not at the moment of the drop. On the home
    // page there is no current tool, and a busy tool takes no files, so in both cases the drop has
    // no effect.
    QTimer::singleShot(100, this, [this, urls] {
        QStringList paths;
        for (const QUrl& url : urls)
            paths << url.toLocalFile();
        BasePDFTool* page = GetCurrentTool();
        if (page && !page->IsProcessing())
            page->AddFiles(paths);
    });
}

// The window state can also change without a click on the button, for example through the system,
// so the maximize button is brought back in step on each change.
bool ToolBox::event(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        if (auto* bar = findChild<QWidget*>(QStringLiteral("title_bar"))) {
            if (auto* max = bar->findChild<QPushButton*>(QStringLiteral("max_button")))
                max->setChecked(isMaximized());
        }
    }
    return QWKMainWindow::event(event);
}

void ToolBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    QWKMainWindow::changeEvent(event);
}

void ToolBox::closeEvent(QCloseEvent* event)
{
    // Running tasks are checked first and cannot be overridden here: the close is refused and the
    // user has to wait or cancel.
    if (IsSomeoneProcessing()) {
        OxMessageBox::information(
            true, this, window(), QString(), QObject::tr("Task in Progress"),
            QObject::tr("Your tasks are still in progress. Please wait for them to complete "
                        "or cancel them before closing the window."),
            QMessageBox::Ok, 332);
        event->ignore();
        return;
    }
    if (m_pluginPage->IsDownloading()) {
        const int answer = OxMessageBox::information(
            true, this, window(), QString(), QObject::tr("Download Not Finished"),
            QObject::tr("The plugin isn't fully downloaded yet. Are you sure to cancel it?"),
            QObject::tr("Cancel and Close"), QString(), QObject::tr("Continue Download"));
        if (answer == 1)
            event->accept();
        else
            event->ignore();
        return;
    }
    // Reached only when no page is processing and no download is active. Saving happens before the
    // close is accepted, while the window still has its real size and state.
    saveWindowGeometry();
    emit SignalToolBoxClosed();
    event->accept();
}
