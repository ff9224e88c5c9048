#pragma once
// The widget holder of the document window: one non-owning handle for every widget, menu and action,
// filled once by setupUi. Widgets are owned by their Qt parents, menus and actions by the window.

#include <QString>

#include <functional>

// The companion widgets are part of the library now. They are included plainly: a build cache
// that remembers a header as missing would otherwise keep compiling the window without them.
#include "common/cpageeditor.h"
#include "window/cbannerwidget.h"
#include "window/cflattabwidget.h"
#include "window/cprogresspanel.h"
#include "window/searchpanel.h"
#define KORVAN_HAS_FLATTAB 1
#define KORVAN_HAS_BANNER 1
#define KORVAN_HAS_PAGEEDITOR 1
#define KORVAN_HAS_SEARCHPANEL 1
#define KORVAN_HAS_PROGRESSPANEL 1

class AttachmentPage;
class BookmarkPage;
class CBannerWidget;
class CFlatTabWidget;
class CHoverButton;
class CImageButton;
class CommentPage;
class CPageEditor;
class CPageListView;
class CPdfWidget;
class CShadowButton;
class CShadowWidget;
class PropertyPage;
class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QWidget;
class SearchPanel;
class ThumbnailPage;

// A separator line named "label_line"; a width or height above 0 is fixed.
QLabel* CreateLineLabel(QWidget* parent, int width, int height);
// The skin's image folder plus folder ("/mainbox/tool/"); empty outside the program's application.
QString SkinImageFolder(const char* folder);
// Images of a button that the window changes at run time (current zoom mode, layout, shape).
void SetButtonImage(QWidget* button, const QString& selector, const QString& image, const QString& disabled);
// Images of the skin's tool and menu folders: folder + name + suffix.
QString ToolImage(const QString& name, const char* suffix);
QString MenuImage(const QString& name, const char* suffix);
// Sets the hint of an editable box and widens the box, never below minimumWidth, until the hint is
// read whole in its font beside the skin's arrow (translations run longer than the English).
void SetComboHint(QComboBox* box, const QString& hint, int minimumWidth);
// Runs menu under button (32 pixels below its top), the button's position mapped through a parent.
void PopMenuUnder(QMenu* menu, QWidget* button, QWidget* through);

class MainBoxUi;

// A widget of the window that is made when it is first reached, by the window's function make:
// nothing of it shows until then, so making and styling it is no part of opening a document, nor
// of the time its window takes to settle.
template <typename Widget> class MadeOnUse
{
public:
    using Maker = void (MainBoxUi::*)() const;
    MadeOnUse(const MainBoxUi* ui, Maker make) : m_ui(ui), m_make(make) {}
    MadeOnUse& operator=(Widget* widget)
    {
        m_widget = widget;
        return *this;
    }

    Widget* get() const;
    operator Widget*() const { return get(); }
    Widget* operator->() const { return get(); }
    // Whether it was made, without making it.
    bool IsMade() const { return m_widget != nullptr; }

private:
    const MainBoxUi* m_ui;
    Maker m_make;
    Widget* m_widget = nullptr;
};

// A widget of a tool strip other than the View strip. Those strips are made together when one of
// their widgets is first reached (a tab, a key, a menu), or by MakeToolStrips.
template <typename Widget> class StripWidget : public MadeOnUse<Widget>
{
public:
    explicit StripWidget(const MainBoxUi* ui);
    using MadeOnUse<Widget>::operator=;
};

class MainBoxUi
{
public:
    // The page strip's range box is at least this wide.
    static constexpr int kPageRangeWidth = 149;
    static constexpr int kToolStripCount = 6;

    void setupUi(QWidget* window);

    // Top bar.
    QWidget* toolbarTop = nullptr;
    QPushButton* buttonFile = nullptr;
    QPushButton* buttonSave = nullptr;
    QPushButton* buttonPrint = nullptr;
    QPushButton* buttonUndo = nullptr;
    QPushButton* buttonRedo = nullptr;
    CFlatTabWidget* flatTab = nullptr;
    QPushButton* buttonSearch = nullptr;
    QPushButton* buttonSend = nullptr;
    QPushButton* buttonShare = nullptr;

    // The tool strips, by FlatTabID: View, Edit, Convert, Annotate, Page, Protect. Only the View
    // strip is made with the window; the others stand as empty widgets until MakeToolStrips, which
    // hands them to toolStripsMade to be wired.
    QStackedWidget* toolStack = nullptr;
    std::function<void()> toolStripsMade;
    void MakeToolStrips() const;
    bool ToolStripsMade() const { return m_stripsMade; }

    // View strip.
    QPushButton* viewZoomIn = nullptr;
    QPushButton* viewZoomOut = nullptr;
    QPushButton* buttonFit = nullptr;
    QPushButton* buttonPage = nullptr;
    CImageButton* buttonRotate = nullptr;
    QPushButton* buttonFull = nullptr;
    // Shades the fields of a form (checkable).
    QPushButton* buttonHighlightFields = nullptr;

    // Annotate strip.
    StripWidget<CHoverButton> highlightText{this};
    StripWidget<CHoverButton> highlightArea{this};
    StripWidget<CHoverButton> buttonUnderline{this};
    StripWidget<CHoverButton> buttonStrikeout{this};
    StripWidget<CHoverButton> buttonSquiggly{this};
    StripWidget<CHoverButton> buttonPencil{this};
    StripWidget<QPushButton> buttonEraser{this};
    StripWidget<QPushButton> buttonText{this};
    StripWidget<CHoverButton> buttonShape{this};
    StripWidget<QPushButton> buttonNote{this};
    StripWidget<QPushButton> buttonAttach{this};
    StripWidget<CHoverButton> buttonStamp{this};
    StripWidget<QPushButton> buttonEye{this};

    // Edit strip.
    StripWidget<QPushButton> buttonEditAll{this};
    StripWidget<QPushButton> buttonShapeMenu{this};
    StripWidget<CImageButton> buttonEditText{this};
    StripWidget<CImageButton> buttonEditImage{this};
    StripWidget<CImageButton> buttonEditLink{this};
    StripWidget<CImageButton> buttonCompress{this};

    // Page strip.
    StripWidget<QComboBox> pageRange{this};
    StripWidget<QPushButton> pageZoomIn{this};
    StripWidget<CHoverButton> pageZoomOut{this};
    StripWidget<QPushButton> rotateLeft{this};
    StripWidget<CHoverButton> rotateRight{this};
    StripWidget<CHoverButton> pageDelete{this};
    StripWidget<CImageButton> buttonInsert{this};
    StripWidget<CImageButton> buttonSplit{this};
    StripWidget<CImageButton> buttonMerge{this};
    StripWidget<CImageButton> buttonSize{this};
    StripWidget<CImageButton> buttonReverse{this};

    // Protect strip.
    StripWidget<CImageButton> buttonEncrypt{this};
    StripWidget<CImageButton> buttonDecrypt{this};

    // Convert strip.
    StripWidget<CImageButton> buttonCvWord{this};
    StripWidget<CImageButton> buttonCvExcel{this};
    StripWidget<CImageButton> buttonCvPpt{this};
    StripWidget<CImageButton> buttonCvImage{this};
    StripWidget<CImageButton> buttonCvOffice{this};
    StripWidget<CImageButton> buttonCvImageTo{this};
    StripWidget<CImageButton> buttonCvBatch{this};

    // Content stack: 0 the reading area, 1 the page organiser. The organiser's page grid is made
    // when first reached (the Page tab, a command of the Page strip) and handed to pageListMade to
    // be wired; an empty organiser holds its place until then.
    QStackedWidget* contentStack = nullptr;
    MadeOnUse<CPageListView> pageList{this, &MainBoxUi::MakePageList};
    std::function<void(CPageListView* grid)> pageListMade;
    void MakePageList() const;

    // Side bars.
    QWidget* sidebarLeft = nullptr;
    QPushButton* buttonThumbnail = nullptr;
    QPushButton* buttonBookmark = nullptr;
    QPushButton* buttonComment = nullptr;
    QPushButton* buttonAttachment = nullptr;
    QPushButton* sideLeft = nullptr;
    QWidget* sidebarRight = nullptr;
    QPushButton* buttonProperty = nullptr;
    QPushButton* sideRight = nullptr;

    // Splitter: 0 the left side stack, 1 the view, 2 the right side stack.
    QSplitter* splitter = nullptr;
    // The left side stack: 0 thumbnails, 1 bookmarks, 2 comments, 3 attachments. The thumbnails show
    // when a document opens; each other page is made when first asked for (through its getter or
    // SideLeftPage), an empty widget holding its place until then, and handed to sidePageMade to be
    // wired. Its pointer below stays null until it is made.
    QStackedWidget* sideWidgetLeft = nullptr;
    ThumbnailPage* thumbnailPage = nullptr;
    mutable BookmarkPage* bookmarkPage = nullptr;
    mutable CommentPage* commentPage = nullptr;
    mutable AttachmentPage* attachmentPage = nullptr;
    std::function<void(QWidget* page)> sidePageMade;
    BookmarkPage* GetBookmarkPage() const;
    CommentPage* GetCommentPage() const;
    AttachmentPage* GetAttachmentPage() const;
    QWidget* SideLeftPage(int index) const;
    // The right side stack holds the properties page alone. Like the left stack's later pages it is
    // made when first asked for (GetPropertyPage), an empty widget holding its place until then, and
    // handed to sidePageMade: most documents are read without the pane ever opening.
    QStackedWidget* sideWidgetRight = nullptr;
    mutable PropertyPage* propertyPage = nullptr;
    PropertyPage* GetPropertyPage() const;
    CPdfWidget* pdfWidget = nullptr;

    // Bottom toolbar.
    CShadowWidget* bottomBar = nullptr;
    QPushButton* toolArrow = nullptr;
    QPushButton* toolHand = nullptr;
    QPushButton* toolPage = nullptr;
    QPushButton* toolZoomOut = nullptr;
    QPushButton* toolScale = nullptr;
    QPushButton* toolZoomIn = nullptr;
    QPushButton* toolTop = nullptr;
    QPushButton* toolPre = nullptr;
    CPageEditor* pageEditor = nullptr;
    QPushButton* toolNext = nullptr;
    QPushButton* toolBottom = nullptr;
    QPushButton* toolClose = nullptr;
    CShadowButton* toolIndex = nullptr;

    // Menus of the View strip and the zoom menu.
    QMenu* rotateMenu = nullptr;
    QAction* actionRotateRight = nullptr;
    QAction* actionRotateLeft = nullptr;
    QMenu* fitMenu = nullptr;
    QAction* actionActualSize = nullptr;
    QAction* actionFitPage = nullptr;
    QAction* actionFitWidth = nullptr;
    QAction* actionFitHeight = nullptr;
    QMenu* displayMenu = nullptr;
    QActionGroup* displayGroup = nullptr;
    QAction* actionSinglePage = nullptr;
    QAction* actionSingleScroll = nullptr;
    QAction* actionTwoPage = nullptr;
    QAction* actionTwoScroll = nullptr;
    QAction* actionSeparateCover = nullptr;
    QMenu* zoomMenu = nullptr;
    QAction* zoomActualSize = nullptr;
    QAction* zoomFitPage = nullptr;
    QAction* zoomFitWidth = nullptr;
    QAction* zoomFitHeight = nullptr;

    // Overlays on the view.
    CBannerWidget* normalBanner = nullptr;
    CBannerWidget* widgetBanner = nullptr;
    // "This document has fields you can fill in", shown when such a document opens.
    CBannerWidget* formBanner = nullptr;
    SearchPanel* searchPanel = nullptr;
    QLabel* fullscreenTip = nullptr;
    CShadowButton* buttonExit = nullptr;

    // Menus of the Edit and Page strips.
    QMenu* linkMenu = nullptr;
    QAction* actionAddLink = nullptr;
    QAction* actionDeleteLinks = nullptr;
    QMenu* editMenu = nullptr;
    QActionGroup* editGroup = nullptr;
    QAction* actionEditAll = nullptr;
    QAction* actionEditText = nullptr;
    QAction* actionEditImage = nullptr;
    QAction* actionEditLink = nullptr;
    QMenu* splitMenu = nullptr;
    QAction* actionSplitPdf = nullptr;
    QAction* actionSplitPage = nullptr;

private:
    void CreateTopBar(QWidget* window);
    QWidget* CreateViewStrip(QWidget* parent);
    QWidget* CreateEditStrip(QWidget* parent);
    QWidget* CreateConvertStrip(QWidget* parent);
    QWidget* CreateAnnotateStrip(QWidget* parent);
    QWidget* CreatePageStrip(QWidget* parent);
    QWidget* CreateProtectStrip(QWidget* parent);
    void CreateContent(QWidget* window);
    QWidget* CreateLeftSidebar(QWidget* parent);
    QWidget* CreateSplitter(QWidget* parent);
    QWidget* CreateRightSidebar(QWidget* parent);
    void CreateOverlays();
    void CreateBottomBar(QWidget* window);
    void CreateSideButtons(QWidget* window);
    void CreateViewMenus(QWidget* window);
    void CreateEditMenus(QWidget* window);
    template <typename Page> Page* MakeSidePage(Page*& page, int index) const;
    // Puts a page made on first use where its empty holder stood in the stack, and hands it to
    // sidePageMade.
    void PutInPlaceOfHolder(QStackedWidget* stack, int index, QWidget* page) const;
    void CreateToolStrips();
    void PlaceStripsInTabOrder();

    bool m_stripsMade = false;
};

template <typename Widget> Widget* MadeOnUse<Widget>::get() const
{
    if (!m_widget)
        (m_ui->*m_make)();
    return m_widget;
}

template <typename Widget>
StripWidget<Widget>::StripWidget(const MainBoxUi* ui) : MadeOnUse<Widget>(ui, &MainBoxUi::MakeToolStrips)
{
}
