// The replies of one fetch of a program and what they give: a reply of
// plain ASCII is taken as it came, one that may hold noise only once a
// later reply agrees with it byte for byte. Every kind of noise on every
// line of a reply, in the first reply, in the second, or in both, read by
// the link's reader and its rule of agreeing replies: the fetch gives the
// program held, or comes damaged.
#include "ProgramReplies.h"
#include "AppContext.h"
#include "FedReplies.h"
#include "LineNoise.h"
#include "ProgramBytes.h"
#include "ScriptedMessageService.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace programrepliestest {

using Verdict = CProgramReplies::Verdict;
using Outcome = TesselLink::FetchOutcome;

const CStringArray kPlain = {"A_PROG_E,1,[Part]", "A_PROG_E,2,TX1"};
const CStringArray kLetters = {"A_PROG_E,1,[Part]",
                               "A_PROG_E,2,PR\xDC"
                               "F"};
const CStringArray kOtherLetters = {"A_PROG_E,1,[Part]", "A_PROG_E,2,PR\xDC\xFE"};
const CStringArray kTab = {"A_PROG_E,1,[Part]", "A_PROG_E,2,TX1\t"};

// The program's lines of a reply, without the frame.
CStringArray programOf(const CStringArray &reply)
{
    CStringArray lines;
    for (const std::string &line : reply)
        lines.push_back(line.substr(11));
    return lines;
}

// One reply of a sequence: read whole (its lines), or refused by the reader.
struct Reply
{
    bool whole;
    CStringArray lines;
};

struct SequenceCase
{
    const char *name;
    std::vector<Reply> replies;
    std::vector<Verdict> verdicts;
    CStringArray taken = {};
    bool judgeRefuses = false; // the judge refuses what holds 0xFE
};

void PrintTo(const SequenceCase &c, std::ostream *os)
{
    *os << c.name;
}

class ProgramReplies : public ::testing::TestWithParam<SequenceCase>
{
};

TEST_P(ProgramReplies, AgreeBeforeAnythingIsTaken)
{
    const SequenceCase &c = GetParam();
    CProgramReplies replies;
    if (c.judgeRefuses) {
        replies = CProgramReplies([](const CStringArray &lines) {
            return !CProgramReplies::MayHoldNoise(lines)
                   || lines.back().find('\xFE') == std::string::npos;
        });
    }
    ASSERT_EQ(c.replies.size(), c.verdicts.size());
    for (size_t i = 0; i < c.replies.size(); ++i) {
        const Reply &r = c.replies[i];
        EXPECT_EQ(r.whole ? replies.Add(r.lines, programOf(r.lines)) : replies.AddDamaged(),
                  c.verdicts[i])
            << "reply " << i + 1;
    }
    if (c.verdicts.back() == Verdict::Take) {
        EXPECT_EQ(replies.Program(), c.taken);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences,
    ProgramReplies,
    ::testing::Values(
        SequenceCase{"PlainAsciiAtOnce", {{true, kPlain}}, {Verdict::Take}, programOf(kPlain)},
        SequenceCase{"LettersOnceTwoAgree",
                     {{true, kLetters}, {true, kLetters}},
                     {Verdict::AskAgain, Verdict::Take},
                     programOf(kLetters)},
        SequenceCase{"ATabOnceTwoAgree",
                     {{true, kTab}, {true, kTab}},
                     {Verdict::AskAgain, Verdict::Take},
                     programOf(kTab)},
        // Noise in the first reply: the two after it agree.
        SequenceCase{"NoiseInTheFirstThenTwoPlain",
                     {{true, kLetters}, {true, kPlain}, {true, kPlain}},
                     {Verdict::AskAgain, Verdict::AskAgain, Verdict::Take},
                     programOf(kPlain)},
        // Noise in the second reply: the third agrees with the first.
        SequenceCase{"NoiseInTheSecond",
                     {{true, kLetters}, {true, kOtherLetters}, {true, kLetters}},
                     {Verdict::AskAgain, Verdict::AskAgain, Verdict::Take},
                     programOf(kLetters)},
        SequenceCase{"TheSecondRefusedTheThirdAgrees",
                     {{true, kLetters}, {false, {}}, {true, kLetters}},
                     {Verdict::AskAgain, Verdict::AskAgain, Verdict::Take},
                     programOf(kLetters)},
        SequenceCase{"NoTwoAgree",
                     {{true, kLetters}, {true, kOtherLetters}, {true, kTab}},
                     {Verdict::AskAgain, Verdict::AskAgain, Verdict::Damaged}},
        SequenceCase{"TheFirstRefusedAtOnce", {{false, {}}}, {Verdict::Damaged}},
        // A byte where no field holds one: damage at once, first; later, a
        // reply that agrees with none.
        SequenceCase{
            "TheJudgeRefusesTheFirst", {{true, kOtherLetters}}, {Verdict::Damaged}, {}, true},
        SequenceCase{"TheJudgeRefusesTwoThatAgree",
                     {{true, kLetters}, {true, kOtherLetters}, {true, kOtherLetters}},
                     {Verdict::AskAgain, Verdict::AskAgain, Verdict::Damaged},
                     {},
                     true}),
    [](const auto &info) { return std::string(info.param.name); });

// Which replies the noise spoils: the first, the second, or both (the
// second with another kind).
enum class Spoilt { First, Second, Both };

class NoisyReplies : public ::testing::TestWithParam<Spoilt>
{
protected:
    void SetUp() override
    {
        testenv::ResetApp();
        TheApp().m_strIniPath = folder.File("Tessel.ini");
    }
    void TearDown() override { testenv::ResetApp(); }

    TempFolder folder;
    ScriptedMessageService messages;
};

// Every line of every sample's reply, with every kind of noise, read by the
// link's reader and its rule of replies that agree: the program held, or
// damaged. Noise never repeats itself, so the spoilt reply is the only one
// so spoilt, and the replies after it come clean. With noise in the first
// reply, the two clean ones after it agree; in the second, the third agrees
// with the first; in two of three replies, none agree.
TEST_P(NoisyReplies, GiveTheHeldProgramOrComeDamaged)
{
    const Spoilt spoilt = GetParam();
    const char *const tag = "A_PROG_E";
    const size_t frame = std::string(tag).size() + 3;
    size_t cases = 0, taken = 0, askedAgain = 0;
    for (const NoiseSample &sample : NoiseSample::All()) {
        SCOPED_TRACE(sample.name);
        ASSERT_FALSE(sample.lines.empty());
        const std::string clean = fedreplies::Framed(tag, sample.lines);
        CStringArray cleanProgram, cleanReply;
        ASSERT_EQ(fedreplies::Read(clean, tag, cleanProgram, cleanReply), Outcome::Fetched);
        ASSERT_EQ(cleanProgram, sample.lines);
        // The clean reply and its program, read and judged once.
        const auto judge = [&](const CStringArray &lines) {
            return lines == sample.lines || CProgramBytes::HoldsOnlyItsBytes(lines);
        };
        ASSERT_TRUE(judge(sample.lines));
        const bool letters = CProgramReplies::MayHoldNoise(sample.lines);
        for (size_t i = 0; i < cleanReply.size(); ++i) {
            const std::vector<LineNoise> kinds = LineNoise::Kinds(cleanReply[i], frame);
            for (size_t k = 0; k < kinds.size(); ++k) {
                const auto spoil = [&](const LineNoise &noise) {
                    std::string bytes;
                    for (size_t j = 0; j < cleanReply.size(); ++j)
                        bytes += (j == i ? noise.line : cleanReply[j]) + "\r\n";
                    return bytes;
                };
                std::vector<std::string> replies;
                switch (spoilt) {
                case Spoilt::First:
                    replies = {spoil(kinds[k]), clean};
                    break;
                case Spoilt::Second:
                    replies = {clean, spoil(kinds[k]), clean};
                    break;
                case Spoilt::Both: {
                    // Another noise: never the same bytes again.
                    size_t other = (k + 1) % kinds.size();
                    while (other != k && kinds[other].line == kinds[k].line)
                        other = (other + 1) % kinds.size();
                    if (other == k)
                        continue;
                    replies = {spoil(kinds[k]), spoil(kinds[other]), clean};
                    break;
                }
                }
                size_t asked = 0;
                const auto ask = [&](CStringArray &program, CStringArray &reply) {
                    const std::string &bytes = replies[std::min(asked++, replies.size() - 1)];
                    if (bytes != clean)
                        return fedreplies::Read(bytes, tag, program, reply);
                    program = cleanProgram;
                    reply = cleanReply;
                    return Outcome::Fetched;
                };
                CStringArray lines;
                const Outcome outcome = TesselLink::AgreedProgram(ask, judge, lines);
                ++cases;
                askedAgain += asked > 1 ? 1 : 0;
                const std::string where
                    = "line " + std::to_string(i) + " \"" + cleanReply[i] + "\", " + kinds[k].name;
                if (outcome == Outcome::Fetched) {
                    ++taken;
                    EXPECT_EQ(lines, sample.lines) << where;
                    // What came spoilt is never taken alone.
                    EXPECT_TRUE(spoilt == Spoilt::Second ? asked == (letters ? 3u : 1u)
                                                         : asked >= 2)
                        << where << ": " << asked << " asked";
                } else {
                    EXPECT_EQ(outcome, Outcome::Damaged) << where;
                }
            }
        }
    }
    // Noise in one reply is mostly asked again and mended by the replies
    // after it; only what the first reply shows at once (a frame spoilt, a
    // control character, a byte where a field stands) ends the fetch there.
    switch (spoilt) {
    case Spoilt::First:
        EXPECT_GT(taken, cases / 2);
        EXPECT_GT(askedAgain, cases / 2);
        break;
    case Spoilt::Second:
        EXPECT_EQ(taken, cases);
        break;
    case Spoilt::Both:
        EXPECT_EQ(taken, 0u);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Replies,
                         NoisyReplies,
                         ::testing::Values(Spoilt::First, Spoilt::Second, Spoilt::Both),
                         [](const auto &info) {
                             return std::string(info.param == Spoilt::First    ? "First"
                                                : info.param == Spoilt::Second ? "Second"
                                                                               : "Both");
                         });

} // namespace programrepliestest
