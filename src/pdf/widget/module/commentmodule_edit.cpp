// The comment module's commands on the selected comment: clipboard, deletion, the list's manage
// request, text-markup comments from the text selection and the typewriter editing shortcuts.
#include "commentmodule.h"

#include "attachmentmodule.h"
#include "commentpointlists.h"
#include "cpdfcore.h"
#include "ctextrender.h"
#include "ctextselection.h"
#include "displaymodule.h"
#include "loggerobject.h"
#include "pdfdocument.h"
#include "selectionmodule.h"
#include "textstylemap.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDataStream>
#include <QGuiApplication>
#include <QMimeData>
#include <QPolygonF>

#include <algorithm>
#include <vector>

namespace {

// How far the glyphs copied from a text markup may reach beyond its marked rectangles.
constexpr double kMarkupMargin = 2.5;
// Each paste after a copy lands this much further right and down, in page units.
constexpr float kPasteStep = 10;

// Beside the mark, the clipboard names the copy it belongs to: the program, the module and the copy,
// so that a window pastes only while the clipboard holds its own latest copy.
const char kCopyTokenType[] = "application/x-korvan-comment-copy";

QByteArray NewCopyToken(const void* module)
{
    static quint64 serial = 0;
    return QByteArray::number(QCoreApplication::applicationPid()) + '-' +
           QByteArray::number(quintptr(module), 16) + '-' + QByteArray::number(++serial);
}

// Comments that copy as a clipboard record; text markup copies its text, and typewriter and stamp
// comments copy nothing.
bool CopiesAsRecord(int type)
{
    return CommentModule::IsSupportedCommentType(type) && !CommentModule::IsTextMarkupType(type) &&
           type != PDFCORE_COMMENT_TYPEWRITER && type != PDFCORE_COMMENT_STAMP;
}

} // namespace

bool CommentModule::CheckAnnotate()
{
    if (m_pOwner->CanAnnotate())
        return true;
    emit SignalPopupPswBox();
    return false;
}

QString CommentModule::MarkupText(int nPageNo, PDFCORE_OBJECT_ID id) const
{
    PdfDocument* document = m_pOwner->GetDocument();
    CTextRender* text = m_pOwner->GetTextRender();
    if (!document || !text->IsPageCached(nPageNo))
        return QString();
    // The engine gives each marked rectangle as a pair of corners. The rectangles hug the words, so
    // they are grown a little to take in glyphs whose boxes reach just beyond them.
    const std::vector<PDFCORE_POINT> corners = document->GetCommentQuadPoints(nPageNo - 1, id);
    QList<QRectF> areas;
    for (size_t i = 0; i + 1 < corners.size(); i += 2)
        areas << QRectF(QPointF(corners[i].x, corners[i].y), QPointF(corners[i + 1].x, corners[i + 1].y))
                     .normalized();
    // An area highlight marks the text under its rectangle.
    PDFCORE_COMMENT_INFO info{};
    if (areas.isEmpty() && document->GetCommentInfo(nPageNo - 1, id, &info))
        areas << QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom))
                     .normalized();
    for (QRectF& area : areas)
        area.adjust(-kMarkupMargin, -kMarkupMargin, kMarkupMargin, kMarkupMargin);
    QStringList lines;
    for (int line = 0; line < text->GetLineCount(nPageNo); ++line) {
        QString marked;
        for (int glyph = 0; glyph < text->GetLineGlyphCount(nPageNo, line); ++glyph) {
            QString letters;
            const QRectF box = text->GetGlyph(nPageNo, line, glyph, &letters);
            if (std::any_of(areas.cbegin(), areas.cend(),
                            [&box](const QRectF& area) { return area.contains(box); }))
                marked += letters;
        }
        if (!marked.isEmpty())
            lines << marked;
    }
    // Lines apart, as a line feed between them: a copied word pastes as the word alone.
    return lines.join(QLatin1Char('\n'));
}

void CommentModule::CopyToBuffer(int nPageNo, PDFCORE_OBJECT_ID id)
{
    m_copyBuffer = CopyBuffer{};
    m_copyBuffer.token = NewCopyToken(this);
    QByteArray mark;
    QDataStream out(&mark, QIODevice::WriteOnly);
    out << qint32(nPageNo) << qint32(id.num) << qint32(id.gen);
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(CommentMimeType()), mark);
    mime->setData(QLatin1String(kCopyTokenType), m_copyBuffer.token);
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);

    PdfDocument* document = m_pOwner->GetDocument();
    const int page = nPageNo - 1;
    if (nPageNo < 1 || id.num < 1 || !document || !document->GetCommentInfo(page, id, &m_copyBuffer.record))
        return;
    const PDFCORE_COMMENT_INFO& record = m_copyBuffer.record;
    if (record.type == PDFCORE_COMMENT_PENCIL) {
        m_copyBuffer.pointLists = document->GetCommentInkList(page, id);
    } else {
        m_copyBuffer.pointLists.push_back(document->GetCommentVerticesPoints(page, id));
        // A paste embeds the file from this copy; without one it shares the copied comment's file.
        if (record.type == PDFCORE_COMMENT_FILE_ATTACHMENT)
            m_copyBuffer.attachmentPath =
                AttachmentModule::SaveCopyForOpening(document, record.attachment).toUtf8().toStdString();
    }
    m_copyBuffer.contents = document->GetCommentContents(page, id);
}

void CommentModule::CopySelectedComment()
{
    int nPageNo = 0;
    PDFCORE_OBJECT_ID id{};
    GetSelectedComment(nPageNo, id);
    const int type = GetSelectedCommentType();
    if (IsTextMarkupType(type) || type == PDFCORE_COMMENT_AREA_HIGHLIGHT) {
        // The marked text leaves the document: that is a copy of its text.
        if (!m_pOwner->CanCopy()) {
            emit SignalPopupPswBox();
            return;
        }
        const QString text = MarkupText(nPageNo, id);
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
        return;
    }
    if (CopiesAsRecord(type))
        CopyToBuffer(nPageNo, id);
}

void CommentModule::CutSelectedComment()
{
    if (!HasSelectedComment())
        return;
    if (!CheckAnnotate())
        return;
    CopySelectedComment();
    DeleteSelectedComment();
}

void CommentModule::DeleteComment(int nPageNo, PDFCORE_OBJECT_ID id)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || nPageNo < 1 || id.num < 1)
        return;
    if (!document->DeleteComment(nPageNo - 1, id)) {
        OX_LOG_INFO(QStringLiteral("The engine refused to delete a comment on page %1").arg(nPageNo));
        return;
    }
    emit SignalCommentDeleted(nPageNo, id);
    m_pOwner->RefreshPage(nPageNo);
}

void CommentModule::DeleteSelectedComment()
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || !HasSelectedComment())
        return;
    if (!CheckAnnotate())
        return;
    int nPageNo = 0;
    PDFCORE_OBJECT_ID id{};
    GetSelectedComment(nPageNo, id);
    // The selection goes first, so no toolbar or editor stays on a comment that no longer exists.
    SelectComment(0, PDFCORE_OBJECT_ID{}, true);
    DeleteComment(nPageNo, id);
}

void CommentModule::PasteComment(int nPageNo)
{
    PdfDocument* document = m_pOwner->GetDocument();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!mime || !mime->hasFormat(QLatin1String(CommentMimeType())))
        return;
    // The mark names the comment copied; the comment itself comes from this window's buffer.
    QDataStream in(mime->data(QLatin1String(CommentMimeType())));
    qint32 markPage = 0, markNum = 0, markGen = 0;
    in >> markPage >> markNum >> markGen;
    // Another window's copy leaves this one's buffer empty, or holds an older copy of this window
    // that the clipboard no longer names.
    if (!document || m_copyBuffer.record.type == PDFCORE_COMMENT_NONE || nPageNo < 1 ||
        nPageNo > document->GetPageCount() || mime->data(QLatin1String(kCopyTokenType)) != m_copyBuffer.token)
        return;
    if (!CheckAnnotate())
        return;
    ++m_copyBuffer.pasteCount;
    QString author;
    emit SignalGetUserName(author);
    const std::string authorText = author.toStdString();

    PDFCORE_COMMENT_INFO info = m_copyBuffer.record;
    info.id = PDFCORE_OBJECT_ID{};
    info.pageId = PDFCORE_OBJECT_ID{};
    info.author = const_cast<char*>(authorText.c_str());
    info.contents = const_cast<char*>(m_copyBuffer.contents.c_str());
    info.filePath = m_copyBuffer.attachmentPath.empty()
                        ? nullptr
                        : const_cast<char*>(m_copyBuffer.attachmentPath.c_str());
    const float offset = kPasteStep * m_copyBuffer.pasteCount;
    CommentPointLists lists;
    for (const std::vector<PDFCORE_POINT>& points : m_copyBuffer.pointLists) {
        QPolygonF moved = CommentPointLists::ToPolygon(points);
        moved.translate(offset, offset);
        lists.Add(moved);
        if (info.type != PDFCORE_COMMENT_PENCIL)
            break;
    }
    lists.Attach(info);
    if (!document->AddComment(nPageNo - 1, &info)) {
        OX_LOG_INFO(QStringLiteral("The engine refused to paste a comment on page %1").arg(nPageNo));
        return;
    }
    emit SignalCommentAdded(nPageNo, info.id);
    m_pOwner->RefreshPage(nPageNo);
    SelectComment(0, PDFCORE_OBJECT_ID{}, false);
    SetCommentTool(0);
    if (m_overlay)
        m_overlay->unsetCursor();
}

void CommentModule::ManageSelectedComment()
{
    if (!HasSelectedComment())
        return;
    emit SignalManageComment(m_nSelectedPage, m_selectedId);
}

void CommentModule::AddTextMarkupComment(PDFCORE_COMMENT_TYPE type)
{
    PdfDocument* document = m_pOwner->GetDocument();
    SelectionModule* selection = m_pOwner->GetSelectionModule();
    if (!document || !IsTextMarkupType(type) || !selection->HasSelection())
        return;
    if (!CheckAnnotate())
        return;
    QColor color;
    emit SignalGetColorProperty(type, color);
    if (!color.isValid())
        color = Qt::black;
    QString author;
    emit SignalGetUserName(author);
    const std::string authorText = author.toStdString();

    QList<QPair<int, PDFCORE_OBJECT_ID>> added;
    for (const CTextSelection* page : selection->GetSelections()) {
        // One list of corner pairs, a pair per selected line: the engine marks one quad per pair.
        QPolygonF corners;
        QRectF bounds;
        for (const QRectF& r : page->GetRects()) {
            const QRectF box = r.normalized();
            if (box.isEmpty())
                continue;
            corners << box.topLeft() << box.bottomRight();
            bounds = bounds.united(box);
        }
        if (corners.isEmpty())
            continue;
        CommentPointLists lists;
        lists.Add(corners);
        PDFCORE_COMMENT_INFO info{};
        info.type = type;
        if (!document->GetPageId(page->GetPageNo() - 1, &info.pageId))
            info.pageId = PDFCORE_OBJECT_ID{0, 0};
        info.rect = PDFCORE_RECT{float(bounds.left()), float(bounds.top()), float(bounds.right()),
                                 float(bounds.bottom())};
        info.color = ColorToFloatRgb(color);
        info.opacity = 1;
        info.borderWidth = 1;
        info.author = const_cast<char*>(authorText.c_str());
        lists.Attach(info);
        if (document->AddComment(page->GetPageNo() - 1, &info))
            added.append({page->GetPageNo(), info.id});
        else
            OX_LOG_INFO(QStringLiteral("The engine refused a text markup on page %1").arg(page->GetPageNo()));
    }
    selection->ClearSelection();
    for (const auto& [nPageNo, id] : added) {
        m_pOwner->RefreshPage(nPageNo);
        emit SignalCommentAdded(nPageNo, id);
    }
    // The selection's text cursor would otherwise stay over the new markup.
    if (!added.isEmpty())
        m_pOwner->GetDisplayModule()->UnsetCursor();
}
