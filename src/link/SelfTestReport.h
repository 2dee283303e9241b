#pragma once

#include <ctime>
#include <string>

class CFirmProgDownload;

// The instrument's self-test conversations, below the line protocol, and
// the report they fill. Each reading appends to `report` what goes into the
// report file (line ends as received; the file is written as text later),
// including the line that says where a failed reading stopped.
class CSelfTestReport
{
public:
    // KM7100: starts the standard self-test, polls its status and copies the
    // XML report line by line. `pass` from its "<overallpass>" element.
    static bool ReadSelfTestXml(CFirmProgDownload &link, std::string &report, bool &pass);
    // Other models: the text report after "$TST", with "All tests" named
    // "Self-Test". `pass` when the result text holds "PASS".
    static bool ReadSelfTestText(CFirmProgDownload &link, std::string &report, bool &pass);

    // The six header lines of a text report.
    static std::string TextHeader(std::time_t when,
                                  const std::string &model,
                                  const std::string &serialNumber,
                                  const std::string &firmwareVersion,
                                  const std::string &hardwareRevision,
                                  const std::string &customerName);

    // The report as a text file holds it: every line feed as CR LF.
    static std::string AsTextFile(const std::string &report);
};
