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
    Verdict GBALTerminals(S a1, S a2, S b1, S b2, S a3, S b3, S a4, S b4, S a5, S b5) const;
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
    bool joined(S a, S b) const { return m_joined(a, b); }
    Joined m_joined;
};
