/*
 * Builds the view's context menus on demand and shows them. Each Popup method calls Run, which
 * builds the menu on its first use, sets its entries for the current rights, and then executes it.
 * A picked entry leaves through SignalMenuTrigger as the string key stored in its data. Built
 * menus stay in m_menus, where UpdateText and UpdateStyle find them to redo texts and icons from
 * properties stored on each action. The page display submenu asks for its state by signal each
 * time it opens.
 */
#include "contextmenu.h"

#include "oxapplication.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>

namespace {

// Each entry remembers how its text and icon are made, so that a language or skin change can redo
// them on every built entry alike.
const char kTextProperty[] = "kv_text";
// Holds the key sequence as portable text, so that it can be turned into the platform's own
// spelling whenever the text is rebuilt.
const char kLabelProperty[] = "kv_label";
// Holds the bare file name. The folder depends on the skin and is put in front at each load.
const char kIconProperty[] = "kv_icon";
// Tells whether the icon has a second file for the disabled state.
const char kTwinProperty[] = "kv_twin";
// Both the command key of the lookup entry and the mark by which ApplyText knows to take its text
// from LookupText.
const char kLookupKey[] = "lookup";

// Only the two Shortcut kinds give the action a real key binding. Label merely draws the keys, for
// commands whose keys are handled elsewhere.
enum class Keys
{
    None,
    Shortcut,      // the action's shortcut, not shown in the menu
    ShortcutShown, // the action's shortcut, shown after the text
    Label          // no shortcut; the key sequence is written after a tab in the text
};

// Reads the setting at each call. Any value other than exactly "overseas" gives the second text,
// and so does a missing application object.
QString LookupText()
{
    const OxApplication* app = OxApplication::getInstance();
    const QString domain = app ? app->GetAppValue(QStringLiteral("ProductDomain")) : QString();
    return domain == QLatin1String("overseas") ? QObject::tr("Search with Google")
                                               : QObject::tr("Search with Baidu");
}

// Rebuilds the whole text from the stored source instead of changing the shown one, so repeated
// calls neither translate a translation nor add the key label twice.
void ApplyText(QAction* action)
{
    // The lookup entry is handled first because its text depends on a setting, not on a stored
    // source string.
    if (action->data().toString() == QLatin1String(kLookupKey)) {
        action->setText(LookupText());
        return;
    }
    const QByteArray source = action->property(kTextProperty).toByteArray();
    // An action without a stored source keeps the text it has.
    if (source.isEmpty())
        return;
    // The context is QObject, the same one that the QT_TRANSLATE_NOOP marks name. With a different
    // context the translations would not be found.
    QString text = QObject::tr(source.constData());
    const QString label = action->property(kLabelProperty).toString();
    // QMenu draws what follows a tab in the shortcut column. Highlight, stored with "Alt+Shift+H",
    // becomes "Highlight", a tab and those keys in the platform's notation.
    if (!label.isEmpty())
        text += QLatin1Char('\t') +
                QKeySequence(label, QKeySequence::PortableText).toString(QKeySequence::NativeText);
    if (QMenu* submenu = action->menu())
        submenu->setTitle(text);
    else
        action->setText(text);
}

// With twin set, "icon_add.png" also loads "icon_add_dis.png" for the disabled state. Without it,
// Qt derives the greyed picture from the normal one.
QIcon LoadIcon(const QString& folder, const QString& file, bool twin)
{
    QIcon icon(folder + file);
    if (twin) {
        QString disabled = file;
        disabled.replace(QLatin1String(".png"), QLatin1String("_dis.png"));
        icon.addFile(folder + disabled, QSize(), QIcon::Disabled, QIcon::Off);
    }
    return icon;
}

// The path ends in a slash because LoadIcon joins folder and file name directly. Without an
// application object the light skin is used.
QString MenuIconFolder()
{
    const OxApplication* app = OxApplication::getInstance();
    const QString skin = app ? app->SkinResouresPath() : QStringLiteral(":/res/skin/light/resoures");
    return skin + QStringLiteral("/mainbox/menu/");
}

// Reloads the icons of a menu and, by recursion, of its submenus. The caller works out the folder
// once for the whole walk.
void ApplyStyle(QMenu* menu, const QString& folder)
{
    for (QAction* action : menu->actions()) {
        const QString file = action->property(kIconProperty).toString();
        if (!file.isEmpty()) {
            const QIcon icon = LoadIcon(folder, file, action->property(kTwinProperty).toBool());
            if (QMenu* submenu = action->menu())
                submenu->setIcon(icon);
            else
                action->setIcon(icon);
        }
        // This stands outside the icon check, so a submenu is visited even if its own entry has no
        // icon.
        if (QMenu* submenu = action->menu())
            ApplyStyle(submenu, folder);
    }
}

// Redoes the texts of a menu and its submenus. A submenu's title is reached through its action in
// the parent menu.
void ApplyTexts(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        // Separators are actions too, but they have no text to translate.
        if (action->isSeparator())
            continue;
        ApplyText(action);
        if (QMenu* submenu = action->menu())
            ApplyTexts(submenu);
    }
}

// Creates one entry with the menu that shows it as Qt parent.
QAction* MakeEntry(QMenu* owner, const char* key, const char* text, const char* icon = nullptr,
                   bool twin = false, Keys keys = Keys::None, const QKeySequence& sequence = QKeySequence())
{
    // The parent only settles ownership. The entry does not appear until the caller adds it to a
    // menu, which lets callers choose the position separately.
    auto* action = new QAction(owner);
    // This key is what SlotMenuTriggered sends out when the entry is picked.
    action->setData(QString::fromLatin1(key));
    action->setProperty(kTextProperty, QByteArray(text));
    if (keys == Keys::Label)
        action->setProperty(kLabelProperty, sequence.toString(QKeySequence::PortableText));
    // Keys::Label is left out here on purpose: its sequence was stored as text only, so the action
    // binds no key.
    if (keys == Keys::Shortcut || keys == Keys::ShortcutShown)
        action->setShortcut(sequence);
    // Asked for explicitly because whether a context menu shows shortcuts otherwise depends on
    // application and platform settings.
    if (keys == Keys::ShortcutShown)
        action->setShortcutVisibleInContextMenu(true);
    if (icon) {
        // Only the file name is recorded here. The picture is loaded by the UpdateStyle call at
        // the end of Build.
        action->setProperty(kIconProperty, QString::fromLatin1(icon));
        action->setProperty(kTwinProperty, twin);
        // Shows the icon even where the application or platform hides icons in menus by default.
        action->setIconVisibleInMenu(true);
    }
    // Must come after the data and properties are set, since ApplyText reads the key, the source
    // text and the key label from them.
    ApplyText(action);
    return action;
}

// Creates an entry, appends it to the menu and stores it in the given member, through which
// Prepare reaches it later. The order of the calls is therefore the order on screen.
QAction* Add(QMenu* menu, QAction*& member, const char* key, const char* text, const char* icon = nullptr,
             bool twin = false, Keys keys = Keys::None, const QKeySequence& sequence = QKeySequence())
{
    member = MakeEntry(menu, key, text, icon, twin, keys, sequence);
    menu->addAction(member);
    return member;
}

// Text and icon names go on the submenu's own action, because that is what ApplyTexts and
// ApplyStyle meet when they walk the parent menu. The title is translated at once, as Build
// refreshes only icons afterwards.
QMenu* MakeSubmenu(QWidget* parent, const char* title, const char* icon)
{
    auto* submenu = new QMenu(QObject::tr(title), parent);
    submenu->menuAction()->setProperty(kTextProperty, QByteArray(title));
    submenu->menuAction()->setProperty(kIconProperty, QString::fromLatin1(icon));
    submenu->menuAction()->setIconVisibleInMenu(true);
    return submenu;
}

// Entries of a menu that was never built are null and are skipped.
void SetEnabled(QAction* action, bool enabled)
{
    if (action)
        action->setEnabled(enabled);
}

void SetVisible(QAction* action, bool visible)
{
    if (action)
        action->setVisible(visible);
}

} // namespace

ContextMenu::ContextMenu(QObject* parent) : QObject(parent) {}

// The menus and their entries are Qt children of the view and go with it.
ContextMenu::~ContextMenu() = default;

// Returns a sum of bits. Bits 8 and 16 are in every result; 62 and 61 both add 32 and 4 and differ
// only in the lowest two bits, 2 for the first and 1 for the second. Comment types not listed get
// 61.
int ContextMenu::CommentMenuMask(int commentType)
{
    switch (commentType) {
    case 1:
    case 8:
    case 21:
    case 23:
    case 25:
        return 62;
    case 4:
    case 24:
        // 16 + 8 + 4 + 1: the default mask of 61 without bit 32.
        return 29;
    case 7:
        return 24;
    case 22:
        return 28;
    default:
        return 61;
    }
}

// Never builds anything: the result is null for an id out of range and also for a menu that has
// not been shown yet.
QMenu* ContextMenu::GetMenu(MenuId id) const
{
    return id >= 0 && id < kMenuCount ? m_menus[id] : nullptr;
}

// One connection per top-level menu is enough, because Qt also emits triggered on the menu from
// which a submenu was opened when the user picks an entry there.
QMenu* ContextMenu::NewMenu(MenuId id, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    m_menus[id] = menu;
    connect(menu, &QMenu::triggered, this, &ContextMenu::SlotMenuTriggered);
    return menu;
}

// Fills the menu for the page itself. The key sequences given as standard keys resolve to the
// platform's usual binding.
void ContextMenu::BuildPageMenu(QWidget* parent)
{
    QMenu* menu = NewMenu(kPageMenu, parent);
    Add(menu, m_pageAddBookmark, "add_bookmark", QT_TRANSLATE_NOOP("QObject", "Add Bookmark"), "icon_add.png",
        true);
    menu->addSeparator();
    Add(menu, m_pageEditPdf, "edit_pdf", QT_TRANSLATE_NOOP("QObject", "Edit PDF"), "icon_edit.png", true);
    menu->addSeparator();
    Add(menu, m_pageZoomIn, "zoom_in", QT_TRANSLATE_NOOP("QObject", "Zoom In"), "icon_zoomin.png", false,
        Keys::Shortcut, QKeySequence::ZoomIn);
    Add(menu, m_pageZoomOut, "zoom_out", QT_TRANSLATE_NOOP("QObject", "Zoom Out"), "icon_zoomout.png", false,
        Keys::Shortcut, QKeySequence::ZoomOut);
    menu->addSeparator();
    Add(menu, m_pagePrevious, "pre_page", QT_TRANSLATE_NOOP("QObject", "Previous Page"), nullptr, false,
        Keys::Shortcut, QKeySequence::MoveToPreviousPage);
    Add(menu, m_pageNext, "next_page", QT_TRANSLATE_NOOP("QObject", "Next Page"), nullptr, false,
        Keys::Shortcut, QKeySequence::MoveToNextPage);
    menu->addSeparator();

    m_displayMenu = MakeSubmenu(parent, QT_TRANSLATE_NOOP("QObject", "Page Display"), "icon_display.png");
    // Others can change the display mode between two openings, so the check marks are refreshed
    // just before the submenu appears.
    connect(m_displayMenu, &QMenu::aboutToShow, this, &ContextMenu::SlotViewModeMenuAboutToShow);
    // An action group is exclusive by default, so checking one of the four modes unchecks the
    // previous one.
    auto* group = new QActionGroup(m_displayMenu);
    // All five entries send the same key, "view_mode", so the receiver cannot tell from it which
    // was picked. GetViewMode supplies that by reading the check marks.
    m_displaySingle = MakeEntry(m_displayMenu, "view_mode", QT_TRANSLATE_NOOP("QObject", "Single Page View"));
    m_displaySingleScroll =
        MakeEntry(m_displayMenu, "view_mode", QT_TRANSLATE_NOOP("QObject", "Single Page Scrolling"));
    m_displayTwo = MakeEntry(m_displayMenu, "view_mode", QT_TRANSLATE_NOOP("QObject", "Two Page View"));
    m_displayTwoScroll =
        MakeEntry(m_displayMenu, "view_mode", QT_TRANSLATE_NOOP("QObject", "Two Page Scrolling"));
    m_displayCover =
        MakeEntry(m_displayMenu, "view_mode", QT_TRANSLATE_NOOP("QObject", "Separate Cover Page"));
    // This order, single, single scrolling, two, two scrolling, gives the modes their numbers 0 to
    // 3 in GetViewMode and SlotViewModeMenuAboutToShow. Keep the three lists alike.
    for (QAction* mode : {m_displaySingle, m_displaySingleScroll, m_displayTwo, m_displayTwoScroll}) {
        mode->setCheckable(true);
        group->addAction(mode);
        m_displayMenu->addAction(mode);
    }
    // The mark before anyone answers SignalGetDisplayMode; GetViewMode reports it as mode 1.
    m_displaySingleScroll->setChecked(true);
    // Kept out of the group, so the cover page option can be switched on or off beside any of the
    // modes.
    m_displayCover->setCheckable(true);
    m_displayMenu->addSeparator();
    m_displayMenu->addAction(m_displayCover);
    menu->addMenu(m_displayMenu);
    menu->addSeparator();

    Add(menu, m_pagePrint, "print", QT_TRANSLATE_NOOP("QObject", "Print"), "icon_print.png", true,
        Keys::Shortcut, QKeySequence::Print);
    Add(menu, m_pageProperties, "doc_property", QT_TRANSLATE_NOOP("QObject", "Document Properties"),
        "icon_doc.png", false, Keys::Shortcut, QKeySequence(Qt::CTRL + Qt::Key_D));
}

// Prepare has no case for this menu, so its entries stay enabled and need no icons for a disabled
// state.
void ContextMenu::BuildEditMenu(QWidget* parent)
{
    QMenu* menu = NewMenu(kEditMenu, parent);
    Add(menu, m_editPaste, "element_paste", QT_TRANSLATE_NOOP("QObject", "Paste"), "icon_paste.png", false,
        Keys::ShortcutShown, QKeySequence::Paste);
    menu->addSeparator();
    Add(menu, m_editAddText, "add_text", QT_TRANSLATE_NOOP("QObject", "Add Text"), "icon_text.png");
    Add(menu, m_editAddImage, "add_image", QT_TRANSLATE_NOOP("QObject", "Add Image"), "icon_image.png");
    Add(menu, m_editAddLink, "add_link", QT_TRANSLATE_NOOP("QObject", "Add Link"), "icon_link.png");
    menu->addSeparator();
    Add(menu, m_editExit, "exit_edit", QT_TRANSLATE_NOOP("QObject", "Exit Editing"), "icon_exit.png");
}

void ContextMenu::BuildSelectionMenu(QWidget* parent)
{
    QMenu* menu = NewMenu(kSelectionMenu, parent);
    Add(menu, m_selCopy, "copy_text", QT_TRANSLATE_NOOP("QObject", "Copy"), "icon_copy.png", true,
        Keys::ShortcutShown, QKeySequence::Copy);
    menu->addSeparator();
    // The labels name the keys the document window really binds to these tools.
    Add(menu, m_selHighlight, "highlight", QT_TRANSLATE_NOOP("QObject", "Highlight"), "icon_hightext.png",
        true, Keys::Label, QKeySequence(Qt::ALT + Qt::SHIFT + Qt::Key_H));
    Add(menu, m_selUnderline, "underline", QT_TRANSLATE_NOOP("QObject", "Underline"), "icon_underline.png",
        true, Keys::Label, QKeySequence(Qt::ALT + Qt::SHIFT + Qt::Key_U));
    Add(menu, m_selStrikeout, "strick", QT_TRANSLATE_NOOP("QObject", "Strikethrough"), "icon_strike.png",
        true, Keys::Label, QKeySequence(Qt::ALT + Qt::SHIFT + Qt::Key_S));
    menu->addSeparator();
    Add(menu, m_selAddBookmark, "add_bookmark", QT_TRANSLATE_NOOP("QObject", "Add Bookmark"), "icon_add.png",
        true);
    // Has no icon, and its text comes from LookupText through the key.
    Add(menu, m_selLookup, kLookupKey, "");
}

void ContextMenu::BuildCommentMenu(QWidget* parent)
{
    QMenu* menu = NewMenu(kCommentMenu, parent);
    Add(menu, m_commentCopy, "copy_comment", QT_TRANSLATE_NOOP("QObject", "Copy"), "icon_copy.png", true,
        Keys::ShortcutShown, QKeySequence::Copy);
    // Shares its key and shortcut with the Copy entry above, so the receiver sees the same command
    // from either. The visibility mask decides which of them the user gets.
    Add(menu, m_commentCopyText, "copy_comment", QT_TRANSLATE_NOOP("QObject", "Copy Text"), "icon_copy.png",
        true, Keys::ShortcutShown, QKeySequence::Copy);
    Add(menu, m_commentNote, "sticky_note", QT_TRANSLATE_NOOP("QObject", "Sticky Note"), "icon_note.png",
        true);
    Add(menu, m_commentDelete, "delete", QT_TRANSLATE_NOOP("QObject", "Delete"), "icon_delete.png", true,
        Keys::ShortcutShown, QKeySequence(Qt::Key_Delete));
    menu->addSeparator();
    Add(menu, m_commentManage, "manage", QT_TRANSLATE_NOOP("QObject", "Manage"), nullptr, false,
        Keys::ShortcutShown, QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_M));
    menu->addSeparator();
    Add(menu, m_commentProperty, "comment_property", QT_TRANSLATE_NOOP("QObject", "Properties"),
        "icon_property.png", true);
}

// The keys are labels only, so this menu binds none of them; they show the user which keys belong
// to each command.
void ContextMenu::BuildTextBlockMenu(QWidget* parent)
{
    QMenu* menu = NewMenu(kTextBlockMenu, parent);
    Add(menu, m_textCut, "text_cut", QT_TRANSLATE_NOOP("QObject", "Cut"), "icon_cut.png", true, Keys::Label,
        QKeySequence::Cut);
    Add(menu, m_textCopy, "text_copy", QT_TRANSLATE_NOOP("QObject", "Copy"), "icon_copy.png", true,
        Keys::Label, QKeySequence::Copy);
    Add(menu, m_textPaste, "text_paste", QT_TRANSLATE_NOOP("QObject", "Paste"), "icon_paste.png", true,
        Keys::Label, QKeySequence::Paste);
    Add(menu, m_textDelete, "text_delete", QT_TRANSLATE_NOOP("QObject", "Delete"), "icon_delete.png", true,
        Keys::Label, QKeySequence::Delete);
    menu->addSeparator();
    Add(menu, m_textSelectAll, "text_select_all", QT_TRANSLATE_NOOP("QObject", "Select All"),
        "icon_select_all.png", true, Keys::Label, QKeySequence::SelectAll);
    menu->addSeparator();
    Add(menu, m_textProperty, "text_property", QT_TRANSLATE_NOOP("QObject", "Properties"),
        "icon_property.png", true);
}

// Prepare changes nothing here, unlike in the other link menu, whose entries depend on rights and
// on the kind of link.
void ContextMenu::BuildLinkMenu(QWidget* parent)
{
    QMenu* menu = NewMenu(kLinkMenu, parent);
    Add(menu, m_linkEdit, "link_edit", QT_TRANSLATE_NOOP("QObject", "Edit Link"), "icon_edit.png", true);
    Add(menu, m_linkDelete, "link_delete", QT_TRANSLATE_NOOP("QObject", "Delete"), "icon_delete.png", true);
}

void ContextMenu::BuildLinkExMenu(QWidget* parent)
{
    QMenu* menu = NewMenu(kLinkExMenu, parent);
    Add(menu, m_linkExOpen, "link_ex_open", QT_TRANSLATE_NOOP("QObject", "Open Link"), "icon_link.png", true);
    Add(menu, m_linkExCopy, "link_ex_copy", QT_TRANSLATE_NOOP("QObject", "Copy Link Address"),
        "icon_copy.png", true);
    Add(menu, m_linkExEdit, "link_ex_edit", QT_TRANSLATE_NOOP("QObject", "Edit Link"), "icon_edit.png", true);
    Add(menu, m_linkExDelete, "link_ex_delete", QT_TRANSLATE_NOOP("QObject", "Delete"), "icon_delete.png",
        true);
}

void ContextMenu::BuildImageMenu(QWidget* parent)
{
    QMenu* menu = NewMenu(kImageMenu, parent);
    Add(menu, m_imageCopy, "image_copy", QT_TRANSLATE_NOOP("QObject", "Copy Image"), "icon_copy.png", true,
        Keys::Label, QKeySequence::Copy);
    // Uses the same key as Paste in the edit menu, so both reach the receiver as one command.
    Add(menu, m_imagePaste, "element_paste", QT_TRANSLATE_NOOP("QObject", "Paste"), "icon_paste.png", true,
        Keys::Label, QKeySequence::Paste);
    // Created here but added only after Rotate Right, so the menu shows Rotate Right above Rotate
    // Left.
    m_imageRotateLeft = MakeEntry(menu, "image_rotate_left", QT_TRANSLATE_NOOP("QObject", "Rotate Left"),
                                  "image_rotate_left.png");
    Add(menu, m_imageRotateRight, "image_rotate_right", QT_TRANSLATE_NOOP("QObject", "Rotate Right"),
        "image_rotate_right.png");
    menu->addAction(m_imageRotateLeft);
    Add(menu, m_imageFlipX, "image_flip_x", QT_TRANSLATE_NOOP("QObject", "Flip Horizontal"),
        "icon_flip_x.png", true);
    Add(menu, m_imageFlipY, "image_flip_y", QT_TRANSLATE_NOOP("QObject", "Flip Vertical"), "icon_flip_y.png",
        true);

    // The submenu is a child of the view, while its four entries are children of the submenu.
    m_orderMenu = MakeSubmenu(parent, QT_TRANSLATE_NOOP("QObject", "Order"), "icon_order.png");
    Add(m_orderMenu, m_imageFront, "image_order_front", QT_TRANSLATE_NOOP("QObject", "Bring to Front"),
        "icon_front.png", true);
    Add(m_orderMenu, m_imageBack, "image_order_back", QT_TRANSLATE_NOOP("QObject", "Send to Back"),
        "icon_back.png", true);
    m_orderMenu->addSeparator();
    Add(m_orderMenu, m_imageForward, "image_order_forward", QT_TRANSLATE_NOOP("QObject", "Bring Forward"),
        "icon_forward.png", true);
    Add(m_orderMenu, m_imageBackward, "image_order_backward", QT_TRANSLATE_NOOP("QObject", "Send Backward"),
        "icon_backward.png", true);
    menu->addMenu(m_orderMenu);
    menu->addSeparator();

    Add(menu, m_imageCrop, "image_crop", QT_TRANSLATE_NOOP("QObject", "Crop"), "icon_crop.png", true);
    Add(menu, m_imageResize, "image_resize", QT_TRANSLATE_NOOP("QObject", "Resize"), "icon_resize.png", true);
    Add(menu, m_imageOpacity, "image_opacity", QT_TRANSLATE_NOOP("QObject", "Opacity"), "icon_opacity.png",
        true);
    menu->addSeparator();
    Add(menu, m_imageSaveAs, "image_save_as", QT_TRANSLATE_NOOP("QObject", "Save Image as"),
        "icon_save_as.png", true);
    Add(menu, m_imageReplace, "image_replace", QT_TRANSLATE_NOOP("QObject", "Replace Image"),
        "icon_replace.png", true);
    menu->addSeparator();
    Add(menu, m_imageDelete, "image_delete", QT_TRANSLATE_NOOP("QObject", "Delete Image"), "icon_delete.png",
        true, Keys::Label, QKeySequence::Delete);
    menu->addSeparator();
    Add(menu, m_imageProperty, "image_property", QT_TRANSLATE_NOOP("QObject", "Properties"),
        "icon_property.png", true);
}

// The keys start with "image_ex_", so the receiver can tell these commands from the similar ones
// of the other image menu.
void ContextMenu::BuildImageExMenu(QWidget* parent)
{
    QMenu* menu = NewMenu(kImageExMenu, parent);
    Add(menu, m_imageExCopy, "image_ex_copy", QT_TRANSLATE_NOOP("QObject", "Copy Image"), "icon_copy.png",
        true, Keys::Label, QKeySequence::Copy);
    Add(menu, m_imageExSaveAs, "image_ex_save_as", QT_TRANSLATE_NOOP("QObject", "Save Image as"),
        "icon_save_as.png", true);
    Add(menu, m_imageExAddBookmark, "image_ex_add_bookmark", QT_TRANSLATE_NOOP("QObject", "Add Bookmark"),
        "icon_add.png", true);
    Add(menu, m_imageExAddLink, "image_ex_add_link", QT_TRANSLATE_NOOP("QObject", "Add Link"),
        "icon_link.png", true);
    menu->addSeparator();
    Add(menu, m_imageExEdit, "image_ex_edit", QT_TRANSLATE_NOOP("QObject", "Edit Image"), "icon_edit.png",
        true);
}

// The parent counts only on the first call for an id. Later calls return the stored menu, whatever
// parent they pass.
QMenu* ContextMenu::Build(MenuId id, QWidget* parent)
{
    if (m_menus[id])
        return m_menus[id];
    switch (id) {
    case kPageMenu:
        BuildPageMenu(parent);
        break;
    case kEditMenu:
        BuildEditMenu(parent);
        break;
    case kSelectionMenu:
        BuildSelectionMenu(parent);
        break;
    case kCommentMenu:
        BuildCommentMenu(parent);
        break;
    case kTextBlockMenu:
        BuildTextBlockMenu(parent);
        break;
    case kLinkMenu:
        BuildLinkMenu(parent);
        break;
    case kLinkExMenu:
        BuildLinkExMenu(parent);
        break;
    case kImageMenu:
        BuildImageMenu(parent);
        break;
    case kImageExMenu:
        BuildImageExMenu(parent);
        break;
    case kMenuCount:
        return nullptr;
    }
    // Loads the new menu's icons, which the entries so far know only by name. Menus built earlier
    // are reloaded too. Texts need no such pass, as they were set when each entry was made.
    UpdateStyle();
    return m_menus[id];
}

// Runs before every showing, since a built menu is reused and still has the state of its last use.
// Each case sets its entries both on and off, and reads only the parameters that matter to that
// menu.
void ContextMenu::Prepare(MenuId id, bool canCopy, bool canAnnotate, bool canModify, int editRights, int mask,
                          bool isUrl)
{
    switch (id) {
    case kPageMenu:
        SetEnabled(m_pageEditPdf, canModify);
        // Rights of 0 grey the entry out; 1 or more enables it.
        SetEnabled(m_pageAddBookmark, editRights >= 1);
        break;
    case kSelectionMenu:
        SetEnabled(m_selCopy, canCopy);
        for (QAction* markup : {m_selHighlight, m_selUnderline, m_selStrikeout})
            SetEnabled(markup, canAnnotate);
        SetEnabled(m_selAddBookmark, editRights >= 1);
        break;
    case kCommentMenu:
        // Entries that do not apply to the comment are hidden, not greyed. Each flag is tested by
        // itself, so any combination of bits works.
        SetVisible(m_commentCopy, mask & kCommentCopy);
        SetVisible(m_commentCopyText, mask & kCommentCopyText);
        SetVisible(m_commentNote, mask & kCommentNote);
        SetVisible(m_commentDelete, mask & kCommentDelete);
        SetVisible(m_commentManage, mask & kCommentManage);
        SetVisible(m_commentProperty, mask & kCommentProperty);
        // Independent of the mask: Copy Text can be visible and still greyed when copying is not
        // allowed.
        SetEnabled(m_commentCopyText, canCopy);
        break;
    case kTextBlockMenu:
        // Cut depends on the right to copy, just as Copy does. Paste and Delete are left as they
        // are.
        SetEnabled(m_textCut, canCopy);
        SetEnabled(m_textCopy, canCopy);
        break;
    case kLinkExMenu:
        // An address can be copied only from a link that is a URL; for other links the entry
        // disappears.
        SetVisible(m_linkExCopy, isUrl);
        SetEnabled(m_linkExEdit, canModify);
        SetEnabled(m_linkExDelete, canModify);
        break;
    case kImageMenu:
        SetEnabled(m_imageCopy, canCopy);
        // Saving the image is tied to the right to copy, so both entries are greyed together.
        SetEnabled(m_imageSaveAs, canCopy);
        break;
    case kImageExMenu:
        SetEnabled(m_imageExCopy, canCopy);
        SetEnabled(m_imageExSaveAs, canCopy);
        SetEnabled(m_imageExAddBookmark, editRights >= 1);
        SetEnabled(m_imageExAddLink, canModify);
        SetEnabled(m_imageExEdit, canModify);
        break;
    default:
        break;
    }
}

void ContextMenu::Run(MenuId id, QWidget* parent, const QPoint& pos, bool canCopy, bool canAnnotate,
                      bool canModify, int editRights, int mask, bool isUrl)
{
    QMenu* menu = Build(id, parent);
    Prepare(id, canCopy, canAnnotate, canModify, editRights, mask, isUrl);
    // Takes a global screen position and blocks until the menu closes. SignalMenuTrigger is
    // emitted while this call is still running.
    menu->exec(pos);
}

// Does the same as Run except for exec, which would block until someone closed the menu. The
// result can then be read through GetMenu.
void ContextMenu::PrepareForTest(MenuId id, QWidget* parent, bool canCopy, bool canAnnotate, bool canModify,
                                 int editRights, int mask, bool isUrl)
{
    Build(id, parent);
    Prepare(id, canCopy, canAnnotate, canModify, editRights, mask, isUrl);
}

// Like the other Popup methods, passes false or 0 for the values that Prepare does not read for
// its menu, so those constants have no effect.
void ContextMenu::PopupPageMenu(QWidget* parent, const QPoint& pos, bool canModify, int editRights)
{
    Run(kPageMenu, parent, pos, false, false, canModify, editRights, 0, false);
}

void ContextMenu::PopupEditMenu(QWidget* parent, const QPoint& pos)
{
    Run(kEditMenu, parent, pos, false, false, false, 0, 0, false);
}

void ContextMenu::PopupSelectionMenu(QWidget* parent, const QPoint& pos, bool canCopy, bool canAnnotate,
                                     int editRights)
{
    Run(kSelectionMenu, parent, pos, canCopy, canAnnotate, false, editRights, 0, false);
}

// Each bit of visibleMask shows one entry; a mask of 0 hides all six.
void ContextMenu::PopupCommentMenu(QWidget* parent, const QPoint& pos, bool canCopy, int visibleMask)
{
    Run(kCommentMenu, parent, pos, canCopy, false, false, 0, visibleMask, false);
}

void ContextMenu::PopupTextBlockMenu(QWidget* parent, const QPoint& pos, bool canCopy)
{
    Run(kTextBlockMenu, parent, pos, canCopy, false, false, 0, 0, false);
}

void ContextMenu::PopupLinkMenu(QWidget* parent, const QPoint& pos)
{
    Run(kLinkMenu, parent, pos, false, false, false, 0, 0, false);
}

void ContextMenu::PopupLinkExMenu(QWidget* parent, const QPoint& pos, bool canModify, bool isUrl)
{
    Run(kLinkExMenu, parent, pos, false, false, canModify, 0, 0, isUrl);
}

void ContextMenu::PopupImageMenu(QWidget* parent, const QPoint& pos, bool canCopy)
{
    Run(kImageMenu, parent, pos, canCopy, false, false, 0, 0, false);
}

void ContextMenu::PopupImageExMenu(QWidget* parent, const QPoint& pos, bool canCopy, bool canModify,
                                   int editRights)
{
    Run(kImageExMenu, parent, pos, canCopy, false, canModify, editRights, 0, false);
}

// Before the page menu is first built, both arguments are left untouched, so the caller must give
// them starting values. Otherwise the mode is the position of the checked entry: Two Page View
// gives 2.
void ContextMenu::GetViewMode(DisplayMode& mode, bool& separateCoverPage) const
{
    if (!m_displayMenu)
        return;
    separateCoverPage = m_displayCover->isChecked();
    const QAction* modes[] = {m_displaySingle, m_displaySingleScroll, m_displayTwo, m_displayTwoScroll};
    for (int i = 0; i < 4; ++i) {
        if (modes[i]->isChecked()) {
            mode = i;
            return;
        }
    }
}

// Menus not built yet are skipped; their entries are translated when they are created.
void ContextMenu::UpdateText()
{
    for (QMenu* menu : m_menus) {
        if (menu)
            ApplyTexts(menu);
    }
}

// The skin folder is looked up afresh at each call, so calling this after a skin change is enough
// to switch the icons of all built menus.
void ContextMenu::UpdateStyle()
{
    const QString folder = MenuIconFolder();
    for (QMenu* menu : m_menus) {
        if (menu)
            ApplyStyle(menu, folder);
    }
}

// Sends only the key, for example "zoom_in", so receivers depend on these strings and not on the
// actions.
void ContextMenu::SlotMenuTriggered(QAction* action)
{
    emit SignalMenuTrigger(action->data());
}

void ContextMenu::SlotViewModeMenuAboutToShow()
{
    if (!m_displayMenu)
        return;
    // A value outside 0 to 3, so that the mode marks stay as they are if nobody answers. The cover
    // option starts from its present state for the same reason.
    DisplayMode mode = -1;
    bool cover = m_displayCover->isChecked();
    // The receiver answers by writing to the two arguments. It must do so before emit returns,
    // which requires a direct connection.
    emit SignalGetDisplayMode(mode, cover);
    // Setting a check mark in code emits toggled but not triggered, so refreshing the marks sends
    // no menu command.
    m_displayCover->setChecked(cover);
    QAction* modes[] = {m_displaySingle, m_displaySingleScroll, m_displayTwo, m_displayTwoScroll};
    if (mode >= 0 && mode <= 3)
        modes[mode]->setChecked(true);
}
