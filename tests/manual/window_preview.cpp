// Shows a document window on a real display and saves a picture of it:
//   window_preview <Light|Dark> <file.pdf> <out.png> [tab id] [left side page: -1 none, 0 to 3]
// Built against a finished build of the project (see CMakeLists.txt: KORVAN_BUILD_DIR).
#include "window/mainbox.h"

#include <oxapplication.h>

#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    app.SetCurrentLanguage(QStringLiteral("English"));
    app.SetCurrentSkin(QString::fromLocal8Bit(argv[1]));

    QWidget top;
    top.setObjectName(QStringLiteral("preview_top"));
    top.resize(1400, 860);
    auto* layout = new QVBoxLayout(&top);
    layout->setContentsMargins(0, 0, 0, 0);
    int error = 0;
    QVariantMap options{{"zoom", -2}};
    if (argc > 5)
        options.insert(QStringLiteral("leftSideIndex"), QByteArray(argv[5]).toInt());
    QWidget* window = MainBox::CreatePdfBox(&top, QString::fromLocal8Bit(argv[2]), options, error);
    if (!window)
        return 3;
    layout->addWidget(window);
    top.show();
    if (argc > 4)
        static_cast<MainBox*>(window)->HandleToolID(QByteArray(argv[4]).toInt());

    const QString out = QString::fromLocal8Bit(argv[3]);
    QTimer::singleShot(3000, &top, [&] {
        top.grab().save(out);
        app.quit();
    });
    const int rc = app.exec();
    delete window;
    MainBox::DestroyPDF();
    return rc;
}
