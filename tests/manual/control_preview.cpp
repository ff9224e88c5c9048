// Shows a main window with its title bar and, over it, a modal dialog with title bar, mask, error
// tip and edits, styled by the skin's sheets read from the source tree; saves a screenshot.
//   control_preview [light|dark] [output.png]
#include "cclearedit.h"
#include "cerrorwidget.h"
#include "creddotbutton.h"
#include "cstyleedit.h"
#include "cwindowtitlebar.h"
#include "qwkdialog.h"
#include "qwkdialogbar.h"
#include "qwkmainwindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// The skin's modules with images taken from the source tree and the style variables filled in.
QString SkinSheet(const QString& skin)
{
    const QString root = QStringLiteral(KORVAN_RES_DIR "/skin/") + skin;
    QString sheet;
    for (const char* module : {"win", "core", "common", "control"}) {
        QString text = ReadText(root + QStringLiteral("/qss/%1.qss").arg(QLatin1String(module)));
        sheet += text.replace(QStringLiteral("url(:/"),
                              QStringLiteral("url(") + root + QStringLiteral("/resoures/"));
    }
    // Matches a definition such as "@define accent #E0383E;" and captures accent and #E0383E. A
    // value can't contain white space, so a definition with a value of several words doesn't
    // match.
    const QRegularExpression define(QStringLiteral("@define\\s+(\\w+)\\s+([\\S]+)\\s*;"));
    auto it = define.globalMatch(ReadText(root + QStringLiteral("/qss/style.qss")));
    while (it.hasNext()) {
        const auto match = it.next();
        // Works on the joined sheet, so one replacement per variable covers all four modules.
        sheet.replace(QLatin1Char('@') + match.captured(1), match.captured(2));
    }
    return sheet;
}

// The dialog gets window as its parent and the widgets get the dialog, so the caller deletes
// nothing. The title bar already exists in the dialog and is put into the content layout here.
QWKDialog* MakeDialog(QWidget* window)
{
    auto* dialog = new QWKDialog(window);
    auto* layout = new QVBoxLayout(dialog->contentWidget());
    layout->setContentsMargins(0, 0, 0, 16);
    layout->addWidget(dialog->titleBar());
    dialog->titleBar()->SetTitle(QStringLiteral("Protect with a password: a long title that gets elided"),
                                 true);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 8, 20, 0);
    body->setSpacing(10);
    auto* password = new CStyleEdit(dialog);
    password->setText(QStringLiteral("secret"));
    password->setFixedHeight(32);
    auto* name = new CClearEdit(dialog);
    name->setText(QStringLiteral("report.pdf"));
    name->setFixedHeight(32);
    body->addWidget(new QLabel(QStringLiteral("Password"), dialog));
    body->addWidget(password);
    body->addWidget(new QLabel(QStringLiteral("File name"), dialog));
    body->addWidget(name);
    body->addStretch();
    layout->addLayout(body);
    dialog->resize(420, 300);
    // The tip is kept out of the layouts so that it can float over the body. It is placed at x 106
    // with a maximum width of 300, so it ends by 406, inside the 420 wide dialog.
    auto* tip = new CErrorWidget(dialog);
    tip->SetWidgetMaxWidth(300);
    tip->SetErrText(QStringLiteral("The passwords do not match."));
    tip->ShowAnimation(false);
    tip->move(106, 236);
    return dialog;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString skin = args.size() > 1 ? args.at(1) : QStringLiteral("light");
    const QString output = args.size() > 2 ? args.at(2) : QStringLiteral("control_preview.png");
    // The sheet is set before the first widget is made, so the widgets have the skin's rules from
    // the start.
    app.setStyleSheet(SkinSheet(skin));

    QWKMainWindow window;
    // The cast checks nothing at run time: it relies on the window's title bar being a
    // CWindowTitleBar.
    auto* bar = static_cast<CWindowTitleBar*>(window.titleBar());
    bar->AddWidgetToLeft(new QLabel(QStringLiteral("Korvan")), 0);
    auto* message = new CRedDotButton;
    message->setText(QStringLiteral("Messages"));
    bar->AddToolButton(message);
    bar->AddSeparator();
    auto* central = new QLabel(QStringLiteral("Document area"));
    central->setAlignment(Qt::AlignCenter);
    central->setStyleSheet(
        QStringLiteral("background:%1;").arg(skin == QLatin1String("dark") ? "#2B2D32" : "#FFFFFF"));
    window.setCentralWidget(central);
    window.setGeometry(40, 40, 800, 560);
    window.show();

    QWKDialog* dialog = MakeDialog(&window);
    dialog->ShowMask(&window, false);
    // The offset is half of the 420 x 300 set in MakeDialog and must change with it. With the
    // window at 40,40 and 800 x 560 the centre is 439,319, so the dialog goes to 229,169.
    dialog->move(window.geometry().center() - QPoint(210, 150));
    dialog->open();

    QTimer::singleShot(800, [&] {
        QScreen* screen = QGuiApplication::primaryScreen();
        // The 900 x 640 screen area takes in the whole window, which ends at 840,600, along with
        // the mask and the dialog lying over it.
        screen->grabWindow(0, 0, 0, 900, 640).save(output);
        // The dialog alone, rendered with its translucent shadow margin (a screen without a
        // compositing manager shows that margin black).
        dialog->grab().save(QString(output).replace(QStringLiteral(".png"), QStringLiteral("_dialog.png")));
        if (auto* tip = dialog->findChild<CErrorWidget*>())
            qInfo("tip %d,%d %dx%d visible %d", tip->x(), tip->y(), tip->width(), tip->height(), tip->isVisible());
        app.quit();
    });
    return app.exec();
}
