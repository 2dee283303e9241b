#pragma once

#include "DrivenLine.h"
#include "LimitBlock.h"
#include "TestObject.h"

#include <string>
#include <string_view>

class CTestListing;

// What sets one step type of the drive-level family apart from the others.
struct DriveLevelType
{
    const char *keyword; // written at the head of the line; set by ReadLine
    int titleId;         // listing title
    const char *unit;    // unit of the limits, the nominal and the user offset ("H" or "")
    // Tester-range pairs.
    int levelVoltagePair; // level with drive letter 'V' (V)
    int levelCurrentPair; // level with any other drive letter (A)
    int frequencyPair;    // Hz
    int limitPair;        // lower and upper limit, nominal
    int userOffsetPair;
    // The inductance types follow kEmptyFieldLimits; QL and D list their
    // lower and upper limits as bare engineering text, do not check their
    // tolerances and fail the range check for a letter outside the modes.
    LimitRules limits;
};

inline constexpr LimitRules kFactorLimits = {.modes = "VPGL",
                                             .writeOther = LimitRules::kEmptyField,
                                             .listOther = 'L',
                                             .checkOther = LimitRules::kFails,
                                             .checkTolerances = false,
                                             .clearUnused = true,
                                             .plainText = true};

// A step that drives the part with a voltage or a current at a frequency
// between a high and a low terminal, measures with a chosen integration and
// judges the result against limits in one of four modes: 'V' lower and
// upper, 'P' nominal with percentage tolerances, 'G' lower only, 'L' upper
// only. The inductance, quality and dissipation tests share this shape and
// differ only in their data.
class CDriveLevelTestObject : public CTestObject, public CLimitBlock
{
public:
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    float GetFrequency() const override { return m_fFrequency; }
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    const DriveLevelType &Type() const { return *m_type; }

    char m_cDrive = 0;         // 'V': level in V; 'C': level in A
    char m_cIntegration = 0;   // 'S' short, 'M' medium, 'L' long
    float m_fLevel = 0.0f;     // V or A by the drive letter
    float m_fFrequency = 0.0f; // Hz
    std::string m_strHighTerminal;
    std::string m_strLowTerminal;
    // The limits are in the type's unit.

protected:
    explicit CDriveLevelTestObject(const DriveLevelType &type)
        : m_type(&type)
    {}

    // Takes the settings of a two-letter (older, without user offset) or a
    // three-letter code; false for any other length or an unknown drive.
    // (The bias-current types read their line with blanks allowed before
    // the separators and take the code here.)
    bool TakeCode(const std::string &code);
    // The line with `keyword` at its head and, when given, the bias current
    // after the frequency.
    std::string Compose(std::string_view keyword, const float *bias) const;
    // The listing entry under `titleId` into `out`, with `afterFrequency`
    // inserted after the frequency line.
    void Listing(std::string &out, int index, int titleId, const std::string &afterFrequency) const;
    bool LevelAndFrequencyInRange(const CTestContainer *c) const;

private:
    const DriveLevelType *m_type;
};
