#pragma once

#include "TestDialog.h"

#include <functional>
#include <string>

class CTesselCommonDialog;
struct TesterRange;

// The signal of the capacitance dialogs C and C2: a level (edit 1054, mV
// and V) and a frequency (edit 1082, Hz, kHz and MHz), and how a trial
// measurement leaves them to the instrument ("*") and shows what it chose.
class CSignalTrial
{
public:
    // The labels of the level and the frequency row (TemplateRows::signal).
    static constexpr int kLevelLabel = 30960;
    static constexpr int kFrequencyLabel = 30961;

    // The level and frequency texts of a trial line: "*" for a zero level,
    // and for a zero frequency when the level is "*" as well (a frequency
    // with a given level is message 130); a given value is checked against
    // its pair. False after the message.
    static bool ReadTexts(CTesselCommonDialog &dialog,
                          const TesterRange &level,
                          const TesterRange &frequency,
                          std::string &levelText,
                          std::string &frequencyText,
                          int frequencyNeededFocus = -1);

    // The trial of a line with a level the instrument may choose: when it
    // asks to, `levelText` becomes "*" and the line is measured again.
    static CTestDialog::TrialRequest Request(std::string &levelText,
                                             std::function<std::string()> line);

    // Puts back what the instrument chose for a "*" of the line, within
    // the tester's range: the frequency in 1082 (from Hz), the level of
    // `kind` ('C' current, else voltage) in 1054 on group 1075 (mV, V, mA)
    // or, `currentFirst`, 1175 (uA, mA, mV).
    static void PutBackFrequency(CTesselCommonDialog &dialog, const TesterRange &range);
    static void PutBackLevel(CTesselCommonDialog &dialog,
                             char kind,
                             const TesterRange &range,
                             bool currentFirst = false);

    // Shows the level and frequency the instrument reported, within their
    // pairs, in the entries that were left to it.
    static void ShowReported(CTesselCommonDialog &dialog,
                             const std::string &levelText,
                             const std::string &frequencyText,
                             const TesterRange &level,
                             const TesterRange &frequency);
};
