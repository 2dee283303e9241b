#include "TesselLink.h"

#include "AppContext.h"
#include "CLocale.h"
#include "CodePage.h"
#include "ConversationGate.h"
#include "FieldScanner.h"
#include "FileIO.h"
#include "LanguagePack.h"
#include "LinkActivity.h"
#include "LinkProgress.h"
#include "MessageService.h"
#include "ProgramReplies.h"
#include "ProgressWindow.h"
#include "SerialClock.h"
#include "StringIds.h"
#include "TermiosPort.h"
#include "TesterModels.h"
#include "TransmitMeter.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

constexpr const char *kLineTerminator = "\n";
// Longest the window goes unserved while program lines are written.
constexpr qint64 kServeWindowMs = 5;
constexpr int kDefaultTicks = CReplyReader::kDefaultTicks;
// Ticks of the identity and frequency queries.
constexpr int kShortTicks = 4;
// Longest password the program server may have.
constexpr size_t kMaxServerPassword = 29;
// The request for control that opens a send to the instrument.
constexpr const char *kTakeControl = "E_RQ_CTRL";
// The progress window's bar while a program is sent: the share of its bytes
// out on the line, in hundredths.
constexpr int kSendBarRange = 100;

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

bool startsWith(const std::string &text, const char *prefix)
{
    return text.rfind(prefix, 0) == 0;
}

} // namespace

TesselLink::TesselLink()
{
    // A quit that comes before the first wait is held as one in a wait.
    CConversationGate::Install();
}

TesselLink::~TesselLink()
{
    m_reader.KillPollTimer();
    KillTickTimer();
    if (m_nOpenCount > 0)
        CRS232::Close();
}

bool TesselLink::OpenSettingsPort()
{
    if (OpenPort(TheApp().m_strComPort, "9600", kLineTerminator))
        return true;
    ShowMessage(IDS_PORT_NOT_OPENED, MsgIcon::Error, MsgButtons::Ok, OpenFailureText());
    return false;
}

bool TesselLink::Open()
{
    if (!OpenSettingsPort())
        return false;
    ++m_nOpenCount;
    m_reader.StartPollTimer();
    return true;
}

void TesselLink::Close()
{
    if (m_nOpenCount > 0)
        --m_nOpenCount;
    m_reader.KillPollTimer();
    CRS232::Close();
}

bool TesselLink::ReopenAfterLoss()
{
    // A port that went away while the link stood idle (the adapter pulled
    // between two runs) is seen now, not by the conversation it would fail.
    if (!WasLost() && !PortGone())
        return true;
    // The application's port, as Open takes it: the adapter plugged in again.
    if (!OpenSettingsPort())
        return false;
    m_bLossHandled = false;
    m_reader.StopExpecting();
    m_reader.StartPollTimer();
    return true;
}

void TesselLink::KillTickTimer()
{
    if (m_nTickTimerId != 0) {
        KillTimer(m_nTickTimerId);
        m_nTickTimerId = 0;
    }
}

void TesselLink::DetachProgress(IProgressWindow *window)
{
    if (m_pProgressWindow == window)
        m_pProgressWindow = nullptr;
}

bool TesselLink::Transact(const std::optional<std::string> &command,
                          const std::optional<std::string> &expected,
                          int ticks)
{
    return Ask(
        {.command = command, .expected = expected, .ticks = ticks, .keepEarlierLines = true});
}

bool TesselLink::Ask(const Request &request)
{
    bool written = false;
    const Reply reply = Exchange(request, written);
    if (reply == Reply::Lost)
        TellPortLost();
    return reply == Reply::Answered;
}

TesselLink::Reply TesselLink::Exchange(const Request &request, bool &written)
{
    const std::optional<std::string> &command = request.command;
    // Nothing of this command is out until SendLine has written it.
    written = false;
    if (PortGone())
        return EndOnLostPort();
    if (!request.expected) {
        if (command) {
            const int sent = SendLine(*command);
            if (m_pMeter)
                m_pMeter->Handed(sent);
            if (sent == 0)
                return PortGone() ? EndOnLostPort() : Reply::Unanswered;
        }
        written = true;
        return Reply::Answered;
    }
    m_nTickTimerId = SetTimer(kTickTimerId, kTickPeriodMs);
    if (m_nTickTimerId == 0) {
        ShowMessage(IDS_LINK_TIMER_FAILED, MsgIcon::Warning);
        return Reply::Unanswered;
    }
    // "A_NO_PROG_E" and "A_ERROR_E" leave the poll timer stopped; a later
    // transaction on the same link (a retried compensation, a second run)
    // would then never hear its reply. What arrived meanwhile is stale, as
    // the running poll timer would have found it.
    if (!m_reader.IsPolling() && m_pPort)
        m_reader.StartPollTimer();
    // Whatever is buffered or waiting belongs to no answer of this request:
    // the head of a line cut short, or a reply that came after its wait gave
    // up, would otherwise be glued to the answer.
    DiscardInput();
    m_reader.Expect(
        {*request.expected, request.ticks, request.keepEarlierLines, request.mayFindNoProgram});
    if (command) {
        const int sent = SendLine(*command);
        if (m_pMeter)
            m_pMeter->Handed(sent);
        written = sent != 0;
    } else {
        written = true;
    }
    const int state = m_reader.Await();
    // An answer is to what is on the line, not to what the driver still
    // holds: the wait is told once the command is out. The time-out runs
    // meanwhile. An answer that comes first is taken as ever, and proves
    // the command out as well; only a line that stood still until the time
    // was up leaves no wait to tell.
    bool tell = true;
    if (request.outStatusId != 0 && m_pMeter && written) {
        tell = WaitUntilOut(state) || GetState() != state || IsLost();
        // A port gone with bytes still on their way is no wait for an answer.
        if (tell && m_pProgressWindow && !IsLost())
            m_pProgressWindow->SetStatusText(LoadString(request.outStatusId));
    }
    std::optional<CLinkWaitNotice> notice;
    if (tell)
        notice.emplace(command.value_or(std::string()), *request.expected);
    const bool answered = Wait(state);
    if (PortGone())
        return EndOnLostPort();
    if (!answered)
        m_reader.EndUnansweredWait();
    return answered ? Reply::Answered : Reply::Unanswered;
}

bool TesselLink::WaitUntilOut(int state)
{
    if (!QCoreApplication::instance())
        return m_pMeter->AllOut(m_pPort);
    WatchPort(true);
    while (!m_pMeter->AllOut(m_pPort) && StillWaiting(state) && !IsLost()) {
        CConversationGate::RunPendingEvents();
        ShowSendProgress();
        if (StillWaiting(state) && !IsLost())
            SerialClock().WaitForInput(TermiosPortDescriptor(m_pPort), CSerialClock::kIdlePauseMs);
    }
    WatchPort(false);
    ShowSendProgress();
    return m_pMeter->AllOut(m_pPort);
}

void TesselLink::ShowSendProgress()
{
    if (!m_pMeter || !m_pProgressWindow || m_nSendTotal <= 0)
        return;
    const qint64 out = std::min(m_pMeter->Known(m_pPort), m_nSendTotal);
    const int shown = int(out * kSendBarRange / m_nSendTotal);
    if (shown > m_nSendShown) {
        m_pProgressWindow->StepBy(shown - m_nSendShown, false);
        m_nSendShown = shown;
    }
}

bool TesselLink::PortGone()
{
    return IsLost() || CheckLost();
}

TesselLink::Reply TesselLink::EndOnLostPort()
{
    // Told once: every later transaction of the link fails quietly.
    if (m_bLossHandled)
        return Reply::Unanswered;
    m_bLossHandled = true;
    m_reader.StopExpecting();
    KillTickTimer();
    m_reader.KillPollTimer();
    CRS232::Close();
    return Reply::Lost;
}

bool TesselLink::EndIfPortLost()
{
    if (!PortGone())
        return false;
    if (EndOnLostPort() == Reply::Lost)
        TellPortLost();
    return true;
}

void TesselLink::TellPortLost()
{
    if (!m_bCallerTellsLoss)
        ShowMessage(IDS_PORT_LOST, MsgIcon::Error, MsgButtons::Ok, fileio::PathText(PortName()));
}

void TesselLink::KeepWindowAlive()
{
    if (m_served.isValid() && m_served.elapsed() < kServeWindowMs)
        return;
    CConversationGate::RunPendingEvents();
    m_served.start();
}

bool TesselLink::Wait(int state)
{
    if (!QCoreApplication::instance()) {
        // No event loop to run: no timer could ever end the wait.
        KillTickTimer();
        return false;
    }
    // Replies are taken as their bytes arrive; the poll timer stays as the
    // steady look at the line it always was.
    WatchPort(true);
    // A wait whose answer came while its request was still going out runs
    // the waiting events once all the same, as every wait told does.
    if (GetState() != state)
        CConversationGate::RunPendingEvents();
    // A quit asked for meanwhile ends no wait: the conversation gate holds
    // it until the outcome has been told.
    while (StillWaiting(state) && !IsLost()) {
        CConversationGate::RunPendingEvents();
        if (StillWaiting(state))
            SerialClock().WaitForInput(TermiosPortDescriptor(m_pPort), CSerialClock::kIdlePauseMs);
    }
    WatchPort(false);
    KillTickTimer();
    return GetState() == CReplyReader::Idle && !IsLost();
}

bool TesselLink::StillWaiting(int state) const
{
    return m_reader.TicksLeft() > 0 && GetState() == state;
}

void TesselLink::OnTimer(int id)
{
    m_reader.OnTimer(id);
    if (id == m_nTickTimerId)
        m_reader.TickPassed();
    // A send's bar shows how far its bytes are, and never goes back.
    if (m_pMeter)
        ShowSendProgress();
    else if (m_pProgressWindow)
        m_pProgressWindow->StepBy(5, true);
}

void TesselLink::OnPortReadable()
{
    if (!m_reader.ReadArrived())
        WatchPort(false);
}

std::string TesselLink::KeepIdentifierChars(const std::string &text)
{
    auto isIdentifier
        = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; };
    const auto begin = std::find_if(text.begin(), text.end(), isIdentifier);
    const auto end = std::find_if_not(begin, text.end(), isIdentifier);
    return std::string(begin, end);
}

// --- Queries -----------------------------------------------------------------

bool TesselLink::AskIdentity(const char *query)
{
    return Ask({.command = query, .expected = "TARQUEN", .ticks = kShortTicks});
}

bool TesselLink::GetModel(std::string &model)
{
    m_bQuery = true;
    SendEmptyLine();
    bool spoilt = false;
    const auto ask = [this, &spoilt](const char *query) {
        const bool answered = AskIdentity(query);
        spoilt = spoilt || ReplyDamaged();
        return answered;
    };
    const bool answered = ask("$IDN") || ask("*IDN?");
    // What the identity as a whole was: spoilt if either reply came so.
    if (spoilt)
        m_reader.MarkDamaged();
    if (!answered) {
        // Only silence makes it the oldest model: an identity spoilt on its
        // way, or a port lost, names none.
        if (WasSilent())
            model = CTesterModels::kKM7100;
        return false;
    }
    return ParseModel(m_reader.ReplyLine0(), model);
}

bool TesselLink::ParseModel(const std::string &line, std::string &model)
{
    std::string reported;
    ScanFields(line, "TARQUEN, %6[^,]", {&reported});
    // A reply spoilt on the line must not pass for an identity: taken as the
    // tester type it would decide which lists a program keeps.
    if (!CTesterModels::IsKnown(reported))
        return false;
    model = reported;
    return true;
}

bool TesselLink::GetVersion(std::string &version, bool useStarIdn)
{
    m_bQuery = true;
    SendEmptyLine();
    if (!AskIdentity(useStarIdn ? "*IDN?" : "$IDN")) {
        // Only silence gives "NONE": an answer spoilt on its way, or a port
        // lost, gives no version at all.
        if (WasSilent())
            version = "NONE";
        return false;
    }
    version = ParseVersion(m_reader.ReplyLine0());
    return true;
}

std::string TesselLink::ParseVersion(const std::string &line)
{
    std::string version;
    ScanFields(line, "TARQUEN, %*[^,], %*[^,], %9s", {&version});
    return version;
}

bool TesselLink::QueryField(const char *request, const char *reply, int ticks, std::string &field)
{
    m_bQuery = true;
    SendEmptyLine();
    if (!Ask({.command = request, .expected = reply, .ticks = ticks}))
        return false;
    field = ParseField(m_reader.ReplyLine0(), reply);
    return true;
}

std::string TesselLink::ParseField(const std::string &line, const std::string &reply)
{
    std::string field;
    ScanFields(line, reply + ", %9s", {&field});
    return field;
}

bool TesselLink::GetMaxFrequency(float &frequency)
{
    std::string text;
    if (!QueryField("E_MAX_FREQ_A", "A_MAX_FREQ_E", kShortTicks, text)) {
        if (WasSilent())
            frequency = 1000000.0f;
        return false;
    }
    frequency = float(clocale::atof(text));
    return true;
}

bool TesselLink::GetHardwareRevision(int &revision)
{
    std::string text;
    if (!QueryField("E_HARDWARE_A", "A_HARDWARE_E", kDefaultTicks, text)) {
        if (WasSilent())
            revision = 99;
        return false;
    }
    revision = int(std::strtol(text.c_str(), nullptr, 10));
    return true;
}

bool TesselLink::GetMaxBias(float &bias)
{
    std::string text;
    if (!QueryField("E_MAX_BIAS_A", "A_MAX_BIAS_E", kDefaultTicks, text)) {
        if (WasSilent())
            bias = 0.4f;
        return false;
    }
    bias = float(clocale::atof(text));
    return true;
}

bool TesselLink::TakeControl()
{
    // An error line ends the wait as an answer would; like a refusal, it
    // means that control was not handed over.
    return Ask({.command = kTakeControl, .expected = "A_STAT,0,0"})
           && !contains(m_reader.ReplyLine0(), "A_ERROR_E");
}

bool TesselLink::CheckTesterVersion(float minimum, char kind)
{
    std::string text;
    while (!GetVersion(text, false)) {
        // Asking again cannot bring a lost port back; an answer spoilt on
        // its way came all the same, and asked again may well come whole.
        if (IsLost())
            return false;
        if (ShowMessage(ReplyDamaged() ? IDS_VERSION_ANSWER_DAMAGED : IDS_INSTRUMENT_SILENT,
                        MsgIcon::Warning,
                        MsgButtons::RetryCancel)
            != IDRETRY)
            return false;
    }
    const float version = float(clocale::atof(text));
    if (minimum > version) {
        ShowMessage(IDS_FIRMWARE_TOO_OLD, MsgIcon::Warning);
        return false;
    }
    return kind != 'M' || AcceptFirmware(version, text);
}

bool TesselLink::AcceptFirmware(float version, const std::string &reported)
{
    const float required = TheApp().GetRequiredFirmwareVersion();
    if (!(required > version))
        return true;
    // The instrument's version as it wrote it; the required one as the help
    // pages state it ("3.0").
    const std::string shown
        = reported.empty() ? clocale::format("%.2f", double(version)) : reported;
    return ShowMessage(IDS_FIRMWARE_BELOW_REQUIRED,
                       MsgIcon::Warning,
                       MsgButtons::YesNo,
                       MessageArgs({shown, clocale::format("%.1f", double(required))}))
           == IDYES;
}

// --- Conditions and trial measurement ------------------------------------------

bool TesselLink::QueryAfterControl(const std::string &command, const char *tag, std::string &line)
{
    CLinkProgress progress(*this, IDS_MEASURING, true);
    SendEmptyLine();
    const bool answered = TakeControl() && Ask({.command = command, .expected = tag});
    line = answered ? m_reader.ReplyLine0() : std::string();
    progress.End();
    m_reader.ForgetReplyLines();
    // A lost port has been told, once; values that did not come stand for
    // none.
    if (!answered && !WasLost())
        TellNoConditions();
    return answered;
}

void TesselLink::TellNoConditions()
{
    ShowMessage(ReplyDamaged() ? IDS_MEASUREMENT_DAMAGED : IDS_NO_CONDITIONS, MsgIcon::Warning);
}

bool TesselLink::GetConditions(const std::string &command, float &c1, float &c2, float &c3)
{
    std::string line;
    if (!QueryAfterControl(command, "A_CONDS_E", line))
        return false;
    c1 = c2 = c3 = 0.0f;
    ParseConditions(line, c1, c2, c3);
    return true;
}

bool TesselLink::GetXY(float &x, float &y)
{
    std::string line;
    if (!QueryAfterControl("E_XY_A", "A_XY_E", line))
        return false;
    x = y = 0.0f;
    ParseXY(line, x, y);
    return true;
}

void TesselLink::ParseConditions(const std::string &line, float &c1, float &c2, float &c3)
{
    ScanFields(line, "A_CONDS_E, %f, %f, %f", {&c1, &c2, &c3});
}

void TesselLink::ParseXY(const std::string &line, float &x, float &y)
{
    ScanFields(line, "A_XY_E, %f, %f", {&x, &y});
}

int TesselLink::ErrorNumber(const std::string &line)
{
    int code = 0;
    const size_t at = line.find("A_ERROR_E");
    if (at != std::string::npos)
        ScanFields(std::string_view(line).substr(at), "A_ERROR_E, %d", {&code});
    return code;
}

std::string TesselLink::ParseMeasureResult(const std::string &line)
{
    std::string result;
    ScanFields(line, "A_RES_E,0,%99s", {&result});
    return result;
}

bool TesselLink::MeasureTest(const std::string &testLine, int &errorCode)
{
    errorCode = 0;
    SendEmptyLine();
    // The acknowledgement is not kept: only an error line of this exchange
    // stands as its answer.
    if (!Ask({.command = "E_MEAS_TEST_A," + testLine, .expected = "A_ACK_MEAS_E"}))
        return false;
    const std::string line = m_reader.ReplyLine0();
    if (contains(line, "A_ERROR_E")) {
        errorCode = ErrorNumber(line);
        return false;
    }
    return true;
}

bool TesselLink::MeasureCurrent(
    int &errorCode, std::string &result, float &c1, float &c2, float &c3)
{
    errorCode = 0;
    CLinkProgress progress(*this, IDS_MEASURING, true);
    SendEmptyLine();
    const bool answered = Ask({.command = "E_CMEAS_A", .expected = "A_RES_E"});
    if (answered && !ReplyDamaged() && ReplyLines().size() == 3) {
        const std::string row = ParseMeasureResult(ReplyLines()[1]);
        const bool reported = Ask({.command = "E_RQ_COND_A", .expected = "A_CONDS_E"});
        const std::string conditions = m_reader.ReplyLine0();
        progress.End();
        m_reader.ForgetReplyLines();
        // A measurement whose conditions did not come is none: the window
        // would put back zeros for the level the instrument chose. A lost
        // port has been told, once.
        if (!reported) {
            if (!WasLost())
                TellNoConditions();
            return false;
        }
        result = row;
        c1 = c2 = c3 = 0.0f;
        ParseConditions(conditions, c1, c2, c3);
        return true;
    }
    progress.End();
    // A lost port has been told; what it left is no failure of its own.
    if (WasLost()) {
        m_reader.ForgetReplyLines();
        return false;
    }
    // An answer with a line lost or garbled on its way is no measurement,
    // and no failure of it either.
    if (ReplyDamaged()) {
        m_reader.ForgetReplyLines();
        ShowMessage(IDS_MEASUREMENT_DAMAGED, MsgIcon::Warning);
        return false;
    }
    for (const std::string &line : ReplyLines()) {
        if (contains(line, "A_ERROR_E")) {
            errorCode = ErrorNumber(line);
            return false;
        }
    }
    const bool errorOne
        = std::any_of(ReplyLines().begin(), ReplyLines().end(), [](const std::string &line) {
              return contains(line, "A_RES_E,3,ERROR,1");
          });
    if (errorOne)
        ShowMessage(IDS_INSTRUMENT_ERROR_1, MsgIcon::None, MsgButtons::Ok);
    else
        ShowMessage(IDS_MEASURE_FAILED, MsgIcon::Warning);
    return false;
}

// --- Compensation and run ------------------------------------------------------

bool TesselLink::MeasureCompensation(const char *command, const char *tag, bool programForm)
{
    CLinkProgress progress(*this, IDS_COMPENSATING, false);
    SendEmptyLine();
    if (!Ask({.command = command, .expected = tag, .mayFindNoProgram = programForm}))
        return false;
    const std::string line = m_reader.ReplyLine0();
    // Nothing to compensate is no compensation done: the caller must not
    // report success.
    if ((programForm && !IsProgramPresent()) || (!programForm && contains(line, "A_NO_TEST_E"))) {
        progress.End();
        ShowMessage(IDS_COMPENSATE_NOTHING, MsgIcon::Warning);
        return false;
    }
    return ParseCompensation(line, tag);
}

bool TesselLink::ParseCompensation(const std::string &line, const std::string &tag)
{
    const size_t first = line.find(',');
    const size_t second = first == std::string::npos ? first : line.find(',', first + 1);
    if (second == std::string::npos)
        return false;
    return KeepIdentifierChars(line.substr(0, first)) == tag
           && KeepIdentifierChars(line.substr(first + 1, second - first - 1)) == "3"
           && KeepIdentifierChars(line.substr(second + 1)) == "PASS";
}

bool TesselLink::MeasureProgramCompensation(bool shortCircuit)
{
    return shortCircuit ? MeasureCompensation("E_SCOMP_A", "A_SCOMP_E", true)
                        : MeasureCompensation("E_OCOMP_A", "A_OCOMP_E", true);
}

bool TesselLink::MeasureTestCompensation(bool shortCircuit)
{
    return shortCircuit ? MeasureCompensation("E_MEAS_SCOMP_A", "A_SCOMP_E", false)
                        : MeasureCompensation("E_MEAS_OCOMP_A", "A_OCOMP_E", false);
}

bool TesselLink::Run(CStringArray &results, float &totalTime)
{
    results.clear();
    totalTime = 0.0f;
    SendEmptyLine();
    const bool answered
        = Ask({.command = "E_RUN", .expected = "A_RES_E", .mayFindNoProgram = true});
    // A lost port has been reported; the instrument was not silent.
    if (WasLost())
        return false;
    // Results with a row lost or garbled on the way are not this run's
    // results: none of them is shown as the run's.
    if (ReplyDamaged()) {
        ShowMessage(IDS_RUN_RESULTS_DAMAGED, MsgIcon::Warning);
        return false;
    }
    if (!answered) {
        ShowMessage(IDS_RUN_NO_ANSWER, MsgIcon::Warning);
        return false;
    }
    if (!IsProgramPresent()) {
        ShowMessage(IDS_RUN_NO_PROGRAM, MsgIcon::Warning);
        return false;
    }
    int error = 0;
    bool unreadable = false;
    if (!ParseRunReply(ReplyLines(), results, totalTime, error, &unreadable)) {
        if (unreadable) {
            // Lines framed as results that do not read as rows came spoilt
            // all the same.
            m_reader.MarkDamaged();
            ShowMessage(IDS_RUN_RESULTS_DAMAGED, MsgIcon::Warning);
        } else if (error == 1) {
            ShowMessage(IDS_INSTRUMENT_ERROR_1, MsgIcon::None, MsgButtons::Ok);
        }
        return false;
    }
    m_reader.ForgetReplyLines();
    return true;
}

bool TesselLink::ParseRunReply(const CStringArray &lines,
                               CStringArray &results,
                               float &totalTime,
                               int &error,
                               bool *unreadable)
{
    results.clear();
    error = 0;
    if (unreadable)
        *unreadable = false;
    // A refused reply leaves no rows and no time: a run is shown by its time.
    auto refuse = [&](bool damaged) {
        results.clear();
        totalTime = 0.0f;
        if (unreadable)
            *unreadable = damaged;
        return false;
    };
    int last = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        int flag = 0;
        std::string text;
        const int read = ScanFields(line, "A_RES_E,%d,%255[^\n]", {&flag, &text});
        // An instrument that cannot run answers with an error line in place
        // of the first line; that is a failed run, not an empty one.
        const bool errorLine = flag == 3 || (i == 0 && contains(line, "A_ERROR_E"));
        if (errorLine) {
            ScanFields(text, "ERROR, %d", {&error});
            return refuse(false);
        }
        // A line that is no result line, whose text is too long for a row,
        // or a row or time line without its text, was damaged on its way.
        int frameFlag = 0;
        const size_t at = CReplyReader::SplitFlagLine(frameFlag, line);
        const bool hasText = at != std::string::npos && at < line.size();
        if (read < 1 || (read < 2 && hasText))
            return refuse(true);
        if (i == 0)
            flag = 1; // the first line opens the reply whatever its flag says
        if (!CReplyReader::CheckLineFlag(flag, last))
            return refuse(false);
        if (flag == 0 && !hasText)
            return refuse(true);
        if (flag == 0)
            results.push_back(text);
        else if (flag == 2 && ScanFields(text, " %f", {&totalTime}) != 1)
            return refuse(true);
    }
    return true;
}

void TesselLink::SetPassword(const std::string &password)
{
    SendEmptyLine();
    Transact("E_PW_A," + password, std::nullopt, 0);
}

// --- Program transfer ------------------------------------------------------------

TesselLink::SendOutcome TesselLink::SendProgram(const CStringArray &lines, const std::string &tag)
{
    if (lines.empty())
        return SendOutcome::NotSent;
    const bool toInstrument = tag == "E_PROG_A";
    // The lines as they go out; a program of one line is a message of one line.
    const size_t n = lines.size();
    CStringArray framed;
    framed.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const char *flag = n == 1 ? ",3," : i + 1 == n ? ",2," : i == 0 ? ",1," : ",0,";
        framed.push_back(tag + flag + lines[i]);
    }
    CLinkProgress progress(*this, IDS_PROGRAM_SENDING, true);
    CTransmitMeter meter(Baud());
    m_pMeter = &meter;
    m_nSendShown = 0;
    m_nSendTotal = LineBytes(std::string()) + (toInstrument ? LineBytes(kTakeControl) : 0);
    for (const std::string &line : framed)
        m_nSendTotal += LineBytes(line);
    struct EndMetering
    {
        TesselLink &link;
        ~EndMetering()
        {
            link.m_pMeter = nullptr;
            link.m_nSendTotal = 0;
        }
    } endMetering{*this};
    if (m_pProgressWindow)
        m_pProgressWindow->SetRange(0, kSendBarRange);

    SendEmptyLine();
    if (toInstrument && !TakeControl()) {
        progress.End();
        // A lost port has been reported; the caller says that nothing was sent.
        if (IsLost())
            return SendOutcome::NotSent;
        // An answer spoilt on its way is no refusal: the caller tells it.
        if (ReplyDamaged())
            return SendOutcome::AnswerDamaged;
        ShowMessage(IDS_CONTROL_REFUSED, MsgIcon::Warning);
        return SendOutcome::ControlRefused;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        // The rest of a program whose line could not be written would only
        // arrive cut. Reads that fail are a port gone as much as a write
        // that fails: the line is looked at after every program line, as the
        // poll timer looks between transactions, so that the send ends at
        // once rather than writing on to its last line.
        if (!Transact(framed[i], std::nullopt, 0))
            return SendOutcome::NotSent;
        Flush();
        ShowSendProgress();
        KeepWindowAlive();
    }
    // The acknowledgement is not kept, so an error line among the reply
    // lines, or the program flag gone, tells an answer that is none.
    bool written = false;
    const Reply reply
        = Exchange({.command = framed.back(),
                    .expected = toInstrument ? "A_ACK_PROG_E" : "S_ACK_PROG_E",
                    .ticks = int(std::clamp<size_t>(n, kDefaultTicks, 1000000)),
                    .mayFindNoProgram = true,
                    .outStatusId = toInstrument ? IDS_WAIT_INSTRUMENT_ACK : IDS_WAIT_SERVER_ACK},
                   written);
    const bool allOut = written && meter.AllOut(m_pPort);
    progress.End();
    switch (reply) {
    case Reply::Answered:
        // An error line, or "no program", in place of the acknowledgement
        // is the instrument's refusal.
        return ReplyLines().empty() && IsProgramPresent() ? SendOutcome::Sent
                                                          : SendOutcome::NotSent;
    case Reply::Unanswered:
        // The last line is out: whether the instrument stored the program
        // only its answer could tell, and none could be read. An answer that
        // came spoilt proves the line out as well, however soon it came.
        if (allOut || ReplyDamaged())
            return SendOutcome::MayHaveStored;
        // The last line never got out whole (the line stands still); what
        // is left of it is dropped, so that it cannot arrive later.
        if (m_pPort)
            m_pPort->ops.ClearTx(m_pPort);
        return SendOutcome::NotSent;
    case Reply::Lost:
        // Once the last line has been handed to the port, the port lost
        // before the answer leaves the outcome unknown, unless the driver
        // still held bytes of it when the port went: those never got out.
        // The caller tells the loss with what it means, in one message.
        if (written && !meter.DriverStillHolds())
            return SendOutcome::MayHaveStored;
        TellPortLost();
        break;
    }
    return SendOutcome::NotSent;
}

TesselLink::FetchOutcome TesselLink::ReceiveProgram(CStringArray &lines,
                                                    const std::string &request,
                                                    const std::string &tag,
                                                    const ProgramJudge &judge)
{
    // One window for every reply the fetch asks for.
    CLinkProgress progress(
        *this, startsWith(request, "E_RQ_PROG_S") ? IDS_FETCH_SERVER : IDS_FETCH_INSTRUMENT, true);
    const auto ask = [&](CStringArray &program, CStringArray &reply) {
        const FetchOutcome outcome = AskForProgram(request, tag, program);
        reply = ReplyLines();
        return outcome;
    };
    const FetchOutcome outcome = AgreedProgram(ask, judge, lines);
    if (outcome == FetchOutcome::Damaged)
        m_reader.MarkDamaged();
    if (outcome != FetchOutcome::Fetched)
        return outcome;
    // Only the program taken is acknowledged.
    Transact(tag == "A_PROG_E" ? "E_ACK_PROG_A" : "E_ACK_PROG_S", std::nullopt, 0);
    // "No program" ends the reply without a line: nothing to take.
    return lines.empty() ? FetchOutcome::NothingReceived : FetchOutcome::Fetched;
}

TesselLink::FetchOutcome TesselLink::AgreedProgram(const AskProgram &ask,
                                                   const ProgramJudge &judge,
                                                   CStringArray &lines)
{
    using Verdict = CProgramReplies::Verdict;
    lines.clear();
    CProgramReplies replies(judge);
    for (;;) {
        CStringArray program;
        CStringArray reply;
        const FetchOutcome outcome = ask(program, reply);
        // A port lost, a silence or a word in place of the program ends the
        // fetch, in a later reply as in the first.
        if (outcome != FetchOutcome::Fetched && outcome != FetchOutcome::Damaged)
            return outcome;
        const Verdict verdict
            = outcome == FetchOutcome::Fetched ? replies.Add(reply, program) : replies.AddDamaged();
        if (verdict == Verdict::Damaged)
            return FetchOutcome::Damaged;
        if (verdict == Verdict::Take) {
            lines = replies.Program();
            return FetchOutcome::Fetched;
        }
    }
}

TesselLink::FetchOutcome TesselLink::AskForProgram(const std::string &request,
                                                   const std::string &tag,
                                                   CStringArray &lines)
{
    lines.clear();
    SendEmptyLine();
    // A reply with a line lost, spoilt or cut off on the way is refused
    // whole, whether or not its last line came.
    if (!Ask({.command = request, .expected = tag})) {
        if (WasLost())
            return FetchOutcome::Lost;
        return ReplyDamaged() ? FetchOutcome::Damaged : FetchOutcome::NothingReceived;
    }
    return ReadProgramReply(ReplyLines(), ReplyDamaged(), lines);
}

TesselLink::FetchOutcome TesselLink::ReadProgramReply(const CStringArray &replyLines,
                                                      bool damaged,
                                                      CStringArray &lines)
{
    lines.clear();
    if (damaged)
        return FetchOutcome::Damaged;
    if (replyLines.size() == 1) {
        int flag = 0;
        const std::string &line = replyLines.front();
        const size_t at = CReplyReader::SplitFlagLine(flag, line);
        const std::string text = at == std::string::npos ? std::string() : line.substr(at);
        // A reply of one line is a word of the instrument's or the server's,
        // never a program's text: a byte no word holds spoilt it.
        if (!CReplyReader::ReadsWhole(text))
            return FetchOutcome::Damaged;
        if (text == "NOT FOUND")
            return FetchOutcome::NotFound;
        if (text == "INVALID")
            return FetchOutcome::Invalid;
        return FetchOutcome::NothingReceived;
    }
    // Lines out of order came damaged as much as a line that lost its tag.
    return ParseProgramReply(replyLines, lines) ? FetchOutcome::Fetched : FetchOutcome::Damaged;
}

bool TesselLink::ParseProgramReply(const CStringArray &replyLines, CStringArray &lines)
{
    lines.clear();
    int last = -1;
    for (const std::string &line : replyLines) {
        int flag = 0;
        const size_t at = CReplyReader::SplitFlagLine(flag, line);
        // A line without its flag or text lost them on the way: passed over,
        // it would leave the program a line short.
        if (!CReplyReader::ReadsAsFramedLine(line) || !CReplyReader::CheckLineFlag(flag, last)) {
            lines.clear();
            return false;
        }
        lines.push_back(line.substr(at));
    }
    // A program that did not end with its last line was cut short: a part of
    // it must not pass for the whole.
    if (!replyLines.empty() && last != 2) {
        lines.clear();
        return false;
    }
    return true;
}

bool TesselLink::GetServerPassword(std::string &password)
{
    password.clear();
    m_bQuery = true;
    const auto ask = [this](std::string &line) {
        SendEmptyLine();
        const bool answered = Ask({.command = "E_RQ_PW_S", .expected = "S_RQ_PW_E"});
        line = answered ? m_reader.ReplyLine0() : std::string();
        return answered;
    };
    std::string line;
    bool answered = ask(line);
    // An answer that came and reads as no password could not be read: the
    // server was not silent.
    bool readable = !answered || ParseServerPassword(line, password);
    // The line has no checksum: a byte from 0x80 or a tab may be the
    // password's own or one that noise put in. Noise does not repeat itself
    // at the same place, so such a password is asked for again and taken
    // only when both answers are the same, byte for byte.
    if (answered && readable && codepage::holdsANoiseByte(line)) {
        std::string again;
        answered = ask(again);
        readable = !answered || again == line;
    }
    m_bQuery = false;
    if (!answered || !readable) {
        password.clear();
        if (answered)
            m_reader.MarkDamaged();
        return false;
    }
    return true;
}

bool TesselLink::ParseServerPassword(const std::string &line, std::string &password)
{
    password.clear();
    // "S_RQ_PW_E," alone is a server without a password. Anything else that
    // is not one word of at most 29 characters after the tag is no answer:
    // taken as "no password" it would let a download go on unasked.
    if (!startsWith(line, "S_RQ_PW_E,"))
        return false;
    const size_t begin = line.find_first_not_of(" \t", 10);
    if (begin == std::string::npos) {
        // Only the bare tag and comma say "no password"; blanks may be what
        // is left of a password lost on the line.
        return line.size() == 10;
    }
    const size_t end = std::min(line.find_first_of(" \t", begin), line.size());
    if (end - begin > kMaxServerPassword || line.find_first_not_of(" \t", end) != std::string::npos)
        return false;
    password = line.substr(begin, end - begin);
    return true;
}
