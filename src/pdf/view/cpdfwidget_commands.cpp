// The view's commands: the right-click menu keys, the edit shortcuts, the comment clipboard, undo and
// redo, and the text markup made from a finished selection drag. They keep no state: every command
// reads what the document modules hold selected. Permissions are checked by the module that changes
// the document, so a command refused there is refused whichever way it was asked for.

#include "cpdfwidget.h"

#include "cgareportmanager.h"
#include "commentmodule.h"
#include "cpdfcore.h"
#include "elementmodule.h"
#include "selectionmodule.h"
#include "undomodule.h"

#include <utility>

namespace {

// Sends one usage event by name. QLatin1String wraps the characters without copying them, so the
// name has to be a zero-terminated Latin-1 string that outlives the call; the literals passed
// below meet that.
void Report(const char* event)
{
    OxBase::CGaReportManager::getInstance(nullptr)->SendGaReport(QLatin1String(event), QString(), false);
}

// Comments that copy as the document text they mark, so their copy needs the copy permission.
bool CopiesMarkedText(int type)
{
    // The comment copy and cut slots ask this before they touch the clipboard. The area highlight
    // is named separately so that it counts whatever IsTextMarkupType says about it. A type that
    // matches neither test is copied or cut by those slots without the copy permission.
    return CommentModule::IsTextMarkupType(type) || type == PDFCORE_COMMENT_AREA_HIGHLIGHT;
}

// An undo or redo may remove what is selected; a typewriter comment or a text block being edited
// keeps its selection, since the step acts inside it.
void DropSelectionBeforeUndo(CPdfCore& core)
{
    // The comment and the element selection are tested independently, so one call can clear both,
    // or clear one and keep the other. With a highlight and a text block selected, the highlight
    // is dropped and the text block stays.
    CommentModule* comments = core.GetCommentModule();
    const int commentType = comments->GetSelectedCommentType();
    // 0 means that no comment is selected, so there is nothing to drop. Page 0 with an empty
    // object id is how the selection is cleared: pages count from 1, as in the view's other
    // records, where page 0 stands for none.
    if (commentType != 0 && commentType != PDFCORE_COMMENT_TYPEWRITER)
        comments->SelectComment(0, PDFCORE_OBJECT_ID{}, false);
    ElementModule* elements = core.GetElementModule();
    const int kind = elements->GetSelectedElementKind();
    // The same rule for page content: kind 0 has nothing to clear, and a text block keeps its
    // selection because undo may be stepping through its typing.
    if (kind != 0 && kind != PDFCORE_ELEMENT_TEXT_BLOCK)
        elements->SelectElement(0, PDFCORE_PAGE_ELEMENT{});
}

} // namespace

// Runs the command behind a right-click menu key by looking the key up in a table of names and
// functions. A key that is not in the table does nothing and raises no error, so a new menu entry
// needs a row here under exactly the same spelling.
void CPdfWidget::SlotMenuTriggered(const QVariant& key)
{
    // The core is null until SetupPdf hands one over, and both modules are reached through it, so
    // this test has to come before the lookups below.
    if (!m_core)
        return;
    CommentModule* comments = m_core->GetCommentModule();
    ElementModule* elements = m_core->GetElementModule();
    using Command = void (*)(CPdfWidget & view, CommentModule & comments, ElementModule & elements);
    // The table is static: it is built on the first call and shared by every view. Its lambdas
    // therefore capture nothing, which also lets them convert to plain function pointers, and they
    // get the view and the modules as arguments. Capturing this would not compile against the
    // pointer type, and would tie the table to the first view. Being written inside a member
    // function, they may still use the view's private members. Some commands have two keys, such
    // as link_edit and link_ex_edit, which both run SlotLinkEdit.
    static const std::pair<const char*, Command> kCommands[] = {
        {"add_bookmark",
         [](CPdfWidget& v, CommentModule&, ElementModule&) {
             // The selected text becomes the title of the bookmark; with nothing selected the
             // translated word "Bookmark" is used, so the title is not empty.
             const QString text = v.GetSelectedText();
             emit v.SignalAddOutlineItem(text.isEmpty() ? QObject::tr("Bookmark") : text);
         }},
        {"edit_pdf",
         [](CPdfWidget& v, CommentModule&, ElementModule&) { emit v.SignalElementEditAll(true); }},
        {"exit_edit",
         [](CPdfWidget& v, CommentModule&, ElementModule&) { emit v.SignalElementEditAll(false); }},
        {"print", [](CPdfWidget& v, CommentModule&, ElementModule&) { emit v.SignalClickedPrint(); }},
        {"zoom_in", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotZoomIn(); }},
        {"zoom_out", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotZoomOut(); }},
        {"pre_page", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.GotoPrevPage(); }},
        {"next_page", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.GotoNextPage(); }},
        {"doc_property", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotPopupDocProperty(); }},
        {"copy_text",
         [](CPdfWidget& v, CommentModule&, ElementModule&) {
             // The menu offers it only with the copy permission; a key sent without it is refused.
             if (v.m_core->CanCopy())
                 v.m_core->GetSelectionModule()->CopySelectedText();
             else
                 emit v.SignalPopupPswBox();
         }},
        {"copy_comment", [](CPdfWidget&, CommentModule& c, ElementModule&) { c.CopySelectedComment(); }},
        {"highlight",
         [](CPdfWidget&, CommentModule& c, ElementModule&) {
             // Reported before the markup is made, so the event counts the choice of the command,
             // even when the comment module then refuses to change the document. The two markups
             // below do the same.
             Report("Highlight");
             c.AddTextMarkupComment(PDFCORE_COMMENT_HIGHLIGHT);
         }},
        {"underline",
         [](CPdfWidget&, CommentModule& c, ElementModule&) {
             Report("Underline");
             c.AddTextMarkupComment(PDFCORE_COMMENT_UNDERLINE);
         }},
        {"strick",
         [](CPdfWidget&, CommentModule& c, ElementModule&) {
             Report("Strikethrough");
             c.AddTextMarkupComment(PDFCORE_COMMENT_STRIKEOUT);
         }},
        {"lookup", [](CPdfWidget& v, CommentModule&,
                      ElementModule&) { emit v.SignalClickedLookup(v.GetSelectedText()); }},
        {"sticky_note", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotPopupCommentNote(); }},
        {"delete", [](CPdfWidget&, CommentModule& c, ElementModule&) { c.DeleteSelectedComment(); }},
        {"manage",
         [](CPdfWidget& v, CommentModule& c, ElementModule&) {
             // The signal goes out before the module call, so directly connected listeners have
             // already run when the module handles the selected comment. SlotShortcutManage keeps
             // the same order.
             emit v.SignalManageComment();
             c.ManageSelectedComment();
         }},
        {"comment_property",
         [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotPopupCommentProperty(); }},
        {"view_mode",
         [](CPdfWidget& v, CommentModule&, ElementModule&) {
             // The key says only that a view mode was picked, not which one. The context menu
             // holds the choice and writes it into these two variables, which start with defined
             // values.
             DisplayMode mode = 0;
             bool cover = false;
             v.m_contextMenu.GetViewMode(mode, cover);
             v.SetDisplayMode(mode, cover);
         }},
        {"link_edit", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotLinkEdit(); }},
        {"link_ex_edit", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotLinkEdit(); }},
        {"link_delete", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotLinkDelete(); }},
        {"link_ex_delete", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotLinkDelete(); }},
        {"link_ex_open", [](CPdfWidget&, CommentModule&, ElementModule& e) { e.ActivateHoveredLink(); }},
        {"link_ex_copy", [](CPdfWidget&, CommentModule&, ElementModule& e) { e.CopyHoveredLinkUrl(); }},
        {"image_copy", [](CPdfWidget&, CommentModule&, ElementModule& e) { e.CopySelectedElement(); }},
        {"image_ex_copy", [](CPdfWidget&, CommentModule&, ElementModule& e) { e.CopySelectedElement(); }},
        {"element_paste", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotElementPaste(); }},
        {"image_rotate_right",
         [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotImageRotateRight(); }},
        {"image_rotate_left", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotImageRotateLeft(); }},
        {"image_flip_x", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotImageFlipX(); }},
        {"image_flip_y", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotImageFlipY(); }},
        {"image_order_front",
         [](CPdfWidget&, CommentModule&, ElementModule& e) { e.SetSelectedImageTopBottom(true); }},
        {"image_order_back",
         [](CPdfWidget&, CommentModule&, ElementModule& e) { e.SetSelectedImageTopBottom(false); }},
        {"image_order_forward",
         [](CPdfWidget&, CommentModule&, ElementModule& e) { e.UpdateSelectedImageZOrder(1); }},
        {"image_order_backward",
         [](CPdfWidget&, CommentModule&, ElementModule& e) { e.UpdateSelectedImageZOrder(-1); }},
        {"image_crop", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotImageCrop(); }},
        {"image_resize",
         [](CPdfWidget& v, CommentModule&, ElementModule&) { emit v.SignalUpdateProperty(true); }},
        {"image_opacity",
         [](CPdfWidget& v, CommentModule&, ElementModule&) { emit v.SignalUpdateProperty(true); }},
        {"image_property",
         [](CPdfWidget& v, CommentModule&, ElementModule&) { emit v.SignalUpdateProperty(true); }},
        {"image_save_as", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotImageSaveAs(); }},
        {"image_ex_save_as", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotImageSaveAs(); }},
        {"image_replace", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotImageReplace(); }},
        {"image_delete", [](CPdfWidget&, CommentModule&, ElementModule& e) { e.DeleteSelectedElement(); }},
        {"image_ex_add_bookmark",
         [](CPdfWidget& v, CommentModule&,
            ElementModule&) { emit v.SignalAddOutlineItem(QObject::tr("Bookmark")); }},
        {"image_ex_add_link", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotImageAddLink(); }},
        {"image_ex_edit", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotImageEdit(); }},
        {"text_cut", [](CPdfWidget&, CommentModule&,
                        ElementModule& e) { e.SendTypewriterShortcut(QStringLiteral("cut")); }},
        {"text_copy", [](CPdfWidget&, CommentModule&,
                         ElementModule& e) { e.SendTypewriterShortcut(QStringLiteral("copy")); }},
        {"text_paste", [](CPdfWidget&, CommentModule&,
                          ElementModule& e) { e.SendTypewriterShortcut(QStringLiteral("paste")); }},
        {"text_delete", [](CPdfWidget&, CommentModule&,
                           ElementModule& e) { e.SendTypewriterShortcut(QStringLiteral("delete")); }},
        {"text_select_all", [](CPdfWidget&, CommentModule&,
                               ElementModule& e) { e.SendTypewriterShortcut(QStringLiteral("select_all")); }},
        {"text_property", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SlotTypewriterProperty(); }},
        {"add_text", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SetElementTool(8); }},
        {"add_image", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SetElementTool(4); }},
        {"add_link", [](CPdfWidget& v, CommentModule&, ElementModule&) { v.SetElementTool(5); }},
    };
    // A linear search in table order, where the first match wins: a second row with the same name
    // would never be reached.
    for (const auto& [name, command] : kCommands) {
        if (key == QVariant(QString::fromLatin1(name))) {
            // The modules were fetched from the core at the top of this call, and the slot returns
            // right after the command, so nothing here touches them once the command has run.
            command(*this, *comments, *elements);
            return;
        }
    }
}

// The order of the three steps matters: clear a selection the step might remove, close the field
// being typed into, and only then ask whether there is something to undo. The first two happen
// even when no step turns out to be available.
void CPdfWidget::SlotUndo()
{
    if (!m_core)
        return;
    DropSelectionBeforeUndo(*m_core);
    // Ending the edit turns the typing into an undo step, so it must come before CanUndo. With an
    // empty history and a half-typed field, asking first could answer no, although the typing is
    // about to become the step to take back.
    FinishFieldEdit();
    if (CanUndo())
        m_core->GetUndoModule()->Undo();
}

void CPdfWidget::SlotRedo()
{
    if (!m_core)
        return;
    // Redo can remove what is selected just as undo can, for instance by repeating a deletion, so
    // it uses the same helper.
    DropSelectionBeforeUndo(*m_core);
    FinishFieldEdit();
    // Asked after the field edit has ended, because a newly recorded step can change what is left
    // to redo.
    if (CanRedo())
        m_core->GetUndoModule()->Redo();
}

// Copies exactly one thing, tried in a fixed order: selected page text, then the selected comment,
// then the selected page element. With both text and a comment selected, only the text is copied.
void CPdfWidget::SlotShortcutActivatedCopy()
{
    if (!m_core)
        return;
    SelectionModule* selection = m_core->GetSelectionModule();
    if (selection->HasSelection()) {
        if (m_core->CanCopy())
            selection->CopySelectedText();
        else
            emit SignalPopupPswBox();
    } else if (m_core->GetCommentModule()->HasSelectedComment()) {
        // The permission test is left to this slot, because it depends on the type of the comment.
        SlotCopySelectedComment();
    } else if (m_core->GetElementModule()->HasSelectedElement()) {
        // Page elements need the copy permission whatever their kind, unlike comments. Without it
        // the password box is asked for and nothing is copied; the copy is not repeated from here
        // afterwards.
        if (m_core->CanCopy())
            m_core->GetElementModule()->CopySelectedElement();
        else
            emit SignalPopupPswBox();
    }
}

void CPdfWidget::SlotShortcutActivatedCut()
{
    if (!m_core)
        return;
    // Selected page text is not looked at, as it can be copied but not cut. A text selection
    // therefore does not stop a selected comment or element from being cut.
    if (m_core->GetCommentModule()->HasSelectedComment()) {
        SlotCutSelectedComment();
    } else if (m_core->GetElementModule()->HasSelectedElement()) {
        // A cut also puts the content on the clipboard, so it needs the same permission as a copy.
        if (m_core->CanCopy())
            m_core->GetElementModule()->CutSelectedElement();
        else
            emit SignalPopupPswBox();
    }
}

void CPdfWidget::SlotShortcutActivatedPaste()
{
    if (!m_core)
        return;
    // The comment module pastes only a comment copied in this document, and asks for the permission
    // password itself when the document forbids annotating; page content is pasted in every case.
    m_core->GetCommentModule()->PasteComment(GetCurrentPage());
    // Not an alternative to the comment paste but a second step, run whatever the first one did.
    // The menu's element_paste key reaches the same slot.
    SlotElementPaste();
}

void CPdfWidget::SlotShortcutActivatedDelete()
{
    if (!m_core)
        return;
    // One press deletes one thing, and a comment goes before a page element. The copy permission
    // plays no part, since nothing is put on the clipboard.
    if (m_core->GetCommentModule()->HasSelectedComment())
        m_core->GetCommentModule()->DeleteSelectedComment();
    else if (m_core->GetElementModule()->HasSelectedElement())
        m_core->GetElementModule()->DeleteSelectedElement();
}

void CPdfWidget::SlotShortcutActivatedSelectAll()
{
    // Select all acts only inside a text being edited; it never selects page text.
    if (!m_core)
        return;
    // This tests only that something is selected, not that its text is open for editing; the key
    // is passed on to the module that holds the selection. A selected comment takes it before an
    // element does.
    if (m_core->GetCommentModule()->HasSelectedComment())
        m_core->GetCommentModule()->SendTypewriterShortcut(QStringLiteral("select_all"));
    else if (m_core->GetElementModule()->HasSelectedElement())
        m_core->GetElementModule()->SendTypewriterShortcut(QStringLiteral("select_all"));
}

void CPdfWidget::SlotShortcutManage()
{
    // The core is tested first, and the short-circuit keeps the second half from reaching through
    // a null pointer. Without a selected comment not even the signal is sent.
    if (!m_core || !m_core->GetCommentModule()->HasSelectedComment())
        return;
    emit SignalManageComment();
    m_core->GetCommentModule()->ManageSelectedComment();
}

void CPdfWidget::SlotCopySelectedComment()
{
    if (!m_core)
        return;
    // Only comments that stand for document text are held back. On a refusal the slot asks for the
    // password box and leaves the clipboard and the selection as they are.
    if (CopiesMarkedText(m_core->GetCommentModule()->GetSelectedCommentType()) && !m_core->CanCopy()) {
        emit SignalPopupPswBox();
        return;
    }
    m_core->GetCommentModule()->CopySelectedComment();
}

void CPdfWidget::SlotCutSelectedComment()
{
    if (!m_core)
        return;
    // Checked before the cut, so a refused cut leaves the comment in the document instead of
    // deleting it without a copy.
    if (CopiesMarkedText(m_core->GetCommentModule()->GetSelectedCommentType()) && !m_core->CanCopy()) {
        emit SignalPopupPswBox();
        return;
    }
    m_core->GetCommentModule()->CutSelectedComment();
}

void CPdfWidget::SlotDeleteSelectedComment()
{
    if (m_core)
        m_core->GetCommentModule()->DeleteSelectedComment();
}

// Turns the text just dragged over into a markup comment when a text markup tool is active. With
// another tool, or none, the selection simply stays as it is.
void CPdfWidget::SlotFinishSelectionDrag()
{
    if (!m_core)
        return;
    const int tool = GetCommentTool();
    // The test also makes the cast below sound: the tool is a plain int, and only values known to
    // be text markup types are turned into the enum.
    if (CommentModule::IsTextMarkupType(tool))
        m_core->GetCommentModule()->AddTextMarkupComment(PDFCORE_COMMENT_TYPE(tool));
}
