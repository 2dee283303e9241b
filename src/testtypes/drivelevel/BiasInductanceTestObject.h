#pragma once

#include "DriveLevelTestObject.h"

// What sets the two bias-current classes apart.
struct BiasInductanceType
{
    // The series keyword and its title, the pairs and the listing form.
    DriveLevelType base;
    int parallelTitleId; // title of the class's other (parallel) keyword
    int biasPair;        // bias current (A)
};

// An inductance test with a bias current through the part during the
// measurement. One class serves a series and a parallel keyword, so a step
// keeps the keyword of the line it reads and writes that keyword back.
class CBiasInductanceTestObject : public CDriveLevelTestObject
{
public:
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    float GetBiasCurrent() const override { return m_fBiasCurrent; }
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    float m_fBiasCurrent = 0.0f; // A

protected:
    explicit CBiasInductanceTestObject(const BiasInductanceType &type)
        : CDriveLevelTestObject(type.base)
        , m_bias(&type)
    {}

private:
    const BiasInductanceType *m_bias;
};
