#pragma once

#include "PHASTestObject.h"
#include "SignalLimitDialog.h"

// The parameter dialog of the PHAS step (template 304): the phase between
// three terminal pairs with the first pair driven, judged in degrees in
// mode V or D.
class CPHASDialog : public CSignalStepDialog<CPHASTestObject>
{
public:
    // The first of the three terminal pairs, driven; the second and third
    // are the shared first and second pairs (kFirstPairHigh, ...).
    static constexpr int kPair1High = 1080;
    static constexpr int kPair1Low = 1094;

    explicit CPHASDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

protected:
    bool checkTerminals(bool trial) override;
};
