#pragma once

#include "LimitBlock.h"
#include "TestObject.h"

class CLineFields;
class CTestLine;

// What sets one leakage-inductance type apart: its tester-range pairs and
// how its listing names the level.
struct LeakageType
{
    int currentPair;          // level with drive 'C' (A)
    int voltagePair;          // level with any other drive letter (V)
    int frequencyPair;        // Hz
    int inductancePair;       // limits and nominal (H)
    int userOffsetPair;       // H
    int loadCompensationPair; // H; -1 for a type without load compensation
    // The listing shows the level as a voltage for every drive letter but
    // 'C'; otherwise only for 'V', and any other letter as a current.
    bool voltageUnlessCurrent;
};

// The texts of one leakage type's listing entry.
struct LeakageTexts
{
    std::string title;
    std::string voltage;
    std::string current;
    std::string frequency;
    std::string integration;
    std::string shortText;
    std::string mediumText;
    std::string longText;
    LimitLabels limits;
};

namespace leakage {
// The limit modes of the leakage types: a letter outside them writes, lists
// and checks no limits; the tolerance fields are read 8 characters wide.
inline constexpr LimitRules kLimits = {.modes = "VPGL",
                                       .writeOther = LimitRules::kNothing,
                                       .listOther = LimitRules::kNothing,
                                       .checkOther = LimitRules::kNothing,
                                       .tolerance = 'e'};
} // namespace leakage

// Base of the leakage-inductance steps LLO, LL and LLU: a drive of a set
// level and frequency, an integration letter, limits in henries in one of
// the four limit modes and a user offset in henries.
class CLeakageTestObject : public CTestObject, public CLimitBlock
{
public:
    float GetFrequency() const override { return m_fFrequency; }
    bool CheckLimits(const CTestContainer *c) const override;

    char m_cIntegration = 0;
    char m_cDrive = 0;         // 'C': the level is a current in A; else a voltage in V
    float m_fLevel = 0.0f;     // V or A, by the drive letter
    float m_fFrequency = 0.0f; // Hz

    const LeakageType &Type() const { return *m_type; }

protected:
    explicit CLeakageTestObject(const LeakageType &type)
        : m_type(&type)
    {}

    // The field kinds of the line up to the integration letter: the level,
    // the frequency and the letter.
    static constexpr const char *kHeadKinds = "eec";
    // The line up to the integration letter.
    CTestLine LineHead(const char *keyword, const std::string &code) const;
    // Takes the level, the frequency and the integration letter.
    void ReadHead(CLineFields &fields);

    // The title line and the level, frequency and integration lines.
    std::string ListingHead(int index, const LeakageTexts &texts) const;
    // The user-offset line, the load-compensation line of the types that
    // carry one, then the limits of the mode.
    std::string ListingLimits(const LeakageTexts &texts) const;

private:
    std::string ValueText(float value) const;

    const LeakageType *m_type;
};
