#pragma once

#include "oxpdf_global.h"
#include "window/mainboxui.h"

#include <QButtonGroup>
#include <QKeySequence>
#include <QMap>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class CPdfCore;
class CProgressPanel;
class ColorPropertyPanel;
class PencilPropertyPanel;
class QAbstractButton;
class QColor;
class ShapePropertyPanel;
class StampPanel;

// The document window: one per open document, shown as a tab page of the program's main window. It
// owns the view (which owns the document core), the tool strips, the side bars and the overlays, and
// is made only through CreatePdfBox.
class OXPDF_EXPORT MainBox : public QWidget
{
    Q_OBJECT

public:
    enum FlatTabID
    {
        View = 0,
        Edit = 1,
        Convert = 2,
        Annotate = 3,
        Page = 4,
        Protect = 5,
    };

    // Opens the file, with options "password" when it is known; asks for a password while the file
    // needs one. The password is not kept in the window's options. Null with the code in error when
    // nothing opened (100, nothing to tell: the password prompt was cancelled, the file is being
    // opened already, or parent went meanwhile). The window is made a child of parent; the password
    // box goes over parent's top-level window. The file is read on another thread while this one
    // handles its events (a spinner over parent when that takes long). beforeAsking runs just
    // before a password is asked for: what the caller has still to tell of files asked for earlier
    // comes first.
    static QWidget* CreatePdfBox(QWidget* parent, const QString& path, const QVariantMap& options, int& error,
                                 const std::function<void()>& beforeAsking = {});
    // Whether CreatePdfBox is reading the file at path.
    static bool IsBeingOpened(const QString& path);
    // Whether a file is being read, an open tells how it went (see QueueHold), or work waits for
    // them: what asks to open a document now waits through AfterReads, since a read started inside
    // another read's loop could only end after it, and tabs and messages would come out of the
    // order they were asked for.
    static bool ReadsGoOn();
    // Runs work at once unless ReadsGoOn; else once no file is read, after the work that waits
    // already, each on a turn of the event loop of its own, never inside a read, and not at all
    // once context is gone. A question the program asks of its own accord goes through here too:
    // asked inside a read's loop, it would hold that read (and every open after it) until answered.
    static void AfterReads(QObject* context, std::function<void()> work);
    // Held for as long as a read goes on (its password question included) and while an open's
    // message says how it went: work asked for meanwhile waits (ReadsGoOn), and runs once the last
    // hold is let go. So the questions and messages of later opens come after this one's.
    class QueueHold
    {
    public:
        QueueHold();
        ~QueueHold();
        QueueHold(const QueueHold&) = delete;
        QueueHold& operator=(const QueueHold&) = delete;
    };
    // Creates a blank document at options "tempPath" ("pageCount" pages of "pageSize" points). A
    // blank document restored from options "recoveryCopy" is read as a file is (see above); a new
    // one is made at once.
    static QWidget* CreatePdfBox(QWidget* parent, const QVariantMap& options, int& error);
    // Shuts the engine down; once, at program exit, after every window is gone.
    static void DestroyPDF();
    // At the program's end, before the window goes: renders in progress are ended, not waited for.
    void StopRenders();
    // What the user is told when opening failed with error (not 100: a cancelled password prompt
    // is the user's own choice and gets no message): what the engine found in the file.
    static QString OpenFailureText(int error);
    // Removes the print folders (with the copy of a document being printed) that programs which
    // ended while their print dialog showed left in the temporary folder.
    static void RemoveLeftPrintFolders();

    void SetupPdf(std::unique_ptr<CPdfCore> core, const QVariantMap& options);
    // Whether the document's first screen is drawn: its first page in the view and the thumbnails
    // asked for with it (true without a document). SignalFirstScreenDrawn says when it is.
    bool IsFirstScreenDrawn() const;
    void SetOption(const QVariantMap& options);
    QVariantMap GetDisplayOption() const;
    QVariantMap GetCommentOption() const;
    QString GetDocumentFilePath() const;
    bool isTempDoc() const;
    // Whether the document differs from its file (a document restored from its recovery copy does
    // from the start): what the tab's mark shows.
    bool IsDocumentDirty() const;
    FlatTabID GetModuleIndex() const;
    void HandleToolID(int toolID);
    // Runs the program's menu command named by key; keys the window does not know are ignored.
    void OnMainMenuTrigger(const QVariant& key);
    bool IsFullScreenReadModeEnable() const { return m_fullScreenReadMode; }
    // Shows only the document (bars, side panels, page toolbar and banners hidden, the top-level
    // window full screen), or brings back exactly what showed before; the same value twice does
    // nothing.
    void EnableFullScreenReadMode(bool enable);
    // Opens a link a document asked for: only web and mail links; answers whether it was handed on.
    static bool OpenLinkUrl(const QString& url);
    // The address a document link opens: http, https or mailto (https when it names no scheme);
    // an invalid address for anything else.
    static QUrl LinkUrl(const QString& text);
    // Hands a document's non-PDF file to the desktop's handler, never a program, script or
    // launcher; answers whether it was handed on.
    static bool OpenFileThroughDesktop(const QString& path);
    // The mail to send a document: a subject of its base name, built as a query, never pasted.
    static QUrl MailUrl(const QString& documentPath);
    // A log line from a printf format, as UTF-8.
    static std::string FormatLogText(const char* format, ...);
    // For tests only: replaces the desktop's URL handler while set.
    using DesktopOpener = std::function<bool(const QUrl&)>;
    static void SetDesktopOpenerForTest(DesktopOpener opener);
    // Cuts a text into pieces of 100 characters on lines of their own, so a long path fits a box.
    static QString WrapLongText(const QString& text);
    // Where a popup of size goes when asked for at anchor: kept inside the screen under the anchor
    // (the nearest screen when none is under it); right and bottom edges win over left and top.
    static QPoint ClampPopupPosition(const QPoint& anchor, const QSize& size);
    static QPoint ClampPopupPosition(const QPoint& anchor, const QSize& size, const QRect& screen);
    // The window's own keys: one entry per bound key sequence, with the text its tool tip names.
    QList<QKeySequence> ShortcutKeysForTest(const QString& name) const;

    // For tests only: a window without a document, as the constructor leaves it.
    static MainBox* CreateEmptyForTest(QWidget* parent);
    const MainBoxUi& UiForTest() const { return m_ui; }
#if KORVAN_HAS_PROGRESSPANEL
    CProgressPanel* ProgressPanelForTest() const
    {
        return m_progressPanel.get();
    }
#endif
    int LeftSideIndexForTest() const
    {
        return m_leftSideIndex;
    }
    int RightSideIndexForTest() const
    {
        return m_rightSideIndex;
    }
    int AnnotateToolIdForTest() const
    {
        return m_annotateToolId;
    }
    int ElementToolIdForTest() const
    {
        return m_elementToolId;
    }
    ColorPropertyPanel* ColorPanelForTest() const
    {
        return m_colorPanel.get();
    }
    PencilPropertyPanel* PencilPanelForTest() const
    {
        return m_pencilPanel.get();
    }
    ShapePropertyPanel* ShapePanelForTest() const
    {
        return m_shapePanel.get();
    }
    StampPanel* StampPanelForTest() const
    {
        return m_stampPanel.get();
    }

signals:
    void SignalFirstScreenDrawn();
    void SignalFirstThumbRendered(const QString& path, bool ok);
    void SignalDocumentRename(const QString& oldPath, const QString& newPath);
    void SignalDocumentSaveAs(const QString& oldPath, const QString& newPath);
    void SignalDocumentChanged(bool dirty);
    void SignalDocumentClosed(bool closed);
    void SignalDocumentOpenAttachment(const QString& path);
    void SignalGetUserName(QString& name);
    void SignalSetTitleBarVisible(bool visible);
    void SignalCommentOptionChanged();
    void SignalClickedFileButton(const QPoint& pos);
    void SignalClickedToolButton(const QString& file, const QString& password, const QVariant& option);
    // Asks the program whether a tab shows the file at path (answered on the spot).
    void SignalQueryFileOpen(const QString& path, bool& isOpen);

public slots:
    void SetPdfProgressValue(int progress_value);

private slots:
    void SlotTabSelectChanged(int nID);
    void SlotCursorClicked(QAbstractButton* button);
    void SlotLeftSidebarClicked(QAbstractButton* button);
    void SlotRightSidebarClicked(QAbstractButton* button);
    void SlotAnnotateButtonClicked(QAbstractButton* button);
    void SlotElementButtonClicked(QAbstractButton* button);
    void SlotClickedSideLeft();
    void SlotClickedSideRight();
    void SlotSideLeftClickedClose();
    void SlotSideRightClickedClose();
    void SlotDisplayModeChanged(QAction* action);
    void SlotFitModeChanged(QAction* action);
    void SlotDisplayRotateChanged(QAction* action);
    void SlotClickedRotate();
    void SlotMenuScaleTriggered(QAction* action);
    void SlotPdfWidgetZoomChanged();
    void SlotPdfWidgetCurrentPageChanged();
    void SlotPdfWidgetDisplayModeChanged();
    void SlotPdfWidgetIsScannedDo(bool scanned);
    void SlotToolbarClickedTop();
    void SlotToolbarClickedBottom();
    void SlotToolbarClickedPre();
    void SlotToolbarClickedNext();
    void SlotToolbarPageEditingFinished();
    void SlotToolbarClickedClose();
    void SlotToolbarClickedIndex();
    void SlotClickedFileButton();
    void SlotClickedEditExit();
    void SlotEditTypeChanged();
    void SlotClickedEditAllMenu();
    void SlotEncryptBannerClickedButton();
    void SlotPdfWidgetCommentAdded(bool reset);
    void SlotPdfWidgetTriggerUndo();
    void SlotPdfWidgetTriggerRedo();
    void SlotPdfWidgetEraserEndWiping();
    void SlotPdfWidgetCommentChanged();
    void SlotPdfWidgetShowComments();
    void SlotPdfWidgetManageComment();
    void SlotPdfWidgetResetCommentToolbar(bool bReset);
    void SlotPdfWidgetElementAdded();
    void SlotPdfWidgetElementChanged();
    void SlotPdfWidgetUpdateProperty(bool bShowPanel);
    void SlotPdfWidgetElementEditAll(bool bEnable);
    void SlotPdfWidgetAttachmentChanged();
    void SlotPdfWidgetOutlineChanged();
    void SlotPdfWidgetPagesChanged();
    void SlotPdfWidgetAddOutlineItem(const QString& text);
    void SlotPdfWidgetLookup(const QString& text);
    void SlotPdfWidgetPopupColorProperty(int nType, const QColor& color, const QPoint& pos);
    void SlotPdfWidgetPopupPencilProperty(float border_width, float opacity, const QColor& color,
                                          const QPoint& pos);
    void SlotPdfWidgetPopupShapeProperty(int nType, float border_width, float opacity,
                                         const QColor& border_color, const QColor& fill_color, bool bFill,
                                         const QPoint& pos);
    void SlotPageRangeEditChanged();
    void SlotPageRangeCmbChanged(int index);
    void SlotCurrentPageChanged(int row);
    void SlotPageSelectionChanged();
    void SlotCurrentThumbChanged(int row);
    void SlotClickedSearch();
    void SlotCopyShortcutActivated();
    // Page-level requests by number; the window's own controls do not use them (mainbox_navigation.cpp).
    void SlotViewPage(int nViewMode);
    void SlotPrintPage(int);
    void SlotShapeChanged(int nShape);
    void SlotPopupColorProperty(int nButtonID);
    void SlotPopupPencilProperty();
    void SlotPopupShapeProperty();
    void SlotPopupStampPanel();
    void SlotColorEnterEvent();
    void SlotColorLeaveEvent();
    void SlotPencilEnterEvent();
    void SlotPencilLeaveEvent();
    void SlotShapeEnterEvent();
    void SlotShapeLeaveEvent();
    void SlotStampEnterEvent();
    void SlotStampLeaveEvent();
    void SlotClickedEye();
    void SlotClickedEditAll();
    void SlotClickedEditLink();
    void SlotLinkActionChanged(QAction* action);
    void SlotClickedSplit();
    void SlotSplitActionChanged(QAction* action);
    void SlotClickedToolButton();
    void SlotClickedSimpleToolButton();
    void SlotShortcutHighlight();
    void SlotShortcutUnderline();
    void SlotShortcutStrikeout();
    void SlotShortcutSquiggly();
    void SlotShortcutPencil();
    void SlotShortcutEraser();
    void SlotShortcutText();
    void SlotShortcutNote();
    void SlotShortcutSearch();
    void SlotShortcutAddText();
    void SlotShortcutAddImage();
    void SlotShortcutAddLink();
    // The edit commands of the program's menu (mainbox_menu.cpp).
    void SlotShortcutCut();
    void SlotShortcutCopy();
    void SlotShortcutPaste();
    void SlotShortcutDelete();
    void SlotShortcutSeleteAll();
    void SlotClickedSave();
    void SlotClickedSaveAs();
    void SlotClickedPrint();
    void SlotClickedSend();
    void SlotClickedShare();
    void SlotClickedFullScreen();
    void SlotPdfWidgetOpenAttachment(const QString& filePath);
    void SlotPdfWidgetOpenLinkFile(const QString& filePath);
    void SlotPdfWidgetOpenLinkPdf(const QString& filePath);
    void SlotPdfWidgetOpenLinkUrl(const QString& url);
    // The document dialogs (mainbox_dialogs.cpp).
    void SlotClickedGoTo();
    void SlotPdfWidgetDocProperty(const QVariantMap& mapProperty);
    void SlotPdfWidgetGetLinkProperty(const QVariantMap& oldInfo, QVariantMap& newInfo);
    void SlotPdfWidgetGetImagePath(QString& imagePath);
    void SlotClickedRename();
    void SlotClickedEncrypt();
    void SlotClickedDecrypt();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    explicit MainBox(QWidget* parent);
    ~MainBox() override;

    static std::unique_ptr<CPdfCore> OpenCore(QWidget* parent, const QString& path, int& error);

    void InitFlatTab();
    void InitViewCursor();
    void InitSidebar();
    void InitAnnotate();
    void InitElement();
    void InitConnect();
    // The tool strips other than View's, made after the first page is painted or on first use:
    // their button groups, connections, texts and the document's rights.
    void WireToolStrips();
    void ConnectToolStrips();
    void UpdateStripTexts();
    void UpdateStripRights();
    // Connects a side page made on first use and gives it the document's rights.
    void WireSidePage(QWidget* page);
    // The same for the organiser's page grid.
    void WirePageGrid(CPageListView* grid);
    void MakePropertyPageIfShown();
    void InitShortcut();
    // F3 and Shift+F3: the next or previous hit of the find bar's search.
    void ShortcutFindStep(bool forward);
    // Gives the view the keyboard focus unless the user is typing into a field of the window.
    void FocusView();
    void UpdateText();
    // The translated name of a tool tab.
    static QString FlatTabText(FlatTabID id);
    void UpdateStyle();
    void OnCloseDocument();
    void ShowDocInFinder();
    void SelectFlatTab(FlatTabID id);
    void ResetCommentToolbar(bool resetView);
    void ResetElementToolbar(bool resetView);

    void UpdateEditButton();
    void UpdateShapeButton();
    void UpdateUndoRedoState();
    void UpdateDirtyState();
    void UpdateEncryptState();
    // The form banner's text (a form with scripts is told they are not run) and, once per
    // document, its showing; the View tab's field highlight button follows the view.
    void UpdateFormBanner();
    void SlotHighlightFields(bool on);
    void ResetCommentState();
    // Marks a change of the document: dirty, then the Save, Undo and Redo buttons.
    void MarkChanged();
    // Picks annotate tool id on the view (type 0: the eraser) without opening its popup.
    void ShortcutAnnotateTool(QAbstractButton* button, int id, int type);
    void ShortcutAddElement(QAbstractButton* button);
    // Bold, italic and underline keys: the style button of the text toolbar over the text, or else
    // of the Properties page's text panel, whichever is shown, is clicked once.
    void ShortcutTextStyle(const QString& buttonName);
    QString ShortcutTip(const QString& text, const QString& name) const;
    // Gives the page grid the document's thumbnail model, on the first visit of the Page tab only.
    void BindPageGrid();
    QPoint ToolPopupPosition(QWidget* button) const;
    void PlacePopup(QWidget* popup, const QPoint& position);
    // Closes the window's property popups but keep: one is open at a time, and none outlives the
    // window's tab.
    void CloseToolPopups(QWidget* keep = nullptr);
    void PopupColorProperty(bool popup, int type, const QPoint& position, const QColor& color,
                            bool showCommentButtons);
    void PopupPencilProperty(bool popup, const QPoint& position, float width, float opacity,
                             const QColor& color);
    void PopupShapeProperty(bool popup, int type, const QPoint& position, float width, float opacity,
                            const QColor& border, const QColor& fill, bool isFilled, bool chooseShape);

    CPdfCore* Core() const;
    // The permission-password prompt; true when the typed password made the user the owner.
    bool AskPermissionPassword();
    QString onSaveAs(const QString& path, const QString& suffix);
    void FinishClose(bool saved);
    void AfterSave();
    void ReportSaveFailure(int code);
    void ReportReopenFailure();
    // Told when the document's file was written over by another program since it was opened.
    void ReportSourceChanged();
    // The document's changes are not protected by a recovery copy (see DocumentRecovery).
    void ReportUnprotected(bool writtenOver);
    static QString DiskFullText();
    // Before a write onto path that is not this document's own file: false, after telling the user,
    // when another tab shows that file (it would go on showing, and later save, what it read).
    bool RefuseFileOpenElsewhere(const QString& path);
    // Before a write over the document's own file that another program has replaced or written over
    // since it was opened: true when the user lets this version take that file's place.
    bool ConfirmReplacingChangedFile();
    // Answers of AskAboutChangedFile.
    enum ChangedFileAnswer
    {
        kChangedFileCancel = 1,
        kChangedFileSaveElsewhere = 2,
        kChangedFileReplace = 3
    };
    // Asks before a write over the document's file when another program replaced it or wrote over it
    // since it was opened (kChangedFileReplace without a question when neither happened).
    int AskAboutChangedFile(bool offerSaveAs);
    // Password commands: the owner check of a typed password (trimmed, then as typed), the request
    // to save a dirty document first (true when the command must stop), and what follows a write.
    bool ProveOwner(const QString& password, const QString& typed);
    bool AskSaveFirst(const QString& text);
    // The same before a converter tool takes the document's file.
    bool AskSaveBeforeTool();
    void ReportProtectFailure(int code, const QString& text);
    void AfterProtect();
    void ShowPasswordRemoved(const QString& path);
    bool RemovePasswordInPlace();
    void RemovePasswordByCopy();
    void OpenDocumentTarget(const QString& path);
    void ToggleSidePage(QButtonGroup& group, int& index, QWidget* stack, QAbstractButton* button);
    void SlideIn(QWidget* widget);
    void OpenLeftSidePage(QAbstractButton* button);
    // Hands an edit command to the document view when it shows, else to the page organiser when it
    // shows and the command has an organiser form.
    void PassEditCommand(void (CPdfWidget::*onView)(), const std::function<void()>& onOrganiser);
    void ConnectDialogs(CPdfWidget* view);

    MainBoxUi m_ui;
    bool m_closeRequested = false;
    bool m_fullScreenReadMode = false;
    bool m_formBannerShown = false;
    // The form banner was up when deleted pages took every field: an undo brings it back.
    bool m_formBannerHiddenWithFields = false;
    QButtonGroup m_leftSideGroup;
    int m_leftSideIndex = 0;
    QButtonGroup m_rightSideGroup;
    int m_rightSideIndex = 0;
    QButtonGroup m_annotateGroup;
    int m_annotateToolId = -1;
    QButtonGroup m_cursorGroup;
    QButtonGroup m_elementGroup;
    int m_elementToolId = -1;
    // The select arrow is being clicked by a tab change, not chosen by the reader.
    bool m_tabArrowClick = false;
    std::unique_ptr<ShapePropertyPanel> m_shapePanel;
    std::unique_ptr<ColorPropertyPanel> m_colorPanel;
    std::unique_ptr<PencilPropertyPanel> m_pencilPanel;
    std::unique_ptr<StampPanel> m_stampPanel;
#if KORVAN_HAS_PROGRESSPANEL
    std::unique_ptr<CProgressPanel> m_progressPanel;
#endif
    bool m_wasMaximized = false;
    // Keys the window bound, by name ("highlight", "zoom_in", ...), so tool tips name the real keys.
    QMap<QString, QList<QKeySequence>> m_shortcutKeys;
};
