#pragma once

#include "DialogTemplate.h"

#include <functional>
#include <string>
#include <vector>

class CTesselCommonDialog;
struct TesterRange;

// The signal of the capacitance dialogs C and C2: a level (edit 1054, mV
// and V) and a frequency (edit 1082, Hz, kHz and MHz), and how a trial
// measurement leaves them to the instrument ("*") and shows what it chose.
class CSignalTrial
{
public:
    static constexpr int kLevelEdit = 1054;
    static constexpr int kLevelUnits = 1075; // mV, V (1076)
    static constexpr int kFrequencyEdit = 1082;
    static constexpr int kFrequencyUnits = 1083; // Hz, kHz (1084), MHz (1085)

    // Appends the level row at `row` and the frequency row below it to `group`.
    static void AppendRows(std::vector<ControlSpec> &table, int group, int row);

    // The level and frequency texts of a trial line: "*" for a zero level,
    // and for a zero frequency when the level is "*" as well (a frequency
    // with a given level is message 130); a given value is checked against
    // its pair. False after the message.
    static bool ReadTexts(CTesselCommonDialog &dialog,
                          const TesterRange &level,
                          const TesterRange &frequency,
                          std::string &levelText,
                          std::string &frequencyText);

    // Measures the line `line(levelText)`; when the instrument asks for an
    // automatic level, measures again with the level "*". A line longer
    // than a request is refused. The result of the last measurement.
    static int Measure(CTesselCommonDialog &dialog,
                       std::string &levelText,
                       const std::function<std::string(const std::string &)> &line,
                       int needs,
                       float &value);

    // Shows the level and frequency the instrument reported, within their
    // pairs, in the entries that were left to it.
    static void ShowReported(CTesselCommonDialog &dialog,
                             const std::string &levelText,
                             const std::string &frequencyText,
                             const TesterRange &level,
                             const TesterRange &frequency);
};
