// Shows a document window on one of its side pages and saves a picture of the window:
//   sidepages_preview <Light|Dark> <file.pdf> <out.png> <annots|attachments|properties|textproperties>
// annots: the Annotations page with the first comment current and its menu open; attachments: the
// Attachments page with the first card selected; properties: the Properties page for the first
// picture of page 1 (its empty state when the page has none); textproperties: the Properties page for
// the first text block down the middle of page 1. Built against a finished build.
#include "cpdfcore.h"
#include "elementmodule.h"
#include "pdfdocument.h"
#include "sidebar/attachmentpage.h"
#include "sidebar/cattachmentlistview.h"
#include "sidebar/ccommentlistview.h"
#include "sidebar/commentpage.h"
#include "view/cpdfwidget.h"
#include "window/mainbox.h"
#include "window/mainboxui.h"

#include <oxapplication.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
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
    const QString mode = QString::fromLocal8Bit(argv[4]);

    QWidget top;
    top.resize(1200, 760);
    auto* layout = new QVBoxLayout(&top);
    layout->setContentsMargins(0, 0, 0, 0);
    int error = 0;
    QVariantMap options{{"zoom", -2}};
    if (mode == QLatin1String("annots"))
        options.insert("leftSideIndex", 2);
    else if (mode == QLatin1String("attachments"))
        options.insert("leftSideIndex", 3);
    QWidget* box = MainBox::CreatePdfBox(&top, QString::fromLocal8Bit(argv[2]), options, error);
    if (!box)
        return 3;
    auto* window = static_cast<MainBox*>(box);
    layout->addWidget(box);
    top.show();
    const MainBoxUi& ui = window->UiForTest();
    QMenu* menu = nullptr;

    QTimer::singleShot(1000, &top, [&] {
        if (mode == QLatin1String("annots")) {
            if (!ui.GetCommentPage()->isVisible())
                ui.buttonComment->click();
            CCommentListView* list = ui.GetCommentPage()->GetListView();
            if (list->model() && list->model()->rowCount() > 1) {
                list->setCurrentIndex(list->model()->index(1, 0));
                const QRect row = list->visualRect(list->model()->index(1, 0));
                menu = list->GetContextMenu();
                QTimer::singleShot(300, &top, [list, row] {
                    QContextMenuEvent event(QContextMenuEvent::Mouse, row.center(),
                                            list->viewport()->mapToGlobal(row.center()));
                    QCoreApplication::sendEvent(list->viewport(), &event);
                });
            }
        } else if (mode == QLatin1String("attachments")) {
            if (!ui.GetAttachmentPage()->isVisible())
                ui.buttonAttachment->click();
            CAttachmentListView* list = ui.GetAttachmentPage()->GetListView();
            if (list->model() && list->model()->rowCount() > 0)
                list->setCurrentIndex(list->model()->index(0, 0));
        } else if (mode == QLatin1String("textproperties")) {
            // The first text block found down the middle of page 1.
            CPdfCore* core = ui.pdfWidget->GetPdfCore();
            PDFCORE_PAGE_ELEMENT element{};
            core->GetElementModule()->SetEditMode(-1);
            for (float y = 60; y < 800; y += 10)
                if (core->GetDocument()->GetPageElementAtPos(0, PDFCORE_POINT{300, y}, &element) &&
                    element.kind == PDFCORE_ELEMENT_TEXT_BLOCK) {
                    core->GetElementModule()->SelectElement(1, element);
                    core->GetElementModule()->SetTextBlockFocus(QPointF(300, y)); // the caret gives the style
                    break;
                }
            QMetaObject::invokeMethod(window, "SlotPdfWidgetUpdateProperty", Q_ARG(bool, true));
        } else {
            CPdfCore* core = ui.pdfWidget->GetPdfCore();
            PDFCORE_PAGE_ELEMENT element{};
            if (core->GetDocument()->GetPageElementAtPos(0, PDFCORE_POINT{200, 150}, &element) &&
                element.kind == PDFCORE_ELEMENT_IMAGE) {
                core->GetElementModule()->SetEditMode(-1);
                core->GetElementModule()->SelectElement(1, element);
            }
            QMetaObject::invokeMethod(window, "SlotPdfWidgetUpdateProperty", Q_ARG(bool, true));
        }
    });
    QTimer::singleShot(2500, &top, [&] {
        QImage shot = top.grab().toImage();
        if (menu && menu->isVisible()) {
            QPainter painter(&shot);
            painter.drawPixmap(top.mapFromGlobal(menu->pos()), menu->grab());
            menu->hide();
        }
        shot.save(QString::fromLocal8Bit(argv[3]));
        app.quit();
    });
    const int rc = app.exec();
    delete box;
    MainBox::DestroyPDF();
    return rc;
}
