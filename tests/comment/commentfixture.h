#pragma once
// A document view for the comment suites: the view shown offscreen at a fixed size on a fixture
// document the test wrote, with the answers the document window would give to the comment module's
// questions (author, colours, pen, shape, stamp, attachment file).

#include "cpdfwidget.h"

#include <pdfcore.h>

#include <QColor>
#include <QPolygonF>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class CPdfCore;
class CommentModule;
class PdfDocument;

// What the answers to the module's questions are.
struct CommentAnswers
{
    QString author = QStringLiteral("Tester");
    QColor markupColor = QColor(255, 0, 128);
    float penWidth = 3;
    float penOpacity = 1;
    QColor penColor = QColor(0, 0, 255);
    float borderWidth = 2;
    float shapeOpacity = 1;
    QColor borderColor = QColor(255, 0, 0);
    QColor fillColor = QColor(0, 255, 0);
    bool fill = false;
    int stampIndex = -1;
    QString stampPath;
    QString stampLanguage = QStringLiteral("English");
    QSize stampSize = QSize(120, 40);
    QString attachmentPath;
};

class CommentFixture
{
public:
    // Writes a document of pageCount pages of size pageSize (points), opens it in a view of the given
    // size and connects the answers. False when anything failed.
    bool Open(int pageCount = 3, const QSizeF& pageSize = QSizeF(612, 792),
              const QSize& viewSize = QSize(900, 700));
    // Opens an existing file the same way.
    bool OpenFile(const QString& path, const QSize& viewSize = QSize(900, 700));

    // Waits until the page renderer is idle; false when it stays busy.
    bool WaitForRenders();

    CPdfWidget& View() { return *m_view; }
    CPdfCore& Core();
    CommentModule& Module();
    PdfDocument& Document();
    QString Path() const { return m_path; }
    QString Dir() const { return m_dir.path(); }
    CommentAnswers answers;

private:
    void Answer();

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<CPdfWidget> m_view;
};

namespace CommentTest {

// Adds a comment of the type through the engine on page index page over rect (page points) and
// answers its id (zero when the engine refused). Shapes get their outline as points, notes,
// attachments and stamps their top-left anchor.
PDFCORE_OBJECT_ID AddComment(PdfDocument& doc, int page, int type, const QRectF& rect);
// A file attachment comment embedding the file at path, its icon's corner at the page point.
PDFCORE_OBJECT_ID AddAttachment(PdfDocument& doc, int page, const QPointF& at, const QString& path);
// The page's comments of the type (0 for all).
QList<PDFCORE_COMMENT_INFO> Comments(PdfDocument& doc, int page, int type = 0);
QRectF RectOf(const PDFCORE_COMMENT_INFO& info);

} // namespace CommentTest
