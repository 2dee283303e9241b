// Feeds arbitrary bytes, as the instrument or the program server would send
// them, through the receive rules of the line protocol while a reply is
// awaited, then through every reply parser: the kept reply lines and each
// line of the input on its own. The first byte chooses the awaited reply and
// how many bytes one read of the port hands over, so that lines arrive split
// anywhere.
#include "FedReplies.h"
#include "MessageService.h"
#include "RS232.h"
#include "ReplyReader.h"
#include "SerialPort.h"
#include "TesselLink.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>

namespace {

class SilentMessages : public IMessageService
{
public:
    int Show(int, MsgIcon, MsgButtons, const std::string &) override { return IDNO; }
};

// The tags awaited: a single reply's (the first thirteen) or a reply of
// many lines (the last three).
const char *const kAwaited[] = {"TARQUEN",
                                "A_MAX_FREQ_E",
                                "A_HARDWARE_E",
                                "A_MAX_BIAS_E",
                                "A_STAT,0,0",
                                "A_CONDS_E",
                                "A_XY_E",
                                "A_ACK_MEAS_E",
                                "A_SCOMP_E",
                                "A_OCOMP_E",
                                "A_ACK_PROG_E",
                                "S_ACK_PROG_E",
                                "S_RQ_PW_E",
                                "A_RES_E",
                                "A_PROG_E",
                                "S_PROG_E"};

// Every parser on one line, and the framed parsers on `lines`.
size_t parseAll(const std::string &line, const CStringArray &lines)
{
    size_t seen = 0;
    std::string text;
    seen += TesselLink::ParseModel(line, text) ? text.size() : 0;
    seen += TesselLink::ParseVersion(line).size();
    for (const char *tag : {"A_MAX_FREQ_E", "A_HARDWARE_E", "A_MAX_BIAS_E"})
        seen += TesselLink::ParseField(line, tag).size();
    float a = 0, b = 0, c = 0;
    TesselLink::ParseConditions(line, a, b, c);
    TesselLink::ParseXY(line, a, b);
    seen += static_cast<size_t>(TesselLink::ErrorNumber(line) != 0);
    seen += TesselLink::ParseMeasureResult(line).size();
    seen += TesselLink::ParseCompensation(line, "A_SCOMP_E") ? 1 : 0;
    seen += TesselLink::ParseServerPassword(line, text) ? text.size() : 0;
    seen += TesselLink::KeepIdentifierChars(line).size();
    seen += CReplyReader::ReadsWhole(line) ? 1 : 0;
    seen += CReplyReader::ReadsWhole(line, true) ? 1 : 0;
    int flag = 0;
    seen += CReplyReader::SplitFlagLine(flag, line) != std::string::npos ? 1 : 0;
    int last = -1;
    seen += CReplyReader::CheckLineFlag(flag, last) ? 1 : 0;

    CStringArray out;
    int error = 0;
    seen += TesselLink::ParseRunReply(lines, out, a, error) ? out.size() : 0;
    seen += TesselLink::ParseProgramReply(lines, out) ? out.size() : 0;
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static SilentMessages messages;
    SetMessageService(&messages);
    if (size == 0)
        return 0;
    // The first byte: which reply is awaited (low four bits) and how many
    // bytes one read hands over (high four bits).
    static_assert(std::size(kAwaited) == 16);
    static constexpr size_t kChunks[16]
        = {1, 2, 3, 5, 7, 11, 16, 23, 32, 64, 100, 255, 256, 1000, 4096, 8192};
    const char *const awaited = kAwaited[data[0] & 0x0F];
    const std::string_view stream(reinterpret_cast<const char *>(data) + 1, size - 1);

    SerialPort port;

    [[maybe_unused]] static volatile size_t sink;
    fedreplies::Feed() = stream;
    fedreplies::Chunk() = kChunks[data[0] >> 4];
    {
        fedreplies::FedPort fuzzPort(port);
        // The reader waits for `awaited` as a transaction would: one line or
        // many, as the tag asks.
        CReplyReader reader(fuzzPort);
        reader.Expect({awaited});
        reader.Await();
        // Every read takes at least one byte, so the feed runs dry.
        for (int turn = 0; turn < 100000 && (!fedreplies::Feed().empty() || fuzzPort.IsLineReady());
             ++turn)
            reader.Receive();
        const CStringArray &kept = reader.ReplyLines();
        sink = parseAll(kept.empty() ? std::string() : kept.front(), kept);
    }

    CStringArray lines;
    size_t start = 0;
    while (start <= stream.size()) {
        const size_t end = std::min(stream.find('\n', start), stream.size());
        lines.emplace_back(stream.substr(start, end - start));
        start = end + 1;
    }
    for (const std::string &line : lines)
        sink = parseAll(line, lines);
    return 0;
}
