#pragma once

#include "DeviationLimits.h"
#include "SignalTestObject.h"

class CLineFields;
class CTestLine;
class CTestListing;

// What sets one of ILOS, LBAL and PHAS apart.
struct DeviationSignalType
{
    const char *keyword;
    int title;
    const LimitModes *modes;
    const char *kinds; // the field kinds of the type's own fields
    // Pairs from firstPair: voltage, frequency, the `ownPairs` of the type's
    // own fields, limits, deviations, user offset.
    int firstPair;
    int ownPairs;
};

// Base of ILOS, LBAL and PHAS: the signal, the type's own fields (single
// terminals, and ILOS's resistances), the user offset and the limits in a
// deviation mode, in this order in the line, the listing and the tester-range
// pairs. The types write only their own fields.
class CDeviationSignalTestObject : public CSignalTestObject
{
public:
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    CDeviationLimits m_Limits; // in the unit of the type's limit modes

    const DeviationSignalType &Type() const { return *m_type; }

protected:
    explicit CDeviationSignalTestObject(const DeviationSignalType &type);

    virtual void WriteOwn(CTestLine &line) const = 0;
    virtual void ReadOwn(CLineFields &fields) = 0;
    // The own fields against the pairs from `firstOwnPair`.
    virtual bool OwnInRange(const CTestContainer *, int) const { return true; }
    virtual void ListOwn(CTestListing &listing) const = 0;

private:
    const DeviationSignalType *m_type;
};
