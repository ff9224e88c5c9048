// Shows one annotation tool panel over a document on a real display and saves a picture of the
// screen around it:
//   panels_preview <Light|Dark> <panel> <document.pdf> <out.png>
// panel: commenttoolbar | imagetoolbar | textprops | textblock | note | markup | markupcomment |
//        pencil | pencilcustom | shape | shapeedit | stamp | stampgerman | palette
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

#include <cpdfcore.h>
#include <cpdfwidget.h>

#include <oxapplication.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

int main(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    const QString which = QString::fromLocal8Bit(argv[2]);
    app.SetCurrentLanguage(which == QLatin1String("stampgerman") ? QStringLiteral("German")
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
    view->SetupPdf(std::move(core), QVariantMap());

    std::unique_ptr<QWidget> top;
    QWidget* shown = nullptr;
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
        panel->SetProperty(3, 0.6f, which == QLatin1String("pencilcustom") ? QColor(20, 120, 200) : QColor(255, 104, 95));
        top.reset(panel);
    } else if (which.startsWith(QLatin1String("shape"))) {
        auto* panel = new ShapePropertyPanel;
        panel->SetProperty(20, 2, 0.8f, QColor(81, 168, 255), QColor(30, 200, 180), true);
        panel->SetShapeSelectVisible(which == QLatin1String("shape"));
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
    if (top) {
        top->move(window.mapToGlobal(at));
        top->show();
        shown = top.get();
    } else {
        shown->show();
        shown->raise();
    }
    const QString out = QString::fromLocal8Bit(argv[4]);
    QTimer::singleShot(1500, &app, [&] {
        const QRect area = QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size()).adjusted(-40, -40, 40, 40);
        QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(out);
        app.quit();
    });
    return app.exec();
}
