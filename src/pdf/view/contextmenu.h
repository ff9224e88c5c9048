#pragma once

#include "oxpdf_global.h"

#include <QObject>
#include <QPoint>
#include <QVariant>

class QAction;
class QMenu;
class QWidget;

// The view's display mode: 0 single page, 1 single page scrolling, 2 two pages, 3 two pages scrolling.
using DisplayMode = int;

// The right-click menus of the document view. Each menu is built on its first show, with the view as
// its Qt parent, and kept until the view goes. A chosen entry is reported by its key string through
// SignalMenuTrigger; the view carries the command out, so this class executes nothing itself.
class OXPDF_EXPORT ContextMenu : public QObject
{
    Q_OBJECT

public:
    // Visibility bits of the comment menu's entries.
    enum CommentMenuBit
    {
        kCommentCopy = 0x1,
        kCommentCopyText = 0x2,
        kCommentNote = 0x4,
        kCommentDelete = 0x8,
        kCommentManage = 0x10,
        kCommentProperty = 0x20,
    };

    explicit ContextMenu(QObject* parent = nullptr);
    ~ContextMenu() override;

    void PopupPageMenu(QWidget* parent, const QPoint& pos, bool canModify, int editRights);
    void PopupEditMenu(QWidget* parent, const QPoint& pos);
    void PopupSelectionMenu(QWidget* parent, const QPoint& pos, bool canCopy, bool canAnnotate,
                            int editRights);
    void PopupCommentMenu(QWidget* parent, const QPoint& pos, bool canCopy, int visibleMask);
    void PopupTextBlockMenu(QWidget* parent, const QPoint& pos, bool canCopy);
    void PopupLinkMenu(QWidget* parent, const QPoint& pos);
    void PopupLinkExMenu(QWidget* parent, const QPoint& pos, bool canModify, bool isUrl);
    void PopupImageMenu(QWidget* parent, const QPoint& pos, bool canCopy);
    void PopupImageExMenu(QWidget* parent, const QPoint& pos, bool canCopy, bool canModify, int editRights);

    // Reads the Page Display submenu back after one of its entries was chosen; mode stays as the caller
    // set it when no mode entry is checked.
    void GetViewMode(DisplayMode& mode, bool& separateCoverPage) const;

    void UpdateText();
    void UpdateStyle();

    // The comment menu's mask for a comment type.
    static int CommentMenuMask(int commentType);

    // For tests: the menu of a popup operation once built (null before), so its entries can be read
    // without running it.
    enum MenuId
    {
        kPageMenu,
        kEditMenu,
        kSelectionMenu,
        kCommentMenu,
        kTextBlockMenu,
        kLinkMenu,
        kLinkExMenu,
        kImageMenu,
        kImageExMenu,
        kMenuCount
    };
    QMenu* GetMenu(MenuId id) const;
    // For tests: build and prepare a menu as its popup would, without running it.
    void PrepareForTest(MenuId id, QWidget* parent, bool canCopy, bool canAnnotate, bool canModify,
                        int editRights, int mask, bool isUrl);

signals:
    void SignalMenuTrigger(const QVariant& key);
    void SignalGetDisplayMode(DisplayMode& mode, bool& separateCoverPage);

private slots:
    void SlotMenuTriggered(QAction* action);
    void SlotViewModeMenuAboutToShow();

private:
    struct Entry;
    QMenu* Build(MenuId id, QWidget* parent);
    QMenu* NewMenu(MenuId id, QWidget* parent);
    QAction* AddEntry(QMenu* menu, QAction*& slot, const char* key, int textId);
    void BuildPageMenu(QWidget* parent);
    void BuildEditMenu(QWidget* parent);
    void BuildSelectionMenu(QWidget* parent);
    void BuildCommentMenu(QWidget* parent);
    void BuildTextBlockMenu(QWidget* parent);
    void BuildLinkMenu(QWidget* parent);
    void BuildLinkExMenu(QWidget* parent);
    void BuildImageMenu(QWidget* parent);
    void BuildImageExMenu(QWidget* parent);
    void Prepare(MenuId id, bool canCopy, bool canAnnotate, bool canModify, int editRights, int mask,
                 bool isUrl);
    void Run(MenuId id, QWidget* parent, const QPoint& pos, bool canCopy, bool canAnnotate, bool canModify,
             int editRights, int mask, bool isUrl);

    QMenu* m_menus[kMenuCount] = {};

    // Page menu.
    QAction* m_pageAddBookmark = nullptr;
    QAction* m_pageEditPdf = nullptr;
    QAction* m_pageZoomIn = nullptr;
    QAction* m_pageZoomOut = nullptr;
    QAction* m_pagePrevious = nullptr;
    QAction* m_pageNext = nullptr;
    QAction* m_pagePrint = nullptr;
    QAction* m_pageProperties = nullptr;
    // Edit menu.
    QAction* m_editPaste = nullptr;
    QAction* m_editAddText = nullptr;
    QAction* m_editAddImage = nullptr;
    QAction* m_editAddLink = nullptr;
    QAction* m_editExit = nullptr;
    // Page Display submenu of the page menu.
    QMenu* m_displayMenu = nullptr;
    QAction* m_displaySingle = nullptr;
    QAction* m_displaySingleScroll = nullptr;
    QAction* m_displayTwo = nullptr;
    QAction* m_displayTwoScroll = nullptr;
    QAction* m_displayCover = nullptr;
    // Selection menu.
    QAction* m_selCopy = nullptr;
    QAction* m_selHighlight = nullptr;
    QAction* m_selUnderline = nullptr;
    QAction* m_selStrikeout = nullptr;
    QAction* m_selAddBookmark = nullptr;
    QAction* m_selLookup = nullptr;
    // Comment menu.
    QAction* m_commentCopy = nullptr;
    QAction* m_commentCopyText = nullptr;
    QAction* m_commentNote = nullptr;
    QAction* m_commentDelete = nullptr;
    QAction* m_commentManage = nullptr;
    QAction* m_commentProperty = nullptr;
    // Text-block menu.
    QAction* m_textCut = nullptr;
    QAction* m_textCopy = nullptr;
    QAction* m_textPaste = nullptr;
    QAction* m_textDelete = nullptr;
    QAction* m_textSelectAll = nullptr;
    QAction* m_textProperty = nullptr;
    // Link menu.
    QAction* m_linkEdit = nullptr;
    QAction* m_linkDelete = nullptr;
    // Link menu outside editing.
    QAction* m_linkExOpen = nullptr;
    QAction* m_linkExCopy = nullptr;
    QAction* m_linkExEdit = nullptr;
    QAction* m_linkExDelete = nullptr;
    // Image menu.
    QAction* m_imageCopy = nullptr;
    QAction* m_imagePaste = nullptr;
    QAction* m_imageRotateLeft = nullptr;
    QAction* m_imageRotateRight = nullptr;
    QAction* m_imageFlipX = nullptr;
    QAction* m_imageFlipY = nullptr;
    QMenu* m_orderMenu = nullptr;
    QAction* m_imageFront = nullptr;
    QAction* m_imageBack = nullptr;
    QAction* m_imageForward = nullptr;
    QAction* m_imageBackward = nullptr;
    QAction* m_imageCrop = nullptr;
    QAction* m_imageResize = nullptr;
    QAction* m_imageOpacity = nullptr;
    QAction* m_imageSaveAs = nullptr;
    QAction* m_imageReplace = nullptr;
    QAction* m_imageDelete = nullptr;
    QAction* m_imageProperty = nullptr;
    // Image menu outside editing.
    QAction* m_imageExCopy = nullptr;
    QAction* m_imageExSaveAs = nullptr;
    QAction* m_imageExAddBookmark = nullptr;
    QAction* m_imageExAddLink = nullptr;
    QAction* m_imageExEdit = nullptr;
};
