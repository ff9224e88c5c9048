// The image toolbar: its ten buttons top to bottom, the signal each one sends, and the tool tips
// after a language change.
#include "imagetoolbar.h"
#include "kvtest.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

class TestImageToolbar : public QObject
{
    Q_OBJECT

private slots:
    // Ten buttons share eight signals: Opacity, Resize and Properties all send
    // SignalClickedProperty(). The signal column holds full signatures with parentheses, because
    // buttons() compares it with what the meta-object reports.
    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("crop") << "button_crop" << "SignalClickedCrop()" << "Crop";
        QTest::newRow("rotate right") << "button_rotate_right" << "SignalClickedRotateRight()" << "Rotate Right";
        QTest::newRow("rotate left") << "button_rotate_left" << "SignalClickedRotateLeft()" << "Rotate Left";
        QTest::newRow("flip x") << "button_flip_x" << "SignalClickedFlipX()" << "Flip Horizontal";
        QTest::newRow("flip y") << "button_flip_y" << "SignalClickedFlipY()" << "Flip Vertical";
        QTest::newRow("opacity") << "button_opacity" << "SignalClickedProperty()" << "Opacity";
        QTest::newRow("resize") << "button_resize" << "SignalClickedProperty()" << "Resize";
        QTest::newRow("replace") << "button_replace" << "SignalClickedReplace()" << "Replace Image";
        QTest::newRow("save as") << "button_save_as" << "SignalClickedSaveAs()" << "Save Image as";
        QTest::newRow("properties") << "tool_property" << "SignalClickedProperty()" << "Properties";
    }
    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(QString, signal);
        QFETCH(QString, toolTip);
        ImageToolbar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        auto* button = bar.findChild<QPushButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->size(), QSize(24, 24));
        QCOMPARE(button->toolTip(), toolTip);
        // One spy per signal of the toolbar; only the button's own may fire.
        QMap<QString, QSignalSpy*> spies;
        const QMetaObject* meta = bar.metaObject();
        // Starting at methodOffset() leaves out what QWidget and QObject declare, so only the
        // toolbar's own methods are looked at.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // The leading "2" is the mark that Qt's SIGNAL() macro puts before a signature.
            // QSignalSpy needs it when the signal is given as text.
            if (method.methodType() == QMetaMethod::Signal)
                spies.insert(QString::fromLatin1(method.methodSignature()),
                             new QSignalSpy(&bar, ("2" + method.methodSignature()).constData()));
        }
        // A signal added to the toolbar or removed from it fails here, a reminder to bring the
        // table up to date.
        QCOMPARE(spies.size(), 8);
        QTest::mouseClick(button, Qt::LeftButton);
        // A misspelt signature in a row cannot pass: no key would match it, so every spy would be
        // expected to stay at 0 while the clicked button's spy has 1.
        for (auto it = spies.cbegin(); it != spies.cend(); ++it)
            QCOMPARE(it.value()->count(), it.key() == signal ? 1 : 0);
        qDeleteAll(spies);
    }

    void columnTopToBottom()
    {
        ImageToolbar bar;
        bar.show();
        // Positions and sizes are read only after the window is up, when the layout has placed the
        // column.
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QStringList order{"button_crop",   "button_rotate_right", "button_rotate_left", "button_flip_x",
                                "button_flip_y", "button_opacity",      "button_resize",      "button_replace",
                                "button_save_as"};
        // Starts below any valid position, so that the first button passes even at y = 0. From
        // then on each button must lie strictly lower than the one before.
        int y = -1;
        for (const QString& name : order) {
            auto* button = bar.findChild<QPushButton*>(name);
            QVERIFY2(button->y() > y, qPrintable(name));
            y = button->y();
        }
        auto* line = bar.findChild<QLabel*>(QStringLiteral("label_line"));
        // The separator lies flat here, as wide as a button and one pixel high. It must come
        // between Save As and Properties, which is why Properties is not in the list above.
        QCOMPARE(line->size(), QSize(24, 1));
        QVERIFY(line->y() > y);
        QVERIFY(bar.findChild<QPushButton*>(QStringLiteral("tool_property"))->y() > line->y());
        // The bar is exactly as large as its column: 6 + 10 x 24 + 1 + 10 x 4 + 6 high.
        QCOMPARE(bar.size(), QSize(36, 6 + 240 + 1 + 40 + 6));
    }

    void toolTipsFollowTheLanguage()
    {
        ImageToolbar bar;
        auto* flip = bar.findChild<QPushButton*>(QStringLiteral("button_flip_x"));
        auto* resize = bar.findChild<QPushButton*>(QStringLiteral("button_resize"));
        QTranslator french;
        QVERIFY(french.load(QStringLiteral(":/res/conf/common/qm/pdf/French.qm")));
        // The expected texts come from the catalogue itself, so a reworded translation does not
        // break the test. The context has to be "QObject", since a lookup under another one finds
        // different entries or none.
        const QString flipFrench = french.translate("QObject", "Flip Horizontal");
        const QString resizeFrench = french.translate("QObject", "Resize");
        // translate() returns an empty string when it finds no entry. A French text equal to the
        // English one would be just as useless, because the check below would then pass before
        // anything had changed.
        QVERIFY(!flipFrench.isEmpty() && flipFrench != QLatin1String("Flip Horizontal"));
        QCoreApplication::installTranslator(&french);
        // The change reaches the bar through the event loop, hence the wait. Resize is then
        // compared at once, as both tips are expected to change in the same pass.
        QTRY_COMPARE(flip->toolTip(), flipFrench);
        QCOMPARE(resize->toolTip(), resizeFrench);
        QCoreApplication::removeTranslator(&french);
        QTRY_COMPARE(flip->toolTip(), QStringLiteral("Flip Horizontal"));
    }
};

KVTEST_MAIN(TestImageToolbar)
#include "panel_imagetoolbar.moc"
