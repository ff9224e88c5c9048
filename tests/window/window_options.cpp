// The annotation tool settings a document window is opened with: stored per tool kind for the whole
// process, checked on the way in (they come from a file the user can edit), reported back complete.
#include "kvtest.h"
#include "panel/colorpropertypanel.h"
#include "panel/pencilpropertypanel.h"
#include "panel/shapepropertypanel.h"
#include "panel/stamppanel.h"

class TestWindowOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptyStoresGiveDefaults();
    void colorConfigKeepsOnlyGivenKeys();
    void pencilValuesChecked_data();
    void pencilValuesChecked();
    void shapeValuesChecked_data();
    void shapeValuesChecked();
    void panelsStartFromStoredConfig();
};

void TestWindowOptions::init()
{
    ColorPropertyPanel::SetDefaultConfig({});
    PencilPropertyPanel::SetDefaultConfig({});
    ShapePropertyPanel::SetDefaultConfig({});
    StampPanel::SetDefaultConfig({});
}

void TestWindowOptions::emptyStoresGiveDefaults()
{
    const QVariantMap colors = ColorPropertyPanel::GetDefaultConfig();
    QCOMPARE(colors.size(), 5);
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(8), QColor(255, 240, 102));
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(1), QColor(255, 240, 102));
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(23), QColor(255, 104, 95));
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(25), QColor(255, 104, 95));
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(21), QColor(255, 104, 95));

    float width = 0, opacity = 0;
    QColor color;
    PencilPropertyPanel::GetDefaultProperty(width, opacity, color);
    QCOMPARE(width, 1.0f);
    QCOMPARE(opacity, 1.0f);
    QCOMPARE(color, QColor(255, 104, 95));
    QCOMPARE(PencilPropertyPanel::GetDefaultConfig().value("PenWidth").userType(), int(QMetaType::Float));

    QCOMPARE(ShapePropertyPanel::GetDefaultShapeType(), 20);
    QCOMPARE(StampPanel::GetDefaultConfig(), (QVariantMap{{"StampIndex", 1}}));
}

void TestWindowOptions::colorConfigKeepsOnlyGivenKeys()
{
    const QColor green(0, 160, 0);
    ColorPropertyPanel::SetDefaultConfig({{"HighlightAnnotConfig", QVariantMap{{"StrokeColor", green}}}});
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(8), green);
    // Missing markup keys read as the first preset colour, not as the tool's own default.
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(23), QColor(255, 240, 102));
    QCOMPARE(ColorPropertyPanel::GetDefaultConfig().size(), 1);

    // A colour of the wrong kind falls back to the tool's default colour.
    ColorPropertyPanel::SetDefaultConfig({{"StrikeoutAnnotConfig", QVariantMap{{"StrokeColor", 42}}}});
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(23), QColor(255, 104, 95));
    ColorPropertyPanel::SetDefaultConfig({{"UnderlineAnnotConfig", QVariantMap{{"StrokeColor", "#102030"}}}});
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(25), QColor(16, 32, 48));
}

void TestWindowOptions::pencilValuesChecked_data()
{
    QTest::addColumn<QVariant>("width");
    QTest::addColumn<QVariant>("opacity");
    QTest::addColumn<QVariant>("color");
    QTest::addColumn<float>("expectedWidth");
    QTest::addColumn<float>("expectedOpacity");
    QTest::addColumn<QColor>("expectedColor");
    const QColor red(255, 104, 95);
    QTest::newRow("in range") << QVariant(4.0f) << QVariant(0.5f) << QVariant(QColor(Qt::blue)) << 4.0f
                              << 0.5f << QColor(Qt::blue);
    QTest::newRow("too wide") << QVariant(500) << QVariant(1.0) << QVariant(QColor(Qt::blue)) << 12.0f << 1.0f
                              << QColor(Qt::blue);
    QTest::newRow("negative") << QVariant(-3.0) << QVariant(-1.0) << QVariant(QColor(Qt::blue)) << 1.0f
                              << 0.01f << QColor(Qt::blue);
    QTest::newRow("text number") << QVariant("6") << QVariant("0.25") << QVariant("red") << 6.0f << 0.25f
                                 << QColor(Qt::red);
    QTest::newRow("wrong kinds") << QVariant("wide") << QVariant(QStringList{"x"}) << QVariant(true) << 1.0f
                                 << 1.0f << red;
    QTest::newRow("not finite") << QVariant(qInf()) << QVariant(qQNaN()) << QVariant("nocolor") << 1.0f
                                << 1.0f << red;
}

void TestWindowOptions::pencilValuesChecked()
{
    QFETCH(QVariant, width);
    QFETCH(QVariant, opacity);
    QFETCH(QVariant, color);
    PencilPropertyPanel::SetDefaultConfig(
        {{"PenWidth", width}, {"Opacity", opacity}, {"PenColor", color}, {"Unknown", 3}});
    float w = 0, o = 0;
    QColor c;
    PencilPropertyPanel::GetDefaultProperty(w, o, c);
    QTEST(w, "expectedWidth");
    QTEST(o, "expectedOpacity");
    QTEST(c, "expectedColor");
    QVERIFY(!PencilPropertyPanel::GetDefaultConfig().contains("Unknown"));
}

void TestWindowOptions::shapeValuesChecked_data()
{
    QTest::addColumn<QVariant>("shapeType");
    QTest::addColumn<QVariant>("isFill");
    QTest::addColumn<int>("expectedShape");
    QTest::addColumn<bool>("expectedFill");
    QTest::newRow("ellipse filled") << QVariant(3) << QVariant(true) << 3 << true;
    QTest::newRow("polyline text") << QVariant("16") << QVariant("false") << 16 << false;
    QTest::newRow("no such shape") << QVariant(7) << QVariant(1) << 20 << false;
    QTest::newRow("fraction") << QVariant(10.5) << QVariant("yes") << 20 << false;
}

void TestWindowOptions::shapeValuesChecked()
{
    QFETCH(QVariant, shapeType);
    QFETCH(QVariant, isFill);
    ShapePropertyPanel::SetDefaultConfig({{"ShapeType", shapeType}, {"IsFill", isFill}, {"BorderWidth", 40}});
    QTEST(ShapePropertyPanel::GetDefaultShapeType(), "expectedShape");
    float width = 0, opacity = 0.5f;
    QColor border, fill;
    bool filled = true;
    ShapePropertyPanel::GetDefaultProperty(width, opacity, border, fill, filled);
    QTEST(filled, "expectedFill");
    QCOMPARE(width, 12.0f);
    // Keys the stored map does not hold leave the caller's values.
    QCOMPARE(opacity, 0.5f);
    QVERIFY(!border.isValid());
}

void TestWindowOptions::panelsStartFromStoredConfig()
{
    PencilPropertyPanel::SetDefaultConfig(
        {{"PenWidth", 5}, {"Opacity", 0.4}, {"PenColor", QColor(Qt::green)}});
    PencilPropertyPanel pencil;
    QCOMPARE(pencil.GetConfig().value("PenWidth").toFloat(), 5.0f);
    QCOMPARE(pencil.GetConfig().value("PenColor").value<QColor>(), QColor(Qt::green));
    pencil.SetProperty(30, 0, QColor(Qt::black));
    QCOMPARE(pencil.GetConfig().value("PenWidth").toFloat(), 12.0f);
    QCOMPARE(pencil.GetConfig().value("Opacity").toFloat(), 0.01f);

    ShapePropertyPanel::SetDefaultConfig({{"ShapeType", 11}});
    ShapePropertyPanel shape;
    QCOMPARE(shape.GetShapeType(), 11);
    QCOMPARE(shape.GetConfig().size(), 6);
}

KVTEST_MAIN(TestWindowOptions)
#include "window_options.moc"
