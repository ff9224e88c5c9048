// The Properties side page: the empty state, the image panel bound to the selected image of a
// document window and back to empty when nothing is selected; the image panel's millimetre and
// percent display, its size lock, what it reports and when (silent while showing a map, once per
// finished change), and each finished change one step of the document's undo.
#include "kvtest.h"
#include "sidefixture.h"

#include "cpdfcore.h"
#include "cskinmgr.h"
#include "elementmodule.h"
#include "panel/ccoloreditor.h"
#include "pdfdocument.h"
#include "sidebar/baseproperty.h"
#include "sidebar/imageproperty.h"
#include "sidebar/propertypage.h"
#include "sidebar/textblockproperty.h"
#include "undomodule.h"
#include "view/cpdfwidget.h"
#include "window/mainbox.h"
#include "window/mainboxui.h"

#include <oxapplication.h>

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

using namespace SideFixture;

namespace {

// The panel's parts by their order of building: width and height edits, the opacity slider and edit.
struct ImageParts
{
    // The edits for width and height share one object name, so they are told apart by place:
    // findChildren lists them in the order they were made. A pointer is null if its name is not
    // found, and all of them are good only while the panel lives.
    explicit ImageParts(ImageProperty& panel)
    {
        const QList<QLineEdit*> sizes = panel.findChildren<QLineEdit*>(QStringLiteral("line_edit"));
        width = sizes.value(0);
        height = sizes.value(1);
        keep = panel.findChild<QPushButton*>(QStringLiteral("button_keep"));
        slider = panel.findChild<QSlider*>(QStringLiteral("slider_opacity"));
        opacity = panel.findChild<QLineEdit*>(QStringLiteral("edit_opacity"));
    }
    // Types text into an edit and finishes it with Return.
    static void Type(QLineEdit* edit, const QString& text)
    {
        // Selecting the old text lets the typed characters replace it; Return then finishes the
        // edit, which is the moment the panel may report.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QLineEdit* width = nullptr;
    QLineEdit* height = nullptr;
    QPushButton* keep = nullptr;
    QSlider* slider = nullptr;
    QLineEdit* opacity = nullptr;
};

// The map a panel is given for an image: element type 1, the size in points, the opacity as a
// fraction from 0 to 1.
QVariantMap ImageMap(QSizeF size, float opacity)
{
    return QVariantMap{{QStringLiteral("element_type"), 1},
                       {QStringLiteral("image_size"), size},
                       {QStringLiteral("image_opacity"), opacity}};
}

struct PropertyWindow : Window
{
    PropertyPage* Page() const { return Ui().GetPropertyPage(); }
    QStackedWidget* Stack() const { return Page()->GetStack(); }
    // More than a lookup: the page makes the image panel the first time it is asked for.
    ImageProperty* Image() const { return Page()->GetImagePanel(); }
    ElementModule* Elements() const { return Core()->GetElementModule(); }
    // Selects the fixture's picture through the element module, as a click in content editing does.
    bool SelectImage() const
    {
        PDFCORE_PAGE_ELEMENT element{};
        // Asks again every 2 ms, since the element may not be found right after opening; after 5 s
        // it gives up with false, which the callers turn into a failure.
        QDeadlineTimer deadline(5000);
        while (!Core()->GetDocument()->GetPageElementAtPos(0, PDFCORE_POINT{200, 150}, &element)) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(2);
        }
        // The tests wait for the image panel, so any other kind of element under the point counts
        // as a failure and is not selected.
        if (element.kind != PDFCORE_ELEMENT_IMAGE)
            return false;
        Elements()->SetEditMode(-1);
        Elements()->SelectElement(1, element);
        return true;
    }
    // Reads the opacity from the document, not from the panel, so a test sees what was really
    // changed. It needs a selected element, because the index comes from there.
    float Opacity() const
    {
        const PDFCORE_PAGE_ELEMENT element = Elements()->GetSelectedElement();
        return Core()->GetDocument()->GetImageOpacity(0, &element.index);
    }
};

// Counts every signal a panel declares itself (not those of its bases).
struct PanelSignals
{
    explicit PanelSignals(QObject* panel)
    {
        const QMetaObject* meta = panel->metaObject();
        // methodOffset is the number of inherited methods, so starting there leaves out the
        // signals of the base classes.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // The "2" is what Qt's SIGNAL macro puts before a signature; QSignalSpy takes signals
            // by name in that form.
            if (method.methodType() == QMetaMethod::Signal)
                spies.emplace_back(
                    std::make_unique<QSignalSpy>(panel, ("2" + method.methodSignature()).constData()));
        }
    }
    int Total() const
    {
        int total = 0;
        for (const auto& spy : spies)
            total += spy->count();
        return total;
    }
    // Held by pointer because a QSignalSpy is a QObject and can be neither copied nor moved within
    // a vector.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

// Only size, colour and character scale vary; the rest is fixed and known to the checks. The
// colour parts run from 0 to 1, alignment 2 is right, and superscript and subscript are both on, a
// pair the panel must show as given.
QVariantMap TextMap(float size, float r, float g, float b, float scale)
{
    return QVariantMap{
        {QStringLiteral("element_type"), 2},   {QStringLiteral("font_name"), QStringLiteral("Arial")},
        {QStringLiteral("font_size"), size},   {QStringLiteral("red"), r},
        {QStringLiteral("green"), g},          {QStringLiteral("blue"), b},
        {QStringLiteral("bold"), 1},           {QStringLiteral("italic"), 0},
        {QStringLiteral("underline"), 1},      {QStringLiteral("strikethrough"), 0},
        {QStringLiteral("superscript"), 1},    {QStringLiteral("subscript"), 1},
        {QStringLiteral("alignment"), 2},      {QStringLiteral("line_gap"), 1.5f},
        {QStringLiteral("para_gap"), 2.0f},    {QStringLiteral("char_scale"), scale},
        {QStringLiteral("char_spacing"), 0.5f}};
}

QPushButton* Button(QWidget& panel, const char* name)
{
    return panel.findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

class TestSidebarProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageFollowsTheSelection();
    void panelsAreMadeOnFirstAsk_data();
    void panelsAreMadeOnFirstAsk();
    void imageShowsMillimetresAndPercent_data();
    void imageShowsMillimetresAndPercent();
    void showingIsSilent();
    void closingWithAnEditOpenReportsNothing();
    void sizeIsReportedOncePerFinishedChange();
    void theLockKeepsTheRatioWhileTyping_data();
    void theLockKeepsTheRatioWhileTyping();
    void opacityEditIsClamped_data();
    void opacityEditIsClamped();
    void sliderReportsOnRelease();
    void eachFinishedChangeIsOneUndoStep();
    void textShowsTheStyleSilently();
    void textSizeSteps_data();
    void textSizeSteps();
    void textCharacterScaleSteps_data();
    void textCharacterScaleSteps();
    void textButtonsReportTheirState();
    void textSpacingIsReportedWhenCommitted();
    void textColourEditorOpensBelowTheButton();
    void textPanelShowsItsPictures_data();
    void textPanelShowsItsPictures();

private:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestSidebarProperties::initTestCase()
{
    // The product is set before the first window is made. The picture file is written once for the
    // tests that open it, and none of them saves it.
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QVERIFY(WriteFile(Path(QStringLiteral("image.pdf")), ImagePdf()));
}

void TestSidebarProperties::pageFollowsTheSelection()
{
    // Before a document is set up the page shows its empty state and ignores updates.
    {
        PropertyPage page;
        page.UpdateProperty();
        QCOMPARE(page.GetStack()->count(), 1);
        QCOMPARE(page.GetStack()->currentIndex(), 0);
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("label_text"))->text(),
                 QStringLiteral("Please select an object first"));
        QVERIFY(page.findChild<QLabel*>(QStringLiteral("property_empty")));
        QVERIFY(!page.findChild<QLabel*>(QStringLiteral("label_deep")));
        QCOMPARE(page.focusPolicy(), Qt::ClickFocus);
    }
    PropertyWindow window;
    QVERIFY(window.Open(Path(QStringLiteral("image.pdf"))));
    QCOMPARE(window.Stack()->currentIndex(), 0);
    QCOMPARE(window.Image()->GetElementType(), 1);
    // The place in the stack equals the element type: 0 for nothing selected, 1 for an image, 2
    // for a text block.
    QCOMPARE(window.Stack()->indexOf(window.Image()), 1);

    QVERIFY(window.SelectImage());
    // The page may follow the selection a little later, when events have run, so each switch is
    // polled for.
    QTRY_COMPARE(window.Stack()->currentIndex(), 1);
    ImageParts parts(*window.Image());
    // One millimetre is 2.83465 points: 200 / 2.83465 = 70.56 is shown as 71, 100 / 2.83465 =
    // 35.28 as 35.
    QCOMPARE(parts.width->text(), QStringLiteral("71"));  // 200 pt
    QCOMPARE(parts.height->text(), QStringLiteral("35")); // 100 pt
    QCOMPARE(parts.opacity->text(), QStringLiteral("100"));

    // Nothing selected: the empty state again.
    window.Elements()->SelectElement(0, PDFCORE_PAGE_ELEMENT{});
    QTRY_COMPARE(window.Stack()->currentIndex(), 0);
    // Deleting the selected image returns to it too.
    QVERIFY(window.SelectImage());
    QTRY_COMPARE(window.Stack()->currentIndex(), 1);
    window.Elements()->DeleteSelectedElement();
    QTRY_COMPARE(window.Stack()->currentIndex(), 0);
}

void TestSidebarProperties::panelsAreMadeOnFirstAsk_data()
{
    QTest::addColumn<bool>("textFirst");
    QTest::newRow("image first") << false;
    QTest::newRow("text block first") << true;
}

void TestSidebarProperties::panelsAreMadeOnFirstAsk()
{
    QFETCH(bool, textFirst);
    {
        PropertyPage page;
        QVERIFY(!page.GetImagePanel());
        QVERIFY(!page.GetTextBlockPanel());
        QCOMPARE(page.GetStack()->count(), 1);
    }
    PropertyWindow window;
    QVERIFY(window.Open(Path(QStringLiteral("image.pdf"))));
    // Whichever is asked for first, each panel sits at the index of its element type, made once.
    TextBlockProperty* text = textFirst ? window.Page()->GetTextBlockPanel() : nullptr;
    // Asked for first, the text panel has to end up at index 2 although no image panel stands at
    // index 1 yet; once both are made, each must be at its type.
    ImageProperty* image = window.Page()->GetImagePanel();
    if (!textFirst)
        text = window.Page()->GetTextBlockPanel();
    QVERIFY(image && text);
    QCOMPARE(window.Stack()->indexOf(image), image->GetElementType());
    QCOMPARE(window.Stack()->indexOf(text), text->GetElementType());
    // A second request hands out the same panel. The three entries are then the empty state and
    // the two panels, and making them must not switch away from the empty state.
    QCOMPARE(window.Page()->GetImagePanel(), image);
    QCOMPARE(window.Page()->GetTextBlockPanel(), text);
    QCOMPARE(window.Stack()->count(), 3);
    QCOMPARE(window.Stack()->currentIndex(), 0);
}

void TestSidebarProperties::imageShowsMillimetresAndPercent_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<float>("opacity");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("percent");
    // Sizes are rounded to whole millimetres: 612 / 2.83465 = 215.9 gives 216, 10 / 2.83465 = 3.53
    // gives 4. The slider drops the fraction of 33.5 percent, the edit keeps it.
    QTest::newRow("A4, 0.335") << QSizeF(595.276, 841.89) << 0.335f << "210"
                               << "297" << 33 << "33.5";
    QTest::newRow("Letter, 0.29") << QSizeF(612, 792) << 0.29f << "216"
                                  << "279" << 29 << "29";
    // In single precision 0.53 is a little below its written value, and times 100 it gives about
    // 52.999996, which is cut to 52 for the slider while the edit shows 53.
    QTest::newRow("0.53 truncates on the slider") << QSizeF(612, 792) << 0.53f << "216"
                                                  << "279" << 52 << "53";
    // The slider does not go down to 0, so it stands at 1 for an invisible image while the edit
    // tells the true 0.
    QTest::newRow("opacity 0") << QSizeF(612, 792) << 0.0f << "216"
                               << "279" << 1 << "0";
    QTest::newRow("opaque") << QSizeF(10, 10) << 1.0f << "4"
                            << "4" << 100 << "100";
}

void TestSidebarProperties::imageShowsMillimetresAndPercent()
{
    QFETCH(QSizeF, size);
    QFETCH(float, opacity);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(int, slider);
    QFETCH(QString, percent);
    ImageProperty panel;
    ImageParts parts(panel);
    panel.SetProperty(ImageMap(size, opacity));
    QCOMPARE(parts.width->text(), width);
    QCOMPARE(parts.height->text(), height);
    QCOMPARE(parts.slider->value(), slider);
    QCOMPARE(parts.opacity->text(), percent);
}

void TestSidebarProperties::showingIsSilent()
{
    ImageProperty panel;
    ImageParts parts(panel);
    QSignalSpy size(&panel, &ImageProperty::SignalSizeChanged);
    QSignalSpy opacity(&panel, &ImageProperty::SignalOpacityChanged);
    QSignalSpy keep(&panel, &ImageProperty::SignalKeepScale);
    // A click by the user does report. That shows the spy is connected, so the zero counts after
    // SetProperty mean silence.
    parts.keep->click();
    QCOMPARE(keep.count(), 1);
    QCOMPARE(keep.takeFirst().at(0).toBool(), true);
    // The two maps differ in size and opacity, so the edits and the slider really change and the
    // panel has to hold back what those changes would set off.
    panel.SetProperty(ImageMap(QSizeF(595.276, 841.89), 0.4f));
    panel.SetProperty(ImageMap(QSizeF(612, 792), 0.9f));
    QCOMPARE(size.count(), 0);
    QCOMPARE(opacity.count(), 0);
    QCOMPARE(keep.count(), 0);
    // The lock stays as the user left it; unchecking reports false.
    QVERIFY(parts.keep->isChecked());
    parts.keep->click();
    QCOMPARE(keep.count(), 1);
    QCOMPARE(keep.takeFirst().at(0).toBool(), false);
}

// A panel closed while an edit in it still has the focus and a changed value reports nothing: its
// window is going, and by then the panel is half gone.
void TestSidebarProperties::closingWithAnEditOpenReportsNothing()
{
    // Made on the heap because the deletion is itself the step under test. The spies outlive the
    // panel and keep their counts.
    auto* panel = new ImageProperty;
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    panel->SetProperty(ImageMap(QSizeF(595.276, 841.89), 1.0f));
    ImageParts parts(*panel);
    QSignalSpy size(panel, &ImageProperty::SignalSizeChanged);
    QSignalSpy opacity(panel, &ImageProperty::SignalOpacityChanged);
    parts.width->setFocus();
    parts.width->selectAll();
    // No Return follows, so the edit holds a new value that is not finished. Losing the focus ends
    // editing for a QLineEdit, and the deletion below could otherwise pass for a finished change.
    QTest::keyClicks(parts.width, QStringLiteral("100"));
    QVERIFY(parts.width->hasFocus());
    delete panel;
    QCOMPARE(size.count(), 0);
    QCOMPARE(opacity.count(), 0);
}

void TestSidebarProperties::sizeIsReportedOncePerFinishedChange()
{
    ImageProperty panel;
    panel.show();
    // Shown and exposed first, since the edits need a real window to take the focus.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    ImageParts parts(panel);
    panel.SetProperty(ImageMap(QSizeF(595.276, 841.89), 1.0f));
    QSignalSpy size(&panel, &ImageProperty::SignalSizeChanged);
    // Finishing an edit that shows what was shown reports nothing, also after typing back and forth.
    ImageParts::Type(parts.width, QStringLiteral("210"));
    QCOMPARE(size.count(), 0);
    // setText changes the text without finishing the edit. Typing 210 again and finishing must
    // count as no change, so the comparison is with the value last shown, not with the last text.
    parts.width->setText(QStringLiteral("215"));
    ImageParts::Type(parts.width, QStringLiteral("210"));
    QCOMPARE(size.count(), 0);
    // A new width: the size in points, once.
    ImageParts::Type(parts.width, QStringLiteral("211"));
    QCOMPARE(size.count(), 1);
    // Both sides are worked out from the millimetres in the edits: 211 * 2.83465 = 598.11 and 297
    // * 2.83465 = 841.89.
    const QSizeF reported = size.takeFirst().at(0).toSizeF();
    QVERIFY(qAbs(reported.width() - 211 * 2.83465) < 1e-3);
    QVERIFY(qAbs(reported.height() - 297 * 2.83465) < 1e-3);
    QVERIFY(qAbs(reported.width() - 598.11) < 0.01);
}

void TestSidebarProperties::theLockKeepsTheRatioWhileTyping_data()
{
    QTest::addColumn<QSizeF>("shown");
    QTest::addColumn<bool>("typeWidth");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("other");
    // The follower is cut, not rounded: 210 * 841.89 / 595.276 = 296.9999 gives 296, and 100 / 1.5
    // = 66.67 gives 66. Loading the same A4 image shows 297, so even the same width typed again
    // changes the height.
    QTest::newRow("A4 width retyped") << QSizeF(595.276, 841.89) << true << "210"
                                      << "296";
    QTest::newRow("A4 width 100") << QSizeF(595.276, 841.89) << true << "100"
                                  << "141";
    QTest::newRow("ratio 1.5, width 100") << QSizeF(300, 200) << true << "100"
                                          << "66";
    QTest::newRow("ratio 1.5, height 100") << QSizeF(300, 200) << false << "100"
                                           << "150";
}

void TestSidebarProperties::theLockKeepsTheRatioWhileTyping()
{
    QFETCH(QSizeF, shown);
    QFETCH(bool, typeWidth);
    QFETCH(QString, typed);
    QFETCH(QString, other);
    ImageProperty panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    ImageParts parts(panel);
    panel.SetProperty(ImageMap(shown, 1.0f));
    // The lock takes the ratio of the shown image (in points), not of its rounded millimetres.
    parts.keep->setChecked(true);
    QSignalSpy size(&panel, &ImageProperty::SignalSizeChanged);
    QLineEdit* edit = typeWidth ? parts.width : parts.height;
    QLineEdit* follower = typeWidth ? parts.height : parts.width;
    ImageParts::Type(edit, typed);
    QCOMPARE(follower->text(), other);
    QCOMPARE(edit->text(), typed);
    // Compares the edits with what SetProperty displayed. For A4 with 210 typed the width is
    // unchanged but the height went from 297 to 296, which counts as a change and is reported
    // once.
    const bool changed = parts.width->text() != QString::number(shown.width() / 2.83465, 'f', 0) ||
                         parts.height->text() != QString::number(shown.height() / 2.83465, 'f', 0);
    QCOMPARE(size.count(), changed ? 1 : 0);
}

void TestSidebarProperties::opacityEditIsClamped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("reported");
    // Typed values are held between 1 and 100: 0 cannot be entered, though an image whose opacity
    // is 0 is displayed as 0.
    QTest::newRow("150") << "150"
                         << "100" << 1.0f;
    QTest::newRow("0") << "0"
                       << "1" << 0.01f;
    // The minus has to reach the panel: dropping it would leave 5, not 1.
    QTest::newRow("-5") << "-5"
                        << "1" << 0.01f;
    QTest::newRow("42") << "42"
                        << "42" << 0.42f;
}

void TestSidebarProperties::opacityEditIsClamped()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(float, reported);
    ImageProperty panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    ImageParts parts(panel);
    QSignalSpy opacity(&panel, &ImageProperty::SignalOpacityChanged);
    ImageParts::Type(parts.opacity, typed);
    // Edit, slider and signal have to agree on the clamped value. The row 150 is reported although
    // the slider of a new panel already stands at 100.
    QCOMPARE(parts.opacity->text(), shown);
    QCOMPARE(parts.slider->value(), shown.toInt());
    QCOMPARE(opacity.count(), 1);
    QVERIFY(qAbs(opacity.takeFirst().at(0).toFloat() - reported) < 1e-6f);
}

void TestSidebarProperties::sliderReportsOnRelease()
{
    ImageProperty panel;
    ImageParts parts(panel);
    QSignalSpy opacity(&panel, &ImageProperty::SignalOpacityChanged);
    // Keyboard steps show the percent and report nothing.
    parts.slider->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(parts.opacity->text(), QStringLiteral("99"));
    QCOMPARE(opacity.count(), 0);
    // A drag shows every value and reports the last one when released.
    parts.slider->setSliderDown(true);
    for (int value : {90, 75, 60})
        parts.slider->setValue(value);
    QCOMPARE(parts.opacity->text(), QStringLiteral("60"));
    QCOMPARE(opacity.count(), 0);
    // setSliderDown(false) emits sliderReleased, as letting go of the handle does; the report
    // comes with that, not with the changes of value before it.
    parts.slider->setSliderDown(false);
    QCOMPARE(opacity.count(), 1);
    QVERIFY(qAbs(opacity.takeFirst().at(0).toFloat() - 0.6f) < 1e-6f);
}

void TestSidebarProperties::eachFinishedChangeIsOneUndoStep()
{
    PropertyWindow window;
    QVERIFY(window.Open(Path(QStringLiteral("image.pdf"))));
    QVERIFY(window.SelectImage());
    QTRY_COMPARE(window.Stack()->currentIndex(), 1);
    ImageParts parts(*window.Image());
    QVERIFY(qAbs(window.Opacity() - 1.0f) < 1e-3f);

    // A drag through several values is one change of the image.
    parts.slider->setSliderDown(true);
    for (int value : {90, 75, 60, 45})
        parts.slider->setValue(value);
    parts.slider->setSliderDown(false);
    QTRY_VERIFY(qAbs(window.Opacity() - 0.45f) < 1e-2f);
    // The panel shows what the document now says.
    QTRY_COMPARE(parts.opacity->text(), QStringLiteral("45"));
    // Had each value of the drag been its own step, one Undo would give 0.6; it must give 1.0.
    window.Core()->GetUndoModule()->Undo();
    QTRY_VERIFY(qAbs(window.Opacity() - 1.0f) < 1e-2f);

    // A new width is one change of the image's size.
    const auto shownSize = [&window] {
        // Taken from the document view, in points and not rounded, so it can show a change that
        // the whole millimetres of the panel would hide.
        return window.Ui().pdfWidget->GetElementProperty().value(QStringLiteral("image_size")).toSizeF();
    };
    // The picture is selected afresh after the undo.
    window.Elements()->SelectElement(0, PDFCORE_PAGE_ELEMENT{});
    // Waiting for the empty state first makes the next wait for index 1 mean the fresh selection,
    // not the old one.
    QTRY_COMPARE(window.Stack()->currentIndex(), 0);
    QVERIFY(window.SelectImage());
    QTRY_COMPARE(window.Stack()->currentIndex(), 1);
    QCOMPARE(shownSize(), QSizeF(200, 100));
    ImageParts::Type(parts.width, QStringLiteral("100"));
    QTRY_COMPARE(parts.width->text(), QStringLiteral("100"));
    // 100 mm are 283.465 points. The height, 100 points before, comes back from its shown 35 mm as
    // 99.21 points, although only the width was typed.
    QTRY_VERIFY(qAbs(shownSize().width() - 100 * 2.83465) < 0.01);
    // The height goes as the panel shows it: whole millimetres.
    QVERIFY(qAbs(shownSize().height() - 35 * 2.83465) < 0.01);
    QTRY_COMPARE(parts.height->text(), QStringLiteral("35"));
    window.Core()->GetUndoModule()->Undo();
    window.Elements()->SelectElement(0, PDFCORE_PAGE_ELEMENT{});
    QVERIFY(window.SelectImage());
    QTRY_COMPARE(shownSize(), QSizeF(200, 100));
}

void TestSidebarProperties::textShowsTheStyleSilently()
{
    TextBlockProperty panel;
    QCOMPARE(panel.GetElementType(), 2);
    QComboBox* sizes = nullptr;
    // The font list and the size list carry the same object name, and a QFontComboBox is also a
    // QComboBox, so the cast is what tells the size list apart.
    for (QComboBox* combo : panel.findChildren<QComboBox*>(QStringLiteral("combo_box")))
        if (!qobject_cast<QFontComboBox*>(combo))
            sizes = combo;
    QVERIFY(sizes);
    QCOMPARE(sizes->currentText(), QStringLiteral("12"));
    PanelSignals spies(&panel);
    // Fixes the number of signals the panel declares, so that the silence checked below covers the
    // whole panel; a signal added to the panel changes this number.
    QCOMPARE(int(spies.spies.size()), 15);
    panel.SetProperty(TextMap(28.0f, 1.0f, 0.5f, 0.0f, 1.05f));
    QCOMPARE(spies.Total(), 0);
    QCOMPARE(sizes->currentText(), QStringLiteral("28"));
    // The colour parts are cut, not rounded: 0.5 * 255 = 127.5 becomes 7f.
    QVERIFY(panel.findChild<QLabel*>(QStringLiteral("label_a"))
                ->styleSheet()
                .contains(QStringLiteral("#ff7f00")));
    // QSpinBox and QDoubleSpinBox do not derive from each other, so the type separates the
    // character scale from the three gaps though they share a name.
    const QList<QSpinBox*> scale = panel.findChildren<QSpinBox*>(QStringLiteral("spin_box"));
    QCOMPARE(scale.size(), 1);
    QCOMPARE(scale.first()->value(), 104); // 1.05 x 100 in single precision, truncated
    QVERIFY(Button(panel, "button_bold")->isChecked());
    QVERIFY(!Button(panel, "button_italicize")->isChecked());
    QVERIFY(Button(panel, "button_underline")->isChecked());
    // Loading shows both as the map says; it is a click that makes one switch the other off, see
    // textButtonsReportTheirState.
    QVERIFY(Button(panel, "button_sup")->isChecked());
    QVERIFY(Button(panel, "button_sub")->isChecked());
    QVERIFY(Button(panel, "button_align_right")->isChecked());
    QVERIFY(!Button(panel, "button_align_left")->isChecked());
    const QList<QDoubleSpinBox*> gaps = panel.findChildren<QDoubleSpinBox*>(QStringLiteral("spin_box"));
    QCOMPARE(gaps.size(), 3);
    QCOMPARE(gaps[0]->value(), 1.5);
    QCOMPARE(gaps[1]->value(), 2.0);
    QCOMPARE(gaps[2]->value(), 0.5);
    // A size without an entry is shown as it is (added to the list); an alignment out of range
    // keeps the buttons.
    QVariantMap odd = TextMap(10.5f, 0, 0, 0, 1.5f);
    odd.insert(QStringLiteral("alignment"), 7);
    panel.SetProperty(odd);
    QCOMPARE(sizes->currentText(), QStringLiteral("10.5"));
    QCOMPARE(scale.first()->value(), 150);
    QVERIFY(Button(panel, "button_align_right")->isChecked());
    QCOMPARE(spies.Total(), 0);
    // Qt writes the shortcut in the platform's own way, so the expected text is built with the
    // same call instead of being written out.
    QCOMPARE(
        Button(panel, "button_bold")->toolTip(),
        QStringLiteral("Bold(%1)").arg(QKeySequence(QKeySequence::Bold).toString(QKeySequence::NativeText)));
}

void TestSidebarProperties::textSizeSteps_data()
{
    QTest::addColumn<float>("shown");
    QTest::addColumn<bool>("increase");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("reported"); // 0: nothing
    QTest::newRow("12 up") << 12.0f << true << "13" << 13;
    // The buttons go through the entries of the list rather than adding 1: after 14 comes 16, and
    // below 28 comes 20. A size outside the list, such as 15, goes to the next larger entry.
    QTest::newRow("14 up skips to 16") << 14.0f << true << "16" << 16;
    QTest::newRow("15 has no entry: shown, up to 16") << 15.0f << true << "16" << 16;
    // 72 and 5 are the ends of the list: a click there changes nothing and so must report nothing.
    QTest::newRow("72 up") << 72.0f << true << "72" << 0;
    QTest::newRow("5 down") << 5.0f << false << "5" << 0;
    QTest::newRow("28 down") << 28.0f << false << "20" << 20;
}

void TestSidebarProperties::textSizeSteps()
{
    QFETCH(float, shown);
    QFETCH(bool, increase);
    QFETCH(QString, after);
    QFETCH(int, reported);
    TextBlockProperty panel;
    panel.SetProperty(TextMap(shown, 0, 0, 0, 1.0f));
    QSignalSpy size(&panel, &TextBlockProperty::SignalFontSizeChanged);
    Button(panel, increase ? "button_increase" : "button_decrease")->click();
    QComboBox* sizes = nullptr;
    for (QComboBox* combo : panel.findChildren<QComboBox*>(QStringLiteral("combo_box")))
        if (!qobject_cast<QFontComboBox*>(combo))
            sizes = combo;
    QCOMPARE(sizes->currentText(), after);
    QCOMPARE(size.count(), reported ? 1 : 0);
    if (reported)
        QCOMPARE(size.first().at(0).toFloat(), float(reported));
}

void TestSidebarProperties::textCharacterScaleSteps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QList<int>>("values");
    // One step is 50 percent, held between 33 and 200: 33 goes to 83, 133, 183 and then 200
    // instead of 233, and 50 goes down to 33 instead of 0.
    QTest::newRow("100 up") << 100 << true << QList<int>{150, 200, 200};
    QTest::newRow("100 down") << 100 << false << QList<int>{50, 33, 33};
    QTest::newRow("33 up") << 33 << true << QList<int>{83, 133, 183, 200};
}

void TestSidebarProperties::textCharacterScaleSteps()
{
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(QList<int>, values);
    TextBlockProperty panel;
    panel.SetProperty(TextMap(12.0f, 0, 0, 0, start / 100.0f));
    auto* scale = panel.findChild<QSpinBox*>(QStringLiteral("spin_box"));
    // The start goes in as a fraction (33 becomes 0.33) and must come back as the same percent, or
    // the steps would begin elsewhere.
    QCOMPARE(scale->value(), start);
    QSignalSpy reported(&panel, &TextBlockProperty::SignalCharScaleChanged);
    QList<int> seen;
    for (int i = 0; i < values.size(); ++i) {
        scale->stepBy(up ? 1 : -1);
        seen << scale->value();
    }
    QCOMPARE(seen, values);
    // One report per real step, the percent as a fraction.
    QVERIFY(reported.count() >= 1);
    QVERIFY(qAbs(reported.last().at(0).toFloat() - values.last() / 100.0f) < 1e-6f);
}

void TestSidebarProperties::textButtonsReportTheirState()
{
    TextBlockProperty panel;
    QVariantMap map = TextMap(12.0f, 0, 0, 0, 1.0f);
    // Leaves subscript on and superscript off, so that the click on superscript has a neighbour to
    // switch off.
    map.insert(QStringLiteral("superscript"), 0);
    panel.SetProperty(map);
    QSignalSpy sup(&panel, &TextBlockProperty::SignalSuperscriptChanged);
    QSignalSpy sub(&panel, &TextBlockProperty::SignalSubscriptChanged);
    Button(panel, "button_sup")->click();
    QCOMPARE(sup.count(), 1);
    QCOMPARE(sup.first().at(0).toBool(), true);
    QVERIFY(!Button(panel, "button_sub")->isChecked());
    // Subscript was cleared by the click on superscript, without a report of its own: one click
    // gives one signal.
    QCOMPARE(sub.count(), 0);

    QSignalSpy bold(&panel, &TextBlockProperty::SignalBoldChanged);
    Button(panel, "button_bold")->click();
    QCOMPARE(bold.count(), 1);
    QCOMPARE(bold.first().at(0).toBool(), false);
    QSignalSpy align(&panel, &TextBlockProperty::SignalAlignmentChanged);
    Button(panel, "button_align_center")->click();
    QCOMPARE(align.count(), 1);
    QCOMPARE(align.first().at(0).toInt(), 1);
    QVERIFY(!Button(panel, "button_align_right")->isChecked());
    QSignalSpy indent(&panel, &TextBlockProperty::SignalIndentChanged);
    // The indent buttons report steps, not a state: each click sends -1 or 1, so pressing the same
    // one twice reports twice.
    Button(panel, "button_de_indent")->click();
    Button(panel, "button_in_indent")->click();
    Button(panel, "button_in_indent")->click();
    QCOMPARE(indent.count(), 3);
    QCOMPARE(indent.at(0).at(0).toFloat(), -1.0f);
    QCOMPARE(indent.at(2).at(0).toFloat(), 1.0f);
}

void TestSidebarProperties::textSpacingIsReportedWhenCommitted()
{
    TextBlockProperty panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy lineGap(&panel, &TextBlockProperty::SignalLineGapChanged);
    auto* box = panel.findChildren<QDoubleSpinBox*>(QStringLiteral("spin_box")).first();
    box->setFocus();
    box->selectAll();
    // Typing passes through values such as 2 and 2.7; Return makes 2.75 the single change.
    QTest::keyClicks(box, QStringLiteral("2.75"));
    // Half-typed values are no change of the document.
    QCOMPARE(lineGap.count(), 0);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(lineGap.count(), 1);
    QCOMPARE(lineGap.first().at(0).toFloat(), 2.75f);
    // An arrow step is one change.
    box->stepBy(1);
    QCOMPARE(lineGap.count(), 2);
    QCOMPARE(lineGap.last().at(0).toFloat(), 3.25f);
}

void TestSidebarProperties::textColourEditorOpensBelowTheButton()
{
    TextBlockProperty panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QPushButton* colour = Button(panel, "button_a");
    QSignalSpy colours(&panel, &TextBlockProperty::SignalFontColorChanged);
    colour->click();
    auto* editor = panel.findChild<CColorEditor*>();
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    QCOMPARE(editor->pos(), panel.mapToGlobal(colour->pos()) + QPoint(-130, 32));
    // Loading a style into the editor reports nothing; the user's choice reports once.
    panel.SetProperty(TextMap(12.0f, 0, 0, 1.0f, 1.0f));
    // A fixed wait, because a report that is sent late would escape a check made at once.
    QTest::qWait(600);
    QCOMPARE(colours.count(), 0);
    editor->setCurrentColor(QColor(Qt::red), false, true);
    QTRY_COMPARE(colours.count(), 1);
    QCOMPARE(colours.first().at(0).value<QColor>(), QColor(Qt::red));
    QVERIFY(panel.findChild<QLabel*>(QStringLiteral("label_a"))
                ->styleSheet()
                .contains(QStringLiteral("#ff0000")));
}

void TestSidebarProperties::textPanelShowsItsPictures_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("light") << QStringLiteral("Light");
    QTest::newRow("dark") << QStringLiteral("Dark");
}

// Every button and spacing label of the text panel shows a picture in each skin: some pixels of its
// middle differ clearly from its background.
void TestSidebarProperties::textPanelShowsItsPictures()
{
    QFETCH(QString, skin);
    QWidget holder;
    // The style sheet goes on the holder before the panel is made, and the panel takes it over as
    // a child. The holder also owns the panel and the layout.
    holder.setStyleSheet(CSkinMgr::BuildStyleSheet(skin, QStringLiteral("kv")));
    auto* panel = new TextBlockProperty(&holder);
    auto* layout = new QVBoxLayout(&holder);
    layout->addWidget(panel);
    holder.resize(320, 400);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    QList<QWidget*> pictured;
    for (QPushButton* button : panel->findChildren<QPushButton*>())
        if (button->isVisible())
            pictured << button;
    for (QLabel* label : panel->findChildren<QLabel*>())
        if (label->objectName().startsWith(QLatin1String("label_")) && label->objectName() != "label_a" &&
            label->objectName() != "label_menudown" && label->objectName() != "label_line" &&
            label->size() == QSize(16, 16))
            pictured << label;
    // Keeps the loop below from passing because the search found too little, for example after a
    // change of object names.
    QVERIFY(pictured.size() >= 18);
    for (QWidget* widget : pictured) {
        const QImage image = widget->grab().toImage();
        // The middle, clear of the frame; the pixels of child labels (the colour button's bar and
        // arrow) do not count.
        const QRect middle = image.rect().adjusted(image.width() / 5, image.height() / 5, -image.width() / 5,
                                                   -image.height() / 5);
        QList<QRect> children;
        for (const QWidget* child : widget->findChildren<QWidget*>())
            if (child->isVisible())
                children << child->geometry();
        // One pixel below the top edge, in the middle column, is taken as the background: it lies
        // above the part that is searched for the picture.
        const QColor background = image.pixelColor(image.width() / 2, 1);
        int ink = 0;
        // With a fifth cut from each side, an image of 16 x 16 pixels leaves columns and rows 3 to
        // 12, 100 pixels to look through.
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x) {
                if (std::any_of(children.cbegin(), children.cend(),
                                [x, y](const QRect& r) { return r.contains(x, y); }))
                    continue;
                const QColor c = image.pixelColor(x, y);
                // The differences in red, green and blue are added up, so 120 means about 40 for
                // each; fainter traces such as soft edges do not count. Four pixels above that are
                // enough for a picture.
                if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                        std::abs(c.blue() - background.blue()) >
                    120)
                    ++ink;
            }
        QVERIFY2(ink >= 4, qPrintable(widget->objectName()));
    }
}

// The test runs in an OxApplication rather than a plain one because initTestCase calls its
// getInstance.
KVTEST_MAIN_APP(TestSidebarProperties, OxApplication)
#include "sidebar_properties.moc"
