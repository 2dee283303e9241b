#pragma once

#include "StringArrays.h"

#include <cstddef>
#include <string>

class CRS232;

// The line protocol's reader of replies: on every poll of the port, and as
// soon as bytes arrive while a reply is awaited, it takes the lines that have
// come and sorts them by what they are: the awaited reply (one line, or the
// lines of a framed reply of many), a status line that ends or cuts short the
// wait, the instrument's word that it is busy, a line spoilt on its way, or a
// line that belongs to no reply. What it learns is the state of the awaited
// reply, which it alone keeps. The link (TesselLink) holds one reader for its
// port: each of its exchanges tells the reader once what it awaits (Expect),
// when the request is out (Await), how the time passes and how the wait
// ended; the link's operations read the rest.
class CReplyReader
{
public:
    // Conversation states.
    enum State { Idle = 0, SingleLine = 1, MultiLine = 2, Aborted = 3 };

    static constexpr int kPollTimerId = 3198;
    static constexpr int kPollPeriodMs = 100;
    // Ticks of most waits, and what "A_BUSY_E" and every line of a
    // multi-line reply renew the time-out to (about 15 s).
    static constexpr int kDefaultTicks = 30;
    // A line whose bytes came this recently when a wait ran out is still
    // arriving (LineCutOff): an instrument sending writes a byte every
    // millisecond at 9600 baud, and a reply cut off by noise has long ended
    // by the end of its wait, the shortest of which lasts 2 s.
    static constexpr int kStillSendingMs = 500;

    // Reads the lines of `port` and runs its poll timer on the port's window.
    explicit CReplyReader(CRS232 &port);
    CReplyReader(const CReplyReader &) = delete;
    CReplyReader &operator=(const CReplyReader &) = delete;

    // The poll timer of the port window reads the line (Receive); a timer
    // that cannot be set is reported (message 27).
    void StartPollTimer();
    void KillPollTimer();
    // A timer of the port window has fired: the poll timer reads and sorts
    // what has arrived.
    void OnTimer(int id);
    // Bytes have arrived on the watched port: they are read and sorted now,
    // as the poll timer would read them. False when the reader reads nothing
    // now (its poll timer stopped, or no reply awaited): the port need not
    // be watched.
    bool ReadArrived();
    // Reads and sorts what has arrived (on every poll timer message).
    void Receive();

    // Framed lines: tag, ",", flag, ",", text. The order check of the flags
    // of one message (`last` starts at -1): 1 or 3 only first, 0 and 2 only
    // after 1 or 0. A refused flag leaves `last` as it was.
    static bool CheckLineFlag(int flag, int &last);
    // The flag (the number after the first comma) and the position of the
    // text (after the second comma and the blanks that follow it); npos when
    // the line lacks either comma.
    static size_t SplitFlagLine(int &flag, const std::string &line);
    // Whether a line of a multi-line reply, from its tag on, reads as one:
    // the tag, a comma, a flag of one digit 0 to 3, a comma and the text,
    // and no control character but a tab anywhere. Any other line was
    // damaged on its way.
    static bool ReadsAsFramedLine(const std::string &line);
    // Whether a line that arrived holds only bytes a line of the protocol
    // holds: no control character but a tab, and no byte beyond ASCII but
    // in a program's text (`programText`), whose lines the program file's
    // reader judges. A flipped top bit, the commonest noise on a serial
    // line, leaves a byte that no tag, flag, number or result row holds.
    static bool ReadsWhole(const std::string &line, bool programText = false);

    // What callers read after a transaction.
    int GetState() const { return m_nState; }
    // Whether a line of the last reply could not be read: lost or spoilt on its way,
    // without its tag, with a flag or text that does not read, or cut off
    // when the wait ran out and nothing more came. A reply of many lines so
    // damaged is not whole, whether or not its last line came; a single
    // reply so damaged was no answer, though the instrument was not silent.
    // A single reply that came whole is not damaged, whatever noise came
    // before it.
    bool ReplyDamaged() const { return m_bReplyDamaged; }
    const CStringArray &ReplyLines() const { return m_replyLines; }
    bool IsProgramPresent() const { return m_bProgramPresent; }
    int TicksLeft() const { return m_nTicks; }
    bool IsPolling() const { return m_nPollTimerId != 0; }

    // What one request awaits, as its exchange tells the reader before the
    // request goes out.
    struct Awaited
    {
        // The tag of the answer; its line, or the lines of a reply of many (a
        // run's results, a program, but not the acknowledgement of one), as
        // the tag says (Await).
        std::string tag;
        int ticks = kDefaultTicks;
        // Whether the lines kept by earlier replies stay: a bare transaction
        // keeps them, as the protocol's engine has it; every operation's
        // exchange lets them go, so that none of them may pass for its
        // answer (a single reply that is not kept, an acknowledgement,
        // leaves the kept lines as they were).
        bool keepEarlierLines = false;
        // Whether the request is one the instrument answers "A_NO_PROG_E"
        // when it holds no program: a program is there until that answer
        // comes (IsProgramPresent).
        bool mayFindNoProgram = false;
    };

    // What the link's exchange tells the reader, in this order. A request
    // answered as `awaited` says is about to go out: the reply starts
    // undamaged. The wait for it begins with Await once the request is
    // out; until then what comes is sorted as it was before.
    void Expect(const Awaited &awaited);
    // The request is out: the wait for the expected reply begins, for one
    // line or for the lines of a reply of many. The state of the wait
    // (SingleLine or MultiLine).
    int Await();
    // A tick of the wait's time-out has passed.
    void TickPassed();
    // The wait ended unanswered (its time ran out, or it could not run): a
    // reply that began and never ended, lines of it came or a line whose end
    // did not, was cut off on its way and counts as damaged. A wait cut short
    // by a status line is no such reply.
    void EndUnansweredWait();
    // The conversation ends before its reply (the port went away): nothing is
    // awaited any more, and whatever arrives is discarded.
    void StopExpecting();

    // What the link's operations tell the reader once they have read the
    // reply. The reply counts as damaged, though the reader took it: an
    // operation that reads further than the reader found what it holds
    // unreadable (a run's rows, a program's text, a password), or one of two
    // asks for the same answer came spoilt. The mark holds until the next
    // reply is expected.
    void MarkDamaged();
    // The operation is done with the kept lines: they go.
    void ForgetReplyLines();
    // The first line of the reply, or an empty text when none was kept.
    std::string ReplyLine0() const;

private:
    // The next line (ReadLine); a line lost on the way to it spoils the
    // multi-line reply being collected.
    std::string ReadReplyLine();
    // Keeps a line of the multi-line reply being collected, or notes that a
    // line that should have been one could not be read.
    void CollectReplyLine(const std::string &line);
    // At the end of a wait that ran out: whether a line was cut off on its
    // way, its line end spoilt or lost, so that the reply counts as damaged.
    // A line still arriving when the time was up is none: bytes that keep
    // coming are an instrument still sending something else (the rest of an
    // earlier reply, a line without end), busy or silent to this request,
    // not noise.
    bool LineCutOff();

    CRS232 &m_port;
    std::string m_strExpected;
    int m_nState = Idle;
    bool m_bReplyDamaged = false;
    bool m_bProgramPresent = false;
    CStringArray m_replyLines;
    // How many lines were kept when the wait began: more at its end are a
    // reply of many begun.
    size_t m_nLinesAtWait = 0;
    int m_nTicks = 0;
    int m_nPollTimerId = 0;

    // What a line that came is to the awaited reply.
    enum class Kind {
        NoProgram,    // "A_NO_PROG_E": the instrument holds no program
        Error,        // "A_ERROR_E": the request is refused, with a number
        Busy,         // "A_BUSY_E": the instrument works on, the time-out starts afresh
        SpoiltAnswer, // the awaited answer, spoilt: no whole one follows it
        Spoilt,       // spoilt on its way, in place of a single reply
        Single,       // a whole line in the wait for a single reply
        OfMany,       // a line in the wait for a reply of many
        None,         // nothing awaited any more (the wait was cut short)
    };
    Kind Sort(const std::string &line) const;
    // Whether a line reads whole as the single reply awaited: as ReadsWhole
    // has it, or, for a reply whose text is one a user stored (the program
    // server's password), with plain bytes up to the comma after its tag and
    // any character of the code page after it. Noise cannot be told from
    // such a text's letters in one reply: its operation asks for it twice.
    bool ReadsWholeAnswer(const std::string &line) const;
    // A whole line in the wait for a single reply: the reply (kept when its
    // operation reads it), a status line that cuts the wait short, or
    // another line, dropped.
    void TakeSingleLine(const std::string &line);
    // The lines of a reply of many that have come, up to its last.
    void CollectReply(std::string line);
    // A line still arriving that is the awaited answer spoilt on its way
    // ends the wait at once: no line end that makes it whole will come.
    void JudgeLineArriving();
};
