#pragma once

#include "SignalLimitDialog.h"

class CDecibelLimitTestObject;

// What sets RLOS and THDN apart: their tester-range stretch and template,
// one terminal pair with two values and a user offset (RLOS) or an input and
// an output pair (THDN).
struct DecibelLimitDialogType
{
    SignalLimitDialogType signal;
    bool inputOutput; // THDN: two pairs, no values, no offset
};

extern const DecibelLimitDialogType kRLOSDialog;
extern const DecibelLimitDialogType kTHDNDialog;

// The parameter dialog of the RLOS and THDN steps (templates 296 and 312):
// a voltage signal judged in dB in mode V, G, L or D.
class CDecibelLimitDialog : public CSignalLimitDialog
{
    Q_OBJECT

public:
    explicit CDecibelLimitDialog(const DecibelLimitDialogType &type, QWidget *parent = nullptr);
    static DialogTemplate Template(const DecibelLimitDialogType &type);

protected:
    bool isStepClass(const CTestObject &step) const override;
    Signal stepSignal() const override;
    void setStepSignal(const Signal &signal) override;
    CLimitBlock stepLimits() const override;
    void setStepLimits(const CLimitBlock &limits) override;
    void loadTerminals() override;
    void storeTerminals() override;
    bool checkTerminals(bool trial) override;
    std::vector<int> trialCombos() const override;
    std::string trialLine(char kind,
                          const std::string &level,
                          const std::string &frequency,
                          const std::vector<std::string> &extras,
                          const std::vector<int> &pins) override;

private:
    CDecibelLimitTestObject &step() const;
    const DecibelLimitDialogType &m_kind;
};
