#include "DriveLevelDialog.h"

#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "DriveLevelTestObject.h"
#include "EngNumber.h"
#include "SignalTrial.h"
#include "SpeedRadios.h"
#include "TemplateRows.h"
#include "TrialRunner.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace {
using K = ControlKind;

// Ids of the labels and frames no code addresses.
enum : int {
    kSignalGroup = 30001,
    kTerminalGroup,
    kLimitGroup,
    kLevelLabel,
    kFrequencyLabel,
    kSpeedLabel,
    kHighLabel,
    kLowLabel,
    kOffsetUnitLabel,
};

// Templates 265 (LS) and 267 (LP): the same controls. The signal and speed
// rows and the buttons are the shared ones; the terminals and the limit
// block are written out.
// One row per control: {id, kind, text, group, row, column[, run length,
// value[, row span, column span]]}.
// clang-format off
constexpr ControlSpec kTerminalsAndLimits[] = {
    {kTerminalGroup, K::Group, IDS_DLG_TERMINALS, 0, 1, 1},
    {kHighLabel, K::Label, IDS_DLG_HIGH_TERMINAL, kTerminalGroup, 0, 0},
    {1023, K::Combo, 0, kTerminalGroup, 0, 1},
    {kLowLabel, K::Label, IDS_DLG_LOW_TERMINAL, kTerminalGroup, 1, 0},
    {1024, K::Combo, 0, kTerminalGroup, 1, 1},
    {kLimitGroup, K::Group, IDS_DLG_LIMITS, 0, 2, 0, 0, 0, 4},
    {1263, K::Radio, IDS_DLG_MODE_PERCENT, kLimitGroup, 0, 0, 4, 0, 1, 2},
    {1260, K::Radio, IDS_DLG_MODE_LOWER_UPPER, kLimitGroup, 0, 2, 0, 1, 1, 2},
    {1261, K::Radio, IDS_DLG_MODE_LOWER, kLimitGroup, 0, 4, 0, 2, 1, 2},
    {1262, K::Radio, IDS_DLG_MODE_UPPER, kLimitGroup, 0, 6, 0, 3, 1, 2},
    {1021, K::Label, IDS_DLG_LOWER_LIMIT, kLimitGroup, 1, 0},
    {1300, K::Edit, 0, kLimitGroup, 1, 1},
    {1027, K::Radio, IDS_DLG_UNIT_NH, kLimitGroup, 1, 2, 5},
    {1028, K::Radio, IDS_DLG_UNIT_UH, kLimitGroup, 1, 3, 0, 1},
    {1029, K::Radio, IDS_DLG_UNIT_MH, kLimitGroup, 1, 4, 0, 2},
    {1060, K::Radio, IDS_DLG_UNIT_H, kLimitGroup, 1, 5, 0, 3},
    {1063, K::Radio, IDS_DLG_UNIT_KH, kLimitGroup, 1, 6, 0, 4},
    {1022, K::Label, IDS_DLG_UPPER_LIMIT, kLimitGroup, 2, 0},
    {1210, K::Edit, 0, kLimitGroup, 2, 1},
    {1030, K::Radio, IDS_DLG_UNIT_NH, kLimitGroup, 2, 2, 5},
    {1033, K::Radio, IDS_DLG_UNIT_UH, kLimitGroup, 2, 3, 0, 1},
    {1034, K::Radio, IDS_DLG_UNIT_MH, kLimitGroup, 2, 4, 0, 2},
    {1066, K::Radio, IDS_DLG_UNIT_H, kLimitGroup, 2, 5, 0, 3},
    {1079, K::Radio, IDS_DLG_UNIT_KH, kLimitGroup, 2, 6, 0, 4},
    {1038, K::Label, IDS_DLG_NOMINAL, kLimitGroup, 3, 0},
    {1303, K::Edit, 0, kLimitGroup, 3, 1},
    {1042, K::Radio, IDS_DLG_UNIT_NH, kLimitGroup, 3, 2, 5},
    {1045, K::Radio, IDS_DLG_UNIT_UH, kLimitGroup, 3, 3, 0, 1},
    {1047, K::Radio, IDS_DLG_UNIT_MH, kLimitGroup, 3, 4, 0, 2},
    {1086, K::Radio, IDS_DLG_UNIT_H, kLimitGroup, 3, 5, 0, 3},
    {1088, K::Radio, IDS_DLG_UNIT_KH, kLimitGroup, 3, 6, 0, 4},
    {1049, K::Label, IDS_DLG_MINUS, kLimitGroup, 4, 0},
    {1211, K::Edit, 0, kLimitGroup, 4, 1},
    {1015, K::Label, IDS_DLG_PERCENT, kLimitGroup, 4, 2},
    {1052, K::Label, IDS_DLG_PLUS, kLimitGroup, 5, 0},
    {1212, K::Edit, 0, kLimitGroup, 5, 1},
    {1014, K::Label, IDS_DLG_PERCENT, kLimitGroup, 5, 2},
    {1416, K::Check, IDS_DLG_USER_OFFSET, kLimitGroup, 6, 0},
    {1529, K::Edit, 0, kLimitGroup, 6, 1},
    {kOffsetUnitLabel, K::Label, IDS_DLG_UNIT_NH, kLimitGroup, 6, 2},
};
// clang-format on

std::vector<ControlSpec> buildTemplate()
{
    TemplateRows rows;
    rows.add({.id = kSignalGroup, .kind = K::Group, .textId = IDS_DLG_SIGNAL, .row = 1});
    rows.signal(kSignalGroup, kVoltageLevelUnits, 0, kLevelLabel, kFrequencyLabel)
        .speed(kSignalGroup, 2, kSpeedLabel);
    for (const ControlSpec &row : kTerminalsAndLimits)
        rows.add(row);
    return rows.buttons(2, 1).take();
}

constexpr int kLowerControls[] = {1021, 1300, 1027, 1028, 1029, 1060, 1063};
constexpr int kUpperControls[] = {1022, 1210, 1030, 1033, 1034, 1066, 1079};
constexpr int kNominalControls[]
    = {1038, 1049, 1052, 1015, 1014, 1303, 1042, 1045, 1047, 1086, 1088, 1211, 1212};

constexpr CCmTrDialog::PairIds kPairs[] = {{1023, 1024}};

CCmTrLmDialog::LimitLayout limitLayout(const DriveLevelDialogType &type)
{
    return {.base = type.limitBase,
            .lowerUnits = CDriveLevelDialog::kLowerUnits,
            .upperUnits = CDriveLevelDialog::kUpperUnits,
            .nominalUnits = CDriveLevelDialog::kNominalUnits,
            .allowNegative = false,
            .lowerControls = kLowerControls,
            .upperControls = kUpperControls,
            .nominalControls = kNominalControls};
}
} // namespace

DialogTemplate CDriveLevelDialog::Template()
{
    static const std::vector<ControlSpec> table = buildTemplate();
    return table;
}

CDriveLevelDialog::CDriveLevelDialog(const DriveLevelDialogType &type, QWidget *parent)
    : CStepDialog(Template(), type.titleId, kPairs, {}, limitLayout(type), parent)
    , m_type(type)
{
    BindNumeric(kLevelEdit, false);
    BindNumeric(kFrequencyEdit, false);
}

void CDriveLevelDialog::loadFromStep()
{
    const CDriveLevelTestObject &s = step();
    m_nSpeed = CSpeedRadios::Index(s.m_cIntegration);
    m_fFrequency = s.m_fFrequency;
    m_cDrive = s.m_cDrive == 'V' ? 'V' : 'C';
    m_fLevel = s.m_fLevel;
    m_strPairFirst[0] = s.m_strHighTerminal;
    m_strPairSecond[0] = s.m_strLowTerminal;
    m_bPairFirstValid[0] = m_bPairSecondValid[0] = true;
}

void CDriveLevelDialog::toControls()
{
    const bool existing = !IsNewStep();
    WriteLevel(m_fLevel, m_cDrive == 'C', kVoltageUnits, 1e-3f);
    WriteScaledToEdit(m_fFrequency, kFrequencyEdit, kFrequencyUnits, 1.0f);
    setRadioValue(kSpeedShort, m_nSpeed);
    SetFieldValid(kLevelEdit, existing);
    SetFieldValid(kFrequencyEdit, existing);
    // A new step shows 0 everywhere and waits for its limits.
    if (existing)
        LoadLimits(step(), "PVGL");
    else
        WriteLimits({});
    InitOffsetFromTest(m_type.offsetScale, step());
}

bool CDriveLevelDialog::fromControls()
{
    float levelMantissa = 0.0f;
    float frequencyMantissa = 0.0f;
    if (!ReadNumber(kLevelEdit, levelMantissa) || !ReadNumber(kFrequencyEdit, frequencyMantissa)
        || !SaveOffset() || !ReadLimits(m_limits))
        return false;
    const int levelIndex = UnitIndex(kVoltageUnits);
    m_cDrive = levelIndex == kMilliampIndex ? 'C' : 'V';
    m_fLevel = m_cDrive == 'C' ? levelMantissa / 1000.0f
                               : levelMantissa * ScaleByUnit(1e-3f, levelIndex);
    m_fFrequency = frequencyMantissa * ScaleByUnit(1.0f, UnitIndex(kFrequencyUnits));
    m_nSpeed = UnitIndex(kSpeedShort);
    return true;
}

bool CDriveLevelDialog::checkValues()
{
    const DriveLevelType &type = step().Type();
    if (!CheckLimits(m_limits,
                     TesterPair(type.limitPair),
                     m_type.limitRangeMessage,
                     m_type.limitOrderMessage))
        return false;
    const bool current = m_cDrive == 'C';
    const TesterRange &level = TesterPair(current ? type.levelCurrentPair : type.levelVoltagePair);
    if (CheckRange(m_fLevel,
                   level.min,
                   level.max,
                   current ? IDS_DLG_LEVEL_CURRENT_RANGE : IDS_DLG_LEVEL_VOLTAGE_RANGE,
                   kLevelEdit))
        return false;
    const TesterRange &frequency = TesterPair(type.frequencyPair);
    if (CheckRange(
            m_fFrequency, frequency.min, frequency.max, IDS_DLG_FREQUENCY_RANGE, kFrequencyEdit))
        return false;
    const TesterRange &offset = TesterPair(type.userOffsetPair);
    if (CheckOffset(OffsetValue() / m_type.offsetScale, offset.min, offset.max, m_type.offsetUnit))
        return false;
    return CheckTerminalPair(m_strPairFirst[0], m_strPairSecond[0]) != 0;
}

void CDriveLevelDialog::storeToStep()
{
    CDriveLevelTestObject &s = step();
    s.m_strKeyword = m_type.keyword;
    s.m_fLevel = m_fLevel;
    s.m_fFrequency = m_fFrequency;
    s.m_fUserOffset = OffsetValue() / m_type.offsetScale;
    s.m_cUserOffsetMode = OffsetFlagChar();
    s.m_strHighTerminal = m_strPairFirst[0];
    s.m_strLowTerminal = m_strPairSecond[0];
    StoreLimits(s);
    s.m_cIntegration = CSpeedRadios::Letter(m_nSpeed);
    s.m_cDrive = m_cDrive;
}

std::string CDriveLevelDialog::TrialLine(
    char kind, const std::string &level, const std::string &frequency, int hi, int lo) const
{
    return clocale::format("%s,%c,%s,%s,%c,%d,%d",
                           m_type.keyword,
                           kind,
                           level.c_str(),
                           frequency.c_str(),
                           GetSpeedChar(),
                           hi,
                           lo);
}

void CDriveLevelDialog::OnMeasure()
{
    const int hi = GetTerminalNumber(kHighCombo);
    if (hi == 0)
        return;
    const int lo = GetTerminalNumber(kLowCombo);
    if (lo == 0)
        return;
    if (!CheckTerminalPair(m_strPairFirst[0], m_strPairSecond[0]))
        return;
    const DriveLevelType &type = step().Type();
    std::string level;
    std::string frequencyText;
    char kind = 'V';
    if (!ReadTrialSignal({.voltage = TesterPair(type.levelVoltagePair),
                          .current = TesterPair(type.levelCurrentPair),
                          .frequency = TesterPair(type.frequencyPair)},
                         kind,
                         level,
                         frequencyText))
        return;
    if (!SaveOffset())
        return;
    const TesterRange &offset = TesterPair(type.userOffsetPair);
    if (CheckOffset(OffsetValue() / m_type.offsetScale, offset.min, offset.max, m_type.offsetUnit))
        return;

    TrialReading reading;
    if (!RunTrial(CSignalTrial::Request(
                      level, [&] { return TrialLine(kind, level, frequencyText, hi, lo); }),
                  reading))
        return;
    if (level == "*")
        CSignalTrial::PutBackLevel(
            *this, kind, TesterPair(kind == 'C' ? type.levelCurrentPair : type.levelVoltagePair));
    if (frequencyText == "*")
        CSignalTrial::PutBackFrequency(*this, TesterPair(type.frequencyPair));
    ShowReading(dialogvalues::RoundFiveDigits(reading.value + OffsetValue() / m_type.offsetScale));
}
