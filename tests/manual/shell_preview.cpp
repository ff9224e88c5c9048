// Shows a main window with its main menu open, then the default-viewer guide over it, in the light
// or the dark skin and in a language of the edition (English when none is given), and saves a
// screenshot of the screen with the menu, of the screen with the guide and of the guide alone.
// Run under xvfb-run after a normal build:
//   shell_preview [light|dark] <output folder> [language, e.g. German]
// Build against a build tree (B = the build folder, S = the source tree):
//   g++ -std=c++17 -fPIC -I$S/src/main/shell -I$S/src/main/settings -I$S/src/main/home -I$S/src/core \
//       -I$S/src/control -I$S/src/platform/oxbase -I$S/src/pdf/widget -I$S/src/pdf/widget/util -I$S/src/pdf \
//       -I$S/src/tools $(pkg-config --cflags Qt5Widgets) $S/tests/manual/shell_preview.cpp \
//       $B/res/CMakeFiles/KorvanResources.dir/KorvanResources_autogen/*/qrc_korvan_res.cpp.o \
//       $B/lib/libKorvanApp.a -L$B/bin -Wl,-rpath,$B/bin -lOxPDF -lOxCore -lOxControl -lOxBase \
//       -lpdfcore_sdk -lKvTools $(pkg-config --libs Qt5Widgets Qt5Network Qt5Svg) -o shell_preview
#include <assocguidbox.h>
#include <mainview.h>
#include <oxapplication.h>

#include <QDir>
#include <QMenu>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    const bool dark = argc > 1 && QString::fromLatin1(argv[1]) == QLatin1String("dark");
    const QString out = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::currentPath();
    app.SetCurrentSkin(dark ? QStringLiteral("Dark") : QStringLiteral("Light"));
    const QString language = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("English");
    app.SetCurrentLanguage(language);
    const QString tag = (dark ? QStringLiteral("dark") : QStringLiteral("light")) +
                        (language == QLatin1String("English") ? QString() : QLatin1Char('_') + language);

    MainView window;
    window.resize(1100, 720);
    window.move(0, 0);
    window.show();
    QMenu* menu = window.Menus().MainMenu(&window);
    QTimer::singleShot(500, [&] { menu->popup(QPoint(700, 44)); });
    QTimer::singleShot(1000, [&] {
        window.screen()->grabWindow(0, 0, 0, 1100, 720).save(out + QStringLiteral("/menu_%1.png").arg(tag));
        menu->hide();
    });
    AssocGuidBox guide(&window);
    guide.SetFilePath(out + QStringLiteral("/missing.pdf"));
    QTimer::singleShot(1200, [&] {
        guide.ShowMask(&window, false);
        guide.show();
    });
    QTimer::singleShot(2400, [&] {
        window.screen()->grabWindow(0, 0, 0, 1100, 720).save(out + QStringLiteral("/assoc_%1.png").arg(tag));
        guide.grab().save(out + QStringLiteral("/assoc_%1_dialog.png").arg(tag));
        app.quit();
    });
    return app.exec();
}
