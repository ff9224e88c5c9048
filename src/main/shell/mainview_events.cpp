// What a main window does when its documents report, when a menu command arrives, when it closes
// and when a tab moves between windows.
#include "assocguidbox.h"
#include "cmainviewmanager.h"
#include "ctabbar.h"
#include "mainview.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDataStream>
#include <QDrag>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cassocutils.h>
#include <cfileutils.h>
#include <cgareportmanager.h>
#include <crecentmanager.h>
#include <csettingmanager.h>
#include <csystemutils.h>
#include <cwidgetutils.h>
#include <homepage.h>
#include <loggerobject.h>
#include <mainbox.h>
#include <oxapplication.h>
#include <oxcheckbox.h>
#include <oxmessagebox.h>
#include <settingoption.h>

namespace {

bool g_defaultLauncherChecked = false;
MainView::DragRunner g_dragRunner;

QString AppValue(const char* key)
{
    return OxApplication::getInstance()->GetAppValue(QLatin1String(key));
}

bool IsSupportedFile(const QString& path)
{
    // Only the part after the last dot counts, in any letter case: "a.PDF" passes, "a.pdf.txt" and
    // a name without a suffix do not.
    return QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

// Searches the tab bars of every main window, since a dragged page may have landed in another one.
// SlotTabItemDragOut uses it to tell whether the page still needs a window.
bool IsPageInSomeTab(QWidget* page)
{
    for (QWidget* window : CMainViewManager::getInstance()->MainViews()) {
        auto* view = qobject_cast<MainView*>(window);
        if (view && view->TabBar()->IndexOfWidget(page) >= 0)
            return true;
    }
    return false;
}

} // namespace

// Finds the tab of the page whose signal is being handled. It works only inside a slot that a
// signal started; a direct call, or a page that is not in this tab bar, gives -1.
int MainView::SenderTab() const
{
    auto* page = qobject_cast<QWidget*>(sender());
    return page ? m_tabBar->IndexOfWidget(page) : -1;
}

void MainView::SlotFirstThumbRendered(const QString& path, bool hasPassword)
{
    // Works from the arguments alone: the connection is queued, so the page may be gone when this
    // runs. The second value is a flag that tells whether the file has a password, not the
    // password itself.
    CRecentManager::getInstance()->SetFilePassword(path, hasPassword);
}

void MainView::SlotDocumentRename(const QString& oldPath, const QString& newPath)
{
    if (!qobject_cast<QWidget*>(sender()))
        return;
    // Only the last suffix is cut off: "report.v2.pdf" becomes the tab text "report.v2".
    m_tabBar->SetTabText(SenderTab(), QFileInfo(newPath).completeBaseName());
    CRecentManager::getInstance()->RenameRecentFile(oldPath, newPath);
}

void MainView::SlotDocumentSaveAs(const QString&, const QString& newPath)
{
    QVariantMap map{{QStringLiteral("path"), newPath}};
    FillDisplayDefaults(map);
    // The entry for the recent list starts from the display defaults without their comment part.
    // In private mode the tab still takes the new name, but the list learns nothing of the file.
    map.remove(QStringLiteral("comment"));
    const bool incognito = CSettingManager::getInstance()->IsPrivateEnable();
    if (!qobject_cast<QWidget*>(sender()))
        return;
    m_tabBar->SetTabText(SenderTab(), QFileInfo(newPath).completeBaseName());
    if (!incognito)
        CRecentManager::getInstance()->AddRecentFile(newPath, map);
}

void MainView::SlotQueryFileOpen(const QString& path, bool& isOpen)
{
    isOpen = CMainViewManager::getInstance()->IsFileShown(path);
}

void MainView::SlotDocumentChanged(bool dirty)
{
    if (qobject_cast<QWidget*>(sender())) {
        m_tabBar->SetTabDirty(SenderTab(), dirty);
        // The page that reports may be in a background tab: its own tab takes the mark, while the
        // window's title is read again from the current tab.
        setWindowTitle(m_tabBar->GetTabTitle(m_tabBar->GetCurrentIndex()));
    }
    UpdateTitleState();
}

// Every closing document reports here, whether it was closed alone or as one step of closing
// several. The order is: store the view, take out the tab, take out the page, then let
// ContinueCloseSequence start the next step.
void MainView::SlotDocumentClosed(bool closed)
{
    if (!closed) {
        // One document that stays open, for example after a cancelled question, ends the whole
        // sequence. All three flags must fall, or the next single close would go on closing other
        // tabs.
        m_closingWindow = m_closingAllTabs = m_closingOtherTabs = false;
        emit SignalMainViewClosed(false);
        return;
    }
    if (auto* page = qobject_cast<QWidget*>(sender())) {
        if (auto* box = qobject_cast<MainBox*>(page)) {
            QVariantMap view = box->GetDisplayOption();
            const QVariantMap general = CSettingManager::getInstance()->GetGeneralOption();
            // A missing setting counts as on, so the view is kept unless the user switched it off.
            // When it is off, the page and the zoom are overwritten and the other display values
            // are stored as they are.
            const bool restore = !general.contains(QStringLiteral("Restore_View")) ||
                                 general.value(QStringLiteral("Restore_View")).toBool();
            if (!restore) {
                view.insert(QStringLiteral("pageIndex"), 0);
                view.insert(QStringLiteral("zoom"), -2.0f);
            }
            CRecentManager::getInstance()->UpdateRecentFile(box->GetDocumentFilePath(), view);
        }
        const int index = m_tabBar->IndexOfWidget(page);
        if (index >= 0)
            m_tabBar->RemoveTab(index);
        // A window that goes with its last document shows its start page only for the moment
        // before it closes: the page is not built for that.
        if (m_tabBar->GetCount() == 0 && (m_closingWindow || ClosesWithLastTab()))
            HoldStartPage(true);
        RemovePage(page);
        // The page is still emitting the signal that runs this slot.
        page->deleteLater();
        if (m_tabBar->GetCount() == 0)
            m_homeButton->setChecked(true);
    }
    ContinueCloseSequence();
    UpdateTitleState();
    // During a window close ContinueCloseSequence has already set a timer for the last step, so
    // this one is left out. The delay lets this slot return and the start page take its place
    // first.
    if (!m_closingWindow && m_tabBar->GetCount() == 0 && ClosesWithLastTab())
        QTimer::singleShot(200, this, &QWidget::close);
}

bool MainView::ClosesWithLastTab()
{
    // A missing setting reads as false, so by default the window stays open on its start page.
    return CSettingManager::getInstance()->GetGeneralOption().value(QStringLiteral("Quit_Close")).toBool();
}

// Goes on with the close that is under way, the window's before that of all tabs, and that before
// the other tabs. The timer lets the page's signal return before the next document closes. With
// three tabs: one closes, SlotCloseAllTabs takes the second, then one is left and close() leads
// through closeEvent to CloseWindow for the last; with none left, close() ends the window.
void MainView::ContinueCloseSequence()
{
    if (m_closingWindow) {
        QTimer::singleShot(100, this, [this] {
            if (m_tabBar->GetCount() <= 1)
                close();
            else
                SlotCloseAllTabs();
        });
    } else if (m_closingAllTabs) {
        // The slot is called once more after the last tab has gone; it finds a count of 0 and
        // clears its flag.
        QTimer::singleShot(100, this, &MainView::SlotCloseAllTabs);
    } else if (m_closingOtherTabs) {
        QTimer::singleShot(100, this, &MainView::SlotCloseOtherTabs);
    }
}

void MainView::SlotDocumentOpenAttachment(const QString& path)
{
    if (IsSupportedFile(path))
        OpenFromList(path, false);
    else
        MainBox::OpenFileThroughDesktop(path);
}

void MainView::SlotGetUserName(QString& name)
{
    // Worked out on the first call and kept for the life of the process. The name is the last part
    // of the home folder: "/home/user1" gives "user1".
    static const QString user = [] {
        const QStringList homes = QStandardPaths::standardLocations(QStandardPaths::HomeLocation);
        return homes.isEmpty() ? QString() : homes.first().section(QLatin1Char('/'), -1);
    }();
    name = user;
}

void MainView::SlotCommentOptionChanged()
{
    if (auto* box = qobject_cast<MainBox*>(m_tabBar->GetTabItem(m_tabBar->GetCurrentIndex()).widget))
        CSettingManager::getInstance()->SetCommentOption(box->GetCommentOption());
}

void MainView::SlotMenuTriggered(const QVariant& key)
{
    const QString command = key.toString();
    if (command == QLatin1String("open_in_new_window")) {
        // A single tab stays where it is, since moving it would only trade one window for another.
        if (m_tabBar->GetCount() > 1) {
            const int index = m_tabBar->GetCurrentIndex();
            const TabItem item = m_tabBar->GetTabItem(index);
            MoveTabToNewWindow(item.text, item.dirty, item.widget, QPoint(0, 0));
            UpdateTitleState();
            // The tab is looked up again by its page, not by the index taken before the move,
            // because the new window was built and shown in between.
            m_tabBar->RemoveTab(m_tabBar->IndexOfWidget(item.widget));
        }
    } else if (command == QLatin1String("close_tab")) {
        SlotCloseTab(m_tabBar->GetCurrentIndex());
    } else if (command == QLatin1String("close_other_tabs")) {
        SlotCloseOtherTabs();
    } else if (command == QLatin1String("close_all_tabs")) {
        SlotCloseAllTabs();
    } else if (command == QLatin1String("open")) {
        SlotTabClickedAdd();
    } else if (command == QLatin1String("new")) {
        SlotCreateBlankPDF();
    } else if (command == QLatin1String("set")) {
        SlotSettings(0);
    } else {
        // Any key not handled above belongs to the document in the current tab.
        ForwardMenuTrigger(key);
    }
}

void MainView::SlotGetCurrentTabInfo(QVariantMap& info)
{
    // The map is emptied first, so a caller that finds no keys knows that no document is selected.
    info.clear();
    const int index = m_tabBar->GetCurrentIndex();
    auto* box = qobject_cast<MainBox*>(m_tabBar->GetTabItem(index).widget);
    if (!box)
        return;
    info.insert(QStringLiteral("dirty"), m_tabBar->IsTabDirty(index));
    info.insert(QStringLiteral("tabCount"), m_tabBar->GetCount());
    info.insert(QStringLiteral("is_temp"), box->isTempDoc());
    // Stored as a plain int, so the reader needs no knowledge of the module's own type.
    info.insert(QStringLiteral("module_index"), int(box->GetModuleIndex()));
}

void MainView::SlotGetRecentFileList(QStringList& list)
{
    if (auto* home = qobject_cast<HomePage*>(HomePageWidget()))
        list = home->GetRecentFileList();
}

// Closes one tab per call; SlotDocumentClosed brings the next call until a single tab is left,
// which clears the flag.
void MainView::SlotCloseOtherTabs()
{
    if (m_tabBar->GetCount() <= 1) {
        m_closingOtherTabs = false;
        return;
    }
    m_closingOtherTabs = true;
    // Takes the first tab that is not the current one. With A, B, C and B current, tab 0 (A) goes;
    // B is then at 0, so tab 1 (C) goes next.
    SlotCloseTab(m_tabBar->GetCurrentIndex() == 0 ? 1 : 0);
}

void MainView::SlotCloseAllTabs()
{
    if (m_tabBar->GetCount() == 0) {
        m_closingAllTabs = false;
        return;
    }
    m_closingAllTabs = true;
    const int current = m_tabBar->GetCurrentIndex();
    // The current tab goes first. While the start page is shown no tab is current, and tab 0 is
    // taken instead.
    SlotCloseTab(current < 0 ? 0 : current);
}

void MainView::CloseWindow()
{
    // The flag is set before any document closes, because SlotDocumentClosed reads it to decide
    // what follows. Without tabs no document will report, so a timer calls close() instead.
    m_closingWindow = true;
    if (m_tabBar->GetCount() > 0)
        SlotCloseAllTabs();
    else
        QTimer::singleShot(100, this, &QWidget::close);
}

void MainView::ReleaseDocuments()
{
    // A document reports as it goes (the recent list learns whether its file is protected): that
    // reaches this window while it is whole. The tab bar stays quiet, so no other document is
    // shown; the start page, which the stack shows once the last document is out, stays unbuilt.
    const QSignalBlocker quiet(m_tabBar);
    HoldStartPage(true);
    // Runs from the last tab to the first, so that taking one out does not shift the indexes still
    // to come. The page is fetched before its tab goes, as the index means another tab, or none,
    // afterwards.
    for (int index = m_tabBar->GetCount() - 1; index >= 0; --index) {
        QWidget* page = m_tabBar->GetTabItem(index).widget;
        m_tabBar->RemoveTab(index);
        RemovePage(page);
        if (auto* box = qobject_cast<MainBox*>(page))
            box->StopRenders();
        // Deleted at once, unlike in SlotDocumentClosed: no signal of the page is being handled
        // here, and at the program's end the event loop may not run again to carry out a
        // deleteLater.
        delete page;
    }
}

// The window closes only on a pass that finds no tabs and no read in progress. With one tab or
// more the event is ignored, the documents are closed first, and a later close() comes back here.
void MainView::closeEvent(QCloseEvent* event)
{
    if (m_loadsRunning > 0) {
        // A document is being read into this window: the window closes once the read is over.
        m_closeAfterLoad = true;
        event->ignore();
        return;
    }
    BringToFront();
    const int tabs = m_tabBar->GetCount();
    if (tabs == 1) {
        // The last document gets its chance to ask about unsaved changes. If it refuses,
        // SlotDocumentClosed clears the flag and the window stays open.
        CloseWindow();
        event->ignore();
        return;
    }
    if (tabs == 0) {
        // Saved here and not earlier, so a close that is called off writes nothing.
        SaveWindowGeometry();
        if (CMainViewManager::getInstance()->WindowsCount() == 1 &&
            AppValue("ProductDomain") != QLatin1String("domestic"))
            ShowReview(QStringLiteral("unknown"));
        emit SignalMainViewClosed(true);
        OxBase::CGaReportManager::getInstance(nullptr)->ReleaseReport();
        OxMainWindow::closeEvent(event);
        return;
    }
    if (OxCheckBox::IsMarked(QStringLiteral("close_all"))) {
        CloseWindow();
    } else {
        OxCheckBox box(true, this, QString(), tr("Do you want to close all tabs or the current tab?"),
                       tr("Always close all tabs"), tr("Close Current Tab"), tr("Close All Tabs"));
        box.ShowMask(this, false);
        const int result = box.exec();
        // The result follows the order of the buttons: 1 closes the current tab, 2 closes all.
        // With any other result nothing closes and the tick is not stored.
        if (result == 1) {
            SlotCloseTab(m_tabBar->GetCurrentIndex());
            OxCheckBox::SetMarked(QStringLiteral("close_all"), box.IsChecked());
        } else if (result == 2) {
            CloseWindow();
            OxCheckBox::SetMarked(QStringLiteral("close_all"), box.IsChecked());
        }
    }
    event->ignore();
}

void MainView::ResetDefaultLauncherCheckForTest()
{
    g_defaultLauncherChecked = false;
}

// xdg-mime runs in the background (it is a shell script that starts many processes); the
// answers come back to this window, and a window closed meanwhile gets none.
void MainView::SlotCheckDefaultLauncher()
{
    if (g_defaultLauncherChecked)
        return;
    // Set before the first question goes out: the answers come later, and a second window opened
    // meanwhile must not start the same check.
    g_defaultLauncherChecked = true;
    const QString title = AppValue("Title");
    const QString bundleId = AppValue("BundleId");
    const bool silentAllowed = !OxBase::CSystemUtils::IsWindows11OrGreater();
    // There are three ways on. A user who already chose this program is not asked, and a lost
    // association is set again where that is allowed; a user who ticked "Don't show again" is left
    // alone; anyone else is asked if the program is not the default yet. Each way is meant to end
    // in SignalDefaultLauncherChecked, while a repeated call returns without it.
    if (CSettingManager::getInstance()->IsDefaultViewer()) {
        OxBase::CAssocUtils::IsPdfLauncherAsync(
            bundleId, this, [this, title, bundleId, silentAllowed](bool launcher) {
                // Nothing is left to do when the association still holds, or when it may not be
                // changed without asking.
                if (launcher || !silentAllowed) {
                    emit SignalDefaultLauncherChecked();
                    return;
                }
                OxBase::CAssocUtils::SetPdfLauncherAsync(
                    bundleId, title, true, this, [this](bool) { emit SignalDefaultLauncherChecked(); });
            });
        return;
    }
    if (OxCheckBox::IsMarked(QStringLiteral("pdf_Launcher"))) {
        emit SignalDefaultLauncherChecked();
        return;
    }
    OxBase::CAssocUtils::IsPdfLauncherAsync(bundleId, this, [this, title, bundleId](bool launcher) {
        if (launcher) {
            emit SignalDefaultLauncherChecked();
            return;
        }
        // The answer may come while a file is read: the question waits for the read.
        MainBox::AfterReads(this, [this, title, bundleId] { AskToBecomeDefaultViewer(title, bundleId); });
    });
}

void MainView::AskToBecomeDefaultViewer(const QString& title, const QString& bundleId)
{
    OxCheckBox box(true, this, QString(), tr("Do you want to set %1 as your default PDF viewer?").arg(title),
                   tr("Don't show again"), tr("Later"), tr("Yes"));
    box.ShowMask(this, false);
    const int result = box.exec();
    // The tick counts with either button, 1 for "Later" and 2 for "Yes". A dialog left in another
    // way stores nothing, so a later start of the program may ask again.
    if (box.IsChecked() && (result == 1 || result == 2))
        OxCheckBox::SetMarked(QStringLiteral("pdf_Launcher"), true);
    if (result == 2) {
        CSettingManager::getInstance()->SetDefaultViewer(true);
        // The signal waits for the registration's answer, whether that is success or failure.
        RegisterAndGuide(title, bundleId, [this] { emit SignalDefaultLauncherChecked(); });
    } else {
        emit SignalDefaultLauncherChecked();
    }
}

void MainView::RegisterAndGuide(const QString& title, const QString& bundleId,
                                std::function<void()> registered)
{
    // The guide asks the desktop again, so its delay starts once the registration is answered.
    OxBase::CAssocUtils::SetPdfLauncherAsync(bundleId, title, true, this, [this, registered](bool done) {
        // A desktop that did not take the association is told once; its guide would only ask for
        // the same registration again.
        if (done)
            QTimer::singleShot(3000, this, &MainView::SlotPopoupAssocGuid);
        else
            MainBox::AfterReads(this, [this] { AssocGuidBox::TellNotRegistered(this); });
        // Called after success and failure alike, and without waiting for the guide.
        // SlotClickedSetAsDefault passes no callback, hence the test.
        if (registered)
            registered();
    });
}

void MainView::SlotPopoupAssocGuid()
{
    // The guide shows the path of the current document, so without one the desktop is not even
    // asked.
    if (!qobject_cast<MainBox*>(m_tabBar->GetTabItem(m_tabBar->GetCurrentIndex()).widget))
        return;
    OxBase::CAssocUtils::IsPdfLauncherAsync(AppValue("BundleId"), this, [this](bool launcher) {
        if (launcher)
            return;
        // Not inside a file's read, which it would hold until closed. The selected tab may have
        // changed while the desktop answered or the read went on.
        MainBox::AfterReads(this, [this] {
            auto* box = qobject_cast<MainBox*>(m_tabBar->GetTabItem(m_tabBar->GetCurrentIndex()).widget);
            if (!box)
                return;
            AssocGuidBox guide(this);
            guide.SetFilePath(box->GetDocumentFilePath());
            guide.ShowMask(this, false);
            guide.exec();
        });
    });
}

void MainView::SlotClickedSetAsDefault()
{
    // The setting is stored before the registration is tried and stays on if that fails. The check
    // at a later start then finds it on and may try again.
    CSettingManager::getInstance()->SetDefaultViewer(true);
    RegisterAndGuide(AppValue("Title"), AppValue("BundleId"));
}

void MainView::SlotClickedCreateLink()
{
    const QString title = AppValue("Title");
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString userLink = desktop + QLatin1Char('/') + title + QStringLiteral(".desktop");
    const QString publicFolder = OxBase::CFileUtils::GetPublicDesktopPath();
    // The test for an empty public folder matters: with the title "Viewer" the joined path would
    // otherwise be "/Viewer.desktop", a file in the root folder.
    const bool exists = QFileInfo::exists(userLink) ||
                        (!publicFolder.isEmpty() && QFileInfo::exists(publicFolder + QLatin1Char('/') +
                                                                      title + QStringLiteral(".desktop")));
    // One of three messages is chosen. An existing link is left as it is, and the link is not
    // attempted when the desktop folder cannot be made.
    QString message;
    if (exists)
        message = tr("Shortcut already exists.");
    // A new account may have no desktop folder yet.
    else if (OxBase::CFileUtils::MakeDirPath(desktop) &&
             OxBase::CFileUtils::CreateDesktopLink(OxBase::CFileUtils::GetApplicationDirPath(),
                                                   OxBase::CFileUtils::GetApplicationFilePath(), QString(),
                                                   userLink))
        message = tr("Shortcut successfully created!");
    else
        message = tr("Failed to create shortcuts.");
    OxMessageBox::information(true, this, this, title, message, QString(), QMessageBox::Ok, 332);
}

QMap<QString, QVariant> MainView::PopupSettingsBox(const QMap<QString, QVariant>& current,
                                                   QMap<QString, QVariant>& languages, int page)
{
    // The dialog itself registers the program when the default-viewer setting is on.
    return SettingOption::Popup(this, current, languages, page);
}

// Three cases: nothing stored yet gives 1280 by 800 in the centre, a window last closed maximized
// is shown maximized without using the stored rectangle, and any other goes back to where it was.
void MainView::RestoreWindowGeometry()
{
    const QByteArray geometry =
        CSettingManager::GetRecordValue(QStringLiteral("Window_Geometry")).toByteArray();
    const bool maximized = CSettingManager::GetRecordValue(QStringLiteral("Window_Maximized")).toBool();
    if (geometry.isEmpty()) {
        resize(1280, 800);
        MoveToCenter();
    } else if (maximized) {
        showMaximized();
    } else {
        restoreGeometry(geometry);
    }
    const QByteArray state = CSettingManager::GetRecordValue(QStringLiteral("Window_State")).toByteArray();
    // The 0 is the version of the stored layout and must equal the one SaveWindowGeometry passes
    // to saveState; Qt refuses a state saved under another number.
    if (!state.isEmpty())
        restoreState(state, 0);
    if (maximized && titleBar()) {
        // The title bar's button is set by hand so that it agrees with the maximized window.
        if (auto* button = titleBar()->findChild<QPushButton*>(QStringLiteral("max_button")))
            button->setChecked(true);
    }
}

void MainView::SaveWindowGeometry()
{
    CSettingManager::SetRecordValue(QStringLiteral("Window_Geometry"), saveGeometry());
    CSettingManager::SetRecordValue(QStringLiteral("Window_State"), saveState(0));
    CSettingManager::SetRecordValue(QStringLiteral("Window_Maximized"), isMaximized());
}

// The caller gets a new object that it must release or hand to a QDrag, which takes it over.
QMimeData* MainView::TabDragData(const QString& text, bool dirty, QWidget* page)
{
    auto* data = new QMimeData;
    data->setData(QLatin1String(CTabBar::kTabDragFormat), QByteArray("ostrel"));
    QByteArray flag;
    QDataStream stream(&flag, QIODevice::WriteOnly);
    // Written through QDataStream, so the receiving side has to read the flag the same way.
    stream << dirty;
    data->setData(QLatin1String(CTabBar::kDirtyFormat), flag);
    data->setData(QStringLiteral("text/plain"), text.toUtf8());
    // Copies the bytes of the pointer itself, 8 on a 64-bit system, and nothing of the page. The
    // page must therefore outlive the drag.
    data->setData(QLatin1String(CTabBar::kPointerFormat),
                  QByteArray(reinterpret_cast<const char*>(&page), sizeof(QWidget*)));
    return data;
}

void MainView::SetDragRunner(DragRunner runner)
{
    g_dragRunner = std::move(runner);
}

void MainView::SlotTabItemDragOut(int index, QPoint offset)
{
    // A copy, not a reference: the text, the mark and the page are needed long after RemoveTab
    // below.
    const TabItem item = m_tabBar->GetTabItem(index);
    if (!item.widget)
        return;
    // The tab leaves before the drag starts, so during the drag the page is in no tab. The timers
    // below depend on this to see whether somebody took it.
    m_tabBar->RemoveTab(index);
    if (m_tabBar->GetCount() == 0)
        m_homeButton->setChecked(true);

    QPixmap picture(size());
    picture.fill(Qt::transparent);
    render(&picture, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // Scaled to fit into 168 by 168 with its proportions kept: a window of 1280 by 800 becomes 168
    // by 105, and the pointer holds it at (84, 10).
    picture = picture.scaled(QSize(168, 168), Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QWidget* page = item.widget;
    auto* drag = new QDrag(this);
    drag->setMimeData(TabDragData(item.text, item.dirty, page));
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, 10));
    if (g_dragRunner) {
        g_dragRunner(drag);
        drag->deleteLater();
    } else {
        drag->exec(Qt::MoveAction); // Qt releases the drag
    }
    // A drop on a tab bar of this process arrives queued. Whatever is in no tab after it (dropped
    // outside every window, or taken as a move by another program) opens in a window of its own,
    // so the document and its unsaved changes never stay behind in a window that closes.
    QPointer<QWidget> guard(page);
    // The guard turns null if the page is destroyed before the timer fires. The copied item
    // supplies the text and the mark, since the tab itself no longer exists.
    QTimer::singleShot(0, this, [this, guard, item, offset] {
        if (!guard || IsPageInSomeTab(guard))
            return;
        MoveTabToNewWindow(item.text, item.dirty, guard, offset);
        UpdateTitleState();
    });
    // Later than the timer above, so the page has found its new window before this one goes. A tab
    // dropped back here makes the count 1 again and the window stays.
    QTimer::singleShot(100, this, [this] {
        if (m_tabBar->GetCount() == 0)
            close();
    });
}

void MainView::SlotTabItemDragIn(const QString& text, bool dirty, QWidget* page)
{
    AddTab(text, dirty, page);
}

// Opens a new window at the pointer and hands the page over to it. The tab in the old window is
// the caller's to remove, before or after this call.
void MainView::MoveTabToNewWindow(const QString& text, bool dirty, QWidget* page, QPoint offset)
{
    const QPoint pointer = QCursor::pos();
    auto* window = qobject_cast<MainView*>(CMainViewManager::getInstance()->CreateMainView(nullptr));
    // Without a window nothing has been touched yet, and the page keeps its parent.
    if (!window)
        return;
    // Shown before it is measured, because the size of a frame drawn by the desktop is known only
    // once the window is on the screen.
    window->show();
    // Wholly on the screen under the pointer (shrunk where larger): a window half off the screen
    // cannot be reached.
    QRect area;
    if (QScreen* screen = CWidgetUtils::ScreenAt(pointer))
        area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    // The fitted rectangle is that of the frame, while resize takes the inner size. With a frame
    // of 1300 by 840 around 1280 by 800 the margins are 20 by 40, so a frame shrunk to 1000 by 700
    // needs an inner size of 980 by 660.
    const QSize margins = frame.size() - window->size();
    const QRect placed = CWidgetUtils::FitRectInto(QRect(pointer - offset, frame.size()), area);
    if (placed.size() != frame.size())
        window->resize(placed.size() - margins);
    window->move(placed.topLeft());
    // This also cuts the page's signals from the old window and ties them to the new one.
    window->AddTab(text, dirty, page);
    if (auto* box = qobject_cast<MainBox*>(page))
        window->SlotSetTitleBarVisible(!box->IsFullScreenReadModeEnable());
    // The new window takes over the full-screen state of the one the tab came from.
    if (isFullScreen())
        window->showFullScreen();
}
