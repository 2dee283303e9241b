#pragma once

#include "DecibelLimitTestObject.h"
#include "SignalLimitDialog.h"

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
class CDecibelLimitDialog : public CSignalStepDialog<CDecibelLimitTestObject>
{
    Q_OBJECT

public:
    explicit CDecibelLimitDialog(const DecibelLimitDialogType &type, QWidget *parent = nullptr);
    static DialogTemplate Template(const DecibelLimitDialogType &type);

protected:
    bool checkTerminals(bool trial) override;
    std::string trialLine(const TrialTexts &trial) override;

private:
    const DecibelLimitDialogType &m_kind;
};
