/*
 * Tests ScanFields, a scanf-like reader that takes a text, a format and a list of target pointers
 * and returns how many fields it stored. The cases pin down widths that refuse overlong text
 * rather than cutting it, blanks in the format that match any run or none, scan sets, suppressed
 * fields, number and char conversions, and where a mismatch or a missing target ends the scan.
 */
#include "FieldScanner.h"

#include <gtest/gtest.h>

TEST(FieldScanner, TextFieldsRefuseWhatIsLongerThanTheirWidth)
{
    std::string a, b;
    EXPECT_EQ(ScanFields("12345678, x", "%8[^ \t,], %s", {&a, &b}), 2);
    EXPECT_EQ(a, "12345678");
    // Nine characters against width 8 make the scan return 0 instead of storing eight and leaving
    // the ninth behind.
    EXPECT_EQ(ScanFields("123456789, x", "%8[^ \t,], %s", {&a, &b}), 0);
    EXPECT_EQ(ScanFields("**********", "%10s", {&a}), 1);
    EXPECT_EQ(ScanFields("***********", "%10s", {&a}), 0);
}

TEST(FieldScanner, BlanksMatchAnyRunIncludingNone)
{
    std::string a, b;
    EXPECT_EQ(ScanFields("K,X,1", "K, %[^,], %s", {&a, &b}), 2);
    EXPECT_EQ(a, "X");
    EXPECT_EQ(ScanFields("K,   X ,\t1", "K, %[^,], %s", {&a, &b}), 2);
    // The set stops only at a comma, so the blank before it stays in the field.
    EXPECT_EQ(a, "X ");
}

TEST(FieldScanner, SetsKeepLeadingBlanksAndSuppressionIsNotCounted)
{
    std::string code, list;
    EXPECT_EQ(ScanFields("ACRT, XN, 1 2 , 3", "%*[^,\t ], %15[^,\t ],%[^,]", {&code, &list}), 2);
    EXPECT_EQ(code, "XN");
    EXPECT_EQ(list, " 1 2 ");
    // "]" first in a set is a member.
    EXPECT_EQ(ScanFields("a]b", "%[]a]", {&code}), 1);
    EXPECT_EQ(code, "a]");
}

TEST(FieldScanner, NumbersCharsAndMismatches)
{
    int n = -1;
    unsigned x = 0;
    float f = 0;
    char c1 = 0, c2 = 0;
    // %d reads 03 and stops at the dot; the rest of the text is never looked at.
    EXPECT_EQ(ScanFields("CTY, X, 03.00", "CTY, X, %d", {&n}), 1);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(ScanFields("2A 1.5e3", "%x %f", {&x, &f}), 2);
    EXPECT_EQ(x, 0x2Au);
    EXPECT_FLOAT_EQ(f, 1500.0f);
    EXPECT_EQ(ScanFields("OUT, X, 2a, *", "OUT, X, %c%c, %s", {&c1, &c2}), 2);
    EXPECT_EQ(c1, '2');
    EXPECT_EQ(c2, 'a');
    // A literal that does not match ends the scan; text after the last directive is ignored.
    EXPECT_EQ(ScanFields("ACRX, 1", "ACRT, %d", {&n}), 0);
    EXPECT_EQ(ScanFields("7 and more", "%d", {&n}), 1);
    EXPECT_EQ(ScanFields("", "%d", {&n}), 0);
    EXPECT_EQ(ScanFields("abc", "%d", {&n}), 0);
}

TEST(FieldScanner, MissingTargetsStopTheScan)
{
    std::string a;
    // Two directives but only one target: the scan stops after the first field and returns 1.
    EXPECT_EQ(ScanFields("a b", "%s %s", {&a}), 1);
}
