#pragma once

#include "TwoTerminalLimitTestObject.h"

// What sets one of RLP, RLS, Z, ZB and ZBX apart.
struct ImpedanceType
{
    const char *keyword;
    int title;     // listing title string
    int firstPair; // start of the type's tester-range stretch
    // RLP and RLS list the integration after the user offset, the Z
    // types before it.
    bool integrationAfterOffset;
    LimitRules limits;
};

// A two-terminal measurement in ohms driven by a voltage or a current at one
// frequency (RLP, RLS, Z and, with a bias current, ZB and ZBX). The types
// share their line, reader, listing and range check and differ in the data
// of their row.
class CImpedanceTestObject : public CTwoTerminalLimitTestObject
{
public:
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    float GetFrequency() const override { return m_fFrequency; }
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    char m_cSourceType = 0;    // 'V' voltage drive, 'C' current drive
    float m_fLevel = 0.0f;     // V or A, by the drive
    float m_fFrequency = 0.0f; // Hz

    const ImpedanceType &Type() const { return *m_type; }

protected:
    explicit CImpedanceTestObject(const ImpedanceType &type)
        : m_type(&type)
    {}

    // The bias current of the types that have one, written after the
    // frequency, listed after it and checked at position 3 of the stretch.
    virtual const float *Bias() const { return nullptr; }
    virtual float *Bias() { return nullptr; }

private:
    const ImpedanceType *m_type;
};
