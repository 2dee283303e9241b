/*
 * Checks platform helpers that the program relies on, most of which share process-wide state. The
 * tests cover number text under a German C locale, SafeFormat with mismatched arguments, code page
 * conversion and byte classes, loading language packs, message boxes that are scripted or have no
 * window, and the app context's link-busy scope and firmware rule. GermanLocale puts back the
 * previous locale when it is destroyed, and the AppContext tests call testenv::ResetApp first so
 * that each starts from the same state.
 */
#include "AppContext.h"
#include "CLocale.h"
#include "CodePage.h"
#include "EngNumber.h"
#include "LanguagePack.h"
#include "MessageService.h"
#include "PercentValue.h"
#include "SafeFormat.h"
#include "ScriptedMessageService.h"
#include "StringIds.h"
#include "TestEnvironment.h"
#include "TesterModels.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

namespace {

// Runs a block under the German locale, as a desktop in Germany would.
class GermanLocale
{
public:
    GermanLocale()
    {
        // The C library may overwrite the string setlocale returns on its next call, so the name
        // is copied into m_previous before the locale is switched.
        const char *old = std::setlocale(LC_ALL, nullptr);
        m_previous = old ? old : "C";
        // This is false on a system without de_DE.UTF-8, and the test then stops instead of
        // running under the C locale and passing without proving anything.
        m_ok = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    // The destructor also runs when an ASSERT ends the test early, so later tests get the previous
    // locale back.
    ~GermanLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    bool ok() const { return m_ok; }

private:
    std::string m_previous;
    bool m_ok = false;
};

TEST(CLocale, NumbersKeepTheirPointUnderAGermanLocale)
{
    GermanLocale german;
    ASSERT_TRUE(german.ok()) << "the de_DE.UTF-8 locale is missing";
    // Under the German locale printf writes "1,5", which proves the switch took effect before the
    // point-keeping helpers are checked.
    char check[16];
    std::snprintf(check, sizeof check, "%.1f", 1.5);
    ASSERT_STREQ(check, "1,5") << "the locale did not take effect";

    EXPECT_EQ(CEngNumber(1500.0f).GetText(), "1.5000k");
    EXPECT_FLOAT_EQ(CEngNumber(std::string("1.5000k")).GetValue(), 1500.0f);
    // Per the expected text, the percent value shows two integer digits, so 5.25 is written as
    // "05.25".
    EXPECT_EQ(CPercentValue(5.25f).GetText(), "05.25");
    EXPECT_FLOAT_EQ(CPercentValue(std::string("12.50")).GetValue(), 12.5f);
    EXPECT_EQ(clocale::format("%f", 2.5), "2.500000");
    EXPECT_EQ(clocale::fixed(2.5, 6), "2.500000");
    EXPECT_DOUBLE_EQ(clocale::atof("0.25"), 0.25);
}

TEST(CLocale, FixedGivesPrintfsDigits)
{
    // Non-finite values, halves, the largest float and a spread of patterns.
    for (const double v : {0.0,
                           -0.0,
                           0.125,
                           0.375,
                           -2.675,
                           1e-7,
                           3.4028234663852886e38,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        // Each value is compared at 0, 2 and 6 decimals, which covers -0.0, the infinities and NaN
        // as well as halves that round.
        for (const int decimals : {0, 2, 6})
            EXPECT_EQ(clocale::fixed(v, decimals), clocale::format("%.*f", decimals, v)) << v;
    }
    // Each step's odd stride reinterprets a spread of 32-bit patterns as floats, across both
    // signs, subnormals, normals and NaN encodings.
    for (uint32_t bits = 0; bits < 0xFFFF0000u; bits += 262139) {
        float f;
        std::memcpy(&f, &bits, sizeof f);
        const double v = f;
        // ASSERT stops at the first mismatching pattern instead of reporting thousands of
        // failures.
        ASSERT_EQ(clocale::fixed(v, 2), clocale::format("%.2f", v)) << std::hex << bits;
        ASSERT_EQ(clocale::fixed(v, 6), clocale::format("%.6f", v)) << std::hex << bits;
    }
}

TEST(SafeFormat, TranslatedTextsCannotMisuseTheirArguments)
{
    EXPECT_EQ(SafeFormat("Port %s is in use", {Arg("COM1")}), "Port COM1 is in use");
    // Placeholder of the wrong kind: shown by the argument's type.
    EXPECT_EQ(SafeFormat("Bad character %d", {Arg('&')}), "Bad character &");
    EXPECT_EQ(SafeFormat("%s lines", {Arg(12)}), "12 lines");
    // Too many placeholders, none, a percent sign, a stray '%'; %n is shown, never acted on.
    EXPECT_EQ(SafeFormat("%s and %s and %n", {Arg("a")}), "a and  and %n");
    EXPECT_EQ(SafeFormat("no placeholder", {Arg("a")}), "no placeholder");
    EXPECT_EQ(SafeFormat("100%% sure, 5%", {}), "100% sure, 5%");
    // Width and precision add no padding here, as the expected "abc|" shows.
    EXPECT_EQ(SafeFormat("%-10.3s|", {Arg("abc")}), "abc|");
}

TEST(CodePage, DegreeAndPlusMinusAreSingleBytes)
{
    // The UTF-8 degree sign, plus-minus sign and euro sign become the single bytes B0, B1 and 80.
    EXPECT_EQ(codepage::utf8ToAnsi("90\xC2\xB0 \xC2\xB1"
                                   "5 \xE2\x82\xAC"),
              "90\xB0 \xB1"
              "5 \x80");
    EXPECT_EQ(codepage::ansiToUtf8("\xB0\xB1\x80"), "\xC2\xB0\xC2\xB1\xE2\x82\xAC");
    // A character with no byte in the code page, and a sequence cut off at the end, each become
    // '?'.
    EXPECT_EQ(codepage::utf8ToAnsi("\xE6\x97\xA5"), "?");
    EXPECT_EQ(codepage::utf8ToAnsi("cut \xC3"), "cut ?");
}

// A line holds no control character; beyond ASCII, only the code page's
// characters: every byte from 0x80 but the five it leaves unassigned.
TEST(CodePage, TheBytesALineMayHold)
{
    // These are the five bytes from 0x80 upwards that the code page leaves without a character.
    const std::string unassigned = "\x81\x8D\x8F\x90\x9D";
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        // Tab is the only byte below 0x20 that a line may hold, and DEL is treated as a control
        // character.
        const bool control = (b < 0x20 && b != '\t') || b == 0x7F;
        EXPECT_EQ(codepage::isPlainByte(byte), !control && b < 0x80) << b;
        EXPECT_EQ(codepage::isTextByte(byte),
                  !control && unassigned.find(static_cast<char>(b)) == std::string::npos)
            << b;
    }
    EXPECT_TRUE(codepage::holdsOnlyPlainBytes("A_PROG_E,1,\t[Part]"));
    EXPECT_FALSE(codepage::holdsOnlyPlainBytes("Strom [\xB5"
                                               "A]"));
    EXPECT_TRUE(codepage::holdsOnlyTextBytes("Strom [\xB5"
                                             "A] \x80\xFF"));
    EXPECT_FALSE(codepage::holdsOnlyTextBytes("Strom\x9D"));
    EXPECT_FALSE(codepage::holdsOnlyTextBytes("Strom\r"));
}

TEST(LanguagePack, LoadsNumberedTextsAndReportsBadLines)
{
    const auto file = std::filesystem::temp_directory_path() / "tessel-pack-test.txt";
    {
        std::ofstream out(file, std::ios::binary);
        // The file mixes CRLF and LF endings and includes a comment, \n and \t escapes, a line
        // without a tab, a repeated number and UTF-8 text that loads as single bytes.
        out << "# comment\r\n61245\tTest Voltage\r\n70001\tTwo\\nlines\\tand tab\n"
            << "bad line\n61245\tduplicate\n61300\t\xC2\xB0"
               "C\n";
    }
    CLanguagePack pack;
    ASSERT_TRUE(pack.Load(file));
    EXPECT_EQ(pack.GetString(61245), "Test Voltage");
    EXPECT_EQ(pack.GetString(70001), "Two\nlines\tand tab");
    EXPECT_EQ(pack.GetString(61300),
              "\xB0"
              "C");
    EXPECT_EQ(pack.GetString(1), "");
    // The two problems are the line without a tab and the duplicate 61245, which leaves the first
    // text in place.
    EXPECT_EQ(pack.Problems().size(), 2u);
    std::filesystem::remove(file);
    // Once the file has been removed, Load reports failure.
    EXPECT_FALSE(pack.Load(file));
}

TEST(LanguagePack, ShippedEnglishPackIsClean)
{
    CLanguagePack pack;
    ASSERT_TRUE(pack.LoadFromFolder(TESSEL_LANGUAGES_DIR, "English"));
    EXPECT_TRUE(pack.Problems().empty()) << pack.Problems().front();
    EXPECT_GT(pack.Size(), 10u);
}

TEST(MessageService, ScriptAnswersAndRecords)
{
    testenv::LoadEnglish();
    ScriptedMessageService messages;
    // Only one answer is planned, so the second question gets IDNO, as the next expectation shows.
    messages.Plan({IDYES});
    EXPECT_EQ(ShowMessage(70001, MsgIcon::Question, MsgButtons::YesNo), IDYES);
    EXPECT_EQ(ShowMessage(70001, MsgIcon::Question, MsgButtons::YesNo), IDNO);
    EXPECT_EQ(messages.Ids(), (std::vector<int>{70001, 70001}));
    EXPECT_EQ(MessageText(0, "plain"), "plain");
    // With id 0 the extra text is returned alone; otherwise it follows the pack's text after a
    // newline.
    EXPECT_EQ(MessageText(61245, "extra"), "Test Voltage\nextra");
}

TEST(MessageService, WithoutAWindowAQuestionTakesItsDefaultAnswer)
{
    // No service installed: the error stream, and the answer Enter would give.
    testing::internal::CaptureStderr();
    // With no service, AskMessage returns the default it is given, and ShowMessage with Yes/No
    // returns IDYES.
    EXPECT_EQ(AskMessage(IDS_SOURCE_ASK_DELETE, MsgIcon::Question, MsgButtons::YesNo, IDNO), IDNO);
    EXPECT_EQ(AskMessage(IDS_RECORD_DAMAGED, MsgIcon::Error, MsgButtons::RetryCancel, IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(ShowMessage(IDS_DELETE_TEST_QUESTION, MsgIcon::Question, MsgButtons::YesNo), IDYES);
    // The captured text is discarded; capturing only keeps it out of the test log.
    testing::internal::GetCapturedStderr();
}

TEST(AppContext, TheBusyScopeGivesBackWhatItFound)
{
    testenv::ResetApp();
    EXPECT_TRUE(LinkIsFree());
    {
        // Each scope restores on exit the busy state it found, so only the outer scope frees the
        // link.
        const CLinkBusyScope outer;
        {
            const CLinkBusyScope inner;
            EXPECT_FALSE(LinkIsFree());
        }
        // The inner holder cannot end the outer one's busy state.
        EXPECT_FALSE(LinkIsFree());
    }
    EXPECT_TRUE(LinkIsFree());
}

TEST(AppContext, RequiredFirmwareFollowsTheTesterType)
{
    testenv::ResetApp();
    EXPECT_EQ(TheApp().m_strTesterType, CTesterModels::kDefault);
    EXPECT_EQ(TheApp().GetRequiredFirmwareVersion(), 1.0f);
    TheApp().m_strTesterType = CTesterModels::kKM4100;
    EXPECT_EQ(TheApp().GetRequiredFirmwareVersion(), 3.0f);
    // The tester type is reset so that later tests do not run with the KM4100 model.
    testenv::ResetApp();
}

} // namespace
