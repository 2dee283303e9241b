#pragma once

#include "TestObject.h"

class CLineFields;
class CTestLine;

// Base of the steps that judge their result in one of the limit modes
// 'V' (lower and upper), 'P' (nominal with percentage tolerances), 'G'
// (lower only) and 'L' (upper only). The limits of the mode stand together
// in the step's line: V lower, upper; P nominal, minus and plus tolerance;
// G lower; L upper.
class CLimitModeTestObject : public CTestObject
{
public:
    char m_cLimitMode = 0;
    float m_fLowerLimit = 0.0f;
    float m_fUpperLimit = 0.0f;
    float m_fNominal = 0.0f;
    float m_fMinusTolerance = 0.0f; // percent below the nominal, held positive
    float m_fPlusTolerance = 0.0f;  // percent above the nominal

protected:
    static bool IsLimitMode(char mode);
    // The field kinds of the mode's limit fields (see CLineFields), a
    // tolerance of kind `tolerance`; none for an unknown letter.
    static std::string LimitKinds(char mode, char tolerance);

    // Appends the mode's limit fields; an unknown letter writes none.
    void WriteLimits(CTestLine &line) const;
    // Takes the mode's limit fields, in line order.
    void ReadLimits(CLineFields &fields);
    // The limits the mode uses against `pair`, then the tolerances against
    // 0..99.99 when `checkTolerances`; an unknown letter passes.
    bool LimitsInPair(const CTestContainer *c, int pair, bool checkTolerances) const;
};
