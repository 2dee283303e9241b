#pragma once

#include "InstrumentSim.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// A KM Series instrument and the program server behind the simulator's line:
// the whole line protocol, answered from a state the test sets and reads.
//
// The instrument answers its identity ("$IDN", "*IDN?"), its limits, takes
// and refuses control, receives and sends a stored program (framed lines
// with acknowledgement), loads and measures one test, reports conditions
// and X/Y values, compensates, runs the stored program with result rows and
// takes a new password. The program server keeps programs by part name
// behind an optional password. Faults are put on requests on demand.
class CKMSeriesSim : public CInstrumentSim
{
public:
    using Lines = std::vector<std::string>;

    // What a request gets in place of its proper answer.
    struct Fault
    {
        enum Kind {
            Silent,      // no answer at all
            Late,        // the answer, `value` ms late
            Busy,        // "A_BUSY_E" `value` times, `interval` ms apart, then the answer
            StatRefusal, // "A_STAT,1,0"
            Error,       // "A_ERROR_E, <value>"
            NotFound,    // the reply tag, ",3,NOT FOUND"
            Invalid,     // the reply tag, ",3,INVALID"
            Garbled,     // the answer with each line turned to noise from its middle
                         // (from its byte `value` when that is more than 0)
            OverLong,    // the answer with each line made longer than a receive buffer
            Hangup,      // the first `value` bytes of the answer (-1: all of it), then the
                         // simulator hangs up: the instrument switched off, the adapter pulled
            Held,        // the answer, once the test releases it (Release)
            Stalled,     // the answer, then the simulator reads nothing more until the
                         // test lets it (SetReading): what the port writes backs up
            ZeroByte,    // the answer with a zero byte put into each line after its
                         // first `value` bytes, in two pieces `interval` ms apart, the
                         // first ending just after the zero byte (interval 0: at once)
            Flipped,     // the answer with the bits `bits` flipped in byte `value` of
                         // each line, counted from the line's end when negative (-1 its
                         // line feed, -2 its carriage return): the top bit, the
                         // commonest noise, by default
            LineEndLost, // the answer with the line end of each line dropped
            Streaming,   // no answer, to this request or any after it: the instrument
                         // sends on a line without end instead, `value` bytes every
                         // `interval` ms, as the rest of an earlier reply still coming
                         // (value 0: it only falls silent), until the faults are cleared
            Replaced,    // the answer with each line it hits sent as `text` (its line end
                         // added): the bytes noise on the line left of it
        };
        Kind kind = Silent;
        int value = 0;
        int interval = 0;
        int times = -1; // requests it hits; -1 every one
        int skip = 0;   // requests it lets pass before it hits
        // The line of the answer that Garbled, OverLong, ZeroByte, Flipped,
        // LineEndLost and Replaced spoil, from 0; -1 every line.
        int line = -1;
        int bits = 0x80;
        // What Replaced sends in place of a line.
        std::string text{};
    };

    // The instrument of `model` ("KM7100", "KM4100", "KM2100", "KMe") with
    // that model's limits.
    explicit CKMSeriesSim(const std::string &model = "KM4100");
    ~CKMSeriesSim();

    // Identity: model (with its limits) and firmware version.
    void SetModel(const std::string &model);
    void SetVersion(const std::string &version);
    // Which identity queries are answered.
    void AnswerIdentity(bool dollarIdn, bool starIdn);
    // Limit replies, as the texts after the tag.
    void SetMaxFrequency(const std::string &text);
    void SetHardwareRevision(const std::string &text);
    void SetMaxBias(const std::string &text);

    void GrantControl(bool granted);

    // The program stored in the instrument (none: "A_NO_PROG_E").
    void SetProgram(std::optional<Lines> program);
    std::optional<Lines> Program() const;

    // The program server: present or not, its password, its programs.
    void SetServer(bool present, const std::string &password = std::string());
    void SetServerProgram(const std::string &partName, const Lines &program);
    std::optional<Lines> ServerProgram(const std::string &partName) const;

    // Trial measurement: the error a test load is refused with (0: none),
    // the result row and the conditions.
    void SetMeasureError(int error);
    void SetMeasurement(const std::string &result, const std::string &conditions);
    // What a conditions request ("E_RQ_COND<n>_A") reports from now on, in
    // place of the last measurement's conditions (empty: those again).
    void SetRequestedConditions(const std::string &conditions);
    // Result rows for the next measurements, one each, before the one set above.
    void QueueMeasurements(const Lines &results);
    void SetXY(const std::string &text);
    // Compensation results ("PASS", "FAIL", ...), short and open.
    void SetCompensation(const std::string &shortResult, const std::string &openResult);
    // Whether a test sent for a trial is kept (true) or acknowledged and then
    // lost, so that its compensations answer "A_NO_TEST_E".
    void SetKeepsTest(bool keeps);
    // Result rows of a run and the total time text.
    void SetRun(const Lines &rows, const std::string &totalTime);
    // The last password set with "E_PW_A".
    std::string InstrumentPassword() const;
    // Acknowledgements of fetched programs received.
    int ProgramAcks() const;

    // Answers requests beginning with `request` with `reply` (lines without
    // their line ends) in place of the protocol's answer.
    void Script(const std::string &request, const Lines &reply);

    // Puts `fault` on requests beginning with `request`. An answer refused
    // (StatRefusal, Error, NotFound, Invalid) changes nothing the simulator
    // holds: a program sent is not stored.
    void SetFault(const std::string &request, const Fault &fault);
    // Takes the faults off, and ends what a Streaming fault began.
    void ClearFaults();

    // The lines of a framed message: tag,1,first ... tag,2,last, or tag,3,
    // line for one line.
    static Lines Frame(const std::string &tag, const Lines &lines);

private:
    std::string Dispatch(const std::string &line);
    // The reply lines of one request, before faults.
    Lines Answer(const std::string &line);
    Lines ReceiveFrame(const std::string &line, bool server);
    // The fault that hits `request`, counted as used (state locked).
    std::optional<Fault> TakeFault(const std::string &request);
    std::string Deliver(const std::string &request, Lines reply, const std::optional<Fault> &fault);

    mutable std::mutex m_state;
    std::string m_model;
    std::string m_version = "3.20";
    bool m_dollarIdn = true;
    bool m_starIdn = true;
    std::string m_maxFrequency;
    std::string m_hardware;
    std::string m_maxBias;
    bool m_controlGranted = true;
    bool m_control = false;
    std::optional<Lines> m_program;
    bool m_serverPresent = true;
    std::string m_serverPassword;
    std::map<std::string, Lines> m_serverPrograms;
    int m_measureError = 0;
    bool m_keepsTest = true;
    bool m_testLoaded = false;
    std::string m_measureResult = "1,R,0,0,PASS,1.2345E3,X";
    std::deque<std::string> m_measureQueue;
    std::string m_conditions = "1.5, 2.5, 3.5";
    std::string m_requestedConditions;
    std::string m_xy = "0.25, -0.5";
    std::string m_shortResult = "PASS";
    std::string m_openResult = "PASS";
    Lines m_runRows = {"1,R,0,0,PASS,1.2345E3,X", "2,C,0,2,FAIL,4.7E-9,X", "3,TR,0,1,PASS,2.0,+"};
    std::string m_runTime = "12.5";
    std::string m_instrumentPassword;
    int m_programAcks = 0;
    // Framed message being received, by tag.
    std::map<std::string, Lines> m_frames;
    std::map<std::string, int> m_lastFlag;
    std::vector<std::pair<std::string, Fault>> m_faults;
    // A Streaming fault has silenced the instrument and set it streaming.
    bool m_streaming = false;
    std::vector<std::pair<std::string, Lines>> m_scripts;
};
