// The view's commands that gather data for a document dialog (the document properties), and its
// content and annotation edit commands on a real document: image edits saved and read back, the
// image save name and format, links through the link dialog's answer, pasting, the permission
// checks, the notifications and the attachment file rules.
#include "cfilechooser.h"
#include "cgareportmanager.h"
#include "commentmodule.h"
#include "cpdfcore.h"
#include "elementmodule.h"
#include "graphicscroprectitem.h"
#include "imagetoolbar.h"
#include "kvtest.h"
#include "oxmessagebox.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "vieweditfixture.h"
#include "viewfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Answers every file dialog with the next of the given paths and records what it was offered.
class ScriptedChooser
{
public:
    // The lambda owns a mutable copy of the answers and takes one from the front per dialog, so
    // the order of the list is the order of the dialogs. Once the list is used up it returns an
    // empty string, the same value a test passes to play a cancelled choice.
    explicit ScriptedChooser(QStringList answers)
    {
        // The preset is static and holds this object's address, so the object has to stay where it
        // was built and outlive the dialogs it answers. A second chooser built meanwhile would
        // replace the first one's answers.
        CFileChooser::SetPresetAnswer(
            [this, answers](const QString& caption, const QString& proposed) mutable {
                captions << caption;
                proposals << proposed;
                return answers.isEmpty() ? QString() : answers.takeFirst();
            });
    }
    // Clears the static preset, or the next file dialog in a later test would call into a
    // destroyed object.
    ~ScriptedChooser() { CFileChooser::SetPresetAnswer(nullptr); }
    QStringList captions;
    QStringList proposals;
};

// Answers message boxes with the code 3 so that none waits for a user, and keeps the texts they
// showed. Like ScriptedChooser it installs a static preset that points back at the object, so it
// must be a local that lives as long as the boxes are expected.
class ScriptedBoxes
{
public:
    ScriptedBoxes()
    {
        OxMessageBox::SetPresetAnswer([this](OxMessageBox* box) {
            QStringList texts;
            // Collects the label texts at any depth of the box. Labels without text, such as one
            // that shows just a picture, are left out. The rest are joined with '|', so a test
            // looks for its message with contains() and not by comparing the whole string.
            for (QLabel* label : box->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts << label->text();
            shown << texts.join(QLatin1Char('|'));
            return 3;
        });
    }
    // Removes the preset, because the lambda's captured pointer dies with this object.
    ~ScriptedBoxes() { OxMessageBox::SetPresetAnswer(nullptr); }
    QStringList shown;
};

// Calls a slot by its name through the meta-object, which also reaches slots that are not public.
// The result says just that a slot with this name and these argument types was found and called,
// not that it did its work, so the tests check the effect separately. View and test share a
// thread, so the slot has finished when this returns and signal counts can be compared at once.
bool Invoke(CPdfWidget& view, const char* slot, QGenericArgument a = QGenericArgument(),
            QGenericArgument b = QGenericArgument())
{
    return QMetaObject::invokeMethod(&view, slot, a, b);
}

// Selects the first image of the first page, the precondition of the image commands. Pages are
// counted from 1 by the element module and from 0 by the document, hence SelectElement(1, ...)
// beside FirstImage(..., 0). The index is looked up on each call, so the function can be used
// again after an edit or an undo.
PDFCORE_PAGE_ELEMENT SelectImage(ViewFixture& fixture)
{
    PDFCORE_PAGE_ELEMENT image{};
    image.kind = PDFCORE_ELEMENT_IMAGE;
    image.index = ViewEditFixture::FirstImage(*fixture.Core().GetDocument(), 0);
    fixture.Core().GetElementModule()->SetEditMode(-1);
    fixture.Core().GetElementModule()->SelectElement(1, image);
    return image;
}

// The colour drawn near the top-left corner of the fixture's image on the first page.
QColor DrawnImageCorner(PdfDocument& doc)
{
    // At scale 1.0 one page unit is one pixel, which is why ImageRect() can be used below as a
    // pixel position without conversion.
    PdfBitmapPtr page = doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.0f, 0, nullptr, 0, nullptr);
    // The components of an invalid QColor are all 0, so a failed render compares like black and
    // Near() rejects it against red, green, blue or yellow.
    if (!page)
        return QColor();
    // This QImage constructor does not copy the pixels, it points into the bitmap. The bitmap
    // pointer has to stay alive until the colour has been read.
    const QImage render(PDFCORE_GetBitmapData(page.get()), PDFCORE_GetBitmapWidth(page.get()),
                        PDFCORE_GetBitmapHeight(page.get()), PDFCORE_GetBitmapStride(page.get()),
                        QImage::Format_RGBA8888);
    // 20 to the right and 10 down from the corner: inside the top left quarter, away from the edge
    // where smoothing mixes in the page's colour.
    return render.pixelColor((ViewEditFixture::ImageRect().topLeft() + QPointF(20, 10)).toPoint());
}

// Allows each channel to differ by less than 60, since rendering a scaled picture shifts its
// colours a little. For example (200, 30, 30) counts as red: the differences are 55, 30 and 30.
bool Near(const QColor& a, const QColor& b)
{
    const bool near =
        qAbs(a.red() - b.red()) < 60 && qAbs(a.green() - b.green()) < 60 && qAbs(a.blue() - b.blue()) < 60;
    // QVERIFY would print just the expression, so the two colours are logged here. The line also
    // appears in passing runs where a caller expects a mismatch, as the applied crop does.
    if (!near)
        qInfo("colour %s, expected %s", qPrintable(a.name()), qPrintable(b.name()));
    return near;
}

// For pictures read from the document itself, not from a rendered page: no scaling is involved, so
// callers can compare the colour exactly.
QColor TopLeft(const QImage& image)
{
    return image.pixelColor(0, 0);
}

// The colour of the fixture's picture a pixel shows: "red", "green", "blue", "yellow", or its code.
QString ColourName(QRgb pixel)
{
    // Any two of these colours differ by 255 in at least one channel. With a tolerance below 60 a
    // pixel can match no more than one of them, so the order of the table does not matter.
    const struct
    {
        const char* name;
        QRgb rgb;
    } known[] = {{"red", qRgb(255, 0, 0)},
                 {"green", qRgb(0, 255, 0)},
                 {"blue", qRgb(0, 0, 255)},
                 {"yellow", qRgb(255, 255, 0)}};
    for (const auto& colour : known) {
        if (qAbs(qRed(pixel) - qRed(colour.rgb)) < 60 && qAbs(qGreen(pixel) - qGreen(colour.rgb)) < 60 &&
            qAbs(qBlue(pixel) - qBlue(colour.rgb)) < 60)
            return QLatin1String(colour.name);
    }
    // An unknown colour comes back as its "#rrggbb" code, so a failed comparison shows what was on
    // the screen.
    return QColor(pixel).name();
}

// What the view shows in the middle of each quarter of the selected image: top left, top right,
// bottom left, bottom right.
QStringList ShownQuarters(ViewFixture& fixture)
{
    // The rectangle is used as a position in the viewport. With nothing selected it is empty and
    // the result is an empty list, which a polling comparison sees as a mismatch and tries again.
    const QRectF image = fixture.Core().GetElementModule()->GetSelectedElementRect();
    if (image.isEmpty())
        return {};
    const QImage shot = fixture.View().viewport()->grab().toImage();
    // On a scaled display the grabbed picture has more pixels than the viewport has units. With a
    // ratio of 2 the viewport point (100, 50) is read at pixel (200, 100).
    const qreal ratio = shot.devicePixelRatio();
    QStringList quarters;
    // Samples the centre of each quarter, as far as possible from the seams where neighbouring
    // colours blend. For an image starting at x = 40 and 100 wide the columns are read at 65 and
    // 115.
    for (const QPointF& at :
         {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)}) {
        const QPointF point(image.left() + at.x() * image.width(), image.top() + at.y() * image.height());
        quarters << ColourName(shot.pixel((point * ratio).toPoint()));
    }
    return quarters;
}

} // namespace

// Drives the view through its slots and signals and checks the result on the document, on the
// screen or in the file read back. The tests share a temporary directory. Those that edit and save
// write their own file there first, while "comments.pdf" is shared and must not be saved over,
// because the tests that open it count on the content it was created with.
class ViewEditSlots : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Runs before the other tests. A failure here stops the whole class, as nearly all tests need
    // the directory or the shared document.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ViewEditFixture::WriteEditDocument(m_dir.filePath(QStringLiteral("comments.pdf"))));
    }

    void docPropertyDescribesTheOpenDocument()
    {
        PdfFixtures::Spec spec;
        spec.pageCount = 3;
        spec.pageSize = QSizeF(612, 792);
        spec.author = QStringLiteral("Tester");
        // A PDF date: year, month, day, then hours, minutes and seconds. 20210307140509 is
        // expected below as 03/07/2021 14:05:09, with the month first.
        spec.creationDate = QStringLiteral("D:20210307140509");
        const QString path = m_dir.filePath(QStringLiteral("described.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, spec));
        ViewFixture fixture;
        QCOMPARE(fixture.Open(path), 0);
        QSignalSpy spy(&fixture.View(), &CPdfWidget::SignalDocProperty);

        // The menu key the context menu and the window's command send.
        QVERIFY(QMetaObject::invokeMethod(&fixture.View(), "SlotMenuTriggered",
                                          Q_ARG(QVariant, QStringLiteral("doc_property"))));
        // The signal is sent while the slot runs, so there is no need to wait for it.
        QCOMPARE(spy.count(), 1);
        const QVariantMap map = spy.at(0).at(0).toMap();
        // Pins the number of entries, so a key added to or dropped from the map shows up here even
        // if it is not among those compared below.
        QCOMPARE(map.size(), 16);
        // The bare file name is expected, without the temporary directory in front.
        QCOMPARE(map.value("file").toString(), QStringLiteral("described.pdf"));
        QCOMPARE(map.value("page_count").toInt(), 3);
        QCOMPARE(map.value("page_size").toSizeF(), QSizeF(612, 792));
        QCOMPARE(map.value("author").toString(), QStringLiteral("Tester"));
        QCOMPARE(map.value("creation_date").toString(), QStringLiteral("03/07/2021 14:05:09"));
        QCOMPARE(map.value("major_version").toInt(), 1);
        QCOMPARE(map.value("minor_version").toInt(), 7);
        QVERIFY(!map.value("file_size").toString().isEmpty());
    }

    // Uses a bare widget without the fixture, so no document was ever opened. The slot must be
    // callable in that state and must return before it sends the signal.
    void docPropertyWithoutDocumentStops()
    {
        CPdfWidget view;
        QSignalSpy spy(&view, &CPdfWidget::SignalDocProperty);
        QVERIFY(QMetaObject::invokeMethod(&view, "SlotPopupDocProperty"));
        QCOMPARE(spy.count(), 0);
    }

    void imageEditsAreSavedAndUndone_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QColor>("topLeft");
        // The picture is red, green over blue, yellow. Swapping left and right brings green to the
        // top left corner, swapping top and bottom brings blue there. One corner is enough to tell
        // the two flips apart and to tell both from the original red.
        QTest::newRow("flip left to right") << "SlotImageFlipX" << QColor(Qt::green);
        QTest::newRow("flip top to bottom") << "SlotImageFlipY" << QColor(Qt::blue);
    }

    void imageEditsAreSavedAndUndone()
    {
        QFETCH(QString, slot);
        QFETCH(QColor, topLeft);
        // Each row gets its own file, named after the row without the spaces, for example
        // "flip_fliplefttoright.pdf". A saved flip therefore cannot be the starting point of the
        // next row.
        const QString path =
            m_dir.filePath(QStringLiteral("flip_%1.pdf").arg(QTest::currentDataTag()).remove(' '));
        QVERIFY(ViewEditFixture::WriteEditDocument(path));
        {
            // The inner scope closes the view and its document before the file is opened again, so
            // the second part reads what was written to disk and not something still in memory.
            ViewFixture fixture;
            QCOMPARE(fixture.Open(path), 0);
            SelectImage(fixture);
            QSignalSpy changed(&fixture.View(), &CPdfWidget::SignalElementChanged);
            PdfDocument* doc = fixture.Core().GetDocument();
            QVERIFY(Invoke(fixture.View(), qPrintable(slot)));
            // One command has to report exactly one change.
            QCOMPARE(changed.count(), 1);
            QVERIFY(Near(DrawnImageCorner(*doc), topLeft));
            QVERIFY(fixture.View().CanUndo());
            fixture.View().SlotUndo();
            QVERIFY(Near(DrawnImageCorner(*doc), Qt::red));
            // The undo has put the original back, so the flip is made a second time. Otherwise the
            // file would be saved unflipped and the check after reopening would fail.
            SelectImage(fixture);
            QVERIFY(Invoke(fixture.View(), qPrintable(slot)));
            QCOMPARE(fixture.Core().Save(), 0);
        }
        ViewFixture reopened;
        QCOMPARE(reopened.Open(path), 0);
        QVERIFY(Near(DrawnImageCorner(*reopened.Core().GetDocument()), topLeft));
    }

    // The image commands as a user gives them, from the image's context menu and from the image
    // toolbar beside it: the picture on the screen ends up turned the way the command says.
    void imageCommandsTurnThePictureOnScreen_data()
    {
        QTest::addColumn<QString>("source"); // "menu": the menu's key; else the toolbar button's name
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("quarters"); // top left, top right, bottom left, bottom right
        // The rows are derived from red, green over blue, yellow. A clockwise turn makes the left
        // column, read upwards, the new top row: blue, red. The right column, read upwards,
        // becomes the bottom row: yellow, green.
        const QStringList right{"blue", "red", "yellow", "green"};    // a quarter turn clockwise
        const QStringList left{"green", "yellow", "red", "blue"};     // a quarter turn anticlockwise
        const QStringList mirrored{"green", "red", "yellow", "blue"}; // left and right swapped
        // Top and bottom rows swapped, with left and right kept. This differs from a half turn,
        // which would give yellow, blue, green, red.
        const QStringList upsideDown{"blue", "yellow", "red", "green"};
        QTest::newRow("menu rotate right") << "menu"
                                           << "image_rotate_right" << right;
        QTest::newRow("menu rotate left") << "menu"
                                          << "image_rotate_left" << left;
        QTest::newRow("menu flip horizontal") << "menu"
                                              << "image_flip_x" << mirrored;
        QTest::newRow("menu flip vertical") << "menu"
                                            << "image_flip_y" << upsideDown;
        QTest::newRow("toolbar rotate right") << "toolbar"
                                              << "button_rotate_right" << right;
        QTest::newRow("toolbar rotate left") << "toolbar"
                                             << "button_rotate_left" << left;
        QTest::newRow("toolbar flip horizontal") << "toolbar"
                                                 << "button_flip_x" << mirrored;
        QTest::newRow("toolbar flip vertical") << "toolbar"
                                               << "button_flip_y" << upsideDown;
    }

    void imageCommandsTurnThePictureOnScreen()
    {
        QFETCH(QString, source);
        QFETCH(QString, command);
        QFETCH(QStringList, quarters);
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_dir.filePath(QStringLiteral("comments.pdf"))), 0);
        SelectImage(fixture);
        // The picture as the fixture drew it: red, green over blue, yellow.
        QTRY_COMPARE_WITH_TIMEOUT(ShownQuarters(fixture), (QStringList{"red", "green", "blue", "yellow"}),
                                  20000);
        if (source == QLatin1String("menu")) {
            // The slot is declared with a QVariant parameter, so the argument must be named as
            // QVariant. Passing it as QString would not match and the call would report failure.
            QVERIFY(Invoke(fixture.View(), "SlotMenuTriggered", Q_ARG(QVariant, command)));
        } else {
            // The toolbar is requested first and then looked up among the view's children by type.
            // The visibility check makes sure that the button pressed below is one a user could
            // reach.
            QVERIFY(Invoke(fixture.View(), "SlotPopupImageToolbar", Q_ARG(bool, true)));
            auto* toolbar = fixture.View().findChild<ImageToolbar*>();
            QVERIFY(toolbar && toolbar->isVisible());
            // The button is found by its object name, so renaming it breaks these rows even if the
            // toolbar works. The null check turns that into a failed test and not a crash.
            auto* button = toolbar->findChild<QPushButton*>(command);
            QVERIFY(button);
            button->click();
        }
        // The new picture is drawn some time after the command, so the screen is sampled again and
        // again for up to 20 seconds. Each try reads the selected rectangle afresh, so the image
        // has to stay selected after the command: without a selection the list stays empty and the
        // wait runs out.
        QTRY_COMPARE_WITH_TIMEOUT(ShownQuarters(fixture), quarters, 20000);
    }

    void cropKeepsTheFramedPart_data()
    {
        QTest::addColumn<QString>("finish"); // how the crop ends
        QTest::addColumn<bool>("applied");
        // Moving the selection away accepts the crop, Escape throws it away. The flag "applied"
        // then decides what is expected of the signal, the undo state, the page and the saved
        // file.
        QTest::newRow("leaving the image") << "deselect" << true;
        QTest::newRow("Escape") << "escape" << false;
    }

    void cropKeepsTheFramedPart()
    {
        QFETCH(QString, finish);
        QFETCH(bool, applied);
        const QString path = m_dir.filePath(QStringLiteral("crop_%1.pdf").arg(finish));
        QVERIFY(ViewEditFixture::WriteEditDocument(path));
        // Where the image's green quarter was drawn.
        const QPoint green = (ViewEditFixture::ImageRect().topRight() + QPointF(-20, 10)).toPoint();
        {
            ViewFixture fixture;
            QCOMPARE(fixture.Open(path), 0);
            SelectImage(fixture);
            ElementModule* elements = fixture.Core().GetElementModule();
            QSignalSpy changed(&fixture.View(), &CPdfWidget::SignalElementChanged);
            QVERIFY(Invoke(fixture.View(), "SlotImageCrop"));
            QVERIFY(elements->IsCropping());
            // While the crop frame is up the view offers no element properties, although the image
            // was selected just before.
            QVERIFY(fixture.View().GetElementProperty().isEmpty());

            // Drag the crop frame's right edge to the middle of the image, on the element overlay.
            auto* crop = dynamic_cast<Graphics::GraphicsCropRectItem*>(elements->GetItem());
            // The cast gives null unless the module's current item really is the crop frame.
            QVERIFY(crop);
            Graphics::ImageView* overlay = elements->GetOverlay();
            // Kept from before the drag: both the target of the drag and the later comparisons are
            // measured from this rectangle.
            const QRectF frame = crop->cropRect();
            // The frame's rectangles are in its own axes (the image's); the scene holds it placed.
            const QPoint from =
                overlay->mapFromScene(crop->mapToScene(QPointF(frame.right(), frame.center().y())));
            // Start and end share the vertical centre of the frame, so the drag is purely along
            // the image's width and should move just the right edge.
            const QPoint to = overlay->mapFromScene(crop->mapToScene(frame.center()));
            // The pointer over the frame first: the overlay takes the mouse only then.
            const QPoint over = overlay->viewport()->mapTo(fixture.View().viewport(), from);
            // Sent to the view's viewport and not to the overlay, since it is the view that has to
            // notice the pointer and let the overlay take the mouse.
            QMouseEvent hover(QEvent::MouseMove, over, fixture.View().viewport()->mapToGlobal(over),
                              Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(fixture.View().viewport(), &hover);
            QVERIFY(!overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
            // The scene finds its items by the global position.
            QWidget* target = overlay->viewport();
            // In a press the left button is given twice: as the button that caused the event and
            // among those now held. The moves below carry it just as held, and the release just as
            // the cause.
            QMouseEvent press(QEvent::MouseButtonPress, from, target->mapToGlobal(from), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
            for (int step = 1; step <= 4; ++step) {
                // Multiplied before it is divided: step / 4 alone would be an integer division and
                // give 0 for the first three steps. Over a distance of 100 the points lie at 25,
                // 50, 75 and 100, so the last move ends exactly on the target.
                const QPoint at = from + (to - from) * step / 4;
                QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(target, &move);
            }
            QMouseEvent release(QEvent::MouseButtonRelease, to, target->mapToGlobal(to), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &release);
            const QRectF kept = crop->cropRect();
            // The drag passes through whole widget pixels, so the right edge may miss the centre
            // by a fraction. The left edge was not touched and is compared without an allowance.
            QVERIFY(qAbs(kept.right() - frame.center().x()) < 2);
            QCOMPARE(kept.left(), frame.left());
            QCOMPARE(changed.count(), 0); // nothing changes while the frame is moved

            // Page 0 with an empty element clears the selection, which is how leaving the image
            // looks to the module.
            if (finish == QLatin1String("deselect"))
                elements->SelectElement(0, PDFCORE_PAGE_ELEMENT{});
            else
                QTest::keyClick(overlay->viewport(), Qt::Key_Escape);
            QVERIFY(!elements->IsCropping());
            // An applied crop reports one change and can be undone. A cancelled one leaves neither
            // a signal nor an undo step behind.
            QCOMPARE(changed.count(), applied ? 1 : 0);
            QCOMPARE(fixture.View().CanUndo(), applied);
            PdfDocument* doc = fixture.Core().GetDocument();
            // The top left part is inside the frame in both cases, so it must still be red.
            QVERIFY(Near(DrawnImageCorner(*doc), Qt::red));
            // Held in a variable for the rest of the block, because the QImage below reads its
            // memory directly.
            PdfBitmapPtr page = doc->RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.0f, 0, nullptr, 0, nullptr);
            const QImage render(PDFCORE_GetBitmapData(page.get()), PDFCORE_GetBitmapWidth(page.get()),
                                PDFCORE_GetBitmapHeight(page.get()), PDFCORE_GetBitmapStride(page.get()),
                                QImage::Format_RGBA8888);
            // Where the green quarter used to be, the page is no longer green once the crop is
            // applied. After Escape the green is still there.
            QCOMPARE(Near(render.pixelColor(green), Qt::green), !applied);
            if (applied) {
                // One undo step brings the whole image back.
                fixture.View().SlotUndo();
                // Nothing is left to undo, which shows that the crop was recorded as a single
                // step.
                QVERIFY(!fixture.View().CanUndo());
                PdfBitmapPtr undone =
                    doc->RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.0f, 0, nullptr, 0, nullptr);
                const QImage back(PDFCORE_GetBitmapData(undone.get()), PDFCORE_GetBitmapWidth(undone.get()),
                                  PDFCORE_GetBitmapHeight(undone.get()),
                                  PDFCORE_GetBitmapStride(undone.get()), QImage::Format_RGBA8888);
                QVERIFY(Near(back.pixelColor(green), Qt::green));
                // Brings the crop back, so that the save below writes the cropped image.
                fixture.View().SlotRedo();
            }
            if (applied)
                QCOMPARE(fixture.Core().Save(), 0);
        }
        ViewFixture reopened;
        QCOMPARE(reopened.Open(path), 0);
        PdfDocument* doc = reopened.Core().GetDocument();
        // Looks for the image at a point 5 units inside its top left corner. The crop keeps that
        // corner, so the same point finds the image in both rows.
        int32_t id =
            ViewEditFixture::FirstImage(*doc, 0, ViewEditFixture::ImageRect().topLeft() + QPointF(5, 5));
        const PDFCORE_RECT rect = doc->GetImageRect(0, &id);
        // With the right half cut off, the image's right edge lies at the former centre. After
        // Escape the file was not saved and still has the full width.
        QCOMPARE(qRound(rect.right), applied ? qRound(ViewEditFixture::ImageRect().center().x())
                                             : qRound(ViewEditFixture::ImageRect().right()));
        // The fixture's picture is two pixels wide. A width of 1 shows that the pixels themselves
        // were removed, not merely hidden.
        QCOMPARE(ViewEditFixture::ImageOf(*doc, 0, id).width(), applied ? 1 : 2);
    }

    void imageSizeAndOpacity()
    {
        const QString path = m_dir.filePath(QStringLiteral("size.pdf"));
        QVERIFY(ViewEditFixture::WriteEditDocument(path));
        {
            ViewFixture fixture;
            QCOMPARE(fixture.Open(path), 0);
            SelectImage(fixture);
            // Both edits are made on one selection, without selecting the image again in between,
            // and the properties read afterwards must show the two together.
            QVERIFY(Invoke(fixture.View(), "SlotImageSizeChanged", Q_ARG(QSizeF, QSizeF(50, 40))));
            QVERIFY(Invoke(fixture.View(), "SlotImageOpacityChanged", Q_ARG(float, 0.5f)));
            const QVariantMap property = fixture.View().GetElementProperty();
            QCOMPARE(property.value("image_size").toSizeF(), QSizeF(50, 40));
            // 0.5 has an exact binary form, so it can be compared directly here and again after
            // the file has been saved and read.
            QCOMPARE(property.value("image_opacity").toFloat(), 0.5f);
            QCOMPARE(fixture.Core().Save(), 0);
        }
        ViewFixture reopened;
        QCOMPARE(reopened.Open(path), 0);
        PdfDocument* doc = reopened.Core().GetDocument();
        // The point (5, 5) from the top left corner also lies within the new size of 50 by 40, as
        // the resize leaves that corner in place.
        int32_t id =
            ViewEditFixture::FirstImage(*doc, 0, ViewEditFixture::ImageRect().topLeft() + QPointF(5, 5));
        const PDFCORE_RECT rect = doc->GetImageRect(0, &id);
        // The image keeps its top-left corner.
        QCOMPARE(QRectF(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom)),
                 QRectF(ViewEditFixture::ImageRect().topLeft(), QSizeF(50, 40)));
        QCOMPARE(doc->GetImageOpacity(0, &id), 0.5f);
    }

    void replaceTakesTheFileTheWindowChose()
    {
        const QString path = m_dir.filePath(QStringLiteral("replace.pdf"));
        QVERIFY(ViewEditFixture::WriteEditDocument(path));
        const QString picture = m_dir.filePath(QStringLiteral("magenta.png"));
        QImage magenta(3, 3, QImage::Format_RGB32);
        // Magenta is none of the four colours in the fixture's picture, so finding it later proves
        // that the pixels came from this file.
        magenta.fill(Qt::magenta);
        QVERIFY(magenta.save(picture));
        ViewFixture fixture;
        QCOMPARE(fixture.Open(path), 0);
        const PDFCORE_PAGE_ELEMENT image = SelectImage(fixture);
        // Stays empty for the first call, which is how the view is told that the choice was
        // cancelled.
        QString answer;
        // The signal hands out its string by reference. Sender and receiver live in one thread, so
        // the lambda runs during the emit and the view finds the answer as soon as the emit
        // returns.
        connect(&fixture.View(), &CPdfWidget::SignalGetImagePath, this,
                [&answer](QString& chosen) { chosen = answer; });
        QSignalSpy changed(&fixture.View(), &CPdfWidget::SignalElementChanged);
        // A cancelled choice changes nothing.
        QVERIFY(Invoke(fixture.View(), "SlotImageReplace"));
        QCOMPARE(changed.count(), 0);
        answer = picture;
        QVERIFY(Invoke(fixture.View(), "SlotImageReplace"));
        QCOMPARE(changed.count(), 1);
        PdfDocument* doc = fixture.Core().GetDocument();
        // The image is looked up again and not taken from the earlier selection, as its index need
        // not be the same after the replacement. PNG is lossless, so the colour is compared
        // exactly.
        QCOMPARE(TopLeft(ViewEditFixture::ImageOf(*doc, 0, ViewEditFixture::FirstImage(*doc, 0))).rgb(),
                 QColor(Qt::magenta).rgb());
        Q_UNUSED(image)
    }

    void saveImageProposal_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("proposal");
        // The proposal keeps the folder, drops the suffix and adds the page number and
        // "_Image.png".
        QTest::newRow("plain name") << "/a/b.pdf" << 12 << "/a/b_12_Image.png";
        // Just the last suffix goes: "report.final.pdf" keeps "report.final".
        QTest::newRow("dotted name") << "/docs/report.final.pdf" << 3 << "/docs/report.final_3_Image.png";
    }

    void saveImageProposal()
    {
        QFETCH(QString, document);
        QFETCH(int, page);
        QFETCH(QString, proposal);
        // Called on the class, so the naming rule is checked without a view, a document or files
        // at these paths.
        QCOMPARE(CPdfWidget::SaveImageProposal(document, page), proposal);
    }

    void savedImageFormatFollowsTheName_data()
    {
        QTest::addColumn<QString>("name");
        // The name on disk, which differs from the chosen one in the row without a suffix.
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("magic");
        // The expected first bytes tell the real format: FF D8 FF opens a JPEG file, 89 followed
        // by "PNG" a PNG file.
        QTest::newRow("jpg") << "picture.jpg"
                             << "picture.jpg" << QByteArray("\xFF\xD8\xFF", 3);
        QTest::newRow("jpeg upper case") << "picture2.JPEG"
                                         << "picture2.JPEG" << QByteArray("\xFF\xD8\xFF", 3);
        QTest::newRow("png") << "picture.png"
                             << "picture.png" << QByteArray("\x89PNG", 4);
        QTest::newRow("no suffix takes the png filter") << "bare"
                                                        << "bare.png" << QByteArray("\x89PNG", 4);
    }

    void savedImageFormatFollowsTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(QByteArray, magic);
        const QString path = m_dir.filePath(QStringLiteral("saveas.pdf"));
        QVERIFY(ViewEditFixture::WriteEditDocument(path));
        ViewFixture fixture;
        QCOMPARE(fixture.Open(path), 0);
        SelectImage(fixture);
        // Has to be in place before the slot runs, as the save dialog is opened and answered
        // inside that call.
        ScriptedChooser chooser({m_dir.filePath(name)});
        QVERIFY(Invoke(fixture.View(), "SlotImageSaveAs"));
        QCOMPARE(chooser.captions, QStringList{QStringLiteral("Save Image As")});
        // The proposal lies beside the document and counts pages from 1, so the image on the first
        // page gets "_1_".
        QCOMPARE(chooser.proposals, QStringList{m_dir.filePath(QStringLiteral("saveas_1_Image.png"))});
        QFile file(m_dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Looks into the file and not at its name: a PNG written under the name "picture.jpg"
        // would fail here.
        QCOMPARE(file.read(magic.size()), magic);
        file.close();
        const QImage saved(m_dir.filePath(written));
        // The picture is saved with its own 2 by 2 pixels, not with the size it has on the page.
        QCOMPARE(saved.size(), QSize(2, 2));
        // JPEG blends the colours of so small a picture; PNG keeps them.
        if (magic.startsWith("\x89"))
            QCOMPARE(saved.pixelColor(0, 0).rgb(), QColor(Qt::red).rgb());
        // No temporary file may be left beside the result.
        QVERIFY(!QFile::exists(m_dir.filePath(written) + QStringLiteral(".tmp")));
    }

    void linkOverAnImageAndItsEdit()
    {
        const QString path = m_dir.filePath(QStringLiteral("links.pdf"));
        QVERIFY(ViewEditFixture::WriteEditDocument(path));
        {
            ViewFixture fixture;
            QCOMPARE(fixture.Open(path), 0);
            SelectImage(fixture);
            // An empty map stands for a cancelled dialog. The lambda reads this variable by
            // reference, so assigning to it later changes the next answer without a new
            // connection.
            QVariantMap answer;
            QVariantMap offered;
            connect(&fixture.View(), &CPdfWidget::SignalGetLinkProperty, this,
                    [&](const QVariantMap& oldInfo, QVariantMap& newInfo) {
                        offered = oldInfo;
                        newInfo = answer;
                    });
            QSignalSpy added(&fixture.View(), &CPdfWidget::SignalElementAdded);
            PdfDocument* doc = fixture.Core().GetDocument();
            // Cancelled: no link.
            QVERIFY(Invoke(fixture.View(), "SlotImageAddLink"));
            QCOMPARE(added.count(), 0);
            // The fixture's first page already has one link, so 1 means that nothing was added.
            QCOMPARE(int(doc->GetLinkInfoList(0).size()), 1);
            // The dialog counts pages from 1: page_no 2 is found after reopening as the
            // destination with index 1.
            answer = {{"border_width", 0}, {"action_type", 1}, {"page_no", 2}};
            QVERIFY(Invoke(fixture.View(), "SlotImageAddLink"));
            QCOMPARE(added.count(), 1);
            // For a new link there is nothing to show yet, so the dialog is offered no properties.
            QVERIFY(offered.isEmpty());
            const std::vector<PDFCORE_LINK_INFO> links = doc->GetLinkInfoList(0);
            QCOMPARE(int(links.size()), 2);

            // Edit the first page's web link: the dialog is offered its properties.
            PDFCORE_PAGE_ELEMENT web{};
            web.kind = PDFCORE_ELEMENT_LINK;
            // Picks the web link by its position on the page, so the test does not depend on the
            // order of the list after the new link was added.
            for (const PDFCORE_LINK_INFO& info : links)
                if (qAbs(info.rect.top - ViewEditFixture::LinkRect().top()) < 1)
                    web.id = info.id;
            // The id starts out as zero and stays so if no link matched. Without this check the
            // edit would be tried on a link that does not exist.
            QVERIFY(web.id.num > 0);
            fixture.Core().GetElementModule()->SelectElement(1, web);
            answer = {{"border_width", 2},
                      {"border_style", 2},
                      {"red", 1.0f},
                      {"green", 0.0f},
                      {"blue", 0.0f},
                      {"action_type", 18},
                      {"link_url", "https://example.org/changed"}};
            QSignalSpy changed(&fixture.View(), &CPdfWidget::SignalElementChanged);
            QVERIFY(Invoke(fixture.View(), "SlotLinkEdit"));
            QCOMPARE(offered.value("link_url").toString(), QStringLiteral("https://example.org/start"));
            QCOMPARE(offered.value("action_type").toInt(), 18);
            QCOMPARE(changed.count(), 1);
            // Saves the added link and the edited one together, and both are looked for in the
            // reopened file.
            QCOMPARE(fixture.Core().Save(), 0);
        }
        ViewFixture reopened;
        QCOMPARE(reopened.Open(path), 0);
        PdfDocument* doc = reopened.Core().GetDocument();
        bool foundWeb = false;
        bool foundPage = false;
        // The links may come in any order, so they are told apart by their action: a web address
        // is the edited link, anything else is taken to be the new page link.
        for (const PDFCORE_LINK_INFO& info : doc->GetLinkInfoList(0)) {
            PdfActionPtr action = doc->GetLinkAction(0, info.id);
            QVERIFY(action);
            if (GetActionType(action.get()) == PDFCORE_ACTION_URI) {
                foundWeb = true;
                QCOMPARE(QString::fromStdString(GetActionUrl(action.get())),
                         QStringLiteral("https://example.org/changed"));
                QCOMPARE(info.borderWidth, 2.f);
                // Border style 2 with a width of 2 is read back with a first dash length of 4.
                QCOMPARE(info.dash[0], 4.f);
            } else {
                PDFCORE_PAGE_DEST dest{};
                QVERIFY(GetActionDestination(action.get(), &dest));
                foundPage = dest.pageIndex == 1;
                // The new link covers exactly the image it was made from.
                QCOMPARE(QRectF(QPointF(info.rect.left, info.rect.top),
                                QPointF(info.rect.right, info.rect.bottom)),
                         ViewEditFixture::ImageRect());
            }
        }
        QVERIFY(foundWeb);
        QVERIFY(foundPage);
    }

    void protectedDocumentAsksForThePassword()
    {
        PdfFixtures::Spec spec;
        spec.pageCount = 1;
        const QString path = m_dir.filePath(QStringLiteral("protected.pdf"));
        // The user password is empty, so the file opens without asking. The flags 0x4 and 0x10 are
        // the PDF permissions to print and to copy, which leaves out changing the document.
        QVERIFY(
            PdfFixtures::WriteProtectedDocument(path, spec, QString(), QStringLiteral("owner"), 0x4 | 0x10));
        ViewFixture fixture;
        QCOMPARE(fixture.Open(path), 0);
        QVERIFY(!fixture.Core().CanModify());
        QSignalSpy prompt(&fixture.View(), &CPdfWidget::SignalPopupPswBox);
        // An empty clipboard asks for nothing.
        QGuiApplication::clipboard()->clear();
        QVERIFY(Invoke(fixture.View(), "SlotElementPaste"));
        QCOMPARE(prompt.count(), 0);
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted words"));
        QVERIFY(Invoke(fixture.View(), "SlotElementPaste"));
        QCOMPARE(prompt.count(), 1);
        // Nothing has been selected in this test, yet the password is asked for: the permission is
        // checked before the selection.
        QVERIFY(Invoke(fixture.View(), "SlotLinkDelete"));
        QCOMPARE(prompt.count(), 2);
    }

    // The text toolbar's Copy and Cut act on the text selected in a typewriter comment.
    void typewriterCopyAndCut()
    {
        const QString path = m_dir.filePath(QStringLiteral("typewriter.pdf"));
        QVERIFY(ViewEditFixture::WriteEditDocument(path));
        ViewFixture fixture;
        QCOMPARE(fixture.Open(path), 0);
        CPdfWidget& view = fixture.View();
        PdfDocument* doc = fixture.Core().GetDocument();
        const PDFCORE_OBJECT_ID id = ViewEditFixture::CommentOfType(*doc, 0, PDFCORE_COMMENT_TYPEWRITER);
        QVERIFY(id.num > 0);
        const std::string text = doc->GetCommentContents(0, id);
        QCOMPARE(QString::fromStdString(text), QStringLiteral("Note 7"));
        fixture.Core().GetCommentModule()->SelectComment(1, id, false);
        // A click into the text gives it the engine's text focus, as the in-place editor does.
        const QPointF inside =
            ViewEditFixture::CommentCell(PDFCORE_COMMENT_TYPEWRITER).topLeft() + QPointF(2, 2);
        QVERIFY(doc->SetCommentFocus(0, id, PDFCORE_POINT{float(inside.x()), float(inside.y())}));
        // Copy and Cut work on the selected text, and giving the comment the focus does not select
        // any.
        QVERIFY(Invoke(view, "SlotShortcutActivatedSelectAll"));
        QSignalSpy changed(&view, &CPdfWidget::SignalCommentChanged);

        // Emptied first, so the text found afterwards can only come from this Copy.
        QGuiApplication::clipboard()->clear();
        QVERIFY(Invoke(view, "SlotTypewriterCopy"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Note 7"));
        QCOMPARE(QString::fromStdString(doc->GetCommentContents(0, id)), QString::fromStdString(text));
        // Neither copying nor the focus and selection before it may leave an undo step.
        QVERIFY(!view.CanUndo());

        // Emptied again: Copy has left the same words there, and the check after Cut would pass
        // even if Cut did not touch the clipboard.
        QGuiApplication::clipboard()->clear();
        QVERIFY(Invoke(view, "SlotTypewriterCut"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Note 7"));
        QVERIFY(doc->GetCommentContents(0, id).empty());
        // The change may be reported after the slot has returned, so the count is polled. The text
        // itself is already gone at this point.
        QTRY_COMPARE(changed.count(), 1);
        // Leaving the text ends the editing session (the in-place editor does so); the cut is then
        // one step: one undo brings the text back and leaves nothing more to undo.
        doc->KillCommentFocus(0, id);
        QVERIFY(view.CanUndo());
        view.SlotUndo();
        QCOMPARE(QString::fromStdString(doc->GetCommentContents(0, id)), QString::fromStdString(text));
        QVERIFY(!view.CanUndo());
    }

    void typewriterCutNeedsTheAnnotatePermission()
    {
        // The protected file is made in two steps: the fixture writes an ordinary document, then
        // the engine saves it again with encryption.
        const QString plain = m_dir.filePath(QStringLiteral("typewriter_plain.pdf"));
        const QString path = m_dir.filePath(QStringLiteral("typewriter_protected.pdf"));
        QVERIFY(ViewEditFixture::WriteEditDocument(plain));
        {
            // This document lives in its own scope and is closed before the view opens the
            // encrypted copy.
            PdfDocument source(true);
            QCOMPARE(source.LoadFile(plain.toUtf8().constData(), ""), 0);
            // Print and copy only.
            QCOMPARE(source.SaveWithEncryption(path.toUtf8().constData(), PDFCORE_ENCRYPT_AES_256, 0x4 | 0x10,
                                               "owner", ""),
                     0);
        }
        ViewFixture fixture;
        QCOMPARE(fixture.Open(path), 0);
        QVERIFY(!fixture.Core().CanAnnotate());
        CPdfWidget& view = fixture.View();
        PdfDocument* doc = fixture.Core().GetDocument();
        const PDFCORE_OBJECT_ID id = ViewEditFixture::CommentOfType(*doc, 0, PDFCORE_COMMENT_TYPEWRITER);
        fixture.Core().GetCommentModule()->SelectComment(1, id, false);
        const QPointF inside =
            ViewEditFixture::CommentCell(PDFCORE_COMMENT_TYPEWRITER).topLeft() + QPointF(2, 2);
        // Focus and selection are possible without the permission to annotate, so it is Cut itself
        // that has to ask.
        QVERIFY(doc->SetCommentFocus(0, id, PDFCORE_POINT{float(inside.x()), float(inside.y())}));
        QVERIFY(Invoke(view, "SlotShortcutActivatedSelectAll"));
        QSignalSpy prompt(&view, &CPdfWidget::SignalPopupPswBox);
        QGuiApplication::clipboard()->clear();
        QVERIFY(Invoke(view, "SlotTypewriterCut"));
        QCOMPARE(prompt.count(), 1);
        // A refused Cut does nothing at all: the text is not copied, stays in the comment, and the
        // document is not marked as changed.
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        QCOMPARE(QString::fromStdString(doc->GetCommentContents(0, id)), QStringLiteral("Note 7"));
        QVERIFY(!doc->IsDocDirty());
        // Copying asks for nothing: the document allows it.
        QVERIFY(Invoke(view, "SlotTypewriterCopy"));
        QCOMPARE(prompt.count(), 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Note 7"));
    }

    void pastedTextBecomesATextBlock()
    {
        const QString path = m_dir.filePath(QStringLiteral("paste.pdf"));
        QVERIFY(ViewEditFixture::WriteEditDocument(path));
        ViewFixture fixture;
        QCOMPARE(fixture.Open(path), 0);
        PdfDocument* doc = fixture.Core().GetDocument();
        // Measured against the starting number, so the test does not depend on how many text
        // blocks the fixture's page has.
        const int before = int(doc->GetTextBlockRectList(0).size());
        QSignalSpy added(&fixture.View(), &CPdfWidget::SignalElementAdded);
        QGuiApplication::clipboard()->setText(QStringLiteral("Pasted line"));
        QVERIFY(Invoke(fixture.View(), "SlotElementPaste"));
        QCOMPARE(added.count(), 1);
        QCOMPARE(int(doc->GetTextBlockRectList(0).size()), before + 1);
        // The new block is selected after the paste, so the user can go on working with it.
        QCOMPARE(fixture.Core().GetElementModule()->GetSelectedElementKind(),
                 int(PDFCORE_ELEMENT_TEXT_BLOCK));
        fixture.View().SlotUndo();
        QCOMPARE(int(doc->GetTextBlockRectList(0).size()), before);
    }

    void linkDeleteRemovesTheLink()
    {
        const QString path = m_dir.filePath(QStringLiteral("delete.pdf"));
        QVERIFY(ViewEditFixture::WriteEditDocument(path));
        ViewFixture fixture;
        QCOMPARE(fixture.Open(path), 0);
        PdfDocument* doc = fixture.Core().GetDocument();
        PDFCORE_PAGE_ELEMENT link{};
        link.kind = PDFCORE_ELEMENT_LINK;
        // front() needs at least one link, and the fixture's first page has one.
        link.id = doc->GetLinkInfoList(0).front().id;
        fixture.Core().GetElementModule()->SelectElement(1, link);
        QSignalSpy deleted(&fixture.View(), &CPdfWidget::SignalElementDeleted);
        QVERIFY(Invoke(fixture.View(), "SlotLinkDelete"));
        QCOMPARE(deleted.count(), 1);
        QVERIFY(doc->GetLinkInfoList(0).empty());
        // The selection must go with the link, or later commands would act on an id that no longer
        // exists.
        QVERIFY(!fixture.Core().GetElementModule()->HasSelectedElement());
    }

    void commentAddedResetsTheTools_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("reset");
        // A stamp or a rectangle is drawn once and the tools are reset. Highlights and the pencil
        // are meant for several strokes in a row, so their tool stays active.
        QTest::newRow("stamp") << int(PDFCORE_COMMENT_STAMP) << true;
        QTest::newRow("rectangle") << int(PDFCORE_COMMENT_RECTANGLE) << true;
        QTest::newRow("highlight") << int(PDFCORE_COMMENT_HIGHLIGHT) << false;
        QTest::newRow("area highlight") << int(PDFCORE_COMMENT_AREA_HIGHLIGHT) << false;
        QTest::newRow("pencil") << int(PDFCORE_COMMENT_PENCIL) << false;
    }

    void commentAddedResetsTheTools()
    {
        QFETCH(int, type);
        QFETCH(bool, reset);
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_dir.filePath(QStringLiteral("comments.pdf"))), 0);
        QSignalSpy added(&fixture.View(), &CPdfWidget::SignalCommentAdded);
        QSignalSpy shown(&fixture.View(), &CPdfWidget::SignalShowComments);
        PDFCORE_OBJECT_ID id = ViewEditFixture::CommentOfType(*fixture.Core().GetDocument(), 0, type);
        // An id number of 0 means that no such comment was found.
        if (id.num == 0) {
            // The fixture has no comment of this kind: add one where nothing else lies.
            PDFCORE_COMMENT_INFO info{};
            info.type = type;
            info.rect = PDFCORE_RECT{350, 700, 450, 740};
            info.opacity = 1;
            // Added straight to the document, which sends no signal to the view. The call fills in
            // the id of the new comment, used below.
            QVERIFY(fixture.Core().GetDocument()->AddComment(0, &info));
            id = info.id;
        }
        // The module's signal is sent by hand, so what is tested is the view's reaction and not
        // the drawing of a comment. The page is counted from 1 here, the document call above
        // counted from 0.
        emit fixture.Core().GetCommentModule()->SignalCommentAdded(1, id);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).toBool(), reset);
        QCOMPARE(shown.count(), 1);
        // An id the document does not have reports nothing.
        emit fixture.Core().GetCommentModule()->SignalCommentAdded(1, PDFCORE_OBJECT_ID{9999, 0});
        QCOMPARE(added.count(), 1);
    }

    // A focus-out only reports usage ("Edit_Text" for a text block), and nothing without a page; the
    // view emits no signal of its own for it.
    void elementFocusOutEmitsNothing()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_dir.filePath(QStringLiteral("comments.pdf"))), 0);
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        const QMetaObject* meta = fixture.View().metaObject();
        // Starting at methodOffset() limits the loop to the signals the view's own class declares
        // and leaves out those inherited from Qt's widgets.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                spies.push_back(std::make_unique<QSignalSpy>(&fixture.View(), meta->method(i)));
        }
        // Guards the final loop: with no spies it would have nothing to check and would pass
        // without proof.
        QVERIFY(spies.size() > 40);
        // The report manager is shared by the whole program, so reports from earlier tests may
        // still be waiting. The counts are therefore compared with the number found at the start.
        auto* reports = OxBase::CGaReportManager::getInstance();
        const auto editTextReports = [reports] {
            int count = 0;
            for (const QJsonObject& report : reports->PendingReports())
                count += report.value(QStringLiteral("event_key")).toString() == QLatin1String("Edit_Text");
            return count;
        };
        const int before = editTextReports();
        PDFCORE_PAGE_ELEMENT block{};
        block.kind = PDFCORE_ELEMENT_TEXT_BLOCK;
        // Page -1 stands for no page, and the report must not be made.
        emit fixture.Core().GetElementModule()->SignalElementFocusOut(-1, block);
        QCOMPARE(editTextReports(), before);
        emit fixture.Core().GetElementModule()->SignalElementFocusOut(1, block);
        QCOMPARE(editTextReports(), before + 1);
        // On failure the message is the name of the signal that was sent, since the expression
        // alone would not tell which of the spies it was.
        for (const auto& spy : spies)
            QVERIFY2(spy->isEmpty(), spy->signal().constData());
    }

    // Leaving a typewriter comment reports a change only when it was typed in: a report marks the
    // document as changed in the window.
    void leavingATypewriterReportsOnlyTyping()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_dir.filePath(QStringLiteral("comments.pdf"))), 0);
        PdfDocument* doc = fixture.Core().GetDocument();
        CommentModule* comments = fixture.Core().GetCommentModule();
        const PDFCORE_OBJECT_ID typewriter =
            ViewEditFixture::CommentOfType(*doc, 0, PDFCORE_COMMENT_TYPEWRITER);
        const PDFCORE_OBJECT_ID rectangle =
            ViewEditFixture::CommentOfType(*doc, 0, PDFCORE_COMMENT_RECTANGLE);
        QSignalSpy changed(&fixture.View(), &CPdfWidget::SignalCommentChanged);

        QCOMPARE(comments->SelectComment(1, typewriter, false), int(PDFCORE_COMMENT_TYPEWRITER));
        // Two ways of leaving are tried without typing: selecting another comment, and below
        // clearing the selection with page 0 and an empty id.
        comments->SelectComment(1, rectangle, false);
        QCOMPARE(comments->SelectComment(1, typewriter, false), int(PDFCORE_COMMENT_TYPEWRITER));
        comments->SelectComment(0, PDFCORE_OBJECT_ID{}, false);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!fixture.Core().IsDirty());

        const QRectF cell = ViewEditFixture::CommentCell(PDFCORE_COMMENT_TYPEWRITER);
        comments->SelectComment(1, typewriter, false);
        // A character goes to the comment with the text focus, so the focus is set before typing.
        QVERIFY(doc->SetCommentFocus(0, typewriter,
                                     PDFCORE_POINT{float(cell.left()) + 2, float(cell.top()) + 2}));
        QVERIFY(doc->AddCharInComment(0, typewriter, 'x'));
        comments->SelectComment(0, PDFCORE_OBJECT_ID{}, false);
        // Exactly one report, although the first part entered and left the same comment twice.
        QCOMPARE(changed.count(), 1);
        QVERIFY(fixture.Core().IsDirty());
    }

    void attachmentRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("refusal");
        const QString tooLarge = QStringLiteral("The size of the attachment cannot exceed 500 MB.");
        // The limit is 500 * 1024 * 1024 = 524288000 bytes and still allowed; one byte more is
        // refused. An empty refusal means that the file is accepted.
        QTest::newRow("exactly the limit") << "big.bin" << qint64(524288000) << QString();
        QTest::newRow("one byte over") << "big.bin" << qint64(524288001) << tooLarge;
        // The suffix is recognised whatever its case, and the small size shows that it is the name
        // that is refused.
        QTest::newRow("app bundle, upper case")
            << "tool.APP" << qint64(10) << QStringLiteral("Failed to open, unsupported file format.");
        QTest::newRow("small document") << "notes.txt" << qint64(10) << QString();
    }

    void attachmentRules()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(QString, refusal);
        // Name and size are passed as plain values, so no file of 500 MB has to be created.
        QCOMPARE(CPdfWidget::AttachmentRefusal(name, size), refusal);
    }

    void attachmentChoice()
    {
        const QString refused = m_dir.filePath(QStringLiteral("tool.app"));
        const QString accepted = m_dir.filePath(QStringLiteral("notes.txt"));
        // Both files exist and hold one byte each, so they differ in their names alone. The "app"
        // is an ordinary file, not a folder.
        for (const QString& file : {refused, accepted}) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("x");
        }
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_dir.filePath(QStringLiteral("comments.pdf"))), 0);
        // One answer for each of the three requests below: a refused file, an accepted one and a
        // cancelled dialog.
        ScriptedChooser chooser({refused, accepted, QString()});
        ScriptedBoxes boxes;
        QString path;
        // The path is handed over by reference and filled in during the emit, so it can be
        // compared on the next line.
        emit fixture.Core().GetCommentModule()->SignalGetAttachmentFilePath(path);
        QCOMPARE(path, QString());
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown.at(0).contains(QStringLiteral("Failed to open, unsupported file format.")));
        emit fixture.Core().GetCommentModule()->SignalGetAttachmentFilePath(path);
        QCOMPARE(path, accepted);
        // The variable still holds the accepted file from the request before, so this also checks
        // that a cancelled choice clears it.
        emit fixture.Core().GetCommentModule()->SignalGetAttachmentFilePath(path);
        QCOMPARE(path, QString());
        // Still the one box from the refused file: neither accepting nor cancelling shows a
        // message.
        QCOMPARE(boxes.shown.size(), 1);
        // The first dialog of the session opens on the desktop, later ones where the dialog likes.
        QCOMPARE(chooser.proposals,
                 QStringList({QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), QString(),
                              QString()}));
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// moc code has to be included at the end, after the class is complete.
KVTEST_MAIN(ViewEditSlots)
#include "view_editslots.moc"
