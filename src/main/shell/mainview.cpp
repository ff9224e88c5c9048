/*
 * Builds the main window and keeps the tab bar's selection, the home button and the page stack in
 * step. A selected tab reaches ShowTab, which unchecks the home button, shows the tab's page and
 * takes its title; without a tab, checking the home button leads through SlotSelectHome to page 0,
 * the start page. AddTab puts a page into the tab bar and the stack and ties its signals to this
 * window. Commands the window sends to a document go through ForwardMenuTrigger to the current
 * tab's page.
 */
#include "mainview.h"

#include "cmainviewmanager.h"
#include "ctabbar.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>

#include <cwidgetutils.h>
#include <cwindowtitlebar.h>
#include <homepage.h>
#include <mainbox.h>
#include <oxapplication.h>

MainView::MainView(QWidget* parent) : OxMainWindow(parent)
{
    setAcceptDrops(true);
    // The order matters: the title bar creates the home button and the tab bar that the later
    // steps use, and the start page must be in the stack before SetHomeSelected shows page 0. The
    // tooltips need the buttons, and the geometry step looks for a button inside the title bar.
    InitTitleBar();
    InitMenuConnect();
    InitHomePage();
    SetHomeSelected(true);
    UpdateText();
    setWindowTitle(OxApplication::getInstance()->GetAppValue(QStringLiteral("Title")));
    InitShortcut();
    RestoreWindowGeometry();
}

MainView::~MainView() = default;

void MainView::InitTitleBar()
{
    const QString type = OxApplication::getInstance()->GetProductType();
    m_homeButton = CWidgetUtils::MakeChildButton<QPushButton>(
        this, type.isEmpty() ? QStringLiteral("button_home") : QStringLiteral("button_home_%1").arg(type));
    m_homeButton->setCheckable(true);
    // Checked before the toggled signal is connected: SlotSelectHome uses m_tabBar, which does not
    // exist yet at this point.
    m_homeButton->setChecked(true);
    m_homeButton->setFixedSize(36, 28);
    m_homeButton->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    connect(m_homeButton, &QPushButton::toggled, this, &MainView::SlotSelectHome);

    m_tabBar = new CTabBar(this);
    // The window follows the tab bar on a later turn of the event loop.
    const auto queued = Qt::QueuedConnection;
    connect(m_tabBar, &CTabBar::SignalItemDragOut, this, &MainView::SlotTabItemDragOut, queued);
    connect(m_tabBar, &CTabBar::SignalItemDragIn, this, &MainView::SlotTabItemDragIn, queued);
    connect(m_tabBar, &CTabBar::SignalClickedAdd, this, &MainView::SlotTabClickedAdd, queued);
    connect(m_tabBar, &CTabBar::SignalSelectChanged, this, &MainView::SlotTabSelectChanged, queued);
    connect(m_tabBar, &CTabBar::SignalCloseTab, this, &MainView::SlotCloseTab, queued);
    connect(m_tabBar, &CTabBar::SignalContextMenu, this, &MainView::SlotContextMenu, queued);
    // The tab count and the add button's place belong to the title bar the window paints next
    // (with the first document, its first paint): they follow at once.
    connect(m_tabBar, &CTabBar::SignalItemCountChanged, this, &MainView::SlotTabCountChanged);
    connect(m_tabBar, &CTabBar::SignalItemWidthChanged, this, &MainView::SlotTabWidthChanged);

    auto* bar = qobject_cast<CWindowTitleBar*>(titleBar());
    // With another kind of title bar, m_addButton and m_numButton stay null, which is why the
    // slots and UpdateText test them before use.
    if (!bar)
        return;
    bar->AddWidgetToLeft(m_homeButton, 0);
    bar->AddWidgetToLeft(m_tabBar, 1);
    m_addButton = CWidgetUtils::MakeChildButton<QPushButton>(m_tabBar, QStringLiteral("tab_add"));
    m_addButton->setFixedSize(28, 28);
    m_addButton->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    connect(m_addButton, &QPushButton::clicked, this, &MainView::SlotTabClickedAdd);
    m_addButton->move(10, 6);
    m_numButton = CWidgetUtils::MakeChildButton<QPushButton>(this, QStringLiteral("tab_num"));
    m_numButton->setFixedHeight(24);
    m_numButton->setMinimumWidth(21);
    m_numButton->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    connect(m_numButton, &QPushButton::clicked, m_tabBar, &CTabBar::SlotClickedNum);
    m_numButton->hide();
    bar->InsertToolButton(0, m_numButton);
}

void MainView::InitMenuConnect()
{
    connect(&m_menus, &DocumentMenu::SignalClickedSet, this, [this] { SlotSettings(0); });
    connect(&m_menus, &DocumentMenu::SignalClickedFeedback, this, &OxMainWindow::SlotClickedFeedback);
    connect(&m_menus, &DocumentMenu::SignalClickedUpdate, this, &OxMainWindow::SlotClickedUpdate);
    connect(&m_menus, &DocumentMenu::SignalClickedAbout, this, &OxMainWindow::SlotClickedAbout);
    connect(&m_menus, &DocumentMenu::SignalClickedCreateLink, this, &MainView::SlotClickedCreateLink);
    connect(&m_menus, &DocumentMenu::SignalClickedSetAsDefault, this, &MainView::SlotClickedSetAsDefault);
    connect(&m_menus, &DocumentMenu::SignalMenuTrigger, this, &MainView::SlotMenuTriggered);
    // This slot and the next answer through a reference parameter, so they must have run before
    // the emit returns. A queued call could not hand the answer back.
    connect(&m_menus, &DocumentMenu::SignalGetRecentFileList, this, &MainView::SlotGetRecentFileList,
            Qt::DirectConnection);
    connect(&m_menus, &DocumentMenu::SignalGetCurrentTabInfo, this, &MainView::SlotGetCurrentTabInfo,
            Qt::DirectConnection);
    connect(&m_menus, &DocumentMenu::SignalRecentOpenFile, this,
            [this](const QString& path) { OpenFromList(path, true); });
}

void MainView::InitHomePage()
{
    // The first page added gets index 0. HomePageWidget and SetHomeSelected count on that, so no
    // page may be added before this one.
    auto* home = new HomePage(this, HomePage::BuildTime::WhenShown);
    connect(home, &HomePage::SignalClickedTool, this, &MainView::SlotClickedTool);
    connect(home, &HomePage::SignalCreateBlankPDF, this, &MainView::SlotCreateBlankPDF);
    connect(home, &HomePage::SignalClickedOpen, this, &MainView::SlotTabClickedAdd);
    connect(home, &HomePage::SignalOpenFile, this, &MainView::SlotOpenFile, Qt::DirectConnection);
    connect(
        home, &HomePage::SignalQueryFileOpen, this,
        [](const QString& path, bool& isOpen) {
            isOpen = CMainViewManager::getInstance()->IsFileShown(path);
        },
        Qt::DirectConnection);
    AddPage(home);
}

void MainView::InitShortcut()
{
    auto* open = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_O), this);
    open->setContext(Qt::WindowShortcut);
    connect(open, &QShortcut::activated, this, &MainView::SlotTabClickedAdd);
    auto* create = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_N), this);
    create->setContext(Qt::WindowShortcut);
    connect(create, &QShortcut::activated, this, &MainView::SlotCreateBlankPDF);
}

QWidget* MainView::HomePageWidget()
{
    return PageWidgetOfIndex(0);
}

void MainView::HoldStartPage(bool hold)
{
    if (auto* home = qobject_cast<HomePage*>(HomePageWidget()))
        home->HoldBuild(hold);
}

// Ties a document's signals to this window by name. The names are looked up at run time: a
// signature that does not match fails with a warning while the program runs, not when it is built,
// so a renamed signal or slot must be changed here too.
void MainView::ConnectPage(QWidget* page)
{
    struct Wiring
    {
        const char* signal;
        const char* slot;
        Qt::ConnectionType type;
    };
    // Entries whose slot fills a reference (SignalGetUserName, SignalQueryFileOpen) must not be
    // queued, since the page reads the answer right after the emit. The queued ones let the page
    // finish its own work before the window acts.
    static const Wiring kWiring[] = {
        {SIGNAL(SignalFirstThumbRendered(const QString&, bool)),
         SLOT(SlotFirstThumbRendered(const QString&, bool)), Qt::QueuedConnection},
        {SIGNAL(SignalDocumentRename(const QString&, const QString&)),
         SLOT(SlotDocumentRename(const QString&, const QString&)), Qt::AutoConnection},
        {SIGNAL(SignalDocumentSaveAs(const QString&, const QString&)),
         SLOT(SlotDocumentSaveAs(const QString&, const QString&)), Qt::AutoConnection},
        {SIGNAL(SignalDocumentChanged(bool)), SLOT(SlotDocumentChanged(bool)), Qt::AutoConnection},
        {SIGNAL(SignalDocumentClosed(bool)), SLOT(SlotDocumentClosed(bool)), Qt::AutoConnection},
        {SIGNAL(SignalDocumentOpenAttachment(const QString&)),
         SLOT(SlotDocumentOpenAttachment(const QString&)), Qt::QueuedConnection},
        {SIGNAL(SignalGetUserName(QString&)), SLOT(SlotGetUserName(QString&)), Qt::AutoConnection},
        {SIGNAL(SignalQueryFileOpen(const QString&, bool&)), SLOT(SlotQueryFileOpen(const QString&, bool&)),
         Qt::DirectConnection},
        {SIGNAL(SignalSetTitleBarVisible(bool)), SLOT(SlotSetTitleBarVisible(bool)), Qt::AutoConnection},
        {SIGNAL(SignalCommentOptionChanged()), SLOT(SlotCommentOptionChanged()), Qt::AutoConnection},
        {SIGNAL(SignalClickedFileButton(const QPoint&)), SLOT(SlotClickedFileButton(const QPoint&)),
         Qt::AutoConnection},
        {SIGNAL(SignalClickedToolButton(const QString&, const QString&, const QVariant&)),
         SLOT(SlotClickedToolButton(const QString&, const QString&, const QVariant&)), Qt::QueuedConnection},
    };
    // Only a document window has these signals; other pages (tests, the start page) have none.
    if (!qobject_cast<MainBox*>(page))
        return;
    for (const Wiring& wiring : kWiring) {
        // A page that comes from another window keeps no tie to it.
        QObject::disconnect(page, wiring.signal, nullptr, nullptr);
        // The disconnect above took away every receiver of the signal, so connecting the same page
        // a second time still leaves one connection and each report runs its slot once.
        connect(page, wiring.signal, this, wiring.slot, wiring.type);
    }
}

QWidget* MainView::PageHost() const
{
    QWidget* host = centralWidget();
    return host ? host : const_cast<MainView*>(this);
}

// Takes a page that is new or comes from another window. It enters the tab bar before its signals
// are connected, so that SenderTab finds its index from the first report on.
void MainView::AddTab(const QString& text, bool dirty, QWidget* page)
{
    m_tabBar->AddTab(text, dirty, page, true);
    // Straight into the page stack: every move of a document window restyles all its widgets.
    if (page->parentWidget() != PageHost())
        page->setParent(PageHost());
    CMainViewManager::getInstance()->RegisterPage(page);
    ConnectPage(page);
    AddPage(page);
    // The new tab is selected, and its page is shown now rather than on the tab bar's queued turn
    // (which then finds it shown): the window's next paint, its very first for a document named at
    // start, then draws the document instead of the page it leaves, and the document's view asks
    // for its first page before that paint instead of after it. Leaving full-screen read mode waits
    // for that turn: a tab dragged out becomes full-screen in its new window only then.
    ShowTab(m_tabBar->GetCurrentIndex());
    UpdateTitleState();
}

void MainView::ForwardMenuTrigger(const QVariant& key)
{
    // A current page that is no MainBox gives null here, and the command is dropped without a
    // message.
    if (auto* box = qobject_cast<MainBox*>(m_tabBar->GetTabItem(m_tabBar->GetCurrentIndex()).widget))
        box->OnMainMenuTrigger(key);
}

void MainView::UpdateTitleState()
{
    setWindowModified(m_tabBar->IsCurrentDirty());
    // Emits the title signal by hand so that listeners also hear of a change in the modified mark
    // when the title text stays the same. The argument is empty: a listener that needs the title
    // must read it from the window.
    QMetaObject::invokeMethod(this, "windowTitleChanged", Qt::DirectConnection, Q_ARG(QString, QString()));
}

void MainView::SetHomeSelected(bool on)
{
    // The button is disabled while it is checked, because a click would otherwise uncheck it with
    // no tab chosen to take its place. Switching off shows no page here; ShowTab does that right
    // after it unchecks the button.
    m_homeButton->setEnabled(!on);
    if (on)
        SetCurrentPage(0);
}

// A negative index means no tab: checking the home button emits toggled, and SlotSelectHome then
// shows the start page and its title. If the button is checked already, nothing is emitted and
// nothing changes. For a real tab, unchecking first only enables the button again, and the page
// and the title follow.
void MainView::ShowTab(int index)
{
    if (index < 0) {
        m_homeButton->setChecked(true);
        return;
    }
    m_homeButton->setChecked(false);
    SetCurrentPage(m_tabBar->GetTabItem(index).widget);
    setWindowTitle(m_tabBar->GetTabTitle(index));
}

void MainView::SlotTabSelectChanged(int index)
{
    ShowTab(index);
    // A full-screen window does not send the command, so changing tabs there does not end the
    // document's full-screen mode; SlotWindowStateChanged sends it when the window leaves that
    // state.
    if (index >= 0 && !isFullScreen())
        ForwardMenuTrigger(QStringLiteral("exit_full_screen"));
    UpdateTitleState();
}

void MainView::SlotSelectHome(bool checked)
{
    SetHomeSelected(checked);
    if (!checked)
        return;
    // Should clearing the selection report a negative index, the queued ShowTab finds the button
    // checked already and the two do not call each other in a circle.
    m_tabBar->ClearCurrent();
    setWindowTitle(OxApplication::getInstance()->GetAppValue(QStringLiteral("Title")));
    UpdateTitleState();
}

void MainView::SlotCloseTab(int index)
{
    // This only asks the page to close. For a document, the tab goes when the page answers through
    // SlotDocumentClosed, which also handles a refusal.
    if (QWidget* page = m_tabBar->GetTabItem(index).widget)
        page->close();
}

void MainView::SlotTabCountChanged()
{
    const int count = m_tabBar->GetCount();
    if (m_numButton) {
        m_numButton->setText(QString::number(count));
        m_numButton->setVisible(count > 0);
    }
    // With no tab left the add button returns to its starting place from InitTitleBar; otherwise
    // SlotTabWidthChanged places it.
    if (count == 0 && m_addButton)
        m_addButton->move(10, 6);
}

void MainView::SlotTabWidthChanged(const QPoint& pos)
{
    // The button stands 10 pixels after the reported position but stops near the bar's end. In a
    // bar 600 wide, position 400 gives 410, while 580 gives 576 instead of 590.
    if (m_addButton)
        m_addButton->move(qMin(pos.x() + 10, m_tabBar->width() - 24), 6);
}

void MainView::SlotContextMenu(const QPoint& pos)
{
    m_menus.ExecTabMenu(this, pos);
}

void MainView::SlotClickedMenu()
{
    // The menu opens under the button that sent the signal; a direct call has no sender and does
    // nothing.
    auto* button = qobject_cast<QWidget*>(sender());
    if (!button)
        return;
    const QPoint pos = button->mapToGlobal(QPoint(0, button->height()));
    m_menus.ExecMainMenu(this, pos);
}

void MainView::SlotSetTitleBarVisible(bool visible)
{
    if (titleBar())
        titleBar()->setVisible(visible);
}

void MainView::SlotWindowStateChanged(Qt::WindowState state)
{
    if (state & Qt::WindowFullScreen)
        return;
    // A document in full-screen mode may have hidden the title bar through SlotSetTitleBarVisible,
    // so it is brought back before the document is told to leave that mode.
    if (titleBar() && titleBar()->isHidden())
        titleBar()->show();
    ForwardMenuTrigger(QStringLiteral("exit_full_screen"));
}

// The null receiver means the pending layout requests of all widgets in this thread, those of
// other windows included. Other posted events stay in the queue.
bool MainView::event(QEvent* e)
{
    // Layouts a widget asked for since the last paint are made before this one, so that no widget
    // is painted where its layout is about to move it (painted once more a moment later).
    if (e->type() == QEvent::UpdateRequest)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return OxMainWindow::event(e);
}

void MainView::changeEvent(QEvent* e)
{
    OxMainWindow::changeEvent(e);
    // Every state but full screen is passed on as WindowNoState, so minimizing or maximizing also
    // runs the steps for a window that is not full screen.
    if (e->type() == QEvent::WindowStateChange)
        SlotWindowStateChanged(isFullScreen() ? Qt::WindowFullScreen : Qt::WindowNoState);
}

void MainView::UpdateText()
{
    OxMainWindow::UpdateText();
    if (m_homeButton)
        m_homeButton->setToolTip(tr("Startup Page"));
    // Without a translation, and with Ctrl+O as the system's open key, the tip reads "Open
    // PDF(Ctrl+O)".
    if (m_addButton)
        m_addButton->setToolTip(
            tr("Open PDF") +
            QStringLiteral("(%1)").arg(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText)));
    if (m_numButton)
        m_numButton->setToolTip(tr("Open Tabs"));
    m_menus.UpdateText();
}

void MainView::UpdateStyle()
{
    m_menus.UpdateStyle();
}
