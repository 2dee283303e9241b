#pragma once

#include "CompensationQuestion.h"
#include "TesselLink.h"

#include <string>

// One trial measurement of a test step on the instrument, and the two small
// conversations some dialogs need after it (conditions, X/Y). Each call opens
// its own link, runs the conversation and closes the link; messages go
// through the message service. No widgets: the dialog only shows the result.
class CTrialRunner
{
public:
    // Mode bits of Measure.
    static constexpr int kBiasTest = 1; // bias-current dialogs: message 183 in place of 75
    static constexpr int kRepeat = 2;   // the repeat with an automatic level
    // Results of Measure.
    static constexpr int kFailed = 0;
    static constexpr int kMeasured = 1;
    static constexpr int kRepeatAutomatic = 3; // the instrument asked for "*" and the user agreed
    // Compensation needs (CTestObject::GetCompensationNeeds).
    static constexpr int kNeedsShort = 1;
    static constexpr int kNeedsOpen = 2;
    // The firmware a trial measurement needs.
    static constexpr float kMinimumFirmware = TesselLink::kMeasureFirmware;

    // What the instrument reported with a measurement (voltage V, frequency Hz, current A).
    struct Conditions
    {
        float voltage = 0.0f;
        float frequency = 0.0f;
        float current = 0.0f;
    };

    // What a status word asks for: the result, and the message to show
    // first (0 none). A question (306) decides between kFailed and
    // kRepeatAutomatic by the answer.
    struct StatusAction
    {
        int result = kFailed;
        int messageId = 0;
        bool question = false;
    };

    // Sends `line` (the single-test line, without prefix), compensates when
    // `needs` asks and the user agrees, measures and decodes the status.
    // On kMeasured and kRepeatAutomatic `value` and `unit` hold the result.
    int Measure(const std::string &line, float &value, char &unit, int needs, int mode);
    // Repeats the compensation of `kind` (1 short, 2 open) until it passes
    // or the user declines a retry. An instrument that holds no test to
    // compensate is told once, by the link, with no retry; `nothing` then
    // becomes true.
    static bool RunCompensation(int kind, TesselLink &link, bool *nothing = nullptr);
    // "E_RQ_COND<n>_A" and "E_XY_A" on a link of their own; false, with the
    // values as they were, when the link did not open or the values did not
    // come whole (told once, a lost port as such).
    bool RequestConditions(int n);
    bool RequestXY();

    const Conditions &conditions() const { return m_conditions; }
    float x() const { return m_fX; }
    float y() const { return m_fY; }

    // Pure parts, tested without an instrument.
    static StatusAction DecodeStatus(unsigned status, int mode);
    // The instrument's error numbers a trial tells, each by a message of its
    // own: 1 to kLastToldError. Any other ends the trial without a word.
    static constexpr int kLastToldError = 5;
    // The message of an instrument error number, 0 for one not told.
    static int ErrorMessage(int errorNumber);
    // The status, value and unit letter of a result text
    // ("<n>,<keyword>,<c>,<status>,<value>,<unit>"); false with fewer than three.
    static bool ParseResult(const std::string &text, unsigned &status, float &value, char &unit);

    // Whether the user wants to compensate before a trial measurement, or
    // no measurement at all: the compensation question in use
    // (CService<ICompensationQuestion>).
    static ICompensationQuestion::Answer AskCompensation();

private:
    Conditions m_conditions;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
};
