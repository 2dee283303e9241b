/*
 * Tests CIniFile reads and the profile WriteString and GetString functions on a settings text that
 * has CRLF line ends, padded names, quotes, an empty value, a repeated key, a comment, a line
 * without "=" and a section name given twice. Reads are table driven: each ReadCase gives a
 * section, key, buffer size and expected text, with "none" as the default. The write tests check
 * that only the key's own line changes, where new keys and sections go, that written values read
 * back unchanged, and that unreadable values, names or files are refused while the file stays as
 * it was.
 */
#include "IniFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Source1 is given twice and the section name appears again in other case, so the cases can show
// which copy is read; the CRLF ends must survive a write byte for byte.
const std::string kSettings
    = "; Tessel settings\r\n"
      "[Language]\r\n"
      "Dll=English\r\n"
      "\r\n"
      "[ External Sources ]\r\n"
      "Source1 = AMP1,2,0.000000,2.000000,4.000000,0.000000,V,3.500000,0.000000\r\n"
      "source2=\"  padded  \"\r\n"
      "Source3='quoted'\r\n"
      "Source4=\r\n"
      "Source1=second entry of a key is never read\r\n"
      "; a comment=not a key\r\n"
      "\r\n"
      "[Unknown Section]\r\n"
      "Odd line without an equals sign\r\n"
      "Key=Value\r\n"
      "[external sources]\r\n"
      "Source5=in a second section of the same name\r\n";

// size is a buffer length that includes the terminator, so size 5 yields four characters and size
// 1 yields none.
struct ReadCase
{
    const char *section;
    const char *key;
    size_t size;
    const char *expected;
};

// Lets gtest name a failing case by section, key and size instead of dumping its bytes.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << '[' << c.section << "] " << c.key << " within " << c.size;
}

class IniFileRead : public testing::TestWithParam<ReadCase>
{
};

TEST_P(IniFileRead, FollowsPrivateProfileRules)
{
    CIniFile ini;
    TempFolder folder;
    ASSERT_TRUE(ini.Load(folder.Write("Tessel.ini", kSettings)));
    const ReadCase &c = GetParam();
    // Each case loads the file afresh into a new CIniFile, so no case depends on another.
    EXPECT_EQ(ini.GetString(c.section, c.key, "none", c.size), c.expected);
}

// Matching double or single quotes around a value are dropped and the blanks inside them kept, and
// the buffer limit cuts the default as well, so "none" in a buffer of 3 comes back as "no".
INSTANTIATE_TEST_SUITE_P(
    Cases,
    IniFileRead,
    testing::Values(
        // Commas are part of the text; blanks around names and "=" do not count.
        ReadCase{"External Sources",
                 "Source1",
                 200,
                 "AMP1,2,0.000000,2.000000,4.000000,0.000000,V,3.500000,0.000000"},
        // Names compare without regard to case.
        ReadCase{"EXTERNAL SOURCES", "SOURCE2", 200, "  padded  "},
        ReadCase{"External Sources", "Source3", 200, "quoted"},
        ReadCase{"External Sources", "Source4", 200, ""},
        // Only the first section of a name is searched.
        ReadCase{"External Sources", "Source5", 200, "none"},
        ReadCase{"External Sources", "; a comment", 200, "none"},
        ReadCase{"Missing", "Source1", 200, "none"},
        // A value is cut to what a buffer of that size holds.
        ReadCase{"External Sources", "Source1", 5, "AMP1"},
        ReadCase{"External Sources", "Source1", 1, ""},
        ReadCase{"Missing", "Key", 3, "no"},
        ReadCase{"Language", "Dll", 200, "English"},
        ReadCase{"Unknown Section", "Key", 200, "Value"}));

TEST(IniFile, IntegersReadTheirLeadingDigits)
{
    TempFolder folder;
    CIniFile ini;
    // B has a leading blank and trailing letters, C has no digits, and D is larger than an int
    // holds.
    ASSERT_TRUE(ini.Load(folder.Write("t.ini", "[P]\nA=1\nB= -12abc\nC=x\nD=99999999999\n")));
    EXPECT_EQ(ini.GetInt("P", "A", 7), 1);
    EXPECT_EQ(ini.GetInt("P", "B", 7), -12);
    // Text with no leading digits reads as 0; the default 7 is used only for a missing key.
    EXPECT_EQ(ini.GetInt("P", "C", 7), 0);
    // A number past the int range is clamped to the int maximum, not wrapped.
    EXPECT_EQ(ini.GetInt("P", "D", 7), 2147483647);
    EXPECT_EQ(ini.GetInt("P", "Missing", 7), 7);
}

TEST(IniFile, WritingChangesOnlyTheKeyLine)
{
    TempFolder folder;
    const std::string path = folder.Write("Tessel.ini", kSettings);
    // Section and key match regardless of case, and the line keeps its original "Source3"
    // spelling.
    ASSERT_TRUE(profile::WriteString(path, "external sources", "SOURCE3", "AMP3,1,5.000000"));
    std::string expected = kSettings;
    // 16 is the length of "Source3='quoted'"; the CRLF after it stays in place.
    expected.replace(expected.find("Source3='quoted'"), 16, "Source3=AMP3,1,5.000000");
    EXPECT_EQ(folder.Read("Tessel.ini"), expected);
}

TEST(IniFile, NewKeysGoToTheEndOfTheirSectionAndNewSectionsToTheEndOfTheFile)
{
    TempFolder folder;
    const std::string path = folder.Write("Tessel.ini", "[A]\nOne=1\n\n[B]\nTwo=2");
    ASSERT_TRUE(profile::WriteString(path, "A", "Three", "3"));
    ASSERT_TRUE(profile::WriteString(path, "C", "Four", "4"));
    // Three goes after One inside A, before the blank line; the file gains the final newline it
    // lacked, and C follows a blank line at the end.
    EXPECT_EQ(folder.Read("Tessel.ini"), "[A]\nOne=1\nThree=3\n\n[B]\nTwo=2\n\n[C]\nFour=4\n");

    // A file that does not exist yet is created.
    ASSERT_TRUE(
        profile::WriteString(folder.File("new.ini"), "External Sources", "Source1", "none"));
    // A new file is created holding just the section header and the key, each ending in a newline.
    EXPECT_EQ(folder.Read("new.ini"), "[External Sources]\nSource1=none\n");
}

TEST(IniFile, WrittenValuesReadBackUnchanged)
{
    TempFolder folder;
    const std::string path = folder.Write("Tessel.ini", kSettings);
    // Blanks at both ends, quotes, "=", ";" and bytes above 127 must come back exactly, whatever
    // form the writer stores them in.
    const std::string values[] = {
        "AMP1,2,0.000000,2.000000,4.000000,0.000000,C,1.000000,20.000000,1",
        "  leading and trailing blanks  ",
        "\"quoted\"",
        "'single'",
        "a=b;c",
        "",
        "\xB0\xB1 8-bit",
    };
    int n = 0;
    for (const std::string &value : values) {
        const std::string key = "Key" + std::to_string(++n);
        ASSERT_TRUE(profile::WriteString(path, "Round Trip", key, value)) << value;
        // A buffer of 1000 is larger than any value here, so no cut applies.
        EXPECT_EQ(profile::GetString(path, "Round Trip", key, "missing", 1000), value);
    }
    // The entries that were there before are untouched.
    EXPECT_EQ(profile::GetString(path, "Language", "Dll", "", 200), "English");
    // The round-trip keys all go into a new section after the old text, so the file still begins
    // with the original bytes.
    EXPECT_EQ(folder.Read("Tessel.ini").substr(0, kSettings.size()), kSettings);
}

TEST(IniFile, RefusesWhatCouldNotBeReadBack)
{
    TempFolder folder;
    const std::string path = folder.Write("Tessel.ini", kSettings);
    // Line breaks in a value, "]" in a section, "=" in a key, an empty section and a key of only a
    // blank are each refused.
    EXPECT_FALSE(profile::WriteString(path, "S", "Key", "two\nlines"));
    EXPECT_FALSE(profile::WriteString(path, "S", "Key", "carriage\rreturn"));
    EXPECT_FALSE(profile::WriteString(path, "S]", "Key", "v"));
    EXPECT_FALSE(profile::WriteString(path, "S", "K=ey", "v"));
    EXPECT_FALSE(profile::WriteString(path, "", "Key", "v"));
    EXPECT_FALSE(profile::WriteString(path, "S", " ", "v"));
    EXPECT_EQ(folder.Read("Tessel.ini"), kSettings);
}

TEST(IniFile, AFileThatCannotBeReadIsNeverReplaced)
{
    TempFolder folder;
    // A folder in the place of the file: it exists but reads fail.
    EXPECT_FALSE(profile::WriteString(folder.Path(), "S", "Key", "v"));
    EXPECT_EQ(profile::GetString(folder.Path(), "S", "Key", "default", 200), "default");
    // A missing parent folder and an empty path also fail.
    EXPECT_FALSE(profile::WriteString(folder.File("no such folder/Tessel.ini"), "S", "Key", "v"));
    EXPECT_FALSE(profile::WriteString("", "S", "Key", "v"));
}

} // namespace
