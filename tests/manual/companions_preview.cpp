// The document window's find bar and banners in a skin, with a real search on a document:
//   companions_preview shot <light|dark> <document.pdf> <word> <output.png>
// and the images they use, drawn into both skins:
//   companions_preview icons <repo>/res/skin
#include "cbannerwidget.h"
#include "cflattabwidget.h"
#include "common/cpageeditor.h"
#include "cpdfcore.h"
#include "cprogresspanel.h"
#include "displaymodule.h"
#include "searchmodule.h"
#include "searchpanel.h"

#include <cskinmgr.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A file that can't be opened gives an empty string, so a missing sheet adds nothing and raises no
// error.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// The skin's sheets as the application builds them, read from the source tree.
QString SkinSheet(const QString& skin)
{
    const QString root = QStringLiteral(KORVAN_RES_DIR "/skin/") + skin;
    const QJsonObject list = QJsonDocument::fromJson(ReadText(root + "/qss.json").toUtf8()).object();
    const QMap<QString, QString> variables =
        CSkinMgr::ParseStyleVariables(ReadText(root + "/qss/style.qss").toUtf8());
    QString sheet;
    // "win" comes first, then the modules in the order of qss.json. Order matters, since of two
    // equally specific rules the later one wins. A list "core,common" gives win, core, common.
    for (const QString& module : (QStringLiteral("win,") + list.value("qss").toString()).split(',')) {
        QString text = ReadText(root + QStringLiteral("/qss/%1.qss").arg(module));
        // Turns resource paths into paths in the source tree, so no compiled resources are needed
        // for them: url(:/a.png) becomes url(ROOT/resoures/a.png), with ROOT standing for root.
        text.replace(QStringLiteral("url(:/"), QStringLiteral("url(") + root + QStringLiteral("/resoures/"));
        CSkinMgr::ReplaceStyleVariables(text, variables);
        sheet += text;
    }
    return sheet;
}

// One drawing: name becomes the file name and body the SVG markup that Render places inside a
// shared svg element, which supplies size, colour and line style.
struct Icon
{
    const char* name;
    const char* body;
};

// 24 x 24 line drawings, written 48 x 48 so they stay sharp on 2x screens.
const Icon kIcons[] = {
    {"panel_close", "<path d='M7 7l10 10M17 7L7 17'/>"},
    {"side_down", "<path d='M7 10l5 5 5-5'/>"},
    {"side_up", "<path d='M7 14l5-5 5 5'/>"},
};

// Draws the icon in one colour and saves it. The 24 unit view box is stretched over 48 pixels, so
// the 1.6 stroke comes out 3.2 pixels wide.
bool Render(const Icon& icon, const char* color, const QString& path)
{
    const QString svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48' "
                                       "viewBox='0 0 24 24' fill='none' stroke='%1' stroke-width='1.6' "
                                       "stroke-linecap='round' stroke-linejoin='round'>%2</svg>")
                            .arg(QLatin1String(color), QLatin1String(icon.body));
    QSvgRenderer renderer(svg.toUtf8());
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    // An invalid SVG paints nothing; checking the renderer first reports that as a failure and
    // keeps a blank picture from being saved.
    return renderer.isValid() && image.save(path);
}

// Writes five pictures per skin: three normal ones, and a disabled one for each side_ icon. It
// stops at the first failure and returns 1 as the exit code; pictures written before that stay.
int DrawIcons(const QString& skinRoot)
{
    struct Skin
    {
        const char* name;
        const char* normal;
        const char* disabled;
    };
    const Skin skins[] = {{"light", "#3c3c43", "#bdbdc2"}, {"dark", "#e6e6ea", "#6a6a70"}};
    for (const Skin& skin : skins) {
        const QString folder = QStringLiteral("%1/%2/resoures/mainbox/search").arg(skinRoot, skin.name);
        QDir().mkpath(folder);
        for (const Icon& icon : kIcons) {
            const QString base = folder + '/' + icon.name;
            if (!Render(icon, skin.normal, base + ".png"))
                return 1;
            if (QByteArray(icon.name).startsWith("side_") && !Render(icon, skin.disabled, base + "_dis.png"))
                return 1;
        }
    }
    return 0;
}

// Builds the window from the real widgets, starts the search and returns the exit code of the
// event loop. The picture is saved from the handler of the finished search, so without that signal
// the program runs on until the window is closed.
int Shot(const QString& skin, const QString& document, const QString& word, const QString& output)
{
    qApp->setStyle(QStringLiteral("Fusion"));
    qApp->setStyleSheet(SkinSheet(skin));
    auto* window = new QWidget;
    // The name ties the window to the QWidget#MainBox rule below, which keeps that background from
    // spreading to the child widgets.
    window->setObjectName(QStringLiteral("MainBox"));
    window->setAttribute(Qt::WA_StyledBackground);
    window->setStyleSheet(skin == QLatin1String("dark") ? "QWidget#MainBox{background:#1F2024;}"
                                                        : "QWidget#MainBox{background:#F2F3F5;}");
    window->resize(820, 460);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* tabs = new CFlatTabWidget(window);
    for (const char* text : {"View", "Edit", "Convert", "Annotate", "Page", "Protect"})
        tabs->AddTab(QString::fromLatin1(text));
    layout->addWidget(tabs);

    auto* notice = new CBannerWidget(window);
    notice->setObjectName(QStringLiteral("normal_banner"));
    notice->setFixedHeight(36);
    notice->SetText(QStringLiteral("This document was repaired when it was opened. Save it to keep the "
                                   "repaired copy, and the original stays as it was on disk."),
                    QString());
    layout->addWidget(notice);
    auto* permission = new CBannerWidget(window);
    permission->setObjectName(QStringLiteral("widget_banner"));
    permission->setFixedHeight(36);
    permission->SetText(QStringLiteral("This document is protected: editing and annotating are restricted."),
                        QStringLiteral("Enter Password"));
    layout->addWidget(permission);
    layout->addStretch();
    auto* pageBox = new CPageEditor(window);
    pageBox->SetPageCount(1151);
    pageBox->SetCurrentPage(37);
    layout->addWidget(pageBox, 0, Qt::AlignHCenter);
    layout->addSpacing(10);

    // The document is given this widget as its view, and it stays hidden: the search gets a real
    // document while the picture shows just the controls.
    auto* viewport = new QWidget(window);
    viewport->resize(800, 600);
    viewport->hide();
    auto* core = new CPdfCore(window);
    if (core->Open(document, QString()) != 0) {
        QTextStream(stderr) << "cannot open " << document << "\n";
        return 1;
    }
    core->GetDisplayModule()->SetupView(viewport, new QScrollBar(Qt::Horizontal, viewport),
                                        new QScrollBar(Qt::Vertical, viewport),
                                        QVariantMap{{QStringLiteral("zoom"), 100}});
    auto* search = new SearchPanel(window);
    search->SetPdfCore(core);
    auto* progress = new CProgressPanel(window);
    progress->SetValue(35);
    // The progress panel and the find bar belong to no layout, so they are placed by hand; this
    // one covers the whole 820 x 460 window.
    progress->setGeometry(0, 0, 820, 460);
    progress->show();

    window->show();
    tabs->SetCurrentIndex(3);
    search->ShowPanel(word);
    search->adjustSize();
    // The width is needed here, so adjustSize comes first. A bar 300 wide in the 820 wide window
    // goes to x 504, which leaves 16 to the right edge.
    search->move(window->width() - search->width() - 16, 120);
    QObject::connect(core->GetSearchModule(), &SearchModule::SignalSearchFinished, window, [=] {
        // Two steps, so the counter shows a hit other than the first.
        core->GetSearchModule()->GotoNextResult();
        core->GetSearchModule()->GotoNextResult();
        QTimer::singleShot(500, window, [=] {
            window->grab().save(output);
            qApp->quit();
        });
    });
    return qApp->exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The counts include the program name, so icons needs exactly one value after it and shot
    // exactly four; other calls print the usage and return 2.
    if (args.size() == 3 && args[1] == QLatin1String("icons"))
        return DrawIcons(args[2]);
    if (args.size() == 6 && args[1] == QLatin1String("shot"))
        return Shot(args[2], args[3], args[4], args[5]);
    QTextStream(stderr) << "usage: companions_preview shot <light|dark> <document.pdf> <word> <output.png>\n"
                           "       companions_preview icons <repo>/res/skin\n";
    return 2;
}
