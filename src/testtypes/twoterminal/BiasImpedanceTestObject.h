#pragma once

#include "ImpedanceTestObject.h"

// An impedance measured while a DC bias current flows (ZB, ZBX).
class CBiasImpedanceTestObject : public CImpedanceTestObject
{
public:
    float GetBiasCurrent() const override { return m_fBiasCurrent; }

    float m_fBiasCurrent = 0.0f; // A

protected:
    explicit CBiasImpedanceTestObject(const ImpedanceType &type)
        : CImpedanceTestObject(type)
    {}

    const float *Bias() const override { return &m_fBiasCurrent; }
    float *Bias() override { return &m_fBiasCurrent; }
};
