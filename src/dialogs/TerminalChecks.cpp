#include "TerminalChecks.h"

#include "StringIds.h"

#include <algorithm>

namespace {
using Verdict = CTerminalChecks::Verdict;

Verdict error(int id, int focus = -1)
{
    return {Verdict::Error, id, focus};
}
Verdict question(int id, int focus = -1)
{
    return {Verdict::Question, id, focus};
}
// {a, b} = {c, d}
bool samePair(const std::string &a,
              const std::string &b,
              const std::string &c,
              const std::string &d)
{
    return (a == c && b == d) || (a == d && b == c);
}
bool contains(const CStringArray &list, const std::string &name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}
// A winding terminal: neither a core nor a screen.
bool isWindingTerminal(const std::string &name)
{
    const std::string head = name.substr(0, 4);
    return head != "CORE" && head != "SCRN";
}
} // namespace

Verdict CTerminalChecks::TerminalPair(S a, S b) const
{
    if (a == b)
        return error(IDS_DLG_SAME_TERMINAL, 1024);
    if (!joined(a, b))
        return question(IDS_DLG_TERMINALS_NOT_JOINED, 1024);
    return {};
}

Verdict CTerminalChecks::SURGTerminals(S a, S b) const
{
    if (a == b)
        return error(IDS_DLG_SAME_TERMINAL, 1024);
    if (!joined(a, b))
        return error(IDS_DLG_SURGE_NOT_JOINED, 1024);
    return {};
}

Verdict CTerminalChecks::TwoPairsCommon(S a, S b, S c, S d) const
{
    if (a == b || a == c || a == d)
        return error(IDS_DLG_FIRST_TERMINAL_REPEATED, 1439);
    if (!joined(a, b))
        return question(IDS_DLG_INPUT_NOT_JOINED, 1440);
    if (!joined(c, d))
        return question(IDS_DLG_OUTPUT_NOT_JOINED, 1442);
    if (c == d)
        return question(IDS_DLG_OUTPUT_SAME, 1442);
    return {};
}

Verdict CTerminalChecks::LBALTerminals(S a, S b, S c, S d, S e) const
{
    if (a == b || a == c || a == d || a == e)
        return error(IDS_DLG_FIRST_TERMINAL_REPEATED, 1439);
    if (b == a || b == c || b == d || b == e)
        return error(IDS_DLG_SECOND_TERMINAL_REPEATED, 1440);
    if (!joined(a, b))
        return question(IDS_DLG_INPUT_NOT_JOINED, 1440);
    if (!joined(c, d))
        return question(IDS_DLG_OUTPUT_NOT_JOINED, 1442);
    if (c == d)
        return question(IDS_DLG_OUTPUT_SAME, 1442);
    return {};
}

Verdict CTerminalChecks::THDNTerminals(S a, S b, S c, S d) const
{
    if (a == b)
        return error(IDS_DLG_INPUT_SAME, 1440);
    if (!joined(a, b))
        return question(IDS_DLG_INPUT_NOT_JOINED, 1440);
    if (!joined(c, d))
        return question(IDS_DLG_OUTPUT_NOT_JOINED, 1442);
    if (samePair(a, b, c, d))
        return question(IDS_DLG_INPUT_IS_OUTPUT);
    if (c == d)
        return question(IDS_DLG_OUTPUT_SAME, 1442);
    return {};
}

Verdict CTerminalChecks::GBALTerminals(
    S a1, S a2, S b1, S b2, S a3, S b3, S a4, S b4, S a5, S b5) const
{
    if (a1 == b1)
        return error(IDS_DLG_PAIR_SAME, 1444);
    if (a2 == b2)
        return error(IDS_DLG_PAIR_SAME, 1028);
    if (a5 == b1)
        return error(IDS_DLG_FIFTH_PAIR_REPEATS, 1027);
    if (b5 == b2)
        return error(IDS_DLG_FIFTH_PAIR_REPEATS, 1030);
    if (a5 == a1)
        return question(IDS_DLG_FIFTH_PAIR_SAME_AS_FIRST, 1027);
    if (b5 == a2)
        return question(IDS_DLG_FIFTH_PAIR_SAME_AS_FIRST, 1030);
    if (a3 == b3)
        return question(IDS_DLG_MEASURED_SAME_Q, 1445);
    if (a4 == b4)
        return question(IDS_DLG_MEASURED_SAME_Q, 1029);
    if (a1 == a2 && b1 == b2 && a5 == b5 && samePair(a3, b3, a4, b4))
        return question(IDS_DLG_GROUPS_SAME, 1444);
    return {};
}

Verdict CTerminalChecks::LLTerminals(S a, S b, S c, S d, L list) const
{
    if (a == b || a == c || a == d || contains(list, a))
        return error(IDS_DLG_PRIMARY_REPEATED, 1206);
    if (c == d || contains(list, c))
        return error(IDS_DLG_SECONDARY_SAME, 1070);
    if (!joined(a, b))
        return question(IDS_DLG_PRIMARY_NOT_JOINED, 1207);
    if (!joined(c, d))
        return question(IDS_DLG_SECONDARY_NOT_JOINED, 1074);
    return {};
}

Verdict CTerminalChecks::LLUTerminals(S a, S b, S c, S d, bool secondPair) const
{
    if (!secondPair) {
        if (a == b)
            return error(IDS_DLG_PRIMARY_REPEATED, 1206);
        if (!joined(a, b))
            return question(IDS_DLG_PRIMARY_NOT_JOINED, 1207);
        return {};
    }
    if (a == b || a == c || a == d)
        return error(IDS_DLG_PRIMARY_REPEATED, 1206);
    if (c == a || c == b || c == d)
        return error(IDS_DLG_SECONDARY_REPEATED, 1070);
    if (!joined(c, d))
        return question(IDS_DLG_SECONDARY_NOT_JOINED, 1074);
    if (!joined(a, b))
        return question(IDS_DLG_PRIMARY_NOT_JOINED, 1207);
    return {};
}

Verdict CTerminalChecks::ThreePairs(S a, S b, S c, S d, S e, S f) const
{
    if (a == b)
        return error(IDS_DLG_PAIR_SAME, 1094);
    if (!joined(a, b))
        return question(IDS_DLG_DRIVEN_NOT_JOINED, 1094);
    if (!joined(c, d))
        return question(IDS_DLG_PRIMARY_NOT_JOINED, 1207);
    if (!joined(e, f))
        return question(IDS_DLG_SECONDARY_NOT_JOINED, 1074);
    if (c == d)
        return question(IDS_DLG_SECOND_PAIR_SAME_Q, 1207);
    if (e == f)
        return question(IDS_DLG_THIRD_PAIR_SAME_Q, 1074);
    if (samePair(c, d, e, f))
        return question(IDS_DLG_PAIRS_SAME_Q);
    return {};
}

Verdict CTerminalChecks::VOCTerminals(S a, S b, S c, S d) const
{
    if (a == b)
        return error(IDS_DLG_PAIR_SAME, 1094);
    if (!joined(a, b))
        return question(IDS_DLG_DRIVEN_NOT_JOINED, 1094);
    if (samePair(a, b, c, d))
        return question(IDS_DLG_MEASURED_IS_DRIVEN);
    if (c == d)
        return question(IDS_DLG_MEASURED_SAME_Q, 1112);
    return {};
}

Verdict CTerminalChecks::pairsApart(S a, S b, S c, S d, const PairMessages &ids) const
{
    if (a == b)
        return error(ids.firstSame, 1207);
    if (c == d)
        return error(ids.secondSame, 1074);
    if (!joined(a, b))
        return question(ids.firstNotJoined, 1207);
    if (!joined(c, d))
        return question(ids.secondNotJoined, 1074);
    if (samePair(a, b, c, d))
        return question(ids.samePairs, 1074);
    return {};
}

Verdict CTerminalChecks::TwoPairs(S a, S b, S c, S d) const
{
    return pairsApart(a,
                      b,
                      c,
                      d,
                      {IDS_DLG_FIRST_PAIR_SAME,
                       IDS_DLG_SECOND_PAIR_SAME,
                       IDS_DLG_FIRST_PAIR_NOT_JOINED,
                       IDS_DLG_SECOND_PAIR_NOT_JOINED,
                       IDS_DLG_TWO_PAIRS_SAME_Q});
}

Verdict CTerminalChecks::TRLTerminals(S a, S b, S c, S d) const
{
    return pairsApart(a,
                      b,
                      c,
                      d,
                      {IDS_DLG_PRIMARY_SAME,
                       IDS_DLG_SECONDARY_SAME,
                       IDS_DLG_PRIMARY_NOT_JOINED,
                       IDS_DLG_SECONDARY_NOT_JOINED,
                       IDS_DLG_PAIRS_SAME_Q});
}

std::pair<int, int> CTerminalChecks::FirstJoined(L high, L low) const
{
    for (size_t h = 0; h < high.size(); ++h) {
        for (size_t l = 0; l < low.size(); ++l) {
            if (joined(high[h], low[l]))
                return {int(h), int(l)};
        }
    }
    return {-1, -1};
}

Verdict CTerminalChecks::HighLowJoinedMeasure(L high, L low) const
{
    if (high.empty() || low.empty())
        return {Verdict::Refuse};
    const auto [h, l] = FirstJoined(high, low);
    if (h < 0)
        return {};
    Verdict v = question(IDS_DLG_HIGH_LOW_JOINED_MEASURE);
    v.select1138 = h;
    v.select1140 = l;
    return v;
}

Verdict CTerminalChecks::HighLowLists(L high, L low) const
{
    if (high.empty() || low.empty())
        return {Verdict::Refuse};
    if (const auto [h, l] = FirstJoined(high, low); h >= 0) {
        Verdict v = error(IDS_DLG_HIGH_LOW_JOINED);
        v.select1138 = h;
        v.select1140 = l;
        return v;
    }
    // A winding end alone in its list would leave the winding's other end
    // floating at a different potential.
    auto alone = [this](const CStringArray &list) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (!isWindingTerminal(list[i]))
                continue;
            bool partner = false;
            for (size_t j = 0; j < list.size() && !partner; ++j)
                partner = j != i && joined(list[i], list[j]);
            if (!partner)
                return int(i);
        }
        return -1;
    };
    if (const int h = alone(high); h >= 0) {
        Verdict v = error(IDS_DLG_WINDING_END_ALONE);
        v.select1138 = h;
        return v;
    }
    if (const int l = alone(low); l >= 0) {
        Verdict v = error(IDS_DLG_WINDING_END_ALONE);
        v.select1140 = l;
        return v;
    }
    return {};
}

Verdict CTerminalChecks::C2Terminals(
    L a, L b, L c, L d, bool joinedAB, bool joinedCD, bool joinedAD, bool joinedCB)
{
    if (a.empty() || b.empty() || c.empty() || d.empty())
        return {Verdict::Refuse};
    if ((joinedAB && joinedCD) || (joinedAD && joinedCB))
        return question(IDS_DLG_LISTS_JOINED);
    return {};
}

std::vector<int> CTerminalChecks::JoinedPositions(L a, L b) const
{
    std::vector<int> positions;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::any_of(b.begin(), b.end(), [&](const std::string &n) { return joined(a[i], n); }))
            positions.push_back(int(i));
    }
    return positions;
}
