// Shows the converter window in one state, in the light or the dark skin, and saves a picture:
//   converter_preview <light|dark> <home|running|install|merge|images|office|noimages> <out.png>
//                     <fake plug-in> [language]
// "office" and "noimages" show the empty pages of Office to PDF (with its tool hint) and Image to PDF.
// "running" fills the Compress PDF page with files and starts it against the stand-in plug-in of
// the tests (its "slow" scenario keeps the first file running while the picture is taken).
// Build with -DKORVAN_BUILD_DIR (see CMakeLists.txt); run under xvfb-run.
#include <basepdfitem.h>
#include <basepdftool.h>
#include <cimagelistmodel.h>
#include <commonpdftool.h>
#include <image2pdftool.h>
#include <oxapplication.h>
#include <pdffixtures.h>
#include <pluginpage.h>
#include <toolbox.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// Puts a ToolBox window into the state named on the command line and photographs it from a timer.
// main prepares the surroundings first: temporary data and cache folders, product, skin, language,
// then the plug-in files written here, and creates the window after that. Each state then fills
// its page through AddOperateFile and, where needed, the page object itself. The timers fire
// inside app.exec(), so the click comes at 300 ms and the picture at 1500 ms, after which the
// plug-in folder is removed and the process ends.
void InstallStandIn(const QString& program, const QString& key)
{
    // QFile::copy and open do not create folders, so bin must exist first. The name is joined
    // without a separator, which relies on PluginDirPath() ending in a slash.
    QDir().mkpath(PluginPage::PluginDirPath() + QStringLiteral("bin"));
    // QFile::copy refuses to overwrite, so an earlier copy has to go first; removing a file that
    // isn't there merely returns false.
    QFile::remove(PluginPage::JavaPath());
    QFile::copy(program, PluginPage::JavaPath());
    QFile::setPermissions(PluginPage::JavaPath(), QFile::permissions(program));
    QFile manifest(PluginPage::PluginDirPath() + QStringLiteral("plugin.json"));
    manifest.open(QIODevice::WriteOnly | QIODevice::Truncate);
    manifest.write("{\"version\": \"1.0.0.0\"}");
    // The jar's path receives one line of text, not an archive. Both files are flushed and closed
    // by their destructors on return, before main creates the window.
    QFile settings(PluginPage::JarPath());
    settings.open(QIODevice::WriteOnly | QIODevice::Truncate);
    settings.write("sign_key=" + key.toUtf8() + "\n");
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    QTemporaryDir home;
    // QStandardPaths reads these two variables, so they are set before the application object
    // exists and before a path is asked for.
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    const bool dark = QString::fromLatin1(argv[1]) == QLatin1String("dark");
    const QString state = QString::fromLatin1(argv[2]);
    const QString out = QString::fromLocal8Bit(argv[3]);
    app.SetCurrentSkin(dark ? QStringLiteral("Dark") : QStringLiteral("Light"));
    app.SetCurrentLanguage(argc > 5 ? QString::fromLocal8Bit(argv[5]) : QStringLiteral("English"));
    // "install" and "home" open the same page below; they differ in that "install" leaves the
    // plug-in files out.
    if (state != QLatin1String("install"))
        InstallStandIn(QString::fromLocal8Bit(argv[4]), app.GetAppValue(QStringLiteral("PluginSignKey")));
    // A child process inherits this value, so it must be set before the tool starts one. 30
    // seconds far outlast the 1.5 seconds until the picture.
    qputenv("KV_FAKE_PLUGIN_SLEEP_MS", "30000");

    QTemporaryDir files;
    ToolBox* box = ToolBox::CreateToolBox(nullptr);
    box->show();
    if (state == QLatin1String("home") || state == QLatin1String("install")) {
        box->AddOperateFile(QString(), QString(), QStringLiteral("home"));
    } else if (state == QLatin1String("office") || state == QLatin1String("noimages")) {
        box->AddOperateFile(QString(), QString(),
                            state == QLatin1String("office") ? QStringLiteral("office2pdf")
                                                             : QStringLiteral("image2pdf"));
    } else if (state == QLatin1String("images")) {
        box->AddOperateFile(QString(), QString(), QStringLiteral("image2pdf"));
        auto* page = qobject_cast<Image2PDFTool*>(box->GetBaseTool(BasePDFTool::kTool_Image2PDF));
        const QList<QColor> colours{QColor("#2F6FED"), QColor("#E8662C"), QColor("#17A35B"),
                                    QColor("#8A56E2")};
        for (int i = 0; i < colours.size(); ++i) {
            // Even indexes give portrait images of 200 x 300, odd ones landscape images of 300 x
            // 200.
            QImage image(i % 2 ? 300 : 200, i % 2 ? 200 : 300, QImage::Format_RGB32);
            image.fill(colours[i]);
            const QString path = files.filePath(QStringLiteral("holiday photo %1.png").arg(i + 1));
            image.save(path);
            page->AddFile(path, QString(), true);
        }
        // No conversion runs here: the results are written straight into the model. Rows count
        // from 0, so row 2 is "holiday photo 3.png", which is why its output is named "holiday
        // photo 3.pdf".
        page->Model()->setData(page->Model()->index(2), CImageListModel::kImageState_Completed,
                               CImageListModel::kStateRole);
        page->Model()->setData(page->Model()->index(2), files.filePath(QStringLiteral("holiday photo 3.pdf")),
                               CImageListModel::kOutputPathRole);
        page->Model()->setData(page->Model()->index(3), CImageListModel::kImageState_Failed,
                               CImageListModel::kStateRole);
    } else {
        // This branch takes "running", "merge" and any state name not matched above; all but
        // "merge" open the compress page.
        const bool merge = state == QLatin1String("merge");
        box->AddOperateFile(QString(), QString(),
                            merge ? QStringLiteral("merge") : QStringLiteral("compress"));
        auto* page = qobject_cast<CommonPDFTool*>(
            box->GetBaseTool(merge ? BasePDFTool::kTool_MergePDF : BasePDFTool::kTool_CompressPDF));
        const QStringList names{"annual report slow.pdf", "budget 2027.pdf",
                                "minutes of the board meeting.pdf", "Übersicht.pdf"};
        for (const QString& name : names) {
            PdfFixtures::WriteDocument(files.filePath(name), 3);
            page->AddFile(files.filePath(name), QString(), true);
        }
        page->ItemAt(2)->SetChecked(false);
        // The start button is clicked for "merge" too. The picture follows 1200 ms later, while
        // the first file, the one with "slow" in its name, is being worked on.
        QTimer::singleShot(300,
                           [page] { page->findChild<QPushButton*>(QStringLiteral("button_ok"))->click(); });
    }
    QTimer::singleShot(1500, [&] {
        box->grab().save(out);
        app.exit(0);
    });
    const int result = app.exec();
    // std::_Exit runs no destructors and no exit handlers, so this removal has to come before it.
    QDir(PluginPage::PluginDirPath()).removeRecursively();
    std::_Exit(result);
}
