// Link dialog: the property map read into the form and written back, when Apply may be pressed, the
// custom colour, the file choice and the page picker it opens.
#include "kvtest.h"

#include "ccoloreditor.h"
#include "cfilechooser.h"
#include "common/colorhelpers.h"
#include "common/cpageeditor.h"
#include "cpdfcore.h"
#include "linkbox.h"
#include "pageselectbox.h"
#include "pdffixtures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

class TestLinkBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsAsANewLink();
    void propertiesRoundTrip_data();
    void propertiesRoundTrip();
    void emptyMapKeepsTheForm();
    void applyFollowsTheTarget_data();
    void applyFollowsTheTarget();
    void invisibleBorderDisablesTheLook();
    void customColourReplacesThePreset();
    void browseFillsTheFileField();
    void pickedPageReachesTheLink();

private:
    // Shared by the tests of the class and removed with its contents when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

namespace {

// The order is page, web page, file; tests pick a target by this index.
QList<QRadioButton*> Radios(LinkBox& box)
{
    return box.findChildren<QRadioButton*>(QStringLiteral("radio_button"));
}

QList<QLineEdit*> Fields(LinkBox& box)
{
    // The URL field, then the file field.
    return box.findChildren<QLineEdit*>(QStringLiteral("line_edit"));
}

QPushButton* Apply(LinkBox& box)
{
    return box.findChild<QPushButton*>(QStringLiteral("button_ok"));
}

// A complete map for a link to a page, with the colour of the preset that is selected by default.
// The page number is passed on unchecked so that rows can hand in values outside the document.
QVariantMap PageLink(int page)
{
    return {{"border_width", 1.0f}, {"border_style", 0}, {"red", 1.0f},    {"green", 104 / 255.0f},
            {"blue", 95 / 255.0f},  {"action_type", 1},  {"page_no", page}};
}

} // namespace

void TestLinkBox::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Without SetLinkProperty the form must already describe a usable link: a solid red border and the
// current page, 3, taken from SetDocument. Apply is therefore enabled at once, and the fields of
// the other two targets are disabled.
void TestLinkBox::startsAsANewLink()
{
    LinkBox box;
    box.SetDocument(nullptr, 3, 12);
    QVERIFY(Apply(box)->isEnabled());
    QVERIFY(box.findChild<QPushButton*>(QStringLiteral("button_color4"))->isChecked());
    QVERIFY(box.findChild<QLabel*>(QStringLiteral("label_custom"))->isHidden());
    QVERIFY(!Fields(box).at(0)->isEnabled());
    QVERIFY(!Fields(box).at(1)->isEnabled());
    QVERIFY(!box.findChild<QPushButton*>(QStringLiteral("button_browse"))->isEnabled());
    const QVariantMap expected = {{"border_width", 1},     {"border_style", 0},   {"red", 1.0f},
                                  {"green", 104 / 255.0f}, {"blue", 95 / 255.0f}, {"action_type", 1},
                                  {"page_no", 3}};
    QCOMPARE(box.GetLinkProperty(), expected);
}

// The action numbers select the target: 1 is a page, 18 a web page and 8 a file. The map read back
// holds only the keys that matter for its target and border, so the expected maps differ in their
// keys as well as their values.
void TestLinkBox::propertiesRoundTrip_data()
{
    QTest::addColumn<QVariantMap>("given");
    QTest::addColumn<QVariantMap>("expected");

    QTest::newRow("page link, red preset")
        << PageLink(7)
        << QVariantMap{{"border_width", 1},   {"border_style", 0}, {"red", 1.0f}, {"green", 104 / 255.0f},
                       {"blue", 95 / 255.0f}, {"action_type", 1},  {"page_no", 7}};
    // The test sets a document of 12 pages, so 999 becomes 12. The next row covers the other end,
    // where 0 becomes 1.
    QTest::newRow("page past the document is brought to its last page")
        << PageLink(999)
        << QVariantMap{{"border_width", 1},   {"border_style", 0}, {"red", 1.0f},  {"green", 104 / 255.0f},
                       {"blue", 95 / 255.0f}, {"action_type", 1},  {"page_no", 12}};
    QTest::newRow("page 0 is brought to the first page")
        << PageLink(0)
        << QVariantMap{{"border_width", 1},   {"border_style", 0}, {"red", 1.0f}, {"green", 104 / 255.0f},
                       {"blue", 95 / 255.0f}, {"action_type", 1},  {"page_no", 1}};
    // Two values change on the way: the width 12.7 is limited to 10, and the blanks around the
    // address are trimmed. Style, colour and action return as given.
    QTest::newRow("dotted web link, thick border cut to 10, blue preset")
        << QVariantMap{{"border_width", 12.7f},
                       {"border_style", 2},
                       {"red", 81 / 255.0f},
                       {"green", 168 / 255.0f},
                       {"blue", 1.0f},
                       {"action_type", 18},
                       {"link_url", "  https://example.org/a  "}}
        << QVariantMap{{"border_width", 10},
                       {"border_style", 2},
                       {"red", 81 / 255.0f},
                       {"green", 168 / 255.0f},
                       {"blue", 1.0f},
                       {"action_type", 18},
                       {"link_url", "https://example.org/a"}};
    // A width of 0 means an invisible border, so style and colours are absent from the result.
    // Action 3 is read as a file and written back as 8, so the original number does not survive.
    QTest::newRow("invisible border, remote file read as a file")
        << QVariantMap{{"border_width", 0.0f}, {"action_type", 3}, {"link_file", "/tmp/other.pdf"}}
        << QVariantMap{{"border_width", 0}, {"action_type", 8}, {"link_file", "/tmp/other.pdf"}};
    // Black matches no preset button, so it has to be carried as a custom colour instead of being
    // replaced by a preset.
    QTest::newRow("underline in black: a colour of no button")
        << QVariantMap{{"border_width", 2.0f},    {"border_style", 4}, {"red", 0.0f},
                       {"green", 0.0f},           {"blue", 0.0f},      {"action_type", 8},
                       {"link_file", "notes.txt"}}
        << QVariantMap{{"border_width", 2},       {"border_style", 4}, {"red", 0.0f},
                       {"green", 0.0f},           {"blue", 0.0f},      {"action_type", 8},
                       {"link_file", "notes.txt"}};
    // Style 7 falls back to 0 and action 5 to 1. The given map has no page number, so the result
    // takes the current page 4 from SetDocument.
    QTest::newRow("unknown style and action read as solid and a page")
        << QVariantMap{{"border_width", 1.0f},  {"border_style", 7},    {"red", 1.0f},
                       {"green", 240 / 255.0f}, {"blue", 102 / 255.0f}, {"action_type", 5}}
        << QVariantMap{{"border_width", 1},    {"border_style", 0}, {"red", 1.0f}, {"green", 240 / 255.0f},
                       {"blue", 102 / 255.0f}, {"action_type", 1},  {"page_no", 4}};
}

void TestLinkBox::propertiesRoundTrip()
{
    QFETCH(QVariantMap, given);
    QFETCH(QVariantMap, expected);
    LinkBox box;
    box.SetDocument(nullptr, 4, 12);
    box.SetLinkProperty(given);
    const QVariantMap actual = box.GetLinkProperty();
    // Keys are compared first, because the loop below walks through the expected entries and would
    // not notice an extra one.
    QCOMPARE(actual.keys(), expected.keys());
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        // Colour parts are fractions such as 104/255 that may pick up rounding on their way
        // through the form, so floats get a small tolerance. Other values must match exactly.
        if (it.value().userType() == QMetaType::Float)
            QVERIFY2(qAbs(actual.value(it.key()).toFloat() - it.value().toFloat()) < 1e-6f,
                     qPrintable(it.key()));
        else
            QCOMPARE(actual.value(it.key()), it.value());
    }
}

// An empty map means "nothing given" and must not reset the form to its defaults. The form is
// changed first, since with default values a reset would go unnoticed.
void TestLinkBox::emptyMapKeepsTheForm()
{
    LinkBox box;
    box.SetDocument(nullptr, 2, 5);
    box.SetLinkProperty({{"border_width", 3.0f}, {"action_type", 18}, {"link_url", "https://a.example"}});
    const QVariantMap before = box.GetLinkProperty();
    box.SetLinkProperty(QVariantMap());
    QCOMPARE(box.GetLinkProperty(), before);
}

// The column "field" is an index into Fields(): 0 for the address, 1 for the file path. "radio" is
// an index into Radios(), so the two are off by one.
void TestLinkBox::applyFollowsTheTarget_data()
{
    QTest::addColumn<int>("radio");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("web page without an address") << 1 << 0 << QString() << false;
    QTest::newRow("web page with blanks only") << 1 << 0 << QStringLiteral("   ") << false;
    QTest::newRow("web page with an address") << 1 << 0 << QStringLiteral("https://a.example") << true;
    QTest::newRow("file without a path") << 2 << 1 << QString() << false;
    QTest::newRow("file with a path") << 2 << 1 << QStringLiteral("/tmp/a.txt") << true;
}

void TestLinkBox::applyFollowsTheTarget()
{
    QFETCH(int, radio);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    LinkBox box;
    box.SetDocument(nullptr, 1, 3);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    Radios(box).at(radio)->click();
    QVERIFY(Fields(box).at(field)->isEnabled());
    // With two fields, 1 - field is the one that belongs to the other target; it and the page
    // editor must be disabled.
    QVERIFY(!Fields(box).at(1 - field)->isEnabled());
    QVERIFY(!box.findChild<CPageEditor*>()->isEnabled());
    Fields(box).at(field)->setText(text);
    QCOMPARE(Apply(box)->isEnabled(), enabled);
    // Back to a page: Apply again, and the typed text is kept for later.
    Radios(box).at(0)->click();
    QVERIFY(Apply(box)->isEnabled());
    QCOMPARE(Fields(box).at(field)->text(), text);
}

// Index 1 of the first list makes the border invisible. Style and colour choices then have no
// effect and are disabled, and going back to index 0 must enable them again.
void TestLinkBox::invisibleBorderDisablesTheLook()
{
    LinkBox box;
    const QList<QComboBox*> combos = box.findChildren<QComboBox*>(QStringLiteral("combo_box"));
    combos.at(0)->setCurrentIndex(1);
    QVERIFY(!combos.at(1)->isEnabled());
    QVERIFY(!combos.at(2)->isEnabled());
    QVERIFY(!box.findChild<QPushButton*>(QStringLiteral("button_color1"))->isEnabled());
    QVERIFY(!box.findChild<QPushButton*>(QStringLiteral("color_custom"))->isEnabled());
    combos.at(0)->setCurrentIndex(0);
    QVERIFY(combos.at(1)->isEnabled());
    QVERIFY(box.findChild<QPushButton*>(QStringLiteral("button_color5"))->isEnabled());
}

void TestLinkBox::customColourReplacesThePreset()
{
    LinkBox box;
    auto* editor = box.findChild<CColorEditor*>();
    QVERIFY(editor);
    // The spy must exist before the colour is set, or the announcement could be missed.
    QSignalSpy announced(editor, &CColorEditor::currentColorChanged);
    // As the user would: a colour typed into the editor is announced once after the quiet period.
    editor->setCurrentColor(QColor(10, 20, 30), false, true);
    // The form takes the colour over on the announcement, which comes after a delay, so reading
    // the link right away could still give the preset.
    QTRY_COMPARE(announced.count(), 1);
    QVERIFY(!box.findChild<QLabel*>(QStringLiteral("label_custom"))->isHidden());
    QVERIFY(!box.findChild<QPushButton*>(QStringLiteral("button_color4"))->isChecked());
    const QVariantMap link = box.GetLinkProperty();
    // The link stores colours from 0 to 1. Multiplying by 255 and rounding gives the 10 and 30
    // that were set.
    QCOMPARE(qRound(link.value("red").toFloat() * 255), 10);
    QCOMPARE(qRound(link.value("blue").toFloat() * 255), 30);
    // A preset chosen again hides the custom swatch and wins.
    box.findChild<QPushButton*>(QStringLiteral("button_color2"))->click();
    QVERIFY(box.findChild<QLabel*>(QStringLiteral("label_custom"))->isHidden());
    // 168 is the green part of the blue preset, while the custom colour had 20, so the value shows
    // which of the two is in use.
    QCOMPARE(qRound(box.GetLinkProperty().value("green").toFloat() * 255), 168);
}

void TestLinkBox::browseFillsTheFileField()
{
    QStringList captions;
    QString answer;
    // The preset answer stands in for the file dialog, which would otherwise wait for a user. The
    // lambda refers to the local variables, so changing "answer" later changes what the next click
    // returns.
    CFileChooser::SetPresetAnswer([&](const QString& caption, const QString&) {
        captions << caption;
        return answer;
    });
    LinkBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    Radios(box).at(2)->click();
    auto* browse = box.findChild<QPushButton*>(QStringLiteral("button_browse"));
    browse->click();
    // The first answer is still an empty string, as when the user cancels: the field stays empty
    // and Apply stays disabled.
    QCOMPARE(Fields(box).at(1)->text(), QString());
    QVERIFY(!Apply(box)->isEnabled());
    answer = QStringLiteral("/home/user/report.odt");
    browse->click();
    // Must be removed before the test ends, because the lambda holds references to locals that die
    // with this function.
    CFileChooser::SetPresetAnswer(nullptr);
    QCOMPARE(captions, QStringList({QStringLiteral("Open"), QStringLiteral("Open")}));
    QCOMPARE(Fields(box).at(1)->text(), answer);
    QVERIFY(Apply(box)->isEnabled());
    QCOMPARE(box.GetLinkProperty().value("link_file").toString(), answer);
}

void TestLinkBox::pickedPageReachesTheLink()
{
    const QString path = m_dir.filePath(QStringLiteral("twelve.pdf"));
    QVERIFY(PdfFixtures::WriteDocument(path, 12));
    CPdfCore core;
    QCOMPARE(core.Open(path, QString()), 0);
    // Declared after the core it is given a pointer to, and so destroyed before it.
    LinkBox box;
    box.SetDocument(&core, 2, 12);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.findChild<QPushButton*>(QStringLiteral("button_link"))->click();
    // QPointer turns null when the object is deleted, which is how the test later sees the picker
    // go away without touching a dangling pointer.
    QPointer<PageSelectBox> picker = box.findChild<PageSelectBox*>(QStringLiteral("widget_margin"));
    QVERIFY(picker);
    // The picker is a child laid over the whole link box, not a window of its own.
    QCOMPARE(picker->geometry(), QRect(QPoint(0, 0), box.size()));
    // Jumps to the last page, 12, which differs from the starting page 2, so the final check
    // cannot pass on an unchanged form.
    picker->findChild<QPushButton*>(QStringLiteral("box_bottom"))->click();
    picker->findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
    // Waits because the picker may be deleted only once control is back in the event loop.
    QTRY_VERIFY(!picker);
    QCOMPARE(box.GetLinkProperty().value("page_no").toInt(), 12);
}

KVTEST_MAIN(TestLinkBox)
#include "dialog_link.moc"
