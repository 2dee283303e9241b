// The firmware-download and self-test commands against the simulated
// instruments.
#include "FirmwareCommands.h"

#include "AppContext.h"
#include "BootLoaderSim.h"
#include "FirmwareTestSupport.h"
#include "KM7100FirmwareSim.h"
#include "KMSeriesSim.h"
#include "PackedTestFile.h"
#include "QtTestMain.h"
#include "ScriptedMessageService.h"
#include "SelfTestReport.h"
#include "StringIds.h"
#include "TestEnvironment.h"
#include "TesterModels.h"

#include <QtTest>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace firmwarecommandstest {
using fwtest::Conversation;

// Header, six data records and the closing records of a KM4100 firmware file.
PackedTestFile firmwareAbs()
{
    // Builds a header record, six data records and two closing records, in that order. The header
    // and closing bytes are written as given.
    PackedTestFile file;
    file.Record('0', {0x00, 0x00, 'k', 'm', 0x00});
    // Each data record r holds 16 + r bytes, so record lengths differ. Each record sits 0x40 above
    // the one before. Record 5, for example, has 21 bytes at 0x010140, running from 155 to 175.
    // The largest value, 5 * 31 + 20, stays below 256, so the uint8_t cast never wraps.
    for (uint32_t r = 0; r < 6; ++r) {
        std::vector<uint8_t> bytes;
        for (size_t i = 0; i < 16 + r; ++i)
            bytes.push_back(uint8_t(r * 31 + i));
        file.Data(0x010000 + r * 0x40, bytes);
    }
    file.Record('5', {0x00, 0x06, 0xF9});
    file.Record('8', {0x01, 0x00, 0x00, 0xFE});
    return file;
}

// A boot-loader image of version 5.4.
PackedTestFile bootImage()
{
    // Sixteen bytes from 1 to 16, given to one data record of the boot image.
    std::vector<uint8_t> sixteen;
    for (uint8_t i = 1; i <= 16; ++i)
        sixteen.push_back(i);
    // Record and Data are chained here: each call returns the file it was called on, so the whole
    // image is one expression. The data records go at four distinct addresses between the header
    // and the closing record.
    PackedTestFile file;
    file.Record('0', {0x00, 0x00, 0xFF})
        .Data(0x000600, {0xA5, 0x00, 0x08, 0x00})
        .Data(0x000800, {'b', 'o', 'o', 't', '5', '.', '4'})
        .Data(0x001000, sixteen)
        .Data(0x001100, {0xA, 0xB, 0xC})
        .Record('8', {0x00, 0x00, 0x00, 0xFF});
    return file;
}

// Reads the whole file as bytes, with no line-end translation, so tests can compare CR LF exactly.
// A path that was never written gives an empty string, because the failed stream inserts nothing.
// Tests that expect no report rely on this.
std::string readAll(const std::string &path)
{
    // Opened in binary so that CR LF pairs and zero bytes written by the command reach the
    // comparison unchanged.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Commands whose file dialogs answer `path`, recording the filters offered.
struct Commands
{
    // Both choosers return the same `path`. An empty path is the answer the cancelled-choice test
    // uses. Each lambda captures `this`, so a Commands must stay where it was built: a copy or
    // move would leave the choosers writing into the old object's lists.
    explicit Commands(const std::string &path)
    {
        // The open chooser records only its filter. Its title and folder arguments are ignored.
        commands.SetOpenChooser(
            [this, path](const QString &, const QString &, const QString &filter) {
                filters << filter;
                return path;
            });
        // The save chooser records the proposed file name as well as the filter. The self-test
        // tests compare that name with "SelfTest.txt" or "SelfTest.xml".
        commands.SetSaveChooser(
            [this, path](
                const QString &, const QString &proposal, const QString &filter, const QString &) {
                proposals << proposal;
                filters << filter;
                return path;
            });
    }
    // The command object under test. Its file windows are replaced by the two choosers above.
    CFirmwareCommands commands;
    // One entry per file window shown. An empty list proves that no file was asked for.
    QStringList filters;
    QStringList proposals;
};

using Faults = std::vector<std::pair<std::string, CKMSeriesSim::Fault>>;

// The self-test command on a KM4100 whose "$TST" is answered `reply` and
// whose customer name is `customer`, with `faults` on the requests they
// name.
struct TextSelfTest
{
    // The short form: a default customer reply, and at most one fault. An empty `faulted` means no
    // fault at all, so `fault` is then ignored.
    explicit TextSelfTest(const CKMSeriesSim::Lines &reply,
                          const std::string &faulted = std::string(),
                          const CKMSeriesSim::Fault &fault = {})
        : TextSelfTest(reply,
                       "A_CUSTOMER_E, Acme Windings",
                       faulted.empty() ? Faults() : Faults{{faulted, fault}})
    {}
    // Runs one whole self-test and keeps only its results in the fields below. The simulator and
    // the conversation end with the constructor, so a test reads nothing but these fields.
    TextSelfTest(const CKMSeriesSim::Lines &reply,
                 const std::string &customer,
                 const Faults &faults)
    {
        Conversation c;
        // The simulator is started and the application's port set to it before any script. The
        // command opens the port named in TheApp().
        CKMSeriesSim sim("KM4100");
        sim.Start();
        TheApp().m_strComPort = sim.SlavePath();
        // The simulator is tied to the conversation's clock before the command runs and untied
        // only after it has settled. The whole exchange, waits included, therefore runs under that
        // clock.
        c.clock.Watch(sim);
        sim.Script("E_CUSTOMER_A", {customer});
        sim.Script("$TST", reply);
        // Faults are set after the scripts, one per named request. A later fault on the same
        // request replaces nothing here, since each pair is set in turn.
        for (const auto &[request, fault] : faults)
            sim.SetFault(request, fault);
        // The save chooser answers this path. The file exists afterwards only if the command wrote
        // a report.
        const std::string path = c.folder.Path("SelfTest.txt");
        Commands cmd(path);
        // Runs the command synchronously. Settle then lets the simulator finish any replies still
        // pending before its received lines are read.
        cmd.commands.OnSelfTestResults();
        linktest::Settle(sim);
        c.clock.Unwatch(sim);
        messages = c.messages.Ids();
        proposals = cmd.proposals;
        // Empty when no report was written, as with a port lost before the file is created.
        report = readAll(path);
        mainWindowEnabled = c.mainWindow.enabled;
        // Counts the customer-name questions the command actually sent. One means a single
        // reading; two means the name was read a second time for comparison.
        for (const std::string &line : sim.ReceivedLines())
            customerReadings += line == "E_CUSTOMER_A" ? 1 : 0;
    }
    std::vector<int> messages;
    QStringList proposals;
    std::string report;
    bool mainWindowEnabled = false;
    int customerReadings = 0;
};
// Runs the self-test or the firmware download against a simulator with the
// faults given on the identity's questions, and holds what follows to one
// box, `message`: no file asked for, the main window enabled again.
void toldOnceAtTheIdentity(bool selfTest,
                           const std::vector<std::pair<std::string, CKMSeriesSim::Fault>> &faults,
                           int message)
{
    // A QVERIFY or QCOMPARE failing here returns only from this helper. Callers check
    // QTest::currentTestFailed() to stop their own loops.
    Conversation c;
    CKMSeriesSim sim("KM4100");
    QVERIFY(sim.Start());
    TheApp().m_strComPort = sim.SlavePath();
    c.clock.Watch(sim);
    // The same fault may be set on several requests, such as both identity questions.
    for (const auto &[command, fault] : faults)
        sim.SetFault(command, fault);
    // If a file window were ever shown it would answer this path. The empty filter list below is
    // the real check that none was.
    Commands cmd(c.folder.Path("never.abs"));
    // Only one of the two commands runs per call. Every fault set above therefore applies to that
    // command's identity questions alone.
    if (selfTest)
        cmd.commands.OnSelfTestResults();
    else
        cmd.commands.OnDownloadFirmware();
    c.clock.Unwatch(sim);
    // Exactly one message, and it must be the expected one. A second box, such as "no model",
    // would make the lists differ.
    QCOMPARE(c.messages.Ids(), std::vector<int>{message});
    QVERIFY(cmd.filters.isEmpty());
    QVERIFY(c.mainWindow.enabled);
}

} // namespace firmwarecommandstest

// Each slot runs a command against a simulated instrument and checks the messages shown, the files
// chosen and written, and the application state left behind.
class FirmwareCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // English is loaded once for the whole test case. Message ids are compared, and report texts
    // are English.
    void initTestCase() { testenv::LoadEnglish(); }
    // Resets TheApp() after each test. Port, tester type and link-busy state set by one test must
    // not reach the next.
    void cleanup() { testenv::ResetApp(); }

    // The rows show the rule the name check keeps: the model's prefix, then a number of four
    // digits, then ".abs", with letter case ignored. Three digits, a letter among the digits,
    // another model's prefix or another suffix are all refused.
    void numberedFileNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<std::string_view>("model");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("KM4100") << "/fw/km410312.abs" << CTesterModels::kKM4100 << true;
        QTest::newRow("KM4100 in capitals") << "/FW/KM410312.ABS" << CTesterModels::kKM4100 << true;
        QTest::newRow("KM4100 three digits")
            << "/fw/km41031.abs" << CTesterModels::kKM4100 << false;
        QTest::newRow("KM4100 letter among digits")
            << "/fw/km4103a2.abs" << CTesterModels::kKM4100 << false;
        QTest::newRow("KM4100 given a KMe file")
            << "/fw/kme0312.abs" << CTesterModels::kKM4100 << false;
        QTest::newRow("KMe") << "/fw/kme0312.abs" << CTesterModels::kKMe << true;
        QTest::newRow("KMe other suffix") << "/fw/kme0312.abx" << CTesterModels::kKMe << false;
    }

    void numberedFileNames()
    {
        QFETCH(QString, path);
        QFETCH(std::string_view, model);
        QFETCH(bool, accepted);
        // The model is passed as a std::string made from the string_view the table stores.
        QCOMPARE(CFirmwareCommands::IsNumberedFirmwareName(path.toStdString(), std::string(model)),
                 accepted);
    }

    // Two download paths exist. KM7100 and KM2100 take a sectioned *.kmfw file; KM4100 and KMe go
    // through the boot loader. The boot image sits next to the firmware, in the same folder, under
    // a fixed name for each model.
    void eachModelHasItsPathFilterAndBootImage()
    {
        using C = CFirmwareCommands;
        const std::string km7100(CTesterModels::kKM7100);
        const std::string km4100(CTesterModels::kKM4100);
        const std::string km2100(CTesterModels::kKM2100);
        const std::string kme(CTesterModels::kKMe);
        QCOMPARE(C::DownloadPath(km7100), C::Path::Sections);
        QCOMPARE(C::DownloadPath(km2100), C::Path::Sections);
        QCOMPARE(C::DownloadPath(km4100), C::Path::BootLoaderUpload);
        QCOMPARE(C::DownloadPath(kme), C::Path::BootLoaderUpload);
        QVERIFY(C::FirmwareFilter(km2100).contains("*.kmfw"));
        QVERIFY(C::FirmwareFilter(km4100).contains("km41*.abs"));
        QVERIFY(C::FirmwareFilter(kme).contains("kme*.abs"));
        QCOMPARE(C::BootImagePath("/fw/km410312.abs", km4100), std::string("/fw/bootkm41.abs"));
        QCOMPARE(C::BootImagePath("/fw/kme0312.abs", kme), std::string("/fw/bootkme.abs"));
    }

    // VersionAfterName reads the number after the name in the boot loader field. A letter after
    // the number is cut, and a field with no number, or an empty one, gives 0.
    void bootLoaderVersions_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<float>("version");
        QTest::newRow("plain") << "boot5.3" << 5.3f;
        QTest::newRow("letter cut") << "boot5.3b" << 5.3f;
        QTest::newRow("no number") << "boot" << 0.0f;
        QTest::newRow("empty") << "" << 0.0f;
    }

    void bootLoaderVersions()
    {
        QFETCH(QString, field);
        QFETCH(float, version);
        QCOMPARE(CFirmwareCommands::VersionAfterName(field.toStdString()), version);
    }

    // The sectioned path end to end. The KM7100 simulator answers on the conversation's simulator,
    // and the file is written in the temporary folder before the command chooses it.
    void theKM7100TakesItsSectionedFile()
    {
        firmwarecommandstest::Conversation c;
        CKM7100FirmwareSim instrument;
        instrument.Attach(c.sim);
        const fwtest::KmfwWriter writer = fwtest::FourSections();
        firmwarecommandstest::Commands cmd(c.folder.Write("Main.KMFW", writer.Text()));
        cmd.commands.OnDownloadFirmware();
        c.Settle();
        QCOMPARE(c.messages.Ids(), std::vector<int>{IDS_FIRMWARE_DONE});
        QCOMPARE(c.messages.Messages()[0].icon, MsgIcon::Information);
        // The first filter offered is the model's own, so the chooser opened with the *.kmfw
        // pattern.
        QVERIFY(cmd.filters.value(0).contains("*.kmfw"));
        // The identity is asked the line protocol's way first, which this
        // model's firmware conversation does not know; nothing else went wrong.
        for (const std::string &error : instrument.Errors())
            QCOMPARE(error, std::string("unknown request: $IDN"));
        // The flash must hold all four sections in this order. This checks both the content
        // written and the order of writing.
        QCOMPARE(instrument.Flash(), writer.Expected({"OTP", "MAIN", "GUI", "EXTMAIN"}));
        QVERIFY(c.mainWindow.enabled);
        // At least two switches of the main window, with it enabled at the end, show that it was
        // disabled during the download and enabled again.
        QVERIFY(c.mainWindow.switches >= 2);
    }

    // A firmware upload followed by the boot-loader update. The first box is answered OK and the
    // boot question Yes, so three boxes follow one another.
    void theKM4100TakesItsFirmwareAndThenTheNewerBootLoader()
    {
        firmwarecommandstest::Conversation c;
        CBootLoaderSim instrument(c.sim, {});
        // Capitals in the name: the test of the name ignores them.
        const std::string path
            = c.folder.Write("KM410312.ABS", firmwarecommandstest::firmwareAbs().Bytes());
        c.folder.Write("bootkm41.abs", firmwarecommandstest::bootImage().Bytes());
        // Answers are used in the order the boxes appear. A box with no planned answer would leave
        // the list shorter than the boxes shown.
        c.messages.Plan({IDOK, IDYES});
        firmwarecommandstest::Commands cmd(path);
        cmd.commands.OnDownloadFirmware();
        c.Settle();
        QCOMPARE(c.messages.Ids(),
                 (std::vector<int>{IDS_FIRMWARE_DONE, IDS_ASK_BOOT_UPDATE, IDS_FIRMWARE_DONE}));
        // The first "done" box is a warning, not information, as on the KM7100 path.
        QCOMPARE(c.messages.Messages()[0].icon, MsgIcon::Warning);
        QVERIFY(instrument.Errors().empty());
        QCOMPARE(instrument.AppVersion(), std::string("3.20"));
        QVERIFY(instrument.BootSectorCopied());
        // The tester type is read again after the upload: here the model the boot loader simulator
        // reports.
        QCOMPARE(TheApp().m_strTesterType, std::string("KM4100"));
        QVERIFY(c.mainWindow.enabled);
        // The link is no longer marked busy once the command ends, so other commands may use the
        // port.
        QVERIFY(!TheApp().m_bLinkBusy);
    }

    // Enter takes the question's default answer. The check that the default is No is what keeps
    // the older boot loader (5.3) in place against the 5.4 image.
    void enterAtTheBootLoaderQuestionKeepsTheBootLoader()
    {
        firmwarecommandstest::Conversation c;
        CBootLoaderSim instrument(c.sim, {});
        const std::string path
            = c.folder.Write("km410312.abs", firmwarecommandstest::firmwareAbs().Bytes());
        c.folder.Write("bootkm41.abs", firmwarecommandstest::bootImage().Bytes());
        c.messages.Plan({IDOK, ScriptedMessageService::kEnter});
        firmwarecommandstest::Commands cmd(path);
        cmd.commands.OnDownloadFirmware();
        c.Settle();
        QCOMPARE(c.messages.Ids(), (std::vector<int>{IDS_FIRMWARE_DONE, IDS_ASK_BOOT_UPDATE}));
        QCOMPARE(c.messages.Messages()[1].defaultAnswer, int(IDNO));
        QVERIFY(!instrument.BootSectorCopied());
        QCOMPARE(instrument.BootVersion(), std::string("5.3"));
    }

    // A model that cannot be read after the upload falls back to CTesterModels::kDefault, whatever
    // type was set before. The upload is still reported as done.
    void aGarbledModelAfterTheUploadMakesTheTesterAKM7100()
    {
        firmwarecommandstest::Conversation c;
        CBootLoaderSim::Settings settings;
        settings.newModel = "K#41?0";
        CBootLoaderSim instrument(c.sim, settings);
        TheApp().m_strTesterType = CTesterModels::kKM4100;
        firmwarecommandstest::Commands cmd(
            c.folder.Write("km410312.abs", firmwarecommandstest::firmwareAbs().Bytes()));
        cmd.commands.OnDownloadFirmware();
        c.Settle();
        QCOMPARE(c.messages.Ids(), std::vector<int>{IDS_FIRMWARE_DONE});
        QCOMPARE(TheApp().m_strTesterType, std::string(CTesterModels::kDefault));
        QVERIFY(!TheApp().m_bLinkBusy);
    }

    // No bootkm41.abs is written, so the command stops after the firmware and never asks the boot
    // question.
    void withoutABootImageTheCommandEndsAfterTheFirmware()
    {
        firmwarecommandstest::Conversation c;
        CBootLoaderSim instrument(c.sim, {});
        firmwarecommandstest::Commands cmd(
            c.folder.Write("km410312.abs", firmwarecommandstest::firmwareAbs().Bytes()));
        cmd.commands.OnDownloadFirmware();
        c.Settle();
        QCOMPARE(c.messages.Ids(), std::vector<int>{IDS_FIRMWARE_DONE});
        QVERIFY(!instrument.BootSectorCopied());
    }

    // The name check runs before any transfer. A refused name sends no data packet at all, and the
    // window is enabled again.
    void aFileNotNamedForTheModelIsRefused()
    {
        firmwarecommandstest::Conversation c;
        CBootLoaderSim instrument(c.sim, {});
        firmwarecommandstest::Commands cmd(
            c.folder.Write("km41new.abs", firmwarecommandstest::firmwareAbs().Bytes()));
        cmd.commands.OnDownloadFirmware();
        c.Settle();
        QCOMPARE(c.messages.Ids(), std::vector<int>{IDS_FIRMWARE_FILE_NAME});
        QCOMPARE(instrument.DataPackets(), 0);
        QVERIFY(c.mainWindow.enabled);
    }

    // An empty answer from the chooser counts as a cancel. The window was shown once, which is why
    // one filter is recorded, but no box follows.
    void aCancelledFileChoiceDoesNothing()
    {
        firmwarecommandstest::Conversation c;
        CBootLoaderSim instrument(c.sim, {});
        firmwarecommandstest::Commands cmd("");
        cmd.commands.OnDownloadFirmware();
        c.Settle();
        QVERIFY(c.messages.Ids().empty());
        QCOMPARE(cmd.filters.size(), 1);
        QVERIFY(c.mainWindow.enabled);
    }

    // Nothing answers on the link. Each command gives its own "no model" box and asks for no file.
    // Both run before the single Settle, so their boxes keep their order.
    void noModelAnswerEndsBothCommands()
    {
        firmwarecommandstest::Conversation c; // nothing answers
        firmwarecommandstest::Commands cmd(c.folder.Path("never.kmfw"));
        cmd.commands.OnDownloadFirmware();
        cmd.commands.OnSelfTestResults();
        c.Settle();
        QCOMPARE(c.messages.Ids(),
                 (std::vector<int>{IDS_FIRMWARE_NO_MODEL, IDS_SELF_TEST_NO_MODEL}));
        QVERIFY(cmd.filters.isEmpty());
        QVERIFY(c.mainWindow.enabled);
    }

    // An identity that came spoilt, by a top bit flipped or a control
    // character, is told as damage, not as an instrument that does not
    // answer, and no file is asked for.
    void aSpoiltIdentityIsToldAsDamage()
    {
        // Each of the two commands is tried with each of the two spoilings named above. Both
        // identity questions carry the fault, so whichever one the command asks is spoilt.
        for (const bool selfTest : {false, true}) {
            for (const int bits : {0x80, 0x30}) {
                const CKMSeriesSim::Fault spoilt{
                    CKMSeriesSim::Fault::Flipped, 12, 0, -1, 0, -1, bits};
                firmwarecommandstest::toldOnceAtTheIdentity(
                    selfTest, {{"$IDN", spoilt}, {"*IDN?", spoilt}}, IDS_MODEL_ANSWER_DAMAGED);
                // Stops at the first failure. The helper's QVERIFY only returned from the helper,
                // so the loop would otherwise go on and report failures again.
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // A port lost while either command asks the instrument who it is is
    // told once: no second box that it named no model, and no file asked for.
    void aPortLostAtTheIdentityIsToldOnce()
    {
        // Only "$IDN" hangs up, since it is the identity question asked first. The lost port must
        // stop the command before a second question or a "no model" box.
        for (const bool selfTest : {false, true}) {
            firmwarecommandstest::toldOnceAtTheIdentity(
                selfTest, {{"$IDN", {CKMSeriesSim::Fault::Hangup, 0}}}, IDS_PORT_LOST);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // --- Self-test ------------------------------------------------------------------

    void aTextReportGetsItsHeaderAndTheInstrumentsText()
    {
        // The instrument's last line, marked $TXT, is replaced in the report by the command's own
        // verdict line. The other lines are kept and ended with CR LF.
        const firmwarecommandstest::TextSelfTest t({"Relay check ... PASS", "$TXT All tests PASS"});
        QCOMPARE(t.messages, (std::vector<int>{IDS_SELF_TEST_STARTING, IDS_SELF_TEST_PASSED}));
        QCOMPARE(t.proposals, QStringList{"SelfTest.txt"});
        // The header starts the file and is followed by the date and time. The instrument's lines
        // come after the customer name.
        QVERIFY(t.report.starts_with("Tarquen Self-test Results File\r\nDate & Time: "));
        for (const char *line : {"Unit Type: KM4100, Serial Number: 041207\r\n",
                                 "Firmware Version: 3.20\r\n",
                                 "Customer Name: Acme Windings\r\n",
                                 "Relay check ... PASS\r\n$TXT Self-Test PASS\r\n"})
            QVERIFY2(t.report.find(line) != std::string::npos, line);
        QVERIFY(t.mainWindowEnabled);
    }

    void aTextReportThatNeverEndsIsReportedAsNotRead()
    {
        // No $TXT line ever comes, so the wait ends without a verdict. The report keeps what came
        // and ends with the error text, with no line end after it.
        const firmwarecommandstest::TextSelfTest t({"Relay check ... PASS"});
        QCOMPARE(t.messages, (std::vector<int>{IDS_SELF_TEST_STARTING, IDS_SELF_TEST_NOT_READ}));
        QVERIFY(t.report.ends_with("Relay check ... PASS\r\nError reading test results"));
    }

    // The header's readings of a text report, each answer spoilt on its way
    // (a top bit flipped in the value, a control character in its place) or
    // the port lost in its wait: no spoilt value is written as the
    // instrument's, and the user is told once.
    void aSpoiltOrLostHeaderReadingIsToldOnce_data()
    {
        using Fault = CKMSeriesSim::Fault;
        // One row per header reading. Each row names the request spoilt, how many of its readings
        // pass unharmed first, the fault kind, the byte it hits, the bits flipped and the messages
        // expected.
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("bits");
        QTest::addColumn<std::vector<int>>("messages");
        // "$IDN" is asked for the model, the version, then by the customer
        // name's reading and by the serial number's: "TARQUEN, KM4100,
        // 041207, 3.20". "A_CUSTOMER_E, Acme Windings", "A_HARDWARE_E, 100".
        const std::vector<int> customer
            = {IDS_SELF_TEST_STARTING, IDS_BAD_CUSTOMER, IDS_SELF_TEST_PASSED};
        // A spoilt revision or serial number ends the self-test after that one box, with no
        // verdict.
        const std::vector<int> revision = {IDS_SELF_TEST_STARTING, IDS_BAD_REVISION};
        const std::vector<int> serial = {IDS_SELF_TEST_STARTING, IDS_BAD_SERIAL};
        // A top bit flipped in the name makes a letter of the code page: the
        // name is read again, and the two replies differ.
        QTest::newRow("customer name, top bit")
            << "E_CUSTOMER_A" << 0 << int(Fault::Flipped) << 16 << 0x80 << customer;
        QTest::newRow("customer name, control character")
            << "E_CUSTOMER_A" << 0 << int(Fault::Flipped) << 16 << 0x68 << customer;
        QTest::newRow("customer name's version, top bit")
            << "$IDN" << 2 << int(Fault::Flipped) << 26 << 0x80 << customer;
        QTest::newRow("hardware revision, control character")
            << "E_HARDWARE_A" << 0 << int(Fault::Flipped) << 14 << 0x30 << revision;
        QTest::newRow("hardware revision, top bit")
            << "E_HARDWARE_A" << 0 << int(Fault::Flipped) << 16 << 0x80 << revision;
        QTest::newRow("serial number, top bit")
            << "$IDN" << 3 << int(Fault::Flipped) << 20 << 0x80 << serial;
        QTest::newRow("serial number, control character")
            << "$IDN" << 3 << int(Fault::Flipped) << 20 << 0x30 << serial;
        // A port lost at any header reading gives the lost-port box alone after the starting box,
        // with no separate box for the reading.
        const std::vector<int> lost = {IDS_SELF_TEST_STARTING, IDS_PORT_LOST};
        QTest::newRow("lost at the customer name's version")
            << "$IDN" << 2 << int(Fault::Hangup) << 0 << 0 << lost;
        QTest::newRow("lost at the customer name")
            << "E_CUSTOMER_A" << 0 << int(Fault::Hangup) << 0 << 0 << lost;
        QTest::newRow("lost at the hardware revision")
            << "E_HARDWARE_A" << 0 << int(Fault::Hangup) << 0 << 0 << lost;
        QTest::newRow("lost at the serial number")
            << "$IDN" << 3 << int(Fault::Hangup) << 0 << 0 << lost;
    }
    void aSpoiltOrLostHeaderReadingIsToldOnce()
    {
        QFETCH(QString, request);
        QFETCH(int, skip);
        QFETCH(int, kind);
        QFETCH(int, at);
        QFETCH(int, bits);
        QFETCH(std::vector<int>, messages);
        // The brace fields are set by position up to `skip`. The bits go in by name after, since
        // the row's bits do not come at that position.
        CKMSeriesSim::Fault fault{CKMSeriesSim::Fault::Kind(kind), at, 0, 1, skip};
        fault.bits = bits;
        const firmwarecommandstest::TextSelfTest t(
            {"Relay check ... PASS", "$TXT All tests PASS"}, request.toStdString(), fault);
        QCOMPARE(t.messages, messages);
        // Whatever was written holds only what came whole.
        for (const char c : t.report)
            QVERIFY2(c == '\r' || c == '\n' || (c >= ' ' && c < 0x7F), t.report.c_str());
        // For each reading, either its label is absent or the whole correct line is present. A
        // label with a damaged value is never allowed.
        for (const char *line : {"Serial Number: 041207\r\n", "CPU Hardware Revision: 100\r\n"}) {
            // The label is everything before the colon, e.g. "Serial Number".
            const std::string label = std::string(line).substr(0, std::string(line).find(':'));
            QVERIFY2(t.report.find(label) == std::string::npos
                         || t.report.find(line) != std::string::npos,
                     t.report.c_str());
        }
        // The customer line may be empty, when the name was refused, or correct. An empty report
        // covers the lost-port rows, which write no file.
        QVERIFY(t.report.find("Customer Name: \r\n") != std::string::npos
                || t.report.find("Customer Name: Acme Windings\r\n") != std::string::npos
                || t.report.empty());
        QVERIFY(t.mainWindowEnabled);
    }

    // The customer name is a text the instrument keeps, and may hold the
    // code page's letters: a reply with a byte from 0x80 in the name is read
    // a second time and the name taken, as sent, only when both replies are
    // the same; a plain reply is read once. Noise in either reply leaves the
    // name out of the report, told once; what no name holds (a control
    // character, a byte from 0x80 in or after the tag) is told at once, and
    // a port lost in the second reading as in the first.
    void aCustomerNameWithLettersIsTakenWhenTwoReadingsAgree_data()
    {
        using Fault = CKMSeriesSim::Fault;
        // The whole reply line the simulator sends for "E_CUSTOMER_A", tag included.
        QTest::addColumn<QByteArray>("customer");
        // The fault on "E_CUSTOMER_A" (-1: none), the byte it hits, the
        // readings it lets pass and the line Replaced sends.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("skip");
        QTest::addColumn<QByteArray>("noise");
        // How many times the command is expected to ask for the customer name: 1 for a plain reply
        // or a refusal at once, 2 when the name was read again.
        QTest::addColumn<int>("readings");
        QTest::addColumn<std::vector<int>>("messages");
        // The name expected after "Customer Name: ". It is empty when the name is refused.
        QTest::addColumn<QByteArray>("written");
        // \xC9TUDES \xC9LECTRIQUES in Windows-1252.
        const QByteArray letters = "A_CUSTOMER_E, \xC9TUDES \xC9LECTRIQUES";
        const QByteArray plain = "A_CUSTOMER_E, Acme Windings";
        const int replaced = int(Fault::Replaced);
        const int flipped = int(Fault::Flipped);
        const std::vector<int> taken = {IDS_SELF_TEST_STARTING, IDS_SELF_TEST_PASSED};
        const std::vector<int> refused
            = {IDS_SELF_TEST_STARTING, IDS_BAD_CUSTOMER, IDS_SELF_TEST_PASSED};
        // A kind of -1 means no fault. The row's `at`, `skip` and `noise` are then not used.
        QTest::newRow("plain") << plain << -1 << 0 << 0 << QByteArray() << 1 << taken
                               << QByteArray("Acme Windings");
        QTest::newRow("letters") << letters << -1 << 0 << 0 << QByteArray() << 2 << taken
                                 << QByteArray("\xC9TUDES \xC9LECTRIQUES");
        // Replaced sends `noise` in place of the first reply only. The two replies then differ, so
        // the name is refused after two readings. The literal is split so that the hex escape
        // cannot take the letter after it as another digit.
        QTest::newRow("letters, a byte inserted in the first")
            << letters << replaced << 0 << 0
            << QByteArray("A_CUSTOMER_E, \xC9TUDES \xC9L\xC9"
                          "ECTRIQUES")
            << 2 << refused << QByteArray();
        // With skip 1 the first reply passes whole and the second is replaced. The two still
        // differ.
        QTest::newRow("letters, a byte replaced in the second")
            << letters << replaced << 0 << 1
            << QByteArray("A_CUSTOMER_E, \xC9TUDES \xC9LECTR\xC9QUES") << 2 << refused
            << QByteArray();
        QTest::newRow("letters, a top bit flipped in the second")
            << letters << flipped << 16 << 1 << QByteArray() << 2 << refused << QByteArray();
        // A flipped top bit makes a plain reply look like one with letters, so it is read again.
        // The second, unspoilt reply then differs.
        QTest::newRow("plain, a top bit flipped in the name")
            << plain << flipped << 16 << 0 << QByteArray() << 2 << refused << QByteArray();
        QTest::newRow("plain, a tab inserted in the first")
            << plain << replaced << 0 << 0 << QByteArray("A_CUSTOMER_E, Acme\tWindings") << 2
            << refused << QByteArray();
        // A control character is refused at once, with no second reading.
        QTest::newRow("letters, a control character")
            << letters << replaced << 0 << 0
            << QByteArray("A_CUSTOMER_E, \xC9TUDES \x05\xC9LECTRIQUES") << 1 << refused
            << QByteArray();
        QTest::newRow("letters, a top bit flipped in the tag")
            << letters << flipped << 3 << 0 << QByteArray() << 1 << refused << QByteArray();
        QTest::newRow("letters, a byte inserted before the comma")
            << letters << replaced << 0 << 0
            << QByteArray("A_CUSTOMER_E\xE9, \xC9TUDES \xC9LECTRIQUES") << 1 << refused
            << QByteArray();
        // The lost-port box replaces the refusal, and the report is not written.
        QTest::newRow("letters, port lost in the second reading")
            << letters << int(Fault::Hangup) << 0 << 1 << QByteArray() << 2
            << std::vector<int>{IDS_SELF_TEST_STARTING, IDS_PORT_LOST} << QByteArray();
    }
    void aCustomerNameWithLettersIsTakenWhenTwoReadingsAgree()
    {
        QFETCH(QByteArray, customer);
        QFETCH(int, kind);
        QFETCH(int, at);
        QFETCH(int, skip);
        QFETCH(QByteArray, noise);
        QFETCH(int, readings);
        QFETCH(std::vector<int>, messages);
        QFETCH(QByteArray, written);
        firmwarecommandstest::Faults faults;
        // Only a row with a fault adds one. Otherwise the self-test runs with no fault at all.
        if (kind >= 0) {
            CKMSeriesSim::Fault fault{CKMSeriesSim::Fault::Kind(kind), at, 0, 1, skip};
            fault.text = noise.toStdString();
            faults.emplace_back("E_CUSTOMER_A", fault);
        }
        const firmwarecommandstest::TextSelfTest t(
            {"Relay check ... PASS", "$TXT All tests PASS"}, customer.toStdString(), faults);
        QCOMPARE(t.messages, messages);
        QCOMPARE(t.customerReadings, readings);
        // A lost port leaves no file, so readAll gives an empty string. Otherwise the customer
        // line must stand whole between two line ends.
        if (messages.back() == IDS_PORT_LOST)
            QCOMPARE(t.report, std::string());
        else
            QVERIFY2(t.report.find("\r\nCustomer Name: " + written.toStdString() + "\r\n")
                         != std::string::npos,
                     t.report.c_str());
        QVERIFY(t.mainWindowEnabled);
    }

    // KM7100 path: the report comes as XML and is kept as sent, apart from line ends. The verdict
    // is read from the overallpass element.
    void anXmlReportIsKeptAsSentAndItsVerdictRead_data()
    {
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("message");
        QTest::newRow("pass") << "Pass" << IDS_SELF_TEST_PASSED;
        QTest::newRow("fail") << "Fail" << IDS_SELF_TEST_NOT_PASSED;
    }

    void anXmlReportIsKeptAsSentAndItsVerdictRead()
    {
        QFETCH(QString, verdict);
        QFETCH(int, message);
        firmwarecommandstest::Conversation c;
        int polls = 0;
        c.sim.On("*IDN?", [](const std::string &) {
            return std::string("TARQUEN, KM7100, 71000042, 2.61\r\n");
        });
        c.sim.On(":SLF:TST:STAT", [&polls](const std::string &) {
            // The status poll answers "1" on the first two calls and "0" on the third. The command
            // must therefore poll until it reads "0": three times in all.
            return std::string(++polls < 3 ? "1\n" : "0\n"); // running twice, then done
        });
        const std::string xml
            = "<selftest>\n<overallpass>" + verdict.toStdString() + "</overallpass>\n</selftest>\n";
        c.sim.On(":SLF:TST:XML", [xml](const std::string &) { return xml; });
        const std::string path = c.folder.Path("SelfTest.xml");
        firmwarecommandstest::Commands cmd(path);
        cmd.commands.OnSelfTestResults();
        c.Settle();
        QCOMPARE(c.messages.Ids(), (std::vector<int>{IDS_SELF_TEST_STARTING, message}));
        QCOMPARE(cmd.proposals, QStringList{"SelfTest.xml"});
        // Each LF of the XML becomes CR LF in the file. Nothing else is changed.
        QCOMPARE(firmwarecommandstest::readAll(path),
                 "<selftest>\r\n<overallpass>" + verdict.toStdString()
                     + "</overallpass>\r\n</selftest>\r\n");
        QCOMPARE(polls, 3);
    }

    // A report line spoilt on its way (a zero byte, another control
    // character or a byte beyond ASCII in it) is never written as if whole,
    // be it the first, a middle or the last, nor is the verdict when the line
    // end before it was lost: the report keeps the lines before it and says
    // where and why it stops, and the user is told that it was not read
    // completely, never that the instrument failed its test.
    void aDamagedXmlLineEndsTheReport_data()
    {
        // One row per kind of damage. `kept` is what the file must hold before the error line.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QByteArray>("kept");
        const QByteArray first = "<selftest>\n";
        const QByteArray verdict = "<overallpass>Pass</overallpass>\n";
        const QByteArray last = "</selftest>\n";
        const QByteArray firstKept = "<selftest>\r\n";
        // The length is given so that the zero byte stays in the QByteArray. Without it the
        // literal would end at the zero.
        QTest::newRow("zero in the first")
            << QByteArray("<se\0lftest>\n", 12) + verdict + last << QByteArray();
        QTest::newRow("zero in the verdict")
            << first + QByteArray("<ov\0erallpass>Pass</overallpass>\n", 33) + last << firstKept;
        QTest::newRow("zero in the last") << first + verdict + QByteArray("</s\0elftest>\n", 13)
                                          << firstKept + "<overallpass>Pass</overallpass>\r\n";
        QTest::newRow("control character in the verdict")
            << first + "<overallpass>P\x01ss</overallpass>\n" + last << firstKept;
        QTest::newRow("top bit in the verdict")
            << first + "<overallpass>P\xE1ss</overallpass>\n" + last << firstKept;
        // The line end after the first line is missing, so it and the verdict arrive as one line.
        // Nothing is kept, and the verdict is not read.
        QTest::newRow("line end before the verdict lost")
            << "<selftest>" + verdict + last << QByteArray();
    }
    void aDamagedXmlLineEndsTheReport()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QByteArray, kept);
        firmwarecommandstest::Conversation c;
        c.sim.On("*IDN?", [](const std::string &) {
            return std::string("TARQUEN, KM7100, 71000042, 2.61\r\n");
        });
        // The status reads "0" at once, so the XML is fetched on the first poll.
        c.sim.On(":SLF:TST:STAT", [](const std::string &) { return std::string("0\n"); });
        c.sim.On(":SLF:TST:XML", [xml](const std::string &) { return xml.toStdString(); });
        const std::string path = c.folder.Path("SelfTest.xml");
        firmwarecommandstest::Commands cmd(path);
        cmd.commands.OnSelfTestResults();
        c.Settle();
        QCOMPARE(c.messages.Ids(),
                 (std::vector<int>{IDS_SELF_TEST_STARTING, IDS_SELF_TEST_NOT_READ}));
        // The file is the lines kept, then the error line with no line end after it.
        QCOMPARE(firmwarecommandstest::readAll(path),
                 kept.toStdString() + "Error: a line of the result file arrived damaged.");
    }

    // The first or the result line of a text report is spoilt. The rows with a zero byte give
    // their length so that the zero is kept.
    void aDamagedTextReportEndsWhereItWasDamaged_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("first line") << QByteArray("Relay\0 check ... PASS", 21)
                                    << QByteArray("$TXT All tests PASS") << QByteArray();
        QTest::newRow("result line")
            << QByteArray("Relay check ... PASS") << QByteArray("$TXT All\0 tests PASS", 20)
            << QByteArray("Relay check ... PASS\r\n");
        // Noise that leaves the line its end: the spoilt line is not kept.
        QTest::newRow("top bit in the first line")
            << QByteArray("Relay ch\xE5"
                          "ck ... PASS")
            << QByteArray("$TXT All tests PASS") << QByteArray();
        QTest::newRow("control character in the result line")
            << QByteArray("Relay check ... PASS") << QByteArray("$TXT All tests P\x01SS")
            << QByteArray("Relay check ... PASS\r\n");
    }
    void aDamagedTextReportEndsWhereItWasDamaged()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, result);
        QFETCH(QByteArray, kept);
        const firmwarecommandstest::TextSelfTest t({first.toStdString(), result.toStdString()});
        QCOMPARE(t.messages, (std::vector<int>{IDS_SELF_TEST_STARTING, IDS_SELF_TEST_NOT_READ}));
        // The header comes whole. After it come only the lines that arrived whole, then the error
        // text.
        QVERIFY(t.report.ends_with("Customer Name: Acme Windings\r\n" + kept.toStdString()
                                   + "Error: the test results arrived damaged."));
    }

    // The chooser answers a path in a folder that does not exist. The only box is the one saying
    // the report was not created, so no "starting" box is shown before it.
    void aReportFileThatCannotBeCreatedIsReported()
    {
        firmwarecommandstest::Conversation c;
        c.sim.On("*IDN?", [](const std::string &) {
            return std::string("TARQUEN, KM7100, 71000042, 2.61\r\n");
        });
        firmwarecommandstest::Commands cmd(c.folder.Path("no-such-folder/SelfTest.xml"));
        cmd.commands.OnSelfTestResults();
        c.Settle();
        QCOMPARE(c.messages.Ids(), std::vector<int>{IDS_REPORT_NOT_CREATED});
    }

    // A lone LF becomes CR LF. An existing CR LF is kept as it is, not doubled.
    void aTextFileEndsEveryLineWithCrLf()
    {
        QCOMPARE(CSelfTestReport::AsTextFile("a\nb\r\nc"), std::string("a\r\nb\r\nc"));
    }
};

// The moc output is included at the end because the Q_OBJECT class is declared in this source
// file.
TESSEL_QTEST_MAIN(FirmwareCommandsTest)
#include "FirmwareCommandsTest.moc"
