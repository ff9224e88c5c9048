// The text properties toolbar: the sizes and their steps, loading a style without a report and
// reading it back, the style buttons and their shortcuts, the alignment menu, the colour editor, the
// family kept by name where the system substitutes it, and over a real document that a bold click is
// one change of the typewriter comment.
#include "ccoloreditor.h"
#include "commentmodule.h"
#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "textpropertypanel.h"

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <string>

namespace {

// A QFontComboBox is a QComboBox as well, so the search by type also finds the family box. The
// first box that is not a font box is the one with the sizes.
QComboBox* SizeBox(TextPropertyPanel& panel)
{
    for (QComboBox* box : panel.findChildren<QComboBox*>())
        if (!qobject_cast<QFontComboBox*>(box))
            return box;
    return nullptr;
}

// Gives null for an unknown name; the callers use the result at once, so a button renamed in the
// panel must be renamed here too.
QPushButton* Button(TextPropertyPanel& panel, const char* name)
{
    return panel.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Every signal of the toolbar, by its signature.
class AllSignals
{
public:
    // Starting at methodOffset() leaves out what the base classes declare, such as destroyed(), so
    // Total() counts the signals of the toolbar's own class.
    explicit AllSignals(TextPropertyPanel& panel)
    {
        const QMetaObject* meta = panel.metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // QSignalSpy's text constructor expects what the SIGNAL() macro produces, which is the
            // signature with a "2" in front, such as 2SignalBoldChanged(bool). The map's key is
            // the plain signature.
            if (method.methodType() == QMetaMethod::Signal)
                m_spies.insert(QString::fromLatin1(method.methodSignature()),
                               new QSignalSpy(&panel, ("2" + method.methodSignature()).constData()));
        }
    }
    // The spies have no parent object, so the map owns them and they are deleted here.
    ~AllSignals() { qDeleteAll(m_spies); }
    // Adding up all spies lets a test show that an action sent one signal and no other, or none at
    // all.
    int Total() const
    {
        int total = 0;
        for (QSignalSpy* spy : m_spies)
            total += spy->count();
        return total;
    }
    // The signature must be written as moc normalises it, without spaces or argument names. Any
    // other spelling gives null.
    QSignalSpy* Of(const char* signature) const { return m_spies.value(QString::fromLatin1(signature)); }

private:
    QMap<QString, QSignalSpy*> m_spies;
};

// Builds a style in the form SetTextStyle takes. The colour parts run from 0 to 1, and the
// alignment is the number that the alignment menu's entries carry. These are ten of the style's 17
// keys; the panel supplies the others when it is read back.
QVariantMap Style(const QString& family, float size, float red, float green, float blue, bool bold, bool italic,
                  bool underline, bool strike, int align)
{
    return {{"font_name", family}, {"font_size", size},   {"red", red},
            {"green", green},      {"blue", blue},        {"bold", bold},
            {"italic", italic},    {"underline", underline}, {"strikethrough", strike},
            {"alignment", align}};
}

} // namespace

// Nearly all tests use a toolbar on its own, with no document behind it. The last one goes through
// a view and a saved file to check that the toolbar's signals reach the comment.
class TestTextProps : public QObject
{
    Q_OBJECT

private slots:
    void sizesAndDefaults()
    {
        TextPropertyPanel panel;
        QComboBox* sizes = SizeBox(panel);
        QStringList texts;
        // The whole list is compared as one text, so a missing, added or misplaced size shows at
        // once in the failure message.
        for (int i = 0; i < sizes->count(); ++i)
            texts << sizes->itemText(i);
        QCOMPARE(texts.join(QLatin1Char(' ')), QStringLiteral("5 6 7 8 9 10 11 12 13 14 16 18 20 28 36 48 72"));
        QCOMPARE(sizes->currentText(), QStringLiteral("12"));
        const QVariantMap defaults = TextPropertyPanel::GetDefaultTextStyle();
        QCOMPARE(defaults.size(), 17);
        QCOMPARE(defaults.value("font_name").toString(), QStringLiteral("Arial"));
        QCOMPARE(defaults.value("font_size"), QVariant(12.0f));
        QCOMPARE(defaults.value("red"), QVariant(0.0f));
        QCOMPARE(defaults.value("alignment"), QVariant(0));
        QCOMPARE(defaults.value("char_scale"), QVariant(1.0f));
        QCOMPARE(defaults.value("bold"), QVariant(false));
        // A new toolbar reports the default style.
        QCOMPARE(panel.GetTextStyle().value("font_name").toString(), QStringLiteral("Arial"));
        QCOMPARE(panel.GetTextStyle().value("font_size"), QVariant(12));
    }

    void sizeLoading_data()
    {
        QTest::addColumn<float>("size");
        QTest::addColumn<QString>("shown");
        // A size the list lacks is shown as it is (two decimals at most), added to the list.
        QTest::newRow("listed") << 12.0f << "12";
        QTest::newRow("between two entries") << 10.5f << "10.5";
        QTest::newRow("largest") << 72.0f << "72";
        QTest::newRow("not listed") << 15.0f << "15";
        QTest::newRow("read from a page") << 9.96264f << "9.96";
    }
    void sizeLoading()
    {
        QFETCH(float, size);
        QFETCH(QString, shown);
        TextPropertyPanel panel;
        // Moves the box away from its initial 12 first. Otherwise the row that loads 12 would pass
        // even if SetTextStyle ignored the size.
        SizeBox(panel)->setCurrentText(QStringLiteral("36"));
        panel.SetTextStyle(Style(QStringLiteral("Arial"), size, 0, 0, 0, false, false, false, false, 0));
        QCOMPARE(SizeBox(panel)->currentText(), shown);
        // What is read back is the size as shown, not as given: 9.96264 is loaded, the box shows
        // 9.96, and 9.96 goes out.
        QCOMPARE(panel.GetTextStyle().value("font_size").toFloat(), shown.toFloat());
        // The sizes stay in order.
        for (int i = 1; i < SizeBox(panel)->count(); ++i)
            QVERIFY(SizeBox(panel)->itemText(i - 1).toDouble() < SizeBox(panel)->itemText(i).toDouble());
    }

    void loadingReportsNothingAndReadsBack()
    {
        TextPropertyPanel panel;
        AllSignals signals_(panel);
        // QFontInfo names the family the system really uses for this request. Asking for that name
        // means no substitution comes into play, whether or not the requested font is installed.
        const QString family = QFontInfo(QFont(QStringLiteral("DejaVu Sans"))).family();
        panel.SetTextStyle(Style(family, 18.0f, 0.5f, 1.0f, 0.2f, true, false, true, true, 2));
        // Loading must stay silent. If it sent signals, showing the style of a selected text would
        // count as the user editing it.
        QCOMPARE(signals_.Total(), 0);
        const QVariantMap style = panel.GetTextStyle();
        // Ten keys went in and the full set of 17 comes out, so the receiver of a style need not
        // deal with missing entries.
        QCOMPARE(style.size(), 17);
        QCOMPARE(style.value("font_name").toString(), family);
        QCOMPARE(style.value("font_size"), QVariant(18));
        // Colours pass through 8 bits per channel: 0.5 times 255 is 127.5, the fraction is
        // dropped, and 127/255 comes back. 0.2 gives exactly 51. Comparing with 0.5 itself would
        // fail.
        QCOMPARE(style.value("red").toFloat(), float(127 / 255.0));
        QCOMPARE(style.value("green").toFloat(), 1.0f);
        QCOMPARE(style.value("blue").toFloat(), float(51 / 255.0));
        QCOMPARE(style.value("bold"), QVariant(true));
        QCOMPARE(style.value("italic"), QVariant(false));
        QCOMPARE(style.value("underline"), QVariant(true));
        QCOMPARE(style.value("strikethrough"), QVariant(true));
        QCOMPARE(style.value("alignment"), QVariant(2));
        QCOMPARE(style.value("char_scale"), QVariant(1.0f));
        QCOMPARE(style.value("font_local_name"), QVariant(QString()));
        // The same three channels in hexadecimal: 127 is 7f, 255 is ff and 51 is 33.
        QVERIFY(panel.findChild<QLabel*>(QStringLiteral("label_a"))->styleSheet().contains(QStringLiteral("#7fff33")));
    }

    void substitutedFamilyKeepsItsName()
    {
        TextPropertyPanel panel;
        auto* family = panel.findChild<QFontComboBox*>();
        // The box shows the text's own family, by its name when the system draws it with another
        // (a font a page embeds: its subset prefix and style left out); the style keeps the name
        // it was given.
        panel.SetTextStyle(Style(QStringLiteral("CQSRYP+CenturySchL-Roma"), 10, 0, 0, 0, false, false, false,
                                 false, 0));
        QCOMPARE(family->currentText(), QStringLiteral("CenturySchL"));
        panel.SetTextStyle(Style(QStringLiteral("Arial"), 12, 0, 0, 0, false, false, false, false, 0));
        QCOMPARE(family->currentText(), QStringLiteral("Arial"));
        // The name kept for the substituted font must be gone once another style is loaded, or the
        // old family would be written to the new text.
        QCOMPARE(panel.GetTextStyle().value("font_name").toString(), QStringLiteral("Arial"));
        // A family the user picks is what goes out then.
        QSignalSpy named(&panel, &TextPropertyPanel::SignalFontNameChanged);
        // Picks an entry that differs from the current one, because setting the index a combo box
        // already has sends no signal. If the current entry is the first, the box needs at least
        // two families for this.
        const int other = family->currentIndex() == 0 ? 1 : 0;
        family->setCurrentIndex(other);
        QCOMPARE(named.count(), 1);
        QCOMPARE(panel.GetTextStyle().value("font_name").toString(), family->currentFont().family());
    }

    void stepsAtTheEnds()
    {
        TextPropertyPanel panel;
        QSignalSpy sizes(&panel, &TextPropertyPanel::SignalFontSizeChanged);
        panel.SetTextStyle(Style(QStringLiteral("Arial"), 72, 0, 0, 0, false, false, false, false, 0));
        Button(panel, "button_increase")->click();
        // At the largest size the button does nothing and reports nothing, so no empty change
        // reaches the document.
        QCOMPARE(sizes.count(), 0);
        Button(panel, "button_decrease")->click();
        QCOMPARE(sizes.count(), 1);
        // A step moves along the list and not by a fixed number of points: below 72 comes 48, and
        // above 5 comes 6.
        QCOMPARE(sizes.last().first().toFloat(), 48.0f);
        panel.SetTextStyle(Style(QStringLiteral("Arial"), 5, 0, 0, 0, false, false, false, false, 0));
        Button(panel, "button_decrease")->click();
        // The count is still 1 from the step down to 48: at the smallest size a decrease is silent
        // as well.
        QCOMPARE(sizes.count(), 1);
        Button(panel, "button_increase")->click();
        QCOMPARE(sizes.count(), 2);
        QCOMPARE(sizes.last().first().toFloat(), 6.0f);
    }

    void styleButtonsAndShortcuts_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("signal");
        // An empty sequence means that the button must have no shortcut of its own.
        QTest::addColumn<QKeySequence>("shortcut");
        // Ctrl+B, I and U belong to the document window, which clicks these buttons: a shortcut of
        // the button itself would clash with the Properties page's text panel.
        QTest::newRow("bold") << "button_bold" << "SignalBoldChanged(bool)" << QKeySequence();
        QTest::newRow("italic") << "button_italicize" << "SignalItalicChanged(bool)" << QKeySequence();
        QTest::newRow("underline") << "button_underline" << "SignalUnderlineChanged(bool)" << QKeySequence();
        QTest::newRow("strikethrough") << "button_strike" << "SignalStrikeChanged(bool)" << QKeySequence();
    }
    void styleButtonsAndShortcuts()
    {
        QFETCH(QString, button);
        QFETCH(QString, signal);
        QFETCH(QKeySequence, shortcut);
        QWidget window;
        // The window owns the panel and deletes it. The spies are declared after the window, so
        // they go first, while the panel still exists.
        auto* panel = new TextPropertyPanel(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        AllSignals signals_(*panel);
        QPushButton* pushed = Button(*panel, button.toLatin1().constData());
        QCOMPARE(pushed->shortcut(), shortcut);
        pushed->click();
        // One signal in total, together with one on the expected spy below, shows that the click
        // did not also report a neighbouring style.
        QCOMPARE(signals_.Total(), 1);
        QSignalSpy* spy = signals_.Of(signal.toLatin1().constData());
        QCOMPARE(spy->count(), 1);
        // The style buttons start unchecked, so the first click turns the style on.
        QCOMPARE(spy->last().first().toBool(), true);
        if (!shortcut.isEmpty()) {
            // A shortcut clicks the button the same way (after the button's short press look).
            QTest::keySequence(&window, shortcut);
            QTRY_COMPARE(spy->count(), 2);
            QCOMPARE(spy->last().first().toBool(), false);
            QCOMPARE(signals_.Total(), 2);
        }
    }

    void toolTipsNameTheShortcuts()
    {
        TextPropertyPanel panel;
        // The shortcut is built from the platform's standard key for bold and not written out, so
        // the expected text follows the platform; with Ctrl+B it reads Bold(Ctrl+B).
        QCOMPARE(Button(panel, "button_bold")->toolTip(),
                 QStringLiteral("Bold(%1)").arg(QKeySequence(QKeySequence::Bold).toString(QKeySequence::NativeText)));
        QCOMPARE(Button(panel, "button_strike")->toolTip(), QStringLiteral("Strikethrough"));
        QCOMPARE(Button(panel, "button_copy")->toolTip(), QStringLiteral("Copy Text"));
        QVERIFY(Button(panel, "button_align")->toolTip().isEmpty());
    }

    void alignmentMenu()
    {
        TextPropertyPanel panel;
        QMenu* menu = Button(panel, "button_align")->menu();
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 4);
        QCOMPARE(actions[3]->text(), QStringLiteral("Justify"));
        // An entry's data is the alignment number itself, and it equals the entry's position in
        // the menu: 1 is centred and 3 is justified. Reordering the entries would break the
        // lookups by index here.
        QCOMPARE(actions[3]->data(), QVariant(3));
        QSignalSpy aligned(&panel, &TextPropertyPanel::SignalAlignmentChanged);
        // trigger() acts like choosing the entry, without opening the menu, which would wait for
        // input.
        actions[1]->trigger();
        QCOMPARE(aligned.count(), 1);
        QCOMPARE(aligned.first().first().toInt(), 1);
        QCOMPARE(panel.GetTextStyle().value("alignment"), QVariant(1));
        QVERIFY(Button(panel, "button_align")->styleSheet().contains(QStringLiteral("icon_align_center.png")));
        // A style change keeps the icon of the chosen alignment.
        QEvent styleChange(QEvent::StyleChange);
        // sendEvent delivers the event before it returns, so the icon can be checked straight
        // away. The icon lives in the button's style sheet, and a restyling must set the chosen
        // one again and not the default.
        QApplication::sendEvent(&panel, &styleChange);
        QVERIFY(Button(panel, "button_align")->styleSheet().contains(QStringLiteral("icon_align_center.png")));
        actions[3]->trigger();
        QCOMPARE(aligned.last().first().toInt(), 3);
        QVERIFY(Button(panel, "button_align")->styleSheet().contains(QStringLiteral("icon_align_justify.png")));
    }

    void alignAndPropertiesForTextBlocksOnly()
    {
        TextPropertyPanel panel;
        panel.SetAlignPropertyVisible(false);
        QVERIFY(!Button(panel, "button_align")->isVisibleTo(&panel));
        QVERIFY(!Button(panel, "tool_property")->isVisibleTo(&panel));
        QVERIFY(Button(panel, "button_a")->isVisibleTo(&panel));
        int lines = 0;
        // Several separator lines share one object name, so they are counted instead of being
        // looked up one by one. Two must remain when the alignment and property buttons are
        // hidden.
        for (QLabel* line : panel.findChildren<QLabel*>(QStringLiteral("label_line")))
            lines += line->isVisibleTo(&panel) ? 1 : 0;
        QCOMPARE(lines, 2);
        panel.SetAlignPropertyVisible(true);
        QVERIFY(Button(panel, "button_align")->isVisibleTo(&panel));
        QVERIFY(Button(panel, "tool_property")->isVisibleTo(&panel));
    }

    void colourFromTheEditor()
    {
        TextPropertyPanel panel;
        QSignalSpy colours(&panel, &TextPropertyPanel::SignalFontColorChanged);
        auto* editor = panel.findChild<CColorEditor*>();
        Button(panel, "button_a")->click();
        // The toolbar itself is not shown here, so the editor can be visible only as a window of
        // its own.
        QVERIFY(editor->isVisible());
        editor->setCurrentColor(QColor(200, 10, 20), false, true);
        // Waits in the event loop, as the editor's colour may be reported after setCurrentColor
        // returns. A count of 1 also shows that opening the editor reported nothing.
        QTRY_COMPARE(colours.count(), 1);
        QCOMPARE(colours.first().first().value<QColor>(), QColor(200, 10, 20));
        // 200, 10 and 20 are c8, 0a and 14 in hexadecimal.
        QVERIFY(panel.findChild<QLabel*>(QStringLiteral("label_a"))->styleSheet().contains(QStringLiteral("#c80a14")));
        QCOMPARE(panel.GetTextStyle().value("red").toFloat(), float(200 / 255.0));
        editor->hide();
    }

    void boldClickIsOneChangeOfTheComment()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("typewriter.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, 1));
        {
            // This core lives in its own block, so it is destroyed before the same file is opened
            // again for the view. The view then works on what was really saved.
            CPdfCore core;
            QCOMPARE(core.Open(path, QString()), 0);
            // The braces zero all fields, so those not set below hold 0 or null and not random
            // memory.
            PDFCORE_COMMENT_INFO info{};
            info.type = PDFCORE_COMMENT_TYPEWRITER;
            info.rect = {100.f, 500.f, 300.f, 540.f};
            info.opacity = 1.f;
            std::string contents = "Typed text";
            std::string author = "Tester";
            // The structure takes pointers to writable characters, so it gets the strings' own
            // buffers. Both strings have to stay alive and unchanged in length until AddComment
            // has run.
            info.contents = &contents[0];
            info.author = &author[0];
            std::strcpy(info.textStyle.fontName, "Helvetica");
            info.textStyle.fontSize = 14.f;
            PDFCORE_POINT at{100.f, 500.f};
            // A list of one point. It refers to the local point above, and info refers to the
            // list, so both must outlive the AddComment call.
            PDFCORE_POINT_LIST list{&at, 1, 0};
            info.pointLists = &list;
            info.pointListCount = 1;
            QVERIFY(core.GetDocument()->AddComment(0, &info));
            QCOMPARE(core.GetDocument()->Save(path.toUtf8().constData()), 0);
        }
        auto core = std::make_unique<CPdfCore>();
        QCOMPARE(core->Open(path, QString()), 0);
        CPdfWidget view;
        view.resize(800, 600);
        view.show();
        // The view takes over the core, and the local pointer is empty afterwards. That is why the
        // document is fetched through the view from here on.
        view.SetupPdf(std::move(core), QVariantMap());
        PdfDocument& doc = *view.GetPdfCore()->GetDocument();
        const std::vector<PDFCORE_COMMENT_INFO> comments = doc.GetCommentInfoList(0);
        QCOMPARE(int(comments.size()), 1);
        CommentModule* module = view.GetPdfCore()->GetCommentModule();
        // The document calls find the comment with 0 as their first argument, while SelectComment
        // takes 1 for the same comment. It returns the type of the comment it selected.
        QCOMPARE(module->SelectComment(1, comments[0].id, false), int(PDFCORE_COMMENT_TYPEWRITER));
        // Calls the slot by name, so the compiler does not check it: the name and argument types
        // must match the declaration, or invokeMethod returns false. View and test share a thread,
        // so the slot has run when this returns and the toolbar can be looked up.
        QVERIFY(QMetaObject::invokeMethod(&view, "SlotPopupTypewriterProperty", Q_ARG(QRectF, QRectF(60, 300, 200, 40)),
                                          Q_ARG(QVariantMap, TextPropertyPanel::GetDefaultTextStyle())));
        auto* panel = view.findChild<TextPropertyPanel*>();
        QVERIFY(panel && panel->isVisible());
        QVERIFY(!Button(*panel, "button_align")->isVisibleTo(panel));
        // Created after the selection and the popup, so neither can add to the count. One click
        // must be one change, or undoing the bold could take more than one step.
        QSignalSpy changed(module, &CommentModule::SignalCommentChanged);
        Button(*panel, "button_bold")->click();
        QCOMPARE(changed.count(), 1);
        PDFCORE_COMMENT_INFO stored{};
        // Reads the comment again from the document, because the state of the button would not
        // prove that the style was stored.
        QVERIFY(doc.GetCommentInfo(0, comments[0].id, &stored));
        QVERIFY(stored.textStyle.bold);
    }
};

KVTEST_MAIN(TestTextProps)
#include "panel_textprops.moc"
