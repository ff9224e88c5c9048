// The colour combination rules: the hues each rule derives, greys, and the monochromatic value.
#include "analogous.h"
#include "complementary.h"
#include "kvtest.h"
#include "monochromatic.h"
#include "tetradic.h"
#include "triadic.h"

#include <memory>

namespace {

// Names are compared exactly, and whatever matches none of the four comparisons becomes Tetradic.
// A misspelt rule in a data row raises no error here: constructionValues() would notice it through
// name(), but the other tests would go on to check Tetradic results.
std::unique_ptr<colorcombo::ICombination> MakeRule(const QString& name)
{
    if (name == QLatin1String("Complementary"))
        return std::make_unique<colorcombo::Complementary>();
    if (name == QLatin1String("Monochromatic"))
        return std::make_unique<colorcombo::Monochromatic>();
    if (name == QLatin1String("Analogous"))
        return std::make_unique<colorcombo::Analogous>();
    if (name == QLatin1String("Triadic"))
        return std::make_unique<colorcombo::Triadic>();
    return std::make_unique<colorcombo::Tetradic>();
}

// Keeps the order of the colours, so an expected list checks positions as well as hues. hsvHue()
// gives -1 for a colour without a hue, so this list cannot tell one grey from another.
QList<int> Hues(const QVector<QColor>& colors)
{
    QList<int> hues;
    for (const QColor& color : colors)
        hues.append(color.hsvHue());
    return hues;
}

} // namespace

class TestColorRules : public QObject
{
    Q_OBJECT

private slots:
    void constructionValues_data()
    {
        QTest::addColumn<QString>("rule");
        // The numbers below need their decimal point: a plain 0 is an int, and Qt Test rejects a
        // value whose type differs from that of its column.
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("int1");
        QTest::addColumn<int>("int2");
        QTest::newRow("Complementary") << "Complementary" << 0.0 << 1.0 << 0.0 << 0 << 0;
        QTest::newRow("Monochromatic") << "Monochromatic" << 0.0 << 1.0 << 0.5 << 4 << 1;
        QTest::newRow("Analogous") << "Analogous" << 0.0 << 180.0 << 30.0 << 0 << 1;
        QTest::newRow("Triadic") << "Triadic" << 0.0 << 180.0 << 120.0 << 0 << 1;
        QTest::newRow("Tetradic") << "Tetradic" << -90.0 << 90.0 << 90.0 << 0 << 1;
    }
    void constructionValues()
    {
        QFETCH(QString, rule);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, factor);
        QFETCH(int, int1);
        QFETCH(int, int2);
        const auto combination = MakeRule(rule);
        QCOMPARE(combination->name(), rule);
        QCOMPARE(combination->min(), min);
        QCOMPARE(combination->max(), max);
        QCOMPARE(combination->factor(), factor);
        QCOMPARE(combination->int1(), int1);
        QCOMPARE(combination->int2(), int2);
    }

    void hues_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("hue");
        QTest::addColumn<double>("factor"); // 0: the rule's own
        QTest::addColumn<QList<int>>("expected");
        // 200 + 180 = 380, which wraps round the colour circle to 20.
        QTest::newRow("complementary of 200") << "Complementary" << 200 << 0.0 << QList<int>{20};
        QTest::newRow("complementary of red") << "Complementary" << 0 << 0.0 << QList<int>{180};
        // The hue above the base comes first: 10 + 30 = 40, then 10 - 30 = -20, which has to wrap
        // to 340 because a negative hue is no valid colour.
        QTest::newRow("analogous of 10") << "Analogous" << 10 << 0.0 << QList<int>{40, 340};
        QTest::newRow("analogous of 100 at 45") << "Analogous" << 100 << 45.0 << QList<int>{145, 55};
        // The factor loses its fraction before it is applied: 45.9 counts as 45 and gives 145 and
        // 55. Rounding would give 146 and 54.
        QTest::newRow("analogous factor truncated") << "Analogous" << 100 << 45.9 << QList<int>{145, 55};
        QTest::newRow("triadic of 0") << "Triadic" << 0 << 0.0 << QList<int>{120, 240};
        // Both results pass 360: 300 + 120 = 420 becomes 60, and 300 + 240 = 540 becomes 180.
        QTest::newRow("triadic of 300") << "Triadic" << 300 << 0.0 << QList<int>{60, 180};
        QTest::newRow("tetradic of 0") << "Tetradic" << 0 << 0.0 << QList<int>{90, 180, 270};
        QTest::newRow("tetradic of 300") << "Tetradic" << 300 << 0.0 << QList<int>{30, 120, 210};
        // The factor's sign decides the order: 100 - 90 = 10 comes first and 190 last, with the
        // opposite hue 280 between them.
        QTest::newRow("tetradic at -90") << "Tetradic" << 100 << -90.0 << QList<int>{10, 280, 190};
    }
    void hues()
    {
        QFETCH(QString, rule);
        QFETCH(int, hue);
        QFETCH(double, factor);
        QFETCH(QList<int>, expected);
        const auto combination = MakeRule(rule);
        // Zero in a row means that setFactor() is not called, so a factor of exactly 0 cannot be
        // tested through this table.
        if (factor != 0.0)
            combination->setFactor(factor);
        // The base is deliberately translucent, with alpha 90. An opaque base could not show
        // whether a rule sets alpha to 255 or merely copies it.
        const QColor base = QColor::fromHsv(hue, 200, 180, 90);
        const QVector<QColor> colors = combination->genColors(base);
        // This also fixes the number of colours, so the loop below cannot pass by having nothing
        // to look at.
        QCOMPARE(Hues(colors), expected);
        for (const QColor& color : colors) {
            // Saturation and value stay; every result is opaque.
            QCOMPARE(color.hsvSaturation(), 200);
            QCOMPARE(color.value(), 180);
            QCOMPARE(color.alpha(), 255);
        }
    }

    // Monochromatic has no row because it changes the value: with its own factor, white would come
    // back as a mid grey.
    void greysStayGrey_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("count");
        QTest::newRow("Complementary") << "Complementary" << 1;
        QTest::newRow("Analogous") << "Analogous" << 2;
        QTest::newRow("Triadic") << "Triadic" << 2;
        QTest::newRow("Tetradic") << "Tetradic" << 3;
    }
    void greysStayGrey()
    {
        QFETCH(QString, rule);
        QFETCH(int, count);
        for (const QColor& grey : {QColor(Qt::black), QColor(Qt::white), QColor(128, 128, 128)}) {
            const QVector<QColor> colors = MakeRule(rule)->genColors(grey);
            // Without the count, a rule that returned an empty list would pass the inner loop
            // unnoticed.
            QCOMPARE(colors.size(), count);
            for (const QColor& color : colors)
                QCOMPARE(color.rgba(), grey.rgba());
        }
    }

    void monochromaticHalvesTheValue()
    {
        colorcombo::Monochromatic rule;
        const QColor base = QColor::fromHsvF(0.3, 0.8, 1.0, 1.0);
        const QVector<QColor> colors = rule.genColors(base);
        QCOMPARE(colors.size(), 1);
        QCOMPARE(colors.first().hsvHueF(), base.hsvHueF());
        QCOMPARE(colors.first().hsvSaturationF(), base.hsvSaturationF());
        // QColor keeps its components as 16-bit integers, so 0.5 has no exact form. One step is
        // about 0.000015, well inside the tolerance.
        QVERIFY(qAbs(colors.first().valueF() - 0.5) < 1e-4);
        QCOMPARE(colors.first().alphaF(), 1.0);
    }

    void monochromaticValueStaysInRange_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("value");
        // The base value in these rows is 0.8. A factor of 3 would take it to 2.4, so the result
        // has to stop at 1.
        QTest::newRow("factor above the range clamps to 1") << 0.0 << 1.0 << 3.0 << 1.0;
        QTest::newRow("negative factor clamps to 0") << 0.0 << 1.0 << -2.0 << 0.0;
        // A range of width zero must not end in a division by zero. The value is scaled by the
        // factor alone: 0.8 x 0.25 = 0.2.
        QTest::newRow("empty range scales by the factor") << 0.5 << 0.5 << 0.25 << 0.2;
        // The factor counts in proportion to the width of the range: 0.8 x 1 / 2 = 0.4.
        QTest::newRow("wider range scales less") << 0.0 << 2.0 << 1.0 << 0.4;
    }
    void monochromaticValueStaysInRange()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, factor);
        QFETCH(double, value);
        colorcombo::Monochromatic rule;
        rule.setRange(min, max);
        rule.setFactor(factor);
        const QVector<QColor> colors = rule.genColors(QColor::fromHsvF(0.6, 0.5, 0.8));
        QCOMPARE(colors.size(), 1);
        // QColor::fromHsvF() returns an invalid colour for a value outside 0 to 1, so this fails
        // if the clamping is lost.
        QVERIFY(colors.first().isValid());
        QVERIFY2(qAbs(colors.first().valueF() - value) < 1e-4, qPrintable(QString::number(colors.first().valueF())));
    }

    void baseRuleGivesNothing()
    {
        // The base class can be created on its own, and must then answer with an empty list
        // instead of a colour.
        colorcombo::ICombination rule;
        QCOMPARE(rule.name(), QStringLiteral("None"));
        QVERIFY(rule.genColors(Qt::red).isEmpty());
    }
};

KVTEST_MAIN(TestColorRules)
#include "panel_colorrules.moc"
