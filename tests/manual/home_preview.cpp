// Shows the start page with its tool tiles (both "new" badges shown) in the light or the dark skin
// and in a language of the edition, and saves a picture of it:
//   home_preview [light|dark] <out.png> [language, e.g. German]
// Build as shell_preview.cpp says (same flags, this file in place of that one).
#include <homepage.h>
#include <oxapplication.h>
#include <oxcheckbox.h>

#include <QTimer>

int main(int argc, char** argv)
{
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    const bool dark = argc > 1 && QString::fromLatin1(argv[1]) == QLatin1String("dark");
    const QString out = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("home.png");
    app.SetCurrentSkin(dark ? QStringLiteral("Dark") : QStringLiteral("Light"));
    app.SetCurrentLanguage(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("English"));
    OxCheckBox::SetMarked(QStringLiteral("new_batch"), false);
    OxCheckBox::SetMarked(QStringLiteral("new_compress"), false);
    HomePage page;
    page.resize(1100, 680);
    page.show();
    QTimer::singleShot(800, [&] {
        page.grab().save(out);
        app.quit();
    });
    return app.exec();
}
