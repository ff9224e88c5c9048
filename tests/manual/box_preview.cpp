// Shows the message box or the confirmation box on a real display and saves a picture:
//   box_preview <Light|Dark> <message|question|check> <out.png>
// Built against a finished build of the project (see CMakeLists.txt: KORVAN_BUILD_DIR).
#include <oxapplication.h>
#include <oxcheckbox.h>
#include <oxmessagebox.h>

#include <QMessageBox>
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

    // Whatever is neither "message" nor "question" falls into the last branch, so a misspelt name
    // shows the confirmation box rather than an error.
    const QString which = QString::fromLocal8Bit(argv[2]);
    // Held through the common base, so the code below can show and grab either class. Declared
    // after app and therefore destroyed before it, as widgets must be.
    std::unique_ptr<QWKDialog> dialog;
    if (which == QLatin1String("message")) {
        dialog = std::make_unique<OxMessageBox>(
            true, nullptr, QString(), QStringLiteral("The file you are trying to open doesn't exist."),
            QString(), QMessageBox::Ok);
    } else if (which == QLatin1String("question")) {
        dialog = std::make_unique<OxMessageBox>(
            true, nullptr, QString(), QStringLiteral("Do you want to save the changes to \"report.pdf\"?"),
            QStringLiteral("Your changes will be lost if you don't save them."), QStringLiteral("Cancel"),
            QStringLiteral("Don't Save"), QStringLiteral("Save"));
    } else {
        dialog = std::make_unique<OxCheckBox>(
            true, nullptr, QString(), QStringLiteral("Close all 3 tabs of this window?"),
            QStringLiteral("Don't ask again"), QStringLiteral("Cancel"), QStringLiteral("OK"));
    }
    dialog->show();
    const QString out = QString::fromLocal8Bit(argv[3]);
    // The event loop has to run for the dialog to be painted, so the grab waits a second. The
    // captures by reference hold because main stays inside exec until quit.
    QTimer::singleShot(1000, dialog.get(), [&] {
        dialog->grab().save(out);
        app.quit();
    });
    return app.exec();
}
