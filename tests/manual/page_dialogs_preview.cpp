// Shows the page size or the page split dialog on a real document and saves a picture of it:
//   page_dialogs_preview <Light|Dark> <size|size-custom|split|split-full|split-clear> <document.pdf> <out.png>
// "size-custom" shows custom millimetres with the lock on, landscape and a refused Apply;
// "split-full" shows several lines, the current one, and a refused eleventh line; "split-clear"
// shows the line tools disabled after "Clear All".
// Built against a finished build of the project (see CMakeLists.txt: KORVAN_BUILD_DIR).
#include "cpdfcore.h"
#include "dialog/pagesizebox.h"
#include "dialog/pagesplitbox.h"
#include "pdfdocument.h"

#include <customintvalidator.h>
#include <oxapplication.h>

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

QImage PagePicture(CPdfCore& core, int pageIndex)
{
    PdfDocument* document = core.GetDocument();
    const PDFCORE_PAGE_SIZE size = document->GetPageSize(pageIndex);
    if (!(size.width > 0) || !(size.height > 0))
        return QImage();
    const float scale = 600.0f / qMax(size.width, size.height);
    const PDFCORE_RECT area{0, 0, size.width, size.height};
    const PdfBitmapPtr bitmap =
        document->RenderPageBitmap(pageIndex, PDFCORE_BITMAP_RGBA, scale, 0, &area, 0, nullptr);
    if (!bitmap)
        return QImage();
    return QImage(PDFCORE_GetBitmapData(bitmap.get()), PDFCORE_GetBitmapWidth(bitmap.get()),
                  PDFCORE_GetBitmapHeight(bitmap.get()), PDFCORE_GetBitmapStride(bitmap.get()),
                  QImage::Format_RGBX8888)
        .copy();
}

void ClickNamed(QWidget* box, const char* name, const QString& text = QString())
{
    for (QPushButton* button : box->findChildren<QPushButton*>(QLatin1String(name)))
        if (text.isEmpty() || button->text() == text)
            button->click();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    app.SetCurrentLanguage(argc > 5 ? QString::fromLocal8Bit(argv[5]) : QStringLiteral("English"));
    app.SetCurrentSkin(QString::fromLocal8Bit(argv[1]));

    CPdfCore core;
    if (core.Open(QString::fromLocal8Bit(argv[3]), QString()) != 0)
        return 3;
    const QString which = QString::fromLocal8Bit(argv[2]);
    const QVariantMap pages{{"all", false}, {"page_index_list", QVariantList{1, 2, 4}}};
    std::unique_ptr<QWKDialog> dialog;
    if (which.startsWith(QLatin1String("size"))) {
        auto* box = new PageSizeBox;
        QObject::connect(
            box, &PageSizeBox::SignalGetPageThumb, box,
            [&core](int pageNo, QVariant& picture) { picture = PagePicture(core, pageNo - 1); },
            Qt::DirectConnection);
        box->Init(&core, pages, PagePicture(core, 1));
        if (which == QLatin1String("size-custom")) {
            for (QButtonGroup* group : box->findChildren<QButtonGroup*>())
                if (group->button(0) && group->button(0)->text() == QStringLiteral("Fixed Size"))
                    group->button(1)->click();
            ClickNamed(box, "button_landscape");
            QList<QLineEdit*> fields;
            for (QLineEdit* edit : box->findChildren<QLineEdit*>(QStringLiteral("line_edit")))
                if (qobject_cast<const CustomIntValidator*>(edit->validator()))
                    fields << edit;
            // A ratio of 500 : 1, then a width of 1 mm: the lock writes a height of 0 mm.
            fields[0]->setText(QStringLiteral("5000"));
            fields[1]->setText(QStringLiteral("10"));
            ClickNamed(box, "button_keep");
            fields[0]->setText(QStringLiteral("1"));
            ClickNamed(box, "button_ok");
        }
        dialog.reset(box);
    } else {
        auto* box = new PageSplitBox;
        box->Init(&core, pages, PagePicture(core, 1));
        if (which == QLatin1String("split-clear"))
            QTimer::singleShot(300, box, [box] { ClickNamed(box, "split_clear"); });
        if (which == QLatin1String("split-full")) {
            QTimer::singleShot(300, box, [box] {
                for (int i = 0; i < 10; ++i)
                    ClickNamed(box, "button_add", QObject::tr("Add Horizontal Line"));
                ClickNamed(box, "button_add", QObject::tr("Add Vertical Line"));
            });
        }
        dialog.reset(box);
    }
    dialog->show();
    const QString out = QString::fromLocal8Bit(argv[4]);
    QTimer::singleShot(1200, dialog.get(), [&] {
        dialog->grab().save(out);
        app.quit();
    });
    return app.exec();
}
