// Shows the print dialog, its progress popup or the margin box on a real document and saves a
// picture of it (the dialog prints to the PDF file, so no printer is needed):
//   print_preview <Light|Dark> <dialog|multiple|booklet|progress|margins> <document.pdf> <out.png> [pages per sheet]
// Built against a finished build of the project (see CMakeLists.txt: KORVAN_BUILD_DIR).
#include "print/marginbox.h"
#include "print/pdfprintbox.h"
#include "print/printprogresswidget.h"

#include <oxapplication.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

// Clicks the buttons whose label matches exactly. Labels depend on the language, so the texts
// passed in rely on main selecting English, and a text without a match does nothing.
void ClickText(QWidget* box, const QString& text)
{
    for (QPushButton* button : box->findChildren<QPushButton*>())
        if (button->text() == text)
            button->click();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    app.SetCurrentLanguage(QStringLiteral("English"));
    app.SetCurrentSkin(QString::fromLocal8Bit(argv[1]));
    const QString which = QString::fromLocal8Bit(argv[2]);
    std::unique_ptr<QWKDialog> dialog;
    if (which == QLatin1String("margins")) {
        auto* box = new MarginBox;
        // Serves only as a source for a page layout; nothing is printed. The margins are left,
        // top, right and bottom in millimetres: 12.7 is half an inch, 6.35 a quarter, and the
        // bottom is zero.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageMargins(QMarginsF(12.7, 4.23, 6.35, 0), QPageLayout::Millimeter);
        box->SetPageLayout(printer.pageLayout());
        dialog.reset(box);
    } else {
        // Static because the box is handed a pointer to the list, which must stay valid. It is set
        // before the box is created.
        static const QStringList printers{QStringLiteral("Office Laser"), QStringLiteral("Colour Inkjet")};
        PdfPrintBox::SetPrintersForTest(&printers);
        auto* box = new PdfPrintBox;
        if (!box->Init(nullptr, QString::fromLocal8Bit(argv[3]), QString(), 0))
            return 3;
        if (which == QLatin1String("multiple")) {
            ClickText(box, QStringLiteral("Multiple"));
            const QString count = argc > 5 ? QString::fromLocal8Bit(argv[5]) : QStringLiteral("4");
            // The list for pages per sheet is recognised by its entry "16". A count that isn't
            // offered makes findText return -1, which clears the selection.
            for (QComboBox* list : box->findChildren<QComboBox*>())
                if (list->findText(QStringLiteral("16")) >= 0)
                    list->setCurrentIndex(list->findText(count));
        } else if (which == QLatin1String("booklet")) {
            ClickText(box, QStringLiteral("Booklet"));
        }
        if (which == QLatin1String("progress")) {
            // Waits until the dialog is shown at its final size, since the popup copies that size
            // to cover it. As a child of the box it appears in the dialog's picture, taken at 2.5
            // seconds.
            QTimer::singleShot(800, box, [box] {
                auto* popup = new PrintProgressWidget(box);
                popup->Start(QStringLiteral("cplusplus.pdf"), 12);
                popup->SetProgress(5, 12);
                popup->move(0, 0);
                popup->resize(box->size());
                popup->show();
            });
        }
        dialog.reset(box);
    }
    dialog->resize(dialog->sizeHint());
    dialog->show();
    const QString out = QString::fromLocal8Bit(argv[4]);
    QTimer::singleShot(2500, dialog.get(), [&] {
        dialog->grab().save(out);
        app.quit();
    });
    return app.exec();
}
