#pragma once

#include "LimitBlock.h"
#include "TestObject.h"

#include <string>

class CLineFields;
class CTestLine;
class CTestListing;

// What tells an instrument-driven voltage or power step from its
// external-source twin.
struct SourceDriveType
{
    const char *keyword;
    int titleId;
    // Driven from the instrument: the line carries the drive letter and the
    // second level. Otherwise the drive is the external source's voltage.
    bool fromInstrument;
    // Tester-range pairs. currentPair is not read without the drive letter.
    int voltagePair;
    int currentPair;
    int frequencyPair;
    int limitPair;
    int offsetPair;
};

// Base of the voltage and power steps (VOC, VOCX, WATT, WATX). Driven from
// the instrument, the level is a voltage (drive letter 'V') or a current
// with a second level, a voltage, for any other letter; driven from an
// external source, the level is the source's voltage and there is neither
// letter nor second level. The line begins with the drive, the frequency and
// the integration letter.
class CSourceDriveTestObject : public CTestObject, public CLimitBlock
{
public:
    float GetFrequency() const override { return m_fFrequency; }

    float m_fLevel = 0.0f;       // V, or A with a current drive
    float m_fSecondLevel = 0.0f; // V, with a current drive only
    float m_fFrequency = 0.0f;   // Hz
    char m_cIntegration = 0;     // 'S', 'M' or 'L'
    char m_cSourceType = 'V';    // 'V' voltage, 'C' current

    const SourceDriveType &Type() const { return *m_type; }

protected:
    explicit CSourceDriveTestObject(const SourceDriveType &type)
        : m_type(&type)
    {}

    // The level, the second level of an instrument drive, the frequency and
    // the integration letter.
    void WriteDrive(CTestLine &line) const;
    // The field kinds of those fields; `second` when the line has the second level.
    static std::string DriveKinds(bool second);
    void ReadDrive(CLineFields &fields, bool second);
    // The drive lines and the frequency line; an external-source voltage
    // and the frequency are listed with a blank before their colon.
    void ListDrive(CTestListing &listing) const;
    // The drive, the frequency, the user offset and the limits against their
    // pairs. A current drive ('C') checks the level against the current pair
    // and the second level against the voltage pair; any other drive checks
    // the level against the voltage pair. The limits are held to the pair
    // `limitOffset` after the type's limit pair (a voltage step's measure
    // type chooses it).
    bool InRange(const LimitRules &rules, const CTestContainer *c, int limitOffset = 0) const;

private:
    const SourceDriveType *m_type;
};
