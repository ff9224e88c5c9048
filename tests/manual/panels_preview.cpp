// Shows one annotation tool panel over a document on a real display and saves a picture of the
// screen around it:
//   panels_preview <Light|Dark> <panel> <document.pdf> <out.png>
// panel: commenttoolbar | imagetoolbar | textprops | textblock | note | markup | markupcomment |
//        pencil | pencilcustom | shape | shapeedit | stamp | stampgerman | palette |
//        placed | placedgerman
// "placed" shows the stamp chooser beside the view after a dozen of its tiles were clicked and placed
// on the page with the stamp tool (the view shows them as the program draws them); the document
// with the placed stamps is also saved as <out.png>.pdf, for other readers to draw.
// Built against a finished build of the project (see CMakeLists.txt: KORVAN_BUILD_DIR).
#include "panel/ccolorpalette.h"
#include "panel/colorpropertypanel.h"
#include "panel/colorspinhslider.h"
#include "panel/commenttoolbar.h"
#include "panel/imagetoolbar.h"
#include "panel/notepanel.h"
#include "panel/pencilpropertypanel.h"
#include "panel/shapepropertypanel.h"
#include "panel/stamppanel.h"
#include "panel/textpropertypanel.h"

#include <commentmodule.h>
#include <cpdfcore.h>
#include <cpdfwidget.h>
#include <displaymodule.h>
#include <pdfdocument.h>

#include <oxapplication.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

// Each panel word leads to one branch, which leaves its panel either in shown, as a child of the
// view, or in top, as a window of its own. Exit codes tell the failures apart: 2 too few
// arguments, 3 document not opened, 4 unknown panel, 5 stamp tile not found, 6 document not saved.
int main(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    const QString which = QString::fromLocal8Bit(argv[2]);
    // The language hangs on the end of the panel word, so stampgerman and placedgerman share the
    // branches of stamp and placed. It is set before any panel is built.
    app.SetCurrentLanguage(which.endsWith(QLatin1String("german")) ? QStringLiteral("German")
                                                                   : QStringLiteral("English"));
    app.SetCurrentSkin(QString::fromLocal8Bit(argv[1]));

    // The document behind the panel.
    auto core = std::make_unique<CPdfCore>();
    if (core->Open(QString::fromLocal8Bit(argv[3]), QString()) != 0)
        return 3;
    QWidget window;
    window.setObjectName(QStringLiteral("preview"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new CPdfWidget(&window);
    layout->addWidget(view);
    window.setGeometry(0, 0, 1000, 760);
    window.show();
    // The view takes over the document, and core is null from here on. Later steps must reach it
    // through GetPdfCore.
    view->SetupPdf(std::move(core), QVariantMap());

    // Owns a panel that has no parent. Toolbars created with the view as parent are deleted by the
    // view and must not be put here. The pointer shown never owns anything.
    std::unique_ptr<QWidget> top;
    QWidget* shown = nullptr;
    // Used as a position inside the view for child panels, and mapped from the window to the
    // screen for separate ones.
    const QPoint at(260, 180);
    if (which == QLatin1String("commenttoolbar")) {
        auto* bar = new CommentToolbar(view);
        bar->SetButtonsVisible(29);
        bar->move(at);
        shown = bar;
    } else if (which == QLatin1String("imagetoolbar")) {
        auto* bar = new ImageToolbar(view);
        bar->move(at);
        shown = bar;
    } else if (which == QLatin1String("textprops") || which == QLatin1String("textblock")) {
        auto* bar = new TextPropertyPanel(view);
        bar->SetAlignPropertyVisible(which == QLatin1String("textblock"));
        // Starts from the default style and changes three entries, so the panel still receives a
        // complete style.
        QVariantMap style = TextPropertyPanel::GetDefaultTextStyle();
        style.insert(QStringLiteral("bold"), true);
        style.insert(QStringLiteral("red"), 0.8f);
        style.insert(QStringLiteral("alignment"), 1);
        bar->SetTextStyle(style);
        bar->move(at);
        shown = bar;
    } else if (which == QLatin1String("note")) {
        auto* note = new NotePanel;
        note->SetNote(QStringLiteral("Ann Example"), QStringLiteral("12/14/2026 15:04:11"),
                      QStringLiteral("Check the figures on this page\nbefore the meeting."));
        top.reset(note);
    } else if (which.startsWith(QLatin1String("markup"))) {
        auto* panel = new ColorPropertyPanel;
        panel->SetColor(8, QColor(QStringLiteral("#FFF066")));
        panel->SetCommentButtonsVisible(which == QLatin1String("markupcomment"));
        top.reset(panel);
    } else if (which.startsWith(QLatin1String("pencil"))) {
        auto* panel = new PencilPropertyPanel;
        // The normal colour is #FF685F, one of the presets for which panel_icons draws a button.
        // The custom one, (20, 120, 200), is not among those presets.
        panel->SetProperty(
            3, 0.6f, which == QLatin1String("pencilcustom") ? QColor(20, 120, 200) : QColor(255, 104, 95));
        top.reset(panel);
    } else if (which.startsWith(QLatin1String("shape"))) {
        auto* panel = new ShapePropertyPanel;
        // The first colour is the preset #51A8FF, while the second, (30, 200, 180), matches no
        // preset.
        panel->SetProperty(20, 2, 0.8f, QColor(81, 168, 255), QColor(30, 200, 180), true);
        panel->SetShapeSelectVisible(which == QLatin1String("shape"));
        top.reset(panel);
    } else if (which.startsWith(QLatin1String("placed"))) {
        auto* panel = new StampPanel;
        panel->setPopup(false);
        // The view asks for the stamp by emitting a signal with reference arguments. Both objects
        // live in one thread, so the lambda runs as a direct call and has filled in the values
        // when the emit returns.
        QObject::connect(view, &CPdfWidget::SignalGetStampProperty, panel,
                         [panel](int& index, QString& image, QString& language, QSize& size) {
                             panel->GetCurrentStamp(index, image, language, size);
                         });
        // Set before the loop, so all twelve points are converted at the same zoom.
        view->SetZoom(75);
        // These numbers are the ends of the tiles' object names, such as stamp_102. A number
        // without a tile ends the run with code 5, so the list must follow the names the panel
        // gives.
        const int tiles[] = {1, 3, 5, 8, 10, 11, 13, 19, 23, 102, 104, 110};
        for (int i = 0; i < 12; ++i) {
            auto* tile = panel->findChild<QPushButton*>(QStringLiteral("stamp_%1").arg(tiles[i]));
            if (!tile)
                return 5;
            // The tile is clicked before the tool is selected and the mouse released, so the panel
            // already holds the new stamp when the view asks for it.
            tile->click();
            view->SetCommentTool(22);
            // Two columns of six on the page: i = 7 gives x = 400 and y = 90 + 110 * 1 = 200, and
            // the lowest row is at y = 640.
            const QPointF point(i < 6 ? 130 : 400, 90 + 110 * (i % 6));
            // MouseRelease takes view coordinates, so the page point is converted first, as the
            // centre of a 1 x 1 rectangle on page 1.
            const QPoint onView = view->GetPdfCore()
                                      ->GetDisplayModule()
                                      ->PageRectToViewport(1, QRectF(point, QSizeF(1, 1)))
                                      .center()
                                      .toPoint();
            view->GetPdfCore()->GetCommentModule()->MouseRelease(onView.x(), onView.y());
        }
        view->GetPdfCore()->GetCommentModule()->SelectComment(0, PDFCORE_OBJECT_ID{}, false);
        const QString saved = QString::fromLocal8Bit(argv[4]) + QStringLiteral(".pdf");
        // Saved before the event loop starts, so the PDF is written even though the picture is
        // taken later. Zero means success.
        if (view->GetPdfCore()->GetDocument()->Save(saved.toUtf8().constData()) != 0)
            return 6;
        top.reset(panel);
    } else if (which.startsWith(QLatin1String("stamp"))) {
        auto* panel = new StampPanel;
        panel->setPopup(false);
        top.reset(panel);
    } else if (which == QLatin1String("palette")) {
        auto* frame = new QWidget;
        frame->setObjectName(QStringLiteral("palette_frame"));
        auto* box = new QVBoxLayout(frame);
        auto* palette = new CColorPalette(6, frame);
        // Steps of 24 degrees give hues from 0 to 336, so fifteen colours go once round the wheel
        // without repeating the first.
        for (int i = 0; i < 15; ++i)
            palette->addColor(QColor::fromHsv(i * 24, 200, 230));
        palette->setFixedSize(240, 90);
        auto* row = new ColorSpinHSlider(QStringLiteral("Value"), frame);
        row->setRange(0.0, 1.0);
        row->setGradient(Qt::black, Qt::white);
        row->setValue(0.625);
        box->addWidget(palette);
        box->addWidget(row);
        frame->resize(320, 160);
        top.reset(frame);
    } else {
        return 4;
    }
    const bool placed = which.startsWith(QLatin1String("placed"));
    if (top) {
        // A separate window is moved in screen coordinates. For the placed stamps it stands 10
        // pixels to the right of the document window and leaves the page uncovered.
        top->move(placed ? window.mapToGlobal(QPoint(window.width() + 10, 0)) : window.mapToGlobal(at));
        top->show();
        shown = top.get();
    } else {
        // A child created after its parent was shown stays hidden until show is called, and raise
        // puts it above the other children of the view.
        shown->show();
        shown->raise();
    }
    const QString out = QString::fromLocal8Bit(argv[4]);
    QTimer::singleShot(1500, &app, [&] {
        // A margin of 40 pixels brings the surroundings into the picture. For the placed stamps
        // the area grows to include the whole document window, which lies beside the panel.
        QRect area = QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size()).adjusted(-40, -40, 40, 40);
        if (placed)
            area = area.united(QRect(window.mapToGlobal(QPoint(0, 0)), window.size()));
        // Grabs the screen and not the widget, because the document behind a separate panel
        // belongs to another window. Anything else covering that area would be in the picture too.
        QGuiApplication::primaryScreen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .save(out);
        app.quit();
    });
    return app.exec();
}
