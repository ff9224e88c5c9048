/*
 * Checks how a delegate lays out, paints and handles clicks on one recent-file entry, both as a
 * list row and as a grid tile. Static rectangle functions give the expected places, and the same
 * functions choose the points to click. Painting goes around the view: the delegate draws into an
 * image with a rectangle the test picks, and single pixels are read back. Clicks go the other way,
 * through the shown view, and are counted by signal spies. Edition setup runs once before all of
 * this.
 */
#include "hometestutil.h"
#include "kvtest.h"

#include <cfilelistdelegate.h>
#include <oxapplication.h>

#include <QImage>
#include <QListView>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>

using namespace HomeTest;

namespace {

// The border, the tile background, the red thumbnail and the white canvas all differ, so the
// colour of one pixel tells which layer painted it.
const QColor kBorder(0x11, 0x22, 0x33);
const QColor kBack(0xF5, 0xF5, 0xF5);

QImage Thumb(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

// A list view over one recent row, painted by the delegate.
struct OneRow
{
    // The order of these members matters. The delegate is built from the view and so comes after
    // it, and as members are destroyed in reverse, the view goes before the model it shows.
    QStandardItemModel model;
    QListView view;
    CFileListDelegate* delegate = new CFileListDelegate(&view);

    explicit OneRow(const QVariantMap& item, bool grid = false)
    {
        auto* row = new QStandardItem;
        // The whole entry travels as one map under a single role. appendRow() below then hands the
        // item over to the model, so it is not deleted here.
        row->setData(item, RecentItemRole);
        model.appendRow(row);
        view.setModel(&model);
        view.setItemDelegate(delegate);
        view.setMouseTracking(true);
        view.setViewMode(grid ? QListView::IconMode : QListView::ListMode);
        view.resize(600, 400);
        delegate->SetBorderColor(kBorder);
        delegate->SetBackColor(kBack);
        delegate->SetDeepColor(Qt::black);
        delegate->SetLightColor(Qt::gray);
        view.show();
    }

    // Paints the entry into a canvas just large enough for the rectangle, independent of the
    // view's own layout, which lets a test choose the exact row width.
    QImage Paint(const QRect& rect)
    {
        // QRect::right() is left + width - 1, so one is added: a rectangle of 461 x 56 at the
        // origin gives a canvas of 461 x 56.
        QImage canvas(rect.right() + 1, rect.bottom() + 1, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.widget = &view;
        option.rect = rect;
        // initFrom() copies the view's state, which includes hovering if the real pointer happens
        // to rest on it. Clearing the flag keeps the pixels the same wherever the mouse is.
        option.state &= ~QStyle::State_MouseOver;
        delegate->paint(&painter, option, model.index(0, 0));
        return canvas;
    }
};

} // namespace

class HomeDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InitEdition(); }

    void listRowGeometry_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("nameWidth");
        QTest::addColumn<bool>("wide");
        // On a wide row the name ends 11 pixels before the time column: at 461 the column starts
        // at 461 - 379 = 82, and 82 - 11 - 63 = 8. At 800 the same sum gives 347. At 460 the
        // columns are dropped and the name grows to 273.
        QTest::newRow("461") << 461 << 8 << true;
        QTest::newRow("460") << 460 << 273 << false;
        QTest::newRow("800") << 800 << 347 << true;
    }

    void listRowGeometry()
    {
        QFETCH(int, width);
        QFETCH(int, nameWidth);
        QFETCH(bool, wide);
        // The row starts at (10, 100) instead of the origin, so a rectangle that forgot to add the
        // row's position would fail.
        const QRect row(10, 100, width, 56);
        const QRect name = CFileListDelegate::NameRect(row, false, false);
        QCOMPARE(name, QRect(row.left() + 63, row.top() + 8, nameWidth, 40));
        // With 460 narrow and 461 wide, the limit is fixed at 460, itself still narrow.
        QCOMPARE(width > CFileListDelegate::kWideRow, wide);
        if (wide) {
            QCOMPARE(CFileListDelegate::TimeRect(row).left(), row.left() + width - 379);
            QCOMPARE(CFileListDelegate::SizeRect(row).left(), row.left() + width - 256);
        }
        // Both buttons are 28 square and centred in the height, (56 - 28) / 2 = 14. Their left
        // edges are 32 apart, which leaves a gap of 4.
        QCOMPARE(CFileListDelegate::MoreRect(row, false), QRect(row.right() - 44, row.top() + 14, 28, 28));
        QCOMPARE(CFileListDelegate::PinRect(row), QRect(row.right() - 76, row.top() + 14, 28, 28));
    }

    void wideRowsShowTimeAndSize()
    {
        // The name is one letter for a reason: on the narrow row its box covers x 63 to 335, over
        // the place of the time column, and a longer name would leave ink there.
        OneRow row({{"fileName", "r"}, {"timeString", "2026/12/13 10:00"}, {"fileSize", "1.5 MB"}});
        // Finds out whether anything but white was painted in the box. bottom() and right() of a
        // QRect are the last pixels inside it, hence the <= in both loops.
        const auto inkIn = [](const QImage& image, const QRect& box) {
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (image.pixelColor(x, y) != QColor(Qt::white))
                        return true;
            return false;
        };
        const QRect wide(0, 0, 461, 56);
        QVERIFY(inkIn(row.Paint(wide), CFileListDelegate::TimeRect(wide)));
        QVERIFY(inkIn(row.Paint(wide), CFileListDelegate::SizeRect(wide)));
        const QRect narrow(0, 0, 460, 56);
        // Looks where the wide row has its time column, as a row of 460 shows none.
        QVERIFY(!inkIn(row.Paint(narrow), CFileListDelegate::TimeRect(wide)));
    }

    void listThumbnailIsFittedAndCentred()
    {
        OneRow row({{"fileName", "a"}, {"thumbnail", Thumb(QSize(80, 40))}});
        const QImage canvas = row.Paint(QRect(0, 0, 461, 56));
        // The 40 x 40 box starts at (12, 8); the 40 x 20 image sits 10 pixels below its top.
        QCOMPARE(CFileListDelegate::FitRect(QSize(80, 40), QRect(12, 8, 40, 40)), QRect(12, 18, 40, 20));
        // The fitted image covers x 12 to 51 and y 18 to 37. (32, 28) is inside it; (32, 12) and
        // (32, 44) lie in the box but above and below the image and stay white. The border runs
        // along the image, not the box, as its left and top edges show.
        QCOMPARE(canvas.pixelColor(32, 28), QColor(Qt::red));
        QCOMPARE(canvas.pixelColor(32, 12), QColor(Qt::white));
        QCOMPARE(canvas.pixelColor(32, 44), QColor(Qt::white));
        QCOMPARE(canvas.pixelColor(12, 28), kBorder);
        QCOMPARE(canvas.pixelColor(32, 18), kBorder);
    }

    void missingThumbnailDrawsNothing()
    {
        OneRow row({{"fileName", "a"}});
        const QImage canvas = row.Paint(QRect(0, 0, 461, 56));
        // Both points are on the outline of the 40 x 40 box, so a border or placeholder drawn
        // without an image would show here.
        QCOMPARE(canvas.pixelColor(12, 28), QColor(Qt::white));
        QCOMPARE(canvas.pixelColor(32, 8), QColor(Qt::white));
    }

    void gridThumbnailOnItsTile()
    {
        OneRow row({{"fileName", "a"}, {"thumbnail", Thumb(QSize(50, 100))}}, true);
        const QImage canvas = row.Paint(QRect(0, 0, 148, 184));
        // The 50 x 100 image is enlarged to the tile's height: 62 x 124, centred at 12 + (124 -
        // 62) / 2 = 43.
        QCOMPARE(CFileListDelegate::FitRect(QSize(50, 100), QRect(12, 12, 124, 124)), QRect(43, 12, 62, 124));
        QCOMPARE(canvas.pixelColor(74, 74), QColor(Qt::red));
        // Here the border goes round the tile, unlike in the list: x 20 is tile background beside
        // the image, and x 12 is the tile's own left edge.
        QCOMPARE(canvas.pixelColor(20, 74), kBack);
        QCOMPARE(canvas.pixelColor(12, 74), kBorder);
    }

    void clicksOnButtonsAndRows_data()
    {
        QTest::addColumn<bool>("grid");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("button");
        // The last three columns are the expected counts of the three signals. The More button
        // answers to either mouse button, while the name reacts to the left one only.
        QTest::addColumn<int>("more");
        QTest::addColumn<int>("pin");
        QTest::addColumn<int>("left");
        QTest::newRow("list more") << false << "more" << int(Qt::LeftButton) << 1 << 0 << 0;
        QTest::newRow("list more, right button") << false << "more" << int(Qt::RightButton) << 1 << 0 << 0;
        QTest::newRow("list pin") << false << "pin" << int(Qt::LeftButton) << 0 << 1 << 0;
        QTest::newRow("list name") << false << "name" << int(Qt::LeftButton) << 0 << 0 << 1;
        QTest::newRow("list name, right button") << false << "name" << int(Qt::RightButton) << 0 << 0 << 0;
        QTest::newRow("grid more") << true << "more" << int(Qt::LeftButton) << 1 << 0 << 0;
        // A tile has no pin button, so a click at the place where a list row has one counts as a
        // click on the entry.
        QTest::newRow("grid where list has pin") << true << "pin" << int(Qt::LeftButton) << 0 << 0 << 1;
    }

    void clicksOnButtonsAndRows()
    {
        QFETCH(bool, grid);
        QFETCH(QString, where);
        QFETCH(int, button);
        QFETCH(int, more);
        QFETCH(int, pin);
        QFETCH(int, left);
        OneRow row({{"fileName", "report"}}, grid);
        // The view must be laid out before visualRect() gives the place where the entry really is.
        QVERIFY(QTest::qWaitForWindowExposed(&row.view));
        QSignalSpy moreSpy(row.delegate, &CFileListDelegate::SignalClickedMore);
        QSignalSpy pinSpy(row.delegate, &CFileListDelegate::SignalClickedPin);
        QSignalSpy leftSpy(row.delegate, &CFileListDelegate::SignalLeftButtonClicked);
        const QRect item = row.view.visualRect(row.model.index(0, 0));
        QPoint point;
        if (where == "more")
            point = CFileListDelegate::MoreRect(item, grid).center();
        else if (where == "pin")
            point = CFileListDelegate::PinRect(item).center();
        else
            point = CFileListDelegate::NameRect(item, grid, false).center();
        QTest::mousePress(row.view.viewport(), Qt::MouseButton(button), {}, point);
        QTest::mouseRelease(row.view.viewport(), Qt::MouseButton(button), {}, point);
        // The counts are read after both press and release, so the test does not settle which of
        // the two emits the signal.
        QCOMPARE(moreSpy.count(), more);
        QCOMPARE(pinSpy.count(), pin);
        QCOMPARE(leftSpy.count(), left);
    }
};

KVTEST_MAIN_APP(HomeDelegate, OxApplication)
#include "home_delegate.moc"
