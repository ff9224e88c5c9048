// The print dialog: opening (through the window's loader, damaged document, no printer), options
// and their rules, sheets and navigation, the preview, printing through the dialog into a PDF file,
// cancelling and failing jobs, the remembered printer, the progress popup and the margin box.
#include "kvtest.h"
#include "modalguard.h"

#include "common/cpageeditor.h"
#include "cprintrender.h"
#include "cprintspooler.h"
#include "marginbox.h"
#include "pdfprintbox.h"
#include "printfixtures.h"
#include "printlayout.h"
#include "printmoduleloader.h"
#include "printprogresswidget.h"
#include "threadspy.h"

#include <cfilechooser.h>
#include <cskinmgr.h>
#include <oxmessagebox.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace PrintFixtures;

namespace {

template <typename T> T* Named(QWidget* root, const QString& text)
{
    for (T* widget : root->findChildren<T*>()) {
        if (widget->text() == text)
            return widget;
    }
    return nullptr;
}

// The list that holds an item of this text.
QComboBox* ListWith(QWidget* root, const QString& item)
{
    for (QComboBox* list : root->findChildren<QComboBox*>()) {
        if (list->findText(item) >= 0)
            return list;
    }
    return nullptr;
}

QSpinBox* SpinWithMaximum(QWidget* root, int maximum, int index)
{
    QList<QSpinBox*> found;
    for (QSpinBox* spin : root->findChildren<QSpinBox*>()) {
        if (spin->maximum() == maximum)
            found << spin;
    }
    return index < found.size() ? found[index] : nullptr;
}

} // namespace

class PrintDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_printers;
    QStringList m_shown;

    QString Fixture(const QString& name, int pages)
    {
        ColourSpec spec;
        spec.colours = DistinctColours(pages);
        const QString path = m_dir.filePath(name);
        return WriteColourDocument(path, spec) ? path : QString();
    }

    void AnswerBoxes(int answer)
    {
        m_shown.clear();
        OxMessageBox::SetPresetAnswer([this, answer](OxMessageBox* box) {
            for (QLabel* label : box->findChildren<QLabel*>())
                m_shown << label->text();
            return answer;
        });
    }

    // A dialog opened on the PDF-file printer, A4, with the fixture of pages pages.
    std::unique_ptr<PdfPrintBox> Open(QWidget* window, const QString& name, int pages)
    {
        return OpenPath(window, Fixture(name, pages));
    }

    std::unique_ptr<PdfPrintBox> OpenPath(QWidget* window, const QString& path)
    {
        auto box = std::make_unique<PdfPrintBox>(window);
        if (!box->Init(window, path, QString(), 0))
            return nullptr;
        QComboBox* printers = ListWith(box.get(), PdfPrintBox::FilePrinterName());
        printers->setCurrentIndex(printers->findText(PdfPrintBox::FilePrinterName()));
        QComboBox* papers = ListWith(box.get(), QStringLiteral("A4"));
        papers->setCurrentIndex(papers->findText(QStringLiteral("A4")));
        box->show();
        return box;
    }

    static void ClickMode(PdfPrintBox* box, const QString& mode) { Named<QPushButton>(box, mode)->click(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The dialog sees the printers the test names, never the machine's.
        m_printers = QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")};
        PdfPrintBox::SetPrintersForTest(&m_printers);
    }

    void cleanup()
    {
        OxMessageBox::SetPresetAnswer(nullptr);
        CFileChooser::SetPresetAnswer(nullptr);
        m_printers = QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")};
    }

    // The document window reaches the dialog through the loader, which finds the print library by
    // its entry point.
    void loaderOpensTheDialog()
    {
        QWidget window;
        const QString path = Fixture(QStringLiteral("loaded.pdf"), 2);
        QVERIFY(!path.isEmpty());
        KvTest::ExpectModal();
        int pages = 0;
        std::function<void()> poll = [&] {
            if (auto* box = qobject_cast<PdfPrintBox*>(QApplication::activeModalWidget())) {
                pages = box->GetSheets().size();
                box->reject();
                return;
            }
            QTimer::singleShot(10, &window, poll);
        };
        // Tied to the window, so no poll outlives the test.
        QTimer::singleShot(10, &window, poll);
        QVERIFY2(PrintModuleLoader::ShowPrintDialog(path, QString(), &window, 0),
                 qPrintable(PrintModuleLoader::LastError()));
        QCOMPARE(pages, 2);
    }

    void damagedDocumentShowsThePrintingError()
    {
        const QString path = m_dir.filePath(QStringLiteral("damaged.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\nnot a document at all\n");
        file.close();
        QWidget window;
        AnswerBoxes(3);
        PdfPrintBox box(&window);
        QVERIFY(!box.Init(&window, path, QString(), 0));
        QVERIFY(m_shown.contains(QStringLiteral("Printing Error")));
        QVERIFY(m_shown.contains(QStringLiteral("Corrupt or problematic PDF file. Unable to print.")));
        QVERIFY(!box.GetRender());
        QVERIFY(!window.findChild<QLabel*>(QStringLiteral("label_mask_no")));
    }

    void noPrinterOffersAPdfFile()
    {
        m_printers.clear();
        QWidget window;
        AnswerBoxes(1);
        {
            PdfPrintBox box(&window);
            QVERIFY(!box.Init(&window, Fixture(QStringLiteral("noprinter.pdf"), 2), QString(), 0));
            QVERIFY(m_shown.contains(QStringLiteral("No Printer Found")));
            QVERIFY(m_shown.contains(QStringLiteral(
                "Please connect a printer or check your system settings to continue printing.")));
            QVERIFY(!box.GetRender());
        }
        AnswerBoxes(3);
        PdfPrintBox box(&window);
        QVERIFY(box.Init(&window, Fixture(QStringLiteral("noprinter.pdf"), 2), QString(), 0));
        QVERIFY(m_shown.contains(QStringLiteral("No Printer Found")));
        QComboBox* printers = ListWith(&box, PdfPrintBox::FilePrinterName());
        QVERIFY(printers);
        QCOMPARE(printers->count(), 1);
        QVERIFY(ListWith(&box, QStringLiteral("A4")));
    }

    void previewOfTheFirstSheet()
    {
        QWidget window;
        auto box = Open(&window, QStringLiteral("preview.pdf"), 4);
        QVERIFY(box);
        QTRY_COMPARE_WITH_TIMEOUT(box->GetRender()->GetPreviewImage().size(), QSize(595, 842), 60000);
        QComboBox* orientation = ListWith(box.get(), QStringLiteral("Landscape"));
        orientation->setCurrentIndex(1);
        QTRY_COMPARE_WITH_TIMEOUT(box->GetRender()->GetPreviewImage().size(), QSize(842, 595), 60000);
        // The preview label shows the sheet fitted into it.
        const auto shown = [&box] {
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (!label->pixmap(Qt::ReturnByValue).isNull())
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shown(), 60000);
    }

    void optionsAndTheirRules()
    {
        QWidget window;
        auto box = Open(&window, QStringLiteral("options.pdf"), 7);
        QVERIFY(box);
        QCheckBox* collate = Named<QCheckBox>(box.get(), QStringLiteral("Collate"));
        QSpinBox* copies = SpinWithMaximum(box.get(), 999, 0);
        QVERIFY(collate && copies);
        QVERIFY(collate->isHidden());
        copies->setValue(2);
        QVERIFY(!collate->isHidden());
        collate->setChecked(true);
        copies->setValue(1);
        QVERIFY(collate->isHidden());
        QVERIFY(box->GetPrintSettings().collate);

        // Multiple mode, preset 6: the portrait pages print three across a turned sheet, and the two
        // disabled boxes say 3 and 2. Custom enables the boxes with the count's own 2 and 3 and
        // prints that grid as it stands.
        ClickMode(box.get(), QStringLiteral("Multiple"));
        QComboBox* perSheet = ListWith(box.get(), QStringLiteral("16"));
        perSheet->setCurrentIndex(2);
        QSpinBox* columns = SpinWithMaximum(box.get(), 999, 2);
        QSpinBox* rows = SpinWithMaximum(box.get(), 999, 3);
        QVERIFY(columns && rows);
        QVERIFY(!columns->isEnabled() && !rows->isEnabled());
        QCOMPARE(columns->value(), 3);
        QCOMPARE(rows->value(), 2);
        PrintSettings settings = box->GetPrintSettings();
        QCOMPARE(settings.mode, 1);
        QCOMPARE(settings.orientation, 1);
        QCOMPARE(settings.columns, 3);
        QCOMPARE(settings.rows, 2);
        QCOMPARE(box->GetSheets(),
                 (QList<QVector<int>>{{0, 1, 2, 3, 4, 5, -2, -2, -2}, {6, -1, -1, -1, -1, -1, -2, -2, -2}}));
        perSheet->setCurrentIndex(5);
        QVERIFY(rows->isEnabled());
        QCOMPARE(columns->value(), 2);
        QCOMPARE(rows->value(), 3);
        settings = box->GetPrintSettings();
        QCOMPARE(settings.orientation, 0);
        QCOMPARE(settings.columns, 2);
        QCOMPARE(settings.rows, 3);
        QCOMPARE(box->GetSheets(),
                 (QList<QVector<int>>{{0, 1, -2, 2, 3, -2, 4, 5, -2}, {6, -1, -2, -1, -1, -2, -1, -1, -2}}));

        // Booklet disables two-sided printing; Size brings it back with the flip list as it was.
        QCheckBox* duplex = Named<QCheckBox>(box.get(), QStringLiteral("Print on Both Sides of Paper"));
        QComboBox* flip = ListWith(box.get(), QStringLiteral("Flip on Long Edge"));
        duplex->setChecked(true);
        QVERIFY(flip->isEnabled());
        ClickMode(box.get(), QStringLiteral("Booklet"));
        QVERIFY(!duplex->isEnabled());
        QVERIFY(!flip->isEnabled());
        QCOMPARE(box->GetSheets().size(), 4);
        ClickMode(box.get(), QStringLiteral("Size"));
        QVERIFY(duplex->isEnabled());
        QVERIFY(flip->isEnabled());

        // The custom range: only digits, commas and hyphens; every change rebuilds.
        Named<QRadioButton>(box.get(), QStringLiteral("Custom"))->click();
        QLineEdit* range = box->findChild<QLineEdit*>(QStringLiteral("line_edit"));
        QVERIFY(range->isEnabled());
        range->clear();
        QTest::keyClicks(range, QStringLiteral("2,a2;5"));
        QCOMPARE(range->text(), QStringLiteral("2,25"));
        QCOMPARE(box->GetSheets().size(), 0);
        range->setText(QStringLiteral("2,2,5"));
        QCOMPARE(box->GetPrintPages(), (QList<int>{1, 4}));
        QCOMPARE(box->GetSheets().size(), 2);
    }

    // The booklet from the dialog as it opens (Portrait, one-sided): the controls show the landscape
    // sheets and the short-edge turn the job asks for, and leaving the booklet gives the user's own
    // choices back.
    void bookletShowsWhatTheJobAsks()
    {
        QWidget window;
        auto box = Open(&window, QStringLiteral("booklet.pdf"), 8);
        QVERIFY(box);
        QCheckBox* duplex = Named<QCheckBox>(box.get(), QStringLiteral("Print on Both Sides of Paper"));
        QComboBox* flip = ListWith(box.get(), QStringLiteral("Flip on Long Edge"));
        QComboBox* orientation = ListWith(box.get(), QStringLiteral("Landscape"));
        QComboBox* subset = ListWith(box.get(), QStringLiteral("Front Sides Only"));
        QCOMPARE(orientation->currentIndex(), 0);
        QVERIFY(!duplex->isChecked());
        ClickMode(box.get(), QStringLiteral("Booklet"));
        PrintSettings settings = box->GetPrintSettings();
        QCOMPARE(SheetPaperSize(settings), QSize(842, 595));
        QVERIFY(CPrintSpooler::JobOptions(settings).contains(QStringLiteral("sides=two-sided-short-edge")));
        QCOMPARE(orientation->currentText(), QStringLiteral("Landscape"));
        QVERIFY(!orientation->isEnabled());
        QVERIFY(duplex->isChecked() && !duplex->isEnabled());
        QCOMPARE(flip->currentText(), QStringLiteral("Flip on Short Edge"));
        QVERIFY(!flip->isEnabled());
        // The preview is a landscape sheet too.
        QTRY_VERIFY_WITH_TIMEOUT(box->GetRender()->GetPreviewImage().width() == 842, 60000);
        // Front sides alone are printed one-sided.
        subset->setCurrentIndex(1);
        QVERIFY(!duplex->isChecked());
        QVERIFY(
            CPrintSpooler::JobOptions(box->GetPrintSettings()).contains(QStringLiteral("sides=one-sided")));
        subset->setCurrentIndex(0);
        QVERIFY(duplex->isChecked());
        ClickMode(box.get(), QStringLiteral("Size"));
        QCOMPARE(orientation->currentIndex(), 0);
        QVERIFY(orientation->isEnabled());
        QVERIFY(!duplex->isChecked() && duplex->isEnabled());
        QCOMPARE(SheetPaperSize(box->GetPrintSettings()), QSize(595, 842));
        QVERIFY(
            CPrintSpooler::JobOptions(box->GetPrintSettings()).contains(QStringLiteral("sides=one-sided")));
        // A long-edge choice of the user's survives a visit to the booklet.
        duplex->setChecked(true);
        flip->setCurrentIndex(0);
        ClickMode(box.get(), QStringLiteral("Booklet"));
        QCOMPARE(flip->currentIndex(), 1);
        ClickMode(box.get(), QStringLiteral("Size"));
        QVERIFY(duplex->isChecked());
        QCOMPARE(flip->currentIndex(), 0);
    }

    void navigation()
    {
        QWidget window;
        auto box = Open(&window, QStringLiteral("navigation.pdf"), 6);
        QVERIFY(box);
        CPageEditor* editor = box->findChild<CPageEditor*>();
        QCOMPARE(editor->GetPageCount(), 6);
        // The first preview may be drawn before anything here could listen for it.
        QTRY_VERIFY_WITH_TIMEOUT(!box->GetRender()->GetPreviewImage().isNull(), 60000);
        const auto click = [&](const char* name) {
            box->findChild<QPushButton*>(QLatin1String(name))->click();
        };
        click("box_pre");
        QCOMPARE(editor->GetCurrentPage(), 1);
        click("box_bottom");
        QCOMPARE(editor->GetCurrentPage(), 6);
        QTRY_COMPARE_WITH_TIMEOUT(box->GetRender()->GetPreviewImage().pixelColor(297, 421),
                                  DistinctColours(6)[5], 60000);
        click("box_next");
        QCOMPARE(editor->GetCurrentPage(), 6);
        click("box_pre");
        QCOMPARE(editor->GetCurrentPage(), 5);
        // On sheet 5 of 6, a mode with 3 sheets sends the page box back to sheet 1.
        ClickMode(box.get(), QStringLiteral("Multiple"));
        QCOMPARE(editor->GetPageCount(), 3);
        QCOMPARE(editor->GetCurrentPage(), 1);
        click("box_next");
        QCOMPARE(editor->GetCurrentPage(), 2);
        ClickMode(box.get(), QStringLiteral("Size"));
        QCOMPARE(editor->GetCurrentPage(), 2);
        click("box_top");
        QCOMPARE(editor->GetCurrentPage(), 1);
    }

    void printsTwoByTwoIntoAPdfFile()
    {
        QWidget window;
        auto box = Open(&window, QStringLiteral("twobytwo.pdf"), 4);
        QVERIFY(box);
        box->GetRender()->SetResolution(72);
        ClickMode(box.get(), QStringLiteral("Multiple"));
        ListWith(box.get(), QStringLiteral("16"))->setCurrentIndex(1);
        const QString out = m_dir.filePath(QStringLiteral("twobytwo-out.pdf"));
        QString caption;
        CFileChooser::SetPresetAnswer([&](const QString& asked, const QString&) {
            caption = asked;
            return out;
        });
        QSignalSpy finished(box.get(), &QDialog::finished);
        Named<QPushButton>(box.get(), QStringLiteral("Print"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 120000);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
        QCOMPARE(caption, QStringLiteral("Print to PDF File"));
        QCOMPARE(PdfPageCount(out), 1);
        const QImage page = PdfPageImage(out, 1, 36);
        QVERIFY(!page.isNull());
        const QList<QColor> colours = DistinctColours(4);
        QVERIFY(Near(page.pixelColor(page.width() / 4, page.height() / 3), colours[0]));
        QVERIFY(Near(page.pixelColor(page.width() * 3 / 4, page.height() / 3), colours[1]));
        QVERIFY(Near(page.pixelColor(page.width() / 4, page.height() * 3 / 4), colours[2]));
        QVERIFY(Near(page.pixelColor(page.width() * 3 / 4, page.height() * 3 / 4), colours[3]));
        // The printer shown when the dialog closed is remembered.
        QCOMPARE(GetPrintRecordValue(QStringLiteral("printer_name")).toString(),
                 PdfPrintBox::FilePrinterName());
    }

    // Two portrait pages per sheet print side by side on a turned sheet, whichever orientation is
    // chosen, in the preview as on paper; square pages, which fit either way, follow the chosen one.
    void twoPerSheetStandSideBySide()
    {
        QWidget window;
        auto box = Open(&window, QStringLiteral("twoup.pdf"), 4);
        QVERIFY(box);
        box->GetRender()->SetResolution(72);
        ClickMode(box.get(), QStringLiteral("Multiple"));
        QComboBox* perSheet = ListWith(box.get(), QStringLiteral("16"));
        QComboBox* orientation = ListWith(box.get(), QStringLiteral("Landscape"));
        perSheet->setCurrentIndex(0);
        for (int chosen : {1, 0}) {
            orientation->setCurrentIndex(chosen);
            const PrintSettings settings = box->GetPrintSettings();
            QCOMPARE(SheetPaperSize(settings), QSize(842, 595));
            QCOMPARE(settings.columns, 2);
            QCOMPARE(settings.rows, 1);
            QCOMPARE(box->GetSheets(), (QList<QVector<int>>{{0, 1, -2, -2}, {2, 3, -2, -2}}));
        }
        QTRY_VERIFY_WITH_TIMEOUT(box->GetRender()->GetPreviewImage().width() == 842, 60000);

        const QString out = m_dir.filePath(QStringLiteral("twoup-out.pdf"));
        CFileChooser::SetPresetAnswer([&](const QString&, const QString&) { return out; });
        QSignalSpy finished(box.get(), &QDialog::finished);
        Named<QPushButton>(box.get(), QStringLiteral("Print"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 120000);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
        QCOMPARE(PdfPageCount(out), 2);
        const QImage page = PdfPageImage(out, 1, 36);
        QVERIFY(!page.isNull());
        QVERIFY(page.width() > page.height());
        const QList<QColor> colours = DistinctColours(4);
        QVERIFY(Near(page.pixelColor(page.width() / 4, page.height() / 2), colours[0]));
        QVERIFY(Near(page.pixelColor(page.width() * 3 / 4, page.height() / 2), colours[1]));

        // Square pages: the chosen orientation decides, and changing it lays the sheets out again.
        ColourSpec square;
        square.colours = DistinctColours(4);
        square.pageSize = QSizeF(500, 500);
        const QString squarePath = m_dir.filePath(QStringLiteral("square.pdf"));
        QVERIFY(WriteColourDocument(squarePath, square));
        PdfPrintBox squareBox(&window);
        QVERIFY(squareBox.Init(&window, squarePath, QString(), 0));
        QComboBox* printers = ListWith(&squareBox, PdfPrintBox::FilePrinterName());
        printers->setCurrentIndex(printers->findText(PdfPrintBox::FilePrinterName()));
        ClickMode(&squareBox, QStringLiteral("Multiple"));
        ListWith(&squareBox, QStringLiteral("16"))->setCurrentIndex(0);
        QComboBox* squareOrientation = ListWith(&squareBox, QStringLiteral("Landscape"));
        squareOrientation->setCurrentIndex(0);
        QCOMPARE(squareBox.GetPrintSettings().columns, 1);
        QCOMPARE(squareBox.GetSheets(), (QList<QVector<int>>{{0, -2, 1, -2}, {2, -2, 3, -2}}));
        squareOrientation->setCurrentIndex(1);
        QCOMPARE(squareBox.GetPrintSettings().columns, 2);
        QCOMPARE(squareBox.GetSheets(), (QList<QVector<int>>{{0, 1, -2, -2}, {2, 3, -2, -2}}));
    }

    // The orientation list shows the way round the sheets are printed. A preset count of pages per
    // sheet turns the sheet to print the pages largest and the list says so, whenever the user's
    // orientation was chosen; one page per sheet and a custom grid print the user's own, which the
    // list shows again as soon as they are chosen. A preset's tie goes the user's way. The greyed
    // columns and rows boxes show the grid as the sheet prints it; Custom gives them the count's own.
    void orientationShowsTheSheetsOwn_data()
    {
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<int>("perSheet");          // Pages Per Sheet index; 5 is Custom (1 x 2)
        QTest::addColumn<int>("own");               // the user's choice: 0 Portrait, 1 Landscape
        QTest::addColumn<bool>("pickedWhileShown"); // chosen with the count in force
        QTest::addColumn<int>("shown");             // the sheets' orientation
        QTest::addColumn<QSize>("grid");            // columns x rows
        QTest::addColumn<QSize>("named");           // the count's own columns x rows
        const QSizeF portrait(595, 842);
        const QSizeF landscape(842, 595);
        const QSizeF square(500, 500);
        QTest::newRow("2") << portrait << 0 << 0 << false << 1 << QSize(2, 1) << QSize(1, 2);
        QTest::newRow("2, Landscape chosen")
            << portrait << 0 << 1 << false << 1 << QSize(2, 1) << QSize(1, 2);
        QTest::newRow("2, Portrait picked while turned")
            << portrait << 0 << 0 << true << 1 << QSize(2, 1) << QSize(1, 2);
        QTest::newRow("4, Landscape chosen")
            << portrait << 1 << 1 << false << 0 << QSize(2, 2) << QSize(2, 2);
        QTest::newRow("6") << portrait << 2 << 0 << false << 1 << QSize(3, 2) << QSize(2, 3);
        QTest::newRow("9, Landscape picked") << portrait << 3 << 1 << true << 0 << QSize(3, 3) << QSize(3, 3);
        QTest::newRow("16") << portrait << 4 << 0 << false << 0 << QSize(4, 4) << QSize(4, 4);
        QTest::newRow("2 landscape pages") << landscape << 0 << 0 << false << 0 << QSize(1, 2) << QSize(1, 2);
        QTest::newRow("2 landscape pages, Landscape chosen")
            << landscape << 0 << 1 << false << 0 << QSize(1, 2) << QSize(1, 2);
        QTest::newRow("2 square pages, tie") << square << 0 << 0 << false << 0 << QSize(1, 2) << QSize(1, 2);
        QTest::newRow("2 square pages, tie, Landscape")
            << square << 0 << 1 << true << 1 << QSize(2, 1) << QSize(1, 2);
        QTest::newRow("custom") << portrait << 5 << 0 << false << 0 << QSize(1, 2) << QSize(1, 2);
        QTest::newRow("custom, Landscape picked")
            << portrait << 5 << 1 << true << 1 << QSize(1, 2) << QSize(1, 2);
    }

    void orientationShowsTheSheetsOwn()
    {
        QFETCH(QSizeF, page);
        QFETCH(int, perSheet);
        QFETCH(int, own);
        QFETCH(bool, pickedWhileShown);
        QFETCH(int, shown);
        QFETCH(QSize, grid);
        QFETCH(QSize, named);
        ColourSpec spec;
        spec.colours = DistinctColours(4);
        spec.pageSize = page;
        const QString path = m_dir.filePath(QStringLiteral("turned.pdf"));
        QVERIFY(WriteColourDocument(path, spec));
        QWidget window;
        auto box = OpenPath(&window, path);
        QVERIFY(box);
        box->GetRender()->SetResolution(72);
        QComboBox* orientation = ListWith(box.get(), QStringLiteral("Landscape"));
        QComboBox* counts = ListWith(box.get(), QStringLiteral("16"));
        const auto sheetIsLandscape = [&box] {
            const QImage preview = box->GetRender()->GetPreviewImage();
            return preview.isNull() ? -1 : (preview.width() > preview.height() ? 1 : 0);
        };
        // What the list shows is the orientation of the sheets, as the settings and the preview lay them.
        const auto agree = [&](int expected) {
            const PrintSettings settings = box->GetPrintSettings();
            return orientation->currentIndex() == expected && SheetOrientation(settings) == expected;
        };
        // The boxes hold the columns and rows the sheets are printed in.
        const QList<QSpinBox*> gridBoxes =
            counts->parentWidget()->findChildren<QSpinBox*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(gridBoxes.size(), 2);
        QSpinBox* columns = gridBoxes[0];
        QSpinBox* rows = gridBoxes[1];
        const auto boxes = [&] { return QSize(columns->value(), rows->value()); };

        if (!pickedWhileShown)
            orientation->setCurrentIndex(own);
        ClickMode(box.get(), QStringLiteral("Multiple"));
        counts->setCurrentIndex(perSheet);
        if (pickedWhileShown)
            orientation->setCurrentIndex(own);
        QVERIFY(agree(shown));
        QVERIFY(orientation->isEnabled());
        const PrintSettings settings = box->GetPrintSettings();
        QCOMPARE(QSize(settings.columns, settings.rows), grid);
        QCOMPARE(boxes(), grid);
        QCOMPARE(columns->isEnabled(), perSheet == 5);
        QTRY_COMPARE_WITH_TIMEOUT(sheetIsLandscape(), shown, 60000);

        // One page per sheet: the user's own again, and the count's way round when it comes back.
        ClickMode(box.get(), QStringLiteral("Size"));
        QVERIFY(agree(own));
        QTRY_COMPARE_WITH_TIMEOUT(sheetIsLandscape(), own, 60000);
        ClickMode(box.get(), QStringLiteral("Multiple"));
        QVERIFY(agree(shown));
        QCOMPARE(boxes(), grid);

        // Custom prints the count's own grid on the user's sheet, and the boxes say so; the count
        // chosen again turns both back.
        if (perSheet != 5) {
            counts->setCurrentIndex(5);
            QVERIFY(agree(own));
            QCOMPARE(boxes(), named);
            const PrintSettings custom = box->GetPrintSettings();
            QCOMPARE(QSize(custom.columns, custom.rows), named);
            counts->setCurrentIndex(perSheet);
            QVERIFY(agree(shown));
            QCOMPARE(boxes(), grid);
        } else {
            // A typed grid is printed and shown as typed.
            columns->setValue(3);
            QCOMPARE(boxes(), QSize(3, 2));
            const PrintSettings typed = box->GetPrintSettings();
            QCOMPARE(QSize(typed.columns, typed.rows), QSize(3, 2));
            QCOMPARE(box->GetSheets().size(), 1);
        }

        // The printed sheet lies as the list said.
        const QString out = m_dir.filePath(QStringLiteral("turned-out.pdf"));
        QFile::remove(out);
        CFileChooser::SetPresetAnswer([&](const QString&, const QString&) { return out; });
        QSignalSpy finished(box.get(), &QDialog::finished);
        Named<QPushButton>(box.get(), QStringLiteral("Print"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 120000);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
        const QImage printed = PdfPageImage(out, 1, 18);
        QVERIFY(!printed.isNull());
        QCOMPARE(printed.width() > printed.height() ? 1 : 0, shown);
    }

    void choosingNoFilePrintsNothing()
    {
        QWidget window;
        auto box = Open(&window, QStringLiteral("nofile.pdf"), 2);
        QVERIFY(box);
        CFileChooser::SetPresetAnswer([](const QString&, const QString&) { return QString(); });
        Named<QPushButton>(box.get(), QStringLiteral("Print"))->click();
        QVERIFY(!box->findChild<PrintProgressWidget*>());
        QVERIFY(box->isVisible());
    }

    // A job larger than the free space where it is spooled is refused before it starts, with a
    // message naming the folder; with room enough the same job prints.
    void jobLargerThanTheFreeSpaceIsRefused()
    {
        QWidget window;
        auto box = Open(&window, QStringLiteral("nospace.pdf"), 4);
        QVERIFY(box);
        box->GetRender()->SetResolution(300);
        const QString out = m_dir.filePath(QStringLiteral("nospace-out.pdf"));
        CFileChooser::SetPresetAnswer([&](const QString&, const QString&) { return out; });
        const qint64 document = QFileInfo(box->GetRender()->DocumentPath()).size();
        QVERIFY(document > 0);
        // A job of the pages' own content needs about the document's size; in gray, a PDF file is
        // four A4 pictures at 300 dpi, about 3.2 MB.
        const QList<QPair<bool, qint64>> tooSmall = {{false, document / 2}, {true, qint64(2) * 1024 * 1024}};
        for (const auto& [gray, free] : tooSmall) {
            m_shown.clear();
            Named<QCheckBox>(box.get(), QStringLiteral("Print in Grayscale(B&&W)"))->setChecked(gray);
            QStringList asked;
            PdfPrintBox::SetFreeSpaceForTest([&asked, free = free](const QString& folder) {
                asked << folder;
                return free;
            });
            AnswerBoxes(3);
            Named<QPushButton>(box.get(), QStringLiteral("Print"))->click();
            PdfPrintBox::SetFreeSpaceForTest(nullptr);
            QCOMPARE(asked, QStringList{m_dir.path()});
            QVERIFY2(m_shown.contains(QStringLiteral("Not Enough Disk Space")),
                     qPrintable(m_shown.join('|')));
            QVERIFY(m_shown.filter(m_dir.path()).size() == 1);
            QVERIFY(!box->findChild<PrintProgressWidget*>());
            QVERIFY(box->isVisible());
            QVERIFY(!QFile::exists(out));
        }
        Named<QCheckBox>(box.get(), QStringLiteral("Print in Grayscale(B&&W)"))->setChecked(false);

        PdfPrintBox::SetFreeSpaceForTest([](const QString&) { return qint64(4) * 1024 * 1024; });
        box->GetRender()->SetResolution(72);
        QSignalSpy finished(box.get(), &QDialog::finished);
        Named<QPushButton>(box.get(), QStringLiteral("Print"))->click();
        PdfPrintBox::SetFreeSpaceForTest(nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 120000);
        QCOMPARE(PdfPageCount(out), 4);
    }

    void cancelClosesWithoutAJob()
    {
        QWidget window;
        auto box = Open(&window, QStringLiteral("cancel.pdf"), 30);
        QVERIFY(box);
        const QString out = m_dir.filePath(QStringLiteral("cancel-out.pdf"));
        CFileChooser::SetPresetAnswer([&](const QString&, const QString&) { return out; });
        QSignalSpy finished(box.get(), &QDialog::finished);
        ThreadSpy progress(box->GetRender(), &CPrintRender::SignalPageRenderToDeviceProgress);
        // The job holds after its first sheet until the user has answered, however fast it is. It
        // holds on its own thread, which the dialog waits for as it goes, after this function's later
        // locals: the slot shares the semaphore, and a test that ends early lets the job go.
        const auto held = std::make_shared<QSemaphore>();
        connect(
            box->GetRender(), &CPrintRender::SignalPageRenderToDeviceProgress, box.get(),
            [held](int value, int) {
                if (value == 1)
                    held->acquire();
            },
            Qt::DirectConnection);
        const auto letGoAtEnd = qScopeGuard([held] { held->release(); });
        Named<QPushButton>(box.get(), QStringLiteral("Print"))->click();
        auto* popup = box->findChild<PrintProgressWidget*>();
        QVERIFY(popup && popup->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 120000);
        // Escape is swallowed while the job runs.
        QTest::keyClick(box.get(), Qt::Key_Escape);
        QVERIFY(finished.isEmpty());
        Named<QPushButton>(popup, QStringLiteral("Cancel"))->click();
        // The button's answer reaches the engine through the event loop.
        QCoreApplication::processEvents();
        held->release();
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 120000);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
        QVERIFY(box->GetRender()->IsJobCancelled());
        QVERIFY(!QFile::exists(out));
    }

    void failedJobKeepsTheDialog()
    {
        QWidget window;
        auto box = Open(&window, QStringLiteral("failing.pdf"), 3);
        QVERIFY(box);
        // An invalid custom range leaves no sheets; the job fails and says so.
        Named<QRadioButton>(box.get(), QStringLiteral("Custom"))->click();
        box->findChild<QLineEdit*>(QStringLiteral("line_edit"))->setText(QStringLiteral("3-1"));
        QCOMPARE(box->GetSheets().size(), 0);
        CFileChooser::SetPresetAnswer([&](const QString&, const QString&) {
            return m_dir.filePath(QStringLiteral("failing-out.pdf"));
        });
        QSignalSpy finished(box.get(), &QDialog::finished);
        for (int attempt = 0; attempt < 2; ++attempt) {
            Named<QPushButton>(box.get(), QStringLiteral("Print"))->click();
            auto* popup = box->findChild<PrintProgressWidget*>();
            QVERIFY(popup);
            auto* stack = popup->findChild<QStackedWidget*>();
            QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), 1, 60000);
            QVERIFY(finished.isEmpty());
            Named<QPushButton>(popup, QStringLiteral("OK"))->click();
            QTRY_VERIFY_WITH_TIMEOUT(popup->isHidden(), 10000);
            QCOMPARE(box->findChildren<PrintProgressWidget*>().size(), 1);
        }
        // With the popup gone, Escape closes the dialog and the printer is remembered.
        QTest::keyClick(box.get(), Qt::Key_Escape);
        QTRY_VERIFY(!finished.isEmpty());
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    }

    void remembersThePrinter()
    {
        QWidget window;
        {
            auto box = std::make_unique<PdfPrintBox>(&window);
            QVERIFY(box->Init(&window, Fixture(QStringLiteral("remember.pdf"), 1), QString(), 0));
            QComboBox* printers = ListWith(box.get(), QStringLiteral("Beta"));
            QCOMPARE(printers->count(), 3);
            printers->setCurrentIndex(1);
            box->reject();
        }
        QCOMPARE(GetPrintRecordValue(QStringLiteral("printer_name")).toString(), QStringLiteral("Beta"));
        {
            PdfPrintBox box(&window);
            QVERIFY(box.Init(&window, Fixture(QStringLiteral("remember.pdf"), 1), QString(), 0));
            QCOMPARE(ListWith(&box, QStringLiteral("Beta"))->currentText(), QStringLiteral("Beta"));
        }
        // A printer no longer installed: the first one stands in.
        SetPrintRecordValue(QStringLiteral("printer_name"), QStringLiteral("Gone"));
        PdfPrintBox box(&window);
        QVERIFY(box.Init(&window, Fixture(QStringLiteral("remember.pdf"), 1), QString(), 0));
        QCOMPARE(ListWith(&box, QStringLiteral("Beta"))->currentText(), QStringLiteral("Alpha"));
    }

    void skinStylesTheDialog_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::newRow("light") << QStringLiteral("Light");
        QTest::newRow("dark") << QStringLiteral("Dark");
    }

    void skinStylesTheDialog()
    {
        QFETCH(QString, skin);
        // The whole application sheet must parse, or no rule of any window applies.
        KvTest::FailOnWarning(QStringLiteral("Could not parse"));
        qApp->setStyleSheet(CSkinMgr::BuildStyleSheet(skin, QString()));
        QWidget window;
        auto box = Open(&window, QStringLiteral("skin.pdf"), 1);
        QVERIFY(box);
        QLabel* heading = Named<QLabel>(box.get(), QStringLiteral("Printer"));
        QVERIFY(heading);
        QTRY_VERIFY(heading->font().bold());
        box.reset();
        qApp->setStyleSheet(QString());
    }

    void progressPopup()
    {
        QWidget parent;
        PrintProgressWidget popup(&parent);
        QSignalSpy cancel(&popup, &PrintProgressWidget::SignalCancelPrint);
        QSignalSpy close(&popup, &PrintProgressWidget::SignalCloseWidget);
        auto* bar = popup.findChild<QProgressBar*>();
        popup.Start(QStringLiteral("file.pdf"), 3);
        popup.SetProgress(1, 3);
        QCOMPARE(bar->value(), 33);
        QVERIFY(Named<QLabel>(&popup, QStringLiteral("33%")));
        QVERIFY(Named<QLabel>(&popup, QStringLiteral("1 / 3")));
        popup.SetProgress(3, 3);
        QCOMPARE(bar->value(), 100);
        popup.SetProgress(2, 0);
        QCOMPARE(bar->value(), 100);
        popup.SetProgress(-1, 3);
        QCOMPARE(bar->value(), 0);
        QVERIFY(Named<QLabel>(&popup, QStringLiteral("0%")));
        QVERIFY(Named<QLabel>(&popup, QStringLiteral("-1 / 3")));
        auto* closeButton = popup.findChild<QPushButton*>(QStringLiteral("close_button"));
        closeButton->click();
        Named<QPushButton>(&popup, QStringLiteral("Cancel"))->click();
        QCOMPARE(cancel.size(), 2);
        popup.ShowError();
        closeButton->click();
        QCOMPARE(close.size(), 1);
        QCOMPARE(cancel.size(), 2);
        popup.Start(QStringLiteral("file.pdf"), 2);
        QCOMPARE(popup.findChild<QStackedWidget*>()->currentIndex(), 0);
    }

    void marginBox()
    {
        MarginBox box;
        QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12.7, 4.23, 0, 3),
                           QPageLayout::Millimeter);
        box.SetPageLayout(layout);
        const QList<QDoubleSpinBox*> spins = box.findChildren<QDoubleSpinBox*>();
        QCOMPARE(spins.size(), 4);
        QCOMPARE(spins[0]->text(), QStringLiteral("4.23mm"));  // top
        QCOMPARE(spins[1]->text(), QStringLiteral("3.00mm"));  // bottom
        QCOMPARE(spins[2]->text(), QStringLiteral("10.00mm")); // left, at most 10
        QCOMPARE(spins[3]->text(), QStringLiteral("0.00mm"));
        box.show();
        Named<QPushButton>(&box, QStringLiteral("Reset"))->click();
        QVERIFY(box.isVisible());
        QCOMPARE(spins[0]->value(), 4.23);
        QComboBox* units = box.findChild<QComboBox*>();
        QCOMPARE(units->currentIndex(), 2);
        units->setCurrentIndex(0);
        QCOMPARE(spins[0]->suffix(), QStringLiteral("mm"));
        Named<QPushButton>(&box, QStringLiteral("Apply"))->click();
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }
};

KVTEST_MAIN(PrintDialog)
#include "print_dialog.moc"
