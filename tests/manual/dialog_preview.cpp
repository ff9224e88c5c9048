// Shows one document dialog on a real display and saves a picture of it:
//   dialog_preview <Light|Dark> <goto|properties> <out.png>
// Built against a finished build of the project (see CMakeLists.txt: KORVAN_BUILD_DIR).
#include "dialog/docproperty.h"
#include "dialog/gotobox.h"

#include <oxapplication.h>

#include <QSizeF>
#include <QTimer>

#include <memory>

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    app.SetCurrentLanguage(QStringLiteral("English"));
    app.SetCurrentSkin(QString::fromLocal8Bit(argv[1]));

    const QString which = QString::fromLocal8Bit(argv[2]);
    std::unique_ptr<QWKDialog> dialog;
    if (which == QLatin1String("goto")) {
        auto* box = new GotoBox;
        box->SetPageInfo(5, 40);
        dialog.reset(box);
    } else {
        dialog = std::make_unique<DocProperty>(
            nullptr, QVariantMap{{"file", QStringLiteral("Annual report of the northern region 2025.pdf")},
                                 {"author", QStringLiteral("Jane Doe")},
                                 {"creation_date", QStringLiteral("03/07/2021 14:05:09")},
                                 {"mod_date", QStringLiteral("-")},
                                 {"creator", QStringLiteral("Writer")},
                                 {"producer", QStringLiteral("A PDF producer")},
                                 {"major_version", 1},
                                 {"minor_version", 7},
                                 {"file_size", QStringLiteral("1.2 MB")},
                                 {"page_count", 40},
                                 {"page_size", QSizeF(595.276, 841.89)}});
    }
    dialog->show();
    const QString out = QString::fromLocal8Bit(argv[3]);
    QTimer::singleShot(1000, dialog.get(), [&] {
        dialog->grab().save(out);
        app.quit();
    });
    return app.exec();
}
