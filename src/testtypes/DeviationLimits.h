#pragma once

#include "LimitBlock.h"

#include <string>

class CLineFields;
class CTestContainer;
class CTestLine;
class CTestObject;

// The limit modes a step type accepts and the unit of its limits.
struct LimitModes
{
    LimitRules rules;
    const char *unit; // the listing unit of every limit
};

// Decibel limits: lower and upper, nominal with deviations, lower only,
// upper only; another letter writes no field and lists and checks as 'L'.
inline constexpr LimitModes kDecibelLimitModes{.rules = {.modes = "VDGL",
                                                         .writeOther = LimitRules::kNothing,
                                                         .listOther = 'L',
                                                         .checkOther = 'L',
                                                         .clearUnused = true},
                                               .unit = "dB"};
// Angle limits in degrees (the 0xB0 sign of the 8-bit code page): lower and
// upper, or nominal with deviations; another letter writes no field and
// lists and checks as 'D'.
inline constexpr LimitModes kAngleLimitModes{.rules = {.modes = "VD",
                                                       .writeOther = LimitRules::kNothing,
                                                       .listOther = 'D',
                                                       .checkOther = 'D',
                                                       .clearUnused = true},
                                             .unit = "\xB0"};

// The limit-mode block of the balance, loss, angle and phase steps: a
// limit-mode letter with lower and upper limits ('V', 'G', 'L') or a nominal
// with absolute deviations ('D'), all in the unit of the measured quantity.
// The work is done by CLimitBlock.
class CDeviationLimits
{
public:
    // True when the mode letter is one of `modes`.
    bool Accepts(const LimitModes &modes) const;
    // Field kinds of the limits of an accepted mode (see CLineFields).
    std::string FieldKinds(const LimitModes &modes) const;
    // Takes the limit fields of an accepted mode; a one-sided mode clears the other side.
    void Read(const LimitModes &modes, CLineFields &fields);
    // The limit fields of the mode; none for a letter outside `modes`.
    void Write(const LimitModes &modes, CTestLine &line) const;
    // The listing lines of the limits, values shown as `step` shows them.
    std::string List(const LimitModes &modes, const CTestObject &step) const;
    // Limits and nominal against `limitPair`, deviations against `deviationPair`.
    bool InRange(const LimitModes &modes,
                 const CTestContainer *c,
                 int limitPair,
                 int deviationPair) const;

    char m_cMode = 0;
    float m_fUpper = 0.0f;
    float m_fLower = 0.0f;
    float m_fNominal = 0.0f;
    float m_fMinusDeviation = 0.0f; // below the nominal, held positive
    float m_fPlusDeviation = 0.0f;

private:
    CLimitBlock Block() const;
};
