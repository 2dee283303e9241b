#pragma once

class CLineFields;
class CTestContainer;
class CTestLine;
class CTestListing;

// The limit modes a step type accepts and how it shows its limits.
struct LimitModes
{
    const char *letters; // the accepted limit-mode letters
    char otherAs;        // the mode whose limits any other letter lists and checks
    const char *unit;    // the listing unit of every limit
};

// Decibel limits: lower and upper, nominal with deviations, lower only, upper only.
inline constexpr LimitModes kDecibelLimitModes{"VDGL", 'L', "dB"};
// Angle limits in degrees (the 0xB0 sign of the 8-bit code page): lower and
// upper, or nominal with deviations.
inline constexpr LimitModes kAngleLimitModes{"VD", 'D', "\xB0"};

// The limit-mode block of the balance, loss, angle and phase steps: a
// limit-mode letter with lower and upper limits ('V', 'G', 'L') or a nominal
// with absolute deviations ('D'), all in the unit of the measured quantity.
class CDeviationLimits
{
public:
    // True when the mode letter is one of `modes`.
    bool Accepts(const LimitModes &modes) const;
    // Field kinds of the limits of an accepted mode (see CLineFields).
    const char *FieldKinds() const;
    // Takes the limit fields of an accepted mode; a one-sided mode clears the other side.
    void Read(CLineFields &fields);
    // The limit fields of the mode; none for a letter outside `modes`.
    void Write(const LimitModes &modes, CTestLine &line) const;
    void List(const LimitModes &modes, CTestListing &listing) const;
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
    char Effective(const LimitModes &modes) const;
};
