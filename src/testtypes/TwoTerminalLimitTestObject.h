#pragma once

#include "TestObject.h"

#include <string>
#include <vector>

class CLineFields;
class CTestLine;
class CTestListing;

// A resistance or impedance measured between a high and a low terminal and
// judged by one of four limit modes: 'V' lower and upper limit, 'P' nominal
// with minus and plus percentage tolerances, 'G' lower limit only, 'L' upper
// limit only. Holds the limit block the R, RLP, RLS, Z, ZB and ZBX lines share.
class CTwoTerminalLimitTestObject : public CTestObject
{
public:
    void GetTerminals(CStringArray &out) const override;

    char m_cLimitMode = 0;
    char m_cIntegration = 0; // 'S', 'M' or 'L'
    std::string m_strHighTerminal;
    std::string m_strLowTerminal;
    float m_fUpperLimit = 0.0f;     // ohm, modes V and L
    float m_fLowerLimit = 0.0f;     // ohm, modes V and G
    float m_fNominal = 0.0f;        // ohm, mode P
    float m_fMinusTolerance = 0.0f; // %, held as a non-negative number
    float m_fPlusTolerance = 0.0f;  // %

protected:
    // What the types do with a limit-mode letter other than V, P, G and L.
    enum class OtherMode {
        Nothing,      // no field, no listing line, no check
        UpperLimit,   // listed and checked as the upper limit, no field written
        UpperAndEmpty // as UpperLimit, and an empty field is written in its place
    };

    // The limit fields of the mode, each followed by ", ".
    void WriteLimits(CTestLine &line, OtherMode other) const;
    // The field kinds of the mode's limit fields (see CLineFields); null for
    // a mode without fields, which refuses the line.
    static const char *LimitKinds(char mode);
    // Takes the limit fields of the mode. In modes G and L the unused limit
    // becomes 0 when `zeroUnused` is set and keeps its value otherwise.
    void ReadLimits(CLineFields &fields, bool zeroUnused);
    void ListLimits(CTestListing &listing, const std::string &unit, OtherMode other) const;
    // The limits of the mode against `pair` (widened or not), then the
    // percentage tolerances of mode P.
    bool LimitsInRange(const CTestContainer *c, int pair, bool widened, OtherMode other) const;
    // "\t<High Terminal>: <name>\t<Low Terminal>: <name>\n"
    void ListTerminals(CTestListing &listing) const;
};
