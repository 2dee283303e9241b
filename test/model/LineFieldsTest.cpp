#include "LineFields.h"

#include <gtest/gtest.h>

TEST(LineFields, BuildsTheFormatFromTheFieldKinds)
{
    EXPECT_EQ(CLineFields::Head("R"), "R, %*[^ \t,], ");
    EXPECT_EQ(CLineFields::Head("WATT", " , "), "WATT, %*[^ \t,] , ");
    EXPECT_EQ(CLineFields::Conversions("epct"), "%8[^ \t,], %7[^ \t,], %c, %6[^ \t,], ");
    EXPECT_EQ(CLineFields::Conversions("Tx", " , "), "%6[^,] , %x , ");
    // A list read from right after its comma takes the blank of the separator before it.
    EXPECT_EQ(CLineFields::Conversions("tL"), "%6[^ \t,],%140[^,], ");
    EXPECT_EQ(CLineFields::Conversions("e?"), "");
}

TEST(LineFields, HandsOutTheFieldsInLineOrder)
{
    CLineFields f;
    ASSERT_TRUE(f.Scan(
        "K, XN, 1.5000k, -05.00, M, *, 2A, 1 2 , **********", CLineFields::Head("K"), "epctxL"));
    EXPECT_EQ(f.Eng(), 1500.0f);
    EXPECT_EQ(f.MinusPercent(), 5.0f);
    EXPECT_EQ(f.Letter(), 'M');
    EXPECT_EQ(f.Terminal(), "");
    EXPECT_EQ(f.Hex(), 0x2Au);
    EXPECT_EQ(f.Text(), " 1 2 ");
    // Past the last field every text is empty.
    EXPECT_EQ(f.Text(), "");
}

TEST(LineFields, AFieldTooLongOrMissingStarsFailTheScan)
{
    CLineFields f;
    EXPECT_FALSE(f.Scan("K, X, 12345678, **", CLineFields::Head("K"), "t"));
    EXPECT_FALSE(f.Scan("K, X, 12345678, **", CLineFields::Head("K"), "p"));
    EXPECT_TRUE(f.Scan("K, X, 12345678, **", CLineFields::Head("K"), "e"));
    EXPECT_FALSE(f.Scan("K, X, 1, ", CLineFields::Head("K"), "e"));
    EXPECT_FALSE(f.Scan("K, X, 1, ***********", CLineFields::Head("K"), "e"));
    EXPECT_EQ(f.Text(), "");
    // A reader's own format: the count of conversions is given.
    EXPECT_TRUE(f.ScanFormat("K, 1 2 3, **", "K, %199[^\t,], %10s", 2));
    EXPECT_EQ(f.Text(), "1 2 3");
    EXPECT_FALSE(f.ScanFormat("K, 1 2 3, **", "K, %199[^\t,], %10s", 3));
}
