/*
 * Builds one scan format from a head and kind letters and converts the line into fixed string
 * slots. The typed readers then hand the fields out from one shared cursor, so callers must ask
 * for them in line order.
 */
#include "LineFields.h"

#include "FieldScanner.h"
#include "TestLine.h"

namespace {
const char *conversion(char kind)
{
    switch (kind) {
    case 'e':
        return "%8[^ \t,]";
    case 'l':
        return "%140[^,]";
    case 't':
        return "%6[^ \t,]";
    case 'c':
        return "%c";
    default:
        return nullptr;
    }
}
} // namespace

bool CLineFields::Scan(std::string_view line, std::string_view head, std::string_view kinds)
{
    m_count = 0;
    m_next = 0;
    // One slot is kept for the stars, so at most 19 kinds fit.
    if (kinds.size() + 1 > kMaxFields)
        return false;
    std::string format(head);
    for (char kind : kinds) {
        const char *conv = conversion(kind);
        if (!conv)
            return false;
        // Kinds "et" give the head + "%8[^ \t,], %6[^ \t,], %10s" and an expected count of 3.
        format.append(conv).append(", ");
    }
    format.append("%10s");

    auto &f = m_fields;
    const int count
        = ScanFields(line, format, {&f[0],  &f[1],  &f[2],  &f[3],  &f[4],  &f[5],  &f[6],
                                    &f[7],  &f[8],  &f[9],  &f[10], &f[11], &f[12], &f[13],
                                    &f[14], &f[15], &f[16], &f[17], &f[18], &f[19]});
    static_assert(kMaxFields == 20);
    if (count != static_cast<int>(kinds.size() + 1))
        return false;
    // The stars are converted but never handed out; a failed scan leaves the count at 0.
    m_count = kinds.size();
    return true;
}

const std::string &CLineFields::Text()
{
    // Past the last field, or after a failed scan, every reader gets this empty text.
    static const std::string none;
    return m_next < m_count ? m_fields[m_next++] : none;
}

float CLineFields::Eng()
{
    return EngValue(Text());
}

float CLineFields::Percent()
{
    return PercentField(Text());
}

float CLineFields::MinusPercent()
{
    return MinusPercentField(Text());
}

char CLineFields::Letter()
{
    const std::string &text = Text();
    return text.empty() ? '\0' : text[0];
}
