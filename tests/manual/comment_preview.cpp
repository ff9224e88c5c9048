// Comments on the document view in both skins: a rectangle being drawn with the shape tool, the
// selected rectangle with its frame and handles, an ink comment selected by its rectangle, a
// highlight selected (frame only), a stamp selected. Saves OUT_PREFIX_<skin>_<case>.png.
#include "commentmodule.h"
#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "displaymodule.h"
#include "imageview.h"
#include "oxapplication.h"
#include "pdfdocument.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTextStream>
#include <QThread>

namespace {

// Runs pending events for at least ms milliseconds, since this program never calls exec: timers,
// posted events and queued paints are handled here. The short sleep keeps the loop from taking a
// whole processor core.
void Settle(CPdfWidget& view, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    // repaint draws at once, where update would leave the change waiting for a later event pass.
    view.viewport()->repaint();
}

bool Shot(QWidget& widget, const QString& path)
{
    const bool ok = widget.grab().save(path);
    QTextStream(stdout) << path << (ok ? " written\n" : " FAILED\n");
    return ok;
}

// Sends the event straight to the target, so it has been handled on return. The button fields
// follow Qt's rule: a move names no button and reports the held ones, while a release names the
// left button and no longer lists it as held.
void Mouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Adds a comment at page index 0 and returns the id found in info after AddComment. The point list
// refers to the memory of points, which lives until this function returns.
PDFCORE_OBJECT_ID Add(PdfDocument* doc, int type, std::vector<PDFCORE_POINT> points, float width = 2)
{
    PDFCORE_COMMENT_INFO info{};
    info.type = type;
    info.borderWidth = width;
    info.color = PDFCORE_COLOR{0.1f, 0.3f, 0.9f};
    info.fillColor = PDFCORE_COLOR{1, 0.9f, 0.2f};
    info.opacity = 1;
    if (type == PDFCORE_COMMENT_STAMP) {
        info.icon = 7;
        info.stampLanguage = 2;
        info.stampWidth = 150;
        info.stampHeight = 50;
    }
    PDFCORE_POINT_LIST list{points.data(), int32_t(points.size()), 0};
    info.pointLists = &list;
    info.pointListCount = 1;
    static char author[] = "Preview";
    info.author = author;
    doc->AddComment(0, &info);
    return info.id;
}

} // namespace

int main(int argc, char** argv)
{
    OxApplication app(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "usage: comment_preview FILE.pdf OUT_PREFIX\n";
        return 2;
    }
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    // Each skin opens the file anew, so the comments added for Light don't appear again under
    // Dark.
    for (const QString& skin : {QStringLiteral("Light"), QStringLiteral("Dark")}) {
        app.SetCurrentSkin(skin);
        auto core = std::make_unique<CPdfCore>();
        if (core->Open(file, QString()) != 0) {
            QTextStream(stderr) << "cannot open " << file << "\n";
            return 1;
        }
        PdfDocument* doc = core->GetDocument();
        const PDFCORE_OBJECT_ID rect = Add(doc, 20, {{80, 300}, {260, 300}, {260, 400}, {80, 400}});
        const PDFCORE_OBJECT_ID ink =
            Add(doc, 9, {{320, 320}, {360, 380}, {400, 330}, {440, 390}, {480, 340}}, 3);
        const PDFCORE_OBJECT_ID mark = Add(doc, 8, {{70, 80}, {300, 110}});
        const PDFCORE_OBJECT_ID stamp = Add(doc, 22, {{300, 460}});
        CPdfWidget view;
        view.resize(900, 700);
        view.show();
        // The comments are added before this line because core is empty after the move; from here
        // on the core is reached through the view.
        view.SetupPdf(std::move(core), QVariantMap{{QStringLiteral("displayMode"), 1}});
        Settle(view, 1500);
        CommentModule* comments = view.GetPdfCore()->GetCommentModule();
        DisplayModule* display = view.GetPdfCore()->GetDisplayModule();

        // A rectangle half drawn: the pointer is still down.
        view.SetCommentTool(PDFCORE_COMMENT_ELLIPSE);
        const QPointF onPage = display->GetPageViewportRect(1).center();
        comments->MouseMove(int(onPage.x()), int(onPage.y()));
        QWidget* surface = comments->GetOverlay()->viewport();
        // Where a page point lies depends on layout and zoom, so the positions are worked out
        // after the view has settled, and the events below are sent in viewport coordinates.
        const QPoint from =
            comments->GetOverlay()->mapFromScene(display->PagePointToScene(1, QPointF(340, 160)));
        const QPoint to =
            comments->GetOverlay()->mapFromScene(display->PagePointToScene(1, QPointF(520, 260)));
        Mouse(surface, QEvent::MouseButtonPress, from, Qt::LeftButton);
        Mouse(surface, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        Mouse(surface, QEvent::MouseMove, to, Qt::LeftButton);
        // No release has been sent yet, so this picture shows the shape in progress. The release
        // follows it, and the next picture shows the result.
        Settle(view, 300);
        Shot(view, QStringLiteral("%1_%2_drawing.png").arg(prefix, skin));
        Mouse(surface, QEvent::MouseButtonRelease, to, Qt::NoButton);
        Settle(view, 600);
        Shot(view, QStringLiteral("%1_%2_drawn.png").arg(prefix, skin));

        for (const auto& [name, id] : {std::make_pair("rectangle", rect), std::make_pair("ink", ink),
                                       std::make_pair("highlight", mark), std::make_pair("stamp", stamp)}) {
            comments->SelectComment(1, id, false);
            Settle(view, 400);
            // With the prefix out, the ink pass for Light writes out_Light_ink.png. The three
            // arguments go in together, so a %2 inside the prefix isn't taken for a placeholder.
            Shot(view, QStringLiteral("%1_%2_%3.png").arg(prefix, skin, QString::fromLatin1(name)));
        }
        comments->SelectComment(0, PDFCORE_OBJECT_ID{}, false);
    }
    return 0;
}
