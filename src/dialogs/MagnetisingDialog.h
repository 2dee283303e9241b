#pragma once

#include "CmTrLmDialog.h"
#include "FieldBinder.h"
#include "KeywordTable.h"
#include "StringIds.h"
#include "TesterLimits.h"

class CMagnetisingTestObject;
struct ExternalSource;

// What sets MAGI and MAGX apart: MAGX takes its signal from the program's
// selected external source, shows level and frequency with unit radios and
// measures with type 'R' only.
struct MagnetisingDialogType
{
    const char *keyword;
    int titleId;
    int firstPair; // level; then frequency, limits, user offset
    bool external;
};

inline constexpr MagnetisingDialogType kMAGIDialog
    = {.keyword = "MAGI",
       .titleId = IDS_MAGI_TITLE,
       .firstPair = CKeywordTable::Row("MAGI").firstPair,
       .external = false};
inline constexpr MagnetisingDialogType kMAGXDialog
    = {.keyword = "MAGX",
       .titleId = IDS_MAGX_TITLE,
       .firstPair = CKeywordTable::Row("MAGX").firstPair,
       .external = true};

// The parameter dialog of the MAGI and MAGX steps (templates 275 and 321):
// the magnetising current between two terminals at a test voltage and
// frequency, judged against a lower and an upper limit or the upper alone.
class CMagnetisingDialog : public CCmTrLmDialog
{
    Q_OBJECT

public:
    static constexpr int kTypeR = 1170; // R, M (1171)
    static constexpr int kTypeM = 1171;
    static constexpr int kLowerUnits = 1148;
    static constexpr int kUpperUnits = 1149;
    // uA on the first radios, then mA, A and kA.
    static constexpr int kLowerMilliamps = 1150;
    static constexpr int kLowerAmps = 1152;
    static constexpr int kLowerKiloamps = 1153;
    static constexpr int kUpperMilliamps = 1151;
    static constexpr int kUpperAmps = 1154;
    static constexpr int kUpperKiloamps = 1155;
    // The offset edit shows mA; the step keeps A.
    static constexpr float kOffsetShownScale = 1000.0f;
    static constexpr float kOffsetStepScale = 1e-3f;
    // The limits' first radios count in uA.
    static constexpr float kLimitBase = 1e-6f;

    explicit CMagnetisingDialog(const MagnetisingDialogType &type, QWidget *parent = nullptr);
    static DialogTemplate Template(const MagnetisingDialogType &type);

    // The trial measurement of the Measure button (1006).
    void OnMeasure() override;

protected:
    bool acceptsStep(const CTestObject &step) const override;
    bool checkValues() override;
    void storeToStep() override;
    void finishOpen() override;

private:
    CMagnetisingTestObject &step() const;
    const TesterRange &pair(int offset) const;
    std::vector<CFieldBinder::Field> fields();
    // Level and frequency texts for the line; empty when one is 0 (message shown).
    bool readSignalTexts(std::string &level, std::string &frequency);
    // Range checks of the trial: level and frequency.
    bool checkTrialSignal(const std::string &level, const std::string &frequency);
    // The rest of the MAGX trial's checks and its line; empty when one fails.
    std::string externalLine(const ExternalSource &source,
                             int freePin,
                             const std::string &level,
                             const std::string &frequency);

    const MagnetisingDialogType &m_type;
    CLimitModes::Values m_limits;
};
