// Widget utilities: tool-tip wrapping, hot-key parsing and registration, style refresh and the
// screen mapping helpers.
#include "cimagebutton.h"
#include "cwidgetutils.h"
#include "kvtest.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Gives the width in pixels of the widest line, measured in the tool tip font, the same font
// toolTipWrap() uses for its other measurements. An empty text gives 0.
int LongestLine(const QString& text)
{
    const QFontMetrics metrics(QToolTip::font());
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Records the hot-key events a window receives.
class HotKeyWindow : public QWidget
{
public:
    // Kept in order of arrival and with repeats, so a test sees a hot key that fired twice as two
    // entries.
    QList<int> ids;

protected:
    // Notes the id and still hands the event to QWidget, so the window behaves as usual. The cast
    // is made only once the type has matched.
    bool event(QEvent* e) override
    {
        if (e->type() == CWidgetUtils::HotKeyEvent::EventType())
            ids << static_cast<CWidgetUtils::HotKeyEvent*>(e)->id();
        return QWidget::event(e);
    }
};

// Counts the resize events a widget receives.
class ResizeCounter : public QObject
{
public:
    // Counts up from the moment the filter is installed; a test sets it back to 0 where its own
    // count begins.
    int resizes = 0;

protected:
    // Only watches: the base class returns false, so the resize still reaches the widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            ++resizes;
        return QObject::eventFilter(watched, event);
    }
};

// A window with a menu made in it, as the document window's menus are made, styled as the skin
// styles them.
struct MenuWindow
{
    // Owns the menu and the button as its children. The counter, declared later, is destroyed
    // before the window, and Qt drops a destroyed event filter by itself.
    QWidget window;
    QMenu* menu = nullptr;
    ResizeCounter counter;

    // Builds each window in exactly the same way, so that the menus of two of them can be compared
    // by size, mask and pixels.
    MenuWindow()
    {
        window.setStyleSheet(QStringLiteral("QMenu { background: #FFFFFF; border: 1px solid #DEDFE0; "
                                            "border-radius: 6px; padding: 4px 0px; }"
                                            "QMenu::item { padding: 6px 28px 6px 12px; }"));
        window.resize(320, 200);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QPushButton(QStringLiteral("Fit"), &window));
        menu = new QMenu(&window);
        for (const char* text : {"Actual Size", "Fit Page", "Fit Width", "Fit Height"})
            menu->addAction(QString::fromLatin1(text));
        menu->installEventFilter(&counter);
    }
};

// Looks through the list of files mapped into this process, which Linux keeps in /proc/self/maps,
// for the folder Qt loads its image-format plug-ins from. Where the list cannot be opened the
// answer is false.
bool ImagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

// Qt Test runs the slots in the order they are declared here, and runs a slot once for each row of
// the slot with the same name and the ending _data.
class TestWidgetUtils : public QObject
{
    Q_OBJECT

private slots:
    // First: it checks that no image-format plug-in is loaded, before any other case reads images.
    void readPngLoadsNoImagePlugin();
    void readPngRefusesWhatIsNoPng_data();
    void readPngRefusesWhatIsNoPng();
    void toolTipWrap_data();
    void toolTipWrap();
    void toolTipWrapNeverBreaksAtLeadingBlank();
    void wrappedToolTipShowsWrapped_data();
    void wrappedToolTipShowsWrapped();
    void parseHotKey_data();
    void parseHotKey();
    void registerShortcutsReplacesEarlierKey();
    void registerShortcutsRejectsUnknownWindowAndMissingKey();
    void refreshStyleReappliesSelector();
    void screenGeometry();
    void mapToGlobalRoundTrip();
    void scaledRect();
    void fitRectInto_data();
    void fitRectInto();
    void screenAtFindsTheNearestScreen();
    void plainToolTipShowsMarkupAsText_data();
    void plainToolTipShowsMarkupAsText();
    void menusWaitForTheirFirstPopup_data();
    void menusWaitForTheirFirstPopup();
    void childButtonLooksAsMadeInItsParent_data();
    void childButtonLooksAsMadeInItsParent();
};

void TestWidgetUtils::readPngLoadsNoImagePlugin()
{
    // A plug-in stays mapped once it is loaded, so the check after ReadPng says something only if
    // none was there before it.
    QVERIFY2(!ImagePluginLoaded(), "an image plug-in was loaded before the case started");
    const QString logo = QStringLiteral(":/res/info/kv_overseas/app_logo.png");
    const QImage read = CWidgetUtils::ReadPng(logo).toImage();
    QCOMPARE(read.size(), QSize(64, 64));
    // Has to come before the general reading below, which may load the plug-ins itself.
    QVERIFY(!ImagePluginLoaded());
    // The same picture as Qt's general reading gives (which may load the plug-ins).
    const QImage general(logo);
    // Two readers may deliver the same picture in different pixel formats; both are brought to one
    // format so that the pixels are compared.
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), general.convertToFormat(QImage::Format_ARGB32));
}

void TestWidgetUtils::readPngRefusesWhatIsNoPng_data()
{
    QTest::addColumn<QByteArray>("content");
    // Tells a missing file from an empty one, since both rows carry the same empty content.
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("text") << QByteArray("no picture here") << true;
    // The length of 14 is given because the data holds zero bytes; without it the array would end
    // before the first of them, after seven bytes.
    QTest::newRow("gif") << QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14) << true;
}

void TestWidgetUtils::readPngRefusesWhatIsNoPng()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QTemporaryDir folder;
    // The name ends in .png in each row, so a refusal has to come from the content or from the
    // missing file, not from the name.
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    if (exists) {
        // The file object lives only in this block; leaving it closes the file, so the content is
        // on disk before ReadPng opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
    }
    QVERIFY(CWidgetUtils::ReadPng(path).isNull());
}

void TestWidgetUtils::toolTipWrap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<bool>("blanksKept"); // whether joining lines with nothing restores the text

    QTest::newRow("empty") << QString() << 300 << true;
    QTest::newRow("fits") << QStringLiteral("Short tip") << 300 << true;
    QTest::newRow("words") << QStringLiteral("The quick brown fox jumps over the lazy dog again and again")
                           << 80 << false;
    QTest::newRow("side bar tip")
        << QStringLiteral("Collaspe the left panel. To expand, move the mouse to the left and click the "
                          "expansion button.")
        << 300 << false;
    // With no blank to break at, the line has to break inside the word. Nothing is replaced by a
    // line break then, so removing the breaks gives the text back.
    QTest::newRow("no blanks") << QString(60, QLatin1Char('x')) << 50 << true;
    QTest::newRow("no blanks, mixed widths")
        << QStringLiteral("iWiWiWiWmlmlmlmlmlmlWWWiiiii.,;MMMM") << 37 << true;
    // No character fits into 0 pixels, yet the text has to be broken without leaving an empty
    // line, so each line holds at least one character.
    QTest::newRow("zero width") << QStringLiteral("abcdef") << 0 << true;
}

void TestWidgetUtils::toolTipWrap()
{
    QFETCH(QString, text);
    QFETCH(int, maxWidth);
    QFETCH(bool, blanksKept);

    const QString wrapped = CWidgetUtils::ToolTipWrap(text, maxWidth);
    const QFontMetrics metrics(QToolTip::font());
    // Whether a text fits depends on the tool tip font of the machine, so it is measured here and
    // not fixed in the rows. A text that fits, the empty one included, must come back unchanged.
    if (metrics.horizontalAdvance(text) <= maxWidth) {
        QCOMPARE(wrapped, text);
        return;
    }
    QVERIFY(wrapped.contains(QLatin1Char('\n')));
    if (blanksKept) {
        // Breaks inside a word are pure additions: taking them out must restore the text, with no
        // character lost or doubled.
        QCOMPARE(QString(wrapped).remove(QLatin1Char('\n')), text);
    } else {
        // A break between words takes the place of the blank there, so turning each break back
        // into a blank restores the text.
        QCOMPARE(QString(wrapped).replace(QLatin1Char('\n'), QLatin1Char(' ')), text);
        // Asked only of the rows with blanks; in the row of width 0 even a single character is
        // wider than the limit.
        QVERIFY(LongestLine(wrapped) <= maxWidth);
    }
    const QStringList lines = wrapped.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        QVERIFY(!line.isEmpty());
    // Every line but the last is as long as it can be: with the next word (or, without blanks, the
    // next character) it would be too wide.
    for (int n = 0; n + 1 < lines.size(); ++n) {
        const QString& next = lines.at(n + 1);
        // Puts back what the break moved down. For the lines "The quick" and "brown fox" it
        // measures "The quick brown"; without blanks it adds just the first character of the next
        // line.
        const QString longer = blanksKept
                                   ? lines.at(n) + next.left(1)
                                   : lines.at(n) + QLatin1Char(' ') + next.section(QLatin1Char(' '), 0, 0);
        QVERIFY2(metrics.horizontalAdvance(longer) > maxWidth, qPrintable(lines.at(n)));
    }
}

void TestWidgetUtils::toolTipWrapNeverBreaksAtLeadingBlank()
{
    // The only blank stands at the very start. Breaking there would leave an empty first line and
    // lose the blank, so the break has to fall among the 40 letters.
    const QString text = QStringLiteral(" ") + QString(40, QLatin1Char('y'));
    const QString wrapped = CWidgetUtils::ToolTipWrap(text, 60);
    QVERIFY(wrapped.startsWith(QLatin1Char(' ')));
    QCOMPARE(QString(wrapped).remove(QLatin1Char('\n')), text);
}

void TestWidgetUtils::wrappedToolTipShowsWrapped_data()
{
    QTest::addColumn<bool>("replaced");   // another tip set before the first tool tip event
    QTest::addColumn<bool>("givenAgain"); // the wrapped text given a second time, as a toggle does
    QTest::newRow("as given") << false << false;
    QTest::newRow("given again") << false << true;
    QTest::newRow("replaced") << true << false;
}

void TestWidgetUtils::wrappedToolTipShowsWrapped()
{
    QFETCH(bool, replaced);
    QFETCH(bool, givenAgain);
    const QString text = QStringLiteral("Collaspe the left panel. To expand, move the mouse to the left and "
                                        "click the expansion button.");
    QWidget widget;
    widget.resize(100, 40);
    CWidgetUtils::SetWrappedToolTip(&widget, text, 120);
    // The later plain tip must win: the tool tip event may not bring the wrapped text back.
    if (replaced)
        widget.setToolTip(QStringLiteral("Display the left panel"));
    // Giving the same text again must end in the same tip, not in one that is wrapped twice or not
    // at all.
    if (givenAgain)
        CWidgetUtils::SetWrappedToolTip(&widget, text, 120);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Sends the event that resting the mouse would cause, with the position in both the widget's
    // and the screen's coordinates, so the test need not wait for a hover.
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), widget.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&widget, &help);
    const QString expected =
        replaced ? QStringLiteral("Display the left panel") : CWidgetUtils::ToolTipWrap(text, 120);
    // Read only after the event, so the test fixes the tip the widget holds once it is asked to
    // show it, and the tip on screen has to be the same text.
    QCOMPARE(widget.toolTip(), expected);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), expected);
    // Takes the tip down so that it is not still visible when a later row waits for its own.
    QToolTip::hideText();
}

void TestWidgetUtils::parseHotKey_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("key");

    // The modifiers add up as bits. The rows give Alt 1, Ctrl 2 and Shift 4, so Ctrl+Shift is 2 +
    // 4 = 6 and Ctrl+Alt is 3.
    QTest::newRow("ctrl shift f5") << "Ctrl+Shift+F5" << 6 << 0x74;
    QTest::newRow("alt letter") << "Alt+A" << 1 << 0x41;
    QTest::newRow("digit") << "Ctrl+7" << 2 << 0x37;
    // The function keys are numbered in sequence: F24 comes 19 after F5, and 0x74 + 19 = 0x87.
    QTest::newRow("f24") << "F24" << 0 << 0x87;
    QTest::newRow("semicolon") << "Ctrl+;" << 2 << 0xBA;
    QTest::newRow("grave") << "Alt+`" << 1 << 0xC0;
    QTest::newRow("backslash") << "Ctrl+\\" << 2 << 0xDC;
    QTest::newRow("pgdown") << "Shift+PgDown" << 4 << 0x22;
    // Only one key is kept. Home is read first and then replaced by End, while the modifier stays.
    QTest::newRow("later key wins") << "Ctrl+Home+End" << 2 << 0x23;
    // Without a key among the parts, the key field holds this value, which is how a caller can
    // tell that there is nothing to register.
    QTest::newRow("only modifiers") << "Ctrl+Alt" << 3 << 0x1FFFFFF;
    // Splitting at the plus sign leaves two empty parts, which add neither a modifier nor a key.
    QTest::newRow("empty parts") << "+" << 0 << 0x1FFFFFF;
    // The lower-case "ctrl" is not taken as a modifier, so the modifiers stay 0, but the B after
    // it is still read.
    QTest::newRow("case sensitive") << "ctrl+B" << 0 << 0x42;
}

void TestWidgetUtils::parseHotKey()
{
    QFETCH(QString, keys);
    QFETCH(int, modifiers);
    QFETCH(int, key);

    const CWidgetUtils::HotKey parsed = CWidgetUtils::ParseHotKey(keys);
    QCOMPARE(parsed.modifiers, modifiers);
    QCOMPARE(parsed.key, key);
}

// Registers two keys under the same id, then checks that only the second is left and that only it
// reports.
void TestWidgetUtils::registerShortcutsReplacesEarlierKey()
{
    HotKeyWindow window;
    window.show();
    // Qt triggers a window's shortcuts only while the window is active, so the keys below would do
    // nothing without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(CWidgetUtils::RegisterShortcuts(window.winId(), 7, QStringLiteral("Ctrl+Shift+F5")));
    QVERIFY(CWidgetUtils::RegisterShortcuts(window.winId(), 7, QStringLiteral("Alt+F6")));
    // The shortcut is a child of the window. Just one may be left, since the second call has to
    // delete the first one's object.
    QCOMPARE(window.findChildren<QShortcut*>().size(), 1);
    QCOMPARE(window.findChild<QShortcut*>()->key(), QKeySequence(Qt::ALT | Qt::Key_F6));

    // The replaced key is pressed first; if it were still registered, its event would stand in the
    // list as a second entry.
    QTest::keyClick(&window, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_F6, Qt::AltModifier);
    // Compares the whole list, so exactly one event may arrive, and polls for up to a second in
    // case it is delivered late.
    QTRY_COMPARE_WITH_TIMEOUT(window.ids, QList<int>{7}, 1000);
}

void TestWidgetUtils::registerShortcutsRejectsUnknownWindowAndMissingKey()
{
    HotKeyWindow window;
    // The window is not shown here; winId() creates its native window, and that is enough for it
    // to be found by its id.
    QVERIFY(CWidgetUtils::RegisterShortcuts(window.winId(), 3, QStringLiteral("Ctrl+K")));
    // A text without a key removes the earlier key of that id and registers nothing.
    QVERIFY(!CWidgetUtils::RegisterShortcuts(window.winId(), 3, QStringLiteral("Ctrl+Shift")));
    QVERIFY(window.findChildren<QShortcut*>().isEmpty());
    // No window has the id 0, so there is nothing to attach the shortcut to and the call must
    // report failure.
    QVERIFY(!CWidgetUtils::RegisterShortcuts(0, 3, QStringLiteral("Ctrl+K")));
}

void TestWidgetUtils::refreshStyleReappliesSelector()
{
    // The skins are application style sheets, so the application style re-reads the selectors.
    qApp->setStyleSheet(QStringLiteral("QLabel{color:#000000;} QLabel[error=true]{color:#ff0000;}"));
    QLabel label(QStringLiteral("x"));
    // Applies the style sheet now; a label that has not been shown would otherwise still have its
    // unstyled palette.
    label.ensurePolished();
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::black));
    // Qt does not re-read selectors such as [error=true] when a dynamic property changes, so the
    // call has to set the property and also have the style applied again.
    CWidgetUtils::RefreshStyle(&label, "error", true);
    QCOMPARE(label.property("error").toBool(), true);
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::red));
    CWidgetUtils::RefreshStyle(nullptr, "error", true); // ignored
    // The sheet belongs to the whole application and would colour the widgets of later cases.
    qApp->setStyleSheet(QString());
}

void TestWidgetUtils::screenGeometry()
{
    const int count = QGuiApplication::screens().size();
    // Valid screen numbers run from 0 to count - 1; -1 and count are the nearest ones outside and
    // must give an empty rectangle.
    QVERIFY(CWidgetUtils::GetScreenGeometry(-1, false).isNull());
    QVERIFY(CWidgetUtils::GetScreenGeometry(count, true).isNull());

    const double s = CWidgetUtils::GetDpiScale();
    QVERIFY(s > 0);
    const QRect g = QGuiApplication::screens().first()->geometry();
    // Only the position is divided by the scale, the size stays. At a scale of 2, a screen at x =
    // 101 is expected at 50, since the cast cuts off the fraction.
    const QRect expected(int(g.x() / s), int(g.y() / s), g.width(), g.height());
    QCOMPARE(CWidgetUtils::GetScreenGeometry(0, false), expected);
    // The geometry of all screens equals that of the first only where there is no other.
    if (count == 1)
        QCOMPARE(CWidgetUtils::GetAllScreenGeometry(false), expected);
    QVERIFY(!CWidgetUtils::GrabScreenPixMap(0).isNull());
    QVERIFY(CWidgetUtils::GrabScreenPixMap(count).isNull());
}

void TestWidgetUtils::mapToGlobalRoundTrip()
{
    bool found = false;
    const QPoint global = CWidgetUtils::MapToGlobal(QPoint(10, 20), found);
    QVERIFY(found);
    // MapToParent has to undo MapToGlobal exactly, with no rounding drift in either coordinate.
    QCOMPARE(CWidgetUtils::MapToParent(global), QPoint(10, 20));

    const QRect all = CWidgetUtils::GetAllScreenGeometry(false);
    // A point 50 past the full width and height lies on no screen. Only the flag matters here,
    // which must be set back from true to false.
    CWidgetUtils::MapToGlobal(QPoint(all.width() + 50, all.height() + 50), found);
    QVERIFY(!found);
}

void TestWidgetUtils::scaledRect()
{
    // Each number is scaled by itself and cut: 4.5 gives 4, 7.5 gives 7, 10.5 gives 10 and 13.5
    // gives 13.
    QCOMPARE(CWidgetUtils::ScaledRect(QRect(3, 5, 7, 9), 1.5), QRect(4, 7, 10, 13));
    // Cutting goes towards zero, so -1.5 gives -1; rounding down would give -2.
    QCOMPARE(CWidgetUtils::ScaledRect(QRect(-3, 5, 7, 9), 0.5), QRect(-1, 2, 3, 4));
}

void TestWidgetUtils::fitRectInto_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("expected");
    const QRect screen(0, 0, 1600, 1000);
    QTest::newRow("inside stays") << QRect(100, 100, 800, 600) << screen << QRect(100, 100, 800, 600);
    // Moved back just far enough with its size kept: 1600 - 800 = 800 across and 1000 - 600 = 400
    // down.
    QTest::newRow("past the right and bottom")
        << QRect(1500, 950, 800, 600) << screen << QRect(800, 400, 800, 600);
    QTest::newRow("past the left and top") << QRect(-300, -40, 800, 600) << screen << QRect(0, 0, 800, 600);
    // Each side is first limited to the area, 2000 to 1600 and 1200 to 1000; a rectangle as large
    // as the area can then only sit at its corner.
    QTest::newRow("larger than the area shrinks")
        << QRect(200, 300, 2000, 1200) << screen << QRect(0, 0, 1600, 1000);
    // The area does not start at 0: its right edge is 1600 + 1280 = 2880, so the left becomes 2880
    // - 800 = 2080. The height fits, so y stays 100.
    QTest::newRow("second screen") << QRect(3000, 100, 800, 600) << QRect(1600, 0, 1280, 1024)
                                   << QRect(2080, 100, 800, 600);
    // An empty area stands for no known screen; moving or shrinking into it would destroy the
    // rectangle, so it is returned as given.
    QTest::newRow("no area leaves it") << QRect(-5, -5, 10, 10) << QRect() << QRect(-5, -5, 10, 10);
}

void TestWidgetUtils::fitRectInto()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, area);
    QFETCH(QRect, expected);
    QCOMPARE(CWidgetUtils::FitRectInto(rect, area), expected);
}

void TestWidgetUtils::screenAtFindsTheNearestScreen()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    QVERIFY(primary);
    const QRect area = primary->geometry();
    QCOMPARE(CWidgetUtils::ScreenAt(area.center()), primary);
    // Far off every screen: the nearest one still answers.
    QCOMPARE(CWidgetUtils::ScreenAt(area.bottomRight() + QPoint(5000, 5000)), primary);
}

void TestWidgetUtils::plainToolTipShowsMarkupAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("tag") << "<b>x</b>";
    // There is no tag here, only an entity, and it has to appear letter for letter, not as a lone
    // ampersand.
    QTest::newRow("entity") << "a &amp; b";
    QTest::newRow("image") << "<img src=\"file:///etc/passwd\">";
    QTest::newRow("plain") << "report.pdf";
}

void TestWidgetUtils::plainToolTipShowsMarkupAsText()
{
    QFETCH(QString, text);
    const QString tip = CWidgetUtils::PlainToolTip(text);
    // What a tool tip shows: rich text when Qt takes it for markup, else the text itself.
    QString shown = tip;
    // Makes the same decision a tool tip makes, so PlainToolTip may either escape the text or
    // leave it alone, as long as the reader sees the original.
    if (Qt::mightBeRichText(tip)) {
        QTextDocument document;
        document.setHtml(tip);
        shown = document.toPlainText();
    }
    QCOMPARE(shown, text);
    // Qt shows no tip for an empty text; wrapping it in markup would make an empty tip appear.
    QVERIFY(CWidgetUtils::PlainToolTip(QString()).isEmpty());
}

void TestWidgetUtils::menusWaitForTheirFirstPopup_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<int>("resizesByPicture");
    // A picture of the window (the shadow of a bar in it takes one) reaches a menu never shown
    // with nothing to lay out.
    QTest::newRow("never shown") << false << 0;
    // A menu that was shown keeps what it holds: moved while hidden, it is resized before any
    // picture of it is taken, as Qt does.
    QTest::newRow("shown before") << true << 1;
}

// Takes a picture of a window whose menu went through LeaveMenusUnsized and counts the menu's
// resizes, then pops it up beside the menu of an untouched window and compares the two.
void TestWidgetUtils::menusWaitForTheirFirstPopup()
{
    QFETCH(bool, shownBefore);
    QFETCH(int, resizesByPicture);
    MenuWindow made;
    made.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&made.window));
    const QPoint at = made.window.mapToGlobal(QPoint(20, 40));
    if (shownBefore) {
        made.menu->popup(at);
        QVERIFY(QTest::qWaitForWindowExposed(made.menu));
        made.menu->hide();
        // Moves the hidden menu and makes it 10 pixels wider, which leaves a resize waiting for
        // the moment the menu is next prepared for drawing.
        made.menu->setGeometry(QRect(at + QPoint(5, 5), made.menu->size() + QSize(10, 0)));
    }
    CWidgetUtils::LeaveMenusUnsized(&made.window);
    // Drops the resizes from the popup above, so that only those caused by the picture are
    // counted.
    made.counter.resizes = 0;
    made.window.grab();
    QCOMPARE(made.counter.resizes, resizesByPicture);

    // Popped up, it is sized, masked, laid out and drawn as a menu Qt alone handled.
    MenuWindow plain;
    // This window does not go through LeaveMenusUnsized and serves as the measure for the other.
    plain.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain.window));
    plain.window.grab();
    for (MenuWindow* window : {&made, &plain}) {
        window->menu->popup(at);
        QVERIFY(QTest::qWaitForWindowExposed(window->menu));
    }
    // What was held back must happen now: the popup has to add at least one resize to those
    // counted for the picture.
    QVERIFY(made.counter.resizes > resizesByPicture);
    QCOMPARE(made.menu->size(), plain.menu->size());
    // In the row shown before, this also proves that the 10 extra pixels are gone.
    QCOMPARE(made.menu->size(), made.menu->sizeHint());
    QCOMPARE(made.menu->mask(), plain.menu->mask());
    // The last entry's place depends on the heights of those above it, so comparing this one
    // covers the layout of the whole menu.
    QCOMPARE(made.menu->actionGeometry(made.menu->actions().last()),
             plain.menu->actionGeometry(plain.menu->actions().last()));
    QCOMPARE(made.menu->grab().toImage(), plain.menu->grab().toImage());
}

void TestWidgetUtils::childButtonLooksAsMadeInItsParent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("push button") << QStringLiteral("push");
    QTest::newRow("radio button") << QStringLiteral("radio");
    QTest::newRow("image button with its own label") << QStringLiteral("image");
}

// A button made without a parent and placed afterwards is its parent's child, no window of its own,
// and takes the rules of the application's style sheet that name its ancestors and its name (and so
// do the widgets its constructor made in it): it looks, measures and is coloured as a button made
// in its parent.
void TestWidgetUtils::childButtonLooksAsMadeInItsParent()
{
    QFETCH(QString, kind);
    const QString sheetBefore = qApp->styleSheet();
    // A failing check returns from the function at once, so the old sheet is restored by a guard
    // and not by a last line. The host, declared later, is destroyed before the sheet changes
    // back.
    const auto restore = qScopeGuard([&] { qApp->setStyleSheet(sheetBefore); });
    // The rules match only below an ancestor named host, two of them only with the button's own
    // name, and the last only on a label inside the button; a button styled too early would miss
    // them.
    qApp->setStyleSheet(
        QStringLiteral("QWidget#host QAbstractButton { border: 3px solid #ff8000; padding: 2px; }"
                       "QWidget#host QAbstractButton#named { background: #10a050; color: #ffffff;"
                       " min-width: 90px; font-size: 17px; }"
                       "QWidget#host QAbstractButton#named QLabel#label_icon { background: #2040c0; }"));
    QWidget host;
    host.setObjectName(QStringLiteral("host"));
    // Makes the same button in two ways: by MakeChildButton, or by the class's constructor with
    // the parent given, which is the measure. Both get the same text and name, and the host owns
    // both.
    const auto make = [&](bool helper) -> QAbstractButton* {
        QAbstractButton* button = nullptr;
        if (helper) {
            if (kind == QLatin1String("radio"))
                button = CWidgetUtils::MakeChildButton<QRadioButton>(&host, QStringLiteral("named"));
            else if (kind == QLatin1String("image"))
                button = CWidgetUtils::MakeChildButton<CImageButton>(&host, QStringLiteral("named"));
            else
                button = CWidgetUtils::MakeChildButton<QPushButton>(&host, QStringLiteral("named"));
            button->setText(QStringLiteral("Open"));
        } else {
            if (kind == QLatin1String("radio"))
                button = new QRadioButton(QStringLiteral("Open"), &host);
            else if (kind == QLatin1String("image"))
                button = new CImageButton(QStringLiteral("Open"), &host);
            else
                button = new QPushButton(QStringLiteral("Open"), &host);
            button->setObjectName(QStringLiteral("named"));
        }
        return button;
    };
    QAbstractButton* made = make(true);
    QAbstractButton* direct = make(false);
    QCOMPARE(made->parentWidget(), &host);
    QCOMPARE(made->objectName(), QStringLiteral("named"));
    // A widget made without a parent starts as a window of its own; placing it in the host must
    // take that away, and its window flags too.
    QVERIFY(!made->isWindow());
    QCOMPARE(made->windowFlags(), direct->windowFlags());
    QCOMPARE(made->sizeHint(), direct->sizeHint());
    QCOMPARE(made->font(), direct->font());
    QCOMPARE(made->palette(), direct->palette());
    // No layout sizes these buttons, and a picture is taken at the current size, so both are
    // brought to the same size first.
    made->resize(direct->sizeHint());
    direct->resize(direct->sizeHint());
    const QImage picture = made->grab().toImage();
    QCOMPARE(picture, direct->grab().toImage());
    // The named rule reached it: without its name the button looks otherwise.
    QAbstractButton* unnamed = make(false);
    // Only the name differs from the direct button. If this picture were equal too, the comparison
    // above would prove nothing about the rules that use the name.
    unnamed->setObjectName(QString());
    unnamed->resize(direct->sizeHint());
    QVERIFY(unnamed->grab().toImage() != picture);
}

KVTEST_MAIN(TestWidgetUtils)
#include "control_widgetutils.moc"
