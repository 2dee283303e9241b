#pragma once

#include "CmTrLmDialog.h"
#include "FieldBinder.h"
#include "KeywordTable.h"
#include "TesterLimits.h"

#include <string>
#include <vector>

class TemplateRows;
struct ExternalSource;

// What sets one keyword of the voltage and power dialogs apart: the
// external-source twin (VOCX, WATX) enters level and frequency with unit
// groups and has neither drive choice nor second value.
struct SourceDriveDialogType
{
    const char *keyword;
    int titleId;
    bool externalSource;
    // Tester-range pairs.
    int voltagePair; // the level with voltage drive (or any external level); the second value
    int currentPair; // the level with current drive; -1 without a drive choice
    int frequencyPair;
    int limitPair; // the first of the limit pairs
    int offsetPair;
    float offsetScale;      // the offset edit shows the step's offset x this
    const char *offsetUnit; // of the offset's range message
    int offsetUnitText;     // the label beside the offset edit
    // The source drives a current: the trial line names it ('C') with the
    // source's effective value.
    bool currentSource = false;
};

// The descriptor of `keyword`: its pairs in the keyword table's order -
// level, (current level,) frequency, limits, ... - with the offset's at
// `offsetPosition`.
constexpr SourceDriveDialogType sourceDriveDialogType(const char *keyword,
                                                      int titleId,
                                                      bool externalSource,
                                                      int offsetPosition,
                                                      float offsetScale,
                                                      const char *offsetUnit,
                                                      int offsetUnitText,
                                                      bool currentSource = false)
{
    const int drive = externalSource ? 0 : 1; // the current level's pair
    return {.keyword = keyword,
            .titleId = titleId,
            .externalSource = externalSource,
            .voltagePair = CKeywordTable::Pair(keyword, 0),
            .currentPair = externalSource ? -1 : CKeywordTable::Pair(keyword, 1),
            .frequencyPair = CKeywordTable::Pair(keyword, 1 + drive),
            .limitPair = CKeywordTable::Pair(keyword, 2 + drive),
            .offsetPair = CKeywordTable::Pair(keyword, offsetPosition),
            .offsetScale = offsetScale,
            .offsetUnit = offsetUnit,
            .offsetUnitText = offsetUnitText,
            .currentSource = currentSource};
}

// The common part of the VOC/VOCX and WATT/WATX dialogs: a level driven as
// a voltage or a current (with a second value in volts), or by the
// program's external source, at a frequency and speed on terminal pairs,
// with limits over a base of 1e-3 (mV, mW) and a trial measurement whose
// result goes into the entries of the limit mode.
class CSourceDriveDialog : public CCmTrLmDialog
{
    Q_OBJECT

public:
    static constexpr int kPlainLevelEdit = 1528;
    // The drive radios: a current (1527) or a voltage (kLevelVoltageCheck).
    static constexpr int kDriveCurrent = 1527;
    static constexpr float kLimitBase = 1e-3f;
    // The frames every template of the family has; the labels of a
    // dialog's own rows take ids from 30001 (TemplateRows).
    static constexpr int kSignalGroup = 30101;
    static constexpr int kTerminalGroup = 30102;
    static constexpr int kLimitGroup = 30103;

    // What one dialog class adds to the family's template: its logo, its
    // own rows of the signal frame (below the speed row), of the terminal
    // frame and of the limit frame (above the offset row), and its limits.
    struct Look
    {
        int logoId;
        void (*signalRows)(TemplateRows &rows);
        void (*terminalRows)(TemplateRows &rows);
        void (*limitRows)(TemplateRows &rows);
        int offsetRow;
        const char *limitLetters; // the modes a stored step may carry
        BoundsStored limitsStored;
        std::span<const PairIds> pairs;
        // The limit block; its range counts its pair from the type's first
        // limit pair (limitPair).
        LimitLayout layout;
    };

    CSourceDriveDialog(const SourceDriveDialogType &type, const Look &look, QWidget *parent);

    // The template of `type` in the look of a dialog class, built once.
    static DialogTemplate FamilyTemplate(const SourceDriveDialogType &type, const Look &look);

    const SourceDriveDialogType &Type() const { return m_type; }
    int LevelEditId() const { return m_type.externalSource ? kLevelEdit : kPlainLevelEdit; }
    // The drive radios stand on a current.
    bool CurrentDrive() const;
    // The trial measurement of button 1006.
    void OnMeasure() override;

protected:
    void prepareOpen() override;
    void finishOpen() override;
    // The second value's entry as the drive the step's letter chose.
    void toControls() override;
    void storeToStep() override;

    // OK's checks of level, second value and frequency as the rows hold
    // them; false after the message.
    bool checkDrive();
    // The same for the values of a trial line's texts.
    bool checkDrive(float level, float second, float frequency);
    // The dialog's check of its terminal names; false after the message.
    virtual bool checkTerminals() = 0;

    // --- Trial measurement -----------------------------------------------
    // What a trial gathers before its line is written.
    struct Trial
    {
        const ExternalSource *source = nullptr;
        int freePin = 0;
        std::vector<int> pins;
        std::string level, second, frequency;
        float levelValue = 0.0f;
        float frequencyValue = 0.0f;
        float first = 0.0f; // the source's two values
        float other = 0.0f;
    };
    // Before anything else of a trial; false stops it.
    virtual bool beforeTrial() { return true; }
    // The checks of an external-source trial after the source and its pin
    // were found, in the dialog's own order; false after a message.
    virtual bool sourceTrialChecks(Trial &trial) = 0;
    // The letters the line carries between the frequency and the speed.
    virtual std::string trialLetters() const { return {}; }
    // The instrument's letter expected back, and what to do with the one it sent.
    virtual char trialReply() const { return 0; }
    virtual void showReply(char /*reply*/) {}

    // The pins of the pairs in line order after the terminal check; false
    // after a message.
    bool trialTerminals(Trial &trial);
    // The texts the line carries - level, second value ("0" without a
    // current drive) and frequency -, refused with message 133 when level
    // or frequency is 0: these tests never let the instrument choose them.
    bool signalTexts(Trial &trial);
    // The source's two values for the level; false after message 281.
    bool sourceValues(Trial &trial);
    // False after message 292: a type 2 source above its frequency.
    bool checkSourceFrequency(const Trial &trial);

    const SourceDriveDialogType &m_type;
    const Look &m_look;
    // The limits OK read, for its checks.
    CLimitModes::Values m_limits;

private:
    // The second value is entered with a current drive only.
    void enableSecond(bool currentDrive);
    std::vector<CFieldBinder::Field> fields();
    // The texts of an instrument-driven trial after OK's checks of their
    // values and of the offset; false after a message.
    bool instrumentTrialTexts(Trial &trial);
    // The selected source and the free pin for it; false after 280 or 279.
    bool trialSource(Trial &trial);
    std::string trialLine(const Trial &trial) const;
};
