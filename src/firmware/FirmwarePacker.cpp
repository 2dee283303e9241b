#include "FirmwarePacker.h"

#include "CLocale.h"

uint8_t CFirmwarePacker::Scramble(uint8_t value, uint64_t position)
{
    return static_cast<uint8_t>((value + kBase + position % kBlockLength) & 0xFF);
}

uint8_t CFirmwarePacker::UnscrambleByte(std::string &text, uint8_t byte)
{
    const auto value = static_cast<uint8_t>((byte - kBase - m_nPosition) & 0xFF);
    text = clocale::format("%02x", value);
    if (++m_nPosition >= kBlockLength)
        m_nPosition = 0;
    return value;
}

int CFirmwarePacker::ReadRecord(std::istream &file, std::string &text)
{
    text.assign(1, 'S');
    m_buffer.clear();
    std::string hex;
    char raw;
    if (!file.get(raw))
        return EndOfFile;
    m_cType = static_cast<char>(UnscrambleByte(hex, static_cast<uint8_t>(raw)));
    text += m_cType;
    if (!file.get(raw))
        return EndOfFile;
    const int count = UnscrambleByte(hex, static_cast<uint8_t>(raw));
    text += hex;
    if (count == 0)
        return EndMark;
    if (count > kMaxCount)
        return ShortRecord;
    std::string bytes(static_cast<size_t>(count), '\0');
    file.read(bytes.data(), count);
    if (file.gcount() != count)
        return ShortRecord;
    for (char b : bytes) {
        m_buffer.push_back(UnscrambleByte(hex, static_cast<uint8_t>(b)));
        text += hex;
    }
    return Record;
}

int CFirmwarePacker::VerifyPackedFile(std::istream &file)
{
    file.clear();
    file.seekg(0, std::ios::end);
    const std::streamoff length = file.tellg();
    m_nStoredSum = 0;
    m_nComputedSum = 0;
    if (length < 6) {
        file.clear();
        file.seekg(0);
        return 1;
    }
    file.seekg(length - 4);
    unsigned char sum[4] = {};
    file.read(reinterpret_cast<char *>(sum), 4);
    m_nStoredSum = static_cast<int32_t>(
        static_cast<uint32_t>(sum[0]) | static_cast<uint32_t>(sum[1]) << 8
        | static_cast<uint32_t>(sum[2]) << 16 | static_cast<uint32_t>(sum[3]) << 24);

    file.clear();
    file.seekg(0);
    const std::streamoff body = length - 6;
    uint32_t computed = 0;
    int position = 0;
    char piece[1000];
    std::streamoff done = 0;
    while (done < body) {
        const std::streamoff want = std::min<std::streamoff>(sizeof piece, body - done);
        file.read(piece, want);
        const std::streamoff got = file.gcount();
        if (got <= 0)
            break;
        for (std::streamoff i = 0; i < got; ++i) {
            const auto value
                = static_cast<uint8_t>((static_cast<uint8_t>(piece[i]) - kBase - position) & 0xFF);
            computed += static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(value)));
            if (++position >= kBlockLength)
                position = 0;
        }
        done += got;
    }
    computed += static_cast<uint32_t>(kSumAddend);
    m_nComputedSum = static_cast<int32_t>(computed);
    file.clear();
    file.seekg(0);
    return (m_nStoredSum != 0 && m_nComputedSum != 0 && m_nStoredSum == m_nComputedSum) ? 0 : 1;
}
