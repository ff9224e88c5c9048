// The page grid of a document window's Page tab, in one state, saved as a picture of the screen:
//   pagegrid_preview <Light|Dark> <file.pdf> <out.png> <grid|many|hover|popup|scrolled|empty>
// many: pages 2-4 and 7 selected; hover: the pointer over the third tile; popup: the range box's
// list open; scrolled: the grid scrolled half way; empty: nothing selected, the range box's hint showing.
// Built against a finished build of the project.
#include "sidebar/cpagelistview.h"
#include "window/mainbox.h"
#include "window/mainboxui.h"

#include <oxapplication.h>

#include <QComboBox>
#include <QCursor>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    app.SetCurrentLanguage(QStringLiteral("English"));
    app.SetCurrentSkin(QString::fromLocal8Bit(argv[1]));

    QWidget top;
    top.setObjectName(QStringLiteral("preview_top"));
    top.setGeometry(0, 0, 1400, 860);
    auto* layout = new QVBoxLayout(&top);
    layout->setContentsMargins(0, 0, 0, 0);
    int error = 0;
    auto* window = static_cast<MainBox*>(
        MainBox::CreatePdfBox(&top, QString::fromLocal8Bit(argv[2]), {{"zoom", -2}}, error));
    if (!window)
        return 3;
    layout->addWidget(window);
    top.show();
    QCursor::setPos(1390, 5);
    window->HandleToolID(3);

    const QString state = QString::fromLocal8Bit(argv[4]);
    const MainBoxUi& ui = window->UiForTest();
    QTimer::singleShot(1500, &top, [&] {
        if (state == QLatin1String("many")) {
            ui.pageRange->setEditText(QStringLiteral("2-4,7"));
            ui.pageList->SelectPageRange(QStringLiteral("2-4,7"));
        } else if (state == QLatin1String("hover")) {
            const QRect tile = ui.pageList->visualRect(ui.pageList->model()->index(2, 0));
            QCursor::setPos(ui.pageList->viewport()->mapToGlobal(tile.center()));
        } else if (state == QLatin1String("popup")) {
            ui.pageRange->showPopup();
        } else if (state == QLatin1String("empty")) {
            ui.pageList->clearSelection();
            ui.pageRange->setEditText(QString());
        } else if (state == QLatin1String("scrolled")) {
            QScrollBar* bar = ui.pageList->verticalScrollBar();
            bar->setValue(bar->maximum() / 2);
        }
    });
    const QString out = QString::fromLocal8Bit(argv[3]);
    QTimer::singleShot(3500, &top, [&] {
        QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1400, 860).save(out);
        app.quit();
    });
    const int rc = app.exec();
    delete static_cast<QWidget*>(window);
    MainBox::DestroyPDF();
    return rc;
}
