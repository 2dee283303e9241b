/*
 * Decides from the replies of a program read whether to take the program, ask again or give up. A
 * first reply with no byte that may be noise is taken alone. Otherwise a reply is taken once it
 * matches an earlier stored reply line for line, and each unmatched reply is kept for later
 * comparisons.
 */
#include "ProgramReplies.h"

#include "CodePage.h"

#include <algorithm>
#include <utility>

CProgramReplies::CProgramReplies(Judge judge)
    : m_judge(std::move(judge))
{}

CProgramReplies::Verdict CProgramReplies::Add(const CStringArray &reply,
                                              const CStringArray &program)
{
    ++m_count;
    // An empty program skips the judge. A program the judge rejects counts as a try but is not
    // stored for comparison.
    if (m_judge && !program.empty() && !m_judge(program))
        return disagreed();
    // A first reply that may hold noise falls through and is stored, so disagreed asks again
    // instead of refusing it.
    if (m_count == 1 && !MayHoldNoise(reply)) {
        m_program = program;
        return Verdict::Take;
    }
    if (std::find(m_replies.begin(), m_replies.end(), reply) != m_replies.end()) {
        m_program = program;
        return Verdict::Take;
    }
    m_replies.push_back(reply);
    return disagreed();
}

CProgramReplies::Verdict CProgramReplies::AddDamaged()
{
    ++m_count;
    return disagreed();
}

CProgramReplies::Verdict CProgramReplies::disagreed() const
{
    // What the first reply shows spoilt is refused at once, as one reply of
    // plain ASCII is taken at once.
    if (m_count == 1 && m_replies.empty())
        return Verdict::Damaged;
    // The count includes the current reply, so asking stops once kMostReplies replies have come in
    // without two agreeing.
    return m_count < kMostReplies ? Verdict::AskAgain : Verdict::Damaged;
}

bool CProgramReplies::MayHoldNoise(const CStringArray &lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const std::string &line) {
        return codepage::holdsANoiseByte(line);
    });
}
