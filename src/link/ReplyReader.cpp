#include "ReplyReader.h"

#include "CodePage.h"
#include "MessageService.h"
#include "RS232.h"
#include "SerialClock.h"
#include "StringIds.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace {

// The single replies whose line the operations read afterwards, by a tag the
// line carries (the conditions, the compensations, the X/Y values) ...
constexpr const char *kKeptReplyTags[] = {"A_CONDS_E", "A_SCOMP_E", "A_OCOMP_E", "A_XY_E"};
// ... and by the tag the query awaits (the identity, the limits, the program
// server's password). Every other single reply (control, an acknowledgement)
// leaves the kept lines as they were.
constexpr const char *kKeptAnswerTags[]
    = {"TARQUEN", "A_MAX_FREQ_E", "A_HARDWARE_E", "A_MAX_BIAS_E", "S_RQ_PW_E"};
// The single replies whose text, after the tag and its comma, is a text a
// user stored (the program server's password): it may hold the code page's
// letters, which the operation tells from noise by asking twice.
constexpr const char *kStoredTextTags[] = {"S_RQ_PW_E"};
// The status lines the engine knows, which may come in any wait.
constexpr const char *kStatusTags[] = {"A_NO_PROG_E", "A_ERROR_E", "A_BUSY_E", "A_STAT"};

bool carries(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

template<size_t N>
bool carriesAny(const std::string &text, const char *const (&parts)[N])
{
    return std::any_of(
        std::begin(parts), std::end(parts), [&](const char *part) { return carries(text, part); });
}

bool opensWith(const std::string &text, const std::string &prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// A line end spoilt on its way glues the next line to this one: the tag
// again, right after a byte beyond ASCII where its top bit was flipped, or
// with a middle line's flag where the whole line end was lost. Taken as one
// line, the two would leave the reply a line short that reads as whole. A
// program's text that quotes the tag with that flag cannot be told from
// them; the last line's flag glued on leaves the reply without its end.
bool gluedToTheNext(const std::string &line, const std::string &tag)
{
    for (size_t at = line.find(tag, 1); at != std::string::npos; at = line.find(tag, at + 1)) {
        if (static_cast<unsigned char>(line[at - 1]) >= 0x80
            || line.compare(at + tag.size(), 3, ",0,") == 0)
            return true;
    }
    return false;
}

// Whether a line spoilt on its way still names `tag`: as it came, or as the
// commonest noise left it, with a top bit flipped in the tag itself.
bool names(const std::string &line, const std::string &tag)
{
    return carries(line, tag) || carries(codepage::withTopBitsCleared(line), tag);
}

// Whether a line spoilt on its way was the answer that ends the wait for
// `expected`: a status line that ends every wait, or, in the wait for a
// single reply (`single`), the reply's own tag ("A_STAT,0,0" is the tag
// "A_STAT" and its fields) or a status that cuts it short. No whole answer
// follows it.
bool endsTheWait(const std::string &line, const std::string &expected, bool single)
{
    if (names(line, "A_NO_PROG_E") || names(line, "A_ERROR_E"))
        return true;
    return single && (names(line, expected.substr(0, expected.find(','))) || names(line, "A_STAT"));
}

} // namespace

CReplyReader::CReplyReader(CRS232 &port)
    : m_port(port)
{}

void CReplyReader::StartPollTimer()
{
    m_nPollTimerId = m_port.SetTimer(kPollTimerId, kPollPeriodMs);
    if (m_nPollTimerId == 0)
        ShowMessage(IDS_LINK_TIMER_FAILED, MsgIcon::Warning);
}

void CReplyReader::KillPollTimer()
{
    if (m_nPollTimerId != 0) {
        m_port.KillTimer(m_nPollTimerId);
        m_nPollTimerId = 0;
    }
}

void CReplyReader::OnTimer(int id)
{
    if (id == m_nPollTimerId)
        Receive();
}

void CReplyReader::Expect(const Awaited &awaited)
{
    if (!awaited.keepEarlierLines)
        m_replyLines.clear();
    if (awaited.mayFindNoProgram)
        m_bProgramPresent = true;
    m_bReplyDamaged = false;
    m_strExpected = awaited.tag;
    m_nTicks = awaited.ticks;
}

int CReplyReader::Await()
{
    // An acknowledgement of a program is one line, though its tag ends as a
    // program's does.
    const bool many = !carries(m_strExpected, "_ACK_PROG_E")
                      && (carries(m_strExpected, "A_RES_E") || carries(m_strExpected, "_PROG_E"));
    m_nState = many ? MultiLine : SingleLine;
    m_nLinesAtWait = m_replyLines.size();
    return m_nState;
}

void CReplyReader::TickPassed()
{
    --m_nTicks;
}

void CReplyReader::EndUnansweredWait()
{
    // A reply that began and never ended was cut off on its way (a line end
    // spoilt, the last line lost), not left unanswered. A status line that
    // cut the wait short (Aborted) was an answer, if not the one awaited.
    const bool awaiting = m_nState == SingleLine || m_nState == MultiLine;
    if (awaiting && (m_replyLines.size() > m_nLinesAtWait || LineCutOff()))
        m_bReplyDamaged = true;
}

void CReplyReader::StopExpecting()
{
    m_nState = Idle;
}

void CReplyReader::MarkDamaged()
{
    m_bReplyDamaged = true;
}

void CReplyReader::ForgetReplyLines()
{
    m_replyLines.clear();
}

bool CReplyReader::ReadArrived()
{
    // Only what the poll timer would read now: nothing while it is stopped
    // or between transactions.
    if (m_nPollTimerId == 0 || m_nState == Idle)
        return false;
    m_port.Poll();
    if (m_port.IsLineReady())
        Receive();
    return true;
}

void CReplyReader::Receive()
{
    if (m_nState == Idle) {
        // Between transactions whatever comes belongs to no request.
        m_port.Flush();
        return;
    }
    const std::string line = ReadReplyLine();
    if (line.empty()) {
        JudgeLineArriving();
        return;
    }
    KillPollTimer();
    // In the wait for a single reply, an answer that came whole is the
    // reply, not damaged, whatever noise came before it on the line.
    const bool single = m_nState == SingleLine;
    switch (Sort(line)) {
    case Kind::NoProgram:
        m_nState = Idle;
        m_bProgramPresent = false;
        m_strExpected.clear();
        m_bReplyDamaged = m_bReplyDamaged && !single;
        return; // polling stays stopped until the next transaction
    case Kind::Error:
        m_replyLines = {line};
        m_nState = Idle;
        m_bReplyDamaged = m_bReplyDamaged && !single;
        return; // as after "no program"
    case Kind::Busy:
        m_nTicks = kDefaultTicks;
        break;
    case Kind::SpoiltAnswer:
        // The answer came, spoilt: no whole one follows it, and the wait
        // ends now as one that ran out.
        m_bReplyDamaged = true;
        m_nTicks = 0;
        break;
    case Kind::Spoilt:
        m_bReplyDamaged = true;
        break;
    case Kind::Single:
        TakeSingleLine(line);
        break;
    case Kind::OfMany:
        CollectReply(line);
        break;
    case Kind::None:
        break;
    }
    StartPollTimer();
}

CReplyReader::Kind CReplyReader::Sort(const std::string &line) const
{
    // A line of the multi-line reply being collected is a reply line, whatever
    // its text holds: program lines are opaque, and a note naming a status
    // tag must neither end nor cut the transfer.
    const bool replyLine = m_nState == MultiLine && carries(line, m_strExpected);
    // A line spoilt on its way reads as nothing it may look like: not as a
    // status line (a refusal, an error's number), nor as a single reply (a
    // number cut short by the noise would pass for the instrument's own: a
    // limit of 5 for 5.0E-01). It is passed over as a line with a zero byte
    // is, and the reply it stood for is damaged. A reply of many lines judges
    // each of its lines as it takes it.
    const bool whole = !replyLine && ReadsWhole(line);
    const bool single = m_nState == SingleLine;
    if (whole && carries(line, "A_NO_PROG_E"))
        return Kind::NoProgram;
    if (whole && carries(line, "A_ERROR_E"))
        return Kind::Error;
    if (whole && carries(line, "A_BUSY_E"))
        return Kind::Busy;
    const bool answer = whole || (single && ReadsWholeAnswer(line));
    if (!replyLine && !answer && m_nState != Aborted && endsTheWait(line, m_strExpected, single))
        return Kind::SpoiltAnswer;
    if (single)
        return answer ? Kind::Single : Kind::Spoilt;
    return m_nState == MultiLine ? Kind::OfMany : Kind::None;
}

void CReplyReader::TakeSingleLine(const std::string &line)
{
    if (carries(line, m_strExpected)) {
        m_nState = Idle;
        m_bReplyDamaged = false;
        if (carriesAny(line, kKeptReplyTags) || carriesAny(m_strExpected, kKeptAnswerTags))
            m_replyLines = {line};
    } else if (carries(line, "A_STAT")) {
        m_nState = Aborted;
    }
}

void CReplyReader::CollectReply(std::string line)
{
    // Every line that has come is taken now, up to the reply's last.
    for (;;) {
        CollectReplyLine(line);
        if (m_nState != MultiLine || !m_port.IsLineReady())
            break;
        line = ReadReplyLine();
    }
}

void CReplyReader::JudgeLineArriving()
{
    // An answer spoilt before its line end came, or with its line end
    // spoilt, may wait for an end that never comes: nothing still to come
    // makes it whole. A reply line of many is judged once whole.
    std::string part = m_port.PartArriving();
    part.erase(0, part.find_first_not_of("\r\n"));
    while (!part.empty() && part.back() == '\r')
        part.pop_back();
    const bool single = m_nState == SingleLine;
    const bool whole = single ? ReadsWholeAnswer(part) : ReadsWhole(part);
    if ((single || (m_nState == MultiLine && !carries(part, m_strExpected))) && !whole
        && endsTheWait(part, m_strExpected, single)) {
        m_bReplyDamaged = true;
        m_nTicks = 0;
    }
}

std::string CReplyReader::ReadReplyLine()
{
    const int lost = m_port.DamagedLines();
    std::string line = m_port.ReadLine();
    if (m_nState != Idle && m_port.DamagedLines() != lost)
        m_bReplyDamaged = true;
    return line;
}

void CReplyReader::CollectReplyLine(const std::string &line)
{
    if (line.empty())
        return;
    const size_t at = line.find(m_strExpected);
    if (at == std::string::npos) {
        // A line that is neither the reply's nor a status line can only be
        // one of the reply's that lost its tag on the way; one spoilt on its
        // way is no status line either.
        if (!carriesAny(line, kStatusTags) || !ReadsWhole(line))
            m_bReplyDamaged = true;
        return;
    }
    m_replyLines.push_back(line.substr(at));
    m_nTicks = kDefaultTicks;
    // Only a program's text may hold bytes beyond ASCII; its reader judges
    // them. What came before the tag was noise.
    const std::string &taken = m_replyLines.back();
    if (!ReadsAsFramedLine(taken) || !ReadsWhole(taken, carries(m_strExpected, "_PROG_E"))
        || !ReadsWhole(line.substr(0, at)) || gluedToTheNext(taken, m_strExpected))
        m_bReplyDamaged = true;
    // The flag right after the tag ends the message, not a tag and flag
    // quoted further on in the line's text.
    if (opensWith(taken, m_strExpected + ",2") || opensWith(taken, m_strExpected + ",3"))
        m_nState = Idle;
}

bool CReplyReader::LineCutOff()
{
    // What has come is taken first: its bytes may be the last ones.
    if (!m_port.HoldsPartOfALine())
        return false;
    return SerialClock().NowMs() - m_port.LastArrivalMs() >= kStillSendingMs;
}

std::string CReplyReader::ReplyLine0() const
{
    return m_replyLines.empty() ? std::string() : m_replyLines.front();
}

bool CReplyReader::CheckLineFlag(int flag, int &last)
{
    if (flag == 1 || flag == 3) {
        if (last != -1)
            return false;
        last = (flag & 2) ? 2 : 1;
        return true;
    }
    if (flag == 0 || flag == 2) {
        if (last != 0 && last != 1)
            return false;
        last = flag;
        return true;
    }
    return false;
}

size_t CReplyReader::SplitFlagLine(int &flag, const std::string &line)
{
    const size_t first = line.find(',');
    if (first == std::string::npos)
        return std::string::npos;
    const size_t second = line.find(',', first + 1);
    if (second == std::string::npos)
        return std::string::npos;
    flag = std::atoi(line.substr(first + 1, second - first - 1).c_str());
    size_t text = second + 1;
    while (text < line.size() && line[text] == ' ')
        ++text;
    return text;
}

bool CReplyReader::ReadsWhole(const std::string &line, bool programText)
{
    int flag = 0;
    const size_t text = programText ? SplitFlagLine(flag, line) : std::string::npos;
    const std::string_view frame = std::string_view(line).substr(0, text);
    // Where in a program's text the code page's characters may stand is the
    // program's reader's to say; no line holds a control character.
    return codepage::holdsOnlyPlainBytes(frame)
           && codepage::holdsOnlyTextBytes(std::string_view(line).substr(frame.size()));
}

bool CReplyReader::ReadsWholeAnswer(const std::string &line) const
{
    if (ReadsWhole(line))
        return true;
    if (m_strExpected.empty() || !carriesAny(m_strExpected, kStoredTextTags))
        return false;
    // The tag and its comma are the protocol's; a byte from 0x80 in them, or
    // before them, is noise.
    const size_t at = line.find(m_strExpected);
    const size_t text = at == std::string::npos ? at : at + m_strExpected.size() + 1;
    if (text == std::string::npos || text > line.size() || line[text - 1] != ',')
        return false;
    return codepage::holdsOnlyPlainBytes(std::string_view(line).substr(0, text))
           && codepage::holdsOnlyTextBytes(std::string_view(line).substr(text));
}

bool CReplyReader::ReadsAsFramedLine(const std::string &line)
{
    const size_t comma = line.find(',');
    if (comma == std::string::npos || comma == 0 || comma + 2 >= line.size())
        return false;
    const char flag = line[comma + 1];
    return flag >= '0' && flag <= '3' && line[comma + 2] == ','
           && codepage::holdsOnlyTextBytes(line);
}
