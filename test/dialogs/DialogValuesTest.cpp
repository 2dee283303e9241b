// The dialogs' arithmetic without widgets: units, number texts, five-digit
// rounding, the ratio helpers, the limit-mode machine and the decoding of a
// trial measurement's status.
#include "DialogValues.h"
#include "LimitModes.h"
#include "QtTestMain.h"
#include "StringIds.h"
#include "TrialRunner.h"

#include <QtTest>

#include <clocale>
#include <cmath>
#include <limits>

namespace dialogvaluestest {
using Values = CLimitModes::Values;
} // namespace dialogvaluestest
// Declared before the test's first use of it as a data column.
Q_DECLARE_METATYPE(CLimitModes::Values)

namespace dialogvaluestest {
// Non-finite inputs for the rows that check each helper gives a defined result for them instead of
// carrying the NaN or infinity on.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The tolerance is relative above magnitude 1 and absolute below it. For b = 1000, a may be off by
// 0.01; for b = 0.001, by 1e-5. A NaN on either side makes the comparison false, so near never
// passes a NaN.
bool near(float a, float b)
{
    return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(b));
}
} // namespace dialogvaluestest

class DialogValuesTest : public QObject
{
    Q_OBJECT

private slots:
    // Radio k scales by base times 1000 to the k, as scaleByUnit checks. A value goes to the
    // highest radio whose scale it reaches, kept within 0..maxIndex. So 999.9 stays on V, 1000
    // moves to kV, 0.5 drops to mV as 500, and 2e6 ends on the last radio with a mantissa of 2000.
    // With base 1e-9, radio 1 is 1e-6, so 90e-6 shows as 90.
    void splitValueToUnit_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("base");
        QTest::addColumn<int>("maxIndex");
        QTest::addColumn<float>("mantissa");
        QTest::addColumn<int>("index");
        // Base 1e-3 with the radios mV, V, kV.
        QTest::newRow("0.5 V is 500 mV") << 0.5f << 1e-3f << 2 << 500.0f << 0;
        QTest::newRow("1 V") << 1.0f << 1e-3f << 2 << 1.0f << 1;
        QTest::newRow("999.9 V") << 999.9f << 1e-3f << 2 << 999.9f << 1;
        QTest::newRow("1000 V is 1 kV") << 1000.0f << 1e-3f << 2 << 1.0f << 2;
        QTest::newRow("2e6 V stays on kV") << 2e6f << 1e-3f << 2 << 2000.0f << 2;
        QTest::newRow("negative keeps its sign") << -0.5f << 1e-3f << 2 << -500.0f << 0;
        QTest::newRow("zero on the first radio") << 0.0f << 1e-3f << 2 << 0.0f << 0;
        QTest::newRow("NaN shows 0") << dialogvaluestest::kNaN << 1e-3f << 2 << 0.0f << 0;
        QTest::newRow("infinity shows 0") << dialogvaluestest::kInf << 1e-3f << 2 << 0.0f << 0;
        QTest::newRow("90 uH from nH") << 90e-6f << 1e-9f << 4 << 90.0f << 1;
        QTest::newRow("1 kHz from Hz") << 1000.0f << 1.0f << 2 << 1.0f << 1;
        QTest::newRow("a single radio") << 5.0f << 1.0f << 0 << 5.0f << 0;
    }
    void splitValueToUnit()
    {
        QFETCH(float, value);
        QFETCH(float, base);
        QFETCH(int, maxIndex);
        QFETCH(float, mantissa);
        QFETCH(int, index);
        const dialogvalues::UnitValue shown = dialogvalues::SplitValueToUnit(value, base, maxIndex);
        QCOMPARE(shown.index, index);
        QVERIFY2(dialogvaluestest::near(shown.mantissa, mantissa),
                 qPrintable(QString::number(shown.mantissa)));
        // The round trip is only checked for finite values, because NaN and infinity show a
        // mantissa of 0, which cannot give them back.
        if (index >= 0 && std::isfinite(value))
            QVERIFY(dialogvaluestest::near(shown.mantissa * dialogvalues::ScaleByUnit(base, index),
                                           value));
    }

    void scaleByUnit()
    {
        // Index 0 is the base itself, exactly. Index 2 on 1e-3 is 1e-3 × 1000 × 1000 = 1000. A
        // negative index falls back to the base.
        QCOMPARE(dialogvalues::ScaleByUnit(1e-3f, 0), 1e-3f);
        QVERIFY(dialogvaluestest::near(dialogvalues::ScaleByUnit(1e-3f, 2), 1000.0f));
        QCOMPARE(dialogvalues::ScaleByUnit(5.0f, -1), 5.0f);
    }

    // A number typed on a unit comes out as the float nearest the decimal it
    // stands for, whatever the unit: the bound of 1 MH typed in mH is 1e6
    // exactly, where the single-precision scale made it a float step more.
    void scaledValueIsTheFloatOfTheDecimal_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<float>("base");
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("value");
        // Traces: 1e9 on radio 2 of base 1e-9 is 1e9 × 1e-3 = 1e6. 1e15 on radio 0 is 1e15 × 1e-9,
        // also 1e6. 3 with base 0.5 on radio 1 is 3 × 0.5 × 1000 = 1500.
        QTest::newRow("1e9 mH") << 1e9 << 1e-9f << 2 << 1e6f;
        QTest::newRow("1e15 nH") << 1e15 << 1e-9f << 0 << 1e6f;
        QTest::newRow("1e-12 kH") << 1e-12 << 1e-9f << 4 << 1e-9f;
        QTest::newRow("1e4 uF") << 1e4 << 1e-12f << 2 << 0.01f;
        QTest::newRow("0.1 pF") << 0.1 << 1e-12f << 0 << 1e-13f;
        QTest::newRow("1e10 mOhm") << 1e10 << 1e-3f << 0 << 1e7f;
        QTest::newRow("-5 kV") << -5.0 << 1.0f << 1 << -5000.0f;
        QTest::newRow("a negative index is the base") << 3.0 << 1e-3f << -1 << 0.003f;
        QTest::newRow("a base of no power of ten") << 3.0 << 0.5f << 1 << 1500.0f;
        QTest::newRow("zero") << 0.0 << 1e-9f << 3 << 0.0f;
    }
    void scaledValueIsTheFloatOfTheDecimal()
    {
        QFETCH(double, number);
        QFETCH(float, base);
        QFETCH(int, index);
        QFETCH(float, value);
        // Exactly: QCOMPARE of floats would pass a float step off.
        const float scaled = dialogvalues::ScaledValue(number, base, index);
        // Nine significant digits tell any two neighbouring floats apart, so the failure message
        // shows which float came out.
        QVERIFY2(scaled == value, qPrintable(QString::number(double(scaled), 'g', 9)));
    }

    // The check works on the characters alone. 1-2-3 passes here and is refused later by
    // ParseNumber. A minus is only accepted when negatives are allowed. Blanks, a comma, letters
    // and the empty text fail.
    void isNumericText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allowNegative");
        QTest::addColumn<bool>("numeric");
        QTest::newRow("1E-3") << "1E-3" << false << true;
        QTest::newRow("-1 without negatives") << "-1" << false << false;
        QTest::newRow("-1 with negatives") << "-1" << true << true;
        QTest::newRow("1-2-3 (the parse decides)") << "1-2-3" << false << true;
        QTest::newRow("1,5") << "1,5" << false << false;
        QTest::newRow("empty") << "" << true << false;
        QTest::newRow("blanks") << " 12.5 " << false << false;
        QTest::newRow(".0") << ".0" << false << true;
        QTest::newRow("letters") << "12k" << false << false;
    }
    void isNumericText()
    {
        QFETCH(QString, text);
        QFETCH(bool, allowNegative);
        QFETCH(bool, numeric);
        QCOMPARE(dialogvalues::IsNumericText(text.toStdString(), allowNegative), numeric);
    }

    // ParseNumber accepts blanks and tabs around a number, which IsNumericText rejects. It refuses
    // trailing letters, a comma and the empty text, and it also refuses the forms .0 and +0 while
    // accepting a plain 0.
    void parseNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<double>("value");
        QTest::newRow("blanks around") << " 12.5 " << true << 12.5;
        QTest::newRow("tab before") << "\t7" << true << 7.0;
        QTest::newRow("trailing letter") << "12.5x" << false << 0.0;
        QTest::newRow(".0") << ".0" << false << 0.0;
        QTest::newRow("+0") << "+0" << false << 0.0;
        QTest::newRow("0") << "0" << true << 0.0;
        QTest::newRow("0.5") << "0.5" << true << 0.5;
        QTest::newRow("1E-3") << "1E-3" << true << 0.001;
        QTest::newRow("comma") << "1,5" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("1-2-3") << "1-2-3" << false << 0.0;
    }
    void parseNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, parses);
        QFETCH(double, value);
        // -99 is a value no row expects, so a parse that reports success without writing out fails
        // the compare.
        double out = -99.0;
        QCOMPARE(dialogvalues::ParseNumber(text.toStdString(), out), parses);
        if (parses)
            QCOMPARE(out, value);
    }

    void fiveDigitRoundingIsOneHelper()
    {
        using namespace dialogvalues;
        using namespace dialogvaluestest;
        // FiveDigitText writes five significant digits in exponent form with a two-digit exponent.
        // RoundFiveDigits rounds to the same digits, so 123456.7 becomes 123460, while zero and
        // NaN pass through unchanged.
        QCOMPARE(FiveDigitText(1.2345678e-5f), std::string("1.2346E-05"));
        QVERIFY(near(RoundFiveDigits(1.2345678e-5f), 1.2346e-5f));
        QVERIFY(near(RoundFiveDigits(123456.7f), 123460.0f));
        QCOMPARE(RoundFiveDigits(0.0f), 0.0f);
        QVERIFY(std::isnan(RoundFiveDigits(kNaN)));
        // MantissaText gives the short form without trailing zeros, and a NaN shows as 0.
        QCOMPARE(MantissaText(100.0f), std::string("100"));
        QCOMPARE(MantissaText(0.001f), std::string("0.001"));
        QCOMPARE(MantissaText(kNaN), std::string("0"));
        // EngineeringText writes five significant digits with a prefix letter: 0.1 is 100.00
        // followed by m. ListingText puts a blank where no prefix is needed, so 100 becomes
        // "100.00 ".
        QCOMPARE(EngineeringText(0.1f), std::string("100.00m"));
        QCOMPARE(EngineeringText(0.0f).front(), '0');
        QCOMPARE(ListingText(100.0f), std::string("100.00 "));
    }

    // The text of a reading in an edit without unit radios: five digits,
    // fixed from 0.1 to below 100000, a defined text for 0 and for values
    // that are not numbers, and always a text the edit reads back.
    void readingTextHasFiveDigits_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        // Rows trace the rules. 0.01 drops its exponent-form zeros but keeps the point. 99999.7
        // rounds to 100000 at five digits, which is outside the fixed range, so it goes to
        // exponent form. Zero and NaN share the text 0 followed by a point.
        QTest::newRow("below 0.1 in exponent form") << 0.012345f << "1.2345E-02";
        QTest::newRow("exponent trailing zeros dropped") << 0.01f << "1.E-02";
        QTest::newRow("half") << 0.5f << "0.5";
        QTest::newRow("five decimals below 1") << 0.123456f << "0.12346";
        QTest::newRow("whole number keeps its point") << 2.0f << "2.";
        QTest::newRow("rounded to five digits") << 12345.67f << "12346.";
        QTest::newRow("rounding up to 100000 goes to exponent") << 99999.7f << "1.E+05";
        QTest::newRow("negative") << -1.5f << "-1.5";
        QTest::newRow("zero") << 0.0f << "0.";
        QTest::newRow("not a number") << dialogvaluestest::kNaN << "0.";
    }
    void readingTextHasFiveDigits()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        const std::string shown = dialogvalues::ReadingText(value);
        QCOMPARE(QString::fromStdString(shown), text);
        double back = 0.0;
        // Every shown text, including forms like 2. and 1.E+05, must pass both ParseNumber and
        // IsNumericText with negatives allowed, so the edit can read its own text back.
        QVERIFY(dialogvalues::ParseNumber(shown, back) && dialogvalues::IsNumericText(shown, true));
    }

    // A German desktop still shows and reads "1.5".
    void numbersKeepTheirPointUnderAGermanLocale()
    {
        // The name is copied into a std::string because the pointer setlocale returns may be
        // overwritten by the next setlocale call.
        const std::string previous = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            QSKIP("no German locale on this machine");
        const std::string shown = dialogvalues::MantissaText(1.5f);
        double read = 0.0;
        const bool parsed = dialogvalues::ParseNumber("1.5", read);
        const std::string line = dialogvalues::EngineeringText(1500.0f);
        // The locale is restored before any compare, since a failing QCOMPARE returns from the
        // slot and would otherwise leave the German locale in place for the slots after it.
        std::setlocale(LC_ALL, previous.c_str());
        QCOMPARE(shown, std::string("1.5"));
        QVERIFY(parsed);
        QCOMPARE(read, 1.5);
        // 1500 is written as 1.5000 with the k prefix, with a point as the separator, not a comma.
        QCOMPARE(line, std::string("1.5000k"));
    }

    // The ratio helpers end for every input.
    void ratioHelpersEndForEveryInput_data()
    {
        // The factor turns both numbers into whole numbers: 1.5 × 2 = 3 and 2.5 × 2 = 5. Since 2
        // and 3 are already whole, the factor is 1. Zero, negative and non-finite inputs also give
        // 1.
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<float>("factor");
        QTest::newRow("2 and 3") << 2.0f << 3.0f << 1.0f;
        QTest::newRow("1.5 and 2.5") << 1.5f << 2.5f << 2.0f;
        QTest::newRow("zero") << 0.0f << 5.0f << 1.0f;
        QTest::newRow("NaN") << dialogvaluestest::kNaN << 5.0f << 1.0f;
        QTest::newRow("infinity") << dialogvaluestest::kInf << 5.0f << 1.0f;
        QTest::newRow("negative") << -2.0f << 3.0f << 1.0f;
    }
    void ratioHelpersEndForEveryInput()
    {
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(float, factor);
        QVERIFY(dialogvaluestest::near(dialogvalues::SmallestIntegerRatio(a, b), factor));
    }

    void fitIntegerRatioEndsForEveryInput_data()
    {
        // Numerator and denominator start at 1:1. 1.5 becomes 3:2 and 0.25 becomes 1:4. Zero,
        // negative, NaN and infinity leave the starting 1:1.
        QTest::addColumn<float>("ratio");
        QTest::addColumn<float>("n");
        QTest::addColumn<float>("d");
        QTest::newRow("1.5 is 3:2") << 1.5f << 3.0f << 2.0f;
        QTest::newRow("0.25 is 1:4") << 0.25f << 1.0f << 4.0f;
        QTest::newRow("1 is 1:1") << 1.0f << 1.0f << 1.0f;
        QTest::newRow("zero") << 0.0f << 1.0f << 1.0f;
        QTest::newRow("negative") << -2.0f << 1.0f << 1.0f;
        QTest::newRow("NaN") << dialogvaluestest::kNaN << 1.0f << 1.0f;
        QTest::newRow("infinity") << dialogvaluestest::kInf << 1.0f << 1.0f;
    }
    void fitIntegerRatioEndsForEveryInput()
    {
        QFETCH(float, ratio);
        QFETCH(float, n);
        QFETCH(float, d);
        float numerator = 1.0f;
        float denominator = 1.0f;
        dialogvalues::FitIntegerRatio(numerator, denominator, ratio);
        QCOMPARE(numerator, n);
        QCOMPARE(denominator, d);
    }

    void fitIntegerRatioStopsAtItsCapForAnUnreachableRatio()
    {
        float numerator = 1.0f;
        float denominator = 1.0f;
        // 1e-9 is not reached within the step cap. The loop still ends with finite values, and the
        // denominator is at most 1 + kMaxRatioSteps, starting from 1.
        dialogvalues::FitIntegerRatio(numerator, denominator, 1e-9f);
        QVERIFY(std::isfinite(numerator) && std::isfinite(denominator));
        QVERIFY(denominator <= 1.0f + dialogvalues::kMaxRatioSteps);
    }

    void roundClamp99999_data()
    {
        // The value is changed in place. It is rounded half up (2.5 becomes 3, 2.4 becomes 2) and
        // kept within ±99999 (123456 becomes 99999, -1e30 becomes -99999). A NaN becomes 0.
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("rounded");
        QTest::newRow("123456") << 123456.0f << 99999.0f;
        QTest::newRow("2.5 rounds up") << 2.5f << 3.0f;
        QTest::newRow("2.4") << 2.4f << 2.0f;
        QTest::newRow("NaN") << dialogvaluestest::kNaN << 0.0f;
        QTest::newRow("huge negative") << -1e30f << -99999.0f;
    }
    void roundClamp99999()
    {
        QFETCH(float, value);
        QFETCH(float, rounded);
        dialogvalues::RoundClamp99999(value);
        QCOMPARE(value, rounded);
    }

    void limitModeSwitches_data()
    {
        using namespace dialogvaluestest;
        // Values holds lower, upper, nominal, minus and plus, in that order. Mode numbers follow
        // Letter: 0 is P, 1 is V, 2 is G, 3 is L and 4 is D.
        QTest::addColumn<QList<int>>("modes"); // the modes visited, first the start
        QTest::addColumn<Values>("start");
        QTest::addColumn<Values>("end");
        // V to P: nominal = (90 + 110) / 2 = 100, minus = (100 − 90) / 100 = 10 %, and plus is
        // also 10 %. P back to V: lower = 100 × (1 − 5 %) = 95 and upper = 100 × (1 + 10 %) = 110.
        // D 5 −1 +2 gives 4..7 in absolute units.
        QTest::newRow("V 90..110 to P")
            << QList<int>{1, 0} << Values{90, 110, 0, 0, 0} << Values{0, 0, 100, 10, 10};
        QTest::newRow("V to P and back")
            << QList<int>{1, 0, 1} << Values{90, 110, 0, 0, 0} << Values{90, 110, 0, 0, 0};
        QTest::newRow("V with lower 0 to P keeps the remembered")
            << QList<int>{1, 0} << Values{0, 110, 0, 0, 0} << Values{0, 0, 0, 0, 0};
        QTest::newRow("P 100 -5 +10 to V")
            << QList<int>{0, 1} << Values{0, 0, 100, 5, 10} << Values{95, 110, 0, 0, 0};
        QTest::newRow("P to L keeps the remembered upper")
            << QList<int>{0, 3} << Values{0, 0, 100, 5, 10} << Values{0, 0, 0, 0, 0};
        QTest::newRow("V 10..-10 to D")
            << QList<int>{1, 4} << Values{10, -10, 0, 0, 0} << Values{0, 0, 0, 10, 10};
        QTest::newRow("V to G to L remembers the upper")
            << QList<int>{1, 2, 3} << Values{1, 2, 0, 0, 0} << Values{0, 2, 0, 0, 0};
        QTest::newRow("D 5 -1 +2 to V")
            << QList<int>{4, 1} << Values{0, 0, 5, 1, 2} << Values{4, 7, 0, 0, 0};
        QTest::newRow("same mode changes nothing")
            << QList<int>{1, 1} << Values{1, 2, 3, 4, 5} << Values{1, 2, 3, 4, 5};
    }
    void limitModeSwitches()
    {
        using namespace dialogvaluestest;
        QFETCH(QList<int>, modes);
        QFETCH(dialogvaluestest::Values, start);
        QFETCH(dialogvaluestest::Values, end);
        // One machine serves the whole chain, so values remembered on an earlier switch can return
        // on a later one, as in V to P and back.
        CLimitModes machine;
        dialogvaluestest::Values shown = start;
        // Each switch goes from the previous mode to the next and is fed the values shown after
        // the last switch.
        for (int i = 1; i < modes.size(); ++i)
            shown = machine.Switch(modes[i - 1], modes[i], shown);
        QVERIFY(near(shown.lower, end.lower) && near(shown.upper, end.upper));
        QVERIFY(near(shown.nominal, end.nominal));
        QVERIFY(near(shown.minus, end.minus) && near(shown.plus, end.plus));
    }

    // Limits symmetric about zero have no nominal to take percentages of.
    void limitsToTolerancesGuardANominalOfZero()
    {
        CLimitModes machine;
        // −5..5 gives a nominal of (−5 + 5) / 2 = 0. The check requires finite tolerances, with
        // minus and nominal at 0, rather than a division by that zero.
        const dialogvaluestest::Values shown
            = machine.Switch(1, 0, dialogvaluestest::Values{-5, 5, 0, 0, 0});
        QVERIFY(std::isfinite(shown.minus) && std::isfinite(shown.plus));
        QCOMPARE(shown.nominal, 0.0f);
        QCOMPARE(shown.minus, 0.0f);
    }

    void modeLetters()
    {
        // Letters outside 0..4 come back as '?'. ModeOf maps a letter back to its number and
        // returns its second argument for a letter it does not know, as with X giving 1.
        QCOMPARE(CLimitModes::Letter(0), 'P');
        QCOMPARE(CLimitModes::Letter(4), 'D');
        QCOMPARE(CLimitModes::Letter(7), '?');
        QCOMPARE(CLimitModes::ModeOf('G'), 2);
        QCOMPARE(CLimitModes::ModeOf('X', 1), 1);
    }

    void statusDecoding_data()
    {
        QTest::addColumn<unsigned>("status");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("message");
        // The mode flags change the decoding. 0x20 alone asks whether to repeat (result 3). On a
        // repeat it is refused instead, and when the bias flag is also set, the bias message is
        // used.
        const int repeat = CTrialRunner::kRepeat;
        const int bias = CTrialRunner::kBiasTest;
        // Result 1 means measured and result 0 means refused with a message. A status with none of
        // the decoded bits, such as 0x8, counts as measured.
        QTest::newRow("0 measured") << 0u << 0 << 1 << 0;
        QTest::newRow("0x8 no listed bit") << 0x8u << 0 << 1 << 0;
        QTest::newRow("0x2802 aborted 2") << 0x2802u << 0 << 0 << IDS_DLG_MEASURE_ABORTED_2;
        QTest::newRow("0x1800 aborted") << 0x1800u << 0 << 0 << IDS_DLG_MEASURE_ABORTED;
        QTest::newRow("0x1 rejected") << 0x1u << 0 << 0 << IDS_DLG_MEASURE_REJECTED;
        QTest::newRow("0x400 rejected") << 0x400u << 0 << 0 << IDS_DLG_MEASURE_REJECTED;
        QTest::newRow("0x4 bias") << 0x4u << bias << 0 << IDS_DLG_BIAS_REJECTED;
        QTest::newRow("0x2 bias keeps 75") << 0x2u << bias << 0 << IDS_DLG_MEASURE_REJECTED;
        QTest::newRow("0x20 asks to repeat") << 0x20u << 0 << 3 << IDS_DLG_ASK_AUTO_LEVEL;
        QTest::newRow("0x20 on the repeat") << 0x20u << repeat << 0 << IDS_DLG_MEASURE_REJECTED;
        QTest::newRow("0x20 on a bias repeat")
            << 0x20u << (repeat | bias) << 0 << IDS_DLG_BIAS_REJECTED;
    }
    void statusDecoding()
    {
        QFETCH(unsigned, status);
        QFETCH(int, mode);
        QFETCH(int, result);
        QFETCH(int, message);
        const auto action = CTrialRunner::DecodeStatus(status, mode);
        QCOMPARE(action.result, result);
        QCOMPARE(action.messageId, message);
        // The question flag is expected on exactly the rows whose message is the auto-level
        // question.
        QCOMPARE(action.question, message == IDS_DLG_ASK_AUTO_LEVEL);
    }

    void resultTextsAndErrorNumbers()
    {
        // status starts at 9, so the compare below shows that the parse wrote 0.
        unsigned status = 9;
        float value = 0.0f;
        char unit = 0;
        // The fourth field is the status, the fifth the value and the sixth the unit letter. A
        // line that stops after the status, or an empty line, makes the parse fail.
        QVERIFY(CTrialRunner::ParseResult("1,LS,P,0,1.2345E-3,H", status, value, unit));
        QCOMPARE(status, 0u);
        QVERIFY(dialogvaluestest::near(value, 1.2345e-3f));
        QCOMPARE(unit, 'H');
        QVERIFY(!CTrialRunner::ParseResult("1,LS,P,32", status, value, unit));
        QVERIFY(!CTrialRunner::ParseResult("", status, value, unit));
        QCOMPARE(CTrialRunner::ErrorMessage(1), IDS_DLG_INSTRUMENT_ERROR_1);
        QCOMPARE(CTrialRunner::ErrorMessage(2), IDS_DLG_INSTRUMENT_ERROR_2);
        QCOMPARE(CTrialRunner::ErrorMessage(3), IDS_DLG_INSTRUMENT_ERROR_3);
        QCOMPARE(CTrialRunner::ErrorMessage(4), IDS_DLG_INSTRUMENT_ERROR_4);
        QCOMPARE(CTrialRunner::ErrorMessage(5), IDS_DLG_INSTRUMENT_ERROR_5);
        // Only error numbers 1 to 5 have a message; 0 and 6 give 0.
        QCOMPARE(CTrialRunner::ErrorMessage(0), 0);
        QCOMPARE(CTrialRunner::ErrorMessage(6), 0);
    }
};

TESSEL_QTEST_MAIN(DialogValuesTest)
#include "DialogValuesTest.moc"
