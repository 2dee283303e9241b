#pragma once

#include "StringArrays.h"

#include <cstddef>
#include <functional>
#include <vector>

// The replies to one fetch of a program, and what they give.
//
// The line protocol has no checksum: one reply cannot tell a byte that noise
// on the line put in (from 0x80, or a control character, the tab included)
// from a letter or a tab of the program's own. Noise does not repeat itself
// at the same place, so a reply that holds such a byte is taken only when a
// later reply agrees with it byte for byte; after kMostReplies replies of
// which no two agree, the fetch came damaged. A reply of plain printable
// ASCII is taken as it came. A reply the reader refused (a line lost, spoilt
// or out of order), or whose program the judge refuses (a byte where none of
// its fields may hold one), is damage at once when it comes first, and
// agrees with no other when it comes later.
class CProgramReplies
{
public:
    // Whether a program's lines, each as it came, hold only what its fields
    // may hold.
    using Judge = std::function<bool(const CStringArray &)>;
    enum class Verdict {
        Take,     // Program() is the program
        AskAgain, // the request goes out again
        Damaged,  // nothing is taken
    };
    static constexpr size_t kMostReplies = 3;

    explicit CProgramReplies(Judge judge = {});

    // A reply that the reader took whole: its lines as they came (framed),
    // and the program's lines it gives (none: no program).
    Verdict Add(const CStringArray &reply, const CStringArray &program);
    // A reply that the reader refused.
    Verdict AddDamaged();
    // The program taken, once Add has answered Take.
    const CStringArray &Program() const { return m_program; }

    // Whether lines hold a byte that noise on the line puts in.
    static bool MayHoldNoise(const CStringArray &lines);

private:
    // After a reply that agrees with none before it.
    Verdict disagreed() const;

    Judge m_judge;
    // The replies read whole so far, as they came.
    std::vector<CStringArray> m_replies;
    size_t m_count = 0;
    CStringArray m_program;
};
