/*
 * Gives a comment test a real PDF in a live view, and helpers that read and write comments
 * directly in the document. Opening runs in a fixed order: the core loads the file, the view is
 * shown and takes the core over, the signal answers are connected, and the call returns once
 * rendering is idle. Core, module and document are all reached through the view, so they can be
 * used only after a successful open. The answers are read when a signal arrives, so a test may
 * change them between actions.
 */
#include "commentfixture.h"

#include "commentmodule.h"
#include "cpagerender.h"
#include "cpdfcore.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QtTest>

#include <vector>

// The file goes into the fixture's temporary directory under a fixed name, so a second call writes
// to the same path. If writing fails, no view is created.
bool CommentFixture::Open(int pageCount, const QSizeF& pageSize, const QSize& viewSize)
{
    if (!m_dir.isValid())
        return false;
    PdfFixtures::Spec spec;
    spec.pageCount = pageCount;
    spec.pageSize = pageSize;
    const QString path = m_dir.filePath(QStringLiteral("comments.pdf"));
    return PdfFixtures::WriteDocument(path, spec) && OpenFile(path, viewSize);
}

bool CommentFixture::OpenFile(const QString& path, const QSize& viewSize)
{
    // The core is opened before any member changes, so a file that fails to open leaves the
    // earlier path and view in place.
    auto core = std::make_unique<CPdfCore>();
    if (core->Open(path, QString()) != 0)
        return false;
    m_path = path;
    // Replacing the view destroys the previous one, so references taken from the fixture before
    // this call must not be used afterwards.
    m_view = std::make_unique<CPdfWidget>();
    m_view->resize(viewSize);
    m_view->show();
    m_view->SetupPdf(std::move(core), QVariantMap());
    // Connected after SetupPdf, so a question the view asks during setup gets no answer from the
    // fixture.
    Answer();
    return WaitForRenders();
}

bool CommentFixture::WaitForRenders()
{
    // The hit test under the pointer answers "nothing" while a renderer holds the document.
    CPageRender* render = Core().GetPageRender();
    // qWaitFor keeps processing events while it polls, for up to 30 seconds, so queued work in
    // this thread can still run.
    return QTest::qWaitFor([render] { return !render->IsBusy(); }, 30000);
}

CPdfCore& CommentFixture::Core()
{
    return *m_view->GetPdfCore();
}

CommentModule& CommentFixture::Module()
{
    return *Core().GetCommentModule();
}

PdfDocument& CommentFixture::Document()
{
    return *Core().GetDocument();
}

void CommentFixture::Answer()
{
    // The lambdas fill in the emitter's own variables through references, which works because
    // sender and receiver share a thread and the call is direct. They also capture this, so the
    // fixture must stay at its address. As the last member, m_view is destroyed first, while the
    // answers and the directory still exist.
    CPdfWidget* view = m_view.get();
    QObject::connect(view, &CPdfWidget::SignalGetUserName, view,
                     [this](QString& name) { name = answers.author; });
    // The comment type is ignored: all markup types get the same colour.
    QObject::connect(view, &CPdfWidget::SignalGetColorProperty, view,
                     [this](PDFCORE_COMMENT_TYPE, QColor& color) { color = answers.markupColor; });
    QObject::connect(view, &CPdfWidget::SignalGetPencilProperty, view,
                     [this](float& width, float& opacity, QColor& color) {
                         width = answers.penWidth;
                         opacity = answers.penOpacity;
                         color = answers.penColor;
                     });
    QObject::connect(view, &CPdfWidget::SignalGetShapeProperty, view,
                     [this](float& width, float& opacity, QColor& border, QColor& fill, bool& isFill) {
                         width = answers.borderWidth;
                         opacity = answers.shapeOpacity;
                         border = answers.borderColor;
                         fill = answers.fillColor;
                         isFill = answers.fill;
                     });
    QObject::connect(view, &CPdfWidget::SignalGetStampProperty, view,
                     [this](int& index, QString& path, QString& language, QSize& size) {
                         index = answers.stampIndex;
                         path = answers.stampPath;
                         language = answers.stampLanguage;
                         size = answers.stampSize;
                     });
}

namespace CommentTest {

PDFCORE_OBJECT_ID AddComment(PdfDocument& doc, int page, int type, const QRectF& rect)
{
    PDFCORE_COMMENT_INFO info{};
    info.type = type;
    // QRectF's right and bottom are origin plus size, so QRectF(100, 100, 120, 80) becomes left
    // 100, top 100, right 220, bottom 180.
    info.rect =
        PDFCORE_RECT{float(rect.left()), float(rect.top()), float(rect.right()), float(rect.bottom())};
    info.borderWidth = 2;
    info.color = PDFCORE_COLOR{0, 0, 1};
    info.fillColor = PDFCORE_COLOR{1, 1, 0};
    info.opacity = 1;
    std::vector<PDFCORE_POINT> points;
    switch (type) {
    case PDFCORE_COMMENT_LINE:
    case PDFCORE_COMMENT_ARROW:
        points = {{float(rect.left()), float(rect.top())}, {float(rect.right()), float(rect.bottom())}};
        break;
    case PDFCORE_COMMENT_STICKY_NOTE:
    case PDFCORE_COMMENT_FILE_ATTACHMENT:
    case PDFCORE_COMMENT_STAMP:
    case PDFCORE_COMMENT_TYPEWRITER:
        points = {{float(rect.left()), float(rect.top())}};
        break;
    case PDFCORE_COMMENT_HIGHLIGHT:
    case PDFCORE_COMMENT_UNDERLINE:
    case PDFCORE_COMMENT_STRIKEOUT:
    case PDFCORE_COMMENT_SQUIGGLY:
        points = {{float(rect.left()), float(rect.top())}, {float(rect.right()), float(rect.bottom())}};
        break;
    // A V-shaped stroke: for the same rectangle it runs (100, 100), (160, 180), (220, 100),
    // touching all four sides.
    case PDFCORE_COMMENT_PENCIL:
        points = {{float(rect.left()), float(rect.top())},
                  {float(rect.center().x()), float(rect.bottom())},
                  {float(rect.right()), float(rect.top())}};
        break;
    // Types not named above get the four corners, starting at the top left and going round by the
    // top right. The first corner is not repeated at the end.
    default:
        points = {{float(rect.left()), float(rect.top())},
                  {float(rect.right()), float(rect.top())},
                  {float(rect.right()), float(rect.bottom())},
                  {float(rect.left()), float(rect.bottom())}};
        break;
    }
    if (type == PDFCORE_COMMENT_STAMP) {
        info.icon = 7;
        info.stampLanguage = 2;
        // The casts drop fractions, so a width of 120.9 is passed as 120.
        info.stampWidth = int(rect.width());
        info.stampHeight = int(rect.height());
    }
    if (type == PDFCORE_COMMENT_FILE_ATTACHMENT)
        info.icon = 1;
    // The list points into the vector and info points to the list, so neither may change or go out
    // of scope before doc.AddComment returns.
    PDFCORE_POINT_LIST list{points.data(), int32_t(points.size()), 0};
    info.pointLists = &list;
    info.pointListCount = 1;
    static char author[] = "Fixture";
    info.author = author;
    if (!doc.AddComment(page, &info))
        return PDFCORE_OBJECT_ID{0, 0};
    return info.id;
}

// Unlike AddComment with the attachment type, this passes a file path and leaves the rectangle at
// zero, so the anchor point alone gives the place.
PDFCORE_OBJECT_ID AddAttachment(PdfDocument& doc, int page, const QPointF& at, const QString& path)
{
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_FILE_ATTACHMENT;
    info.icon = 1;
    info.opacity = 1;
    info.color = PDFCORE_COLOR{1.0f, 0.6f, 0.3f};
    PDFCORE_POINT point{float(at.x()), float(at.y())};
    PDFCORE_POINT_LIST list{&point, 1, 0};
    info.pointLists = &list;
    info.pointListCount = 1;
    // The UTF-8 bytes need a named variable: constData() of a temporary would dangle before the
    // document call reads it.
    const QByteArray file = path.toUtf8();
    info.filePath = const_cast<char*>(file.constData());
    static char author[] = "Fixture";
    info.author = author;
    if (!doc.AddComment(page, &info))
        return PDFCORE_OBJECT_ID{0, 0};
    return info.id;
}

QList<PDFCORE_COMMENT_INFO> Comments(PdfDocument& doc, int page, int type)
{
    QList<PDFCORE_COMMENT_INFO> found;
    for (const PDFCORE_COMMENT_INFO& info : doc.GetCommentInfoList(page)) {
        if (type == 0 || info.type == type)
            found << info;
    }
    return found;
}

// Reverses the conversion in AddComment: edges 100, 100, 220, 180 give an origin of (100, 100) and
// a size of 120 by 80.
QRectF RectOf(const PDFCORE_COMMENT_INFO& info)
{
    return QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom));
}

} // namespace CommentTest
