/*
 * Answers, for each step keyword and tester model, the compensation runs from a fixed table of 53
 * keywords. Both public functions go through the same linear lookup, so a keyword missing from the
 * table both needs nothing and counts as unknown.
 */
#include "CompensationTable.h"

#include <array>
#include <string_view>

namespace {
struct Row
{
    std::string_view keyword;
    int km7100; // answer on the KM7100
    int other;  // answer on every other model
};

// One row per keyword; the models differ where the other testers make the
// compensation themselves or cannot measure it.
constexpr std::array<Row, 53> kTable = {{
    {"ACRT", 2, 0}, {"ACVB", 2, 0}, {"ANGL", 3, 3}, {"BIN", 0, 0},  {"C2", 3, 2},   {"C", 3, 2},
    {"CTY", 1, 0},  {"DCRT", 2, 0}, {"DCVB", 2, 0}, {"D", 3, 3},    {"GBAL", 3, 0}, {"HPAC", 2, 0},
    {"HPDC", 2, 0}, {"ILK", 2, 2},  {"ILOS", 3, 0}, {"IR", 2, 2},   {"L2", 3, 3},   {"LBAL", 3, 0},
    {"LLO", 3, 3},  {"LL", 3, 3},   {"LLU", 1, 1},  {"LP", 3, 3},   {"LSB", 3, 3},  {"LPB", 3, 3},
    {"LSBX", 3, 3}, {"LPBX", 3, 3}, {"LS", 3, 3},   {"LVOC", 3, 0}, {"MAGI", 2, 0}, {"MAGX", 2, 0},
    {"OUT", 0, 0},  {"PHAS", 3, 0}, {"QL", 3, 3},   {"R2", 1, 1},   {"RESP", 3, 0}, {"RLOS", 3, 3},
    {"RLP", 3, 3},  {"RLS", 3, 3},  {"R", 1, 1},    {"STRW", 2, 0}, {"STRX", 2, 0}, {"SURG", 0, 0},
    {"THDN", 0, 0}, {"TRIM", 0, 0}, {"TRL", 3, 3},  {"TR", 3, 0},   {"VOC", 2, 0},  {"VOCX", 2, 0},
    {"WATT", 2, 0}, {"WATX", 2, 0}, {"ZB", 3, 3},   {"ZBX", 3, 3},  {"Z", 3, 3},
}};

// Linear search by exact, case-sensitive keyword; returns a pointer into the static table, valid
// for the program's whole life, or null when no row matches.
const Row *find(const std::string &keyword)
{
    for (const Row &row : kTable) {
        if (row.keyword == keyword)
            return &row;
    }
    return nullptr;
}
} // namespace

int CompensationNeeds(const std::string &keyword, const std::string &testerType)
{
    const Row *row = find(keyword);
    // An unknown keyword needs no compensation rather than failing.
    if (!row)
        return 0;
    // Only the exact text KM7100 selects the first column; any other model name, the empty one
    // included, gets the second.
    return testerType == "KM7100" ? row->km7100 : row->other;
}

bool IsKnownKeyword(const std::string &keyword)
{
    return find(keyword) != nullptr;
}
