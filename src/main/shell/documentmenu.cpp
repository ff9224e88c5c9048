/*
 * Builds the tab, File and main menus on first use, keeps them for later calls and turns a choice
 * into a signal or a direct action. Tab and File items carry a key that goes out through
 * SignalMenuTrigger, while the main menu's own items are connected one by one. The aboutToShow
 * slots fetch the tab state, the recent files or the current skin just before display, so the
 * menus hold no lasting copy to keep up to date. Items are created without text; the builders call
 * UpdateText() once the items exist, and it can be run again, like UpdateStyle(), after a language
 * or skin change.
 */
#include "documentmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QDesktopServices>
#include <QFileInfo>
#include <QIcon>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>

#include <cjsonreader.h>
#include <loggerobject.h>
#include <oxapplication.h>
#include <oxmessagebox.h>

namespace {

// Sets an item's icon from the skin's menu folder.
void SetIcon(QAction* action, const QString& folder, const char* name)
{
    if (action)
        action->setIcon(QIcon(folder + QLatin1String(name)));
}

void SetIcon(QMenu* menu, const QString& folder, const char* name)
{
    if (menu)
        menu->setIcon(QIcon(folder + QLatin1String(name)));
}

// Item pointers stay null until their menu is built. The null test here and in SetIcon() lets
// UpdateText() and UpdateStyle() go through the items without asking which menus exist.
void SetText(QAction* action, const QString& text)
{
    if (action)
        action->setText(text);
}

} // namespace

DocumentMenu::DocumentMenu(QObject* parent) : QObject(parent) {}

DocumentMenu::~DocumentMenu() = default;

// The item belongs to the menu and is deleted with it. An empty key leaves the item's data null,
// which suits the main menu, whose items are told apart by their connections and not by a key.
QAction* DocumentMenu::AddItem(QMenu* menu, const QString& key, const QKeySequence& shortcut)
{
    auto* action = new QAction(menu);
    if (!shortcut.isEmpty()) {
        // A hint beside the text: the shortcut itself belongs to the windows, not to the menu.
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetShortcut);
        // Some platforms and styles leave shortcuts out of context menus; this asks for the hint
        // to be shown in these popups too.
        action->setShortcutVisibleInContextMenu(true);
    }
    if (!key.isEmpty())
        action->setData(key);
    menu->addAction(action);
    return action;
}

// The parent counts on the first call only: it becomes the owner of the menu, and later calls
// return the same menu whatever parent they pass. The owner must therefore live as long as this
// object uses the menu. FileMenu() and MainMenu() work the same way.
QMenu* DocumentMenu::TabMenu(QWidget* parent)
{
    if (m_tabMenu)
        return m_tabMenu;
    m_tabMenu = new QMenu(parent);
    m_tabMenu->setObjectName(QStringLiteral("menu_normal"));
    m_tabSave = AddItem(m_tabMenu, QStringLiteral("save"), QKeySequence::Save);
    m_tabSaveAs = AddItem(m_tabMenu, QStringLiteral("save_as"), QKeySequence::SaveAs);
    m_tabMenu->addSeparator();
    m_tabLocation = AddItem(m_tabMenu, QStringLiteral("show_in_finder"));
    m_tabRename = AddItem(m_tabMenu, QStringLiteral("rename"));
    m_tabMenu->addSeparator();
    m_tabNewWindow = AddItem(m_tabMenu, QStringLiteral("open_in_new_window"));
    m_tabClose = AddItem(m_tabMenu, QStringLiteral("close_tab"));
    m_tabCloseOther = AddItem(m_tabMenu, QStringLiteral("close_other_tabs"));
    m_tabCloseAll = AddItem(m_tabMenu, QStringLiteral("close_all_tabs"));
    connect(m_tabMenu, &QMenu::triggered, this, &DocumentMenu::SlotMenuTriggered);
    connect(m_tabMenu, &QMenu::aboutToShow, this, &DocumentMenu::SlotTabMenuAboutToShow);
    // Has to follow the AddItem() calls, since an item that is still null would be skipped and
    // stay blank. UpdateStyle() is not called here because it sets no icons for the tab menu.
    UpdateText();
    return m_tabMenu;
}

QMenu* DocumentMenu::FileMenu(QWidget* parent)
{
    if (m_fileMenu)
        return m_fileMenu;
    m_fileMenu = new QMenu(parent);
    m_fileOpen = AddItem(m_fileMenu, QStringLiteral("open"), QKeySequence::Open);
    // The submenu starts empty; SlotRecentMenuAboutToShow() fills it each time it is about to
    // open. Its items carry a file path instead of a command key, hence the separate triggered
    // slot.
    m_recentMenu = new QMenu(m_fileMenu);
    m_fileMenu->addMenu(m_recentMenu);
    connect(m_recentMenu, &QMenu::aboutToShow, this, &DocumentMenu::SlotRecentMenuAboutToShow);
    connect(m_recentMenu, &QMenu::triggered, this, &DocumentMenu::SlotRecentMenuTriggered);
    m_fileCreate = AddItem(m_fileMenu, QStringLiteral("new"), QKeySequence::New);
    m_fileMenu->addSeparator();
    m_fileSave = AddItem(m_fileMenu, QStringLiteral("save"), QKeySequence::Save);
    m_fileSaveAs = AddItem(m_fileMenu, QStringLiteral("save_as"), QKeySequence::SaveAs);
    m_fileMenu->addSeparator();
    m_fileLocation = AddItem(m_fileMenu, QStringLiteral("show_in_finder"));
    m_fileProperty = AddItem(m_fileMenu, QStringLiteral("doc_property"), QKeySequence(Qt::CTRL + Qt::Key_D));
    m_fileResetForm = AddItem(m_fileMenu, QStringLiteral("reset_form"));
    m_fileMenu->addSeparator();
    m_filePrint = AddItem(m_fileMenu, QStringLiteral("print"), QKeySequence::Print);
    m_fileMenu->addSeparator();
    m_fileSettings = AddItem(m_fileMenu, QStringLiteral("set"));
    connect(m_fileMenu, &QMenu::triggered, this, &DocumentMenu::SlotMenuTriggered);
    connect(m_fileMenu, &QMenu::aboutToShow, this, &DocumentMenu::SlotFileMenuAboutToShow);
    UpdateText();
    UpdateStyle();
    return m_fileMenu;
}

QMenu* DocumentMenu::MainMenu(QWidget* parent)
{
    if (m_mainMenu)
        return m_mainMenu;
    m_mainMenu = new QMenu(parent);
    m_mainSettings = AddItem(m_mainMenu, QString());
    m_skinMenu = new QMenu(m_mainMenu);
    m_mainMenu->addMenu(m_skinMenu);
    // The exclusive group keeps one of the three skins checked at a time, which
    // SlotSkinMenuTriggered() relies on when it reads the choice back from the check marks.
    auto* group = new QActionGroup(m_skinMenu);
    group->setExclusive(true);
    // The loop goes over the addresses of the members, because the pointers themselves are still
    // null and are assigned here.
    for (QAction** entry : {&m_skinAuto, &m_skinLight, &m_skinDark}) {
        *entry = AddItem(m_skinMenu, QString());
        (*entry)->setCheckable(true);
        group->addAction(*entry);
    }
    // A starting mark only: SlotSkinMenuAboutToShow() sets it to the application's current skin
    // before the submenu is seen.
    m_skinAuto->setChecked(true);
    connect(m_skinMenu, &QMenu::aboutToShow, this, &DocumentMenu::SlotSkinMenuAboutToShow);
    connect(m_skinMenu, &QMenu::triggered, this, &DocumentMenu::SlotSkinMenuTriggered);
    m_mainMenu->addSeparator();
    m_mainLink = AddItem(m_mainMenu, QString());
    m_mainDefault = AddItem(m_mainMenu, QString());
    m_mainMenu->addSeparator();
    m_mainGuide = AddItem(m_mainMenu, QString());
    m_mainFaq = AddItem(m_mainMenu, QString());
    m_mainFeedback = AddItem(m_mainMenu, QString());
    m_mainSupport = AddItem(m_mainMenu, QString());
    m_mainMenu->addSeparator();
    m_mainUpdate = AddItem(m_mainMenu, QString());
    m_mainAbout = AddItem(m_mainMenu, QString());
    connect(m_mainSettings, &QAction::triggered, this, &DocumentMenu::SignalClickedSet);
    connect(m_mainLink, &QAction::triggered, this, &DocumentMenu::SignalClickedCreateLink);
    connect(m_mainDefault, &QAction::triggered, this, &DocumentMenu::SignalClickedSetAsDefault);
    connect(m_mainGuide, &QAction::triggered, this, &DocumentMenu::SlotClickedGuide);
    connect(m_mainFaq, &QAction::triggered, this, &DocumentMenu::SlotClickedFaq);
    connect(m_mainFeedback, &QAction::triggered, this, &DocumentMenu::SignalClickedFeedback);
    connect(m_mainSupport, &QAction::triggered, this, &DocumentMenu::SlotClickedSupport);
    connect(m_mainUpdate, &QAction::triggered, this, &DocumentMenu::SignalClickedUpdate);
    connect(m_mainAbout, &QAction::triggered, this, &DocumentMenu::SignalClickedAbout);
    OxApplication* app = OxApplication::getInstance();
    // When this holds, Preferences, Appearance and About are what remains. The test is made once,
    // while the menu is built. The hidden items still exist, so UpdateText() and UpdateStyle()
    // treat them like the others, and Qt by default folds separators that end up next to each
    // other.
    if (app && app->IsPellamProduct()) {
        for (QAction* item :
             {m_mainLink, m_mainDefault, m_mainGuide, m_mainFaq, m_mainFeedback, m_mainSupport, m_mainUpdate})
            item->setVisible(false);
    }
    UpdateText();
    UpdateStyle();
    return m_mainMenu;
}

// Blocks until the menu closes and returns the chosen action, or null if the user dismissed it.
// The signals for the choice have been sent by the time this returns, so a caller that also acts
// on the result would handle it twice. The position is in global coordinates, as QMenu::exec()
// expects. The same goes for the other two Exec methods.
QAction* DocumentMenu::ExecTabMenu(QWidget* parent, const QPoint& pos)
{
    return TabMenu(parent)->exec(pos);
}

QAction* DocumentMenu::ExecFileMenu(QWidget* parent, const QPoint& pos)
{
    return FileMenu(parent)->exec(pos);
}

QAction* DocumentMenu::ExecMainMenu(QWidget* parent, const QPoint& pos)
{
    return MainMenu(parent)->exec(pos);
}

// Looks up every text again, so a call after a translator change renames the menus already built.
// The texts use QObject::tr(), so translations are found under the context QObject and not under
// this class. Recent files are not touched, as their text is the file name.
void DocumentMenu::UpdateText()
{
    if (m_fileMenu)
        m_fileMenu->setTitle(QObject::tr("File"));
    if (m_recentMenu)
        m_recentMenu->setTitle(QObject::tr("Open Recents"));
    if (m_mainMenu)
        m_mainMenu->setTitle(QObject::tr("Help"));
    if (m_skinMenu)
        m_skinMenu->setTitle(QObject::tr("Appearance"));
    SetText(m_fileOpen, QObject::tr("Open"));
    SetText(m_fileCreate, QObject::tr("Create PDF"));
    SetText(m_fileSave, QObject::tr("Save"));
    SetText(m_fileSaveAs, QObject::tr("Save As"));
    SetText(m_fileLocation, QObject::tr("Open File Location"));
    SetText(m_fileProperty, QObject::tr("Document Properties"));
    SetText(m_fileResetForm, QObject::tr("Reset Form"));
    SetText(m_filePrint, QObject::tr("Print"));
    SetText(m_fileSettings, QObject::tr("Preferences"));
    SetText(m_tabSave, QObject::tr("Save"));
    SetText(m_tabSaveAs, QObject::tr("Save As"));
    SetText(m_tabLocation, QObject::tr("Open File Location"));
    SetText(m_tabRename, QObject::tr("Rename"));
    SetText(m_tabNewWindow, QObject::tr("Open in New Window"));
    SetText(m_tabClose, QObject::tr("Close Tab"));
    SetText(m_tabCloseOther, QObject::tr("Close Other Tabs"));
    SetText(m_tabCloseAll, QObject::tr("Close All Tabs"));
    SetText(m_mainSettings, QObject::tr("Preferences"));
    SetText(m_skinAuto, QObject::tr("Follow System"));
    SetText(m_skinLight, QObject::tr("Light"));
    SetText(m_skinDark, QObject::tr("Dark"));
    SetText(m_mainLink, QObject::tr("Create Desktop Shortcut"));
    SetText(m_mainDefault, QObject::tr("Set as Default"));
    SetText(m_mainGuide, QObject::tr("User Guide"));
    SetText(m_mainFaq, QObject::tr("FAQ"));
    SetText(m_mainFeedback, QObject::tr("Feedback"));
    SetText(m_mainSupport, QObject::tr("Support Center"));
    SetText(m_mainUpdate, QObject::tr("Check for Updates"));
    SetText(m_mainAbout, QObject::tr("About"));
}

void DocumentMenu::UpdateStyle()
{
    OxApplication* app = OxApplication::getInstance();
    if (!app)
        return;
    // The folder ends without a slash and the names start with one, giving for example the skin
    // path followed by /menu/file/menu_icon_open.svg. The path is asked for on each call, so a
    // call after a skin change loads the new skin's icons.
    const QString folder = app->SkinResouresPath() + QStringLiteral("/menu");
    if (m_mainMenu) {
        SetIcon(m_mainSettings, folder, "/main/menu_icon_setting.svg");
        SetIcon(m_skinMenu, folder, "/main/menu_icon_skin.svg");
        SetIcon(m_mainLink, folder, "/main/menu_icon_link.svg");
        SetIcon(m_mainDefault, folder, "/main/menu_icon_default.svg");
        SetIcon(m_mainGuide, folder, "/main/menu_icon_guide.svg");
        SetIcon(m_mainFaq, folder, "/main/menu_icon_faqs.svg");
        SetIcon(m_mainFeedback, folder, "/main/menu_icon_feedack.svg");
        SetIcon(m_mainSupport, folder, "/main/menu_icon_contact.svg");
        SetIcon(m_mainUpdate, folder, "/main/menu_icon_update.svg");
        SetIcon(m_mainAbout, folder, "/main/menu_icon_about.svg");
    }
    if (m_fileMenu) {
        SetIcon(m_fileOpen, folder, "/file/menu_icon_open.svg");
        SetIcon(m_recentMenu, folder, "/file/menu_icon_recent.svg");
        SetIcon(m_fileCreate, folder, "/file/menu_icon_create.svg");
        SetIcon(m_fileSave, folder, "/file/menu_icon_save.svg");
        SetIcon(m_fileSaveAs, folder, "/file/menu_icon_save_as.svg");
        SetIcon(m_fileLocation, folder, "/file/menu_icon_location.svg");
        SetIcon(m_fileProperty, folder, "/file/menu_icon_doc.svg");
        SetIcon(m_filePrint, folder, "/file/menu_icon_print.svg");
        SetIcon(m_fileSettings, folder, "/file/menu_icon_setting.svg");
    }
}

void DocumentMenu::SlotMenuTriggered(QAction* action)
{
    // The tab and File menus share this slot and only the key is passed on, so "save" from either
    // menu is the same command to the receiver.
    if (action)
        emit SignalMenuTrigger(action->data());
}

void DocumentMenu::SlotTabMenuAboutToShow()
{
    QVariantMap info;
    // The receiver fills the map through the reference while emit runs, so the next line can
    // already read the answer. If nobody fills it, the items keep the state of the previous
    // showing.
    emit SignalGetCurrentTabInfo(info);
    if (info.isEmpty())
        return;
    // One tab disables both "Open in New Window" and "Close Other Tabs"; two or more enable them.
    // A key missing from the map reads as 0 or false, so a missing tabCount disables these two,
    // while a missing "dirty" or "is_temp" leaves its item enabled.
    const int tabs = info.value(QStringLiteral("tabCount")).toInt();
    m_tabRename->setEnabled(!info.value(QStringLiteral("dirty")).toBool());
    m_tabNewWindow->setEnabled(tabs >= 2);
    m_tabCloseOther->setEnabled(tabs >= 2);
    m_tabLocation->setEnabled(!info.value(QStringLiteral("is_temp")).toBool());
}

void DocumentMenu::SlotFileMenuAboutToShow()
{
    QVariantMap info;
    emit SignalGetCurrentTabInfo(info);
    // Here an empty map means that no document is open, and the items that need one are disabled.
    // Open, Open Recents, Create PDF and Preferences are not in the list and stay usable.
    const bool document = !info.isEmpty();
    for (QAction* item :
         {m_fileSave, m_fileSaveAs, m_fileLocation, m_fileProperty, m_fileResetForm, m_filePrint})
        item->setEnabled(document);
    // Must come after the loop, which has just enabled the location item together with the rest.
    if (document && info.value(QStringLiteral("is_temp")).toBool())
        m_fileLocation->setEnabled(false);
}

void DocumentMenu::SlotRecentMenuAboutToShow()
{
    QStringList recent;
    emit SignalGetRecentFileList(recent);
    // The items of the last showing are deleted now and not when the menu closes, so an action
    // returned by ExecFileMenu() stays valid until the submenu is opened again.
    for (QAction* item : qAsConst(m_recentItems)) {
        m_recentMenu->removeAction(item);
        delete item;
    }
    m_recentItems.clear();
    for (const QString& path : qAsConst(recent)) {
        // Only the file name is shown while the data holds the full path, so two files of the same
        // name in different folders look alike but open correctly by their own path.
        auto* item = new QAction(QFileInfo(path).fileName(), m_recentMenu);
        item->setData(path);
        m_recentItems.append(item);
        m_recentMenu->addAction(item);
    }
}

void DocumentMenu::SlotRecentMenuTriggered(QAction* action)
{
    if (!action || action->data().isNull())
        return;
    emit SignalRecentOpenFile(action->data().toString());
}

void DocumentMenu::SlotSkinMenuAboutToShow()
{
    // Any name other than "Light" or "Dark" is shown as Follow System. setChecked() does not emit
    // triggered(), so matching the mark to the skin does not set the skin again.
    const QString skin = OxApplication::getInstance()->CurrentSkin();
    if (skin == QLatin1String("Light"))
        m_skinLight->setChecked(true);
    else if (skin == QLatin1String("Dark"))
        m_skinDark->setChecked(true);
    else
        m_skinAuto->setChecked(true);
}

void DocumentMenu::SlotSkinMenuTriggered(QAction*)
{
    // Qt moves the check mark before it emits triggered(), so the marks already show the new
    // choice and the action argument is not needed. Choosing the skin that is already checked sets
    // it once more.
    QString skin = QStringLiteral("Auto");
    if (m_skinLight->isChecked())
        skin = QStringLiteral("Light");
    else if (m_skinDark->isChecked())
        skin = QStringLiteral("Dark");
    OxApplication::getInstance()->SetCurrentSkin(skin);
}

QString DocumentMenu::HelpLink(const QString& key)
{
    OxApplication* app = OxApplication::getInstance();
    // One link file per language, named after it, in the menu folder of the product's
    // configuration; the key picks an entry inside it.
    const QString file =
        QStringLiteral("%1/menu/%2.json").arg(app->ConfProductDirPath(), app->CurrentLanguage());
    const QJsonValue value = OxBase::CJsonReader::ParseJsonFile(file, key);
    if (value.isNull() || value.isUndefined())
        return QString();
    // A value that is not an object becomes an empty one here, so both lookups give an empty
    // string and the caller sees a missing link.
    const QJsonObject entry = value.toObject();
    // The Linux address where the edition gives one, else the general one.
    const QString onLinux = entry.value(QStringLiteral("UrlLinux")).toString();
    return onLinux.isEmpty() ? entry.value(QStringLiteral("Url")).toString() : onLinux;
}

void DocumentMenu::SlotClickedGuide()
{
    // The key is spelled "guid" and has to match the entry's name in the link files.
    OpenHelpLink(QStringLiteral("guid"));
}

void DocumentMenu::SlotClickedFaq()
{
    OpenHelpLink(QStringLiteral("faq"));
}

void DocumentMenu::SlotClickedSupport()
{
    OpenHelpLink(QStringLiteral("support"));
}

void DocumentMenu::OpenHelpLink(const QString& key) const
{
    // An empty or broken address opens nothing and shows nothing.
    const QUrl url(HelpLink(key), QUrl::TolerantMode);
    // openUrl() comes last, so it is tried only with a usable address, and its success also ends
    // the method. What follows runs only when the desktop refused the address.
    if (!url.isValid() || url.isEmpty() || QDesktopServices::openUrl(url))
        return;
    OX_LOG_ERROR(QStringLiteral("help link not opened: the desktop did not open it"));
    // The message belongs to the window that holds the main menu; without a built menu or a parent
    // it is shown with no owner.
    QWidget* window =
        m_mainMenu && m_mainMenu->parentWidget() ? m_mainMenu->parentWidget()->window() : nullptr;
    OxMessageBox::information(true, window, window, QString(), QObject::tr("The link could not be opened"),
                              url.toDisplayString(), QMessageBox::Ok, 332);
}
