// Shows the rename, encrypt or remove-password dialog on a real display and saves a picture:
//   protect_preview <Light|Dark> <rename|encrypt|encrypt_errors|encrypt_mismatch|decrypt|decrypt_remove>
//   <out.png>
// Built against a finished build of the project (see CMakeLists.txt: KORVAN_BUILD_DIR).
#include "dialog/crenamebox.h"
#include "dialog/decryptbox.h"
#include "dialog/encryptbox.h"

#include <oxapplication.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

// Picks one dialog by the second argument, scripts it into the wanted state with a timer at 200
// ms, and grabs it at 1000 ms. Neither timer can fire before exec() runs the event loop, so the
// scripted input always finds the dialog already shown.
int main(int argc, char** argv)
{
    // Three arguments are read further down, so fewer ends the run with code 2 before an
    // application object exists.
    if (argc < 4)
        return 2;
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    app.SetCurrentLanguage(QStringLiteral("English"));
    app.SetCurrentSkin(QString::fromLocal8Bit(argv[1]));

    const QString which = QString::fromLocal8Bit(argv[2]);
    const QString name = QStringLiteral("Annual report of the northern region 2025.pdf");
    // Declared after app, so it is destroyed first; a widget must not outlive the application
    // object.
    std::unique_ptr<QWKDialog> dialog;
    if (which == QLatin1String("rename")) {
        auto* box = new CRenameBox;
        box->SetNewName(QStringLiteral("/nowhere/") + name);
        dialog.reset(box);
        // A refusal under the field, as after a name that is taken.
        QTimer::singleShot(200, box, [box] { box->ConfirmForTest(QStringLiteral("a/b")); });
    } else if (which.startsWith(QLatin1String("encrypt"))) {
        // All three encrypt words land here. The two suffixed ones only add a timer that fills in
        // the box; plain "encrypt" shows it untouched.
        auto* box = new EncryptBox;
        box->SetEncryptInfo(0x4 | 0x800 | 0x10 | 0x20 | 0x100, QStringLiteral("owner"), QString());
        dialog.reset(box);
        if (which == QLatin1String("encrypt_mismatch")) {
            QTimer::singleShot(200, box, [box] {
                box->findChildren<QCheckBox*>(QStringLiteral("chk_box")).first()->setChecked(true);
                // Several children may share an object name, so first() takes the earliest in
                // child order. The two entries differ in their last letter only, "abc" against
                // "abd".
                box->findChildren<QLineEdit*>(QStringLiteral("line_edit")).first()->setText(QStringLiteral("abc"));
                box->findChildren<QLineEdit*>(QStringLiteral("line_confirm")).first()->setText(QStringLiteral("abd"));
                box->findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
            });
        }
        if (which == QLatin1String("encrypt_errors")) {
            QTimer::singleShot(200, box, [box] {
                box->findChildren<QCheckBox*>(QStringLiteral("chk_box")).first()->setChecked(true);
                // last() addresses the final field of that name, whereas the tick went to the
                // first check box. QLineEdit would cut the 130 characters if its maximum length
                // were shorter.
                box->findChildren<QLineEdit*>(QStringLiteral("line_edit")).last()->setText(QString(130, 'x'));
                box->findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
            });
        }
    } else {
        auto* box = new DecryptBox(name);
        dialog.reset(box);
        QTimer::singleShot(200, box, [box, which] {
            if (which == QLatin1String("decrypt_remove"))
                for (QPushButton* link :
                     box->findChildren<QPushButton*>(QStringLiteral("button_link_underline")))
                    if (link->isVisible()) {
                        link->click();
                        break;
                    } else
                        box->ConfirmForTest(QStringLiteral("wrong"));
        });
    }
    dialog->show();
    const QString out = QString::fromLocal8Bit(argv[3]);
    // Runs 800 ms after the scripted input. Capturing by reference works because exec() keeps
    // main's locals alive until quit() ends the loop.
    QTimer::singleShot(1000, dialog.get(), [&] {
        dialog->grab().save(out);
        app.quit();
    });
    return app.exec();
}
