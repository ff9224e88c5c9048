// Shows one document dialog on a real display and saves a picture of it:
//   dialog_preview <Light|Dark> <goto|properties|link|link_web|picker|coloreditor|colorpick> <out.png>
//                  [document.pdf]
// (picker needs a document: the link dialog with its page picker open over it; colorpick is the
// link dialog's colour editor picking from the screen, saved as a picture of the whole screen)
// Built against a finished build of the project (see CMakeLists.txt: KORVAN_BUILD_DIR).
#include "dialog/docproperty.h"
#include "dialog/gotobox.h"
#include "dialog/linkbox.h"
#include "dialog/pageselectbox.h"
#include "panel/ccoloreditor.h"

#include <cpdfcore.h>

#include <oxapplication.h>

#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QScreen>
#include <QSizeF>
#include <QTimer>

#include <memory>

// Builds the dialog named by the second argument, shows it, and lets a timer save the picture and
// quit the event loop. "coloreditor" and "colorpick" have timers and a loop of their own and
// return early; the other names only prepare a dialog and share the ending below. Button clicks
// are also timed, because they need a shown window and a running loop. Exit code 2 means too few
// arguments, 3 a document that did not open.
int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    app.SetCurrentLanguage(QStringLiteral("English"));
    // The argument is passed on unchanged, so it has to be spelled as the skin's name, with its
    // capital letter.
    app.SetCurrentSkin(QString::fromLocal8Bit(argv[1]));

    const QString which = QString::fromLocal8Bit(argv[2]);
    std::unique_ptr<QWKDialog> dialog;
    std::unique_ptr<CPdfCore> core;
    std::unique_ptr<CColorEditor> editor;
    if (which == QLatin1String("coloreditor")) {
        editor = std::make_unique<CColorEditor>(nullptr);
        editor->setCurrentColor(QColor(182, 203, 222), false, false);
        editor->move(100, 100);
        editor->show();
        const QString out = QString::fromLocal8Bit(argv[3]);
        // The editor is the timer's context object, so the callback is dropped if the editor is
        // gone. Capturing by reference works because exec() below returns before these locals end.
        QTimer::singleShot(1000, editor.get(), [&] {
            editor->grab().save(out);
            app.quit();
        });
        return app.exec();
    }
    if (which == QLatin1String("colorpick")) {
        auto* box = new LinkBox;
        dialog.reset(box);
        box->move(200, 100);
        box->show();
        // The delays in this branch count from about the same moment: the editor opens at 300 ms,
        // its picker starts at 800, the cursor moves at 1600 and the screen is saved at 2500. A
        // step needs the result of the one before it, so keep the order when changing a delay.
        QTimer::singleShot(300, box,
                           [box] { box->findChild<QPushButton*>(QStringLiteral("color_custom"))->click(); });
        QTimer::singleShot(800, box, [box] {
            // The editor was opened by the click, so no pointer to it is at hand; it is found
            // among the top-level windows, and hidden ones are skipped.
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* editor = qobject_cast<CColorEditor*>(widget); editor && editor->isVisible())
                    editor->findChild<QPushButton*>(QStringLiteral("button_picker"))->click();
        });
        // With the box at (200, 100) and no window frame, this is screen point (450, 220), well
        // inside the 900 x 700 area saved below.
        QTimer::singleShot(1600, box, [box] { QCursor::setPos(box->mapToGlobal(QPoint(250, 120))); });
        const QString out = QString::fromLocal8Bit(argv[3]);
        QTimer::singleShot(2500, box, [&app, out] {
            // Window 0 is the whole screen, so the picture includes what other windows show;
            // box->grab() would draw the box alone.
            QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 900, 700).save(out);
            app.quit();
        });
        return app.exec();
    }
    if (which.startsWith(QLatin1String("link")) || which == QLatin1String("picker")) {
        auto* box = new LinkBox;
        // The document is optional here: without one, core stays empty and SetDocument receives a
        // null pointer.
        if (argc > 4) {
            core = std::make_unique<CPdfCore>();
            if (core->Open(QString::fromLocal8Bit(argv[4]), QString()) != 0)
                return 3;
        }
        box->SetDocument(core.get(), 3, 40);
        // QVariant keeps the type of each literal: 2.0f is stored as a float, 2 as an int.
        if (which == QLatin1String("link_web"))
            box->SetLinkProperty({{"border_width", 2.0f},
                                  {"border_style", 2},
                                  {"red", 0.1f},
                                  {"green", 0.5f},
                                  {"blue", 0.3f},
                                  {"action_type", 18},
                                  {"link_url", "https://example.org"}});
        dialog.reset(box);
        // The click waits for the loop, when the box is already shown. Even if it starts a nested
        // loop, the 1000 ms timer below still fires.
        if (which == QLatin1String("picker"))
            QTimer::singleShot(
                200, box, [box] { box->findChild<QPushButton*>(QStringLiteral("button_link"))->click(); });
    } else if (which == QLatin1String("goto")) {
        auto* box = new GotoBox;
        box->SetPageInfo(5, 40);
        dialog.reset(box);
    } else {
        // Any name not matched above ends here too, not just "properties". The values are fixed
        // samples, so no document is opened.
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
    // Started after show(), this leaves the dialog a second to lay itself out and paint.
    QTimer::singleShot(1000, dialog.get(), [&] {
        dialog->grab().save(out);
        app.quit();
    });
    return app.exec();
}
