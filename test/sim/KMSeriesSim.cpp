/*
 * Simulates a KM Series instrument and its program server, answering each request line from state
 * that the test sets. The constructor routes every line to Dispatch. Under m_state, Dispatch takes
 * the matching fault, builds the plain reply lines in Answer, and rolls back the stored programs
 * when the fault is a refusal. It then releases the lock and calls Deliver, which turns the reply
 * into bytes and reshapes, delays or withholds them as the fault requires. ReceiveFrame
 * reassembles framed program uploads, keeping separate progress for the instrument and the server.
 */
#include "KMSeriesSim.h"

#include "PartName.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Holds the limit reply texts for one model, sent exactly as stored after their reply tags.
struct ModelLimits
{
    const char *model;
    const char *maxFrequency;
    const char *hardware;
    const char *maxBias;
};

// The limits each model reports (the KM7100 is never asked its revision).
const ModelLimits kModels[] = {
    {"KM7100", "1000000", "200", "1.0"},
    {"KM4100", "300000", "100", "0.4"},
    {"KM2100", "100000", "99", "0.4"},
    {"KMe", "100000", "100", "0.2"},
};

// The part name of a program: the first non-empty line after "[Part]".
std::string partNameOf(const CKMSeriesSim::Lines &program)
{
    // When there is no "[Part]" line, the search starts at the end and the name is empty. For
    // example, {"[Part]", "", "ABC-1"} gives "ABC-1", while {"[Part]", "[Tests]"} gives an empty
    // name.
    const auto part = std::find(program.begin(), program.end(), "[Part]");
    for (auto it = part == program.end() ? part : part + 1; it != program.end(); ++it) {
        if (!it->empty())
            return it->front() == '[' ? std::string() : *it;
    }
    return {};
}

} // namespace

CKMSeriesSim::CKMSeriesSim(const std::string &model)
{
    SetModel(model);
    On("", [this](const std::string &line) { return Dispatch(line); });
}

CKMSeriesSim::~CKMSeriesSim()
{
    // The handlers use this object's state: stop the thread before it goes.
    Hangup();
}

void CKMSeriesSim::SetModel(const std::string &model)
{
    std::lock_guard lock(m_state);
    m_model = model;
    // A model not in kModels keeps the limits from before, which are empty strings straight after
    // construction.
    for (const ModelLimits &limits : kModels) {
        if (model == limits.model) {
            m_maxFrequency = limits.maxFrequency;
            m_hardware = limits.hardware;
            m_maxBias = limits.maxBias;
        }
    }
}

void CKMSeriesSim::SetVersion(const std::string &version)
{
    std::lock_guard lock(m_state);
    m_version = version;
}

void CKMSeriesSim::AnswerIdentity(bool dollarIdn, bool starIdn)
{
    std::lock_guard lock(m_state);
    m_dollarIdn = dollarIdn;
    m_starIdn = starIdn;
}

void CKMSeriesSim::SetMaxFrequency(const std::string &text)
{
    std::lock_guard lock(m_state);
    m_maxFrequency = text;
}

void CKMSeriesSim::SetHardwareRevision(const std::string &text)
{
    std::lock_guard lock(m_state);
    m_hardware = text;
}

void CKMSeriesSim::SetMaxBias(const std::string &text)
{
    std::lock_guard lock(m_state);
    m_maxBias = text;
}

void CKMSeriesSim::GrantControl(bool granted)
{
    std::lock_guard lock(m_state);
    m_controlGranted = granted;
}

void CKMSeriesSim::SetProgram(std::optional<Lines> program)
{
    std::lock_guard lock(m_state);
    m_program = std::move(program);
}

std::optional<CKMSeriesSim::Lines> CKMSeriesSim::Program() const
{
    std::lock_guard lock(m_state);
    return m_program;
}

void CKMSeriesSim::SetServer(bool present, const std::string &password)
{
    std::lock_guard lock(m_state);
    m_serverPresent = present;
    m_serverPassword = password;
}

void CKMSeriesSim::SetServerProgram(const std::string &partName, const Lines &program)
{
    std::lock_guard lock(m_state);
    m_serverPrograms[partName] = program;
}

std::optional<CKMSeriesSim::Lines> CKMSeriesSim::ServerProgram(const std::string &partName) const
{
    std::lock_guard lock(m_state);
    const auto it = m_serverPrograms.find(partName);
    if (it == m_serverPrograms.end())
        return std::nullopt;
    return it->second;
}

void CKMSeriesSim::SetMeasureError(int error)
{
    std::lock_guard lock(m_state);
    m_measureError = error;
}

void CKMSeriesSim::SetMeasurement(const std::string &result, const std::string &conditions)
{
    std::lock_guard lock(m_state);
    m_measureResult = result;
    m_conditions = conditions;
}

void CKMSeriesSim::SetRequestedConditions(const std::string &conditions)
{
    std::lock_guard lock(m_state);
    m_requestedConditions = conditions;
}

void CKMSeriesSim::QueueMeasurements(const Lines &results)
{
    std::lock_guard lock(m_state);
    m_measureQueue.insert(m_measureQueue.end(), results.begin(), results.end());
}

void CKMSeriesSim::SetXY(const std::string &text)
{
    std::lock_guard lock(m_state);
    m_xy = text;
}

void CKMSeriesSim::SetCompensation(const std::string &shortResult, const std::string &openResult)
{
    std::lock_guard lock(m_state);
    m_shortResult = shortResult;
    m_openResult = openResult;
}

void CKMSeriesSim::SetKeepsTest(bool keeps)
{
    std::lock_guard lock(m_state);
    m_keepsTest = keeps;
}

void CKMSeriesSim::SetRun(const Lines &rows, const std::string &totalTime)
{
    std::lock_guard lock(m_state);
    m_runRows = rows;
    m_runTime = totalTime;
}

std::string CKMSeriesSim::InstrumentPassword() const
{
    std::lock_guard lock(m_state);
    return m_instrumentPassword;
}

int CKMSeriesSim::ProgramAcks() const
{
    std::lock_guard lock(m_state);
    return m_programAcks;
}

void CKMSeriesSim::Script(const std::string &request, const Lines &reply)
{
    std::lock_guard lock(m_state);
    m_scripts.emplace_back(request, reply);
}

void CKMSeriesSim::SetFault(const std::string &request, const Fault &fault)
{
    std::lock_guard lock(m_state);
    m_faults.emplace_back(request, fault);
}

void CKMSeriesSim::ClearFaults()
{
    bool streaming = false;
    {
        std::lock_guard lock(m_state);
        m_faults.clear();
        m_scripts.clear();
        // The swap reads the flag and clears it under the lock, so only one caller undoes the
        // streaming.
        std::swap(streaming, m_streaming);
    }
    if (streaming) {
        // This undoes what the Streaming case in Deliver started, and it is done outside the lock,
        // just as Deliver does it.
        Stream({}, 0);
        SetSilent(false);
    }
}

CKMSeriesSim::Lines CKMSeriesSim::Frame(const std::string &tag, const Lines &lines)
{
    Lines framed;
    // For example, Frame("T", {"a", "b", "c"}) gives "T,1,a", "T,0,b" and "T,2,c", while {"a"}
    // gives "T,3,a" and an empty list gives no lines.
    if (lines.size() == 1)
        framed.push_back(tag + ",3," + lines.front());
    for (size_t i = 0; lines.size() > 1 && i < lines.size(); ++i) {
        const char *flag = i == 0 ? ",1," : i + 1 == lines.size() ? ",2," : ",0,";
        framed.push_back(tag + flag + lines[i]);
    }
    return framed;
}

std::string CKMSeriesSim::Dispatch(const std::string &line)
{
    Lines reply;
    std::optional<Fault> fault;
    {
        std::lock_guard lock(m_state);
        fault = TakeFault(line);
        // For these four fault kinds, the answer the request would have had is thrown away in
        // Deliver, so its effect on storage is undone as well.
        const bool refused
            = fault
              && (fault->kind == Fault::StatRefusal || fault->kind == Fault::Error
                  || fault->kind == Fault::NotFound || fault->kind == Fault::Invalid);
        // A refusal leaves what is stored as it was.
        std::optional<Lines> program;
        std::map<std::string, Lines> serverPrograms;
        if (refused) {
            program = m_program;
            serverPrograms = m_serverPrograms;
        }
        reply = Answer(line);
        // Only the instrument program and the server programs are restored. Any other change
        // Answer made, such as control, frame progress or acknowledgement counts, remains.
        if (refused) {
            m_program = std::move(program);
            m_serverPrograms = std::move(serverPrograms);
        }
    }
    // Deliver runs without the lock because the Streaming case takes m_state itself.
    return Deliver(line, std::move(reply), fault);
}

// Called with the state locked.
CKMSeriesSim::Lines CKMSeriesSim::Answer(const std::string &line)
{
    if (line.empty())
        return {}; // the link's "forget what you had half received"
    // Scripts override every built-in answer, and the first matching prefix in insertion order is
    // used.
    for (const auto &[request, reply] : m_scripts) {
        if (line.starts_with(request))
            return reply;
    }
    const std::string identity = "TARQUEN, " + m_model + ", 041207, " + m_version;
    if (line == "$IDN")
        return m_dollarIdn ? Lines{identity} : Lines{};
    if (line == "*IDN?")
        return m_starIdn ? Lines{identity} : Lines{};
    if (line == "E_MAX_FREQ_A")
        return {"A_MAX_FREQ_E, " + m_maxFrequency};
    if (line == "E_HARDWARE_A")
        return {"A_HARDWARE_E, " + m_hardware};
    if (line == "E_MAX_BIAS_A")
        return {"A_MAX_BIAS_E, " + m_maxBias};
    if (line == "E_RQ_CTRL") {
        // The granted control lasts until a complete upload to the instrument uses it up in
        // ReceiveFrame.
        m_control = m_controlGranted;
        return {m_controlGranted ? "A_STAT,0,0" : "A_STAT,1,0"};
    }
    if (line.starts_with("E_PROG_A,"))
        return ReceiveFrame(line, false);
    if (line.starts_with("E_PROG_S,"))
        return m_serverPresent ? ReceiveFrame(line, true) : Lines{};
    if (line == "E_RQ_PROG_A")
        return m_program ? Frame("A_PROG_E", *m_program) : Lines{"A_NO_PROG_E"};
    if (line.starts_with("E_RQ_PROG_S,")) {
        if (!m_serverPresent)
            return {};
        // Only the "E_RQ_PROG_S,3,<name>" form carries a name; any other form is checked as an
        // empty name.
        const std::string name = line.starts_with("E_RQ_PROG_S,3,") ? line.substr(14) : "";
        // A name the server can file a program under, as typed.
        if (!CPartName::IsValidTyped(name))
            return {"S_PROG_E,3,INVALID"};
        const auto it = m_serverPrograms.find(name);
        return it == m_serverPrograms.end() ? Lines{"S_PROG_E,3,NOT FOUND"}
                                            : Frame("S_PROG_E", it->second);
    }
    if (line == "E_ACK_PROG_A" || line == "E_ACK_PROG_S") {
        ++m_programAcks;
        return {};
    }
    if (line == "E_RQ_PW_S")
        return m_serverPresent ? Lines{"S_RQ_PW_E," + m_serverPassword} : Lines{};
    if (line.starts_with("E_PW_A,")) {
        m_instrumentPassword = line.substr(7);
        return {};
    }
    if (line.starts_with("E_MEAS_TEST_A,")) {
        // A test is marked loaded only when it was accepted and SetKeepsTest has not told the
        // simulator to lose it.
        m_testLoaded = m_measureError == 0 && m_keepsTest;
        if (m_measureError != 0)
            return {"A_ERROR_E, " + std::to_string(m_measureError)};
        return {"A_ACK_MEAS_E"};
    }
    if (line == "E_CMEAS_A") {
        if (!m_testLoaded)
            return {"A_RES_E,3,ERROR,2"};
        std::string result = m_measureResult;
        // Queued results are used first, one per measurement, and after that every measurement
        // repeats m_measureResult.
        if (!m_measureQueue.empty()) {
            result = m_measureQueue.front();
            m_measureQueue.pop_front();
        }
        return Frame("A_RES_E", {"MEAS", result, "0.35"});
    }
    // This accepts any request starting with "E_RQ_COND" that is at least 11 characters and ends
    // in "_A", such as "E_RQ_COND1_A", or "E_RQ_COND_A" itself.
    if (line.starts_with("E_RQ_COND") && line.size() >= 11
        && line.compare(line.size() - 2, 2, "_A") == 0)
        return {"A_CONDS_E, "
                + (m_requestedConditions.empty() ? m_conditions : m_requestedConditions)};
    if (line == "E_XY_A")
        return {"A_XY_E, " + m_xy};
    if (line == "E_SCOMP_A" || line == "E_OCOMP_A") {
        if (!m_program)
            return {"A_NO_PROG_E"};
        const bool shortCircuit = line == "E_SCOMP_A";
        return {std::string(shortCircuit ? "A_SCOMP_E" : "A_OCOMP_E") + ",3,"
                + (shortCircuit ? m_shortResult : m_openResult)};
    }
    if (line == "E_MEAS_SCOMP_A" || line == "E_MEAS_OCOMP_A") {
        const std::string tag = line == "E_MEAS_SCOMP_A" ? "A_SCOMP_E" : "A_OCOMP_E";
        if (!m_testLoaded)
            return {tag + ",3,A_NO_TEST_E"};
        return {tag + ",3," + (line == "E_MEAS_SCOMP_A" ? m_shortResult : m_openResult)};
    }
    if (line == "E_RUN") {
        if (!m_program)
            return {"A_NO_PROG_E"};
        // The run is framed by hand: first a header line carrying the part name, then one row line
        // per result, and finally the total time.
        Lines reply = {"A_RES_E,1," + partNameOf(*m_program)};
        for (const std::string &row : m_runRows)
            reply.push_back("A_RES_E,0," + row);
        reply.push_back("A_RES_E,2, " + m_runTime);
        return reply;
    }
    return {};
}

// One line of a framed program on its way in. Called with the state locked.
CKMSeriesSim::Lines CKMSeriesSim::ReceiveFrame(const std::string &line, bool server)
{
    // Both upload tags, "E_PROG_A" and "E_PROG_S", are eight characters long, and the flag begins
    // after the comma at index 8.
    const std::string tag = line.substr(0, 8);
    const size_t second = line.find(',', 9);
    if (second == std::string::npos)
        return {"A_ERROR_E, 5"};
    const int flag = std::atoi(line.substr(9, second - 9).c_str());
    const std::string text = line.substr(second + 1);
    Lines &frame = m_frames[tag];
    // A value of -1 means no frame is open. A middle or closing line (0 or 2) is accepted only
    // after an opening or middle line (1 or 0).
    int &last = m_lastFlag.try_emplace(tag, -1).first->second;
    const bool opens = flag == 1 || flag == 3;
    if (opens) {
        frame = {text};
    } else if ((flag == 0 || flag == 2) && (last == 0 || last == 1)) {
        frame.push_back(text);
    } else {
        // A frame out of order closes the open frame, so the sender has to begin again with flag 1
        // or 3.
        last = -1;
        return {"A_ERROR_E, 5"};
    }
    last = flag;
    // For example, "E_PROG_A,1,[Part]" gets no reply, and a following "E_PROG_A,2,ABC" completes
    // the frame {"[Part]", "ABC"}.
    if (flag == 0 || flag == 1)
        return {};
    last = -1;
    if (server) {
        m_serverPrograms[partNameOf(frame)] = frame;
        return {"S_ACK_PROG_E"};
    }
    // An upload to the instrument needs control granted by "E_RQ_CTRL", and each stored program
    // uses that control up.
    if (!m_control)
        return {"A_ERROR_E, 4"};
    m_program = frame;
    m_control = false;
    return {"A_ACK_PROG_E"};
}

std::optional<CKMSeriesSim::Fault> CKMSeriesSim::TakeFault(const std::string &request)
{
    for (auto &[prefix, f] : m_faults) {
        // A fault whose times count has reached zero is spent. A fault that is still skipping lets
        // this request pass and lets later faults in the list take it. For example, with skip 1
        // and times 2, the second and third matching requests are hit.
        if (f.times != 0 && request.starts_with(prefix)) {
            if (f.skip > 0) {
                --f.skip;
                continue;
            }
            const Fault fault = f;
            if (f.times > 0)
                --f.times;
            return fault;
        }
    }
    return std::nullopt;
}

std::string CKMSeriesSim::Deliver(const std::string &request,
                                  Lines reply,
                                  const std::optional<Fault> &hit)
{
    auto join = [](const Lines &lines) {
        std::string bytes;
        for (const std::string &line : lines)
            bytes += Line(line);
        return bytes;
    };
    if (!hit)
        return join(reply);

    const Fault &fault = *hit;
    const auto hits
        = [&fault](size_t line) { return fault.line < 0 || size_t(fault.line) == line; };
    // Refusals of a server program fetch carry the server's reply tag, and every other request
    // uses the instrument's tag.
    const std::string replyTag = request.starts_with("E_RQ_PROG_S") ? "S_PROG_E" : "A_PROG_E";
    const long long now = Now();
    switch (fault.kind) {
    case Fault::Silent:
        return {};
    case Fault::Late:
        // An empty reply stays empty, so a late fault on a request with no answer sends nothing.
        if (!reply.empty())
            SendAt(now + fault.value, join(reply));
        return {};
    case Fault::Busy:
        for (int i = 0; i < fault.value; ++i)
            SendAt(now + static_cast<long long>(i) * fault.interval, Line("A_BUSY_E"));
        if (!reply.empty())
            SendAt(now + static_cast<long long>(fault.value) * fault.interval, join(reply));
        return {};
    case Fault::StatRefusal:
        return Line("A_STAT,1,0");
    case Fault::Error:
        return Line("A_ERROR_E, " + std::to_string(fault.value));
    case Fault::NotFound:
        return Line(replyTag + ",3,NOT FOUND");
    case Fault::Invalid:
        return Line(replyTag + ",3,INVALID");
    case Fault::Garbled:
        for (size_t n = 0; n < reply.size(); ++n) {
            if (!hits(n))
                continue;
            std::string &line = reply[n];
            static const char noise[] = "#\x80%,\xff~\x01";
            // Each line from this index to its end is overwritten from a repeating noise pattern,
            // and the line end is added later, untouched, by join.
            const size_t from = fault.value > 0 ? size_t(fault.value) : line.size() / 2;
            for (size_t i = from; i < line.size(); ++i)
                line[i] = noise[i % (sizeof noise - 1)];
        }
        return join(reply);
    case Fault::Flipped: {
        std::string bytes;
        for (size_t n = 0; n < reply.size(); ++n) {
            // The flip is applied after the line end is added, so negative values reach the
            // line-end bytes. For example, with value -1 the line feed is flipped.
            std::string line = Line(reply[n]);
            const long long at
                = fault.value < 0 ? static_cast<long long>(line.size()) + fault.value : fault.value;
            if (hits(n) && at >= 0 && at < static_cast<long long>(line.size()))
                line[size_t(at)] = static_cast<char>(line[size_t(at)] ^ fault.bits);
            bytes += line;
        }
        return bytes;
    }
    case Fault::OverLong:
        for (size_t n = 0; n < reply.size(); ++n) {
            if (hits(n))
                reply[n] += std::string(9000, 'X');
        }
        return join(reply);
    case Fault::Held:
        Hold(join(reply));
        return {};
    case Fault::Stalled:
        SetReading(false);
        return join(reply);
    case Fault::ZeroByte: {
        if (reply.empty())
            return {};
        std::string first;
        std::string second;
        bool split = false;
        for (size_t n = 0; n < reply.size(); ++n) {
            const std::string &line = reply[n];
            std::string bytes = Line(line);
            if (!hits(n)) {
                (split ? second : first) += bytes;
                continue;
            }
            // The position is clamped to the line's text, so a zero byte is never placed inside
            // the line end. For example, "A_ACK_PROG_E" with value 5 becomes "A_ACK", a zero byte,
            // then "_PROG_E" and the line end.
            const size_t at = std::min(size_t(std::max(fault.value, 0)), line.size());
            bytes.insert(at, 1, '\0');
            // The first piece ends just after the first spoilt line's zero byte.
            if (!split) {
                first += bytes.substr(0, at + 1);
                second = bytes.substr(at + 1);
                split = true;
            } else {
                second += bytes;
            }
        }
        if (fault.interval <= 0)
            return first + second;
        SendAt(now + fault.interval, second);
        return first;
    }
    case Fault::LineEndLost: {
        std::string bytes;
        for (size_t n = 0; n < reply.size(); ++n)
            bytes += hits(n) ? reply[n] : Line(reply[n]);
        return bytes;
    }
    case Fault::Replaced:
        for (size_t n = 0; n < reply.size(); ++n) {
            if (hits(n))
                reply[n] = fault.text;
        }
        return join(reply);
    case Fault::Streaming: {
        {
            std::lock_guard lock(m_state);
            m_streaming = true;
        }
        SetSilent(true);
        // A result row's text, cut anywhere: what a long reply's rest looks like.
        static const std::string text = "2,TR,0,0,PASS,10.020,X;1,R,0,0,PASS,1.2345E3,X;";
        std::string bytes;
        // The stream bytes cycle through the row text, so a value of 0 streams nothing and the
        // instrument only falls silent.
        for (int i = 0; i < fault.value; ++i)
            bytes += text[size_t(i) % text.size()];
        Stream(bytes, fault.interval);
        return {};
    }
    case Fault::Hangup: {
        HangupWhenSent();
        const std::string bytes = join(reply);
        // The hangup is set up before the bytes go out, so a value of -1 sends the whole answer
        // and then hangs up.
        return fault.value < 0 ? bytes : bytes.substr(0, size_t(fault.value));
    }
    }
    return {};
}
