#pragma once

#include "pdfbasemodule.h"

#include <pdfcore.h>

#include <QString>

// The annotation module of a document window. It keeps the selected comment (a page number and the
// comment's id; page 0 and a zero id mean none) and ends the text editing of a typewriter comment when
// the selection moves away from it.
class OXPDF_EXPORT CommentModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit CommentModule(QObject* parent = nullptr);
    ~CommentModule() override;

    // Needs the owner's undo module: the module follows the comment steps that undo and redo replay.
    void SetOwner(CPdfCore* core) override;

    // Answers the selected comment's type, or 0 when nothing is selected. A page below 1 or an invalid
    // id clears the selection.
    int SelectComment(int nPageNo, PDFCORE_OBJECT_ID id, bool bHideToolbar);
    // Shows the hover note of a comment; a page below 0 hides it, page 0 does nothing.
    void ShowCommentNote(int nPageNo, PDFCORE_OBJECT_ID id);

    bool HasSelectedComment() const;
    static bool IsSupportedCommentType(int type);

signals:
    void SignalCommentChanged(int nPageNo, PDFCORE_OBJECT_ID object_id);
    void SignalPopupCommentToolbar(bool visible);
    void SignalHideTypewriterProperty();
    void SignalShowCommentNote(const QString& strUserName, const QString& strContent);
    void SignalUndoCommentChanged(int nPageNo);

private slots:
    void SlotUndoOpComment(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID page_id,
                           PDFCORE_OBJECT_ID id);

private:
    int ReadCommentType(int nPageNo, PDFCORE_OBJECT_ID id) const;
    void EndTypewriterEditing(int nPageNo, PDFCORE_OBJECT_ID id);
    void StoreSelection(int nPageNo, PDFCORE_OBJECT_ID id);

    PDFCORE_OBJECT_ID m_selectedId{};
    int m_nSelectedPage = 0;
    int m_nCommentTool = 0;
};
