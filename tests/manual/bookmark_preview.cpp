// Shows a document window on the Bookmarks page and saves pictures of the page:
//   bookmark_preview <Light|Dark> <file.pdf> <out prefix>
// writes <prefix>_window.png (the window with the tree, a bookmark selected and renamed in place),
// <prefix>_menu.png (the tree's context menu) and, for a document without bookmarks,
// <prefix>_window.png shows the empty state. Built against a finished build of the project.
#include "sidebar/bookmarkpage.h"
#include "sidebar/coutlineview.h"
#include "window/mainbox.h"
#include "window/mainboxui.h"

#include <oxapplication.h>

#include <QContextMenuEvent>
#include <QMenu>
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
    top.resize(1200, 760);
    auto* layout = new QVBoxLayout(&top);
    layout->setContentsMargins(0, 0, 0, 0);
    int error = 0;
    QVariantMap options{{"zoom", -2}, {"leftSideIndex", 1}};
    QWidget* box = MainBox::CreatePdfBox(&top, QString::fromLocal8Bit(argv[2]), options, error);
    if (!box)
        return 3;
    auto* window = static_cast<MainBox*>(box);
    layout->addWidget(box);
    top.show();

    const QString prefix = QString::fromLocal8Bit(argv[3]);
    COutlineView* tree = window->UiForTest().GetBookmarkPage()->GetTreeView();
    QTimer::singleShot(1500, &top, [&] {
        if (tree->model() && tree->model()->rowCount() > 1) {
            tree->expand(tree->model()->index(1, 0));
            tree->setCurrentIndex(tree->model()->index(1, 0));
        }
    });
    QTimer::singleShot(2500, &top, [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), tree->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(tree->viewport(), &event);
    });
    QTimer::singleShot(3500, &top, [&] {
        tree->GetContextMenu()->grab().save(prefix + QStringLiteral("_menu.png"));
        tree->GetContextMenu()->hide();
        if (tree->model() && tree->model()->rowCount() > 2) {
            tree->setCurrentIndex(tree->model()->index(2, 0));
            tree->RenameBookmark();
        }
    });
    QTimer::singleShot(4500, &top, [&] {
        top.grab().save(prefix + QStringLiteral("_window.png"));
        app.quit();
    });
    const int rc = app.exec();
    delete box;
    MainBox::DestroyPDF();
    return rc;
}
