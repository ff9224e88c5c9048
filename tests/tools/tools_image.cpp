// The Image to PDF page and its runs: images added and refused, one PDF per image in list order
// (a failed image does not stop the others), one PDF for all images from one plug-in run, and
// the page size passed on.
#include "kvtest.h"
#include "modalguard.h"
#include "toolsfixture.h"

#include <basepdfitem.h>
#include <cfilelistbox.h>
#include <cimagelistmodel.h>
#include <cimagelistview.h>
#include <image2pdftool.h>

#include <cclearedit.h>
#include <oxapplication.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

class ToolsImageTest : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests, and PDFs written beside the images stay in it, so each test uses image
    // names of its own; a leftover same.pdf, for example, would change the names eachImageAsAPdf
    // expects.
    QTemporaryDir m_dir;

    QString Image(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        // The picture is made on the first request only, so a test can ask for the same name again
        // and get the same file.
        if (!QFile::exists(path)) {
            QImage image(40, 20, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            // The suffix is compared in upper case, so PHOTO.JPG and same.jpg are both written as
            // JPEG; any other suffix gets PNG data.
            image.save(path, QFileInfo(name).suffix().toUpper() == QLatin1String("JPG") ? "JPG" : "PNG");
        }
        return path;
    }
    // The state of each row in list order, as text, so that a whole run can be compared in one
    // check: "2" is a converted image and "1" a failed one.
    static QStringList States(Image2PDFTool& page)
    {
        QStringList states;
        for (int row = 0; row < page.Model()->rowCount(); ++row)
            states << QString::number(page.Model()->index(row).data(CImageListModel::kStateRole).toInt());
        return states;
    }
    // Runs the page to its end; listed gets what the failed-files box at the end listed.
    static void Start(Image2PDFTool& page, QStringList* listed = nullptr)
    {
        KvTest::ModalsAnsweredByTest answering;
        QTimer closer;
        // The box is modal and holds up the code that opened it, so a timer looks for it every 10
        // ms and closes it from within the event loop. The lambda refers to locals of this method,
        // which is sound because the timer ends with them.
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<CFileListBox*>(QApplication::activeModalWidget())) {
                if (listed)
                    *listed = box->Items();
                box->reject();
            }
        });
        closer.start(10);
        // Set up before the click, so that the signal of a very quick run is not missed.
        QSignalSpy finished(&page, &BasePDFTool::SignalProcessFinished);
        page.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        // A failed check leaves only this helper; the calling test still goes on to its own
        // checks.
        QVERIFY(page.IsProcessing());
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!page.IsProcessing());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        ToolsFixture::UseEditionValues();
    }
    void init() { ToolsFixture::InstallFakePlugin(); }

    void addingImages()
    {
        Image2PDFTool page(nullptr);
        QFile text(m_dir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("text");
        text.close();
        const QStringList listed = ToolsFixture::AnswerFileListBoxWhile([&] {
            // The upper-case suffix and the name with two dots must be accepted, while the text
            // file and gone.png, which is never created, must be refused.
            page.AddFiles({Image(QStringLiteral("PHOTO.JPG")), m_dir.filePath(QStringLiteral("notes.txt")),
                           Image(QStringLiteral("a.b.png")), m_dir.filePath(QStringLiteral("gone.png"))});
        });
        QCOMPARE(page.Model()->rowCount(), 2);
        // The refused files are expected with gone.png first, although they were passed in the
        // other order.
        QCOMPARE(listed, (QStringList{"gone.png", "notes.txt"}));
        // The name proposed for a common PDF comes from the first image, without its suffix.
        QCOMPARE(page.FileNameEdit()->text(), QStringLiteral("PHOTO"));
        // Adding an image that is already listed reports success but makes no second row.
        QVERIFY(page.AddFile(Image(QStringLiteral("PHOTO.JPG")), QString(), true));
        QCOMPARE(page.Model()->rowCount(), 2);
    }

    // Each image its own PDF beside it, in list order; a name that is taken gets a free one, a
    // failed image does not stop the next.
    void eachImageAsAPdf()
    {
        Image2PDFTool page(nullptr);
        // The first two images both ask for same.pdf, and the third is the one that fails, with
        // another after it to show that the run goes on.
        for (const char* name : {"same.png", "same.jpg", "x fail.png", "last.png"})
            QVERIFY(page.AddFile(Image(QLatin1String(name)), QString(), true));
        page.SizeBox()->setCurrentIndex(0);
        QStringList listed;
        Start(page, &listed);
        // The failure is named with the plug-in's reason, also in the card's tip.
        QCOMPARE(listed, QStringList{QStringLiteral("x fail.png: failed on purpose")});
        QVERIFY(page.Model()
                    ->index(2)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .endsWith(QLatin1String("failed on purpose")));
        const QList<QJsonObject> runs = ToolsFixture::Runs();
        // The failed image counts as a run too, so the index of a run is also the row of its
        // image.
        QCOMPARE(runs.size(), 4);
        QStringList outputs;
        for (const QJsonObject& run : runs) {
            outputs << QFileInfo(run.value("output").toString()).fileName();
            QCOMPARE(run.value("options").toArray().at(0).toString(), QStringLiteral("width=0;height=0"));
            QCOMPARE(run.value("kind").toString(), QStringLiteral("image2pdf"));
        }
        QCOMPARE(outputs.at(0), QStringLiteral("same.pdf"));
        // The free name itself is left open: it must only differ from same.pdf and still begin
        // with "same".
        QVERIFY(outputs.at(1) != QLatin1String("same.pdf") &&
                outputs.at(1).startsWith(QLatin1String("same")));
        QCOMPARE(States(page), (QStringList{"2", "2", "1", "2"}));
        // The failed image's partial PDF is gone.
        QVERIFY(!QFile::exists(runs.at(2).value("output").toString()));
        QVERIFY(QFile::exists(runs.at(3).value("output").toString()));
    }

    // A run converts the rows by position: while it goes on, no image leaves, moves or joins the
    // list, so every card gets its own outcome and no finished PDF is taken for a partial one.
    void listStaysAsItIsDuringARun()
    {
        Image2PDFTool page(nullptr);
        // The first image keeps the run busy while the list is tried below. The failure sits in
        // the middle, so an outcome given to the wrong row would show in the states.
        for (const char* name : {"r1 slow.png", "r2 fail.png", "r3.png"})
            QVERIFY(page.AddFile(Image(QLatin1String(name)), QString(), true));
        auto* view = page.findChild<CImageListView*>();
        // The run is started by hand here, because Start returns only after the run has ended.
        QSignalSpy finished(&page, &BasePDFTool::SignalProcessFinished);
        KvTest::ModalsAnsweredByTest answering;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<CFileListBox*>(QApplication::activeModalWidget()))
                box->reject();
        });
        closer.start(10);
        page.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        QVERIFY(page.IsProcessing());
        QCOMPARE(ToolsFixture::EnabledListControls(&page), QStringList());
        view->setCurrentIndex(page.Model()->index(0));
        // Calling the slots directly goes round the disabled controls, so the view itself has to
        // refuse the delete and the move.
        view->SlotItemClickedDelete();
        view->SlotItemClickedMoveDown();
        QCOMPARE(page.Model()->rowCount(), 3);
        QVERIFY(finished.wait(30000));
        QStringList names;
        for (int row = 0; row < 3; ++row)
            names
                << QFileInfo(page.Model()->index(row).data(CImageListModel::kPathRole).toString()).fileName();
        // The row count alone would not show a move: had the first image gone down, r2 fail.png
        // would now lead.
        QCOMPARE(names, (QStringList{"r1 slow.png", "r2 fail.png", "r3.png"}));
        QCOMPARE(States(page), (QStringList{"2", "1", "2"}));
        for (int row : {0, 2})
            QVERIFY(
                QFile::exists(page.Model()->index(row).data(CImageListModel::kOutputPathRole).toString()));
        // Once the run is over the controls are enabled again, and the same delete that was
        // refused before now takes a row away.
        QCOMPARE(ToolsFixture::EnabledListControls(&page).size(), 4);
        view->setCurrentIndex(page.Model()->index(0));
        view->SlotItemClickedDelete();
        QCOMPARE(page.Model()->rowCount(), 2);
    }

    void allImagesAsOnePdf()
    {
        Image2PDFTool page(nullptr);
        QTemporaryDir out;
        for (const char* name : {"one.png", "two.png", "three.png"})
            QVERIFY(page.AddFile(Image(QLatin1String(name)), QString(), true));
        // Sorting turns one, two, three into one, three, two, so the inputs checked below must
        // follow the list and not the order of adding.
        page.Model()->SortByName(false);
        // Index 1 joins all images in one PDF; with the method left as it is, each image gets a
        // PDF of its own.
        page.MethodBox()->setCurrentIndex(1);
        page.SizeBox()->setCurrentIndex(2);
        page.FileNameEdit()->setText(QStringLiteral("Album"));
        // A folder of its own shows that the PDF goes where the page says and not beside the
        // images.
        page.FolderEdit()->setText(out.path());
        Start(page);
        const QList<QJsonObject> runs = ToolsFixture::Runs();
        QCOMPARE(runs.size(), 1);
        QStringList inputs;
        for (const QJsonValue& input : runs[0].value("inputs").toArray())
            inputs << QFileInfo(input.toString()).fileName();
        QCOMPARE(inputs, (QStringList{"one.png", "three.png", "two.png"}));
        QCOMPARE(runs[0].value("output").toString(), out.filePath(QStringLiteral("Album.pdf")));
        QCOMPARE(runs[0].value("options").toArray().at(0).toString(), QStringLiteral("width=297;height=210"));
        // The single run settles every card: all three rows are converted, and even the last one
        // carries the name of the common PDF.
        QCOMPARE(States(page), (QStringList{"2", "2", "2"}));
        QCOMPARE(page.Model()->index(2).data(CImageListModel::kOutputNameRole).toString(),
                 QStringLiteral("Album.pdf"));
    }

    // One picture of a batch cannot be read: the others still make the PDF, and the one left out
    // is named, with why, in the failed-files box and on its card.
    void allImagesWithOneUnreadable()
    {
        Image2PDFTool page(nullptr);
        QTemporaryDir out;
        // All three files are real pictures and are accepted here, so the second one fails only
        // during the run.
        for (const char* name : {"u1.png", "u2 unreadable.png", "u3.png"})
            QVERIFY(page.AddFile(Image(QLatin1String(name)), QString(), true));
        page.MethodBox()->setCurrentIndex(1);
        page.FolderEdit()->setText(out.path());
        QStringList listed;
        Start(page, &listed);
        // Leaving out a picture must not split the batch or start it again: there is still a
        // single run.
        QCOMPARE(ToolsFixture::Runs().size(), 1);
        QCOMPARE(States(page), (QStringList{"2", "1", "2"}));
        QCOMPARE(listed, QStringList{QStringLiteral(
                             "u2 unreadable.png: u2 unreadable.png is not a readable picture.")});
        QVERIFY(QFile::exists(page.Model()->index(0).data(CImageListModel::kOutputPathRole).toString()));
    }

    // A large picture is read at thumbnail size off the GUI thread: the card has no picture at
    // first (it shows its name), then a small one, upright; an unreadable one is read once.
    void thumbnailsAreReadSmallLater()
    {
        CImageListModel model(nullptr);
        const QString big = m_dir.filePath(QStringLiteral("big.jpg"));
        QImage image(3000, 2000, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        QVERIFY(image.save(big, "JPG"));
        const QString broken = m_dir.filePath(QStringLiteral("broken.png"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no picture");
        file.close();
        model.AddItem(big);
        model.AddItem(broken);
        // Connected before the pictures are first asked for, so that no change is missed in the
        // count at the end.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.index(0).data(CImageListModel::kImageRole).value<QImage>().isNull());
        QVERIFY(model.index(1).data(CImageListModel::kImageRole).value<QImage>().isNull());
        // Keeps the event loop running while it waits, so that results from the other thread can
        // reach the model.
        QTRY_VERIFY_WITH_TIMEOUT(model.ThumbnailsIdle(), 20000);
        const QImage thumbnail = model.index(0).data(CImageListModel::kImageRole).value<QImage>();
        // The picture is 3:2, so its width fills the whole side and its height is two thirds of
        // it; a side of 150, for example, would give 150 by 100.
        QCOMPARE(thumbnail.size(),
                 QSize(CImageListModel::kThumbnailSide, CImageListModel::kThumbnailSide * 2 / 3));
        // JPEG does not keep colours exactly, so the red part, 128 in the source, is only checked
        // against a lower bound.
        QVERIFY(qRed(thumbnail.pixel(10, 10)) > 100);
        // Asking again for the unreadable picture must not start another read: the model stays
        // idle, and the count stays at one change for each of the two pictures.
        QVERIFY(model.index(1).data(CImageListModel::kImageRole).value<QImage>().isNull());
        QVERIFY(model.ThumbnailsIdle());
        QCOMPARE(changed.count(), 2);
    }

    // The file chooser offers only kinds the converter reads.
    void chooserOffersWhatConverts()
    {
        const QStringList offered = BasePDFItem::ImageSuffixes(false);
        for (const char* never : {"ico", "wbmp", "dib", "heic", "heif"})
            QVERIFY2(!offered.contains(QLatin1String(never)), never);
        for (const char* kind : {"png", "jpg", "jpeg", "tif", "tiff", "gif", "bmp"})
            QVERIFY2(offered.contains(QLatin1String(kind)), kind);
    }

    void allImagesWithABadNameDoNotStart()
    {
        Image2PDFTool page(nullptr);
        QVERIFY(page.AddFile(Image(QStringLiteral("n.png")), QString(), true));
        page.MethodBox()->setCurrentIndex(1);
        // This name would lead out of the chosen folder, so the page must refuse it, mark the
        // field and start no run.
        page.FileNameEdit()->setText(QStringLiteral("../outside"));
        QSignalSpy started(&page, &BasePDFTool::SignalProcessStarted);
        page.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        QCOMPARE(started.count(), 0);
        QCOMPARE(page.FileNameEdit()->property("error").toBool(), true);
        QVERIFY(ToolsFixture::Runs().isEmpty());
    }

    void lockedAspectRatio()
    {
        Image2PDFTool page(nullptr);
        // Index 3 is the choice whose size comes from the two edit fields.
        page.SizeBox()->setCurrentIndex(3);
        page.WidthEdit()->setText(QStringLiteral("200"));
        page.HeightEdit()->setText(QStringLiteral("100"));
        // The ratio is taken from the fields when the button is pressed, here 200 to 100, so both
        // must be filled first.
        page.KeepButton()->click();
        // Half of 301 is 150.5, and the fraction is dropped, not rounded up.
        page.WidthEdit()->setText(QStringLiteral("301"));
        QCOMPARE(page.HeightEdit()->text(), QStringLiteral("150"));
        // The lock works in both directions: a height of 75 gives a width of 150, and the options
        // then carry this last pair.
        page.HeightEdit()->setText(QStringLiteral("75"));
        QCOMPARE(page.WidthEdit()->text(), QStringLiteral("150"));
        const QVariantMap options = page.GetOptions();
        QCOMPARE(options.value("width").toInt(), 150);
        QCOMPARE(options.value("height").toInt(), 75);
    }
};

KVTEST_MAIN_APP(ToolsImageTest, OxApplication)
#include "tools_image.moc"
