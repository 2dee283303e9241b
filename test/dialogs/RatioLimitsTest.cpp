// The limit types of the turns-ratio dialogs: conversions, the whole-number
// fit of a measured ratio, and ratios the step's line can carry.
#include "RatioLimits.h"
#include "Document.h"
#include "FixtureDocument.h"
#include "QtTestMain.h"
#include "TRTestObject.h"
#include "TestContainer.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Registers the two types with Qt's meta-type system so they can serve as data-table columns and
// be fetched with QFETCH and compared with QCOMPARE.
Q_DECLARE_METATYPE(ratiolimits::Values)
Q_DECLARE_METATYPE(ratiolimits::Leaving)

namespace ratiolimitstest {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Relative comparison: the allowed gap is 1e-5 of |b|, or 1e-5 outright when |b| is below 1. For
// example, 10.00005 against 10 passes, since 5e-5 <= 1e-4. Any NaN makes it false.
bool near(float a, float b)
{
    return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(b));
}

// Builds a Values with only the ratio-side fields set, so the turns-side fields keep their
// defaults.
ratiolimits::Values ratio(float n1, float n2, float minus, float plus)
{
    ratiolimits::Values v;
    v.n1 = n1;
    v.n2 = n2;
    v.minus = minus;
    v.plus = plus;
    return v;
}

// The mirror of ratio(): it sets only the turns side.
ratiolimits::Values turns(float t1, float tol1, float t2, float tol2)
{
    ratiolimits::Values v;
    v.turns1 = t1;
    v.tolerance1 = tol1;
    v.turns2 = t2;
    v.tolerance2 = tol2;
    return v;
}
} // namespace ratiolimitstest

class RatioLimitsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the type being left, the values at the start, the verdict Switch must return
    // and all eight fields afterwards. The Values initializers list n1, n2, minus, plus, turns1,
    // tolerance1, turns2, tolerance2, the same order switchConvertsOrZeroes compares.
    void switchConvertsOrZeroes_data()
    {
        using namespace ratiolimits;
        using namespace ratiolimitstest;
        QTest::addColumn<int>("from");
        QTest::addColumn<Values>("start");
        QTest::addColumn<Leaving>("verdict");
        QTest::addColumn<Values>("end");
        const Values zero;
        // A ±1 % ratio tolerance becomes half a percent on each turns count: 10 × 0.005 = 0.05 and
        // 1 × 0.005 = 0.005. The 1:3 ±2 % row follows the same rule, giving 1 % each (0.01 and
        // 0.03).
        QTest::newRow("10:1 +-1 % to turns") << kRatio << ratio(10, 1, 1, 1) << Leaving::Convert
                                             << Values{10, 1, 1, 1, 10, 0.05f, 1, 0.005f};
        QTest::newRow("turns back to 10:1 +-1 %")
            << kTurns << turns(10, 0.05f, 1, 0.005f) << Leaving::Convert
            << Values{10, 1, 1, 1, 10, 0.05f, 1, 0.005f};
        // A fractional ratio is fitted with whole turns, so 2.5:1 becomes 5 and 2.
        QTest::newRow("2.5:1 is 5 and 2 turns")
            << kRatio << ratio(2.5f, 1, 0, 0) << Leaving::Convert
            << Values{2.5f, 1, 0, 0, 5, 0, 2, 0};
        QTest::newRow("1:3 is 1 and 3 turns") << kRatio << ratio(1, 3, 2, 2) << Leaving::Convert
                                              << Values{1, 3, 2, 2, 1, 0.01f, 3, 0.03f};
        // Unusable input (zero N2, a negative value, NaN, infinity, zero turns) must return
        // ZeroWithMessage and leave every field equal to the default-constructed Values.
        QTest::newRow("N2 of 0") << kRatio << ratio(10, 0, 1, 1) << Leaving::ZeroWithMessage
                                 << zero;
        QTest::newRow("negative tolerance")
            << kRatio << ratio(10, 1, -1, 1) << Leaving::ZeroWithMessage << zero;
        QTest::newRow("negative N1")
            << kRatio << ratio(-10, 1, 1, 1) << Leaving::ZeroWithMessage << zero;
        QTest::newRow("NaN") << kRatio << ratio(kNaN, 1, 1, 1) << Leaving::ZeroWithMessage << zero;
        QTest::newRow("infinite turns")
            << kTurns << turns(kInf, 0, 1, 0) << Leaving::ZeroWithMessage << zero;
        QTest::newRow("turns 0") << kTurns << turns(0, 1, 5, 0) << Leaving::ZeroWithMessage << zero;
        // An input that is entirely zero counts as empty and is zeroed without a message.
        QTest::newRow("all ratio values 0") << kRatio << zero << Leaving::ZeroSilently << zero;
        QTest::newRow("all turns values 0") << kTurns << zero << Leaving::ZeroSilently << zero;
        // Turns counts are capped at 99999 on the large side, with 1 on the other side, whatever
        // the size of the ratio.
        QTest::newRow("huge ratio caps the turns")
            << kRatio << ratio(1e30f, 1, 0, 0) << Leaving::Convert
            << Values{1e30f, 1, 0, 0, 99999, 0, 1, 0};
        QTest::newRow("tiny ratio caps the turns")
            << kRatio << ratio(1e-30f, 1, 0, 0) << Leaving::Convert
            << Values{1e-30f, 1, 0, 0, 1, 0, 99999, 0};
    }
    // 1 - from picks the other of the two types, so the rows assume the type constants are 0 and
    // 1.
    void switchConvertsOrZeroes()
    {
        using namespace ratiolimits;
        QFETCH(int, from);
        QFETCH(Values, start);
        QFETCH(Leaving, verdict);
        QFETCH(Values, end);
        Values v = start;
        QCOMPARE(Switch(v, from, 1 - from), verdict);
        // The fields are flattened into arrays in the initializer order so that a failure can name
        // the field by its index.
        const float got[]
            = {v.n1, v.n2, v.minus, v.plus, v.turns1, v.tolerance1, v.turns2, v.tolerance2};
        const float want[] = {end.n1,
                              end.n2,
                              end.minus,
                              end.plus,
                              end.turns1,
                              end.tolerance1,
                              end.turns2,
                              end.tolerance2};
        // near() is used instead of exact equality because the conversion goes through float
        // arithmetic; the message reports the index and the value actually produced.
        for (int i = 0; i < 8; ++i)
            QVERIFY2(ratiolimitstest::near(got[i], want[i]),
                     qPrintable(QString("field %1: %2").arg(i).arg(got[i])));
    }

    // Switching to the type already shown returns Convert and leaves even unusable values as they
    // were.
    void choosingTheCurrentTypeChangesNothing()
    {
        using namespace ratiolimits;
        Values v = ratiolimitstest::ratio(10, 0, -1, 1); // unusable, yet untouched
        QCOMPARE(Switch(v, kRatio, kRatio), Leaving::Convert);
        QCOMPARE(v.n2, 0.0f);
        QCOMPARE(v.minus, -1.0f);
    }

    // A symmetric tolerance survives the way to turns and back.
    void symmetricToleranceRoundTrips()
    {
        using namespace ratiolimits;
        using namespace ratiolimitstest;
        // Covers 25 pairs of tolerance and ratio, including fractional ratios, each taken to turns
        // and back.
        for (float p : {0.1f, 0.5f, 1.0f, 5.0f, 25.0f}) {
            for (float n1 : {1.0f, 2.5f, 10.0f, 0.25f, 117.0f}) {
                Values v = ratio(n1, 1, p, p);
                QCOMPARE(Switch(v, kRatio, kTurns), Leaving::Convert);
                QCOMPARE(Switch(v, kTurns, kRatio), Leaving::Convert);
                QVERIFY2(near(v.minus, p) && near(v.plus, p),
                         qPrintable(QString("%1 at %2: %3").arg(n1).arg(p).arg(v.plus)));
                // Only the quotient is checked, so the round trip may return the ratio with a
                // different N1 and N2 spelling.
                QVERIFY(near(v.n1 / v.n2, n1));
            }
        }
    }

    // Each row maps a measured ratio to the whole turns expected: 12.5 gives 25 and 2, and 0.1
    // gives 1 and 10. Zero, negative, NaN and infinite ratios give 0 and 1.
    void turnsForAMeasuredRatio_data()
    {
        QTest::addColumn<float>("ratio");
        QTest::addColumn<float>("turns1");
        QTest::addColumn<float>("turns2");
        QTest::newRow("12.5") << 12.5f << 25.0f << 2.0f;
        QTest::newRow("1.5") << 1.5f << 3.0f << 2.0f;
        QTest::newRow("0.1") << 0.1f << 1.0f << 10.0f;
        QTest::newRow("1") << 1.0f << 1.0f << 1.0f;
        QTest::newRow("0") << 0.0f << 0.0f << 1.0f;
        QTest::newRow("negative") << -3.0f << 0.0f << 1.0f;
        QTest::newRow("NaN") << ratiolimitstest::kNaN << 0.0f << 1.0f;
        QTest::newRow("infinite") << ratiolimitstest::kInf << 0.0f << 1.0f;
    }
    void turnsForAMeasuredRatio()
    {
        QFETCH(float, ratio);
        QFETCH(float, turns1);
        QFETCH(float, turns2);
        // Both outputs start at -1 so the rows show that TurnsForRatio writes both of them, even
        // for refused ratios.
        float t1 = -1.0f;
        float t2 = -1.0f;
        ratiolimits::TurnsForRatio(ratio, t1, t2);
        QCOMPARE(t1, turns1);
        QCOMPARE(t2, turns2);
    }

    // Ratios that are extreme or have no short whole-number fit must still produce finite turns of
    // at least 1 on both sides.
    void turnsForExtremeRatiosEnd()
    {
        for (float ratio : {1e-9f, 1e-30f, 1e9f, 1e30f, 3.3333333f, 0.7071f}) {
            float t1 = 0.0f;
            float t2 = 0.0f;
            ratiolimits::TurnsForRatio(ratio, t1, t2);
            QVERIFY(std::isfinite(t1) && std::isfinite(t2) && t1 >= 1.0f && t2 >= 1.0f);
        }
    }

    // Every ratio the check accepts is written by a TR step, read back and
    // passes the step's range check with the same quotient; every ratio it
    // refuses would not. With the default ratio range every spelling fits;
    // a narrower one meets ratios the line must write a thousand times larger.
    void acceptedRatiosSaveAndReadBack_data()
    {
        QTest::addColumn<float>("max");
        QTest::addColumn<bool>("refusals");
        QTest::newRow("default range") << 0.0f << false;
        QTest::newRow("ratio numbers up to 1") << 1.0f << true;
    }
    void acceptedRatiosSaveAndReadBack()
    {
        QFETCH(float, max);
        QFETCH(bool, refusals);
        const auto doc = fixturedoc::Make();
        CTestContainer &container = doc->m_TestContainer;
        // This limit pair supplies lo and hi below. When max is positive, only its upper end is
        // replaced and its minimum is kept.
        constexpr int kRatioPair = 51;
        if (max > 0.0f)
            container.m_Limits.SetPair(kRatioPair, container.m_Limits.GetPair(kRatioPair).min, max);
        const float lo = container.m_Limits.GetPair(kRatioPair).min;
        const float hi = container.m_Limits.GetPair(kRatioPair).max;
        // The numbers run from 1e-4 to 1e5 and carry up to five significant digits, so every
        // pairing is tried and some must be rounded when the line is written.
        const float numbers[] = {1e-4f,
                                 1.2345e-4f,
                                 9.8765e-4f,
                                 0.001f,
                                 0.012345f,
                                 0.5f,
                                 1.0f,
                                 1.23456f,
                                 12.345f,
                                 123.45f,
                                 999.99f,
                                 1234.5f,
                                 12345.f,
                                 54321.f,
                                 99999.f,
                                 1e5f,
                                 0.12345f,
                                 0.0012345f};
        // Counts refused pairs whose two numbers both lie inside lo..hi. Such a refusal is caused
        // by how the line writes the numbers, not by the range.
        int inRangeButRefused = 0;
        for (float n1 : numbers) {
            for (float n2 : numbers) {
                float r1 = 0.0f;
                float r2 = 0.0f;
                // r1 and r2 receive the numbers the check expects the written line to read back
                // as.
                const bool ok = ratiolimits::RatioFieldReadsBack(n1, n2, lo, hi, r1, r2);
                const auto step = CTestContainer::CreateTestObject("TR");
                // A full TR line is read first so every other field of the step holds a valid
                // value; only the two ratio numbers are replaced afterwards.
                QVERIFY(step->ReadLine("TR, PA, 2.0000, 1.0000k, M, 1, 2, 3, 4, 5, 6, -2.5000, "
                                       "1.0000:10.000, -05.00, 05.00, +, **********"));
                auto &tr = static_cast<CTRTestObject &>(*step);
                tr.m_fRatioN1 = n1;
                tr.m_fRatioN2 = n2;
                std::string line;
                tr.WriteLine(line);
                const auto again = CTestContainer::CreateTestObject("TR");
                const bool readBack = again->ReadLine(line);
                const auto &read = static_cast<CTRTestObject &>(*again);
                // The round trip counts as the same only if the line reads back, N2 is nonzero and
                // the quotient lies within a relative 1e-4 of n1 / n2.
                const bool same
                    = readBack && read.m_fRatioN2 != 0.0f
                      && std::fabs(read.m_fRatioN1 / read.m_fRatioN2 - n1 / n2) <= 1e-4f * n1 / n2;
                // A pair is sound only if it also passes the step's own range check against the
                // container, including the narrowed range.
                const bool sound = same && again->CheckLimits(&container);
                const QString row = QString("%1:%2 %3").arg(n1).arg(n2).arg(line.c_str());
                // An accepted pair must be sound and read back exactly as r1; a refused pair must
                // fail at some stage.
                if (ok) {
                    QVERIFY2(sound, qPrintable(row));
                    QCOMPARE(read.m_fRatioN1, r1);
                } else {
                    QVERIFY2(!sound, qPrintable(row));
                    if (n1 >= lo && n1 <= hi && n2 >= lo && n2 <= hi)
                        ++inRangeButRefused;
                }
            }
        }
        // The default range must refuse no in-range pair, while the narrowed range must refuse at
        // least one.
        QCOMPARE(inRangeButRefused > 0, refusals);
    }

    void unusableRatiosAreRefused()
    {
        float r1 = 0.0f;
        float r2 = 0.0f;
        // Zero, negative, NaN and infinite numbers are refused even under the wide range 1e-4 to
        // 1e5.
        for (auto [n1, n2] : {std::pair{0.0f, 1.0f},
                              {1.0f, -1.0f},
                              {ratiolimitstest::kNaN, 1.0f},
                              {1.0f, ratiolimitstest::kInf}})
            QVERIFY(!ratiolimits::RatioFieldReadsBack(n1, n2, 1e-4f, 1e5f, r1, r2));
    }
};

TESSEL_QTEST_MAIN(RatioLimitsTest)
#include "RatioLimitsTest.moc"
