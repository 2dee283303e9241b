/*
 * Keeps one bin per earlier test and turns it to and from the BIN line. In the line, bins are
 * written one higher than stored and an empty field means no bin. ReadLine rebuilds the bins from
 * the line, GetListing lays them out two tests to a row next to the test keywords, and
 * CheckUpToDate tells whether the bins still line up with those tests.
 */
#include "BINTestObject.h"

#include "LanguagePack.h"
#include "MessageService.h"
#include "StringIds.h"

#include <cctype>

IMPLEMENT_TESTOBJECT(CBINTestObject, "BIN")

namespace binstep {
// The decimal number at the start of `field` after optional blanks; 0 when
// there is none. Large numbers are held at a value past every bin.
int leadingNumber(const std::string &field)
{
    size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    long long n = 0;
    while (i < field.size() && std::isdigit(static_cast<unsigned char>(field[i]))) {
        if (n < 1000000)
            n = n * 10 + (field[i] - '0');
        ++i;
    }
    return static_cast<int>(negative ? -n : n);
}

// Appends blanks until the text added since `from` is `width` characters long; longer text is left
// as it is.
void pad(std::string &text, size_t from, size_t width)
{
    const size_t used = text.size() - from;
    if (used < width)
        text.append(width - used, ' ');
}
} // namespace binstep

void CBINTestObject::WriteLine(std::string &line) const
{
    line = "BIN, X, ";
    for (const std::string &bin : m_arBins) {
        // A stored "2" writes as 3, and a bin of "-1" leaves the field empty between its commas.
        if (bin != "-1")
            line += std::to_string(binstep::leadingNumber(bin) + 1);
        line += ", ";
    }
    line += "E, **********";
}

bool CBINTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "BIN";
    m_arBins.clear();
    size_t pos = line.find(',');
    if (pos == std::string::npos)
        return false;
    pos = line.find(',', pos + 1);
    if (pos == std::string::npos)
        return false;
    ++pos;
    // Each field must end in a comma, and a line that runs out before an E field is refused. For
    // "BIN, X, 3, , E, **********" the bins become "2" and "-1".
    while (pos < line.size()) {
        const size_t comma = line.find(',', pos);
        if (comma == std::string::npos)
            return false;
        const std::string field = line.substr(pos, comma - pos);
        const int n = binstep::leadingNumber(field);
        // Numbers above 9 refuse the line, while 0, negative or missing numbers fall through to
        // the E test.
        if (n > 9)
            return false;
        if (n >= 1) {
            m_arBins.push_back(std::to_string(n - 1));
        } else if (field.find('E') != std::string::npos) {
            return true;
        } else {
            m_arBins.push_back("-1");
        }
        pos = comma + 1;
    }
    return false;
}

void CBINTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    if (m_arBins.size() != m_arTestNames.size())
        m_arBins.assign(m_arTestNames.size(), "-1");

    // The two overall lines set their values in one column; the test
    // columns are as wide as the word for a test leaves them.
    auto overall = [&](int label, const std::string &value) {
        const size_t start = out.size();
        out += "\n\t" + LoadString(label) + ":";
        // The start includes the newline and tab, so for a short label the value begins 21
        // characters after it. A label too long for the column still gets one blank after it.
        binstep::pad(out, start, 20);
        out += ' ';
        binstep::pad(out, start, 21);
        out += value;
    };
    out = std::to_string(index + 1) + ".\t" + LoadString(IDS_LISTING_BIN_TITLE);
    overall(IDS_LISTING_OVERALL_PASS, LoadString(IDS_LISTING_BIN) + " 0");
    overall(IDS_LISTING_OVERALL_FAIL, LoadString(IDS_LISTING_LOWEST_FAILING_BIN));
    const std::string &test = LoadString(IDS_WS_TEST);
    const std::string &bin = LoadString(IDS_LISTING_TEST_BIN);
    auto appendTest = [&](size_t k, bool left) {
        size_t start = out.size();
        out += (left ? "\n\t  " : "\t") + test + " " + std::to_string(k + 1);
        // The left entry's prefix is four characters and the right one's is only a tab, hence the
        // three extra columns on the left.
        binstep::pad(out, start, test.size() + (left ? 9 : 6));
        const std::string &name = m_arTestNames[k];
        out += name + ":";
        if (name.size() < 7)
            out.append(7 - name.size(), ' ');
        if (m_arBins[k] != "-1")
            out += bin + " " + std::to_string(binstep::leadingNumber(m_arBins[k]) + 1);
    };
    for (size_t k = 0; k < m_arTestNames.size(); k += 2) {
        appendTest(k, true);
        if (k + 1 < m_arTestNames.size())
            appendTest(k + 1, false);
    }
    out += "\n";
}

bool CBINTestObject::CheckUpToDate() const
{
    bool upToDate = m_arBins.size() == m_arTestNames.size();
    for (size_t k = 0; upToDate && k < m_arBins.size(); ++k) {
        // OUT and TRIM tests may go without a bin. Any other test without one, or a count
        // mismatch, makes the list out of date.
        if (m_arBins[k] == "-1" && m_arTestNames[k] != "OUT" && m_arTestNames[k] != "TRIM")
            upToDate = false;
    }
    if (!upToDate)
        ShowMessage(IDS_BIN_NOT_UP_TO_DATE, MsgIcon::Error);
    return upToDate;
}
