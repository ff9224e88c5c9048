#pragma once

#include "pdfbasemodule.h"
#include "pdfcore.h"

#include <QCursor>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRectF>
#include <QString>

class CTextSelection;
class PdfDocument;

// Where a text-selection drag started or ends: page (1-based), line and glyph of the page text, and the
// page point (y downwards). Positions are ordered by page, then y, then x; a zeroed record is no anchor.
struct TextPosition
{
    int page = 0;
    int line = 0;
    int glyph = 0;
    float x = 0;
    float y = 0;
};

// Interprets the mouse over the page view: comment, element and link hits, text selection by drag
// and double click, and panning in hand mode. Keeps the selected text as one entry per page.
class OXPDF_EXPORT SelectionModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit SelectionModule(QObject* parent = nullptr);
    ~SelectionModule() override;

    // 0 select text, 1 hand.
    void SetCursorMode(int mode);
    int GetCursorMode() const { return m_cursorMode; }

    void MousePress(int x, int y);
    void MouseMove(int x, int y);
    void MouseRelease(int x, int y);
    void MouseDoubleClick(int x, int y);

    bool HasSelection() const { return !m_selections.isEmpty(); }
    // Drops every selected line.
    void ClearSelection();
    CTextSelection* GetPageSelection(int pageNo) const;
    // The comment editor turns these into text-markup comments.
    const QList<CTextSelection*>& GetSelections() const { return m_selections; }
    QString GetSelectedText() const;
    // The selected lines as they are copied: each line on a line of its own.
    QString GetCopyText() const;
    void CopySelectedText() const;

    bool IsSelecting() const { return m_selecting; }
    bool IsHandDragging() const { return m_handDragging; }

signals:
    void SignalPopupCommentToolbar(bool visible);
    void SignalPopupImageToolbar(bool visible);
    void SignalFinishSelectionDrag();

private:
    void PressOnPage(int pageNo, float px, float py);
    void PressInEditMode(PdfDocument* document, int pageNo, float px, float py);
    bool HoverInEditMode(PdfDocument* document, int pageNo, float px, float py);
    void HoverOnPage(PdfDocument* document, int pageNo, float px, float py);
    void Pan(int x, int y);
    void StartHandDrag();

    bool StartSelection(int pageNo, float x, float y);
    void ExtendSelection(int pageNo, float x, float y);
    int ChooseEndLine(int pageNo, float y) const;
    void BuildSelection(const TextPosition& start, const TextPosition& end);
    void SelectPageBand(int pageNo, const TextPosition* first, const TextPosition* last);
    void SelectWord(int pageNo, float x, float y);

    // Puts the selected text on the X11 primary selection where the platform has one.
    void PublishPrimarySelection() const;
    // What lies at the page point; a hover only peeks, so it never waits behind a render.
    PDFCORE_PAGE_ELEMENT ElementAt(PdfDocument* document, int pageNo, float px, float py,
                                   bool hover = false) const;
    QRectF ClampToPage(int pageNo, const QRectF& box) const;

    void SetCursor(const QCursor& cursor);
    void SetRestCursor();
    void SetModeCursor();
    void SetImageCursor(const QString& fileName);

    int m_cursorMode = 0;
    bool m_handDragging = false;
    QPoint m_pressPoint;
    bool m_selecting = false;
    // A link or a comment pressed while a text-markup tool is armed: the press starts a selection as
    // over any text, and only a release without a drag follows the link or selects the comment.
    int m_pressedPage = 0;
    PDFCORE_OBJECT_ID m_pressedId{};
    bool m_pressedComment = false;
    QList<CTextSelection*> m_selections;
    TextPosition m_anchor;
    QHash<QString, QCursor> m_imageCursors;
};
