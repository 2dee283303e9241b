/*
 * Checks the table of default minimum and maximum pairs against a second copy written out per step
 * type. Each Stretch gives a type, the index of its first pair and its bounds in order, so pair
 * first + i must hold bounds[i]. One test proves the stretches cover every index below kPairCount
 * exactly once, except index 213; the other compares each table entry exactly against its stretch
 * and expects 213 to hold zero for both its bounds.
 */
#include "TesterLimits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace testerrangedefaultstest {

// An independent transcription of the defaults, laid out per test type in
// the order the type's own range check describes them, so that a row that
// slipped by one place in the production table shows up as a mismatch.
struct Stretch
{
    // Used only in failure messages, so one stretch can name two types that share it, as "LSB/LPB"
    // does.
    const char *keyword;
    // Table index of the type's first pair; each stretch should begin where the one before ends,
    // e.g. CTY at 0 with one pair, so R starts at 1.
    int first;
    // Minimum and maximum per pair in table order, kept as double and converted to float only at
    // the compare.
    std::vector<std::pair<double, double>> bounds;
};

const std::vector<Stretch> &Stretches()
{
    // A function-local static is built once on first use, so both tests share one copy and no
    // cross-file initialisation order matters.
    static const std::vector<Stretch> stretches = {
        {"CTY", 0, {{10000, 10000000}}},
        {"R", 1, {{0.00001, 10000000}, {-10000000, 10000000}}},
        {"LS",
         3,
         {{0.001, 5}, {0.00002, 0.1}, {20, 3000000}, {1e-9, 1000000}, {-1000000, 1000000}}},
        {"LP",
         8,
         {{0.001, 5}, {0.00002, 0.1}, {20, 3000000}, {1e-9, 1000000}, {-1000000, 1000000}}},
        {"QL", 13, {{0.001, 5}, {0.00002, 0.1}, {20, 3000000}, {0.001, 1000}, {-1000, 1000}}},
        {"RLS", 18, {{0.001, 5}, {2e-5, 0.1}, {20, 3e6}, {1e-5, 1e7}, {-1e7, 1e7}}},
        {"RLP", 23, {{0.001, 5}, {2e-5, 0.1}, {20, 3e6}, {1e-5, 1e7}, {-1e7, 1e7}}},
        {"LL",
         28,
         {{0.00002, 0.1}, {20, 3000000}, {1e-9, 1000}, {0.001, 5}, {-1000, 1000}, {0, 1000}}},
        {"LLO", 34, {{0.00002, 0.1}, {20, 3000000}, {1e-9, 1000}, {0.001, 5}, {-1, 1}}},
        {"LLU", 39, {{0.00002, 0.1}, {0.001, 5}, {20, 3000000}, {1e-9, 1000}, {-1, 1}}},
        {"C", 44, {{0.001, 5}, {20, 3e6}, {1e-13, 0.01}, {-0.01, 0.01}}},
        {"TR",
         48,
         {{0.001, 5},
          {20, 3000000},
          {0.1, 100000},
          {0.0001, 100000},
          {0, 1000},
          {-100000, 100000}}},
        {"MAGI", 54, {{1, 270}, {20, 1500}, {1e-6, 2}, {-2, 2}}},
        {"WATT", 58, {{1, 270}, {0.01, 2}, {20, 1500}, {0.001, 40}, {-40, 40}}},
        {"VOC",
         63,
         {{1, 270},
          {0.01, 2},
          {20, 1500},
          {0.0001, 650},
          {0.0001, 900},
          {0.0001, 650},
          {-270, 270}}},
        {"IR", 70, {{100, 7000}, {1e6, 1e11}, {-1e11, 1e11}}},
        {"HPDC", 73, {{100, 7000}, {0.01, 1}, {0.1, 60}, {1e-6, 0.003}, {-0.003, 0.003}}},
        {"HPAC", 78, {{100, 5000}, {50, 1000}, {0.01, 10}, {0.1, 60}, {1e-5, 0.03}, {-0.03, 0.03}}},
        {"DCRT", 84, {{100, 7000}, {1, 2}, {1e-6, 0.003}, {-7000, 7000}}},
        {"ACRT", 88, {{100, 5000}, {50, 1000}, {1, 30}, {1e-5, 0.005}, {-5000, 5000}}},
        {"DCVB", 93, {{100, 7000}, {1, 2}, {1e-5, 0.003}, {-7000, 7000}}},
        {"ACVB", 97, {{100, 5000}, {50, 1000}, {1, 30}, {1e-5, 0.005}, {-5000, 5000}}},
        {"STRW", 102, {{1, 270}, {20, 1500}, {0.5, 180}, {0.001, 40}, {-40, 40}}},
        {"TRL",
         107,
         {{0.001, 5},
          {20, 3000000},
          {0.1, 100000},
          {0.001, 100000},
          {0, 1000},
          {0.01, 100},
          {-100, 100}}},
        {"R2", 114, {{0.001, 1000}, {1e-5, 1e7}, {-1e7, 1e7}}},
        {"L2", 117, {{0.001, 5}, {0.00002, 0.1}, {20, 3000000}, {0.0001, 10000}, {-10000, 10000}}},
        {"C2", 122, {{0.001, 5}, {20, 3e6}, {0.001, 1000}, {-1000, 1000}}},
        {"SURG",
         126,
         {{100, 5000}, {1, 99}, {1e-6, 3000}, {1e-5, 10000}, {-10000, 10000}, {0, 10000}}},
        {"LSB/LPB",
         132,
         {{0.001, 5}, {0.00002, 0.1}, {20, 3000000}, {0.001, 1}, {1e-9, 1000}, {-1000, 1000}}},
        {"LSBX/LPBX",
         138,
         {{0.001, 5}, {0.00002, 0.1}, {20, 3000000}, {0.1, 1000}, {1e-9, 1000}, {-1000, 1000}}},
        {"RLOS",
         144,
         {{0.001, 5},
          {20, 3000000},
          {0.001, 1000000},
          {-1000000, 1000000},
          {-100, 100},
          {0, 20},
          {-100, 100}}},
        {"ILOS",
         151,
         {{0.001, 5}, {20, 3000000}, {0.001, 1000000}, {-100, 100}, {0, 20}, {-100, 100}}},
        {"LBAL", 157, {{0.001, 5}, {20, 3000000}, {0, 100}, {0, 20}, {-100, 100}}},
        {"GBAL", 162, {{0.001, 5}, {20, 3000000}, {0, 100}, {0, 20}, {-100, 100}}},
        {"Z", 167, {{0.001, 5}, {2e-5, 0.1}, {20, 3e6}, {1e-5, 1e8}, {-1e8, 1e8}}},
        {"ILK", 172, {{1, 270}, {20, 1500}, {1e-7, 0.01}, {-0.01, 0.01}}},
        {"PHAS", 176, {{0.001, 5}, {20, 3000000}, {-360, 360}, {0, 90}, {-360, 360}}},
        {"ANGL",
         181,
         {{0.001, 5}, {0.00002, 0.1}, {20, 3000000}, {-360, 360}, {0, 90}, {-360, 360}}},
        {"D", 187, {{0.001, 5}, {0.00002, 0.1}, {20, 3000000}, {0.001, 1000}, {-1000, 1000}}},
        {"LVOC", 192, {{0.001, 5}, {20, 3000000}, {0.0001, 650}, {0.0001, 900}, {-900, 900}}},
        {"ZB", 197, {{0.001, 5}, {2e-5, 0.1}, {20, 3e6}, {0.001, 1}, {1e-5, 1e8}, {-1e8, 1e8}}},
        {"ZBX", 203, {{0.001, 5}, {2e-5, 0.1}, {20, 3e6}, {0.1, 1000}, {1e-5, 1e8}, {-1e8, 1e8}}},
        {"THDN", 209, {{0.001, 5}, {20, 3e6}, {-100, 100}, {0, 20}}},
        {"RESP", 214, {{0.001, 5}, {20, 3e6}, {-100, 100}, {-100, 100}}},
        {"WATX", 218, {{0.001, 600}, {20, 1e6}, {0.001, 10000}, {-10000, 10000}}},
        {"STRX", 222, {{0.001, 600}, {20, 1e6}, {0.5, 180}, {0.001, 10000}, {-10000, 10000}}},
        {"VOCX",
         227,
         {{0.001, 600}, {20, 1e6}, {1e-4, 650}, {1e-4, 900}, {1e-4, 650}, {-900, 900}}},
        {"MAGX", 233, {{0.001, 600}, {20, 1000000}, {1e-5, 10000}, {-10000, 10000}}},
    };
    return stretches;
}

// The one index no stretch claims: THDN's four pairs take 209 to 212 and RESP starts at 214.
constexpr int kUnusedPair = 213;

TEST(TesterRangeDefaults, StretchesTileTheTableLeavingOnlyTheUnusedPair)
{
    // One slot per pair, filled with the keyword of the stretch that claims it; every slot starts
    // with no keyword.
    std::vector<std::string> owner(CTesterLimits::kPairCount);
    for (const Stretch &s : Stretches()) {
        for (int i = 0; i < static_cast<int>(s.bounds.size()); ++i) {
            const int pair = s.first + i;
            // The range checks come before owner is indexed, so a stretch that runs past the table
            // stops this test instead of writing outside the vector.
            ASSERT_GE(pair, 0) << s.keyword;
            ASSERT_LT(pair, CTesterLimits::kPairCount) << s.keyword;
            // A pair claimed twice means two stretches overlap; the message names both types.
            EXPECT_TRUE(owner[pair].empty())
                << "pair " << pair << " claimed by " << owner[pair] << " and " << s.keyword;
            owner[pair] = s.keyword;
        }
    }
    // Every other index must be claimed by now, so a stretch starting one place late leaves a gap
    // that shows up here.
    for (int pair = 0; pair < CTesterLimits::kPairCount; ++pair) {
        if (pair == kUnusedPair)
            EXPECT_TRUE(owner[pair].empty()) << "pair 213 is owned by " << owner[pair];
        else
            EXPECT_FALSE(owner[pair].empty()) << "pair " << pair << " has no type";
    }
}

TEST(TesterRangeDefaults, EveryPairMatchesItsType)
{
    // Entries are indexed by pair and carry float min and max fields.
    const auto &table = CTesterLimits::Defaults();
    for (const Stretch &s : Stretches()) {
        for (int i = 0; i < static_cast<int>(s.bounds.size()); ++i) {
            const int pair = s.first + i;
            // Exact compare: the check is inclusive, so a bound that is one
            // ulp off rejects a value typed exactly at the limit.
            EXPECT_EQ(table[pair].min, static_cast<float>(s.bounds[i].first))
                << s.keyword << " pair " << pair << " minimum";
            EXPECT_EQ(table[pair].max, static_cast<float>(s.bounds[i].second))
                << s.keyword << " pair " << pair << " maximum";
        }
    }
    // The unused pair holds zero for both bounds, so no stray limit sits between THDN and RESP.
    EXPECT_EQ(table[kUnusedPair].min, 0.0f);
    EXPECT_EQ(table[kUnusedPair].max, 0.0f);
}

} // namespace testerrangedefaultstest
