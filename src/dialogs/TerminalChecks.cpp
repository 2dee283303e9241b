/*
 * Turns the terminal names a parameter dialog holds into one Verdict: Pass, an Error, a Question
 * or a Refuse, with a message id, the combo to focus and, for the list checks, the list items to
 * select. Each public validator runs its rules in a fixed order and returns the first that fires,
 * so reordering steps changes which message the user sees when several apply. The helpers in the
 * terminalchecks namespace build verdicts and compare names, while distinctJoined, unlessJoined,
 * inputOutput, pairsApart and joinedAcross bundle rule sequences that several validators reuse.
 * Whether two terminals are joined comes only from the Joined callback given to the constructor,
 * reached through joined().
 */
#include "TerminalChecks.h"

#include "StringIds.h"

#include <algorithm>
#include <cstddef>

namespace terminalchecks {
using Verdict = CTerminalChecks::Verdict;

// Braced initialisation fills kind, messageId and focusId in declaration order and leaves both
// select fields at -1; the focus defaults to -1, the same as Verdict's own default.
Verdict error(int id, int focus = -1)
{
    return {Verdict::Error, id, focus};
}
Verdict question(int id, int focus = -1)
{
    return {Verdict::Question, id, focus};
}
// The verdict with the list items to select alone before its message.
Verdict selecting(Verdict v, int high, int low)
{
    // Either index may be -1 to leave that list unselected, as HighLowLists does for the list that
    // does not hold the lone winding end.
    v.select1138 = high;
    v.select1140 = low;
    return v;
}
// {a, b} = {c, d}
bool samePair(const std::string &a,
              const std::string &b,
              const std::string &c,
              const std::string &d)
{
    // Order within each pair does not matter: samePair("H1", "H2", "H2", "H1") is true, while
    // samePair("H1", "H1", "H1", "H2") is false.
    return (a == c && b == d) || (a == d && b == c);
}
// x equals one of the others.
template<class... Names>
bool among(const std::string &x, const Names &...others)
{
    // A fold over || that stops at the first match.
    return ((x == others) || ...);
}
bool contains(const CStringArray &list, const std::string &name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}
// A winding terminal: neither a core nor a screen.
bool isWindingTerminal(const std::string &name)
{
    // substr takes at most four characters, so a name shorter than four is compared whole and
    // counts as a winding terminal: "CORE2" and "SCRN" do not count, "COR" does.
    const std::string head = name.substr(0, 4);
    return head != "CORE" && head != "SCRN";
}
} // namespace terminalchecks

terminalchecks::Verdict CTerminalChecks::distinctJoined(S a,
                                                        S b,
                                                        const Verdict &same,
                                                        const Verdict &apart) const
{
    // Sameness is tested before joining, so a pair of one name reports `same` whatever joined()
    // says for it.
    if (a == b)
        return same;
    return unlessJoined(a, b, apart);
}

terminalchecks::Verdict CTerminalChecks::unlessJoined(S a, S b, const Verdict &apart) const
{
    // A default Verdict is Pass, which converts to false, so callers can chain `if (Verdict v =
    // ...) return v;`.
    return joined(a, b) ? Verdict{} : apart;
}

terminalchecks::Verdict CTerminalChecks::drivenPair(S a, S b) const
{
    // One name twice is an Error that keeps the dialog open; an unjoined pair is only a Question
    // the user may accept.
    return distinctJoined(a,
                          b,
                          terminalchecks::error(IDS_DLG_PAIR_SAME, kDrivenLow),
                          terminalchecks::question(IDS_DLG_DRIVEN_NOT_JOINED, kDrivenLow));
}

terminalchecks::Verdict CTerminalChecks::inputOutput(S a, S b, S c, S d, bool inputIsOutput) const
{
    using namespace terminalchecks;
    // Joining is checked before sameness, so an output pair of one name reaches the c == d check
    // only if joined(c, c) holds.
    if (Verdict v = unlessJoined(a, b, question(IDS_DLG_INPUT_NOT_JOINED, kInputLow)))
        return v;
    if (Verdict v = unlessJoined(c, d, question(IDS_DLG_OUTPUT_NOT_JOINED, kOutputLow)))
        return v;
    // samePair lets a swapped pair count as the same: input H1, H2 with output H2, H1 asks the
    // question.
    if (inputIsOutput && samePair(a, b, c, d))
        return question(IDS_DLG_INPUT_IS_OUTPUT);
    if (c == d)
        return question(IDS_DLG_OUTPUT_SAME, kOutputLow);
    return {};
}

terminalchecks::Verdict CTerminalChecks::TerminalPair(S a, S b) const
{
    return distinctJoined(a,
                          b,
                          terminalchecks::error(IDS_DLG_SAME_TERMINAL, kLowCombo),
                          terminalchecks::question(IDS_DLG_TERMINALS_NOT_JOINED, kLowCombo));
}

terminalchecks::Verdict CTerminalChecks::SURGTerminals(S a, S b) const
{
    // Unlike TerminalPair, an unjoined pair is an Error here, so the user cannot accept it.
    return distinctJoined(a,
                          b,
                          terminalchecks::error(IDS_DLG_SAME_TERMINAL, kLowCombo),
                          terminalchecks::error(IDS_DLG_SURGE_NOT_JOINED, kLowCombo));
}

terminalchecks::Verdict CTerminalChecks::TwoPairsCommon(S a, S b, S c, S d) const
{
    // The first terminal is compared with its own partner b as well, so a == b is an Error here
    // before inputOutput's joined checks run.
    if (terminalchecks::among(a, b, c, d))
        return terminalchecks::error(IDS_DLG_FIRST_TERMINAL_REPEATED, kInputHigh);
    return inputOutput(a, b, c, d, false);
}

terminalchecks::Verdict CTerminalChecks::LBALTerminals(S a, S b, S c, S d, S e) const
{
    using namespace terminalchecks;
    if (among(a, b, c, d, e))
        return error(IDS_DLG_FIRST_TERMINAL_REPEATED, kInputHigh);
    // b is checked against a too, but a == b has already fired above, so this catches b repeating
    // c, d or e; e takes part only in these repeat checks.
    if (among(b, a, c, d, e))
        return error(IDS_DLG_SECOND_TERMINAL_REPEATED, kInputLow);
    return inputOutput(a, b, c, d, false);
}

terminalchecks::Verdict CTerminalChecks::THDNTerminals(S a, S b, S c, S d) const
{
    // Only the input pair must be two names; inputOutput then also asks whether the output is the
    // input pair in either order.
    if (a == b)
        return terminalchecks::error(IDS_DLG_INPUT_SAME, kInputLow);
    return inputOutput(a, b, c, d, true);
}

terminalchecks::Verdict CTerminalChecks::GBALTerminals(
    S a1, S a2, S b1, S b2, S a3, S b3, S a4, S b4, S a5, S b5, L kept1, L kept2) const
{
    using namespace terminalchecks;
    // Names only, nothing joined: every rule is a plain comparison.
    const GroupRepeat group1 = groupRepeat(a1, a5, kept1);
    // Group 2 takes a2 as head and b5 as second entry with kept2, as group 1 takes a1, a5 and
    // kept1.
    const GroupRepeat group2 = groupRepeat(a2, b5, kept2);
    // Every condition and verdict is built when the array is initialised, and the loop returns the
    // first entry whose fires is true; table order is thus priority, with every Error ahead of any
    // Question.
    const struct
    {
        bool fires;
        Verdict verdict;
    } rules[] = {
        {a1 == b1, error(IDS_DLG_PAIR_SAME, kGroup1First)},
        {a2 == b2, error(IDS_DLG_PAIR_SAME, kGroup2First)},
        {a5 == b1, error(IDS_DLG_FIFTH_PAIR_REPEATS, kFifthPairFirst)},
        {b5 == b2, error(IDS_DLG_FIFTH_PAIR_REPEATS, kFifthPairSecond)},
        // A group's list holds a name twice: its second entry is its head,
        // or either is one of the names the step keeps past them (or those
        // repeat one another).
        {group1 != GroupRepeat::None,
         question(IDS_DLG_FIFTH_PAIR_SAME_AS_FIRST,
                  group1 == GroupRepeat::Second ? kFifthPairFirst : kGroup1First)},
        {group2 != GroupRepeat::None,
         question(IDS_DLG_FIFTH_PAIR_SAME_AS_FIRST,
                  group2 == GroupRepeat::Second ? kFifthPairSecond : kGroup2First)},
        {a3 == b3, question(IDS_DLG_MEASURED_SAME_Q, kGroup1Measured)},
        {a4 == b4, question(IDS_DLG_MEASURED_SAME_Q, kGroup2Measured)},
        {a1 == a2 && b1 == b2 && a5 == b5 && samePair(a3, b3, a4, b4),
         question(IDS_DLG_GROUPS_SAME, kGroup1First)},
    };
    for (const auto &rule : rules) {
        if (rule.fires)
            return rule.verdict;
    }
    return {};
}

CTerminalChecks::GroupRepeat CTerminalChecks::groupRepeat(S head, S second, L kept)
{
    using terminalchecks::contains;
    // An empty second name is never a repeat, so only the head and the kept names are compared;
    // e.g. head "A", second "B", kept {"C", "A"} gives Head at i = 1.
    if (!second.empty() && (second == head || contains(kept, second)))
        return GroupRepeat::Second;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // Each kept entry is compared with the head and with every later kept entry, so a
        // duplicate among the kept names is found at its first occurrence; the cost is quadratic
        // in kept.size().
        if (kept[i] == head
            || std::find(kept.begin() + std::ptrdiff_t(i) + 1, kept.end(), kept[i]) != kept.end())
            return GroupRepeat::Head;
    }
    return GroupRepeat::None;
}

terminalchecks::Verdict CTerminalChecks::LLTerminals(S a, S b, S c, S d, L list) const
{
    using namespace terminalchecks;
    if (among(a, b, c, d) || contains(list, a))
        return error(IDS_DLG_PRIMARY_REPEATED, kFirstPairHigh);
    if (c == d || contains(list, c))
        return error(IDS_DLG_SECONDARY_SAME, kSecondPairHigh);
    // The joined questions come only after the name Errors, so joining is asked about only for
    // names that passed those checks.
    if (Verdict v = unlessJoined(a, b, question(IDS_DLG_PRIMARY_NOT_JOINED, kFirstPairLow)))
        return v;
    return unlessJoined(c, d, question(IDS_DLG_SECONDARY_NOT_JOINED, kSecondPairLow));
}

terminalchecks::Verdict CTerminalChecks::LLUTerminals(S a, S b, S c, S d, bool secondPair) const
{
    using namespace terminalchecks;
    const Verdict primaryApart = question(IDS_DLG_PRIMARY_NOT_JOINED, kFirstPairLow);
    // Without a second pair, c and d are ignored and only the primary pair is checked.
    if (!secondPair)
        return distinctJoined(a, b, error(IDS_DLG_PRIMARY_REPEATED, kFirstPairHigh), primaryApart);
    if (among(a, b, c, d))
        return error(IDS_DLG_PRIMARY_REPEATED, kFirstPairHigh);
    if (among(c, a, b, d))
        return error(IDS_DLG_SECONDARY_REPEATED, kSecondPairHigh);
    // The secondary's joined check runs before the primary's, so an unjoined secondary is asked
    // about first.
    if (Verdict v = unlessJoined(c, d, question(IDS_DLG_SECONDARY_NOT_JOINED, kSecondPairLow)))
        return v;
    return unlessJoined(a, b, primaryApart);
}

terminalchecks::Verdict CTerminalChecks::ThreePairs(S a, S b, S c, S d, S e, S f) const
{
    using namespace terminalchecks;
    // The driven pair must be two joined names; the other two pairs are checked for joining before
    // sameness, so c == d reaches its question only when joined(c, c) holds.
    if (Verdict v = drivenPair(a, b))
        return v;
    if (Verdict v = unlessJoined(c, d, question(IDS_DLG_PRIMARY_NOT_JOINED, kFirstPairLow)))
        return v;
    if (Verdict v = unlessJoined(e, f, question(IDS_DLG_SECONDARY_NOT_JOINED, kSecondPairLow)))
        return v;
    if (c == d)
        return question(IDS_DLG_SECOND_PAIR_SAME_Q, kFirstPairLow);
    if (e == f)
        return question(IDS_DLG_THIRD_PAIR_SAME_Q, kSecondPairLow);
    if (samePair(c, d, e, f))
        return question(IDS_DLG_PAIRS_SAME_Q);
    return {};
}

terminalchecks::Verdict CTerminalChecks::VOCTerminals(S a, S b, S c, S d) const
{
    if (Verdict v = drivenPair(a, b))
        return v;
    // A measured pair that matches the driven pair in either order is asked about before c == d.
    if (terminalchecks::samePair(a, b, c, d))
        return terminalchecks::question(IDS_DLG_MEASURED_IS_DRIVEN);
    if (c == d)
        return terminalchecks::question(IDS_DLG_MEASURED_SAME_Q, kMeasuredLow);
    return {};
}

terminalchecks::Verdict CTerminalChecks::pairsApart(
    S a, S b, S c, S d, const PairMessages &ids) const
{
    using namespace terminalchecks;
    // Both pairs are tested for sameness first, as Errors, unlike ThreePairs, where sameness
    // follows the joined checks and is only a Question.
    if (a == b)
        return error(ids.firstSame, kFirstPairLow);
    if (c == d)
        return error(ids.secondSame, kSecondPairLow);
    if (Verdict v = unlessJoined(a, b, question(ids.firstNotJoined, kFirstPairLow)))
        return v;
    if (Verdict v = unlessJoined(c, d, question(ids.secondNotJoined, kSecondPairLow)))
        return v;
    if (samePair(a, b, c, d))
        return question(ids.samePairs, kSecondPairLow);
    return {};
}

terminalchecks::Verdict CTerminalChecks::TwoPairs(S a, S b, S c, S d) const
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

terminalchecks::Verdict CTerminalChecks::TRLTerminals(S a, S b, S c, S d) const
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
    // The outer loop runs over high, so the result is the first h with any joined low entry,
    // paired with the lowest such l; if high[0] joins nothing and high[1] joins low[2] and low[0],
    // the result is {1, 0}.
    for (size_t h = 0; h < high.size(); ++h) {
        for (size_t l = 0; l < low.size(); ++l) {
            if (joined(high[h], low[l]))
                return {int(h), int(l)};
        }
    }
    return {-1, -1};
}

terminalchecks::Verdict CTerminalChecks::joinedAcross(L high, L low, const Verdict &found) const
{
    // Either list empty refuses without a message before any joined() call.
    if (high.empty() || low.empty())
        return {Verdict::Refuse};
    const auto [h, l] = FirstJoined(high, low);
    // h < 0 only when nothing was found, since FirstJoined returns -1, -1 together.
    return h < 0 ? Verdict{} : terminalchecks::selecting(found, h, l);
}

terminalchecks::Verdict CTerminalChecks::HighLowJoinedMeasure(L high, L low) const
{
    return joinedAcross(high, low, terminalchecks::question(IDS_DLG_HIGH_LOW_JOINED_MEASURE));
}

terminalchecks::Verdict CTerminalChecks::HighLowLists(L high, L low) const
{
    using namespace terminalchecks;
    // A high/low join or an empty list stops here, before the winding check.
    if (Verdict v = joinedAcross(high, low, error(IDS_DLG_HIGH_LOW_JOINED)))
        return v;
    // A winding end alone in its list would leave the winding's other end
    // floating at a different potential.
    auto alone = [this](const CStringArray &list) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (!isWindingTerminal(list[i]))
                continue;
            bool partner = false;
            // j != i keeps a name from partnering itself; only winding terminals need a partner,
            // but any entry, core or screen included, can be one. {"W1a", "CORE"} gives 0 unless
            // W1a is joined to CORE.
            for (size_t j = 0; j < list.size() && !partner; ++j)
                partner = j != i && joined(list[i], list[j]);
            if (!partner)
                return int(i);
        }
        return -1;
    };
    // The high list is searched first; its index goes to select1138 and the low list's to
    // select1140.
    if (const int h = alone(high); h >= 0)
        return selecting(error(IDS_DLG_WINDING_END_ALONE), h, -1);
    if (const int l = alone(low); l >= 0)
        return selecting(error(IDS_DLG_WINDING_END_ALONE), -1, l);
    return {};
}

terminalchecks::Verdict CTerminalChecks::C2Terminals(
    L a, L b, L c, L d, bool joinedAB, bool joinedCD, bool joinedAD, bool joinedCB)
{
    // Static: it never calls joined(), and the four booleans carry the joining the dialog found.
    if (a.empty() || b.empty() || c.empty() || d.empty())
        return {Verdict::Refuse};
    // Either cross-match, a-b with c-d or a-d with c-b, asks the question.
    if ((joinedAB && joinedCD) || (joinedAD && joinedCB))
        return terminalchecks::question(IDS_DLG_LISTS_JOINED);
    return {};
}

std::vector<int> CTerminalChecks::JoinedPositions(L a, L b) const
{
    std::vector<int> positions;
    for (size_t i = 0; i < a.size(); ++i) {
        // Each index of a is pushed at most once, in ascending order, however many b entries it
        // joins.
        if (std::any_of(b.begin(), b.end(), [&](const std::string &n) { return joined(a[i], n); }))
            positions.push_back(int(i));
    }
    return positions;
}
