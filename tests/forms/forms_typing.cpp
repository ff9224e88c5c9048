// Filling small made-for-the-case forms in the view with real key and mouse events: Tab passes
// hidden and read-only fields over, an editable combo takes typed text, the page's own reset
// button runs as one undo step while a button with any other action runs nothing, and a keystroke
// draws again only the field typed in.

#include "bitmapimage.h"
#include "cpagerender.h"
#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "displaymodule.h"
#include "formcases.h"
#include "formmodule.h"
#include "formtools.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "tilekey.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>
#include <mutex>

using namespace FormCases;
using namespace FormTools;

namespace {

void Click(CPdfWidget& view, const QRectF& pageRect)
{
    const QPoint at =
        view.GetPdfCore()->GetDisplayModule()->PageRectToViewport(1, pageRect).center().toPoint();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

std::string FocusedName(CPdfWidget& view)
{
    if (view.GetFocusedFieldPage() < 1)
        return std::string();
    return view.GetPdfCore()->GetDocument()->GetFieldName(view.GetFocusedFieldPage() - 1,
                                                          view.GetFocusedField().id);
}

std::string Value(CPdfCore& core, const char* name)
{
    PdfDocument& doc = *core.GetDocument();
    for (const PDFCORE_FIELD_INFO& info : doc.GetFieldInfoList(0))
        if (doc.GetFieldName(0, info.id) == name)
            return doc.GetFieldValue(0, info.id);
    return "<none>";
}

QLineEdit* Typing()
{
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

const QRectF kButton(300, 100, 100, 30);

} // namespace

class FormsTypingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void tabPassesHiddenAndReadOnly();
    void editableComboTakesText();
    void resetButton_data();
    void resetButton();
    void fieldShownInManyPlaces();
    void keystrokeRedrawsOnlyItsField_data();
    void keystrokeRedrawsOnlyItsField();

private:
    QString Path(const QString& name) { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void FormsTypingTest::tabPassesHiddenAndReadOnly()
{
    Form form;
    form.widgets << TextField("first", QRectF(72, 100, 200, 20))
                 << TextField("ghost", QRectF(72, 140, 200, 20), "/F 6")
                 << TextField("unseen", QRectF(72, 180, 200, 20), "/F 36")
                 << TextField("locked", QRectF(72, 220, 200, 20), "/Ff 1 /V (Fixed)")
                 << TextField("last", QRectF(72, 260, 200, 20));
    const QString path = Path("hidden.pdf");
    QVERIFY(Write(path, form));
    Opened o = OpenView(path);
    QVERIFY(o.view);
    CPdfWidget& view = *o.view;
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Tab);
    QTRY_COMPARE(FocusedName(view), std::string("first"));
    QTRY_VERIFY(Typing());
    QTest::keyClicks(Typing(), "A");
    QTest::keyClick(Typing(), Qt::Key_Tab);
    QTRY_COMPARE(FocusedName(view), std::string("last"));
    QTRY_VERIFY(Typing());
    QTest::keyClicks(Typing(), "B");
    // Backwards as well, and round past the end.
    QTest::keyClick(Typing(), Qt::Key_Backtab);
    QTRY_COMPARE(FocusedName(view), std::string("first"));
    QTRY_VERIFY(Typing());
    QTest::keyClick(Typing(), Qt::Key_Backtab);
    QTRY_COMPARE(FocusedName(view), std::string("last"));
    QTRY_VERIFY(Typing());
    QTest::keyClick(Typing(), Qt::Key_Tab);
    QTRY_COMPARE(FocusedName(view), std::string("first"));
    QCOMPARE(Value(*o.core, "first"), std::string("A"));
    QCOMPARE(Value(*o.core, "last"), std::string("B"));
    QCOMPARE(Value(*o.core, "ghost"), std::string());
    QCOMPARE(Value(*o.core, "unseen"), std::string());
    QCOMPARE(Value(*o.core, "locked"), std::string("Fixed"));
}

void FormsTypingTest::editableComboTakesText()
{
    const QRectF city(72, 100, 200, 20);
    Form form;
    form.widgets << "/FT /Ch /Ff " + QByteArray::number((1 << 17) | (1 << 18)) +
                        " /T (city) /Opt [(Berlin) (Paris)] /V (Paris) /Rect " + PdfRect(city) +
                        " /F 4 /P %P /DA (/Helv 12 Tf 0 g)"
                 << TextField("after", QRectF(72, 140, 200, 20));
    const QString path = Path("editable.pdf");
    QVERIFY(Write(path, form));
    Opened o = OpenView(path);
    QVERIFY(o.view);
    CPdfWidget& view = *o.view;
    // Tab into the combo opens its editor: the value is typed.
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Tab);
    QTRY_COMPARE(FocusedName(view), std::string("city"));
    QTRY_VERIFY(Typing());
    Typing()->selectAll();
    QTest::keyClicks(Typing(), "Lisbon");
    QTest::keyClick(Typing(), Qt::Key_Tab);
    QTRY_COMPARE(FocusedName(view), std::string("after"));
    QCOMPARE(Value(*o.core, "city"), std::string("Lisbon"));
    // A click opens the list of options; typing there goes on in the editor.
    QTest::keyClick(Typing(), Qt::Key_Escape);
    Click(view, city);
    QListWidget* list = view.findChild<QListWidget*>(QStringLiteral("field_list"));
    QVERIFY(list);
    QTRY_VERIFY(list->isVisible());
    QTest::keyClicks(list, "O");
    QTRY_VERIFY(!list->isVisible());
    QTRY_VERIFY(Typing());
    Typing()->selectAll();
    QTest::keyClicks(Typing(), "Oslo");
    QTest::keyClick(Typing(), Qt::Key_Escape);
    QCOMPARE(Value(*o.core, "city"), std::string("Oslo"));
    // Each typing is one step.
    QVERIFY(o.core->GetDocument()->Undo());
    QCOMPARE(Value(*o.core, "city"), std::string("Lisbon"));
}

void FormsTypingTest::resetButton_data()
{
    QTest::addColumn<QByteArray>("action");
    // The values of "name" (default "default") and "other" (no default) after the click.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("runs");
    QTest::newRow("reset") << QByteArray("<< /S /ResetForm >>") << "default"
                           << "" << true;
    QTest::newRow("reset naming the field") << QByteArray("<< /S /ResetForm /Fields [(name)] >>") << "default"
                                            << "Joe" << true;
    QTest::newRow("reset all but the field")
        << QByteArray("<< /S /ResetForm /Fields [(name)] /Flags 1 >>") << "Jane"
        << "" << true;
    QTest::newRow("script") << QByteArray("<< /S /JavaScript /JS (this.resetForm();) >>") << "Jane"
                            << "Joe" << false;
    QTest::newRow("submit") << QByteArray("<< /S /SubmitForm /F (http://example.invalid/) >>") << "Jane"
                            << "Joe" << false;
}

void FormsTypingTest::resetButton()
{
    QFETCH(QByteArray, action);
    QFETCH(QString, name);
    QFETCH(QString, other);
    QFETCH(bool, runs);
    Form form;
    form.widgets << TextField("name", QRectF(72, 100, 200, 20), "/V (Jane) /DV (default)")
                 << TextField("other", QRectF(72, 140, 200, 20), "/V (Joe)")
                 << "/FT /Btn /Ff " + QByteArray::number(1 << 16) + " /T (reset) /Rect " + PdfRect(kButton) +
                        " /F 4 /P %P /MK << /BG [0.8 0.8 0.8] /CA (Reset) >> /A " + action;
    const QString path = Path("button.pdf");
    QVERIFY(Write(path, form));
    Opened o = OpenView(path);
    QVERIFY(o.view);
    Click(*o.view, kButton);
    if (!runs) {
        QCOMPARE(Value(*o.core, "name"), std::string("Jane"));
        QCOMPARE(Value(*o.core, "other"), std::string("Joe"));
        QVERIFY(!o.core->IsDirty());
        QVERIFY(!o.core->GetDocument()->CanUndo());
        return;
    }
    QTRY_COMPARE(Value(*o.core, "other"), other.toStdString());
    QCOMPARE(Value(*o.core, "name"), name.toStdString());
    QVERIFY(o.core->IsDirty());
    // One step takes the whole reset back.
    QVERIFY(o.core->GetDocument()->Undo());
    QCOMPARE(Value(*o.core, "name"), std::string("Jane"));
    QCOMPARE(Value(*o.core, "other"), std::string("Joe"));
    QVERIFY(!o.core->GetDocument()->CanUndo());
}

// A field shown by 40 widgets: what is typed into one shows in all of them on screen once the
// typing ends.
void FormsTypingTest::fieldShownInManyPlaces()
{
    constexpr int kWidgets = 40;
    QByteArray kids;
    for (int i = 0; i < kWidgets; ++i)
        kids += QByteArray::number(6 + i) + " 0 R ";
    // 1 catalog, 2 pages, 3 page, 4 the field, 5 font, the widgets from 6 on, then their
    // appearances (as the producer drew the value).
    QList<QByteArray> o;
    o << "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R] /DR << /Font << /Helv 5 0 R >> >> "
         "/DA (/Helv 0 Tf 0 g) >> >>"
      << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
      << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 400] /Annots [" + kids + "] >>"
      << "<< /FT /Tx /T (shared) /V (old) /DA (/Helv 12 Tf 0 g) /Kids [" + kids + "] >>"
      << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
    for (int i = 0; i < kWidgets; ++i) {
        const int x = 5 + (i % 8) * 49;
        const int y = 10 + (i / 8) * 40;
        o << "<< /Type /Annot /Subtype /Widget /Parent 4 0 R /F 4 /P 3 0 R /Rect [" + QByteArray::number(x) +
                 " " + QByteArray::number(y) + " " + QByteArray::number(x + 45) + " " +
                 QByteArray::number(y + 30) + "] /AP << /N " + QByteArray::number(6 + kWidgets + i) +
                 " 0 R >> >>";
    }
    const QByteArray look = "/Tx BMC q BT /Helv 12 Tf 0 g 2 9 Td (old) Tj ET Q EMC";
    for (int i = 0; i < kWidgets; ++i)
        o << "<< /Type /XObject /Subtype /Form /BBox [0 0 45 30] /Resources << /Font << /Helv 5 0 R >> >> "
             "/Length " +
                 QByteArray::number(look.size()) + " >>\nstream\n" + look + "\nendstream";
    const QString path = Path("many-places.pdf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(PdfFixtures::AssemblePdf(o));
    file.close();
    Opened opened = OpenView(path);
    QVERIFY(opened.view);
    CPdfWidget& view = *opened.view;
    const std::vector<PDFCORE_FIELD_INFO> fields = opened.core->GetFormModule()->GetPageFields(1);
    QCOMPARE(int(fields.size()), kWidgets);
    // A widget as the view shows it.
    auto shown = [&](const PDFCORE_FIELD_INFO& field) {
        const QImage page = opened.core->GetPageRender()->GetPageImage(1);
        if (page.isNull())
            return QImage();
        const qreal scale = page.width() / 400.0;
        const PDFCORE_RECT& r = field.rect;
        return page.copy(
            QRectF(r.left * scale, r.top * scale, (r.right - r.left) * scale, (r.bottom - r.top) * scale)
                .toAlignedRect());
    };
    auto shownLast = [&]() { return shown(fields.back()); };
    QTRY_VERIFY(!shownLast().isNull());
    const QImage before = shownLast();
    const QImage typedBefore = shown(fields.front());
    Click(view, QRectF(QPointF(fields.front().rect.left, fields.front().rect.top),
                       QPointF(fields.front().rect.right, fields.front().rect.bottom)));
    QTRY_VERIFY(Typing());
    Typing()->selectAll();
    QTest::keyClicks(Typing(), "NEW");
    // The page as drawn while typing, the render done; then the typing ends.
    QTRY_VERIFY(shown(fields.front()) != typedBefore && !opened.core->GetPageRender()->IsBusy());
    view.FinishFieldEdit();
    QCOMPARE(Value(*opened.core, "shared"), std::string("NEW"));
    QTRY_VERIFY(!shownLast().isNull() && shownLast() != before);
}

void FormsTypingTest::keystrokeRedrawsOnlyItsField_data()
{
    QTest::addColumn<QByteArray>("page"); // entries of the page dictionary
    QTest::addColumn<QByteArray>("look"); // more entries of the typed field
    QTest::addColumn<bool>("twice");      // the typed field is shown by two widgets
    QTest::addColumn<int>("zoom");
    QTest::newRow("one of many") << QByteArray() << QByteArray() << false << 100;
    QTest::newRow("page turned") << QByteArray("/Rotate 90") << QByteArray() << false << 100;
    QTest::newRow("shown twice") << QByteArray() << QByteArray() << true << 100;
    // Text far too large for the box: its appearance is cut at the field's edge.
    QTest::newRow("text beyond the box")
        << QByteArray() << QByteArray("/DA (/Helv 60 Tf 0 g)") << false << 100;
    QTest::newRow("zoomed in") << QByteArray() << QByteArray() << false << 250;
    QTest::newRow("turned and shown twice") << QByteArray("/Rotate 270") << QByteArray() << true << 100;
}

// A page of 400 fields: a keystroke in one has the view draw again only that field's area over
// its picture of the page (counted at the renderer, not timed), the picture is then the page as
// drawn afresh, and the other fields are as they were.
void FormsTypingTest::keystrokeRedrawsOnlyItsField()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, look);
    QFETCH(bool, twice);
    QFETCH(int, zoom);
    const QRectF first(300, 620, 150, 20);
    const QRectF second(80, 700, 120, 24);
    Form form;
    form.page = page;
    for (int i = 0; i < 400; ++i)
        form.widgets << TextField(("f" + std::to_string(i)).c_str(),
                                  QRectF(20 + (i % 20) * 28.5, 60 + (i / 20) * 26, 26, 18),
                                  "/V (" + QByteArray::number(i) + ") /DA (/Helv 8 Tf 0 g)");
    const int typed = form.widgets.size();
    if (twice) {
        // The field (the first extra) and its two widgets.
        form.widgets << "/Parent %X0 /Rect " + PdfRect(first) + " /F 4 /P %P"
                     << "/Parent %X0 /Rect " + PdfRect(second) + " /F 4 /P %P";
        QByteArray fields;
        for (int i = 0; i < typed; ++i)
            fields += "%W" + QByteArray::number(i) + " ";
        form.fields = fields + "%X0";
        form.extras << "<< /FT /Tx /T (typed) /V (old) /DA (/Helv 12 Tf 0 g) /Kids [%W" +
                           QByteArray::number(typed) + " %W" + QByteArray::number(typed + 1) + "] >>";
    } else {
        form.widgets << TextField("typed", first, "/V (old) " + look);
    }
    const QString path = Path("keystroke.pdf");
    QVERIFY(Write(path, form));
    Opened o = OpenView(path);
    QVERIFY(o.view);
    CPdfWidget& view = *o.view;
    DisplayModule* display = o.core->GetDisplayModule();
    // Zoomed in, the page is drawn in tiles of 256 pixels.
    if (zoom > 100)
        display->SetTileSide(256);
    view.SetZoom(float(zoom));
    CPageRender* render = o.core->GetPageRender();
    // The whole page at the scale the renderer drew it at, and that scale.
    auto picture = [&](float* scale) {
        return render->GetPreviewImage(1, scale, o.core->GetDisplayModule()->GetRotation(), TileKey());
    };
    float scale = 0;
    QTRY_VERIFY(!picture(&scale).isNull() && !render->IsBusy());
    // The typed field's widgets as the page shows them.
    QVector<QRectF> widgets;
    for (const PDFCORE_FIELD_INFO& info : o.core->GetFormModule()->GetPageFields(1))
        if (o.core->GetDocument()->GetFieldName(0, info.id) == "typed")
            widgets << QRectF(QPointF(info.rect.left, info.rect.top),
                              QPointF(info.rect.right, info.rect.bottom));
    QCOMPARE(widgets.size(), twice ? 2 : 1);
    // Backwards from no field: the last one of the page, the typed field, brought into view.
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Backtab);
    QTRY_COMPARE(FocusedName(view), std::string("typed"));
    QTRY_VERIFY(Typing());
    // Zoomed in, the tiles in view are drawn as well as the whole page.
    QTRY_VERIFY(!render->IsBusy() && render->GetCachedImageCount() > (zoom > 100 ? 1 : 0));
    // Every drawing the renderer makes from here on, by its area of the page.
    std::mutex mutex;
    QVector<QRectF> drawn;
    render->SetRenderFunction([&](int pageNo, float at, int rotation, const QRectF& clip) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            drawn << clip;
        }
        const PDFCORE_RECT area{float(clip.left()), float(clip.top()), float(clip.right()),
                                float(clip.bottom())};
        return TakeBitmapImage(o.core->GetDocument()->RenderPageBitmap(pageNo - 1, PDFCORE_BITMAP_RGBA, at,
                                                                       rotation, &area, 0, nullptr),
                               QImage::Format_RGBX8888);
    });
    const QImage before = picture(&scale);
    QTest::keyClicks(Typing(), "W");
    QTRY_VERIFY(!render->IsBusy() && picture(&scale) != before);
    const std::string value = Value(*o.core, "typed");
    QVERIFY2(value == "oldW" || value == "W", value.c_str());
    const QImage after = picture(&scale);
    // Drawn again: the typed field's areas only, with a pixel or two about them.
    const qreal margin = 3 / qreal(scale);
    {
        std::lock_guard<std::mutex> lock(mutex);
        QVERIFY(!drawn.isEmpty());
        for (const QRectF& clip : drawn)
            QVERIFY2(std::any_of(widgets.begin(), widgets.end(),
                                 [&](const QRectF& w) {
                                     return w.adjusted(-margin, -margin, margin, margin).contains(clip);
                                 }),
                     qPrintable(QStringLiteral("drawn again: %1 %2 %3 x %4")
                                    .arg(clip.x())
                                    .arg(clip.y())
                                    .arg(clip.width())
                                    .arg(clip.height())));
    }
    // The picture is the page as drawn afresh.
    const QImage fresh = TakeBitmapImage(
        o.core->GetDocument()->RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, scale, 0, nullptr, 0, nullptr),
        QImage::Format_RGBX8888);
    QCOMPARE(after.size(), fresh.size());
    QVERIFY(after == fresh);
    // Outside the typed field, the picture is as it was before the keystroke.
    auto outside = [&](QImage image) {
        QPainter painter(&image);
        for (const QRectF& w : widgets)
            painter.fillRect(QRectF(w.topLeft() * scale, w.bottomRight() * scale).adjusted(-3, -3, 3, 3),
                             Qt::magenta);
        return image;
    };
    QVERIFY(outside(after) == outside(before));
    QVERIFY(outside(after) != after);
    // Each tile drawn for the view is its part of the page as drawn afresh, whole.
    const int level = display->GetPageTileLevel(1);
    QCOMPARE(level > 0, zoom > 100);
    const QImage freshInView =
        TakeBitmapImage(o.core->GetDocument()->RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, display->GetScale(),
                                                                display->GetRotation(), nullptr, 0, nullptr),
                        QImage::Format_RGBX8888);
    int tiles = 0;
    for (int row = 0; row < (1 << level); ++row)
        for (int column = 0; column < (1 << level); ++column) {
            const TileKey tile{level, row, column};
            bool stale = true;
            const QImage shown =
                render->GetTileImage(1, display->GetScale(), display->GetRotation(), tile, &stale);
            if (shown.isNull() || stale)
                continue;
            const QRect place =
                display->GetTileViewRect(1, display->GetScale(), display->GetRotation(), tile);
            QVERIFY(shown == freshInView.copy(QRect(place.topLeft(), shown.size())));
            ++tiles;
        }
    QVERIFY(tiles > 0);
    view.FinishFieldEdit();
    QTRY_VERIFY(!render->IsBusy());
    QVERIFY(picture(&scale) == fresh);
}

KVTEST_MAIN(FormsTypingTest)
#include "forms_typing.moc"
