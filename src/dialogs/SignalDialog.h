#pragma once

#include "CmTrLmDialog.h"
#include "FieldBinder.h"
#include "KeywordTable.h"
#include "StringIds.h"
#include "TemplateRows.h"
#include "TesterLimits.h"

#include <span>

// One check of a signal dialog's OK, run in the order its type lists them.
enum class SignalCheck { Limits, Level, Frequency, Bias, Offset, Terminals };

// What a trial measurement does with a zero frequency entry.
enum class ZeroFrequency {
    AutoWithLevel, // sent as "*" when the level is "*" too, else `zeroFrequencyMessage`
    Refused,       // never sent as "*": `zeroFrequencyMessage`
};

// What sets one dialog of the signal family apart: D, QL, Z, RLP, RLS, R,
// LSB, LPB, LSBX, LPBX, ZB and ZBX differ only in these data.
struct SignalDialogType
{
    const char *keyword;     // written into the step on OK; heads the trial line
    const char *stepKeyword; // the keyword of the step class the dialog edits
    int titleId;
    SignalLimits limits;
    bool signal = true;     // a level, a frequency and their unit radios
    float biasScale = 0.0f; // the bias edit shows the bias x this (1000: mA); 0: no bias
    // Tester-range pairs: the first of the type's stretch, then the position
    // of each value within it (-1 where the type has none).
    int firstPair = 0;
    int voltagePair = 0;
    int currentPair = 1;
    int frequencyPair = 2;
    int biasPair = -1;
    int limitPair = 3;
    int offsetPair = 4;
    int limitRangeMessage = 0;
    int limitOrderMessage = 0;
    float offsetScale = 1.0f; // the offset edit shows the step's offset x this
    int offsetUnitId = 0;     // text after the upper bound of the offset's range message
    std::span<const SignalCheck> checks;
    ZeroFrequency zeroFrequency = ZeroFrequency::Refused;
    int zeroFrequencyMessage = IDS_DLG_FREQUENCY_REQUIRED;
    // The trial result goes into the limit edits as a five-digit text
    // (plain numbers) rather than as a mantissa on its unit radio.
    bool readingAsText = false;
    // V, G and L store both limits (the LSB family), not only the mode's.
    bool storeBothLimits = false;
};

namespace signaldialog {
using C = SignalCheck;
inline constexpr SignalCheck kFactorChecks[]
    = {C::Level, C::Frequency, C::Offset, C::Terminals, C::Limits};
inline constexpr SignalCheck kImpedanceChecks[]
    = {C::Level, C::Frequency, C::Offset, C::Limits, C::Terminals};
inline constexpr SignalCheck kResistanceChecks[] = {C::Terminals, C::Offset, C::Limits};
inline constexpr SignalCheck kBiasInductanceChecks[]
    = {C::Limits, C::Level, C::Frequency, C::Bias, C::Offset, C::Terminals};
inline constexpr SignalCheck kBiasImpedanceChecks[]
    = {C::Level, C::Frequency, C::Bias, C::Offset, C::Limits, C::Terminals};

constexpr SignalDialogType factor(const char *keyword, int title, int range, int order)
{
    return {.keyword = keyword,
            .stepKeyword = keyword,
            .titleId = title,
            .limits = SignalLimits::Factor,
            .firstPair = CKeywordTable::Row(keyword).firstPair,
            .limitRangeMessage = range,
            .limitOrderMessage = order,
            .checks = kFactorChecks,
            .readingAsText = true};
}
constexpr SignalDialogType impedance(const char *keyword, int title, int range, int order)
{
    return {.keyword = keyword,
            .stepKeyword = keyword,
            .titleId = title,
            .limits = SignalLimits::Impedance,
            .firstPair = CKeywordTable::Row(keyword).firstPair,
            .limitRangeMessage = range,
            .limitOrderMessage = order,
            .offsetScale = 1000.0f,
            .offsetUnitId = IDS_DLG_OHM,
            .checks = kImpedanceChecks};
}
constexpr SignalDialogType biasImpedance(const char *keyword, int title, float biasScale)
{
    SignalDialogType type
        = impedance(keyword, title, IDS_DLG_IMPEDANCE_RANGE, IDS_DLG_IMPEDANCE_ORDER);
    type.biasScale = biasScale;
    type.biasPair = 3;
    type.limitPair = 4;
    type.offsetPair = 5;
    type.checks = kBiasImpedanceChecks;
    return type;
}
constexpr SignalDialogType biasInductance(const char *keyword,
                                          const char *stepKeyword,
                                          int title,
                                          float biasScale)
{
    return {.keyword = keyword,
            .stepKeyword = stepKeyword,
            .titleId = title,
            .limits = SignalLimits::Inductance,
            .biasScale = biasScale,
            .firstPair = CKeywordTable::Row(keyword).firstPair,
            .biasPair = 3,
            .limitPair = 4,
            .offsetPair = 5,
            .limitRangeMessage = IDS_DLG_INDUCTANCE_RANGE,
            .limitOrderMessage = IDS_DLG_INDUCTANCE_ORDER,
            .offsetScale = 1e9f,
            .offsetUnitId = IDS_DLG_UNIT_H,
            .checks = kBiasInductanceChecks,
            .zeroFrequency = ZeroFrequency::AutoWithLevel,
            .zeroFrequencyMessage = IDS_DLG_FREQUENCY_NOT_AUTO,
            .storeBothLimits = true};
}
} // namespace signaldialog

// Tester-range stretches from the keyword table.
inline constexpr SignalDialogType kDDialog = signaldialog::factor(
    "D", IDS_DLG_TITLE_D, IDS_DLG_DISSIPATION_RANGE, IDS_DLG_DISSIPATION_ORDER);
inline constexpr SignalDialogType kQLDialog
    = signaldialog::factor("QL", IDS_DLG_TITLE_QL, IDS_DLG_QUALITY_RANGE, IDS_DLG_QUALITY_ORDER);
inline constexpr SignalDialogType kZDialog = signaldialog::impedance(
    "Z", IDS_DLG_TITLE_Z, IDS_DLG_IMPEDANCE_RANGE, IDS_DLG_IMPEDANCE_ORDER);
inline constexpr SignalDialogType kRLPDialog = signaldialog::impedance(
    "RLP", IDS_DLG_TITLE_RLP, IDS_DLG_RESISTANCE_RANGE, IDS_DLG_RESISTANCE_ORDER);
inline constexpr SignalDialogType kRLSDialog = signaldialog::impedance(
    "RLS", IDS_DLG_TITLE_RLS, IDS_DLG_RESISTANCE_RANGE, IDS_DLG_RESISTANCE_ORDER);
inline constexpr SignalDialogType kRDialog = {.keyword = "R",
                                              .stepKeyword = "R",
                                              .titleId = IDS_DLG_TITLE_R,
                                              .limits = SignalLimits::Resistance,
                                              .signal = false,
                                              .firstPair = CKeywordTable::Row("R").firstPair,
                                              .voltagePair = -1,
                                              .currentPair = -1,
                                              .frequencyPair = -1,
                                              .limitPair = 0,
                                              .offsetPair = 1,
                                              .limitRangeMessage = IDS_DLG_DC_RESISTANCE_RANGE,
                                              .limitOrderMessage = IDS_DLG_RESISTANCE_ORDER,
                                              .offsetScale = 1000.0f,
                                              .offsetUnitId = IDS_DLG_OHM,
                                              .checks = signaldialog::kResistanceChecks};
inline constexpr SignalDialogType kZBDialog
    = signaldialog::biasImpedance("ZB", IDS_DLG_TITLE_ZB, 1000.0f);
inline constexpr SignalDialogType kZBXDialog
    = signaldialog::biasImpedance("ZBX", IDS_DLG_TITLE_ZBX, 1.0f);
inline constexpr SignalDialogType kLSBDialog
    = signaldialog::biasInductance("LSB", "LSB", IDS_DLG_TITLE_LSB, 1000.0f);
inline constexpr SignalDialogType kLPBDialog
    = signaldialog::biasInductance("LPB", "LSB", IDS_DLG_TITLE_LPB, 1000.0f);
inline constexpr SignalDialogType kLSBXDialog
    = signaldialog::biasInductance("LSBX", "LSBX", IDS_DLG_TITLE_LSBX, 1.0f);
inline constexpr SignalDialogType kLPBXDialog
    = signaldialog::biasInductance("LPBX", "LSBX", IDS_DLG_TITLE_LPBX, 1.0f);

// The parameter dialog of the steps that judge one reading between a high
// and a low terminal in limit mode P, V, G or L, driven (except R) by a
// voltage or a current at a frequency, some with a bias current. The
// descriptor says which of these the dialog shows, the order of its checks
// and how its trial measurement treats a zero frequency and its reading.
class CSignalDialog : public CCmTrLmDialog
{
    Q_OBJECT

public:
    static constexpr int kBiasEdit = 1401;
    // Unit radios of the limit entries, by look: inductance (nH first),
    // impedance and DC resistance (mOhm first).
    static constexpr int kLowerNanohenry = kLowerHenry.nano;
    static constexpr int kLowerMicrohenry = kLowerHenry.micro;
    static constexpr int kUpperMicrohenry = kUpperHenry.micro;
    static constexpr int kNominalMillihenry = kNominalHenry.milli;
    static constexpr int kLowerMilliohm = kLowerOhmRadios.milli;
    static constexpr int kLowerOhm = kLowerOhmRadios.ohm;
    static constexpr int kUpperMilliohm = kUpperOhmRadios.milli;
    static constexpr int kUpperOhm = kUpperOhmRadios.ohm;
    static constexpr int kUpperMegohm = kUpperOhmRadios.mega;
    static constexpr int kNominalKilohm = kNominalOhmRadios.kilo;
    static constexpr int kResistanceLowerMilliohm = kLowerResistanceRadios.milli;
    static constexpr int kResistanceUpperMilliohm = kUpperResistanceRadios.milli;

    explicit CSignalDialog(const SignalDialogType &type, QWidget *parent = nullptr);
    static DialogTemplate Template(const SignalDialogType &type);

    // The trial measurement of the Measure button (1006).
    void OnMeasure() override;
    const SignalDialogType &Type() const { return m_type; }
    std::vector<int> RequiredIds() const override;

protected:
    bool acceptsStep(const CTestObject &step) const override;
    bool checkValues() override;
    void storeToStep() override;

private:
    const TesterRange &pair(int position) const;
    // One check of OK on the entries read; the range checks also on a value of
    // a trial (the level a current when the mA radio is checked). True
    // when it passes.
    bool runCheck(SignalCheck check);
    bool runCheckOf(SignalCheck check, double value);
    std::vector<CFieldBinder::Field> signalFields();
    std::string trialLine(char kind,
                          const std::string &level,
                          const std::string &frequency,
                          const std::string &bias,
                          int hi,
                          int lo) const;

    const SignalDialogType &m_type;
    CLimitModes::Values m_limits;
};
