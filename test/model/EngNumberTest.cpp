/*
 * Tests CEngNumber, which writes a float as five significant digits plus an SI prefix letter and
 * reads such texts back, and the fixed text of CPercentValue. Formatting is checked against worked
 * values and against the rounding of printf's "%.4E" over bit patterns of every magnitude. Reading
 * is checked against parse rules, exact decimal round trips and non-finite input, with values
 * clamped into the prefix row from a to E.
 */
#include "EngNumber.h"
#include "PercentValue.h"

#include "CLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engnumbertest {

struct FormatCase
{
    float value;
    const char *text;
};

void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.value;
}

class EngNumberFormat : public testing::TestWithParam<FormatCase>
{
};

TEST_P(EngNumberFormat, GivesFiveDigitsAndPrefix)
{
    EXPECT_EQ(CEngNumber(GetParam().value).GetText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples,
                         EngNumberFormat,
                         testing::Values(FormatCase{0.0f, "0.0000"},
                                         FormatCase{1.0f, "1.0000"},
                                         FormatCase{5.0f, "5.0000"},
                                         FormatCase{50.0f, "50.000"},
                                         FormatCase{250.0f, "250.00"},
                                         FormatCase{9.99996f, "10.000"},
                                         FormatCase{999.99f, "999.99"},
                                         FormatCase{1000.0f, "1.0000k"},
                                         FormatCase{1234.5f, "1.2345k"},
                                         FormatCase{12345.0f, "12.345k"},
                                         FormatCase{123450.0f, "123.45k"},
                                         FormatCase{99999.5f, "100.00k"},
                                         FormatCase{0.2f, "200.00m"},
                                         FormatCase{0.1f, "100.00m"},
                                         FormatCase{0.001f, "1.0000m"},
                                         FormatCase{0.0001f, "100.00u"},
                                         FormatCase{3e-5f, "30.000u"},
                                         FormatCase{4.7e-6f, "4.7000u"},
                                         FormatCase{1e-10f, "100.00p"},
                                         FormatCase{2.5e-9f, "2.5000n"},
                                         FormatCase{-2.5e-9f, "-2.5000n"},
                                         FormatCase{-47.0f, "-47.000"},
                                         FormatCase{-1234.5f, "-1.2345k"},
                                         FormatCase{1e-20f, "1.0000a"},
                                         FormatCase{-1e-20f, "-1.0000a"},
                                         FormatCase{1e20f, "1.0000E"},
                                         FormatCase{999999.0f, "1.0000M"}));

struct ParseCase
{
    const char *text;
    float value;
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.text;
}

class EngNumberParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(EngNumberParse, ReadsValueAndKeepsNoText)
{
    // A value read from text keeps no text of its own, so GetText is empty.
    const CEngNumber n{std::string(GetParam().text)};
    EXPECT_FLOAT_EQ(n.GetValue(), GetParam().value);
    EXPECT_TRUE(n.GetText().empty());
}

// Only lower-case e marks an exponent: "1.5E-3" reads as 1.5e15, not 0.0015. Upper-case K scales
// nothing ("2.2K" is 2.2), while "5M" scales by 1e6. The first prefix letter ends the number, so
// "1m5k" reads as 1e-3.
INSTANTIATE_TEST_SUITE_P(ParseRules,
                         EngNumberParse,
                         testing::Values(ParseCase{"1.2345k", 1234.5f},
                                         ParseCase{"100.00u", 1e-4f},
                                         ParseCase{"-2.5000n", -2.5e-9f},
                                         ParseCase{"-123.45k", -123450.0f},
                                         ParseCase{"47", 47.0f},
                                         ParseCase{"1.5e-3", 0.0015f},
                                         ParseCase{"1.5E-3", 1.5e15f},
                                         ParseCase{"*", 0.0f},
                                         ParseCase{"2.2K", 2.2f},
                                         ParseCase{"1234.5678k", 1234560.0f},
                                         ParseCase{"0.5a", 1e-18f},
                                         ParseCase{"5m", 0.005f},
                                         ParseCase{"5M", 5e6f},
                                         ParseCase{"5K", 5.0f},
                                         ParseCase{"1m5k", 1e-3f}));

TEST(EngNumber, EveryFormattedTextReadsBackWithinFiveDigits)
{
    // Values step by a factor of 3.7 from 1.3e-18 to under 1e18, in both signs. Each text must
    // read back within a relative 1e-4, the resolution of five digits.
    for (float v = 1.3e-18f; v < 1e18f; v *= 3.7f) {
        for (float sign : {1.0f, -1.0f}) {
            const float value = v * sign;
            const float back = CEngNumber(CEngNumber(value).GetText()).GetValue();
            EXPECT_NEAR(back, value, std::fabs(value) * 1e-4f) << CEngNumber(value).GetText();
        }
    }
}

// Once a fault: "10.000m" read back as the product 10.0f x 1e-3f, a float
// step above 10 mF, and a capacitance saved on the tester's maximum failed
// the program check once the file was opened again. A text reads back as
// the float nearest its decimal, and that float writes the same text.
TEST(EngNumber, ReadsTheDecimalItShowsRoundedOnce)
{
    EXPECT_EQ(CEngNumber(std::string("10.000m")).GetValue(), 0.01f);
    EXPECT_EQ(CEngNumber(std::string("100.00f")).GetValue(), 1e-13f);
    EXPECT_EQ(CEngNumber(std::string("-1.5E-3")).GetValue(), -1.5e15f);
    // Bit patterns stepped by 16411 through a band of positive floats. Each text must read back as
    // exactly the float that strtof gives for the value's own "%.4e" decimal, and that float must
    // write the same text again.
    for (uint64_t bits = 0x21940000; bits <= 0x5D5E0000; bits += 16411) {
        const auto pattern = static_cast<uint32_t>(bits);
        float value;
        std::memcpy(&value, &pattern, sizeof value);
        const std::string text = CEngNumber(value).GetText();
        const float back = CEngNumber(text).GetValue();
        const std::string decimal = clocale::format("%.4e", static_cast<double>(value));
        ASSERT_EQ(back, clocale::strtof(decimal.c_str())) << text;
        ASSERT_EQ(CEngNumber(back).GetText(), text);
    }
}

// The text printf's "%.4E" gives, with the point moved to a prefix letter.
std::string printfText(float value)
{
    // The value is clamped first, as the formatter does, so printf sees a value the prefix row can
    // show.
    const float v = CEngNumber::Clamp(value);
    const std::string e = clocale::format("%.4E", static_cast<double>(v));
    const size_t at = e.find('E');
    const int exponent = std::stoi(e.substr(at + 1));
    const bool negative = e[0] == '-';
    const std::string digits = e.substr(negative ? 1 : 0, 1) + e.substr(negative ? 3 : 2, 4);
    // The letter is the exponent divided by 3, rounded down for negatives too: exponent -1 gives
    // -((2 + 1) / 3) = -1.
    const int letter = exponent >= 0 ? exponent / 3 : -((2 - exponent) / 3);
    // The digits before the point number exponent - 3 * letter + 1, always 1 to 3.
    const size_t whole = static_cast<size_t>(exponent - letter * 3) + 1;
    std::string out = negative ? "-" : "";
    out += digits.substr(0, whole) + "." + digits.substr(whole);
    if (letter != 0)
        out += "afpnum0kMGTPE"[letter + 6];
    return out;
}

TEST(EngNumber, RoundsAsPrintfDoesAcrossEveryMagnitude)
{
    // Halves exactly between two five-digit texts go to the even one.
    EXPECT_EQ(CEngNumber(1.03125f).GetText(), "1.0312");
    EXPECT_EQ(CEngNumber(1.09375f).GetText(), "1.0938");
    EXPECT_EQ(CEngNumber(100.125f).GetText(), "100.12");
    EXPECT_EQ(CEngNumber(-100.375f).GetText(), "-100.38");
    EXPECT_EQ(CEngNumber(0.0009765625f).GetText(), "976.56u");
    EXPECT_EQ(CEngNumber(-0.0f).GetText(), "-0.0000");
    // A spread of bit patterns of both signs, clamped ones included.
    for (uint64_t bits = 0; bits <= 0xFFFFFFFFull; bits += 65521) {
        const auto pattern = static_cast<uint32_t>(bits);
        float value;
        std::memcpy(&value, &pattern, sizeof value);
        if (std::isnan(value))
            continue;
        ASSERT_EQ(CEngNumber::Format(value), printfText(value)) << std::hex << pattern;
    }
}

TEST(EngNumber, NonFiniteValuesNeverLeaveThePrefixRow)
{
    // A text such as "nan" holds the prefix letter n; "inf" too.
    EXPECT_EQ(CEngNumber(std::string("nan")).GetValue(), 0.0f);
    EXPECT_EQ(CEngNumber(std::string("-nan")).GetValue(), 0.0f);
    EXPECT_EQ(CEngNumber(std::string("inf")).GetValue(), 1e18f);
    EXPECT_EQ(CEngNumber(std::string("-inf")).GetValue(), -1e18f);
    EXPECT_EQ(CEngNumber(std::numeric_limits<float>::quiet_NaN()).GetText(), "0.0000");
    EXPECT_EQ(CEngNumber(std::numeric_limits<float>::infinity()).GetText(), "1.0000E");

    // SetValue stores unclamped; its text must still be safe.
    CEngNumber n(1.0f);
    // SetValue leaves 1e30 unclamped, yet GetText still clamps it to the row's end.
    n.SetValue(1e30f);
    EXPECT_EQ(n.GetText(), "1.0000E");
    n.SetValue(1e-30f);
    EXPECT_EQ(n.GetText(), "1.0000a");
    n.SetValue(-std::numeric_limits<float>::infinity());
    EXPECT_EQ(n.GetText(), "-1.0000E");
}

TEST(EngNumber, ListingTextPutsABlankBeforeThePrefix)
{
    // A blank goes before the prefix letter; with no prefix, the text ends in a blank.
    EXPECT_EQ(CEngNumber(1234.5f).GetListingText(), "1.2345 k");
    EXPECT_EQ(CEngNumber(5.0f).GetListingText(), "5.0000 ");
}

TEST(PercentValue, TextsAndReading)
{
    // There are two digits before the point, zero-padded, and two decimals, so 12.345 rounds to
    // "12.35".
    EXPECT_EQ(CPercentValue(5.0f).GetText(), "05.00");
    EXPECT_EQ(CPercentValue(0.5f).GetText(), "00.50");
    EXPECT_EQ(CPercentValue(12.345f).GetText(), "12.35");
    EXPECT_EQ(CPercentValue(99.99f).GetText(), "99.99");
    EXPECT_EQ(CPercentValue(-9.99f).GetText(), "-9.99");
    // Out of the five characters: the whole text, so it reads back as written.
    EXPECT_EQ(CPercentValue(150.0f).GetText(), "150.00");
    EXPECT_EQ(CPercentValue(-12.5f).GetText(), "-12.50");

    // Reading skips leading blanks and ignores what follows the number. A text with no number
    // reads as 0, and no text is kept.
    const CPercentValue read{std::string("  -05.00xyz")};
    EXPECT_FLOAT_EQ(read.GetValue(), -5.0f);
    EXPECT_TRUE(read.GetText().empty());
    EXPECT_EQ(CPercentValue(std::string("abc")).GetValue(), 0.0f);
}

} // namespace engnumbertest
