/*
 * Tests CFirmProgDownload against the Conversation fixture, which supplies a simulated serial
 * peer, a main-window recorder, a progress recorder, a message recorder and a test clock. Most
 * tests build a download object, open its port, and script the peer's answers with
 * c.sim.On(command, reply). They then check the reply text, the damage flag, the message ids
 * shown, the lines sent and the elapsed test-clock time. The class's own readers and identity
 * queries are the only path to the peer, so each check here goes through them.
 */
#include "FirmProgDownload.h"

#include "FirmwareTestSupport.h"
#include "LanguagePack.h"

#include <gtest/gtest.h>

namespace firmprogdownloadtest {

using fwtest::Conversation;

class FirmProgDownloadTest : public ::testing::Test
{
protected:
    // Every test opens the simulator's slave port, so an empty path would make all later steps
    // meaningless.
    void SetUp() override { ASSERT_FALSE(c.sim.SlavePath().empty()); }

    // gtest builds a new fixture for each test, so simulator handlers, recorded messages and the
    // clock start fresh every time.
    Conversation c;
};

// The nested object built with argument 1 only changes the caption. Exactly two main-window
// switches means the inner object neither disabled nor re-enabled the window on its own.
TEST_F(FirmProgDownloadTest, TheMainWindowIsDisabledForTheLifeOfEveryObject)
{
    {
        CFirmProgDownload download;
        EXPECT_FALSE(c.mainWindow.enabled);
        EXPECT_EQ(c.progress.Log().caption, LoadString(91));
        EXPECT_EQ(c.progress.Log().statusTexts, std::vector<std::string>{LoadString(266)});
        EXPECT_FALSE(c.progress.Log().progressShown);
        {
            CFirmProgDownload selfTest(1);
            EXPECT_EQ(c.progress.Log().caption, LoadString(329));
        }
        EXPECT_FALSE(c.mainWindow.enabled) << "the first object still lives";
        ASSERT_TRUE(download.OpenPort());
    }
    EXPECT_TRUE(c.mainWindow.enabled);
    EXPECT_EQ(c.mainWindow.switches, 2);
    EXPECT_TRUE(c.progress.Log().destroyed);
    // The port opens again at 9600 once the object is gone, which shows its destructor released
    // the device.
    EXPECT_TRUE(CRS232::TestPort(c.sim.SlavePath(), "9600")) << "the port is closed";
}

TEST_F(FirmProgDownloadTest, CommandsGoOutExactlyAsWritten)
{
    CFirmProgDownload download;
    ASSERT_TRUE(download.OpenPort());
    download.SendLine(":RESET\n");
    download.SendLine("$RUN\r\n");
    // 13 is 7 bytes of ":RESET\n" plus 6 of "$RUN\r\n". SendLine adds, drops and translates no
    // bytes.
    ASSERT_TRUE(c.sim.WaitForReceived(13, 20000));
    EXPECT_EQ(c.sim.Received(), ":RESET\n$RUN\r\n");
}

TEST_F(FirmProgDownloadTest, AReplyEndsAtItsLineFeedOrItsCount)
{
    CFirmProgDownload download;
    ASSERT_TRUE(download.OpenPort());
    c.sim.On("ASK", "TARQUEN,KM7100,71000042,2.61\r\n");
    c.sim.On("ONE", "0");
    c.sim.On("RAW", "ABCDE");

    download.SendLine("ASK\n");
    // The identity reply is 30 bytes (28 characters plus CR LF), so the line feed ends the read
    // well before the count of 50.
    ASSERT_TRUE(download.ReadReply(50, 10));
    EXPECT_EQ(download.ReplyText(), "TARQUEN,KM7100,71000042,2.61\r\n");
    EXPECT_EQ(download.ReplyLength(), 30u);

    // One byte is a whole reply when one is asked for: the acknowledgements.
    download.SendLine("ONE\n");
    ASSERT_TRUE(download.ReadReply(1, 10));
    EXPECT_EQ(download.ReplyText(), "0");

    download.SendLine("RAW\n");
    ASSERT_TRUE(download.ReadReply(5, 10));
    EXPECT_EQ(download.ReplyText(), "ABCDE");

    // Without a line feed a longer read waits out its seconds.
    download.SendLine("RAW\n");
    const qint64 start = c.clock.NowMs();
    // A count of 10 against a 5-byte answer never completes. The read fails after its 3 seconds
    // but keeps the partial text.
    EXPECT_FALSE(download.ReadReply(10, 3));
    EXPECT_EQ(download.ReplyText(), "ABCDE");
    EXPECT_GE(c.clock.NowMs() - start, 3000);
    EXPECT_LT(c.clock.NowMs() - start, 5000);
}

// Both readers judge every byte of a reply alike: a zero byte, any other
// control character but the line end's, and a byte beyond ASCII were noise
// on the line. The next line, whole with a tab in it, is not damaged.
TEST_F(FirmProgDownloadTest, ALineHoldingAByteNoTextHoldsIsDamaged)
{
    CFirmProgDownload download;
    ASSERT_TRUE(download.OpenPort());
    // The same bad bytes go through both ReadLineSlow and ReadReply, so the two readers are held
    // to one rule.
    for (const bool slow : {false, true}) {
        const auto read
            = [&] { return slow ? download.ReadLineSlow(256, 20) : download.ReadReply(50, 10); };
        for (const char spoilt : {'\0', '\x01', '\x1B', '\x7F', '\xB1'}) {
            SCOPED_TRACE(std::string(slow ? "slow" : "reply") + " byte "
                         + std::to_string(static_cast<unsigned char>(spoilt)));
            c.sim.Send(std::string("ab") + spoilt + "c\r\n");
            ASSERT_TRUE(c.sim.WaitUntilSent(20000));
            // A damaged line is still a successful read; only ReplyDamaged reports the bad byte.
            EXPECT_TRUE(read());
            EXPECT_TRUE(download.ReplyDamaged());
            c.sim.Send("a\tb c\r\n");
            ASSERT_TRUE(c.sim.WaitUntilSent(20000));
            EXPECT_TRUE(read());
            EXPECT_EQ(download.ReplyText(), "a\tb c\r\n");
            EXPECT_FALSE(download.ReplyDamaged());
        }
    }
}

TEST_F(FirmProgDownloadTest, WaitsAndTimeOutsAreCountedInSecondsOfTheTestClock)
{
    CFirmProgDownload download;
    ASSERT_TRUE(download.OpenPort());
    qint64 start = c.clock.NowMs();
    // WaitSeconds runs on the test clock, so 15 seconds must pass on that clock, with up to 1.5
    // seconds of slack.
    EXPECT_TRUE(download.WaitSeconds(15));
    EXPECT_GE(c.clock.NowMs() - start, 15000);
    EXPECT_LT(c.clock.NowMs() - start, 16500);

    c.sim.SetSilent(true);
    start = c.clock.NowMs();
    download.SendLine("*IDN?\r\n");
    // With the peer silent, ReadReply times out after 10 seconds with empty text. The empty
    // message list shows it reports nothing itself, leaving any message to its callers.
    EXPECT_FALSE(download.ReadReply(50, 10));
    EXPECT_EQ(download.ReplyText(), "");
    EXPECT_GE(c.clock.NowMs() - start, 10000);
    EXPECT_LT(c.clock.NowMs() - start, 11500);
    EXPECT_TRUE(c.messages.Ids().empty());
}

TEST_F(FirmProgDownloadTest, ATimerThatCannotStartOffersRetryAndCancelFailsTheWait)
{
    // Before the port has opened there is no window for the timer.
    CFirmProgDownload download;
    // The first failed timer start is answered Retry and the second Cancel. This yields two 103
    // messages, and WaitSeconds then returns false.
    c.messages.Plan({IDRETRY, IDCANCEL});
    EXPECT_FALSE(download.WaitSeconds(1));
    EXPECT_EQ(c.messages.Ids(), (std::vector<int>{103, 103}));
    EXPECT_EQ(c.messages.Messages()[0].buttons, MsgButtons::RetryCancel);
    // ReadReply on the unopened object fails as well.
    EXPECT_FALSE(download.ReadReply(1, 1));
}

TEST_F(FirmProgDownloadTest, ReadLineSlowDropsBytesNoTextHoldsAndGivesUpAfterItsTries)
{
    CFirmProgDownload download;
    ASSERT_TRUE(download.OpenPort());
    // The literal is split so that the hex escape \xC3 does not absorb the following 'c' as
    // another hex digit.
    c.sim.Send("ab\xC3"
               "c\ntail");
    ASSERT_TRUE(c.sim.WaitUntilSent(20000));
    // ReadLineSlow drops 0xC3 and returns the rest up to the line feed, but marks the line
    // damaged.
    EXPECT_TRUE(download.ReadLineSlow(256, 20));
    EXPECT_EQ(download.ReplyText(), "abc\n");
    EXPECT_TRUE(download.ReplyDamaged()) << "the line lost a byte";

    // With a limit of 4, the bytes "tail" end the read even though no line feed arrives.
    EXPECT_TRUE(download.ReadLineSlow(4, 20)) << "four bytes fill the line";
    EXPECT_EQ(download.ReplyText(), "tail");
    EXPECT_FALSE(download.ReplyDamaged()) << "each line is judged on its own";

    const qint64 start = c.clock.NowMs();
    // Nothing is left on the line, so the read gives up once its 3 seconds have passed.
    EXPECT_FALSE(download.ReadLineSlow(256, 3));
    EXPECT_GE(c.clock.NowMs() - start, 3000);
}

// Identify returns 1 for an application, -1 for a boot loader and 0 on failure. Report decides
// whether a failure shows its message.
struct IdentityCase
{
    const char *name;
    const char *model;
    const char *reply; // null: no answer
    bool report;
    int expected;
    std::vector<int> messages;
};

TEST_F(FirmProgDownloadTest, IdentifyTellsTheApplicationFromTheBootLoader)
{
    // A boot loader is recognised from the text after the third comma, after blanks and a quote
    // are skipped. A KM7100 is the exception, recognised from BOOTLOADER after its model name, so
    // a reply that starts with that word counts as an application.
    const IdentityCase cases[] = {
        {"KM7100 application", "KM7100", "TARQUEN,KM7100,71000042,2.61\r\n", true, 1, {}},
        {"KM7100 boot loader", "KM7100", "TARQUEN,KM7100 BOOTLOADER,1.02\r\n", true, -1, {}},
        {"the word first is no boot loader", "KM7100", "BOOTLOADER 1.02\r\n", true, 1, {}},
        {"KM4100 application", "", "TARQUEN,KM4100,41000815,3.10\r\n", true, 1, {}},
        {"KMe boot loader", "", "TARQUEN,KMe,12,boot5.3\r\n", true, -1, {}},
        {"blanks before boot", "", "TARQUEN,KMe,12, \"boot5.3\r\n", true, -1, {}},
        {"nothing after the third comma", "", "TARQUEN,KMe,12,\r\n", true, 1, {}},
        {"no third comma", "", "TARQUEN,KMe,12\r\n", true, 0, {109}},
        {"no third comma, unreported", "", "TARQUEN,KMe,12\r\n", false, 0, {}},
        {"no answer", "", nullptr, true, 0, {108}},
        {"no answer, unreported", "KM7100", nullptr, false, 0, {}},
    };
    CFirmProgDownload download;
    ASSERT_TRUE(download.OpenPort());
    for (const IdentityCase &t : cases) {
        SCOPED_TRACE(t.name);
        c.sim.ClearHandlers();
        c.messages.Clear();
        c.sim.ClearReceived();
        // Only the query of the model is answered.
        if (t.reply)
            c.sim.On(std::string(t.model) == "KM7100" ? "*IDN?" : "$IDN", t.reply);
        EXPECT_EQ(download.Identify(t.report, t.model), t.expected);
        EXPECT_EQ(c.messages.Ids(), t.messages);
        // Each Identify call sends a bare CR LF before its query.
        EXPECT_EQ(c.sim.Received().substr(0, 2), "\r\n");
    }
}

// The serial is read from the first digit of the third field and capped at 12 characters. For
// example, "SN-12345678901234" yields "123456789012", while a single digit "7" is rejected with
// 264.
TEST_F(FirmProgDownloadTest, SerialNumberIsTheThirdFieldFromItsFirstDigit)
{
    const struct
    {
        const char *reply;
        bool ok;
        const char *serial;
        std::vector<int> messages;
    } cases[] = {
        {"TARQUEN,KM4100,41000815,3.10\r\n", true, "41000815", {}},
        {"TARQUEN,KM4100,SN-12345678901234,3.10\r\n", true, "123456789012", {}},
        {"TARQUEN,KM4100,7,3.10\r\n", false, "", {264}},
        {"TARQUEN,KM4100\r\n", false, "", {264}},
        {"TARQUEN,KM4100,SN\r\n", false, "", {264}},
        {nullptr, false, "", {108}},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.reply ? t.reply : "no answer");
        // A new object is built for each case, so no state carries over from the previous case.
        CFirmProgDownload download;
        ASSERT_TRUE(download.OpenPort());
        c.sim.ClearHandlers();
        c.messages.Clear();
        if (t.reply)
            c.sim.On("$IDN", t.reply);
        std::string serial;
        EXPECT_EQ(download.GetSerialNumberText(serial), t.ok);
        EXPECT_EQ(serial, t.serial);
        EXPECT_EQ(c.messages.Ids(), t.messages);
    }
}

TEST_F(FirmProgDownloadTest, HardwareRevision)
{
    CFirmProgDownload download;
    ASSERT_TRUE(download.OpenPort());
    // The KM7100 is asked after its hardware-access guard.
    c.sim.On(":HW:CPU:REV?", "12\r\n");
    std::string revision;
    // The true argument selects the KM7100 path, which asks ":HW:CPU:REV?" and keeps the digits
    // before CR LF.
    EXPECT_TRUE(download.GetHardwareRevisionText(revision, true));
    EXPECT_EQ(revision, "12");
    const auto lines = c.sim.ReceivedLines();
    ASSERT_GE(lines.size(), 2u);
    // The guard line must be the last one sent before the revision query.
    EXPECT_EQ(lines[lines.size() - 2], ":HAL:ALLOW 2468");
    download.Close();

    const struct
    {
        const char *reply;
        bool ok;
        const char *revision;
        std::vector<int> messages;
    } cases[] = {
        {"A_HARDWARE_E, 7\r\n", true, "7", {}},
        {"A_HARDWARE_E, 123\r\n", true, "123", {}},
        {"A_HARDWARE_E, 1234\r\n", true, "123", {}},
        {"A_HARDWARE_E, 7a\r\n", false, "", {252}},
        {"A_HARDWARE_E, none\r\n", false, "", {252}},
        {"A_HARDWARE_E 7\r\n", false, "", {109}},
        {"A_STAT,0,0\r\n", false, "", {109}},
        {nullptr, false, "", {108}},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.reply ? t.reply : "no answer");
        CFirmProgDownload other;
        ASSERT_TRUE(other.OpenPort());
        c.sim.ClearHandlers();
        c.messages.Clear();
        if (t.reply)
            c.sim.On("E_HARDWARE_A", t.reply);
        revision.clear();
        EXPECT_EQ(other.GetHardwareRevisionText(revision, false), t.ok);
        EXPECT_EQ(revision, t.revision);
        EXPECT_EQ(c.messages.Ids(), t.messages);
    }
}

TEST_F(FirmProgDownloadTest, CustomerNameFromFirmware232On)
{
    const std::string longName(40, 'N');
    const struct
    {
        const char *identity;
        std::string customer;
        bool ok;
        std::string name;
        std::vector<int> messages;
    } cases[] = {
        {"TARQUEN,KMe,12,2.31\r\n", "A_CUSTOMER_E, Acme\r\n", true, "unchanged", {}},
        {"TARQUEN,KMe,12,2.32\r\n",
         "A_CUSTOMER_E, Acme Windings Ltd\r\n",
         true,
         "Acme Windings Ltd",
         {}},
        {"TARQUEN,KMe,12,3.10\r\n",
         "A_CUSTOMER_E," + longName + "\r\n",
         true,
         longName.substr(0, 28),
         {}},
        {"TARQUEN,KMe,12,3.10\r\n", "A_CUSTOMER_E Acme\r\n", false, "unchanged", {253}},
        {"TARQUEN KMe\r\n", "A_CUSTOMER_E, Acme\r\n", false, "unchanged", {}},
        {"TARQUEN,KMe,12,3.10\r\n", "", false, "unchanged", {108}},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.identity + t.customer);
        CFirmProgDownload download;
        ASSERT_TRUE(download.OpenPort());
        c.sim.ClearHandlers();
        c.sim.ClearReceived();
        c.messages.Clear();
        c.sim.On("$IDN", t.identity);
        if (!t.customer.empty())
            c.sim.On("E_CUSTOMER_A", t.customer);
        std::string name = "unchanged";
        EXPECT_EQ(download.ReadCustomerName(name), t.ok);
        EXPECT_EQ(name, t.name);
        EXPECT_EQ(c.messages.Ids(), t.messages);
    }
    // The identity query and the customer query each go out as lines, so at least two are
    // recorded.
    EXPECT_TRUE(c.sim.ReceivedLines().size() >= 2);
}

TEST_F(FirmProgDownloadTest, AfterResetProgressEveryTimerMessageMovesTheBar)
{
    CFirmProgDownload download;
    ASSERT_TRUE(download.OpenPort());
    download.WaitSeconds(3);
    // Timer messages before ResetProgress leave the bar alone. From ResetProgress on, each one
    // moves the bar a step.
    EXPECT_EQ(c.progress.Log().steps, 0);
    download.ResetProgress();
    EXPECT_TRUE(c.progress.Log().progressShown);
    download.WaitSeconds(25);
    EXPECT_GE(c.progress.Log().steps, 25);
    // 25 steps of 5 pass the end of 0..100: the bar wraps.
    EXPECT_LT(c.progress.Log().position, 100);
}

TEST_F(FirmProgDownloadTest, ResetLineDropsWhatWasWaiting)
{
    CFirmProgDownload download;
    ASSERT_TRUE(download.OpenPort());
    c.sim.Send("stale\r\n");
    ASSERT_TRUE(c.sim.WaitUntilSent(20000));
    // ResetLine discards the unread "stale" line, so the silenced peer leaves the next read empty.
    download.ResetLine();
    c.sim.SetSilent(true);
    EXPECT_FALSE(download.ReadReply(50, 2));
    EXPECT_EQ(download.ReplyText(), "");
}

} // namespace firmprogdownloadtest
using firmprogdownloadtest::FirmProgDownloadTest;
