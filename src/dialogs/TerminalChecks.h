#pragma once

#include "StringArrays.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The terminal validators of the parameter dialogs, free of widgets: each
// looks at the chosen names and says what the dialog must show. The first
// check that fires decides; the dialog (CCmTrDialog::Present) shows an error
// (stay in the dialog) or asks a question (No accepts, Yes goes back).
class CTerminalChecks
{
public:
    // Whether two terminals are joined through windings (CFixture::AreTerminalsJoined).
    using Joined = std::function<bool(const std::string &, const std::string &)>;

    // The combos the verdicts focus, by the ids the dialogs give them: the
    // low end of the high/low pair; the primary and secondary pairs; the
    // low end of the driven and of the measured pair; the input and output
    // pairs; the balance groups' first terminals, their measured pairs and
    // the optional fifth pair.
    static constexpr int kLowCombo = 1024;
    static constexpr int kFirstPairHigh = 1206;
    static constexpr int kFirstPairLow = 1207;
    static constexpr int kSecondPairHigh = 1070;
    static constexpr int kSecondPairLow = 1074;
    static constexpr int kDrivenLow = 1094;
    static constexpr int kMeasuredLow = 1112;
    static constexpr int kInputHigh = 1439;
    static constexpr int kInputLow = 1440;
    static constexpr int kOutputLow = 1442;
    static constexpr int kGroup1First = 1444;
    static constexpr int kGroup2First = 1028;
    static constexpr int kGroup1Measured = 1445;
    static constexpr int kGroup2Measured = 1029;
    static constexpr int kFifthPairFirst = 1027;
    static constexpr int kFifthPairSecond = 1030;

    struct Verdict
    {
        enum Kind { Pass, Error, Question, Refuse }; // Refuse: stay, no message
        Kind kind = Pass;
        int messageId = 0;
        int focusId = -1;
        // List-box items to select alone before the message (-1: none):
        // 1138 (the first selected list) and 1140 (the second).
        int select1138 = -1;
        int select1140 = -1;
        // Whether the verdict stops the check (anything but Pass).
        explicit operator bool() const { return kind != Pass; }
    };

    explicit CTerminalChecks(Joined joined)
        : m_joined(std::move(joined))
    {}

    using S = const std::string &;
    using L = const CStringArray &;

    Verdict TerminalPair(S a, S b) const;
    Verdict SURGTerminals(S a, S b) const;
    Verdict TwoPairsCommon(S a, S b, S c, S d) const;
    Verdict LBALTerminals(S a, S b, S c, S d, S e) const;
    Verdict THDNTerminals(S a, S b, S c, S d) const;
    // `kept1` and `kept2`: the names past the second of each group's list,
    // which the step keeps beside the two the window shows.
    Verdict GBALTerminals(
        S a1, S a2, S b1, S b2, S a3, S b3, S a4, S b4, S a5, S b5, L kept1 = {}, L kept2 = {})
        const;
    Verdict LLTerminals(S a, S b, S c, S d, L list) const;
    Verdict LLUTerminals(S a, S b, S c, S d, bool secondPair) const;
    Verdict ThreePairs(S a, S b, S c, S d, S e, S f) const;
    Verdict VOCTerminals(S a, S b, S c, S d) const;
    Verdict TwoPairs(S a, S b, S c, S d) const;
    Verdict TRLTerminals(S a, S b, S c, S d) const;
    Verdict HighLowJoinedMeasure(L high, L low) const;
    Verdict HighLowLists(L high, L low) const;
    // C2: `joinedAB` etc. are FindJoinedTerminals of the named list pairs,
    // which the dialog works out (it also selects in the list boxes).
    static Verdict C2Terminals(
        L a, L b, L c, L d, bool joinedAB, bool joinedCD, bool joinedAD, bool joinedCB);

    // The positions of the first high name joined to a low name (in the
    // high list's order, then the low list's); -1, -1 for none.
    std::pair<int, int> FirstJoined(L high, L low) const;
    // The positions of A's entries joined to at least one entry of B.
    std::vector<int> JoinedPositions(L a, L b) const;

private:
    // Where a balance group's list holds a name twice: none; its second
    // entry repeats the head or a name kept past it; else the head or the
    // kept names repeat.
    enum class GroupRepeat { None, Second, Head };
    static GroupRepeat groupRepeat(S head, S second, L kept);
    // Two pairs that must differ within themselves and from each other
    // (TwoPairs and TRLTerminals differ only in their messages).
    struct PairMessages
    {
        int firstSame;
        int secondSame;
        int firstNotJoined;
        int secondNotJoined;
        int samePairs;
    };
    Verdict pairsApart(S a, S b, S c, S d, const PairMessages &ids) const;
    // The rules many validators share, each Pass when it does not fire:
    // a pair of two names that must differ (`same`) and be joined (`apart`).
    Verdict distinctJoined(S a, S b, const Verdict &same, const Verdict &apart) const;
    // `apart` unless a and b are joined.
    Verdict unlessJoined(S a, S b, const Verdict &apart) const;
    // Refuse for an empty list, `found` selecting the first high and low
    // names joined to each other, Pass when none are.
    Verdict joinedAcross(L high, L low, const Verdict &found) const;
    // The driven pair of VOC and the three-pair dialogs.
    Verdict drivenPair(S a, S b) const;
    // The input pair a-b and the output pair c-d joined, the output not one
    // name; with `inputIsOutput` also the question whether they are one pair.
    Verdict inputOutput(S a, S b, S c, S d, bool inputIsOutput) const;
    bool joined(S a, S b) const { return m_joined(a, b); }
    Joined m_joined;
};
