/*
 * Builds and runs the parameter dialog of the MAGI and MAGX magnetising-current steps; one class
 * serves both, chosen by the MagnetisingDialogType it is given. Each variant's control table is
 * built once. The constructor passes that table, the terminal pair, the limit layout and the range
 * messages to CCmTrLmDialog, then registers the field bindings from fields(). Opening, checking
 * and storing happen through the base-class overrides. OnMeasure gathers terminals, level,
 * frequency and offset, builds a MAGI or MAGX command line, runs a repeated trial and shows the
 * reading with the offset added. m_type is held by reference, so the type object must outlive the
 * dialog.
 */
#include "MagnetisingDialog.h"

#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "EngNumber.h"
#include "ExternalSource.h"
#include "ExternalSourceDrive.h"
#include "MAGITestObject.h"
#include "MAGXTestObject.h"
#include "SignalLimitDialog.h"
#include "SpeedRadios.h"
#include "TemplateRows.h"
#include "TrialRunner.h"

#include <QAbstractButton>

#include <cstring>

namespace magnetisingdialog {
using namespace signaltemplaterows;

// The ids count up from 30040: kFrequencyUnit is 30041, kTypeLabel 30042 and kOffsetUnitLabel
// 30043.
enum : int { kLevelUnit = 30040, kFrequencyUnit, kTypeLabel, kOffsetUnitLabel };

// Only modes V and L are offered, so m_limits never carries a nominal.
constexpr ModeSpec kModes[] = {{CLimitModes::LowerUpper, IDS_DLG_MODE_LOWER_UPPER},
                               {CLimitModes::UpperOnly, IDS_DLG_MODE_UPPER}};
constexpr RadioSpec kLowerAmps[] = {{CMagnetisingDialog::kLowerUnits, IDS_MAG_UNIT_UA},
                                    {CMagnetisingDialog::kLowerMilliamps, IDS_DLG_UNIT_MA},
                                    {CMagnetisingDialog::kLowerAmps, IDS_MAG_UNIT_A},
                                    {CMagnetisingDialog::kLowerKiloamps, IDS_MAG_UNIT_KA}};
constexpr RadioSpec kUpperAmps[] = {{CMagnetisingDialog::kUpperUnits, IDS_MAG_UNIT_UA},
                                    {CMagnetisingDialog::kUpperMilliamps, IDS_DLG_UNIT_MA},
                                    {CMagnetisingDialog::kUpperAmps, IDS_MAG_UNIT_A},
                                    {CMagnetisingDialog::kUpperKiloamps, IDS_MAG_UNIT_KA}};
// Each limit gets four unit radios running from uA to kA; kLimitBase scales the first of them.
constexpr TemplateRows::LimitBlock kLimits = TemplateRows::UnitLimits(kLowerAmps, kUpperAmps);
constexpr RadioSpec kTypes[]
    = {{CMagnetisingDialog::kTypeR, IDS_MAG_TYPE_R}, {CMagnetisingDialog::kTypeM, IDS_MAG_TYPE_M}};

// Logo 4, the signal frame, terminals, the two limit choices with their
// unit radios, the offset in mA and the buttons; then what MAGI (plain
// level and frequency, the measurement type) or MAGX (level and frequency
// on unit radios) has of its own.
std::vector<ControlSpec> buildTemplate(bool external)
{
    constexpr int g = kSignalGroup;
    constexpr int kCombos[] = {CMagnetisingDialog::kHighCombo, CMagnetisingDialog::kLowCombo};
    constexpr int kTexts[] = {IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL};
    // The logo sits in row 0 and spans both columns.
    TemplateRows rows({{.id = 4,
                        .kind = ControlKind::Logo,
                        .textId = IDS_DLG_LOGO,
                        .row = 0,
                        .column = 0,
                        .columnSpan = 2}});
    // The chain fixes the rows: level in row 0, frequency in row 1 and speed in row 2 of the
    // signal frame; modes in row 0 and limit entries in row 1 of the limit frame, with the offset
    // in row 3.
    rows.frame(g, IDS_DLG_SIGNAL, 1)
        .entry(g, 0, kLevelLabel, IDS_WS_TEST_VOLTAGE, CMagnetisingDialog::kLevelEdit)
        .entry(g, 1, kFrequencyLabel, IDS_DLG_FREQUENCY, CMagnetisingDialog::kFrequencyEdit)
        .speed(g, 2, kSpeedLabel)
        .frame(kTerminalGroup, IDS_DLG_TERMINALS, 1, 1)
        .terminals(kTerminalGroup, kCombos, kTexts, kPairLabel1)
        .frame(kLimitGroup, IDS_DLG_LIMITS, 2, 0, 4)
        .modes(kLimitGroup, 0, kModes);
    rows.limitEntries(kLimitGroup, 1, kLimits);
    rows.offset(kLimitGroup, 3, IDS_DLG_UNIT_MA, kOffsetUnitLabel).buttons(2, 1);
    // MAGX gets only the first two voltage-unit radios. Plain MAGI gets fixed V and Hz labels plus
    // a measurement-type row that MAGX lacks.
    if (external)
        rows.radios(g, 0, 2, std::span(kVoltageLevelUnits).first<2>())
            .radios(g, 1, 2, kFrequencyUnits);
    else
        rows.label(g, 0, 2, IDS_DLG_UNIT_V, kLevelUnit)
            .label(g, 1, 2, IDS_DLG_UNIT_HZ, kFrequencyUnit)
            .label(g, 3, 0, IDS_MAG_MEASUREMENT_TYPE, kTypeLabel)
            .radios(g, 3, 2, kTypes);
    return rows.take();
}

constexpr TemplateRows::BlockControls kLimitControls = TemplateRows::ControlsOf(kLimits);
constexpr CCmTrDialog::PairIds kPairs[]
    = {{CMagnetisingDialog::kHighCombo, CMagnetisingDialog::kLowCombo}};

} // namespace magnetisingdialog

DialogTemplate CMagnetisingDialog::Template(const MagnetisingDialogType &type)
{
    // Both tables are built on the first call and kept for the life of the program.
    static const std::vector<ControlSpec> external = magnetisingdialog::buildTemplate(true);
    static const std::vector<ControlSpec> own = magnetisingdialog::buildTemplate(false);
    if (type.external)
        return external;
    return own;
}

// The range entry at firstPair + 2 covers the limits, which come third after level and frequency.
CMagnetisingDialog::CMagnetisingDialog(const MagnetisingDialogType &type, QWidget *parent)
    : CCmTrLmDialog(
        Template(type),
        type.titleId,
        magnetisingdialog::kPairs,
        {},
        TemplateRows::LayoutOf(magnetisingdialog::kLimitControls, kLimitBase)
            .WithRange({type.firstPair + 2, IDS_DLG_LEVEL_CURRENT_RANGE, IDS_MAG_LIMIT_ORDER}),
        parent)
    , m_type(type)
{
    // fields() reads m_type, which is already initialised when the body runs.
    m_fields.Add(fields());
    WidenEntries({kLevelEdit, kFrequencyEdit, kLowerEdit, kUpperEdit, kOffsetEdit});
}

bool CMagnetisingDialog::acceptsStep(const CTestObject &step) const
{
    // A step is accepted only when both its dynamic type and its runtime-class keyword match the
    // variant.
    const bool ours = m_type.external ? dynamic_cast<const CMAGXTestObject *>(&step) != nullptr
                                      : dynamic_cast<const CMAGITestObject *>(&step) != nullptr;
    return ours && std::strcmp(step.GetRuntimeClass()->m_lpszKeyword, m_type.keyword) == 0;
}

CMagnetisingTestObject &CMagnetisingDialog::step() const
{
    // The static_cast performs no check, so the current test object must be a
    // CMagnetisingTestObject.
    return *static_cast<CMagnetisingTestObject *>(test());
}

std::vector<CFieldBinder::Field> CMagnetisingDialog::fields()
{
    using F = CFieldBinder;
    using S = CMagnetisingTestObject;
    const int first = m_type.firstPair;
    // Only the external source's entries have unit radios.
    std::vector<F::Field> fields
        = m_type.external
              ? std::vector{F::VoltageLevel(&S::m_fVoltage, first),
                            F::Frequency(&S::m_fFrequency, first + 1)}
              : std::vector{
                  F::Plain(kLevelEdit, &S::m_fVoltage, first, IDS_DLG_LEVEL_VOLTAGE_RANGE),
                  F::Plain(kFrequencyEdit, &S::m_fFrequency, first + 1, IDS_DLG_FREQUENCY_RANGE)};
    // The offset uses tester pair first + 3. A stored 0.005 A shows as 0.005 * 1000 = 5 mA.
    fields.insert(
        fields.end(),
        {F::Offset({.shown = kOffsetShownScale, .perShown = kOffsetStepScale}, first + 3, "A"),
         F::Speed({&S::m_cIntegration, 'M'}),
         PairField(0, &S::m_strHighTerminal, &S::m_strLowTerminal),
         // Upper only: the step holds no lower limit.
         LimitsField<S>("VL", m_limits, BoundsStored::OtherZero)});
    // A new step, and a stored letter other than 'M', shows 'R'.
    if (!m_type.external)
        fields.push_back(F::Choice(kTypeR, {&S::m_cMeasurementType, 'R'}, {.letters = "RM"}));
    return fields;
}

const TesterRange &CMagnetisingDialog::pair(int offset) const
{
    // The offset counts from firstPair: 0 is level, 1 frequency, 2 limits and 3 offset.
    return document()->m_TestContainer.m_Limits.GetPair(m_type.firstPair + offset);
}

void CMagnetisingDialog::finishOpen()
{
    // The base class opens first, so the reminders below appear over a filled dialog.
    CCmTrLmDialog::finishOpen();
    if (!m_type.external)
        return;
    // Both are reminders: the step can be edited all the same.
    if (!document()->GetSelectedSource())
        ShowError(IDS_DLG_NO_SOURCE_SELECTED);
    if (externalsource::FreePin(document()->m_Fixture) == 0)
        ShowError(IDS_DLG_NO_FREE_PIN);
}

bool CMagnetisingDialog::checkValues()
{
    // Modes V and L judge the lower and the upper limit alone.
    return m_fields.Check({kLevelEdit, kFrequencyEdit, kOffsetEdit})
           && CheckLimits({.lower = m_limits.lower, .upper = m_limits.upper})
           && CheckTerminalPair() != 0;
}

void CMagnetisingDialog::storeToStep()
{
    CMagnetisingTestObject &s = step();
    // The keyword is written on every store, so the step always carries its variant's keyword.
    s.m_strKeyword = m_type.keyword;
    // The external source's window offers no measurement type: its steps
    // are RMS.
    if (m_type.external)
        s.m_cMeasurementType = 'R';
}

bool CMagnetisingDialog::readSignalTexts(std::string &level, std::string &frequency)
{
    // Neither is ever left to the instrument.
    std::vector<std::string> texts;
    if (!m_fields.NonZeroTexts({kLevelEdit, kFrequencyEdit}, texts))
        return false;
    // texts follow the order of the ids, level first.
    level = texts[0];
    frequency = texts[1];
    return true;
}

bool CMagnetisingDialog::checkTrialSignal(const std::string &level, const std::string &frequency)
{
    // Each text is parsed to a number and checked against the range bound to its edit.
    return m_fields.CheckValue(kLevelEdit, CEngNumber(level).GetValue())
           && m_fields.CheckValue(kFrequencyEdit, CEngNumber(frequency).GetValue());
}

std::string CMagnetisingDialog::externalLine(const ExternalSource &source,
                                             int freePin,
                                             const std::string &level,
                                             const std::string &frequency)
{
    float first = 0.0f;
    float second = 0.0f;
    if (!externalsource::TrialValues(source, CEngNumber(level).GetValue(), first, second)) {
        ShowError(IDS_DLG_SOURCE_LEVEL, kLevelEdit);
        return {};
    }
    // Only a type 2 source has a frequency ceiling here.
    if (source.m_nType == 2
        && CEngNumber(frequency).GetValue() > externalsource::kType2MaxFrequency) {
        ShowError(IDS_DLG_SOURCE_FREQUENCY, kFrequencyEdit);
        return {};
    }
    const int hi = GetTerminalNumber(kHighCombo);
    // lo is read only when hi is set, so lo == 0 stands for a missing terminal in either combo.
    const int lo = hi ? GetTerminalNumber(kLowCombo) : 0;
    if (lo == 0 || !CheckTerminalPair() || !checkTrialSignal(level, frequency))
        return {};
    // Only a source that drives a current can be measured here; say so
    // rather than leave the button doing nothing.
    if (source.m_cDrive != 'C') {
        ShowError(IDS_MAG_SOURCE_NOT_CURRENT);
        return {};
    }
    // The offset is read last; OnMeasure adds its value to the reading.
    if (!m_fields.ReadAndCheck(kOffsetEdit))
        return {};
    // The fields are: source type, the two trial values, level and frequency as typed, 'R', speed,
    // high and low terminal, 'C', the source's effective value, and the free pin.
    return clocale::format("MAGX,%d,%f,%f,%s,%s,%c,%c,%d,%d,C,%f,%d",
                           source.m_nType,
                           double(first),
                           double(second),
                           level.c_str(),
                           frequency.c_str(),
                           'R',
                           GetSpeedChar(),
                           hi,
                           lo,
                           double(source.EffectiveValue()),
                           freePin);
}

void CMagnetisingDialog::OnMeasure()
{
    std::string line;
    std::string level;
    std::string frequency;
    if (m_type.external) {
        // The source comes first: without one nothing else matters.
        // The index is checked there: out of range is no source.
        const ExternalSource *source = document()->GetSelectedSource();
        if (!source) {
            ShowError(IDS_DLG_MEASURE_NO_SOURCE);
            return;
        }
        const int freePin = externalsource::FreePin(document()->m_Fixture);
        if (freePin == 0) {
            ShowError(IDS_DLG_NO_FREE_PIN);
            return;
        }
        if (!readSignalTexts(level, frequency))
            return;
        line = externalLine(*source, freePin, level, frequency);
    } else {
        const int hi = GetTerminalNumber(kHighCombo);
        const int lo = hi ? GetTerminalNumber(kLowCombo) : 0;
        // The checks run in order and stop at the first failure, the same order as the MAGX path.
        if (lo == 0 || !CheckTerminalPair() || !readSignalTexts(level, frequency)
            || !checkTrialSignal(level, frequency) || !m_fields.ReadAndCheck(kOffsetEdit))
            return;
        // A type radio value of 1 sends 'M'; any other value sends 'R'.
        line = clocale::format("MAGI,%s,%s,%c,%c,%d,%d",
                               level.c_str(),
                               frequency.c_str(),
                               radioValue(kTypeR) == 1 ? 'M' : 'R',
                               GetSpeedChar(),
                               hi,
                               lo);
    }
    TrialReading reading;
    // The trial repeats with no automatic level, and CSignalLimitDialog::TrialFits judges each
    // reading.
    if (!RunTrial({.line = [&line] { return line; },
                   .mode = CTrialRunner::kRepeat,
                   .automaticLevel = {},
                   .fits = CSignalLimitDialog::TrialFits(*this)},
                  reading))
        return;
    // When RunTrial fails, the shown value is left as it was.
    ShowMeasuredValue(dialogvalues::RoundFiveDigits(reading.value + m_fields.Value(kOffsetEdit)));
}
