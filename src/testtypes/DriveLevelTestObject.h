#pragma once

#include "TestObject.h"

#include <optional>
#include <string>
#include <string_view>

class CLineFields;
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
    // Lower and upper limits are listed as their engineering text without
    // a unit, where the inductance types list them with their unit.
    bool plainLimitText;
    // The percentage tolerances are checked against 0..99.99.
    bool checkTolerances;
    // A limit-mode letter other than V, P, G or L fails the range check
    // (otherwise the upper limit is checked, as for mode L).
    bool unknownModeFails;
};

// A step that drives the part with a voltage or a current at a frequency
// between a high and a low terminal, measures with a chosen integration and
// judges the result against limits in one of four modes: 'V' lower and
// upper, 'P' nominal with percentage tolerances, 'G' lower only, 'L' upper
// only. The inductance, quality and dissipation tests share this shape and
// differ only in their data.
class CDriveLevelTestObject : public CTestObject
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
    char m_cLimitMode = 0;     // 'V', 'P', 'G' or 'L'
    char m_cIntegration = 0;   // 'S' short, 'M' medium, 'L' long
    float m_fLevel = 0.0f;     // V or A by the drive letter
    float m_fFrequency = 0.0f; // Hz
    std::string m_strHighTerminal;
    std::string m_strLowTerminal;
    // Limits in the type's unit.
    float m_fUpperLimit = 0.0f;     // modes V and L
    float m_fLowerLimit = 0.0f;     // modes V and G
    float m_fNominal = 0.0f;        // mode P
    float m_fMinusTolerance = 0.0f; // percent below the nominal, held positive; mode P
    float m_fPlusTolerance = 0.0f;  // percent above the nominal; mode P

protected:
    explicit CDriveLevelTestObject(const DriveLevelType &type)
        : m_type(&type)
    {}

    // Takes the settings of a two-letter (older, without user offset) or a
    // three-letter code; false for any other length or an unknown drive.
    bool TakeCode(const std::string &code);
    // The field kinds of the limit mode's fields (see CLineFields); null for
    // an unknown mode.
    const char *LimitKinds() const;
    // Takes the limit fields of the limit mode, in the order of the line.
    void TakeLimits(CLineFields &fields);

    // The line with `keyword` at its head and, when given, the bias current
    // after the frequency.
    std::string Compose(std::string_view keyword, std::optional<float> bias) const;
    // The listing entry under `titleId`, with `afterFrequency` inserted after
    // the frequency line.
    std::string Listing(int index, int titleId, const std::string &afterFrequency) const;
    bool LevelAndFrequencyInRange(const CTestContainer *c) const;
    bool LimitsInRange(const CTestContainer *c) const;

private:
    void ListLimits(CTestListing &listing) const;

    const DriveLevelType *m_type;
};
