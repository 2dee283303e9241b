// A saved program always opens again: a step whose line would not read back
// as written is refused by its reader or by the save, never written.
#include "ACRTTestObject.h"
#include "AppContext.h"
#include "Document.h"
#include "FileIO.h"
#include "LanguagePack.h"
#include "ScriptedMessageService.h"
#include "TempFolder.h"
#include "TestEnvironment.h"
#include "TesterModels.h"

#include <gtest/gtest.h>

#include <fstream>

namespace savereadbacktest {

constexpr int kStepNotReadBack = 70403;
constexpr int kLineTooLong = 70402;
const std::string kOld = "old program\r\n";

// One line of every step type, and the tolerance and deviation modes of the
// types whose line in that list has another mode.
std::vector<std::string> stepLines()
{
    std::vector<std::string> lines;
    std::ifstream in(testenv::DataPath("AllStepTypes.lines"), std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    for (const char *line :
         {"ACVB, PN, 1.0000m, 50.000, 5.0000, 1 , 2 , 0.0000, 2.0000k, -10.00, 05.00, **********",
          "DCVB, PN, 1.0000m, 2.0000, 1 , 2 , 0.0000, 2.0000k, -10.00, 05.00, **********",
          "QL, VPA, 1.0000, 1.0000k, L, 1, 2, 1.5000, 500.00m, -05.00, 05.00, **********",
          "LBAL, DN, 500.00m, 20.000, S, A, B, E, C, D, 0.0000, 50.000, 01.50, 20.00, **********",
          "ANGL, VDN, 1.0000, 50.000, M, H, L, 0.0000, -45.000, 02.50, 90.00, **********",
          "ILOS, DA, 1.0000, 1.0000k, M, 1, 2, 3, 4, 600.00, 600.00, 0.0000, -3.0000, 00.50, "
          "00.50, **********"})
        lines.push_back(line);
    return lines;
}

// The line with field `k` (0 the keyword, 1 the code) replaced by `text`.
std::string withField(const std::string &line, size_t k, const std::string &text)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(line.substr(start, comma - start));
    fields.push_back(line.substr(start));
    fields[k] = " " + text;
    std::string out = fields[0];
    for (size_t i = 1; i < fields.size(); ++i)
        out += "," + fields[i];
    return out;
}

size_t fieldCount(const std::string &line)
{
    return static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1;
}

class SaveReadBack : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testenv::LoadEnglish());
        testenv::ResetApp();
        TheApp().m_strIniPath = folder.File("Tessel.ini");
        doc.OnNewDocument();
        reopened.OnNewDocument();
        messages.Clear();
    }
    void TearDown() override { testenv::ResetApp(); }

    // A program of the one step, with what a file needs to load.
    bool program(const std::string &line)
    {
        doc.DeleteContents();
        doc.m_strPartName = "TX1";
        const std::string keyword = line.substr(0, line.find_first_of(" ,"));
        return doc.m_TestContainer.AddTestFromLine(keyword, line, 0);
    }

    // Thousands of saves: what reaches the disk is no part of what is
    // checked, so the flushes are left out.
    fileio::ScopedFlush noFlush{[](int) { return 0; }};
    TempFolder folder;
    ScriptedMessageService messages;
    Document doc;
    Document reopened;
};

// Every number field of every step at its widest, negative, in exponent
// form, "nan" and "inf": the reader refuses the line, or the program saves
// and opens again with the same step, or the save is refused with its
// message and the old file stays as it was.
TEST_F(SaveReadBack, EveryFieldOfEveryStepEitherIsRefusedOrOpensAgain)
{
    const std::string path = folder.File("TX1.kmp");
    int refusedByReader = 0, refusedBySave = 0, saved = 0;
    for (const std::string &base : stepLines()) {
        ASSERT_TRUE(program(base)) << base;
        for (size_t k = 2; k + 1 < fieldCount(base); ++k) {
            for (const char *text : {"99999999",
                                     "-9999999",
                                     "10000",
                                     "-100.00",
                                     "-1e5",
                                     "1e5",
                                     "1e-30",
                                     "1e39",
                                     "nan",
                                     "inf",
                                     "-inf"}) {
                const std::string line = withField(base, k, text);
                SCOPED_TRACE(line);
                if (!program(line)) {
                    ++refusedByReader;
                    continue;
                }
                std::string written;
                doc.m_TestContainer.GetTestLine(0, written, 0);
                folder.Write("TX1.kmp", kOld);
                messages.Clear();
                if (doc.SaveProgramFile(path)) {
                    ++saved;
                    ASSERT_TRUE(reopened.OnOpenDocument(path));
                    std::string again;
                    reopened.m_TestContainer.GetTestLine(0, again, 0);
                    EXPECT_EQ(again, written);
                } else {
                    ++refusedBySave;
                    ASSERT_FALSE(messages.Ids().empty());
                    EXPECT_EQ(messages.Messages()[0].id, kStepNotReadBack);
                    EXPECT_EQ(messages.Messages()[0].extra, "[Listing] 1: " + written);
                    EXPECT_EQ(folder.Read("TX1.kmp"), kOld);
                }
            }
        }
    }
    // The table reaches all three outcomes.
    EXPECT_GT(refusedByReader, 0);
    EXPECT_GT(refusedBySave, 0);
    EXPECT_GT(saved, 0);
}

struct NonFiniteCase
{
    const char *line;
};

// "nan" passed the reader and the range check and was written "-  nan";
// an exponent too large for a float read as "inf".
TEST_F(SaveReadBack, NonFinitePercentAndDeviationTextsAreRefusedByTheReaders)
{
    for (const char *line :
         {"LS, VPN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 10.000m, -nan, 05.00, **********",
          "LS, VPN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 10.000m, -05.00, inf, **********",
          "LS, VPN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 10.000m, -05.00, 1e39, **********",
          "ANGL, VDN, 1.0000, 50.000, M, H, L, 0.0000, -45.000, nan, 90.00, **********",
          "LBAL, DN, 500.00m, 20.000, S, A, B, E, C, D, 0.0000, 50.000, 01.50, inf, **********",
          "R2, XN, M, A, B, C, D, 0.0000, 3.3000k, 470.00m, -01.00, INF, **********",
          "TR, PA, 2.0000, 1.0000k, M, 1, 2, 3, 4, 5, 6, -2.5000, 1.0000:10.000, -NaN, 05.00, +, "
          "**********",
          "ACVB, PN, 1.0000m, 50.000, 5.0000, 1 , 2 , 0.0000, 2.0000k, -10.00, nan, **********",
          "LPB, CPA, 10.000m, 1.0000k, 500.00m, S, 1, 2, 1.0000m, 1.0000m, -inf, 05.00, "
          "**********"})
        EXPECT_FALSE(program(line)) << line;
    // A terminal may still be called INF.
    EXPECT_TRUE(program("LS, VPN, 1.0000, 1.0000k, M, INF, NAN, 0.0000, 10.000m, -05.00, 05.00, "
                        "**********"));
}

TEST_F(SaveReadBack, AToleranceWrittenWiderThanItsReaderTakesRefusesTheSave)
{
    // "10000" reads, and would be written "10000.00", which no reader takes.
    ASSERT_TRUE(program("LS, VPN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 10.000m, -05.00, 10000, "
                        "**********"));
    const std::string path = folder.Write("TX1.kmp", kOld);
    doc.SetModifiedFlag(true);
    EXPECT_FALSE(doc.SaveProgramFile(path));
    ASSERT_EQ(messages.Ids(), std::vector<int>{kStepNotReadBack});
    EXPECT_EQ(messages.Messages()[0].extra,
              "[Listing] 1: LS, VPN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 10.000m, -05.00, "
              "10000.00, **********");
    EXPECT_EQ(folder.Read("TX1.kmp"), kOld);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(SaveReadBack, TheGuardNamesTheListAndPlaceOfTheStep)
{
    TheApp().m_strTesterType = CTesterModels::kKM7100;
    ASSERT_TRUE(program("TRIM, X, **********"));
    ASSERT_TRUE(doc.m_TestContainer.AddTestFromLine("TRIM", "TRIM, X, **********", 2));
    ASSERT_TRUE(doc.m_TestContainer.AddTestFromLine(
        "C2",
        "C2, XN, 1.0000, 1.0000k, M, 1 , 2 , 3 , 4 , 0.0000, 1.0000, -05.00, -1e5, **********",
        2));
    EXPECT_FALSE(doc.SaveProgramFile(folder.File("TX1.kmp")));
    ASSERT_EQ(messages.Ids(), std::vector<int>{kStepNotReadBack});
    EXPECT_EQ(messages.Messages()[0].extra.rfind("[Diagnostic] 2: C2, ", 0), 0u);
    EXPECT_EQ(folder.FileCount(), 0);

    // On another model the Diagnostic list is not written, so it cannot spoil the file.
    TheApp().m_strTesterType = CTesterModels::kKM4100;
    messages.Clear();
    EXPECT_TRUE(doc.SaveProgramFile(folder.File("TX1.kmp")));
    EXPECT_TRUE(messages.Ids().empty());
}

// The high list was read from right after its comma, so a list the dialog
// allows at 140 characters came back as 141 and the file did not open.
TEST_F(SaveReadBack, AnACRTHighListOf140CharactersIsNotSaved)
{
    ASSERT_TRUE(program("TRIM, X, **********"));
    auto step = std::make_unique<CACRTTestObject>();
    ASSERT_TRUE(
        step->ReadLine("ACRT, XN, 1.5000k, 50.000, 2.0000, 1 2 , 3 , 0.0000, 5.0000m, **********"));
    CACRTTestObject &acrt = *step;
    ASSERT_TRUE(doc.m_TestContainer.AddTest(std::move(step), 0));
    // 20 names of 6 characters, each with its blank: 140 characters.
    acrt.m_arHighTerminals.clear();
    for (int i = 0; i < 20; ++i)
        acrt.m_arHighTerminals.push_back("HIGH" + std::to_string(10 + i));
    std::string line;
    doc.m_TestContainer.GetTestLine(1, line, 0);
    ASSERT_NE(line.find(", HIGH10 "), std::string::npos) << line;

    const std::string path = folder.Write("TX1.kmp", kOld);
    EXPECT_FALSE(doc.SaveProgramFile(path));
    EXPECT_EQ(messages.Ids(), std::vector<int>{kStepNotReadBack});
    EXPECT_EQ(folder.Read("TX1.kmp"), kOld);

    // One name less, and it saves and opens again.
    acrt.m_arHighTerminals.pop_back();
    messages.Clear();
    ASSERT_TRUE(doc.SaveProgramFile(path));
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(reopened.m_TestContainer.GetCount(0), 2);
}

} // namespace savereadbacktest
