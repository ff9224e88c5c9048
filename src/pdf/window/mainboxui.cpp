/*
 * Builds the widgets, menus and layouts of the PDF window and keeps them in the members of
 * MainBoxUi. setupUi makes what the window needs at once, in an order that later steps rely on:
 * menus before the buttons that open them, and the document view before the overlays and page
 * toolbar laid over it. The other tool strips, the side pages and the page grid start as empty
 * holders in stacked widgets and are filled or replaced on first use through const methods. Stack
 * indexes tie the holders to what replaces them, so they must stay the same throughout. An
 * optional callback follows each late creation, once the new widget is in place.
 */
#include "mainboxui.h"

#include "sidebar/attachmentpage.h"
#include "sidebar/bookmarkpage.h"
#include "sidebar/commentpage.h"
#include "sidebar/cpagelistview.h"
#include "sidebar/propertypage.h"
#include "sidebar/thumbnailpage.h"
#include "view/cpdfwidget.h"

#include <choverbutton.h>
#include <cimagebutton.h>
#include <cshadowbutton.h>
#include <cshadowwidget.h>
#include <cwidgetutils.h>
#include <oxapplication.h>

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// The name goes through QLatin1String, so it must be plain Latin-1 text; the callers pass string
// literals. The button type defaults to QPushButton, and callers that need hover behaviour pass
// CHoverButton instead.
template <typename Button = QPushButton>
Button* MakeButton(QWidget* parent, const char* name, int width, int height)
{
    auto* button = CWidgetUtils::MakeChildButton<Button>(parent, QLatin1String(name));
    // Makes layouts place the button by its real rectangle instead of the style's adjusted layout
    // rectangle, so the spacing set in the strips is what appears on every platform.
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    button->setFixedSize(width, height);
    return button;
}

template <typename Button = QPushButton>
Button* MakeCheckable(QWidget* parent, const char* name, int width, int height)
{
    Button* button = MakeButton<Button>(parent, name, width, height);
    button->setCheckable(true);
    return button;
}

// Fixes the height alone: the text is translated, so the width has to follow its length.
CImageButton* MakeImageButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = CWidgetUtils::MakeChildButton<CImageButton>(parent, QLatin1String(name));
    button->setText(text);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    button->setFixedHeight(32);
    return button;
}

// The label is not added to any layout here. The caller either adds it to one (AppendMenuDown, the
// File button) or moves it by hand (PlaceMenuDown).
QLabel* MakeMenuDown(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("label_menudown"));
    label->setFixedSize(12, 12);
    return label;
}

// A drop-down arrow at the right end of a button that has a layout of its own.
void AppendMenuDown(QPushButton* button)
{
    button->layout()->addWidget(MakeMenuDown(button));
    // QLayout::addWidget takes no alignment, so it is set afterwards on the item just added, which
    // is the last one, at count() - 1. The button must already have a layout, because the pointer
    // is not checked.
    button->layout()->setAlignment(button->layout()->itemAt(button->layout()->count() - 1)->widget(),
                                   Qt::AlignRight | Qt::AlignVCenter);
}

// A drop-down arrow laid over a fixed-size tool button.
void PlaceMenuDown(QPushButton* button)
{
    // The numbers suit a 48 by 32 button, the size both callers use. The 12 px arrow spans x 32 to
    // 44, leaving 4 px on the right, and y 10 to 22, leaving 10 px above and below.
    MakeMenuDown(button)->move(32, 10);
}

QHBoxLayout* MakeStripLayout(QWidget* strip)
{
    auto* layout = new QHBoxLayout(strip);
    layout->setSpacing(12);
    layout->setContentsMargins(2, 0, 6, 0);
    // Aligning the layout itself keeps the row of buttons at its own size in the middle of the
    // strip, rather than spreading the buttons over the window's width.
    layout->setAlignment(Qt::AlignCenter);
    return layout;
}

QWidget* MakeStrip(QWidget* parent)
{
    auto* strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("tool_child"));
    return strip;
}

void AddSeparator(QHBoxLayout* layout, QWidget* parent)
{
    layout->addWidget(CreateLineLabel(parent, 1, 16));
}

// A null group is allowed and gives an independent check mark; with an exclusive group, checking
// one action unchecks the others in it.
QAction* AddCheckable(QMenu* menu, QActionGroup* group, const QString& text)
{
    QAction* action = menu->addAction(text);
    action->setCheckable(true);
    if (group)
        group->addAction(action);
    return action;
}

QAction* AddIconAction(QMenu* menu, const QString& text)
{
    QAction* action = menu->addAction(text);
    // Set on the action itself, this overrides the application-wide attribute that hides icons in
    // menus.
    action->setIconVisibleInMenu(true);
    return action;
}

QPushButton* MakeSideButton(QWidget* bar, const char* name)
{
    return MakeCheckable(bar, name, 32, 32);
}

QWidget* MakeSidebar(QWidget* parent, const char* name)
{
    auto* bar = new QWidget(parent);
    bar->setObjectName(QLatin1String(name));
    // 48 px is one 32 px side button plus the 8 px margin on either side, so a change to
    // MakeSideButton's size has to be carried over here.
    bar->setFixedWidth(48);
    auto* layout = new QVBoxLayout(bar);
    layout->setSpacing(8);
    layout->setContentsMargins(8, 8, 8, 8);
    return bar;
}

} // namespace

// A size of 0 leaves that direction free for the layout to stretch. So (1, 16) gives a short
// vertical separator between buttons, while (0, 1) gives a horizontal rule across the window.
QLabel* CreateLineLabel(QWidget* parent, int width, int height)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("label_line"));
    if (width > 0)
        label->setFixedWidth(width);
    if (height > 0)
        label->setFixedHeight(height);
    return label;
}

// Widens the box so that the whole hint can be read, whatever its translated length, but never
// below minimumWidth. The box must already be editable, since lineEdit() returns null otherwise
// and is used unchecked.
void SetComboHint(QComboBox* box, const QString& hint, int minimumWidth)
{
    // The skin's 6 px padding, 1 px border either side and 24 px arrow, the edit's 2 px margins, and
    // the room the edit keeps for glyphs that reach past their advance.
    constexpr int kChrome = 6 + 2 + 24 + 4;
    QLineEdit* edit = box->lineEdit();
    edit->setPlaceholderText(hint);
    // The style sheet's font reaches a widget when it is polished, which normally happens on first
    // show. Measuring before that would use the default font and could give a width too small for
    // the hint.
    box->ensurePolished();
    edit->ensurePolished();
    const QFontMetrics metrics = edit->fontMetrics();
    // A negative bearing means a glyph is drawn outside its advance, so only negative values add
    // room. Bearings of -1 and -2 add 3 px. A hint 130 px wide then needs 130 + 3 + 36 = 169 px,
    // which is used if minimumWidth is smaller.
    const int bearings = qMax(0, -metrics.minLeftBearing()) + qMax(0, -metrics.minRightBearing());
    box->setMinimumWidth(qMax(minimumWidth, metrics.horizontalAdvance(hint) + bearings + kChrome));
}

// The selector is joined directly to QPushButton, so it has to bring its own prefix: "#tool_page"
// gives QPushButton#tool_page. An empty selector matches the button whatever its object name.
void SetButtonImage(QWidget* button, const QString& selector, const QString& image, const QString& disabled)
{
    // The two-argument form of arg() fills both places in one pass, so a percent sign within the
    // image path is not mistaken for a further placeholder. The :disabled rule is the more
    // specific one and wins while the button is disabled.
    const QString sheet = QStringLiteral("QPushButton%1{image: url(%2);}").arg(selector, image) +
                          QStringLiteral("QPushButton%1:disabled{image: url(%2);}").arg(selector, disabled);
    // Every sheet given restyles the button and reads its pictures again, the same sheet too: the
    // window reports its zoom and layout more than once while it opens.
    if (button->styleSheet() != sheet)
        button->setStyleSheet(sheet);
}

// The folder is appended with no separator, so it must join on to the end of the skin path as it
// stands. Without an application instance the result is an empty string, which callers have to
// expect.
QString SkinImageFolder(const char* folder)
{
    OxApplication* app = OxApplication::getInstance();
    return app ? app->SkinResouresPath() + QLatin1String(folder) : QString();
}

void MainBoxUi::setupUi(QWidget* window)
{
    auto* layout = new QVBoxLayout(window);
    layout->setSpacing(0);
    layout->setContentsMargins(1, 0, 1, 1);

    // The menus come first because CreateViewStrip and CreateBottomBar attach fitMenu and
    // displayMenu to their buttons as they build them.
    CreateViewMenus(window);
    CreateEditMenus(window);
    CreateTopBar(window);
    layout->addWidget(toolbarTop);

    toolStack = new QStackedWidget(window);
    toolStack->setFixedHeight(40);
    // Every widget is made in the parent it stays in: a widget moved to another parent afterwards
    // is restyled, with all its children, as the style sheet reaches it anew.
    toolStack->addWidget(CreateViewStrip(toolStack));
    // Empty holders keep the indexes from 1 up valid until CreateToolStrips replaces them, so the
    // stack can be switched to any strip's index before that strip exists.
    for (int index = 1; index < kToolStripCount; ++index)
        toolStack->addWidget(new QWidget(toolStack));
    layout->addWidget(toolStack);
    layout->addWidget(CreateLineLabel(window, 0, 1));

    CreateContent(window);
    layout->addWidget(contentStack);
    // CreateOverlays needs the pdfWidget and layout made by CreateContent, and CreateBottomBar
    // then appends its row to the same layout. Swapping the two would put the page toolbar above
    // the banners.
    CreateOverlays();
    CreateBottomBar(window);
    // Made last, so that these toggles, which lie in no layout, are stacked above the content they
    // overlap.
    CreateSideButtons(window);
}

// The bar is a single row: the File button, save and print, undo and redo, then the flexible
// middle, then the buttons kept at the right end.
void MainBoxUi::CreateTopBar(QWidget* window)
{
    toolbarTop = new QWidget(window);
    toolbarTop->setObjectName(QStringLiteral("toolbar_top"));
    toolbarTop->setFixedHeight(40);
    auto* layout = new QHBoxLayout(toolbarTop);
    layout->setSpacing(6);
    layout->setContentsMargins(8, 0, 8, 0);

    buttonFile = CWidgetUtils::MakeChildButton<QPushButton>(toolbarTop, QStringLiteral("button_file"));
    buttonFile->setText(QObject::tr("File"));
    buttonFile->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    buttonFile->setMinimumSize(54, 24);
    auto* fileLayout = new QHBoxLayout(buttonFile);
    fileLayout->setContentsMargins(4, 0, 4, 0);
    // The stretch pushes the arrow to the right end of the button. The caption is drawn by the
    // button itself, so this inner layout holds nothing but the arrow.
    fileLayout->addStretch();
    fileLayout->addWidget(MakeMenuDown(buttonFile));
    layout->addWidget(buttonFile);
    layout->addWidget(CreateLineLabel(toolbarTop, 1, 16));

    buttonSave = MakeButton(toolbarTop, "button_save", 24, 24);
    buttonSave->setShortcut(QKeySequence::Save);
    // Save, undo and redo start disabled, as there is nothing to save or undo yet. A disabled
    // button also ignores its shortcut, so the save key does nothing until the button is enabled.
    buttonSave->setEnabled(false);
    buttonPrint = MakeButton(toolbarTop, "button_print", 24, 24);
    buttonPrint->setShortcut(QKeySequence::Print);
    layout->addWidget(buttonSave);
    layout->addWidget(buttonPrint);
    layout->addWidget(CreateLineLabel(toolbarTop, 1, 16));

    buttonUndo = MakeButton(toolbarTop, "button_undo", 24, 24);
    buttonUndo->setEnabled(false);
    buttonRedo = MakeButton(toolbarTop, "button_redo", 24, 24);
    buttonRedo->setEnabled(false);
    layout->addWidget(buttonUndo);
    layout->addWidget(buttonRedo);
    // A click on these leaves the keyboard where it was: text being typed into a comment or a text
    // block goes on after a save. They keep their shortcuts.
    for (QPushButton* button : {buttonSave, buttonPrint, buttonUndo, buttonRedo})
        button->setFocusPolicy(Qt::NoFocus);

#if KORVAN_HAS_FLATTAB
    flatTab = new CFlatTabWidget(toolbarTop);
    layout->addWidget(flatTab, 1);
#else
    layout->addStretch(1);
#endif
    // In either build the item before this gap has stretch 1 and takes the spare width, which
    // keeps the search, send and share buttons at the right end.
    layout->addSpacing(120);

    buttonSearch = MakeButton(toolbarTop, "button_search", 24, 24);
    buttonSend = MakeButton(toolbarTop, "button_send", 24, 24);
    buttonShare = MakeButton(toolbarTop, "button_share", 24, 24);
    // An explicit hide() outlasts the showing of the window, so the button stays out of the row
    // until it is shown by name.
    buttonShare->hide();
    layout->addWidget(buttonSearch);
    layout->addWidget(buttonSend);
    layout->addWidget(buttonShare);
}

// Strip 0 of toolStack and the only one built during setup. It needs fitMenu and displayMenu to
// exist already.
QWidget* MainBoxUi::CreateViewStrip(QWidget* parent)
{
    QWidget* strip = MakeStrip(parent);
    QHBoxLayout* layout = MakeStripLayout(strip);
    viewZoomOut = MakeButton(strip, "button_zoomout", 32, 32);
    viewZoomIn = MakeButton(strip, "button_zoomin", 32, 32);
    layout->addWidget(viewZoomOut);
    layout->addWidget(viewZoomIn);
    AddSeparator(layout, strip);

    buttonFit = MakeButton(strip, "button_fit", 48, 32);
    buttonFit->setIconSize(QSize(24, 24));
    buttonFit->setMenu(fitMenu);
    buttonPage = MakeButton(strip, "button_page", 48, 32);
    buttonPage->setIconSize(QSize(24, 24));
    // The same menu is attached to toolPage in the bottom bar, so the page display modes show the
    // same check marks in both places. setMenu does not take ownership; the menu belongs to the
    // window.
    buttonPage->setMenu(displayMenu);
    layout->addWidget(buttonFit);
    layout->addWidget(buttonPage);
    AddSeparator(layout, strip);

    buttonRotate = MakeImageButton(strip, "button_rotate", QObject::tr("Rotate View"));
    AppendMenuDown(buttonRotate);
    layout->addWidget(buttonRotate);
    AddSeparator(layout, strip);

    buttonFull = MakeButton(strip, "button_full", 32, 32);
    buttonFull->setShortcut(QKeySequence::FullScreen);
    layout->addWidget(buttonFull);
    AddSeparator(layout, strip);

    buttonHighlightFields =
        CWidgetUtils::MakeChildButton<QPushButton>(strip, QStringLiteral("button_highlight_fields"));
    buttonHighlightFields->setCheckable(true);
    // Only the height is fixed, so the width can follow the button's content.
    buttonHighlightFields->setFixedHeight(32);
    buttonHighlightFields->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(buttonHighlightFields);
    return strip;
}

// Built by CreateToolStrips for index 3. The tools are checkable, but this method puts them in no
// exclusive group, so checking one does not by itself uncheck another.
QWidget* MainBoxUi::CreateAnnotateStrip(QWidget* parent)
{
    QWidget* strip = MakeStrip(parent);
    QHBoxLayout* layout = MakeStripLayout(strip);
    highlightText = MakeCheckable<CHoverButton>(strip, "highlight_text", 32, 32);
    highlightArea = MakeCheckable<CHoverButton>(strip, "highlight_area", 32, 32);
    buttonStrikeout = MakeCheckable<CHoverButton>(strip, "button_strikeout", 32, 32);
    buttonUnderline = MakeCheckable<CHoverButton>(strip, "button_underline", 32, 32);
    buttonSquiggly = MakeCheckable<CHoverButton>(strip, "button_squiggly", 32, 32);
    for (QPushButton* button :
         {highlightText, highlightArea, buttonStrikeout, buttonUnderline, buttonSquiggly})
        layout->addWidget(button);
    AddSeparator(layout, strip);

    buttonPencil = MakeCheckable<CHoverButton>(strip, "button_pencil", 32, 32);
    buttonEraser = MakeCheckable(strip, "button_eraser", 32, 32);
    layout->addWidget(buttonPencil);
    layout->addWidget(buttonEraser);
    AddSeparator(layout, strip);

    buttonText = MakeCheckable(strip, "button_text", 32, 32);
    layout->addWidget(buttonText);
    AddSeparator(layout, strip);

    buttonShape = MakeCheckable<CHoverButton>(strip, "button_shape", 48, 32);
    PlaceMenuDown(buttonShape);
    buttonNote = MakeCheckable(strip, "button_note", 32, 32);
    buttonAttach = MakeCheckable(strip, "button_attach", 32, 32);
    buttonStamp = MakeCheckable<CHoverButton>(strip, "button_stamp", 48, 32);
    PlaceMenuDown(buttonStamp);
    // A braced list in a range-for must deduce a single element type. The casts and the get()
    // calls bring these differently declared members to a plain QPushButton pointer.
    for (QPushButton* button : {static_cast<QPushButton*>(buttonShape), buttonNote.get(), buttonAttach.get(),
                                static_cast<QPushButton*>(buttonStamp)})
        layout->addWidget(button);
    AddSeparator(layout, strip);

    buttonEye = MakeCheckable(strip, "button_eye", 32, 32);
    layout->addWidget(buttonEye);
    return strip;
}

// Built by CreateToolStrips for index 1. The Edit All button is a composite: a checkable button
// that carries an icon label on its left and a smaller button of its own on its right.
QWidget* MainBoxUi::CreateEditStrip(QWidget* parent)
{
    QWidget* strip = MakeStrip(parent);
    QHBoxLayout* layout = MakeStripLayout(strip);
    layout->addStretch();

    buttonEditAll = new QPushButton(QObject::tr("Edit All"), strip);
    buttonEditAll->setObjectName(QStringLiteral("button_edit_all"));
    buttonEditAll->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    buttonEditAll->setFixedHeight(32);
    buttonEditAll->setIconSize(QSize(24, 24));
    buttonEditAll->setCheckable(true);
    auto* editIcon = new QLabel(buttonEditAll);
    editIcon->setObjectName(QStringLiteral("label_edit_all"));
    editIcon->setFixedSize(24, 24);
    // Centres the 24 px icon in the 32 px height: (32 - 24) / 2 = 4. A plain QLabel lets mouse
    // presses through to its parent, so a click on the icon still presses Edit All.
    editIcon->move(4, 4);
    // As a child button it takes its own clicks: pressing this 20 px strip at the right end does
    // not toggle Edit All.
    buttonShapeMenu = new QPushButton(buttonEditAll);
    buttonShapeMenu->setObjectName(QStringLiteral("button_shape_menu"));
    buttonShapeMenu->setFixedSize(20, 32);
    auto* editLayout = new QHBoxLayout(buttonEditAll);
    editLayout->setContentsMargins(0, 0, 0, 0);
    editLayout->addWidget(buttonShapeMenu, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(buttonEditAll);
    AddSeparator(layout, strip);

    buttonEditText = MakeImageButton(strip, "button_edit_text", QObject::tr("Add Text"));
    buttonEditText->setCheckable(true);
    buttonEditImage = MakeImageButton(strip, "button_edit_image", QObject::tr("Add Image"));
    buttonEditImage->setCheckable(true);
    buttonEditLink = MakeImageButton(strip, "button_edit_link", QObject::tr("Link"));
    AppendMenuDown(buttonEditLink);
    layout->addWidget(buttonEditText);
    layout->addWidget(buttonEditImage);
    layout->addWidget(buttonEditLink);
    AddSeparator(layout, strip);

    buttonCompress = MakeImageButton(strip, "button_compress", QObject::tr("Compress"));
    // The opt property carries the name of the operation on the button itself, so code that holds
    // only the button can tell which one was asked for. The Merge and conversion buttons are
    // marked the same way.
    buttonCompress->setProperty("opt", QStringLiteral("compress"));
    layout->addWidget(buttonCompress);
    layout->addStretch();
    return strip;
}

// Built by CreateToolStrips for index 4. The range box accepts typed page numbers as well as its
// three fixed choices.
QWidget* MainBoxUi::CreatePageStrip(QWidget* parent)
{
    QWidget* strip = MakeStrip(parent);
    QHBoxLayout* layout = MakeStripLayout(strip);

    pageRange = new QComboBox(strip);
    pageRange->setObjectName(QStringLiteral("combo_box"));
    pageRange->setFixedHeight(28);
    // A combo box's default delegate pays little heed to style sheet rules for items;
    // QStyledItemDelegate lets the skin style the rows of the drop-down list.
    pageRange->setItemDelegate(new QStyledItemDelegate(pageRange));
    // This has to come before SetComboHint, which works on the line edit that only an editable box
    // has.
    pageRange->setEditable(true);
    // Without NoInsert, pressing Enter on a typed range would add it to the list as a new entry.
    pageRange->setInsertPolicy(QComboBox::NoInsert);
    SetComboHint(pageRange, QObject::tr("Enter page number"), kPageRangeWidth);
    pageRange->addItems({QObject::tr("Odd Pages"), QObject::tr("Even Pages"), QObject::tr("All Pages")});
    // Adding items to an empty box selects the first one, here Odd Pages. Clearing both the index
    // and the text brings the hint back, as a placeholder shows only while the edit is empty.
    pageRange->setCurrentIndex(-1);
    pageRange->setCurrentText(QString());
    layout->addWidget(pageRange);

    pageZoomOut = MakeButton<CHoverButton>(strip, "button_zoomout", 32, 32);
    pageZoomIn = MakeButton(strip, "button_zoomin", 32, 32);
    rotateLeft = MakeButton(strip, "rotate_left", 32, 32);
    rotateRight = MakeButton<CHoverButton>(strip, "rotate_right", 32, 32);
    pageDelete = MakeButton<CHoverButton>(strip, "pg_button_delete", 32, 32);
    for (QPushButton* button :
         {static_cast<QPushButton*>(pageZoomOut), pageZoomIn.get(), rotateLeft.get(),
          static_cast<QPushButton*>(rotateRight), static_cast<QPushButton*>(pageDelete)})
        layout->addWidget(button);
    AddSeparator(layout, strip);

    buttonInsert = MakeImageButton(strip, "button_insert", QObject::tr("Insert"));
    buttonSplit = MakeImageButton(strip, "button_split", QObject::tr("Split"));
    AppendMenuDown(buttonSplit);
    buttonMerge = MakeImageButton(strip, "button_merge", QObject::tr("Merge"));
    buttonMerge->setProperty("opt", QStringLiteral("merge"));
    buttonSize = MakeImageButton(strip, "button_size", QObject::tr("Page Size"));
    buttonReverse = MakeImageButton(strip, "button_reverse", QObject::tr("Reverse Pages"));
    for (QPushButton* button : {buttonInsert, buttonSplit, buttonMerge, buttonSize, buttonReverse})
        layout->addWidget(button);
    return strip;
}

QWidget* MainBoxUi::CreateProtectStrip(QWidget* parent)
{
    QWidget* strip = MakeStrip(parent);
    QHBoxLayout* layout = MakeStripLayout(strip);
    buttonEncrypt = MakeImageButton(strip, "button_encrypt", QObject::tr("Encrypt"));
    buttonDecrypt = MakeImageButton(strip, "button_decrypt", QObject::tr("Decrypt"));
    layout->addWidget(buttonEncrypt);
    layout->addWidget(buttonDecrypt);
    return strip;
}

// Built by CreateToolStrips for index 2. The three groups are conversions from PDF, conversions to
// PDF, and batch work.
QWidget* MainBoxUi::CreateConvertStrip(QWidget* parent)
{
    QWidget* strip = MakeStrip(parent);
    QHBoxLayout* layout = MakeStripLayout(strip);
    // Captures the strip and the layout by reference, which is fine because the lambda is used
    // only inside this method. It returns the button so that the call can fill the matching
    // member.
    auto add = [&](const char* name, const QString& text, const char* opt) {
        CImageButton* button = MakeImageButton(strip, name, text);
        button->setProperty("opt", QLatin1String(opt));
        layout->addWidget(button);
        return button;
    };
    buttonCvWord = add("button_cv_2word", QObject::tr("To Word"), "pdf2word");
    buttonCvExcel = add("button_cv_2excel", QObject::tr("To Excel"), "pdf2excel");
    buttonCvPpt = add("button_cv_2ppt", QObject::tr("To PPT"), "pdf2ppt");
    buttonCvImage = add("button_cv_2image", QObject::tr("To Image"), "pdf2image");
    AddSeparator(layout, strip);
    buttonCvOffice = add("button_cv_office2", QObject::tr("Office to PDF"), "office2pdf");
    buttonCvImageTo = add("button_cv_image2", QObject::tr("Image to PDF"), "image2pdf");
    AddSeparator(layout, strip);
    buttonCvBatch = add("button_cv_batch", QObject::tr("Batch Process"), "batch");
    return strip;
}

// The order of the stack counts: index 0 is the reading view with its sidebars, and index 1 is the
// organiser, which MakePageList looks up by that number.
void MainBoxUi::CreateContent(QWidget* window)
{
    contentStack = new QStackedWidget(window);
    auto* reading = new QWidget(contentStack);
    auto* readingLayout = new QHBoxLayout(reading);
    readingLayout->setSpacing(0);
    readingLayout->setContentsMargins(0, 0, 0, 0);
    readingLayout->addWidget(CreateLeftSidebar(reading));
    readingLayout->addWidget(CreateSplitter(reading));
    readingLayout->addWidget(CreateRightSidebar(reading));
    contentStack->addWidget(reading);

    auto* organiser = new QWidget(contentStack);
    // The organiser gets its layout now although it is still empty, because MakePageList adds the
    // grid through organiser->layout() without a check.
    auto* organiserLayout = new QHBoxLayout(organiser);
    organiserLayout->setSpacing(0);
    organiserLayout->setContentsMargins(0, 0, 0, 0);
    contentStack->addWidget(organiser);
}

// Fills the organiser with its grid on the first call and does nothing on later ones. Unlike the
// strips and side pages, the grid goes inside the existing page, so the indexes of contentStack
// never shift.
void MainBoxUi::MakePageList() const
{
    if (pageList.IsMade())
        return;
    QWidget* organiser = contentStack->widget(1);
    auto* grid = new CPageListView(organiser);
    organiser->layout()->addWidget(grid);
    // Where it stood in the focus chain when it was made with the window.
    CWidgetUtils::PlaceInFocusChain(organiser, {grid});
    // A child made under a parent already on screen starts hidden, so it is shown at once here.
    // Under a hidden organiser it appears together with its parent.
    if (organiser->isVisible())
        grid->show();
    // Made on first use, like the strips: the window that holds it is never const.
    const_cast<MainBoxUi*>(this)->pageList = grid;
    // Called last, when the grid is stored and in its layout, so the callback can already use
    // pageList and a nested call to this method returns at once.
    if (pageListMade)
        pageListMade(grid);
}

// The buttons run in the same order as the page indexes in SideLeftPage: thumbnails 0, bookmarks
// 1, comments 2, attachments 3.
QWidget* MainBoxUi::CreateLeftSidebar(QWidget* parent)
{
    sidebarLeft = MakeSidebar(parent, "sidebar_left");
    buttonThumbnail = MakeSideButton(sidebarLeft, "button_thumbnail");
    buttonBookmark = MakeSideButton(sidebarLeft, "button_bookmark");
    buttonComment = MakeSideButton(sidebarLeft, "button_comment");
    buttonAttachment = MakeSideButton(sidebarLeft, "button_attachment");
    for (QPushButton* button : {buttonThumbnail, buttonBookmark, buttonComment, buttonAttachment})
        sidebarLeft->layout()->addWidget(button);
    // QLayout itself has no addStretch. The cast holds because MakeSidebar gives every bar a
    // QVBoxLayout; changing that type there would break both sidebars.
    static_cast<QVBoxLayout*>(sidebarLeft->layout())->addStretch();
    return sidebarLeft;
}

QWidget* MainBoxUi::CreateRightSidebar(QWidget* parent)
{
    sidebarRight = MakeSidebar(parent, "sidebar_right");
    buttonProperty = MakeSideButton(sidebarRight, "button_property");
    sidebarRight->layout()->addWidget(buttonProperty);
    static_cast<QVBoxLayout*>(sidebarRight->layout())->addStretch();
    return sidebarRight;
}

// Makes the three panes in order: left side pages, document, right side page. Only the thumbnail
// page is real at this point; the other side pages are empty holders.
QWidget* MainBoxUi::CreateSplitter(QWidget* parent)
{
    splitter = new QSplitter(Qt::Horizontal, parent);

    sideWidgetLeft = new QStackedWidget(splitter);
    sideWidgetLeft->setObjectName(QStringLiteral("sidewidget_left"));
    thumbnailPage = new ThumbnailPage(sideWidgetLeft);
    sideWidgetLeft->addWidget(thumbnailPage);
    // Holders for the bookmark, comment and attachment pages. MakeSidePage replaces each at its
    // own index, so there must be one for every index the getters pass.
    for (int index = 1; index <= 3; ++index)
        sideWidgetLeft->addWidget(new QWidget(sideWidgetLeft));
    splitter->addWidget(sideWidgetLeft);

    pdfWidget = new CPdfWidget(splitter);
    // CreateOverlays and CreateBottomBar cast this layout to QVBoxLayout and add to it, so its
    // type and its presence are relied on there.
    auto* viewLayout = new QVBoxLayout(pdfWidget);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(pdfWidget);

    sideWidgetRight = new QStackedWidget(splitter);
    sideWidgetRight->setObjectName(QStringLiteral("sidewidget_right"));
    sideWidgetRight->addWidget(new QWidget(sideWidgetRight));
    splitter->addWidget(sideWidgetRight);

    // While a handle is dragged only a guide line moves, and the panes are resized on release. The
    // document is thus not laid out again at every mouse move.
    splitter->setOpaqueResize(false);
    splitter->setChildrenCollapsible(false);
    // Only the document pane has a stretch factor, so extra width goes to it and the side panes
    // start at about 240 px. The 1 in the sizes is merely a starting value that grows with the
    // window.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 1, 240});
    return splitter;
}

void MainBoxUi::MakeToolStrips() const
{
    if (m_stripsMade)
        return;
    // Made on first use, like the side pages: the window that holds them is never const.
    auto* self = const_cast<MainBoxUi*>(this);
    // Set before building, so that a call back into this method during the building, or from
    // toolStripsMade, returns at once and does not build a second set.
    self->m_stripsMade = true;
    self->CreateToolStrips();
    if (toolStripsMade)
        toolStripsMade();
}

// Swaps every holder from index 1 up for its real strip. Strip 0, the View strip, is already
// there, hence the null first entry.
void MainBoxUi::CreateToolStrips()
{
    const int current = toolStack->currentIndex();
    // The position in this array is the strip's index in toolStack. Raising kToolStripCount
    // without adding an entry would leave a null pointer at the end.
    QWidget* const strips[kToolStripCount] = {nullptr,
                                              CreateEditStrip(toolStack),
                                              CreateConvertStrip(toolStack),
                                              CreateAnnotateStrip(toolStack),
                                              CreatePageStrip(toolStack),
                                              CreateProtectStrip(toolStack)};
    for (int index = 1; index < kToolStripCount; ++index) {
        QWidget* holder = toolStack->widget(index);
        // Inserting first pushes the holder to index + 1, and removing it brings the later widgets
        // back, so the other indexes are unchanged after each round. The holder is fetched before
        // the insert, while the index still points to it.
        toolStack->insertWidget(index, strips[index]);
        toolStack->removeWidget(holder);
        // removeWidget only takes the widget out of the stack; it would stay alive as a child of
        // toolStack.
        delete holder;
    }
    // Removing the holder that was being shown makes the stack move on to a neighbour. With strip
    // 2 current, for example, the stack has drifted by the end of the loop, and this brings the
    // new strip 2 into view.
    toolStack->setCurrentIndex(current);
    PlaceStripsInTabOrder();
}

void MainBoxUi::PlaceStripsInTabOrder()
{
    // Tab moves through the strips in their stack order, after the View strip and before the
    // content, where they stood when every strip was made with the window.
    QWidget* previous = nullptr;
    // Starts at the View strip so that its last focusable widget becomes the anchor. Each
    // setTabOrder call puts the next widget directly after the previous one, so the chain runs on
    // through every strip.
    for (int index = 0; index < kToolStripCount; ++index) {
        for (QWidget* widget : toolStack->widget(index)->findChildren<QWidget*>()) {
            // A combo box's list is a window of its own, outside the window's chain.
            if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() ||
                widget->window() != toolStack->window())
                continue;
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    }
}

// Returns the page, making it on the first call. The pointer is taken by reference so that the
// member itself is filled, and it is filled before the swap, so a sidePageMade callback that asks
// for the same page gets this one. The index must be the one SideLeftPage uses for that page.
template <typename Page> Page* MainBoxUi::MakeSidePage(Page*& page, int index) const
{
    if (page)
        return page;
    page = new Page(sideWidgetLeft);
    // The pane is as narrow as its narrowest page allows. A page made on its first opening would
    // otherwise add its own minimum (a few pixels over the pane's width for some) and push the
    // splitter, shifting the document under the reader.
    page->setMinimumWidth(thumbnailPage->minimumWidth());
    PutInPlaceOfHolder(sideWidgetLeft, index, page);
    return page;
}

// Replaces the holder at the given index with the real page, leaving the stack's other indexes and
// its visible page as they were. It works for both side stacks and reports the page through
// sidePageMade once it is in place.
void MainBoxUi::PutInPlaceOfHolder(QStackedWidget* stack, int index, QWidget* page) const
{
    QWidget* holder = stack->widget(index);
    // Noted before the swap, because removing a current holder makes the stack choose another
    // page. Only then is the index set again; otherwise the page on show stays current by itself.
    const bool current = stack->currentWidget() == holder;
    stack->insertWidget(index, page);
    stack->removeWidget(holder);
    delete holder;
    if (current)
        stack->setCurrentIndex(index);
    if (sidePageMade)
        sidePageMade(page);
}

// Made on the first call, like the left pages, but without their minimum width rule, since the
// right stack has just this one page at index 0.
PropertyPage* MainBoxUi::GetPropertyPage() const
{
    if (!propertyPage) {
        propertyPage = new PropertyPage(sideWidgetRight);
        PutInPlaceOfHolder(sideWidgetRight, 0, propertyPage);
    }
    return propertyPage;
}

BookmarkPage* MainBoxUi::GetBookmarkPage() const
{
    return MakeSidePage(bookmarkPage, 1);
}

CommentPage* MainBoxUi::GetCommentPage() const
{
    return MakeSidePage(commentPage, 2);
}

AttachmentPage* MainBoxUi::GetAttachmentPage() const
{
    return MakeSidePage(attachmentPage, 3);
}

// Asking for a page makes it if need be, so this is not a mere lookup: looping over all the
// indexes would build every side page. Any index outside 0 to 3 gives a null pointer.
QWidget* MainBoxUi::SideLeftPage(int index) const
{
    switch (index) {
    case 0:
        return thumbnailPage;
    case 1:
        return GetBookmarkPage();
    case 2:
        return GetCommentPage();
    case 3:
        return GetAttachmentPage();
    default:
        return nullptr;
    }
}

// Fills the document view's layout from top to bottom: banners, the exit button, the search panel
// where it is built in, then the full-screen tip. They all start hidden, and hidden banners take
// up no height.
void MainBoxUi::CreateOverlays()
{
    auto* viewLayout = static_cast<QVBoxLayout*>(pdfWidget->layout());
    viewLayout->setSpacing(0);

#if KORVAN_HAS_BANNER
    normalBanner = new CBannerWidget(pdfWidget);
    normalBanner->setObjectName(QStringLiteral("normal_banner"));
    normalBanner->setFixedHeight(32);
    normalBanner->hide();
    viewLayout->addWidget(normalBanner);
    widgetBanner = new CBannerWidget(pdfWidget);
    widgetBanner->setObjectName(QStringLiteral("widget_banner"));
    widgetBanner->setFixedHeight(32);
    widgetBanner->hide();
    viewLayout->addWidget(widgetBanner);
#endif
    formBanner = new CBannerWidget(pdfWidget);
    formBanner->setObjectName(QStringLiteral("form_banner"));
    formBanner->setFixedHeight(32);
    formBanner->hide();
    viewLayout->addWidget(formBanner);

    buttonExit = new CShadowButton(pdfWidget);
    buttonExit->SetButtonObjectName(QStringLiteral("button_exit"));
    buttonExit->SetButtonFixedHeight(36);
    // The trailing spaces are added after translation, so every language gets them and they are
    // not part of the text to translate.
    buttonExit->SetButtonText(QObject::tr("Exit Editing Mode") + QStringLiteral("   "));
    buttonExit->hide();
    auto* exitRow = new QHBoxLayout;
    exitRow->setContentsMargins(12, 12, 12, 12);
    exitRow->setAlignment(Qt::AlignRight);
    exitRow->addWidget(buttonExit);
    viewLayout->addLayout(exitRow);

#if KORVAN_HAS_SEARCHPANEL
    searchPanel = new SearchPanel(pdfWidget);
    searchPanel->hide();
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(12, 12, 12, 12);
    searchRow->setAlignment(Qt::AlignRight);
    searchRow->addWidget(searchPanel);
    viewLayout->addLayout(searchRow);
#endif

    // This stretch and the one after the tip share the free height equally, which centres the tip
    // in the space left. Together they also push the row that CreateBottomBar adds to the bottom
    // of the view.
    viewLayout->addStretch();
    fullscreenTip = new QLabel(pdfWidget);
    fullscreenTip->setObjectName(QStringLiteral("fullscreen_tip"));
    fullscreenTip->setFixedHeight(52);
    fullscreenTip->setAlignment(Qt::AlignCenter);
    fullscreenTip->hide();
    viewLayout->addWidget(fullscreenTip, 0, Qt::AlignHCenter);
    viewLayout->addStretch();
}

// Adds the floating page toolbar as the last row of the document view, so it must run after
// CreateOverlays. It also builds the zoom menu opened by toolScale.
void MainBoxUi::CreateBottomBar(QWidget* window)
{
    // The side toggles sit 12 px from the bottom corners (MainBox::resizeEvent); the collapsed page
    // index in the right corner keeps clear of the right one, and the same margin on the left keeps
    // the page toolbar centred.
    const int toggleClearance = 12 + 28 + 8;
    auto* row = new QHBoxLayout;
    row->setContentsMargins(toggleClearance, 0, toggleClearance, 20);
    static_cast<QVBoxLayout*>(pdfWidget->layout())->addLayout(row);

    bottomBar = new CShadowWidget(pdfWidget);
    bottomBar->setFixedHeight(40);
    auto* layout = new QHBoxLayout(bottomBar);
    // The 6 px margins above and below a 28 px button make up the bar's fixed height: 6 + 28 + 6 =
    // 40.
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    // Holds the bar at exactly the size its contents ask for, so it shrinks or grows as buttons
    // are hidden, shown or widened.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    toolIndex = new CShadowButton(pdfWidget);
    toolIndex->SetButtonObjectName(QStringLiteral("tool_index"));
    toolIndex->SetButtonMinimumWidth(64);
    toolIndex->SetButtonFixedHeight(40);
    toolIndex->SetButtonText(QStringLiteral("3 / 100"));
    toolIndex->hide();

    // Equal stretches on both sides centre the bar while toolIndex is hidden; toolIndex itself
    // sits at the right end of the row.
    row->addStretch();
    row->addWidget(bottomBar);
    row->addStretch();
    row->addWidget(toolIndex);

    toolArrow = MakeCheckable(bottomBar, "tool_arrow", 28, 28);
    toolHand = MakeCheckable(bottomBar, "tool_hand", 28, 28);
    layout->addWidget(toolArrow);
    layout->addWidget(toolHand);
    layout->addWidget(CreateLineLabel(bottomBar, 1, 16));

    toolPage = MakeButton(bottomBar, "tool_page", 40, 28);
    toolPage->setMenu(displayMenu);
    toolZoomOut = MakeButton(bottomBar, "tool_zoomout", 28, 28);
    toolScale = CWidgetUtils::MakeChildButton<QPushButton>(bottomBar, QStringLiteral("tool_scale"));
    toolScale->setText(QStringLiteral("100%"));
    toolScale->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    // Only a minimum, so that a longer caption such as 6400% can widen the button if the font
    // needs it.
    toolScale->setMinimumWidth(64);
    toolScale->setFixedHeight(28);
    toolZoomIn = MakeButton(bottomBar, "tool_zoomin", 28, 28);
    for (QPushButton* button : {toolPage, toolZoomOut, toolScale, toolZoomIn})
        layout->addWidget(button);
    layout->addWidget(CreateLineLabel(bottomBar, 1, 16));

    toolTop = MakeButton(bottomBar, "tool_top", 28, 28);
    // Home, End and the page keys work as clicks on these buttons wherever the focus is in the
    // window, unless the focused widget claims the key first, as a line edit does with Home and
    // End.
    toolTop->setShortcut(Qt::Key_Home);
    toolPre = MakeButton(bottomBar, "tool_pre", 28, 28);
    toolPre->setShortcut(Qt::Key_PageUp);
#if KORVAN_HAS_PAGEEDITOR
    pageEditor = new CPageEditor(window);
    pageEditor->setFixedHeight(24);
#endif
    toolNext = MakeButton(bottomBar, "tool_next", 28, 28);
    toolNext->setShortcut(Qt::Key_PageDown);
    toolBottom = MakeButton(bottomBar, "tool_bottom", 28, 28);
    toolBottom->setShortcut(Qt::Key_End);
    layout->addWidget(toolTop);
    layout->addWidget(toolPre);
#if KORVAN_HAS_PAGEEDITOR
    layout->addWidget(pageEditor);
#endif
    layout->addWidget(toolNext);
    layout->addWidget(toolBottom);
    layout->addWidget(CreateLineLabel(bottomBar, 1, 16));

    toolClose = MakeButton(bottomBar, "tool_close", 28, 28);
    layout->addWidget(toolClose);

    // The zoom menu runs from the largest step down to the smallest, then the fit modes.
    zoomMenu = new QMenu(window);
    zoomMenu->setObjectName(QStringLiteral("menu_normal"));
    static const float kZoomSteps[] = {5,   10,  25,  50,   75,   100,  125, 150,
                                       200, 400, 800, 1600, 2400, 3200, 6400};
    // The size is cast to int because an unsigned index would always be at least 0 and the loop
    // would never end. It runs from index 14, 6400%, down to index 0, 5%.
    for (int i = int(std::size(kZoomSteps)) - 1; i >= 0; --i) {
        // With six significant digits the 'g' format writes 6400 in full; a precision of 3 would
        // turn it into 6.4e+03.
        QAction* action = zoomMenu->addAction(QString::number(kZoomSteps[i], 'g', 6) + QLatin1Char('%'));
        // The number, not the caption, is what the action carries: a positive value is a zoom
        // percentage, and the negative ones below stand for fit modes.
        action->setData(kZoomSteps[i]);
    }
    zoomMenu->addSeparator();
    zoomActualSize = zoomMenu->addAction(QObject::tr("Actual Size"));
    zoomActualSize->setData(100.0f);
    zoomFitPage = zoomMenu->addAction(QObject::tr("Fit Page"));
    // No percentage is negative, so -1, -2 and -3 can mark page, width and height without clashing
    // with a zoom step. Code that reads the data must test for them before using it as a scale.
    zoomFitPage->setData(-1.0f);
    zoomFitWidth = zoomMenu->addAction(QObject::tr("Fit Width"));
    zoomFitWidth->setData(-2.0f);
    zoomFitHeight = zoomMenu->addAction(QObject::tr("Fit Height"));
    zoomFitHeight->setData(-3.0f);
    toolScale->setMenu(zoomMenu);
}

// The toggles are children of the window and in no layout, so their place has to be set by hand on
// each resize. They start checked, as both side panes are visible after setup.
void MainBoxUi::CreateSideButtons(QWidget* window)
{
    sideLeft = MakeCheckable(window, "side_left", 28, 28);
    sideLeft->setChecked(true);
    sideRight = MakeCheckable(window, "side_right", 28, 28);
    sideRight->setChecked(true);
}

// The menus belong to the window and not to a button, since displayMenu is opened from two places,
// the View strip and the bottom bar.
void MainBoxUi::CreateViewMenus(QWidget* window)
{
    rotateMenu = new QMenu(window);
    actionRotateRight = AddIconAction(rotateMenu, QObject::tr("Rotate View Right"));
    actionRotateLeft = AddIconAction(rotateMenu, QObject::tr("Rotate View Left"));

    fitMenu = new QMenu(window);
    actionActualSize = AddIconAction(fitMenu, QObject::tr("Actual Size"));
    actionFitPage = AddIconAction(fitMenu, QObject::tr("Fit Page"));
    actionFitWidth = AddIconAction(fitMenu, QObject::tr("Fit Width"));
    actionFitHeight = AddIconAction(fitMenu, QObject::tr("Fit Height"));

    displayMenu = new QMenu(window);
    // As a child of the menu, the group is deleted along with it. Exclusiveness lets exactly one
    // of the four page modes be checked, with single page scrolling as the initial one.
    displayGroup = new QActionGroup(displayMenu);
    displayGroup->setExclusive(true);
    actionSinglePage = AddCheckable(displayMenu, displayGroup, QObject::tr("Single Page View"));
    actionSingleScroll = AddCheckable(displayMenu, displayGroup, QObject::tr("Single Page Scrolling"));
    actionSingleScroll->setChecked(true);
    actionTwoPage = AddCheckable(displayMenu, displayGroup, QObject::tr("Two Page View"));
    actionTwoScroll = AddCheckable(displayMenu, displayGroup, QObject::tr("Two Page Scrolling"));
    displayMenu->addSeparator();
    // Has no group because it can be combined with any of the modes above; in displayGroup,
    // checking it would clear the page mode.
    actionSeparateCover = AddCheckable(displayMenu, nullptr, QObject::tr("Separate Cover Page"));
}

// These menus are made during setup although the Edit and Page strips are built later, so their
// actions can be used before either strip exists.
void MainBoxUi::CreateEditMenus(QWidget* window)
{
    editMenu = new QMenu(window);
    editGroup = new QActionGroup(editMenu);
    editGroup->setExclusive(true);
    actionEditAll = AddCheckable(editMenu, editGroup, QObject::tr("Edit All"));
    // Edit All is the initial choice; the exclusive group clears it when one of the narrower modes
    // is checked.
    actionEditAll->setChecked(true);
    actionEditText = AddCheckable(editMenu, editGroup, QObject::tr("Edit Text"));
    actionEditImage = AddCheckable(editMenu, editGroup, QObject::tr("Edit Image"));
    actionEditLink = AddCheckable(editMenu, editGroup, QObject::tr("Edit Link"));

    linkMenu = new QMenu(window);
    actionAddLink = AddIconAction(linkMenu, QObject::tr("Add Link"));
    actionDeleteLinks = AddIconAction(linkMenu, QObject::tr("Delete All Links"));

    splitMenu = new QMenu(window);
    actionSplitPdf = AddIconAction(splitMenu, QObject::tr("Split PDF"));
    actionSplitPage = AddIconAction(splitMenu, QObject::tr("Split Page"));
}
