#pragma once

#include "LeakageTestObject.h"

// What sets LLO and LL apart: their lines differ in the order of the code
// letters, in whether the user offset is always written, in LL's older
// line version and in LL's load compensation at the end of the line.
struct LeakagePairsType
{
    const char *keyword;
    int titleId;
    LeakageType rules;
    // Code letters: drive, user-offset letter, limit mode (otherwise drive,
    // limit mode, user-offset letter).
    bool offsetLetterSecond;
    // The user offset is written whatever its letter (otherwise only when applied).
    bool userOffsetAlwaysWritten;
    // A code of two letters is an older line without user offset; otherwise
    // only the first three characters of the code count.
    bool olderVersion;
    // A load compensation in H ends the line; a current line may lack it.
    bool loadCompensation;
};

namespace leakage {
extern const LeakagePairsType kLLO;
extern const LeakagePairsType kLL;
} // namespace leakage

// Base of LLO and LL: a leakage inductance measured on two terminal pairs,
// with a list of additional low terminals.
class CLeakagePairsTestObject : public CLeakageTestObject
{
public:
    // The four terminals (empty names included), then the additional low terminals.
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool ReadLine(const std::string &line) override;

    std::string m_strFirstTerminal;
    std::string m_strSecondTerminal;
    std::string m_strThirdTerminal;
    std::string m_strFourthTerminal;
    CStringArray m_arAdditionalLowTerminals;

protected:
    explicit CLeakagePairsTestObject(const LeakagePairsType &pairs)
        : CLeakageTestObject(pairs.rules)
        , m_pairs(&pairs)
    {}

private:
    bool ReadCodeLetters(const std::string &line, bool &currentVersion);
    void StoreAdditionalLowTerminals(const std::string &field);

    const LeakagePairsType *m_pairs;
};
