/*
 * Converts between Windows-1252 bytes and UTF-8, and sorts bytes into plain, text and noise
 * classes. Bytes below 0x80 and from 0xA0 equal their code points, so only 0x80..0x9F go through
 * kHigh. The classifiers read the same table, so an unassigned slot is both a non-text byte for
 * isTextByte and U+FFFD in ansiToUtf8.
 */
#include "CodePage.h"

#include <algorithm>
#include <cstdint>

namespace codepage {

namespace {
// Unicode code points of the bytes 0x80..0x9F; 0 marks an unassigned byte.
constexpr char32_t kHigh[32]
    = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
       0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
       0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// UTF-8 encoding by range: U+00B0 (byte 0xB0) is below 0x800 and gives 0xC0|0x02 = 0xC2, then
// 0x80|0x30 = 0xB0.
void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char toAnsi(char32_t cp)
{
    // Below 0x80 and in 0xA0..0xFF the code point is the byte itself. Every other code point,
    // 0x80..0x9F included, is looked up in the table or becomes '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] != 0 && kHigh[i] == cp)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}
} // namespace

bool isPlainByte(unsigned char byte)
{
    return (byte >= 0x20 && byte < 0x7F) || byte == '\t';
}

bool isTextByte(unsigned char byte)
{
    if (byte < 0x80)
        return isPlainByte(byte);
    // For 0x80..0x9F, byte - 0x80 is 0..31, inside kHigh's 32 entries.
    return byte >= 0xA0 || kHigh[byte - 0x80] != 0;
}

bool holdsOnlyPlainBytes(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        return isPlainByte(static_cast<unsigned char>(c));
    });
}

bool holdsOnlyTextBytes(std::string_view text)
{
    return std::all_of(
        text.begin(), text.end(), [](char c) { return isTextByte(static_cast<unsigned char>(c)); });
}

std::string withTopBitsCleared(std::string_view text)
{
    std::string cleared(text);
    for (char &c : cleared) {
        const auto byte = static_cast<unsigned char>(c);
        // 0xFF is left alone because clearing its top bit gives DEL. 0x80..0x9F clear to control
        // characters, so they stay too. 0xC1 becomes 0x41, 'A'.
        if (byte >= 0xA0 && byte < 0xFF)
            c = static_cast<char>(byte & 0x7F);
    }
    return cleared;
}

bool isNoiseByte(unsigned char byte)
{
    return byte < 0x20 || byte >= 0x7F;
}

bool holdsANoiseByte(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        return isNoiseByte(static_cast<unsigned char>(c));
    });
}

std::string ansiToUtf8(std::string_view ansi)
{
    std::string out;
    out.reserve(ansi.size());
    for (unsigned char c : ansi) {
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0xA0)
            appendUtf8(out, kHigh[c - 0x80] ? kHigh[c - 0x80] : char32_t(0xFFFD));
        else
            appendUtf8(out, c);
    }
    return out;
}

std::string utf8ToAnsi(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            // Not UTF-8 at all: keep the byte as it stands.
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // A sequence cut short by the end of the input emits one '?' and stops: "A\xC3" gives
        // "A?".
        if (i + static_cast<size_t>(extra) >= utf8.size() && extra > 0) {
            out += '?';
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(utf8[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Only the lead byte is consumed, so the byte that broke the sequence is read again as a
        // possible start.
        if (!ok) {
            out += '?';
            ++i;
            continue;
        }
        out += toAnsi(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

} // namespace codepage
