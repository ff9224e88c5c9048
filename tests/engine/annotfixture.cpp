/*
 * Makes sample comments of many types, puts them into documents and reports how two comments
 * differ. MakeComment fills properties, geometry and strings, then binds them into the plain
 * record the engine reads, whose pointers lead back into the Comment itself. SaveAndReload passes
 * a document through a file, after which DiffRecords and DiffPoints can compare what was stored
 * with what came back. Both return an empty string for a match and otherwise describe the first
 * difference found.
 */
#include "annotfixture.h"

#include <cmath>
#include <cstring>

namespace AnnotFixture {

namespace {

constexpr float kA4Width = 595.f, kA4Height = 842.f;

PDFCORE_POINT P(double x, double y)
{
    return {float(x), float(y)};
}

bool Near(float a, float b)
{
    return std::fabs(a - b) <= 0.01f;
}

QString Differs(const char* field, double a, double b)
{
    return QString("%1: %2 != %3").arg(field).arg(a).arg(b);
}

// Outline of the cell shrunk by a margin, corners clockwise from the top-left.
std::vector<PDFCORE_POINT> Outline(const QRectF& r)
{
    return {P(r.left(), r.top()), P(r.right(), r.top()), P(r.right(), r.bottom()), P(r.left(), r.bottom())};
}

void SetColour(PDFCORE_COLOR* c, float r, float g, float b)
{
    *c = {r, g, b};
}

// The outer list holds strokes or outlines and the inner one their points. Only the pencil gets
// two inner lists; the other kinds get one.
void FillGeometry(Comment* c, int type, const QRectF& box)
{
    const QPointF mid = box.center();
    switch (type) {
    case PDFCORE_COMMENT_AREA_HIGHLIGHT:
    case PDFCORE_COMMENT_ELLIPSE:
    case PDFCORE_COMMENT_RECTANGLE:
        c->lists = {Outline(box)};
        break;
    case PDFCORE_COMMENT_LINE:
    case PDFCORE_COMMENT_ARROW:
        c->lists = {{P(box.left(), box.bottom()), P(box.right(), box.top())}};
        break;
    case PDFCORE_COMMENT_POLYGON:
        c->lists = {{P(mid.x(), box.top()), P(box.right(), box.bottom()), P(box.left(), box.bottom())}};
        break;
    case PDFCORE_COMMENT_POLYLINE:
        c->lists = {{P(box.left(), box.top()), P(mid.x(), box.bottom()), P(mid.x() + 10, box.top()),
                     P(box.right(), box.bottom())}};
        break;
    case PDFCORE_COMMENT_PENCIL:
        c->lists = {{P(box.left(), box.top()), P(mid.x(), mid.y()), P(box.right(), box.top() + 5)},
                    {P(box.left(), box.bottom()), P(box.right(), box.bottom() - 10)}};
        break;
    case PDFCORE_COMMENT_HIGHLIGHT:
    case PDFCORE_COMMENT_SQUIGGLY:
    case PDFCORE_COMMENT_STRIKEOUT:
    case PDFCORE_COMMENT_UNDERLINE:
        // Two marked lines of text: corner pairs.
        c->lists = {{P(box.left(), box.top()), P(box.right(), box.top() + 14), P(box.left(), box.top() + 20),
                     P(mid.x(), box.top() + 34)}};
        break;
    default: // anchored kinds: the top-left point
        c->lists = {{P(box.left(), box.top())}};
        break;
    }
}

// Sets an opaque blue with a border of 2 for every type, then lets the switch override single
// values. Where the fill copies the colour, the colour has to be set first.
void FillProperties(Comment* c, int type)
{
    PDFCORE_COMMENT_INFO& i = c->info;
    i.opacity = 1.f;
    i.borderWidth = 2.f;
    SetColour(&i.color, 0.f, 0.f, 1.f);
    switch (type) {
    case PDFCORE_COMMENT_AREA_HIGHLIGHT:
        i.borderWidth = 1.f;
        SetColour(&i.color, 1.f, 1.f, 0.f);
        i.hasFill = 1;
        i.fillColor = i.color;
        break;
    case PDFCORE_COMMENT_RECTANGLE:
        i.hasFill = 1;
        // Red fill against the blue default colour, so mixing up the two fields would show in
        // DiffRecords.
        SetColour(&i.fillColor, 1.f, 0.f, 0.f);
        break;
    case PDFCORE_COMMENT_ELLIPSE:
        i.opacity = 0.5f;
        break;
    case PDFCORE_COMMENT_ARROW:
        i.lineEnding = 5;
        i.borderWidth = 3.f;
        break;
    case PDFCORE_COMMENT_PENCIL:
        SetColour(&i.color, 0.f, 0.5f, 0.f);
        i.hasFill = 1;
        i.fillColor = i.color;
        i.opacity = 0.75f;
        break;
    case PDFCORE_COMMENT_STICKY_NOTE:
        SetColour(&i.color, 1.f, 0.9f, 0.1f);
        i.hasFill = 1;
        i.fillColor = i.color;
        break;
    case PDFCORE_COMMENT_FILE_ATTACHMENT:
        SetColour(&i.color, 1.f, 0.6f, 0.3f);
        i.hasFill = 1;
        SetColour(&i.fillColor, 0.96f, 0.89f, 0.82f);
        i.icon = 1;
        break;
    case PDFCORE_COMMENT_STAMP:
        i.icon = 2;
        i.stampWidth = 100;
        i.stampHeight = 40;
        break;
    case PDFCORE_COMMENT_TYPEWRITER:
        std::strcpy(i.textStyle.fontName, "Helvetica");
        i.textStyle.fontSize = 14.f;
        i.textStyle.red = 0.8f;
        i.borderWidth = 0.f;
        break;
    default:
        break;
    }
}

} // namespace

// Points the record at this object's own vectors and strings, so it has to run again after any of
// them changes, and the pointers do not follow a copy or move of the object. Empty members become
// null pointers. Clearing first allows repeated calls.
void Comment::Bind()
{
    m_pointLists.clear();
    for (auto& list : lists)
        m_pointLists.push_back({list.data(), int32_t(list.size()), 0});
    // Taken only after the loop, because push_back may move the array while it grows.
    info.pointLists = m_pointLists.empty() ? nullptr : m_pointLists.data();
    info.pointListCount = int32_t(m_pointLists.size());
    info.contents = contents.empty() ? nullptr : &contents[0];
    info.author = author.empty() ? nullptr : &author[0];
    info.filePath = filePath.empty() ? nullptr : &filePath[0];
}

std::vector<int> SupportedTypes()
{
    // Sixteen entries, as many as Cell has places on one page.
    return {1, 3, 4, 7, 8, 9, 10, 11, 13, 16, 20, 21, 22, 23, 24, 25};
}

// Splits the A4 page into 4 x 4 cells, counted row by row from 0, and shrinks each by 20 on three
// sides and 40 at the bottom. Cell(5) is column 1, row 1: it starts at (168.75, 230.5) and
// measures 108.75 x 150.5. From 16 on, cells fall below the page.
QRectF Cell(int n)
{
    const double w = kA4Width / 4, h = kA4Height / 4;
    return QRectF((n % 4) * w, (n / 4) * h, w, h).adjusted(20, 20, -20, -40);
}

std::unique_ptr<Comment> MakeComment(int type, const QRectF& cell, const QString& attachment)
{
    auto c = std::make_unique<Comment>();
    c->info.type = type;
    FillProperties(c.get(), type);
    FillGeometry(c.get(), type, cell);
    c->contents = "Note \xC3\xA4 " + std::to_string(type); // a non-ASCII letter on purpose
    c->author = "Tester";
    if (type == PDFCORE_COMMENT_FILE_ATTACHMENT)
        c->filePath = attachment.toStdString();
    // Has to come last, since assigning a string or list afterwards could leave the record with
    // stale pointers.
    c->Bind();
    return c;
}

std::unique_ptr<PdfDocument> NewDocument(int pages)
{
    auto doc = std::make_unique<PdfDocument>(true);
    if (doc->NewDoc(pages, PDFCORE_PAGE_SIZE{kA4Width, kA4Height}) != 0)
        return nullptr;
    return doc;
}

// Returns null when either saving or loading fails. The file stays at path afterwards.
std::unique_ptr<PdfDocument> SaveAndReload(PdfDocument& doc, const QString& path)
{
    const QByteArray file = path.toUtf8();
    if (doc.Save(file.constData()) != 0)
        return nullptr;
    auto copy = std::make_unique<PdfDocument>(true);
    if (copy->LoadFile(file.constData(), "") != 0)
        return nullptr;
    return copy;
}

QImage Render(PdfDocument& doc, int page, float scale)
{
    PdfBitmapPtr bitmap = doc.RenderPageBitmap(page, PDFCORE_BITMAP_RGBA, scale, 0, nullptr, 0, nullptr);
    if (!bitmap)
        return {};
    const int w = PDFCORE_GetBitmapWidth(bitmap.get()), h = PDFCORE_GetBitmapHeight(bitmap.get());
    const int stride = PDFCORE_GetBitmapStride(bitmap.get());
    const uchar* data = PDFCORE_GetBitmapData(bitmap.get());
    if (!data || w <= 0 || h <= 0)
        return {};
    // The copy is needed because the bitmap that owns data is freed on return.
    return QImage(data, w, h, stride, QImage::Format_RGBA8888).copy();
}

// Pencil strokes are joined into one list, so the sample's strokes of 3 and 2 points give 5. The
// boundaries between strokes are lost, and DiffPoints cannot notice a point that moved from one
// stroke to the next.
std::vector<PDFCORE_POINT> PointsOf(PdfDocument& doc, int page, const PDFCORE_COMMENT_INFO& info)
{
    if (info.type != PDFCORE_COMMENT_PENCIL)
        return doc.GetCommentVerticesPoints(page, info.id);
    std::vector<PDFCORE_POINT> all;
    for (const auto& stroke : doc.GetCommentInkList(page, info.id))
        all.insert(all.end(), stroke.begin(), stroke.end());
    return all;
}

// Contents, author, file path, points, id and stamp size are not compared here. The fill colour is
// compared even when both fill flags are 0.
QString DiffRecords(const PDFCORE_COMMENT_INFO& a, const PDFCORE_COMMENT_INFO& b)
{
    if (a.type != b.type)
        return Differs("type", a.type, b.type);
    const float ra[] = {a.rect.left, a.rect.top, a.rect.right, a.rect.bottom};
    const float rb[] = {b.rect.left, b.rect.top, b.rect.right, b.rect.bottom};
    for (int k = 0; k < 4; ++k)
        if (!Near(ra[k], rb[k]))
            return Differs("rect", ra[k], rb[k]);
    const float fa[] = {a.color.red,       a.color.green,    a.color.blue, a.fillColor.red,
                        a.fillColor.green, a.fillColor.blue, a.opacity,    a.borderWidth};
    const float fb[] = {b.color.red,       b.color.green,    b.color.blue, b.fillColor.red,
                        b.fillColor.green, b.fillColor.blue, b.opacity,    b.borderWidth};
    // The names and both value arrays share one order and length; a new field has to go into all
    // three and raise the loop's limit.
    static const char* names[] = {"red",        "green",     "blue",    "fill red",
                                  "fill green", "fill blue", "opacity", "border"};
    for (int k = 0; k < 8; ++k)
        if (!Near(fa[k], fb[k]))
            return Differs(names[k], fa[k], fb[k]);
    if (a.hasFill != b.hasFill)
        return Differs("fill flag", a.hasFill, b.hasFill);
    // The three fields are compared separately and packed into one number only for the message:
    // line ending 5, icon 0 and flags 4 read as 50004.
    if (a.lineEnding != b.lineEnding || a.icon != b.icon || a.flags != b.flags)
        return Differs("line ending / icon / flags", a.lineEnding * 10000 + a.icon * 100 + a.flags,
                       b.lineEnding * 10000 + b.icon * 100 + b.flags);
    // The whole date is compared but only the seconds are printed, so a difference in minutes can
    // read as "12 != 12".
    if (std::memcmp(&a.date, &b.date, sizeof a.date) != 0)
        return Differs("date (seconds)", a.date.second, b.date.second);
    // Byte for byte, without the tolerance used above: even the bytes behind the font name's
    // terminator have to match.
    if (std::memcmp(&a.textStyle, &b.textStyle, sizeof a.textStyle) != 0)
        return QString("text style");
    return {};
}

QString DiffPoints(const std::vector<PDFCORE_POINT>& a, const std::vector<PDFCORE_POINT>& b)
{
    // Equal sizes are what make indexing b in the loop below valid.
    if (a.size() != b.size())
        return Differs("point count", a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k)
        if (!Near(a[k].x, b[k].x) || !Near(a[k].y, b[k].y))
            return QString("point %1: (%2, %3) != (%4, %5)")
                .arg(k)
                .arg(a[k].x)
                .arg(a[k].y)
                .arg(b[k].x)
                .arg(b[k].y);
    return {};
}

// Fills a record by hand instead of using Comment, so the point, list and author it refers to are
// locals that must outlive the AddComment call. The id is read from the same record after that
// call; {0, 0} means the comment was not added.
PDFCORE_OBJECT_ID AddTypewriter(PdfDocument& doc, PDFCORE_POINT at)
{
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_TYPEWRITER;
    info.opacity = 1;
    PDFCORE_POINT point = at;
    PDFCORE_POINT_LIST list{&point, 1, 0};
    info.pointLists = &list;
    info.pointListCount = 1;
    qstrncpy(info.textStyle.fontName, "Helvetica", sizeof info.textStyle.fontName);
    info.textStyle.fontSize = 14;
    info.textStyle.charScale = 1;
    char author[] = "Tester";
    info.author = author;
    if (!doc.AddComment(0, &info))
        return PDFCORE_OBJECT_ID{0, 0};
    return info.id;
}

} // namespace AnnotFixture
