// The tool strips other than View's: not made while the window opens and settles, made at once when
// anything reaches them (a tab, a key pressed in the shown window, a menu), wired, worded and given
// the document's rights either way, and in the tab order where they stand.
#include "kvtest.h"
#include "panel/shapepropertypanel.h"
#include "pdffixtures.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <choverbutton.h>
#include <cimagebutton.h>
#include <cpagerender.h>
#include <cpdfcore.h>
#include <displaymodule.h>
#include <oxapplication.h>

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <memory>

using namespace WindowFixture;

class TestWindowStrips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void stripsWaitUntilReached();
    void keysActBeforeTheStripsAreMade_data();
    void keysActBeforeTheStripsAreMade();
    void reachingAStripMakesTheStrips_data();
    void reachingAStripMakesTheStrips();
    void stripsKeepTheirPlaceInTheTabOrder();

private:
    // A window on doc.pdf as the program opens it: no strip made by the test.
    MainBox* OpenBare(bool shown);

    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_parent;
};

namespace {

// The strip (index in the tool stack) that holds widget, or -1.
int StripOf(const MainBoxUi& ui, const QWidget* widget)
{
    for (int index = 0; index < ui.toolStack->count(); ++index) {
        if (ui.toolStack->widget(index)->isAncestorOf(widget))
            return index;
    }
    return -1;
}

bool FirstPageTileCached(CPdfWidget* view)
{
    CPdfCore* core = view->GetPdfCore();
    DisplayModule* display = core->GetDisplayModule();
    bool stale = false;
    const TileKey first{display->GetPageTileLevel(1), 0, 0};
    return !core->GetPageRender()
                ->GetTileImage(1, display->GetScale(), display->GetRotation(), first, &stale)
                .isNull();
}

} // namespace

void TestWindowStrips::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("doc.pdf")), 3));
    // The shape tool as a new user has it: the rectangle.
    ShapePropertyPanel::SetDefaultConfig({});
}

void TestWindowStrips::cleanup()
{
    m_parent.reset();
}

MainBox* TestWindowStrips::OpenBare(bool shown)
{
    m_parent = shown ? MakeParent() : std::make_unique<QWidget>();
    int error = -1;
    auto* window = qobject_cast<MainBox*>(MainBox::CreatePdfBox(
        m_parent.get(), m_dir.filePath(QStringLiteral("doc.pdf")), QVariantMap(), error));
    if (window) {
        window->setGeometry(QRect(QPoint(0, 0), QSize(1000, 700)));
        window->show();
    }
    return window;
}

void TestWindowStrips::stripsWaitUntilReached()
{
    MainBox* window = OpenBare(true);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    // Only the View strip is made with the window; the others hold their places, and still do once
    // the first page is painted from rendered tiles and the window has settled.
    QVERIFY(!ui.ToolStripsMade());
    QVERIFY(WaitUntilSettled(ui.pdfWidget));
    QVERIFY(FirstPageTileCached(ui.pdfWidget));
    QVERIFY(!ui.ToolStripsMade());
    QCOMPARE(ui.toolStack->count(), MainBoxUi::kToolStripCount);
    QCOMPARE(ui.toolStack->currentIndex(), 0);
    QVERIFY(window->findChild<QPushButton*>(QStringLiteral("button_zoomin")));
    for (const char* name : {"highlight_text", "button_edit_all", "button_cv_2word", "button_encrypt"})
        QVERIFY2(!window->findChild<QPushButton*>(QLatin1String(name)), name);

    // The first tab the reader picks makes them all, in their places.
    QVERIFY(QMetaObject::invokeMethod(window, "SlotTabSelectChanged", Q_ARG(int, MainBox::Convert)));
    QVERIFY(ui.ToolStripsMade());
    QCOMPARE(ui.toolStack->count(), MainBoxUi::kToolStripCount);
    QCOMPARE(ui.toolStack->currentIndex(), int(MainBox::Convert));
    const char* const firsts[] = {"button_zoomout", "button_edit_all", "button_cv_2word",
                                  "highlight_text", "combo_box",       "button_encrypt"};
    for (int index = 0; index < MainBoxUi::kToolStripCount; ++index) {
        QWidget* strip = ui.toolStack->widget(index);
        QCOMPARE(strip->objectName(), QStringLiteral("tool_child"));
        QVERIFY2(strip->findChild<QWidget*>(QLatin1String(firsts[index])), firsts[index]);
    }
    QTRY_VERIFY(ui.buttonCvWord->isVisible());
    // Worded and wired as when they were made with the window; the shape button shows the chosen
    // shape's picture and name before its menu was ever opened.
    QCOMPARE(ui.buttonEncrypt->text(), QStringLiteral("Encrypt"));
    QCOMPARE(ui.buttonShape->toolTip(), QStringLiteral("Rectangle"));
    QVERIFY(ui.buttonShape->styleSheet().contains(QStringLiteral("/rect_normal.png")));
    QVERIFY(!ui.buttonDecrypt->isEnabled());
    ui.highlightText->click();
    QCOMPARE(ui.pdfWidget->GetCommentTool(), 8);
}

void TestWindowStrips::keysActBeforeTheStripsAreMade_data()
{
    // Keys of tools on strips not made yet, pressed in the shown and active window once it settled.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::newRow("highlight") << int(Qt::Key_H) << int(Qt::AltModifier | Qt::ShiftModifier)
                               << int(MainBox::Annotate) << "highlight_text";
    QTest::newRow("pencil") << int(Qt::Key_P) << int(Qt::AltModifier | Qt::ShiftModifier)
                            << int(MainBox::Annotate) << "button_pencil";
    QTest::newRow("add text") << int(Qt::Key_T) << int(Qt::ControlModifier | Qt::ShiftModifier)
                              << int(MainBox::Edit) << "button_edit_all";
}

void TestWindowStrips::keysActBeforeTheStripsAreMade()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, tab);
    QFETCH(QString, button);
    MainBox* window = OpenBare(true);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    m_parent->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_parent.get()));
    QVERIFY(WaitUntilSettled(ui.pdfWidget));
    QVERIFY(!ui.ToolStripsMade());

    QTest::keyClick(ui.pdfWidget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(ui.ToolStripsMade());
    QCOMPARE(window->GetModuleIndex(), tab);
    auto* tool = window->findChild<QPushButton*>(button);
    QVERIFY(tool);
    // An Edit-strip tool is clicked a moment after its tab starts editing.
    QTRY_VERIFY(tool->isChecked());
}

void TestWindowStrips::reachingAStripMakesTheStrips_data()
{
    // The window is never shown, so its first page is never painted: whatever the row does must
    // make the strips itself, with their wiring, texts and rights.
    QTest::addColumn<QString>("how");
    QTest::newRow("tab change") << "tab";
    QTest::newRow("shortcut key") << "key";
    QTest::newRow("edit menu action") << "menu";
    QTest::newRow("handle of a button") << "handle";
    QTest::newRow("language change") << "language";
}

void TestWindowStrips::reachingAStripMakesTheStrips()
{
    QFETCH(QString, how);
    MainBox* window = OpenBare(false);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QVERIFY(!ui.ToolStripsMade());

    if (how == QLatin1String("tab")) {
        QVERIFY(QMetaObject::invokeMethod(window, "SlotTabSelectChanged", Q_ARG(int, MainBox::Protect)));
        QVERIFY(ui.ToolStripsMade());
        QCOMPARE(ui.toolStack->currentWidget(), ui.buttonEncrypt->parentWidget());
    } else if (how == QLatin1String("key")) {
        // What the highlight key runs (a key reaches only a window that is shown and active).
        QVERIFY(QMetaObject::invokeMethod(window, "SlotShortcutHighlight"));
        QVERIFY(ui.ToolStripsMade());
        QCOMPARE(window->GetModuleIndex(), MainBox::Annotate);
        QVERIFY(ui.highlightText->isChecked());
        QCOMPARE(ui.pdfWidget->GetCommentTool(), 8);
    } else if (how == QLatin1String("menu")) {
        ui.actionEditText->trigger();
        QVERIFY(ui.ToolStripsMade());
        QVERIFY(ui.buttonEditAll->isChecked());
        QCOMPARE(ui.buttonEditAll->text(), QStringLiteral("Edit Text"));
    } else if (how == QLatin1String("handle")) {
        QCOMPARE(ui.buttonDecrypt->text(), QStringLiteral("Decrypt"));
        QVERIFY(ui.ToolStripsMade());
    } else if (how == QLatin1String("language")) {
        // Texts of strips not made yet wait for the strips.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
        QVERIFY(!ui.ToolStripsMade());
        return;
    }
    // Every row ends with all strips made, wired and with the document's rights.
    for (int index = 1; index < MainBoxUi::kToolStripCount; ++index)
        QCOMPARE(ui.toolStack->widget(index)->objectName(), QStringLiteral("tool_child"));
    QVERIFY(!ui.buttonDecrypt->isEnabled());
    QVERIFY(ui.rotateLeft->isEnabled());
    QCOMPARE(ui.buttonCvWord->text(), QStringLiteral("To Word"));
    QCOMPARE(ui.buttonShape->toolTip(), QStringLiteral("Rectangle"));
    QVERIFY(ui.buttonShape->styleSheet().contains(QStringLiteral("/rect_normal.png")));
    ui.buttonUnderline->click();
    QCOMPARE(ui.pdfWidget->GetCommentTool(), 25);
}

void TestWindowStrips::stripsKeepTheirPlaceInTheTabOrder()
{
    MainBox* window = OpenBare(true);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QVERIFY(WaitUntilSettled(ui.pdfWidget));
    ui.MakeToolStrips();

    // The widgets Tab stops at, in the window's focus chain from the File button on.
    QList<QWidget*> stops;
    QWidget* widget = ui.buttonFile;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && window->isAncestorOf(widget) &&
            widget->window() == window->window())
            stops << widget;
        widget = widget->nextInFocusChain();
    } while (widget != ui.buttonFile);

    // The strips' stops come together, strip after strip in stack order, right after the top bar.
    int first = -1;
    int last = -1;
    int previousStrip = 0;
    for (int at = 0; at < stops.size(); ++at) {
        const int strip = StripOf(ui, stops[at]);
        if (strip < 0)
            continue;
        if (first < 0)
            first = at;
        QVERIFY2(last < 0 || last == at - 1, qPrintable(stops[at]->objectName()));
        QVERIFY2(strip >= previousStrip, qPrintable(stops[at]->objectName()));
        previousStrip = strip;
        last = at;
    }
    QCOMPARE(previousStrip, MainBoxUi::kToolStripCount - 1);
    QVERIFY(first > 0);
    QVERIFY(ui.toolbarTop->isAncestorOf(stops[first - 1]));
    QVERIFY(last + 1 < stops.size());
    QVERIFY(!ui.toolbarTop->isAncestorOf(stops[last + 1]));
}

KVTEST_MAIN_APP(TestWindowStrips, OxApplication)
#include "window_strips.moc"
