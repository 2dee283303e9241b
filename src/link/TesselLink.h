#pragma once

#include "LinkActivity.h"
#include "ProgramReplies.h"
#include "RS232.h"
#include "ReplyReader.h"
#include "StringArrays.h"

#include <QElapsedTimer>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

class CTransmitMeter;
class IProgressWindow;

// One conversation with the instrument, or with the program server that
// answers on the same line: open, request/reply transactions, close.
//
// A transaction sends one command line and waits, running the waiting events
// itself under the conversation's rule (CConversationGate), until a reply line
// carrying the expected tag arrives, a status line aborts the wait, the port
// goes away, or a number of 500 ms ticks has run out. A quit never ends a
// wait: the gate holds it until the command has told its outcome. Two timers
// of the port window drive it: the poll timer of the link's reader reads and
// sorts the reply lines (CReplyReader), the tick timer counts the time-out
// down. Each exchange tells the reader what it awaits, and how its wait went,
// in one place (Exchange); the operations read the reply the reader kept.
//
// Every command builds a link on the stack, opens it, runs its transactions
// and closes it. The firmware conversations derive from it.
class TesselLink : public CRS232
{
    Q_OBJECT

public:
    static constexpr int kTickTimerId = 1;
    static constexpr int kTickPeriodMs = 500;

    TesselLink();
    ~TesselLink() override;

    // Opens the port of the application's settings at 9600 baud and starts
    // polling. A port that does not open is reported (message 115) and
    // gives false.
    bool Open();
    // Stops polling and closes the port.
    void Close();
    // Before a further conversation on a link kept open (a second run): when
    // the port went away, in a conversation or since, opens the
    // application's port again as Open does and starts polling; true when
    // the link may talk again. A port that does not open is reported as Open
    // reports it (message 115). True at once for a port that is still there.
    bool ReopenAfterLoss();
    // Whether the port went away during this link's conversation and has
    // not been opened again.
    bool WasLost() const { return m_bLossHandled || IsLost(); }
    // From now on a lost port is not told by the link (message 86200): the
    // caller tells it with what it means for its command (WasLost), in one
    // message.
    void LeaveLossToCaller() { m_bCallerTellsLoss = true; }

    // Sends `command` (none: nothing is sent) and waits up to `ticks` ticks
    // for a line containing `expected`. With no expected tag the line is
    // only sent: true at once, false when it could not be written. True
    // when the reply came; false on time-out, on a status line in place of
    // a single reply, when the application quits, when the tick timer
    // cannot be set, or when the port has gone away. A lost port ends the
    // conversation at once: it is reported once (message 86200, unless the
    // caller tells it) and closed, and every later transaction of this link
    // fails at once. A line spoilt on its way (CReplyReader::ReadsWhole) is
    // none: in place of a single reply or a status line it is passed over
    // and the reply counts as damaged (ReplyDamaged); in a reply of many
    // lines it damages the reply. One that still names the answer that would end the
    // wait (the single reply's tag, or a status line that ends or cuts short
    // the wait, its tag whole or with a top bit flipped) ends the wait at
    // once as one that ran out, even before its line end has come: no whole
    // answer follows it. The reply lines kept by earlier transactions stay
    // until a reply that is kept replaces them.
    bool Transact(const std::optional<std::string> &command,
                  const std::optional<std::string> &expected,
                  int ticks);

    // The first run of capital letters, digits and underscores in `text`.
    static std::string KeepIdentifierChars(const std::string &text);

    // The reply parsers: what the operations below read from the kept reply
    // line(s). None trusts its input; each gives what it could read.
    // The model of an identity reply; false (model untouched) for none of
    // the four models (CTesterModels).
    static bool ParseModel(const std::string &line, std::string &model);
    // The firmware version of an identity reply; empty when it does not fit.
    static std::string ParseVersion(const std::string &line);
    // The field after `reply` and ", " (at most 9 characters; else empty).
    static std::string ParseField(const std::string &line, const std::string &reply);
    static void ParseConditions(const std::string &line, float &c1, float &c2, float &c3);
    static void ParseXY(const std::string &line, float &x, float &y);
    // The number of an error line ("A_ERROR_E, 3"), wherever its tag stands; 0 for none.
    static int ErrorNumber(const std::string &line);
    // The result row of a trial measurement ("A_RES_E,0," and the row).
    static std::string ParseMeasureResult(const std::string &line);
    // True when a compensation reply is the tag, "3" and "PASS".
    static bool ParseCompensation(const std::string &line, const std::string &tag);
    // The result rows and total time of a run; false (results empty) for an
    // error line, whose number goes to `error`, for flags out of order, or
    // for a line that does not read (`unreadable`, when given, says so).
    static bool ParseRunReply(const CStringArray &lines,
                              CStringArray &results,
                              float &totalTime,
                              int &error,
                              bool *unreadable = nullptr);
    // The program lines of a framed reply; false (no lines) when a line does
    // not read as a framed line, the flags are out of order or do not end
    // with a last line.
    static bool ParseProgramReply(const CStringArray &replyLines, CStringArray &lines);
    // The program server's password; false for a reply that is no password.
    static bool ParseServerPassword(const std::string &line, std::string &password);

    // Instrument queries (each sends an empty line first). Without an
    // answer they give their default and false: model "KM7100", version
    // "NONE", frequency 1000000 Hz, hardware revision 99, bias 0.4 A. A port
    // lost in the query (told once), or an answer spoilt on its way
    // (ReplyDamaged then), gives false and leaves the value as it was: no
    // default stands for an answer that came. An identity whose model is
    // none of the four (CTesterModels) is no identity either: false, and
    // `model` is left as it was.
    bool GetModel(std::string &model);
    bool GetVersion(std::string &version, bool useStarIdn = false);
    bool GetMaxFrequency(float &frequency);
    bool GetHardwareRevision(int &revision);
    bool GetMaxBias(float &bias);
    // "E_RQ_CTRL", answered "A_STAT,0,0" when the instrument hands control over.
    bool TakeControl();
    // Asks for the firmware version until it is answered or the user
    // cancels (message 101, or the damaged answer's when it came spoilt,
    // both with Retry); a version below `minimum` is refused (147);
    // kind 'M' also asks (304) when it is below the model's required version.
    bool CheckTesterVersion(float minimum, char kind);
    // The question before a send or a trial on an instrument whose firmware
    // `version` is older than the connected model needs (304, naming both:
    // the instrument's as it reported it, `reported`, where there is such a
    // text): true when it is not older, or the user goes on.
    static bool AcceptFirmware(float version, const std::string &reported = std::string());
    // The oldest firmware that measures a step on trial and compensates.
    static constexpr float kMeasureFirmware = 2.46f;

    // Measured conditions after the command `command`, and the X/Y values.
    // False, with the values as they were, when control was refused or the
    // values did not come (117), came spoilt (the damaged measurement's
    // message), or the port was lost (told once): nothing stands for them.
    bool GetConditions(const std::string &command, float &c1, float &c2, float &c3);
    bool GetXY(float &x, float &y);
    // Loads one test for a trial measurement. False when unanswered (error
    // code 0) or refused with an error line (its number in `errorCode`).
    bool MeasureTest(const std::string &testLine, int &errorCode);
    // Measures the loaded test: the result line and the conditions. An
    // answer damaged on its way is told as such (no error code); so are
    // conditions that did not come (117) or came spoilt, and a port lost
    // (told once): no measurement without its conditions.
    bool MeasureCurrent(int &errorCode, std::string &result, float &c1, float &c2, float &c3);
    // Open- or short-circuit compensation of the stored program, or of the
    // loaded test; true when the instrument reports a pass. False with
    // ReplyDamaged when its answer came spoilt: whether it passed is not
    // known.
    bool MeasureProgramCompensation(bool shortCircuit);
    bool MeasureTestCompensation(bool shortCircuit);
    // Runs the stored program: one text per result row, and the total time
    // in seconds. False (results empty) when it did not run, reported an
    // error or its results could not be read whole; messages 116, 23, 288
    // and the damaged results' are shown here (a lost port is reported as
    // such, not as a run left unanswered).
    bool Run(CStringArray &results, float &totalTime);
    // Sends the instrument's new password; nothing is awaited.
    void SetPassword(const std::string &password);
    // The most characters the instrument's password holds.
    static constexpr std::size_t kPasswordLength = 25;

    // How a send of a program ended, for the caller to tell.
    enum class SendOutcome {
        // The instrument (or the server) acknowledged the program.
        Sent,
        // Not stored: refused with an error answer, or the last line never
        // got out: the line stood still, or the port went away before it
        // was handed to it or while the driver still held bytes of it (a
        // port lost has been reported, or is left to the caller).
        NotSent,
        // The instrument did not hand over control: nothing was sent, and
        // the link has said so (message 22).
        ControlRefused,
        // The instrument's answer to the request for control came spoilt:
        // nothing was sent. Nothing has been reported; the caller tells it.
        AnswerDamaged,
        // The last line went out, and no acknowledgement could be read: none
        // came, it came too late or garbled, or the port went away once the
        // last line was handed to it and no byte of it could be counted in
        // the driver's queue (WasLost tells which). The program may have
        // been stored or not. Nothing has been reported; the caller tells it
        // in one message.
        MayHaveStored,
    };
    // Program transfer. `tag` "E_PROG_A" sends to the instrument (control
    // is taken first), "E_PROG_S" to the program server. A port that goes
    // away (or whose reads keep failing) while the lines go out ends the
    // send at once, reported as lost. The progress window's bar shows what
    // is known of the program's bytes: those out on the line where the
    // driver counts what it holds, those handed to the port where it does
    // not; the wait for the acknowledgement is told (ILinkActivity) only
    // once the last line is out, when the window says so too.
    SendOutcome SendProgram(const CStringArray &lines, const std::string &tag);
    // How a fetch of a program ended, for the caller to tell: the link
    // tells none of them.
    enum class FetchOutcome {
        // Every line came and reads: the program's lines, acknowledged.
        Fetched,
        // The instrument or the server answered that it holds no such
        // program ("NOT FOUND") or that the request is unusable ("INVALID").
        NotFound,
        Invalid,
        // Lines came and one of them could not be read whole (lost, spoilt
        // or cut off on its way, out of order, or refused by the caller's
        // judge), or a lone line or status came spoilt: nothing of it is
        // taken, and none is acknowledged.
        Damaged,
        // The port went away before the last line came.
        Lost,
        // No program: no answer, an error line, "no program", or a lone line
        // read whole that is none of the above.
        NothingReceived,
    };
    // Whether a program's lines, each as it came, hold only what its fields
    // may hold (the program file's reader knows which).
    using ProgramJudge = CProgramReplies::Judge;
    // Fetches a program: request "E_RQ_PROG_A" with tag "A_PROG_E", or
    // "E_RQ_PROG_S,3," and a part name with tag "S_PROG_E". `lines` holds
    // the program only when Fetched. A reply that may hold noise (a letter,
    // a tab) is asked for again, in the same window, until two replies
    // agree (AgreedProgram). Only the reply taken is acknowledged.
    FetchOutcome ReceiveProgram(CStringArray &lines,
                                const std::string &request,
                                const std::string &tag,
                                const ProgramJudge &judge = {});
    // One request for a program and its reply, once the wait has ended:
    // the outcome, the program's lines and the reply's lines as they came.
    using AskProgram = std::function<FetchOutcome(CStringArray &lines, CStringArray &reply)>;
    // The replies of one fetch, each asked for by `ask`, until they agree on
    // a program (CProgramReplies: Fetched, with it in `lines`) or came
    // damaged. A later reply that ends otherwise (a port lost, no answer,
    // "NOT FOUND") ends the fetch as the first would have.
    static FetchOutcome AgreedProgram(const AskProgram &ask,
                                      const ProgramJudge &judge,
                                      CStringArray &lines);
    // What the reply to a request for a program gives, its wait ended with
    // the reply (`damaged`: a line of it came spoilt): Fetched with the
    // program's lines (none: "no program"), or why not.
    static FetchOutcome ReadProgramReply(const CStringArray &replyLines,
                                         bool damaged,
                                         CStringArray &lines);
    // The program server's password: true with it (empty when the server
    // has none); false with an empty text when the server did not answer,
    // or answered spoilt or with something that is no password
    // (ReplyDamaged then). A password that holds bytes from 0x80 (the code
    // page's letters, or noise) is asked for a second time and taken only
    // when both answers are the same; two that differ are damaged.
    bool GetServerPassword(std::string &password);

    // The progress window stepped by every timer message (not owned).
    void AttachProgress(IProgressWindow *window) { m_pProgressWindow = window; }
    void DetachProgress(IProgressWindow *window);

    // What callers read after a transaction: the state of the wait
    // (CReplyReader::State), the reply line(s) kept, whether the reply came
    // damaged (CReplyReader::ReplyDamaged; the firmware conversations judge
    // their raw replies themselves), and whether the instrument holds a
    // program, as far as an exchange that asked it learnt.
    int GetState() const { return m_reader.GetState(); }
    const CStringArray &ReplyLines() const { return m_reader.ReplyLines(); }
    virtual bool ReplyDamaged() const { return m_reader.ReplyDamaged(); }
    bool IsProgramPresent() const { return m_reader.IsProgramPresent(); }
    bool IsPolling() const { return m_reader.IsPolling(); }
    int OpenCount() const { return m_nOpenCount; }

protected:
    void OnTimer(int id) override;
    // Bytes that arrive while a reply is awaited are read at once.
    void OnPortReadable() override;
    void KillTickTimer();
    // For reads past the line protocol: when the port has gone away, ends
    // the conversation as a lost exchange does, told the first time; true
    // when it has gone.
    bool EndIfPortLost();
    // Sends `request` after an empty line and takes the field after `reply`
    // (at most 9 characters; empty when longer); false without an answer.
    bool QueryField(const char *request, const char *reply, int ticks, std::string &field);
    // Whether the request just made went unanswered because nothing came:
    // neither a port lost nor an answer spoilt on its way. Only then does a
    // query's default stand for the answer.
    bool WasSilent() const { return !WasLost() && !ReplyDamaged(); }

    IProgressWindow *m_pProgressWindow = nullptr;
    // Set by the queries, as the protocol has it; what the user may do while
    // a wait runs is the conversation's one rule, whatever the wait.
    bool m_bQuery = false;
    int m_nTickTimerId = 0;
    int m_nOpenCount = 0;

private:
    // Opens the port of the application's settings; one that does not open
    // is reported (message 115).
    bool OpenSettingsPort();
    // One exchange of the line protocol, as a transaction or an operation
    // asks it: what goes out, and what is awaited and for how long.
    struct Request
    {
        // The line sent; none: nothing is sent.
        std::optional<std::string> command;
        // The tag of the answer awaited; none: the line is only sent. The
        // reader waits for its one line, or for the lines of a reply of
        // many, as the tag says.
        std::optional<std::string> expected;
        int ticks = CReplyReader::kDefaultTicks;
        // What the reader is told beside (CReplyReader::Awaited): whether
        // the lines kept by earlier replies stay (a bare transaction), and
        // whether "A_NO_PROG_E" may answer the request.
        bool keepEarlierLines = false;
        bool mayFindNoProgram = false;
        // A send whose bytes are metered: the wait is told, and the progress
        // window shows this text, only once the command is out on the line.
        int outStatusId = 0;
    };
    // How one exchange ended. A port lost in it ends the conversation
    // (Lost, the first time) but is not yet told.
    enum class Reply { Answered, Unanswered, Lost };
    // The whole of one exchange: the request goes out, the reader is told
    // what it awaits, the wait runs and its end is judged. A lost port is
    // not told; `written` says whether the command was written whole.
    Reply Exchange(const Request &request, bool &written);
    // Exchange, a lost port told once: true when the answer came.
    bool Ask(const Request &request);
    bool Wait(int state);
    // Whether the wait begun in `state` goes on: its reply has not ended it
    // and its time is not up.
    bool StillWaiting(int state) const;
    // Waits, as a transaction waits for its answer, until every byte handed
    // to the port is out (or the answer came, the time is up or the port
    // went); true when they are out.
    bool WaitUntilOut(int state);
    // Moves the progress window's bar to the share of the send's bytes that
    // are out on the line.
    void ShowSendProgress();
    // True when the port has gone away (it looks at the descriptor now).
    bool PortGone();
    // Ends the conversation on a port that has gone away: stops the timers
    // and closes the port. Lost the first time; later, Unanswered (the loss
    // has been dealt with).
    Reply EndOnLostPort();
    // Tells the user that the port was lost (message 86200), unless the
    // caller tells it.
    void TellPortLost();
    // Runs what is waiting in the event loop (clicks held) when the window
    // has not been served for a while: a long send stays responsive.
    void KeepWindowAlive();

    // Sorts the lines of this link's port as they arrive.
    CReplyReader m_reader{*this};
    // The conversation lasts as long as the link object, past its port.
    CLinkConversationScope m_conversation;
    // A lost port ended this conversation: it was closed, and the loss told
    // (or left to the send's caller to tell with the outcome).
    bool m_bLossHandled = false;
    bool m_bCallerTellsLoss = false;
    // While a program is sent: how far its bytes have got, how many there
    // are in all, and how far the bar shows them (of kSendBarRange).
    CTransmitMeter *m_pMeter = nullptr;
    qint64 m_nSendTotal = 0;
    int m_nSendShown = 0;
    QElapsedTimer m_served;
    bool AskIdentity(const char *query);
    // Control, then `command` and its single reply `tag` (conditions, X/Y):
    // the kept line, or false with the failure told.
    bool QueryAfterControl(const std::string &command, const char *tag, std::string &line);
    // Conditions or X/Y that did not come (117), or came spoilt.
    void TellNoConditions();
    bool MeasureCompensation(const char *command, const char *tag, bool programForm);
    // One request for a program and its reply, without the acknowledgement:
    // Fetched with the program's lines (the reply's, as they came, kept by
    // the reader), or how it ended otherwise.
    FetchOutcome AskForProgram(const std::string &request,
                               const std::string &tag,
                               CStringArray &lines);
    // An empty line: the instrument drops whatever it had half received.
    void SendEmptyLine() { Transact(std::string(), std::nullopt, 0); }
};
