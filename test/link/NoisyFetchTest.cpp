// A program fetched through the link, from the instrument and from the
// program server, with noise on one of its lines: refused as damaged with
// the open program unchanged, or taken as the program they hold.
#include "AppContext.h"
#include "Document.h"
#include "LineNoise.h"
#include "LinkFixture.h"
#include "ProgramRead.h"
#include "RecordingDocumentViews.h"
#include "ScriptedDocumentDialogs.h"
#include "ScriptedLinkDialogs.h"
#include "StringIds.h"
#include "StubTestObject.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace noisyfetchtest {

class NoisyFetch : public LinkFixture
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

    TempFolder folder;
    RecordingDocumentViews views;
    ScriptedDocumentDialogs dialogs;
    ScriptedLinkDialogs linkDialogs;
    std::unique_ptr<Document> doc;
};

// Each sample program, every line that holds its structure, each spoilt by
// one noise in its middle (0xFE 0xFF, a top bit, a tab, in turn), fetched
// from the instrument or from the server (each noise meets both): the
// simulator frames the spoilt line as the noise on the line leaves it. The
// fetch is refused as damaged, with the open program, its file and state
// unchanged and nothing acknowledged, or it takes the program held, with
// the messages of its clean fetch. The check the fetch runs is held to every
// noise of every such line in ProgramBytesTest.
TEST_F(NoisyFetch, IsRefusedOrTakesTheProgramHeld)
{
    size_t n = 0;
    for (const NoiseSample &sample : NoiseSample::All()) {
        SCOPED_TRACE(sample.name);
        TheApp().m_strTesterType = sample.model;
        sim.SetModel(sample.model);
        doc->OnNewDocument();
        const ProgramRead clean = Fetched(sample.lines, false);
        ASSERT_TRUE(clean.ok);
        ASSERT_TRUE(clean.messages.empty());
        for (size_t i = 0; i < sample.lines.size(); ++i) {
            const size_t from = LineNoise::StructureFrom(sample.lines, i);
            if (from == std::string::npos)
                continue;
            const std::vector<LineNoise> sampled = LineNoise::Sample(sample.lines[i], from);
            const LineNoise &noise = sampled[n % sampled.size()];
            const bool server = (n / 3) % 2 == 1;
            ++n;
            SCOPED_TRACE("line " + std::to_string(i) + " \"" + sample.lines[i] + "\", " + noise.name
                         + (server ? ", from the server" : ""));
            CStringArray noisy = sample.lines;
            noisy[i] = noise.line;
            OpenAnother();
            const CStringArray before = Written();
            const std::string title = doc->GetTitle();
            const char *ack = server ? "E_ACK_PROG_S" : "E_ACK_PROG_A";
            const size_t acks = ReceivedWith(ack).size();
            const ProgramRead fetched = Fetched(noisy, server);
            if (fetched.ok) {
                EXPECT_EQ(fetched, clean);
                continue;
            }
            EXPECT_EQ(messages.Ids(),
                      std::vector<int>{server ? IDS_SERVER_FETCH_DAMAGED : IDS_FETCH_DAMAGED});
            EXPECT_EQ(Written(), before);
            EXPECT_EQ(doc->GetPathName(), folder.File("TX1.kmp"));
            EXPECT_EQ(doc->GetTitle(), title);
            EXPECT_FALSE(doc->IsModified());
            EXPECT_EQ(ReceivedWith(ack).size(), acks);
        }
    }
}

// A step of a program made elsewhere with a long comment of the code page's
// letters: the rest of its line reads as a line of its own, which no step
// reads, and holds no noise. Fetched from either, it is told as its file is
// (the section it fails), not as damaged, which no fetch would mend.
TEST_F(NoisyFetch, ALongCommentOnAStepIsToldAsItsFileIs)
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
