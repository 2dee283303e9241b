#include "SelfTestReport.h"

#include "FirmProgDownload.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace {
constexpr int kStatusReplySize = 10;
constexpr int kStatusSeconds = 30;
constexpr int kXmlLineSize = 256;
constexpr int kXmlLineTries = 20;
// The instrument needs a pause after every so many report lines.
constexpr int kXmlLinesPerPause = 50;
constexpr int kTextReplySize = 500;
constexpr int kTextSeconds = 15;
// Where a reading stopped on a reply damaged on its way: the report keeps
// what came whole before it, and says why it ends there.
constexpr const char *kDamagedLine = "Error: a line of the result file arrived damaged.";
constexpr const char *kDamagedText = "Error: the test results arrived damaged.";
// The element of the XML report that says whether the instrument passed.
constexpr std::string_view kVerdict = "<overallpass>";

std::string withoutCr(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// The text's lines that came whole before a damaged one (the line of its
// first spoilt byte, or its last, which a zero byte cut short), and why the
// report ends there.
bool endDamaged(std::string &report, const std::string &text)
{
    const size_t spoilt = CFirmProgDownload::FirstSpoiltByte(text);
    report += text.substr(0, text.rfind('\n', spoilt) + 1);
    report += kDamagedText;
    return false;
}

void replaceAll(std::string &text, const std::string &from, const std::string &to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
} // namespace

bool CSelfTestReport::ReadSelfTestXml(CFirmProgDownload &link, std::string &report, bool &pass)
{
    pass = false;
    link.ResetProgress();
    link.SendLine(":SLF:TST:STD\n");
    for (;;) {
        link.SendLine(":SLF:TST:STAT\n");
        if (!link.ReadReply(kStatusReplySize, kStatusSeconds)) {
            report += "Error reading test status";
            return false;
        }
        if (link.ReplyText().starts_with('0'))
            break;
        link.WaitSeconds(1);
    }

    link.SendLine(":SLF:TST:XML\n");
    for (int lines = 1;; ++lines) {
        if (!link.ReadLineSlow(kXmlLineSize, kXmlLineTries)) {
            report += "Error getting result file.";
            return false;
        }
        const std::string line = link.ReplyText();
        // The verdict stands on a line of its own: after other text, it lost
        // the line end before it on the way, and would not be read.
        if (link.ReplyDamaged() || line.find(kVerdict, 1) != std::string::npos) {
            report += kDamagedLine;
            return false;
        }
        report += line;
        if (line.starts_with(kVerdict))
            pass = line.compare(kVerdict.size(), 4, "Pass") == 0;
        if (lines % kXmlLinesPerPause == 0)
            link.WaitSeconds(1);
        if (line == "</selftest>\n")
            return true;
    }
}

bool CSelfTestReport::ReadSelfTestText(CFirmProgDownload &link, std::string &report, bool &pass)
{
    pass = false;
    link.ResetProgress();
    link.SendLine("$TST\r\n");
    bool read = link.ReadReply(kTextReplySize, kTextSeconds);
    std::string text = withoutCr(link.ReplyText());
    while (text.find("$TXT") == std::string::npos) {
        if (link.ReplyDamaged())
            return endDamaged(report, text);
        report += text;
        if (!read) {
            report += "Error reading test results";
            return false;
        }
        read = link.ReadReply(kTextReplySize, kTextSeconds);
        text = withoutCr(link.ReplyText());
    }
    while (!text.ends_with('\n') && read && !link.ReplyDamaged()) {
        read = link.ReadReply(kTextReplySize, kTextSeconds);
        text += withoutCr(link.ReplyText());
    }
    if (link.ReplyDamaged())
        return endDamaged(report, text);
    replaceAll(text, "All tests", "Self-Test");
    report += text;
    pass = text.find("PASS") != std::string::npos;
    if (!read)
        report += "Error reading test results";
    return read;
}

std::string CSelfTestReport::TextHeader(std::time_t when,
                                        const std::string &model,
                                        const std::string &serialNumber,
                                        const std::string &firmwareVersion,
                                        const std::string &hardwareRevision,
                                        const std::string &customerName)
{
    std::array<char, 64> date{};
    std::tm local{};
    localtime_r(&when, &local);
    // Month names as the report has always had them, whatever the desktop's language.
    static constexpr std::array<const char *, 12> kMonths
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::snprintf(date.data(),
                  date.size(),
                  "%02d %s %d %02d:%02d",
                  local.tm_mday,
                  kMonths[size_t(std::clamp(local.tm_mon, 0, 11))],
                  local.tm_year + 1900,
                  local.tm_hour,
                  local.tm_min);
    std::string header = "Tarquen Self-test Results File\n";
    header += "Date & Time: " + std::string(date.data()) + "\n";
    header += "Unit Type: " + model + ", Serial Number: " + serialNumber + "\n";
    header += "Firmware Version: " + firmwareVersion + "\n";
    header += "CPU Hardware Revision: " + hardwareRevision + "\n";
    header += "Customer Name: " + customerName + "\n";
    return header;
}

std::string CSelfTestReport::AsTextFile(const std::string &report)
{
    std::string file;
    file.reserve(report.size() + report.size() / 16);
    for (size_t i = 0; i < report.size(); ++i) {
        if (report[i] == '\n' && (i == 0 || report[i - 1] != '\r'))
            file += '\r';
        file += report[i];
    }
    return file;
}
