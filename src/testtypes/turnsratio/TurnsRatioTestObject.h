#pragma once

#include "TestObject.h"

#include <string>

class CTestListing;

// What sets TR and TRL apart besides TRL's second voltage.
struct TurnsRatioType
{
    const char *keyword;
    int title;
    int firstPair;      // start of the type's tester-range stretch
    int offsetPosition; // the user-offset pair within the stretch
    int voltageLabel;
    int terminalCount;
    int terminalLabels[6];   // one per terminal, in line order
    int levelLetters;        // letters of the code before the limit type
    bool blanksBeforeCommas; // the reader accepts blanks before the separators
};

// A turns-ratio measurement at a test voltage and frequency on pairs of
// terminals, judged either as a ratio N1:N2 with percentage tolerances
// (limit type 'P') or as two turns counts with tolerances in turns ('T').
// TR and TRL share their line, reader, listing and range check and differ
// in the data of their row and in TRL's second voltage.
class CTurnsRatioTestObject : public CTestObject
{
public:
    void GetTerminals(CStringArray &out) const override { out = TerminalNames(); }
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    float GetFrequency() const override { return m_fFrequency; }
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    float m_fVoltage = 0.0f;   // V
    float m_fFrequency = 0.0f; // Hz
    std::string m_strTerminal1;
    std::string m_strTerminal2;
    std::string m_strTerminal3;
    std::string m_strTerminal4;
    float m_fRatioN1 = 0.0f; // limit type 'P'
    float m_fRatioN2 = 0.0f;
    float m_fMinusTolerance = 0.0f;  // %, held as a non-negative number
    float m_fPlusTolerance = 0.0f;   // %
    char m_cPolarity = 0;            // '+', '-' or 'X'
    char m_cLimitType = 0;           // 'P' ratio, 'T' turns
    char m_cIntegration = 0;         // 'S', 'M' or 'L'
    float m_fTurns1 = 0.0f;          // limit type 'T'
    float m_fTurnsTolerance1 = 0.0f; // turns
    float m_fTurns2 = 0.0f;
    float m_fTurnsTolerance2 = 0.0f;

    const TurnsRatioType &Type() const { return *m_type; }

protected:
    explicit CTurnsRatioTestObject(const TurnsRatioType &type)
        : m_type(&type)
    {}

    // The terminals in line order.
    virtual CStringArray TerminalNames() const;
    virtual void SetTerminalNames(const CStringArray &names);
    // TRL's second-voltage letter, written ahead of the limit type.
    virtual std::string LevelLetters() const { return std::string(); }
    virtual bool ReadLevelLetter(char) { return true; }
    // The second voltage while the step has one.
    virtual const float *SecondVoltage() const { return nullptr; }
    virtual float *SecondVoltage() { return nullptr; }
    virtual void ListSecondVoltage(CTestListing &) const {}

private:
    const TurnsRatioType *m_type;
};

// The ratio field of a line: N1 and N2 joined by ':', spelled so that it
// never exceeds the 14 characters the readers take. The engineering texts
// are used as they are where they fit; otherwise each number is written in
// its shortest spelling of the same value (12.5m as 12.5m, 1234.5 for
// 1.2345k, .12345 for 123.45m), and when even that is too long both numbers
// are written a thousand times larger, which keeps their ratio.
std::string TurnsRatioField(float n1, float n2);
