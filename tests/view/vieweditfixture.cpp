/*
 * Builds the PDF that the editing tests open and finds objects in it again. WriteEditDocument
 * writes a plain base file, loads it, adds the image, the link and the comments to its first page,
 * and saves the result under the requested path. The positions come from ImageRect, LinkRect and
 * CommentCell, which tests can call as well, so both sides agree on where things lie. The lookup
 * functions work on an open document and take pages counted from 0.
 */
#include "vieweditfixture.h"

#include "pdffixtures.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QPointF>
#include <QThread>

#include <cstring>
#include <string>
#include <vector>

namespace ViewEditFixture {

namespace {

// What is placed must stay within this size; the cells reach at most x 500 and y 640.
constexpr PDFCORE_PAGE_SIZE kA4{595.f, 842.f};

// Narrows to the engine's float coordinates in one place, as braces would refuse a double there.
PDFCORE_POINT P(double x, double y)
{
    return {float(x), float(y)};
}

// Adds one comment to the first page. The info struct holds plain pointers into the strings and
// lists of this function, which therefore have to live until doc.AddComment returns. The lists are
// taken by value because the engine's struct wants pointers to data that may be written.
bool AddComment(PdfDocument& doc, int type, std::vector<std::vector<PDFCORE_POINT>> lists)
{
    const QRectF box = CommentCell(type);
    PDFCORE_COMMENT_INFO info{};
    info.type = type;
    info.rect = {float(box.left()), float(box.top()), float(box.right()), float(box.bottom())};
    info.opacity = 1.f;
    info.borderWidth = 2.f;
    info.color = {0.f, 0.f, 1.f};
    // Tests compare with this text, such as "Note 20" for the rectangle.
    std::string contents = "Note " + std::to_string(type);
    std::string author = "Tester";
    info.contents = &contents[0];
    info.author = &author[0];
    if (type == PDFCORE_COMMENT_STAMP) {
        info.icon = 2;
        // The same 100 by 40 as the stamp's cell in CommentCell.
        info.stampWidth = 100;
        info.stampHeight = 40;
    }
    if (type == PDFCORE_COMMENT_TYPEWRITER) {
        std::strcpy(info.textStyle.fontName, "Helvetica");
        info.textStyle.fontSize = 14.f;
        // Replaces the width of 2 set above for the other types.
        info.borderWidth = 0.f;
    }
    std::vector<PDFCORE_POINT_LIST> pointLists;
    // By reference, since a copy would leave list.data() pointing at freed memory after each
    // round.
    for (auto& list : lists)
        pointLists.push_back({list.data(), int32_t(list.size()), 0});
    info.pointLists = pointLists.empty() ? nullptr : pointLists.data();
    info.pointListCount = int32_t(pointLists.size());
    const bool added = doc.AddComment(0, &info);
    if (!added)
        qInfo("the engine refused a comment of type %d", type);
    return added;
}

} // namespace

// Two corners, not a corner and a size: the image is 200 wide and 100 high.
QRectF ImageRect()
{
    return QRectF(QPointF(100, 100), QPointF(300, 200));
}

QRectF LinkRect()
{
    return QRectF(QPointF(100, 400), QPointF(300, 430));
}

// Left, top, width and height. The cells overlap neither each other nor the image and the link, so
// a hit at a point is unambiguous. Types without a case share the last cell.
QRectF CommentCell(int type)
{
    switch (type) {
    case PDFCORE_COMMENT_RECTANGLE:
        return QRectF(350, 100, 150, 80);
    case PDFCORE_COMMENT_HIGHLIGHT:
        return QRectF(350, 220, 150, 40);
    case PDFCORE_COMMENT_PENCIL:
        return QRectF(350, 300, 150, 60);
    case PDFCORE_COMMENT_STAMP:
        return QRectF(100, 500, 100, 40);
    case PDFCORE_COMMENT_TYPEWRITER:
        return QRectF(100, 600, 200, 40);
    default:
        return QRectF(350, 600, 30, 30);
    }
}

// Answers false at the first step that fails, and the file at path is written only by the save at
// the end.
bool WriteEditDocument(const QString& path, int pageCount)
{
    // The engine may not have been started yet by a document core.
    if (PDFCORE_Init(nullptr) != 1)
        return false;
    // Pages with real content streams, as files have them.
    PdfFixtures::Spec spec;
    spec.pageCount = pageCount;
    spec.pageSize = QSizeF(kA4.width, kA4.height);
    const QString base = path + QStringLiteral(".base.pdf");
    if (!PdfFixtures::WriteDocument(base, spec))
        return false;
    PdfDocument doc(true);
    const int loaded = doc.LoadFile(base.toUtf8().constData(), "");
    // Removed before the result is looked at, so a failed load leaves no base file behind.
    QFile::remove(base);
    if (loaded != 0)
        return false;
    // Four different corners make a flipped or turned picture recognisable. Declared before the
    // bitmap, it also outlives it.
    QImage picture(2, 2, QImage::Format_RGBA8888);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(1, 0, Qt::green);
    picture.setPixelColor(0, 1, Qt::blue);
    picture.setPixelColor(1, 1, Qt::yellow);
    PdfBitmapPtr bitmap(
        PDFCORE_CreateBitmapFromData(2, 2, PDFCORE_BITMAP_RGBA, picture.constBits(), picture.bytesPerLine()));
    const QRectF image = ImageRect();
    // A bitmap that could not be made counts as id 0, the same as a refused image.
    const int32_t imageId = bitmap ? doc.AddImage(0, bitmap.get(),
                                                  {float(image.left()), float(image.top()),
                                                   float(image.right()), float(image.bottom())})
                                   : 0;
    if (imageId == 0) {
        qInfo("the engine refused the image");
        return false;
    }
    PDFCORE_LINK_INFO link{};
    doc.GetPageId(0, &link.pageId);
    const QRectF area = LinkRect();
    link.rect = {float(area.left()), float(area.top()), float(area.right()), float(area.bottom())};
    PdfActionPtr action(CreateAction(PDFCORE_ACTION_URI));
    SetActionUrl(action.get(), "https://example.org/start");
    if (doc.AddLink(0, link, action.get()).num <= 0) {
        qInfo("the engine refused the link");
        return false;
    }
    const QRectF r = CommentCell(PDFCORE_COMMENT_RECTANGLE);
    const QRectF h = CommentCell(PDFCORE_COMMENT_HIGHLIGHT);
    const QRectF p = CommentCell(PDFCORE_COMMENT_PENCIL);
    // The chain stops at the first refused comment and nothing is saved. Rectangles get four
    // corners, highlights two opposite ones, the pencil a diagonal of three points, and the others
    // the top left of their cell.
    const bool added =
        AddComment(doc, PDFCORE_COMMENT_RECTANGLE,
                   {{P(r.left(), r.top()), P(r.right(), r.top()), P(r.right(), r.bottom()),
                     P(r.left(), r.bottom())}}) &&
        AddComment(doc, PDFCORE_COMMENT_HIGHLIGHT, {{P(h.left(), h.top()), P(h.right(), h.bottom())}}) &&
        AddComment(doc, PDFCORE_COMMENT_PENCIL,
                   {{P(p.left(), p.top()), P(p.center().x(), p.center().y()), P(p.right(), p.bottom())}}) &&
        AddComment(doc, PDFCORE_COMMENT_STAMP, {{P(100, 500)}}) &&
        AddComment(doc, PDFCORE_COMMENT_TYPEWRITER, {{P(100, 600)}}) &&
        AddComment(doc, PDFCORE_COMMENT_STICKY_NOTE, {{P(350, 600)}});
    return added && doc.Save(path.toUtf8().constData()) == 0;
}

PDFCORE_OBJECT_ID CommentOfType(PdfDocument& doc, int page, int type)
{
    for (const PDFCORE_COMMENT_INFO& info : doc.GetCommentInfoList(page)) {
        if (info.type == type)
            return info.id;
    }
    return PDFCORE_OBJECT_ID{0, 0};
}

int32_t FirstImage(PdfDocument& doc, int page, QPointF centre)
{
    PDFCORE_PAGE_ELEMENT element{};
    // The hit test only tries the document's lock, which a renderer of an open view may hold for a
    // moment; ask again until it answers.
    QDeadlineTimer deadline(5000);
    // A false answer is asked again for up to 5 seconds, whatever its cause, and the calling
    // thread is blocked meanwhile.
    while (!doc.GetPageElementAtPos(page, P(centre.x(), centre.y()), &element)) {
        if (deadline.hasExpired())
            return 0;
        QThread::msleep(2);
    }
    // Another kind of element at the point counts as no image.
    return element.kind == PDFCORE_ELEMENT_IMAGE ? element.index : 0;
}

QImage ImageOf(PdfDocument& doc, int page, int32_t imageId)
{
    PdfBitmapPtr bitmap = doc.GetImageBitmap(page, &imageId);
    if (!bitmap)
        return QImage();
    // Formats other than RGBA are read as four bytes per pixel with the last one ignored.
    const QImage::Format format = PDFCORE_GetBitmapFormat(bitmap.get()) == PDFCORE_BITMAP_RGBA
                                      ? QImage::Format_RGBA8888
                                      : QImage::Format_RGBX8888;
    // This image only wraps the bitmap's memory, which is freed on return, hence the deep copy.
    return QImage(PDFCORE_GetBitmapData(bitmap.get()), PDFCORE_GetBitmapWidth(bitmap.get()),
                  PDFCORE_GetBitmapHeight(bitmap.get()), PDFCORE_GetBitmapStride(bitmap.get()), format)
        .copy();
}

} // namespace ViewEditFixture
