// The comment toolbar: which buttons each mask shows, what each button reports and whether it hides
// the bar, and the tool tips after a language change.
#include "commenttoolbar.h"
#include "kvtest.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

namespace {

// Copy, Copy Text, Sticky Note, Delete, Properties, in layout order.
QList<QPushButton*> Buttons(CommentToolbar& bar)
{
    // The position in this list is the only way to tell Copy from Copy Text, as both have the
    // object name button_copy. The tests index into it, so a button added in the middle shifts the
    // labels in Shown() and the numbers in clicks_data().
    return bar.findChildren<QPushButton*>();
}

// Uses isVisibleTo(), which tells whether a child would show if the bar did, so the bar itself
// need not be on screen. The separator is named last wherever it stands in the layout, and the
// expected strings follow that order.
QString Shown(CommentToolbar& bar)
{
    QStringList names;
    const QStringList labels{"copy", "copytext", "note", "delete", "property"};
    const QList<QPushButton*> buttons = Buttons(bar);
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isVisibleTo(&bar))
            names << labels.value(i);
    if (bar.findChild<QLabel*>(QStringLiteral("label_line"))->isVisibleTo(&bar))
        names << QStringLiteral("line");
    return names.join(QLatin1Char(' '));
}

} // namespace

class TestCommentToolbar : public QObject
{
    Q_OBJECT

private slots:
    void layout()
    {
        CommentToolbar bar;
        const QList<QPushButton*> buttons = Buttons(bar);
        QCOMPARE(buttons.size(), 5);
        const QStringList names{"button_copy", "button_copy", "button_note", "button_delete", "tool_property"};
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->objectName(), names[i]);
            QCOMPARE(buttons[i]->size(), QSize(24, 24));
            QVERIFY(buttons[i]->text().isEmpty());
        }
        // 31 is 1 + 2 + 4 + 8 + 16, every button at once.
        bar.SetButtonsVisible(31);
        // The layout gives the children their final positions when the bar is shown, so the x()
        // comparisons have to come after this.
        bar.show();
        // Left to right: the four buttons, the separator, Properties.
        auto* line = bar.findChild<QLabel*>(QStringLiteral("label_line"));
        QCOMPARE(line->size(), QSize(1, 12));
        QVERIFY(buttons[3]->x() < line->x());
        QVERIFY(line->x() < buttons[4]->x());
        for (int i = 1; i < buttons.size(); ++i)
            QVERIFY(buttons[i - 1]->x() < buttons[i]->x());
    }

    void masks_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("shown");
        // 30 is 31 without bit 1, so Copy is missing. Bit 2 stands for Copy Text, and bit 16
        // brings both Properties and the separator. Bits 4 and 8 appear together in each row that
        // has them, so the table does not tell Sticky Note and Delete apart.
        QTest::newRow("text markup") << 30 << "copytext note delete property line";
        QTest::newRow("stamp") << 12 << "note delete";
        QTest::newRow("note and attachment") << 13 << "copy note delete";
        QTest::newRow("other comments") << 29 << "copy note delete property line";
        QTest::newRow("copy only") << 1 << "copy";
        QTest::newRow("nothing") << 0 << "";
    }
    void masks()
    {
        QFETCH(int, mask);
        QFETCH(QString, shown);
        CommentToolbar bar;
        // Starting from everything visible makes the second call prove that buttons get hidden
        // too. In the row for mask 0, a call that did nothing would fail.
        bar.SetButtonsVisible(31);
        bar.SetButtonsVisible(mask);
        QCOMPARE(Shown(bar), shown);
    }

    void clicks_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("stays");
        QTest::newRow("Copy") << 0 << "copy" << false;
        // Copy Text sends the same signal as Copy. What differs is that the bar stays open after
        // it.
        QTest::newRow("Copy Text") << 1 << "copy" << true;
        QTest::newRow("Sticky Note") << 2 << "note" << false;
        QTest::newRow("Delete") << 3 << "delete" << false;
        QTest::newRow("Properties") << 4 << "property" << false;
    }
    void clicks()
    {
        QFETCH(int, button);
        QFETCH(QString, signal);
        QFETCH(bool, stays);
        QWidget view;
        view.resize(300, 200);
        // The view owns the bar. The bar is created before view.show(), so it appears together
        // with its parent, and isVisible() below can only turn false because the click hid it.
        auto* bar = new CommentToolbar(&view);
        bar->SetButtonsVisible(31);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QMap<QString, QSignalSpy*> spies{
            {"copy", new QSignalSpy(bar, &CommentToolbar::SignalClickedCopy)},
            {"note", new QSignalSpy(bar, &CommentToolbar::SignalClickedNote)},
            {"delete", new QSignalSpy(bar, &CommentToolbar::SignalClickedDelete)},
            {"property", new QSignalSpy(bar, &CommentToolbar::SignalClickedProperty)}};
        QTest::mouseClick(Buttons(*bar).at(button), Qt::LeftButton);
        // Checks the silent signals as well: one click must give one signal and leave the other
        // three at zero.
        for (auto it = spies.cbegin(); it != spies.cend(); ++it)
            QCOMPARE(it.value()->count(), it.key() == signal ? 1 : 0);
        QCOMPARE(bar->isVisible(), stays);
        qDeleteAll(spies);
    }

    void toolTipsFollowTheLanguage()
    {
        CommentToolbar bar;
        const QList<QPushButton*> buttons = Buttons(bar);
        QCOMPARE(buttons[1]->toolTip(), QStringLiteral("Copy Text"));
        QCOMPARE(buttons[4]->toolTip(), QStringLiteral("Properties"));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/res/conf/common/qm/pdf/German.qm")));
        QCoreApplication::installTranslator(&german);
        // Qt posts the language change to the windows, so the new text arrives only once events
        // are processed, and this check waits for it. The two after it do not wait, and rely on
        // all tool tips changing together.
        QTRY_COMPARE(buttons[1]->toolTip(), QStringLiteral("Text kopieren"));
        QCOMPARE(buttons[2]->toolTip(), QStringLiteral("Notiz"));
        QCOMPARE(buttons[3]->toolTip(), QStringLiteral("Löschen"));
        // Also keeps the German texts from reaching tests that run later in the same application.
        QCoreApplication::removeTranslator(&german);
        QTRY_COMPARE(buttons[1]->toolTip(), QStringLiteral("Copy Text"));
    }
};

KVTEST_MAIN(TestCommentToolbar)
#include "panel_commenttoolbar.moc"
