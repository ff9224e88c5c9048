// The comment module's commands on the selected comment: clipboard, deletion, the list's manage
// request, text-markup comments from the text selection and the typewriter editing shortcuts.
#include "commentmodule.h"

#include "cpdfcore.h"
#include "ctextrender.h"
#include "ctextselection.h"
#include "loggerobject.h"
#include "pdfdocument.h"
#include "selectionmodule.h"

#include <QBuffer>
#include <QClipboard>
#include <QDataStream>
#include <QGuiApplication>
#include <QMimeData>
#include <QPolygonF>
#include <QUuid>

#include <vector>

namespace {

// Version of the clipboard record; a record of another version is not pasted.
constexpr qint32 kCommentDataVersion = 1;

QColor ToQColor(const PDFCORE_COLOR& c)
{
    return QColor::fromRgbF(qBound(0.0, double(c.red), 1.0), qBound(0.0, double(c.green), 1.0),
                            qBound(0.0, double(c.blue), 1.0));
}

PDFCORE_COLOR ToPdfColor(const QColor& c)
{
    return PDFCORE_COLOR{float(c.redF()), float(c.greenF()), float(c.blueF())};
}

QPolygonF ToPolygon(const std::vector<PDFCORE_POINT>& points)
{
    QPolygonF polygon;
    for (const PDFCORE_POINT& p : points)
        polygon << QPointF(p.x, p.y);
    return polygon;
}

// Comments that copy as a clipboard record; text markup copies its text, and typewriter and stamp
// comments copy nothing.
bool CopiesAsRecord(int type)
{
    return CommentModule::IsSupportedCommentType(type) && !CommentModule::IsTextMarkupType(type) &&
           type != PDFCORE_COMMENT_TYPEWRITER && type != PDFCORE_COMMENT_STAMP;
}

// Point lists handed to the engine for one record: owns the buffers while the call runs.
struct PointLists
{
    std::vector<std::vector<PDFCORE_POINT>> storage;
    std::vector<PDFCORE_POINT_LIST> lists;

    void Add(const QPolygonF& polygon)
    {
        std::vector<PDFCORE_POINT> points;
        for (const QPointF& p : polygon)
            points.push_back(PDFCORE_POINT{float(p.x()), float(p.y())});
        if (!points.empty())
            storage.push_back(std::move(points));
    }
    void Attach(PDFCORE_COMMENT_INFO& info)
    {
        lists.clear();
        for (std::vector<PDFCORE_POINT>& points : storage)
            lists.push_back(PDFCORE_POINT_LIST{points.data(), int32_t(points.size()), 0});
        info.pointLists = lists.empty() ? nullptr : lists.data();
        info.pointListCount = int32_t(lists.size());
    }
};

QString CodesToString(const std::vector<int32_t>& codes)
{
    return CTextRender::CodePointsToString(codes.data(), int(codes.size()));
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
    // The engine gives each marked rectangle as a pair of corners; a glyph belongs to the markup
    // when its centre lies in one of them.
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
    QStringList lines;
    for (int line = 0; line < text->GetLineCount(nPageNo); ++line) {
        QString marked;
        for (int glyph = 0; glyph < text->GetLineGlyphCount(nPageNo, line); ++glyph) {
            QString letters;
            const QRectF box = text->GetGlyph(nPageNo, line, glyph, &letters);
            for (const QRectF& area : areas) {
                if (area.contains(box.center())) {
                    marked += letters;
                    break;
                }
            }
        }
        // The marked rectangles reach a little beyond the words, over the blanks beside them.
        marked = marked.trimmed();
        if (!marked.isEmpty())
            lines << marked;
    }
    return lines.join(QLatin1Char('\n'));
}

QByteArray CommentModule::CommentData(int nPageNo, PDFCORE_OBJECT_ID id) const
{
    PdfDocument* document = m_pOwner->GetDocument();
    PDFCORE_COMMENT_INFO info{};
    if (!document || !document->GetCommentInfo(nPageNo - 1, id, &info))
        return QByteArray();
    QList<QPolygonF> shapes;
    if (info.type == PDFCORE_COMMENT_PENCIL) {
        for (const std::vector<PDFCORE_POINT>& stroke : document->GetCommentInkList(nPageNo - 1, id))
            shapes << ToPolygon(stroke);
    } else if (info.type == PDFCORE_COMMENT_STICKY_NOTE || info.type == PDFCORE_COMMENT_FILE_ATTACHMENT) {
        shapes << QPolygonF(QVector<QPointF>{QPointF(info.rect.left, info.rect.top)});
    } else {
        shapes << ToPolygon(document->GetCommentVerticesPoints(nPageNo - 1, id));
    }
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << kCommentDataVersion << m_clipboardToken << qint32(info.type)
        << QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom))
        << info.borderWidth << ToQColor(info.color) << qint32(info.hasFill) << ToQColor(info.fillColor)
        << info.opacity << qint32(info.flags) << qint32(info.icon) << qint32(info.lineEnding)
        << qint32(info.attachment.num) << qint32(info.attachment.gen)
        << QString::fromStdString(document->GetCommentContents(nPageNo - 1, id))
        << QString::fromStdString(document->GetCommentUserName(nPageNo - 1, id)) << shapes;
    return data;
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
    if (!CopiesAsRecord(type))
        return;
    if (m_clipboardToken.isEmpty())
        m_clipboardToken = QUuid::createUuid().toString();
    const QByteArray data = CommentData(nPageNo, id);
    if (data.isEmpty())
        return;
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(CommentMimeType()), data);
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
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
    DeleteComment(nPageNo, id);
}

void CommentModule::PasteComment(int nPageNo)
{
    PdfDocument* document = m_pOwner->GetDocument();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!document || !mime || !mime->hasFormat(QLatin1String(CommentMimeType())) || nPageNo < 1 ||
        nPageNo > document->GetPageCount())
        return;
    QDataStream in(mime->data(QLatin1String(CommentMimeType())));
    qint32 version = 0;
    QString token;
    in >> version >> token;
    if (version != kCommentDataVersion || token.isEmpty() || token != m_clipboardToken)
        return;
    if (!CheckAnnotate())
        return;
    qint32 type = 0, hasFill = 0, flags = 0, icon = 0, lineEnding = 0, attachNum = 0, attachGen = 0;
    QRectF rect;
    float borderWidth = 0, opacity = 1;
    QColor color, fillColor;
    QString contents, author;
    QList<QPolygonF> shapes;
    in >> type >> rect >> borderWidth >> color >> hasFill >> fillColor >> opacity >> flags >> icon >>
        lineEnding >> attachNum >> attachGen >> contents >> author >> shapes;
    if (in.status() != QDataStream::Ok || !CopiesAsRecord(type))
        return;

    PDFCORE_COMMENT_INFO info{};
    info.type = type;
    info.rect =
        PDFCORE_RECT{float(rect.left()), float(rect.top()), float(rect.right()), float(rect.bottom())};
    info.borderWidth = borderWidth;
    info.color = ToPdfColor(color);
    info.hasFill = hasFill;
    info.fillColor = ToPdfColor(fillColor);
    info.opacity = opacity;
    info.flags = flags;
    info.icon = icon;
    info.lineEnding = lineEnding;
    info.attachment = PDFCORE_OBJECT_ID{attachNum, attachGen};
    PointLists lists;
    for (const QPolygonF& shape : shapes)
        lists.Add(shape);
    lists.Attach(info);
    const std::string contentsText = contents.toStdString();
    const std::string authorText = author.toStdString();
    info.contents = const_cast<char*>(contentsText.c_str());
    info.author = const_cast<char*>(authorText.c_str());
    if (!document->AddComment(nPageNo - 1, &info)) {
        OX_LOG_INFO(QStringLiteral("The engine refused to paste a comment on page %1").arg(nPageNo));
        return;
    }
    m_pOwner->RefreshPage(nPageNo);
    emit SignalCommentAdded(nPageNo, info.id);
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
        color = Qt::yellow;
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
        PointLists lists;
        lists.Add(corners);
        PDFCORE_COMMENT_INFO info{};
        info.type = type;
        info.rect = PDFCORE_RECT{float(bounds.left()), float(bounds.top()), float(bounds.right()),
                                 float(bounds.bottom())};
        info.color = ToPdfColor(color);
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
}

QString CommentModule::TypewriterSelectionText(int nPageNo) const
{
    PdfDocument* document = m_pOwner->GetDocument();
    QStringList lines;
    const int count = int(document->GetCommentSelectionLineRects(nPageNo - 1).size());
    for (int line = 0; line < count; ++line)
        lines << CodesToString(document->GetCommentSelectionLineUnicode(nPageNo - 1, line));
    return lines.join(QLatin1Char('\n'));
}

void CommentModule::SendTypewriterShortcut(const QVariant& command)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || GetSelectedCommentType() != PDFCORE_COMMENT_TYPEWRITER)
        return;
    const int nPageNo = m_nSelectedPage;
    const QString name = command.toString();
    if (name == QLatin1String("copy") || name == QLatin1String("cut")) {
        const QString text = TypewriterSelectionText(nPageNo);
        if (text.isEmpty())
            return;
        if (!m_pOwner->CanCopy()) {
            emit SignalPopupPswBox();
            return;
        }
        if (name == QLatin1String("cut") && !CheckAnnotate())
            return;
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
        if (name == QLatin1String("cut") && document->DeleteCommentSelection(nPageNo - 1, m_selectedId)) {
            m_pOwner->RefreshPage(nPageNo);
            emit SignalCommentChanged(nPageNo, m_selectedId);
        }
    } else if (name == QLatin1String("select_all")) {
        PDFCORE_COMMENT_INFO info{};
        if (!document->GetCommentInfo(nPageNo - 1, m_selectedId, &info))
            return;
        const PDFCORE_POINT start{info.rect.left, info.rect.top};
        const PDFCORE_POINT end{info.rect.right, info.rect.bottom};
        if (document->UpdateCommentSelection(nPageNo - 1, m_selectedId, start, end))
            m_pOwner->RefreshPage(nPageNo);
    }
}
