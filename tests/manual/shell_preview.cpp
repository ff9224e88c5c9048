// Shows the default-viewer guide over a main window in the light or the dark skin and saves a
// screenshot of the screen and of the dialog. Run under xvfb-run after a normal build:
//   shell_preview [light|dark] <output folder>
// Build against a build tree (B = the build folder, S = the source tree):
//   g++ -std=c++17 -fPIC -I$S/src/main/shell -I$S/src/main/settings -I$S/src/main/home -I$S/src/core \
//       -I$S/src/control -I$S/src/platform/oxbase -I$S/src/pdf/widget -I$S/src/pdf/widget/util -I$S/src/pdf \
//       -I$S/src/tools $(pkg-config --cflags Qt5Widgets) $S/tests/manual/shell_preview.cpp \
//       $B/res/CMakeFiles/KorvanResources.dir/KorvanResources_autogen/*/qrc_korvan_res.cpp.o \
//       $B/lib/libKorvanApp.a -L$B/bin -Wl,-rpath,$B/bin -lOxPDF -lOxCore -lOxControl -lOxBase \
//       -lpdfcore_sdk -lKvTools $(pkg-config --libs Qt5Widgets Qt5Network Qt5Svg) -lunwind -o shell_preview
#include <assocguidbox.h>
#include <mainview.h>
#include <oxapplication.h>

#include <QDir>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    const bool dark = argc > 1 && QString::fromLatin1(argv[1]) == QLatin1String("dark");
    const QString out = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::currentPath();
    app.SetCurrentSkin(dark ? QStringLiteral("Dark") : QStringLiteral("Light"));
    const QString tag = dark ? QStringLiteral("dark") : QStringLiteral("light");

    MainView window;
    window.resize(1100, 720);
    window.move(0, 0);
    window.show();
    AssocGuidBox guide(&window);
    guide.SetFilePath(out + QStringLiteral("/missing.pdf"));
    QTimer::singleShot(800, [&] {
        guide.ShowMask(&window, false);
        guide.show();
    });
    QTimer::singleShot(2000, [&] {
        window.screen()->grabWindow(0, 0, 0, 1100, 720).save(out + QStringLiteral("/assoc_%1.png").arg(tag));
        guide.grab().save(out + QStringLiteral("/assoc_%1_dialog.png").arg(tag));
        app.quit();
    });
    return app.exec();
}
