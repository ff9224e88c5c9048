// The text-edit item mirrors a caret and a selection held elsewhere: which key, command, input
// method text and press becomes which signal.
#include "kvtest.h"
#include "viewdriver.h"

#include "graphicstexteditem.h"

#include <QInputMethodEvent>
#include <QSignalSpy>

using namespace Graphics;

namespace {

// Spans x 50 to 250 and y 50 to 150. The points in the tests are picked against it: (80, 80) lies
// well inside, (120, 51) one pixel below the top edge, (250, 150) on the bottom right corner.
const QRectF kFrame(50, 50, 200, 100);

// Built anew inside each test, so the spies count from zero. The rectangle is set before the item
// is handed to the driver and before a test attaches its spies, so the setup itself is not
// counted. The fixture keeps a plain pointer to the item and does not delete it.
struct Fixture
{
    Fixture()
    {
        item = new GraphicsTextEditItem;
        item->setRect(kFrame);
        driver.addSelected(item);
    }

    ViewDriver driver;
    GraphicsTextEditItem* item = nullptr;
};

// Unwraps the first argument of the i-th recorded signal. value<QVariant>() gives the inner
// variant when the spy stored a nested one and the value itself otherwise, so both forms end as
// text. The index must be below spy.count(); the tests compare the count first, and a failed
// QCOMPARE leaves the test before a bad index is used.
QString Shortcut(const QSignalSpy& spy, int i)
{
    return spy.at(i).at(0).value<QVariant>().toString();
}

} // namespace

// Qt Test runs the private slots one after another as test functions. Q_OBJECT in a .cpp file
// needs the matching .moc included at the end of that file, or the class would lack its
// meta-object.
class GraphicsTextEditTest : public QObject
{
    Q_OBJECT

private slots:
    // Select all goes out as one cursor move from corner to corner, (50, 50) to (250, 150),
    // followed by one finish signal. QRectF::bottomRight() is the exact corner, without the
    // one-pixel offset that QRect has.
    void selectAllCommandSelectsTheFrame()
    {
        Fixture f;
        QSignalSpy moved(f.item, &GraphicsTextEditItem::cursorInnerMove);
        QSignalSpy finished(f.item, &GraphicsTextEditItem::finishCursorMove);
        QSignalSpy shortcut(f.item, &GraphicsTextEditItem::onPressShortcut);
        // The engine answers a selection change by handing the selected lines back.
        QObject::connect(f.item, &GraphicsTextEditItem::cursorInnerMove, [&](const QPointF&, const QPointF&) {
            // This runs directly inside the emission of cursorInnerMove, so the item already holds
            // the two line rectangles when it emits finishCursorMove.
            f.item->updateCursorSelection({QRectF(54, 54, 120, 14), QRectF(54, 70, 60, 14)});
        });
        f.item->animatePressShortcut(QStringLiteral("select_all"));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).toPointF(), kFrame.topLeft());
        QCOMPARE(moved.at(0).at(1).toPointF(), kFrame.bottomRight());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        // The reported rectangle is the union of the two lines: x from 54 to 174, y from 54 to 84,
        // which makes 120 x 30.
        QCOMPARE(finished.at(0).at(1).toRectF(), QRectF(54, 54, 120, 30));
        // Unlike copy, cut and paste, select_all is settled by the item and is not passed on as a
        // shortcut.
        QCOMPARE(shortcut.count(), 0);
        // The key does the same.
        f.driver.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(moved.count(), 2);
    }

    // The first argument of onPressBackspace tells whether a selection existed at that moment, the
    // second whether the deletion goes backward. The three commands run without a selection, with
    // one, and after it is cleared, hence false, true, false, with backward false throughout.
    void deleteCommandDeletesForward()
    {
        Fixture f;
        QSignalSpy deleted(f.item, &GraphicsTextEditItem::onPressBackspace);
        f.item->animatePressShortcut(QStringLiteral("delete"));
        f.item->updateCursorSelection({QRectF(60, 60, 30, 12)});
        f.item->animatePressShortcut(QStringLiteral("delete"));
        f.item->clearCursorSelection();
        f.item->animatePressShortcut(QStringLiteral("delete"));
        QCOMPARE(deleted.count(), 3);
        const bool hasSelection[] = {false, true, false};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(deleted.at(i).at(0).toBool(), hasSelection[i]);
            QCOMPARE(deleted.at(i).at(1).toBool(), false);
        }
    }

    // Four names go in and three signals come out: a name the item does not know is dropped
    // without a signal, and the known ones are passed on under their own names and in order.
    void clipboardCommandsAreReported()
    {
        Fixture f;
        QSignalSpy shortcut(f.item, &GraphicsTextEditItem::onPressShortcut);
        for (const char* name : {"copy", "cut", "paste", "no_such_command"})
            f.item->animatePressShortcut(QString::fromLatin1(name));
        QCOMPARE(shortcut.count(), 3);
        QCOMPARE(Shortcut(shortcut, 0), QStringLiteral("copy"));
        QCOMPARE(Shortcut(shortcut, 1), QStringLiteral("cut"));
        QCOMPARE(Shortcut(shortcut, 2), QStringLiteral("paste"));
    }

    // The order in which the keys are sent fixes the indexes checked below. The counts also prove
    // what a key does not do: a single onAddText means that neither Return nor the Ctrl
    // combinations typed a character.
    void keysBecomeSignals()
    {
        Fixture f;
        QSignalSpy text(f.item, &GraphicsTextEditItem::onAddText);
        QSignalSpy ret(f.item, &GraphicsTextEditItem::onAddReturnChar);
        QSignalSpy deleted(f.item, &GraphicsTextEditItem::onPressBackspace);
        QSignalSpy direction(f.item, &GraphicsTextEditItem::onPressDirection);
        QSignalSpy shortcut(f.item, &GraphicsTextEditItem::onPressShortcut);
        QSignalSpy escaped(f.item, &BasicGraphicsItem::shapeEscape);

        f.driver.key(Qt::Key_A);
        f.driver.key(Qt::Key_Return);
        f.driver.key(Qt::Key_Enter);
        f.driver.key(Qt::Key_Backspace);
        f.driver.key(Qt::Key_Delete);
        f.driver.key(Qt::Key_Left);
        f.driver.key(Qt::Key_Down);
        f.driver.key(Qt::Key_C, Qt::ControlModifier);
        f.driver.key(Qt::Key_X, Qt::ControlModifier);
        f.driver.key(Qt::Key_V, Qt::ControlModifier);
        f.driver.key(Qt::Key_Escape);

        QCOMPARE(text.count(), 1);
        QCOMPARE(text.at(0).at(0).toString(), QStringLiteral("a"));
        // Return and the keypad's Enter are different Qt keys but give the same signal.
        QCOMPARE(ret.count(), 2);
        QCOMPARE(deleted.count(), 2);
        // Backspace and Delete share one signal; only this second argument tells them apart, true
        // for Backspace and false for Delete.
        QCOMPARE(deleted.at(0).at(1).toBool(), true);
        QCOMPARE(deleted.at(1).at(1).toBool(), false);
        QCOMPARE(direction.count(), 2);
        QCOMPARE(direction.at(0).at(0).toInt(), int(Qt::Key_Left));
        QCOMPARE(direction.at(1).at(0).toInt(), int(Qt::Key_Down));
        // Three Ctrl combinations and Escape, which travels by the same signal under the name
        // "escape".
        QCOMPARE(shortcut.count(), 4);
        QCOMPARE(Shortcut(shortcut, 0), QStringLiteral("copy"));
        QCOMPARE(Shortcut(shortcut, 1), QStringLiteral("cut"));
        QCOMPARE(Shortcut(shortcut, 2), QStringLiteral("paste"));
        QCOMPARE(Shortcut(shortcut, 3), QStringLiteral("escape"));
        // Escape ends the editing through the shortcut alone.
        QCOMPARE(escaped.count(), 0);
    }

    // A Latin letter with an accent, a currency sign and a Cyrillic letter: typing must rely on
    // the text of the event, as a filter for ASCII would drop all three.
    void anyCharacterIsTyped()
    {
        Fixture f;
        QSignalSpy text(f.item, &GraphicsTextEditItem::onAddText);
        for (const QString& typed : {QStringLiteral("é"), QStringLiteral("€"), QStringLiteral("ж")})
            f.driver.type(typed);
        QCOMPARE(text.count(), 3);
        QCOMPARE(text.at(0).at(0).toString(), QStringLiteral("é"));
        QCOMPARE(text.at(1).at(0).toString(), QStringLiteral("€"));
        QCOMPARE(text.at(2).at(0).toString(), QStringLiteral("ж"));
    }

    void inputMethodTextIsTyped()
    {
        Fixture f;
        QSignalSpy text(f.item, &GraphicsTextEditItem::onAddText);
        // Qt's input methods serve a widget only if it has this attribute. sendEvent() below
        // bypasses that condition, so the events alone would not show that the attribute is
        // missing.
        QVERIFY(f.driver.view().viewport()->testAttribute(Qt::WA_InputMethodEnabled) ||
                f.driver.view().testAttribute(Qt::WA_InputMethodEnabled));
        // A compose sequence shows preedit text first, then commits.
        QInputMethodEvent preedit(QStringLiteral("e"), {});
        QApplication::sendEvent(&f.driver.view(), &preedit);
        // Preedit text is provisional and may still change, so it must not reach the document.
        QCOMPARE(text.count(), 0);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("é"));
        QApplication::sendEvent(&f.driver.view(), &commit);
        QInputMethodEvent chinese;
        chinese.setCommitString(QStringLiteral("中文"));
        QApplication::sendEvent(&f.driver.view(), &chinese);
        QCOMPARE(text.count(), 2);
        QCOMPARE(text.at(0).at(0).toString(), QStringLiteral("é"));
        // One commit gives one signal however many characters it holds; the two characters here
        // are not split.
        QCOMPARE(text.at(1).at(0).toString(), QStringLiteral("中文"));
        f.item->updateCursorPosition(QPointF(80, 60), QPointF(80, 76));
        const QRectF caret = f.item->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        // The caret line runs from (80, 60) to (80, 76) and (80, 68) is its middle.
        // QRectF::contains() is false for a rectangle without width, so the answer must also be
        // wider than a bare line.
        QVERIFY(caret.contains(QPointF(80, 68)));
    }

    void pressAndDragSelect()
    {
        Fixture f;
        QSignalSpy pressed(f.item, &GraphicsTextEditItem::cursorInnerPress);
        QSignalSpy moved(f.item, &GraphicsTextEditItem::cursorInnerMove);
        QSignalSpy finished(f.item, &GraphicsTextEditItem::finishCursorMove);
        QSignalSpy changed(f.item, &BasicGraphicsItem::shapeChanged);
        QObject::connect(f.item, &GraphicsTextEditItem::cursorInnerMove,
                         [&](const QPointF& a, const QPointF& b) {
                             // a is the pressed point and b the current one. A drag up or to the
                             // left would give a negative size, which normalized() turns round.
                             f.item->updateCursorSelection({QRectF(a, b).normalized()});
                         });
        f.driver.drag(QPointF(80, 80), QPointF(180, 120));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0).at(0).toPointF(), QPointF(80, 80));
        // A drag may be reported in several steps, so only the last one is compared: it still
        // starts at the press and ends at the release point.
        QVERIFY(moved.count() >= 1);
        QCOMPARE(moved.constLast().at(0).toPointF(), QPointF(80, 80));
        QCOMPARE(moved.constLast().at(1).toPointF(), QPointF(180, 120));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(finished.at(0).at(1).toRectF(), QRectF(80, 80, 100, 40));
        // Selecting text never moves the frame.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(f.item->rect(), kFrame);

        // A plain click puts the caret; the engine drops the selection.
        f.item->clearCursorSelection();
        // The handler above only sets selections, so the test has dropped the old one by hand.
        // With nothing selected, the finish signal of this click carries false.
        f.driver.click(QPointF(100, 100));
        QCOMPARE(pressed.count(), 2);
        QCOMPARE(finished.count(), 2);
        QCOMPARE(finished.at(1).at(0).toBool(), false);
    }

    void doubleClickInside()
    {
        Fixture f;
        QSignalSpy doubled(f.item, &GraphicsTextEditItem::cursorInnerDoubleClick);
        f.driver.doubleClick(QPointF(120, 90));
        QCOMPARE(doubled.count(), 1);
        QCOMPARE(doubled.at(0).at(0).toPointF(), QPointF(120, 90));
    }

    // The press one pixel below the top edge takes hold of the frame: no caret press is emitted,
    // the rectangle shifts by the drag's (20, 20) to (70, 70, 200, 100), and the whole drag is
    // reported as one change.
    void edgeMovesTheFrame()
    {
        Fixture f;
        QSignalSpy changed(f.item, &BasicGraphicsItem::shapeChanged);
        QSignalSpy pressed(f.item, &GraphicsTextEditItem::cursorInnerPress);
        f.driver.drag(QPointF(120, 51), QPointF(140, 71));
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.item->rect(), kFrame.translated(20, 20));
    }

    void emptyBlockIsTypedButNotResized()
    {
        Fixture f;
        f.item->setItemEditable(false);
        QSignalSpy text(f.item, &GraphicsTextEditItem::onAddText);
        // The drag starts exactly on the bottom right corner and pulls 50 pixels outward. Only the
        // size is compared, so the test says nothing about the position.
        f.driver.drag(QPointF(250, 150), QPointF(300, 200));
        QCOMPARE(f.item->rect().size(), kFrame.size());
        f.driver.key(Qt::Key_B);
        // Switching editing off stops the resizing but not the typing: the key still arrives as
        // text.
        QCOMPARE(text.count(), 1);
    }
};

KVTEST_MAIN(GraphicsTextEditTest)
#include "graphics_textedit.moc"
