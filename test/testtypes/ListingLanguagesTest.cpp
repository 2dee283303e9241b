// Listings in German and Italian hold no label the core once wrote in
// English; the English listings themselves are pinned by each type's test.
#include "BINTestObject.h"
#include "LanguagePack.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>

namespace listinglanguagestest {

// Reads the sample file of step lines into a list, one step per line.
std::vector<std::string> sampleLines()
{
    std::vector<std::string> lines;
    // If the file cannot be opened, the stream fails at once and the list comes back empty; the
    // size check in the test then fails.
    std::ifstream in(testenv::DataPath("AllStepTypes.lines"));
    std::string line;
    while (std::getline(in, line)) {
        // A CR LF line ending leaves the CR in place after getline, and dropping it keeps the CR
        // out of the step's last field.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Blank lines, including those that held only a CR, are skipped.
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// Loads the language named by the parameter. TearDown puts English back, even when an assertion
// ends the test early, so that later tests list steps in English again.
class ListingLanguages : public ::testing::TestWithParam<const char *>
{
protected:
    void TearDown() override
    {
        CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "English");
    }
};

// Each sample line is read, listed in the loaded language and searched for English labels. For
// example, a German listing that holds "User Offset" fails.
TEST_P(ListingLanguages, NoEnglishLabelLeft)
{
    ASSERT_TRUE(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, GetParam()));
    const auto lines = sampleLines();
    // More than 50 lines are required, so an empty or short sample file cannot pass with little or
    // nothing checked.
    ASSERT_GT(lines.size(), 50u);
    for (const std::string &line : lines) {
        auto step = steptest::Read(steptest::KeywordOf(line), line);
        ASSERT_TRUE(step) << line;
        // A non-zero user offset is set so that any listing text written only for an offset is
        // searched as well.
        step->m_fUserOffset = 1.0f;
        const std::string listing = steptest::Listing(*step);
        ASSERT_FALSE(listing.empty()) << line;
        // Labels are matched as substrings, spacing and tabs included, so "Off   " matches only
        // where three spaces follow.
        for (const char *english : {"User Offset",
                                    "Ohms",
                                    "Total Harmonic",
                                    "Minimum Value",
                                    "Maximum Error",
                                    "Test Voltage",
                                    "Load Compensation",
                                    "Short Circuit",
                                    "Relay:",
                                    "Bin Sort",
                                    "Off   ",
                                    "\t  High:\tLow:"})
            EXPECT_EQ(listing.find(english), std::string::npos) << english << " in " << listing;
    }
}

// The LLU, BIN and load-compensation lines in each language, set in their
// columns as the English ones are; pack texts arrive in the 1252 code page.
struct TranslatedListing
{
    const char *language;
    // Pieces that must each appear whole somewhere in the combined listing.
    std::vector<std::string> parts;
};

class ListingTranslations : public ::testing::TestWithParam<TranslatedListing>
{
protected:
    void TearDown() override
    {
        CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "English");
    }
};

TEST_P(ListingTranslations, LluBinAndLoadCompensation)
{
    // Builds one listing from two LL lines, one LLU line and a BIN step, then checks that each
    // expected piece occurs in it.
    ASSERT_TRUE(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, GetParam().language));
    std::string listing;
    for (const char *line :
         {"LLU, CSNV, 10.000m, 1.0000k, M, 1, 2, 2A, 3, 4, 1.0000u, 2.0000u, **********",
          "LL, VVN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5 6 , 0.0000, 1.0000u, 2.0000u, 0.0000, "
          "**********",
          "LL, VGA, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 1.0000u, 1.0000u, 1.5000u, **********"}) {
        const auto step = steptest::Read(steptest::KeywordOf(line), line);
        ASSERT_TRUE(step) << line;
        listing += steptest::Listing(*step);
    }
    // The names in m_arTestNames are listed against tests 1 to 3, as ACRT, IR and OUT in the
    // expected parts.
    CBINTestObject bin;
    bin.m_arTestNames = {"ACRT", "IR", "OUT"};
    // The BIN line is read by the step itself, not through steptest::Read.
    ASSERT_TRUE(bin.ReadLine("BIN, X, 1, 2, , E, **"));
    listing += steptest::Listing(bin);
    // Each part is searched for as one block, so a label in the wrong column or with different
    // padding fails just as a missing translation does.
    for (const std::string &part : GetParam().parts)
        EXPECT_NE(listing.find(part), std::string::npos) << part << " not in " << listing;
}

// One instance per language; the generator at the end names each test after its language.
INSTANTIATE_TEST_SUITE_P(
    GermanAndItalian,
    ListingTranslations,
    ::testing::Values(
        TranslatedListing{"German",
                          {"1.\tStreuinduktivit\xe4t (Anwenderport kurzgeschlossen)\n",
                           "\tPr\xfc"
                           "ffrequenz: 1.0000 kHz\n",
                           "\t  Prim\xe4r High: 1\tPrim\xe4r Low: 2\n",
                           "\tSekund\xe4rkurzschluss:\n"
                           "\t  Relais:     0     1     2     3     4     5\n"
                           "\t  Zustand:   Aus   Ein   Aus   Ein   Aus   Ein   \n",
                           "\tLastkompensation: Keine\n",
                           "\tLastkompensation: 1.5000 uH\n",
                           "1.\tSortierausgang\n\tGesamt bestanden:  Klasse 0\n"
                           "\tGesamt Fehler:     Die niedrigste Klasse einer fehlerhaften Pr\xfc"
                           "fung"
                           "\n\t  Pr\xfc"
                           "fung 1   ACRT:   KLASSE 1\tPr\xfc"
                           "fung 2   IR:     KLASSE 2"
                           "\n\t  Pr\xfc"
                           "fung 3   OUT:    \n"}},
        TranslatedListing{"Italian",
                          {"1.\tInduttanza di dispersione (porta utente in cortocircuito)\n",
                           "\t  Secondario High: 3\tSecondario Low: 4\n",
                           "\tCortocircuito secondario:\n"
                           "\t  Rel\xe8:     0     1     2     3     4     5\n"
                           "\t  Stato:    No    S\xec    No    S\xec    No    S\xec   \n",
                           "\tCompensazione del carico: Nessuna\n",
                           "\tCompensazione del carico: 1.5000 uH\n",
                           "1.\tUscita di selezione\n\tEsito positivo:    Classe 0\n"
                           "\tEsito negativo:    La classe pi\xf9 bassa di una prova fallita"
                           "\n\t  Prova 1   ACRT:   CLASSE 1\tProva 2   IR:     CLASSE 2"
                           "\n\t  Prova 3   OUT:    \n"}}),
    [](const ::testing::TestParamInfo<TranslatedListing> &info) {
        // Test names must be plain identifiers, and the language names used here already are.
        return std::string(info.param.language);
    });

// The search for English labels runs for both languages under the same prefix as the translation
// checks.
INSTANTIATE_TEST_SUITE_P(GermanAndItalian,
                         ListingLanguages,
                         ::testing::Values("German", "Italian"));

} // namespace listinglanguagestest
