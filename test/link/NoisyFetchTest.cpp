// A program fetched through the link, from the instrument and from the
// program server, with noise on one of its reply's lines, in one reply: the
// fetch gives the program held, or is refused as damaged with the open
// program unchanged. A reply that may hold noise is asked for again, and a
// program is taken only when two replies agree.
#include "AppContext.h"
#include "Document.h"
#include "LineNoise.h"
#include "LinkFixture.h"
#include "ProgramRead.h"
#include "ProgramReplies.h"
#include "RecordingDocumentViews.h"
#include "ScriptedDocumentDialogs.h"
#include "ScriptedLinkDialogs.h"
#include "StringIds.h"
#include "StubTestObject.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace noisyfetchtest {

using Fault = CKMSeriesSim::Fault;

class NoisyFetchTest : public LinkFixture
{
protected:
    void SetUp() override
    {
        TheApp().m_strIniPath = folder.File("Tessel.ini");
        doc = std::make_unique<Document>();
        doc->SetViews(&views);
        doc->SetDialogs(&dialogs);
        linkDialogs.partName = "TX1042";
    }

    // A program of its own open, saved: what a refused fetch leaves as it was.
    void OpenAnother()
    {
        doc->OnNewDocument();
        doc->m_strPartName = "TX1";
        doc->m_strFixture = "ADAPTER";
        doc->m_Fixture.AddConnection(1, "A", 'L', 1, 1);
        doc->m_TestContainer.AddTest(std::make_unique<CStubTestObject>("TRIM"), 0);
        doc->SetPathName(folder.File("TX1.kmp"));
        doc->SetModifiedFlag(false);
    }
    CStringArray Written() const
    {
        CStringArray lines;
        doc->WriteProgram(lines);
        return lines;
    }
    // What fetching `held` from the instrument or the server gives.
    ProgramRead Fetched(const CStringArray &held, bool server)
    {
        sim.SetProgram(held);
        sim.SetServerProgram("TX1042", held);
        return ProgramRead::Of(*doc, messages, [&] {
            return server ? doc->OnUploadFromServer() : doc->OnUploadFromInstrument();
        });
    }
    // The kind of noise named `name` on `framed`.
    static std::string Noisy(const std::string &framed, const std::string &name)
    {
        for (const LineNoise &noise : LineNoise::Kinds(framed, 11)) {
            if (noise.name == name)
                return noise.line;
        }
        ADD_FAILURE() << "no noise " << name;
        return framed;
    }
    // The reply line `index` of a program of `count` lines, framed as the
    // instrument or the server frames it.
    static std::string Framed(bool server, size_t index, size_t count, const std::string &line)
    {
        const char *flag = index == 0 ? ",1," : index + 1 == count ? ",2," : ",0,";
        return (server ? "S_PROG_E" : "A_PROG_E") + std::string(flag) + line;
    }
    // Reply `reply` (from 0) of the next fetch sends its line `index` as `text`.
    void Spoil(bool server, int reply, size_t index, const std::string &text)
    {
        Fault fault{Fault::Replaced, 0, 0, 1, reply, int(index)};
        fault.text = text;
        sim.SetFault(server ? "E_RQ_PROG_S" : "E_RQ_PROG_A", fault);
    }
    // The fetch gave the program held, or said it came damaged and left the
    // open program, its file, title and state as they were, acknowledging
    // nothing.
    void ExpectHeldOrDamaged(const ProgramRead &fetched,
                             const ProgramRead &clean,
                             bool server,
                             const CStringArray &before,
                             const std::string &title,
                             size_t acks)
    {
        if (fetched.ok) {
            EXPECT_EQ(fetched, clean);
            return;
        }
        EXPECT_EQ(messages.Ids(),
                  std::vector<int>{server ? IDS_SERVER_FETCH_DAMAGED : IDS_FETCH_DAMAGED});
        EXPECT_EQ(Written(), before);
        EXPECT_EQ(doc->GetPathName(), folder.File("TX1.kmp"));
        EXPECT_EQ(doc->GetTitle(), title);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(ReceivedWith(server ? "E_ACK_PROG_S" : "E_ACK_PROG_A").size(), acks);
    }

    TempFolder folder;
    RecordingDocumentViews views;
    ScriptedDocumentDialogs dialogs;
    ScriptedLinkDialogs linkDialogs;
    std::unique_ptr<Document> doc;
};

// The samples' names, known before the samples are read (they open files).
const char *const kSampleNames[] = {"KM4100",
                                    "KM4100Audit",
                                    "KM7100",
                                    "KM7100TextNotPrinted",
                                    "KM4100MadeElsewhere",
                                    "KM7100MadeElsewhere"};

// Which sample the property runs on.
class NoisyFetch : public NoisyFetchTest, public ::testing::WithParamInterface<size_t>
{
};

// Every reply line of the sample, each fetched twice with a kind of noise in
// one reply: the first reply, then the second (for a program of plain
// ASCII, taken from its first reply, both: the second with another kind).
// The kinds take turns, so that each meets every sample, both replies, the
// instrument and the server; every kind on every line is held to the same
// rule without the port in ProgramRepliesTest.
TEST_P(NoisyFetch, GivesTheHeldProgramOrComesDamaged)
{
    const NoiseSample sample = NoiseSample::All().at(GetParam());
    ASSERT_EQ(sample.name, kSampleNames[GetParam()]);
    TheApp().m_strTesterType = sample.model;
    sim.SetModel(sample.model);
    doc->OnNewDocument();
    const ProgramRead clean = Fetched(sample.lines, false);
    ASSERT_TRUE(clean.ok);
    const bool letters = CProgramReplies::MayHoldNoise(sample.lines);
    const size_t count = sample.lines.size();
    size_t turn = GetParam();
    for (size_t i = 0; i < count; ++i) {
        for (int reply = 0; reply < 2; ++reply, ++turn) {
            const bool server = turn % 2 == 1;
            const std::string framed = Framed(server, i, count, sample.lines[i]);
            const std::vector<LineNoise> kinds = LineNoise::Kinds(framed, 11);
            const LineNoise &noise = kinds[turn % kinds.size()];
            SCOPED_TRACE("line " + std::to_string(i) + " \"" + sample.lines[i] + "\", " + noise.name
                         + " in reply " + std::to_string(reply + 1)
                         + (server ? ", from the server" : ""));
            OpenAnother();
            const CStringArray before = Written();
            const std::string title = doc->GetTitle();
            const size_t acks = ReceivedWith(server ? "E_ACK_PROG_S" : "E_ACK_PROG_A").size();
            sim.ClearFaults();
            if (reply == 0 || letters) {
                Spoil(server, reply, i, noise.line);
            } else {
                const LineNoise &other = kinds[(turn + 1) % kinds.size()];
                Spoil(server, 0, i, noise.line);
                if (other.line != noise.line)
                    Spoil(server, 0, i, other.line);
            }
            ExpectHeldOrDamaged(Fetched(sample.lines, server), clean, server, before, title, acks);
        }
    }
    sim.ClearFaults();
}

std::string sampleName(const ::testing::TestParamInfo<size_t> &info)
{
    return kSampleNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Samples,
                         NoisyFetch,
                         ::testing::Range(size_t(0), std::size(kSampleNames)),
                         sampleName);

// A program of plain ASCII is asked for once; one made elsewhere with
// letters and tabs twice, taken as its file opens, with the file's warnings,
// and acknowledged once. Noise in one of its replies costs a third request.
TEST_F(NoisyFetchTest, ALetterIsTakenOnlyWhenTwoRepliesAgree)
{
    const std::vector<NoiseSample> samples = NoiseSample::All();
    for (const NoiseSample &sample : {samples.front(), samples.back()}) {
        SCOPED_TRACE(sample.name);
        TheApp().m_strTesterType = sample.model;
        sim.SetModel(sample.model);
        const bool letters = CProgramReplies::MayHoldNoise(sample.lines);
        std::string text;
        for (const std::string &line : sample.lines)
            text += line + "\r\n";
        Document file;
        file.OnNewDocument();
        const ProgramRead opened = ProgramRead::Of(
            file, messages, [&] { return file.OnOpenDocument(folder.Write("MADE.kmp", text)); });
        ASSERT_TRUE(opened.ok);
        for (const bool server : {false, true}) {
            const char *request = server ? "E_RQ_PROG_S" : "E_RQ_PROG_A";
            const char *ack = server ? "E_ACK_PROG_S" : "E_ACK_PROG_A";
            OpenAnother();
            sim.ClearReceived();
            EXPECT_EQ(Fetched(sample.lines, server), opened);
            EXPECT_EQ(ReceivedWith(request).size(), letters ? 2u : 1u);
            EXPECT_EQ(ReceivedWith(ack).size(), 1u);

            // A top bit flipped in the middle of the first line's text.
            OpenAnother();
            sim.ClearReceived();
            const std::string framed = Framed(server, 0, sample.lines.size(), sample.lines[0]);
            Spoil(server, 0, 0, Noisy(framed, "a middle byte's top bit flipped"));
            EXPECT_EQ(Fetched(sample.lines, server), opened);
            EXPECT_EQ(ReceivedWith(request).size(), 3u);
            EXPECT_EQ(ReceivedWith(ack).size(), 1u);
            sim.ClearFaults();
        }
    }
}

// Replies of which no two agree: the fetch comes damaged after the third,
// nothing is acknowledged and the open program stays.
TEST_F(NoisyFetchTest, RepliesThatNeverAgreeAreDamage)
{
    const NoiseSample sample = NoiseSample::All().back();
    TheApp().m_strTesterType = sample.model;
    sim.SetModel(sample.model);
    const size_t line = 6;
    const std::string framed = Framed(false, line, sample.lines.size(), sample.lines[line]);
    for (const char *kind : {"0xFE inserted at the start",
                             "0xFE 0xFF inserted in the middle",
                             "the first byte's top bit flipped"})
        Spoil(false, 0, line, Noisy(framed, kind));
    OpenAnother();
    const CStringArray before = Written();
    sim.ClearReceived();
    const ProgramRead fetched = Fetched(sample.lines, false);
    EXPECT_FALSE(fetched.ok);
    EXPECT_EQ(messages.Ids(), std::vector<int>{IDS_FETCH_DAMAGED});
    EXPECT_EQ(Written(), before);
    EXPECT_EQ(ReceivedWith("E_RQ_PROG_A").size(), 3u);
    EXPECT_TRUE(ReceivedWith("E_ACK_PROG_A").empty());
}

// The port lost, or a silence, in the second reply of a fetch ends it as it
// would in the first: one true box, the open program kept.
TEST_F(NoisyFetchTest, ASecondReplyEndsAsAFirstWould)
{
    const NoiseSample sample = NoiseSample::All().back();
    TheApp().m_strTesterType = sample.model;
    sim.SetModel(sample.model);
    struct Case
    {
        const char *name;
        Fault fault;
        int message;
    };
    const Case cases[] = {
        {"Silent", Fault{Fault::Silent, 0, 0, 1, 1}, IDS_NOTHING_RECEIVED},
        {"NotFound", Fault{Fault::NotFound, 0, 0, 1, 1}, IDS_FETCH_NOT_FOUND},
        {"Hangup", Fault{Fault::Hangup, 200, 0, 1, 1}, IDS_SERVER_FETCH_LOST},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sim.ClearFaults();
        sim.SetFault("E_RQ_PROG_S", c.fault);
        OpenAnother();
        const CStringArray before = Written();
        sim.ClearReceived();
        const ProgramRead fetched = Fetched(sample.lines, true);
        EXPECT_FALSE(fetched.ok);
        EXPECT_EQ(messages.Ids(), std::vector<int>{c.message});
        EXPECT_EQ(Written(), before);
        EXPECT_EQ(ReceivedWith("E_RQ_PROG_S").size(), 2u);
        EXPECT_TRUE(ReceivedWith("E_ACK_PROG_S").empty());
        if (sim.HasHungUp())
            break;
    }
}

// A step of a program made elsewhere with a long comment of the code page's
// letters: the rest of its line reads as a line of its own, which no step
// reads. Fetched from either, it is told as its file is (the section it
// fails), not as damaged, which no fetch would mend.
TEST_F(NoisyFetchTest, ALongCommentOnAStepIsToldAsItsFileIs)
{
    CStringArray lines = NoiseSample::All().front().lines;
    const auto step = std::find(lines.begin(), lines.end(), "TRIM, X, **********");
    ASSERT_NE(step, lines.end());
    *step += " ; " + std::string(250, 'x')
             + " Gr\xFC\xDF"
               "e";
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    const std::string path = folder.Write("LONG.kmp", text);
    Document file;
    file.OnNewDocument();
    const ProgramRead opened
        = ProgramRead::Of(file, messages, [&] { return file.OnOpenDocument(path); });
    ASSERT_FALSE(opened.ok);
    for (const bool server : {false, true}) {
        SCOPED_TRACE(server ? "server" : "instrument");
        OpenAnother();
        const CStringArray before = Written();
        EXPECT_EQ(Fetched(lines, server), opened);
        EXPECT_EQ(Written(), before);
    }
}

} // namespace noisyfetchtest
using noisyfetchtest::NoisyFetch;
using noisyfetchtest::NoisyFetchTest;
