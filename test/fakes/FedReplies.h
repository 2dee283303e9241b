#pragma once

#include "MessageService.h"
#include "RS232.h"
#include "ReplyReader.h"
#include "ScopedService.h"
#include "SerialPort.h"
#include "StringArrays.h"
#include "TesselLink.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// A fetch of a program read by the link's own rules without a port: each
// reply's bytes, as the instrument sends them, go through the reply reader
// (CReplyReader) as the wait of a fetch takes them, then through the link's
// reading of a program's reply and its rule of replies that agree
// (TesselLink::ReadProgramReply, AgreedProgram). Only the wait's clock, the
// port and the progress window are left out, which the fetches on the
// simulator hold. Header-only, so that the fuzz targets, which link none of
// the test helpers, share it.
namespace fedreplies {

using Outcome = TesselLink::FetchOutcome;

// The reply's bytes the port has still to hand over.
inline std::string_view &Feed()
{
    static std::string_view feed;
    return feed;
}

// How many bytes one read of the port hands over at most.
inline size_t &Chunk()
{
    static size_t chunk = SIZE_MAX;
    return chunk;
}

inline int ReadBlock(SerialPort *port, char *buffer, int length)
{
    std::string_view &feed = Feed();
    const size_t n = std::min({feed.size(), Chunk(), static_cast<size_t>(std::max(length, 0))});
    std::memcpy(buffer, feed.data(), n);
    feed.remove_prefix(n);
    port->count = static_cast<int>(n);
    return n > 0 ? 0 : SERIAL_TIMEOUT;
}

inline int Nothing(SerialPort *)
{
    return 0;
}

// The reader's poll timer needs the port's window, which a port object
// without a port lacks: its warning is no part of what is read.
class Quiet : public IMessageService
{
public:
    int Show(int, MsgIcon, MsgButtons, const std::string &) override { return IDNO; }
};

// A port object whose port is the feed.
class FedPort : public CRS232
{
public:
    explicit FedPort(SerialPort &port)
    {
        port.ops.ReadBlock = ReadBlock;
        port.ops.ClearLineStatus = Nothing;
        port.ops.ClearStatus = Nothing;
        port.ops.Close = Nothing;
        m_pPort = &port;
        m_strTerminator = "\n";
    }
    ~FedPort() override { m_pPort = nullptr; }
};

// One request for a program, answered by `bytes` (lines with their CR LF):
// how it ended, the program's lines and the reply's lines as they came.
inline Outcome Read(const std::string &bytes,
                    const std::string &tag,
                    CStringArray &lines,
                    CStringArray &reply)
{
    static Quiet quiet;
    const CScopedService<IMessageService> quietly(quiet);
    SerialPort port;
    Feed() = bytes;
    FedPort fed(port);
    CReplyReader reader(fed);
    reader.Expect({tag});
    reader.Await();
    // Every read takes at least one byte, so the feed runs dry.
    for (int turn = 0; turn < 1000000 && (!Feed().empty() || fed.IsLineReady()); ++turn)
        reader.Receive();
    lines.clear();
    reply = reader.ReplyLines();
    // The wait ran out: a reply that began and never ended came damaged.
    if (reader.GetState() != CReplyReader::Idle) {
        reader.EndUnansweredWait();
        return reader.ReplyDamaged() ? Outcome::Damaged : Outcome::NothingReceived;
    }
    return TesselLink::ReadProgramReply(reply, reader.ReplyDamaged(), lines);
}

// A fetch whose requests are answered by `replies` in turn (the last again
// when it asks for more): how it ended, the program taken, and how many
// requests it made.
inline Outcome Fetch(const std::vector<std::string> &replies,
                     const std::string &tag,
                     const TesselLink::ProgramJudge &judge,
                     CStringArray &lines,
                     size_t *asked = nullptr)
{
    size_t n = 0;
    const auto ask = [&](CStringArray &program, CStringArray &reply) {
        const std::string &bytes
            = replies.empty() ? std::string() : replies[std::min(n, replies.size() - 1)];
        ++n;
        return Read(bytes, tag, program, reply);
    };
    const Outcome outcome = TesselLink::AgreedProgram(ask, judge, lines);
    if (asked)
        *asked = n;
    return outcome;
}

// The reply of `tag` that frames `program` as the instrument sends it.
inline std::string Framed(const std::string &tag, const CStringArray &program)
{
    std::string bytes;
    for (size_t i = 0; i < program.size(); ++i) {
        const char *flag = program.size() == 1       ? ",3,"
                           : i == 0                  ? ",1,"
                           : i + 1 == program.size() ? ",2,"
                                                     : ",0,";
        bytes += tag + flag + program[i] + "\r\n";
    }
    return bytes;
}

} // namespace fedreplies
