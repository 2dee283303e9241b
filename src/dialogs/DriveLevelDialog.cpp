#include "DriveLevelDialog.h"

#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "DriveLevelTestObject.h"
#include "EngNumber.h"
#include "TrialRunner.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <cstring>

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

// Templates 265 (LS) and 267 (LP): the same controls.
constexpr ControlSpec kTemplate[] = {
    {.id = 3, .kind = K::Logo, .textId = IDS_DLG_LOGO, .row = 0, .column = 0, .columnSpan = 2},
    {.id = kSignalGroup, .kind = K::Group, .textId = IDS_DLG_SIGNAL, .row = 1, .column = 0},
    {.id = kLevelLabel,
     .kind = K::Label,
     .textId = IDS_DLG_LEVEL,
     .group = kSignalGroup,
     .row = 0,
     .column = 0},
    {.id = 1054, .kind = K::Edit, .group = kSignalGroup, .row = 0, .column = 1},
    {.id = 1075,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_MV,
     .group = kSignalGroup,
     .row = 0,
     .column = 2,
     .runLength = 3,
     .value = 0},
    {.id = 1076,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_V,
     .group = kSignalGroup,
     .row = 0,
     .column = 3,
     .value = 1},
    {.id = 1176,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_MA,
     .group = kSignalGroup,
     .row = 0,
     .column = 4,
     .value = 2},
    {.id = kFrequencyLabel,
     .kind = K::Label,
     .textId = IDS_DLG_FREQUENCY,
     .group = kSignalGroup,
     .row = 1,
     .column = 0},
    {.id = 1082, .kind = K::Edit, .group = kSignalGroup, .row = 1, .column = 1},
    {.id = 1083,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_HZ,
     .group = kSignalGroup,
     .row = 1,
     .column = 2,
     .runLength = 3,
     .value = 0},
    {.id = 1084,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_KHZ,
     .group = kSignalGroup,
     .row = 1,
     .column = 3,
     .value = 1},
    {.id = 1085,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_MHZ,
     .group = kSignalGroup,
     .row = 1,
     .column = 4,
     .value = 2},
    {.id = kSpeedLabel,
     .kind = K::Label,
     .textId = IDS_DLG_SPEED,
     .group = kSignalGroup,
     .row = 2,
     .column = 0},
    {.id = 1031,
     .kind = K::Radio,
     .textId = IDS_DLG_SPEED_SHORT,
     .group = kSignalGroup,
     .row = 2,
     .column = 2,
     .runLength = 3,
     .value = 0},
    {.id = 1032,
     .kind = K::Radio,
     .textId = IDS_DLG_SPEED_MEDIUM,
     .group = kSignalGroup,
     .row = 2,
     .column = 3,
     .value = 1},
    {.id = 1035,
     .kind = K::Radio,
     .textId = IDS_DLG_SPEED_LONG,
     .group = kSignalGroup,
     .row = 2,
     .column = 4,
     .value = 2},
    {.id = kTerminalGroup, .kind = K::Group, .textId = IDS_DLG_TERMINALS, .row = 1, .column = 1},
    {.id = kHighLabel,
     .kind = K::Label,
     .textId = IDS_DLG_HIGH_TERMINAL,
     .group = kTerminalGroup,
     .row = 0,
     .column = 0},
    {.id = 1023, .kind = K::Combo, .group = kTerminalGroup, .row = 0, .column = 1},
    {.id = kLowLabel,
     .kind = K::Label,
     .textId = IDS_DLG_LOW_TERMINAL,
     .group = kTerminalGroup,
     .row = 1,
     .column = 0},
    {.id = 1024, .kind = K::Combo, .group = kTerminalGroup, .row = 1, .column = 1},
    {.id = kLimitGroup,
     .kind = K::Group,
     .textId = IDS_DLG_LIMITS,
     .row = 2,
     .column = 0,
     .rowSpan = 4},
    {.id = 1263,
     .kind = K::Radio,
     .textId = IDS_DLG_MODE_PERCENT,
     .group = kLimitGroup,
     .row = 0,
     .column = 0,
     .runLength = 4,
     .value = 0,
     .columnSpan = 2},
    {.id = 1260,
     .kind = K::Radio,
     .textId = IDS_DLG_MODE_LOWER_UPPER,
     .group = kLimitGroup,
     .row = 0,
     .column = 2,
     .value = 1,
     .columnSpan = 2},
    {.id = 1261,
     .kind = K::Radio,
     .textId = IDS_DLG_MODE_LOWER,
     .group = kLimitGroup,
     .row = 0,
     .column = 4,
     .value = 2,
     .columnSpan = 2},
    {.id = 1262,
     .kind = K::Radio,
     .textId = IDS_DLG_MODE_UPPER,
     .group = kLimitGroup,
     .row = 0,
     .column = 6,
     .value = 3,
     .columnSpan = 2},
    {.id = 1021,
     .kind = K::Label,
     .textId = IDS_DLG_LOWER_LIMIT,
     .group = kLimitGroup,
     .row = 1,
     .column = 0},
    {.id = 1300, .kind = K::Edit, .group = kLimitGroup, .row = 1, .column = 1},
    {.id = 1027,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_NH,
     .group = kLimitGroup,
     .row = 1,
     .column = 2,
     .runLength = 5,
     .value = 0},
    {.id = 1028,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_UH,
     .group = kLimitGroup,
     .row = 1,
     .column = 3,
     .value = 1},
    {.id = 1029,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_MH,
     .group = kLimitGroup,
     .row = 1,
     .column = 4,
     .value = 2},
    {.id = 1060,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_H,
     .group = kLimitGroup,
     .row = 1,
     .column = 5,
     .value = 3},
    {.id = 1063,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_KH,
     .group = kLimitGroup,
     .row = 1,
     .column = 6,
     .value = 4},
    {.id = 1022,
     .kind = K::Label,
     .textId = IDS_DLG_UPPER_LIMIT,
     .group = kLimitGroup,
     .row = 2,
     .column = 0},
    {.id = 1210, .kind = K::Edit, .group = kLimitGroup, .row = 2, .column = 1},
    {.id = 1030,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_NH,
     .group = kLimitGroup,
     .row = 2,
     .column = 2,
     .runLength = 5,
     .value = 0},
    {.id = 1033,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_UH,
     .group = kLimitGroup,
     .row = 2,
     .column = 3,
     .value = 1},
    {.id = 1034,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_MH,
     .group = kLimitGroup,
     .row = 2,
     .column = 4,
     .value = 2},
    {.id = 1066,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_H,
     .group = kLimitGroup,
     .row = 2,
     .column = 5,
     .value = 3},
    {.id = 1079,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_KH,
     .group = kLimitGroup,
     .row = 2,
     .column = 6,
     .value = 4},
    {.id = 1038,
     .kind = K::Label,
     .textId = IDS_DLG_NOMINAL,
     .group = kLimitGroup,
     .row = 3,
     .column = 0},
    {.id = 1303, .kind = K::Edit, .group = kLimitGroup, .row = 3, .column = 1},
    {.id = 1042,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_NH,
     .group = kLimitGroup,
     .row = 3,
     .column = 2,
     .runLength = 5,
     .value = 0},
    {.id = 1045,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_UH,
     .group = kLimitGroup,
     .row = 3,
     .column = 3,
     .value = 1},
    {.id = 1047,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_MH,
     .group = kLimitGroup,
     .row = 3,
     .column = 4,
     .value = 2},
    {.id = 1086,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_H,
     .group = kLimitGroup,
     .row = 3,
     .column = 5,
     .value = 3},
    {.id = 1088,
     .kind = K::Radio,
     .textId = IDS_DLG_UNIT_KH,
     .group = kLimitGroup,
     .row = 3,
     .column = 6,
     .value = 4},
    {.id = 1049,
     .kind = K::Label,
     .textId = IDS_DLG_MINUS,
     .group = kLimitGroup,
     .row = 4,
     .column = 0},
    {.id = 1211, .kind = K::Edit, .group = kLimitGroup, .row = 4, .column = 1},
    {.id = 1015,
     .kind = K::Label,
     .textId = IDS_DLG_PERCENT,
     .group = kLimitGroup,
     .row = 4,
     .column = 2},
    {.id = 1052,
     .kind = K::Label,
     .textId = IDS_DLG_PLUS,
     .group = kLimitGroup,
     .row = 5,
     .column = 0},
    {.id = 1212, .kind = K::Edit, .group = kLimitGroup, .row = 5, .column = 1},
    {.id = 1014,
     .kind = K::Label,
     .textId = IDS_DLG_PERCENT,
     .group = kLimitGroup,
     .row = 5,
     .column = 2},
    {.id = 1416,
     .kind = K::Check,
     .textId = IDS_DLG_USER_OFFSET,
     .group = kLimitGroup,
     .row = 6,
     .column = 0},
    {.id = 1529, .kind = K::Edit, .group = kLimitGroup, .row = 6, .column = 1},
    {.id = kOffsetUnitLabel,
     .kind = K::Label,
     .textId = IDS_DLG_UNIT_NH,
     .group = kLimitGroup,
     .row = 6,
     .column = 2},
    {.id = 1, .kind = K::Button, .textId = IDS_DLG_OK, .row = 2, .column = 1},
    {.id = 2, .kind = K::Button, .textId = IDS_DLG_CANCEL, .row = 3, .column = 1},
    {.id = 1006, .kind = K::Button, .textId = IDS_DLG_MEASURE, .row = 4, .column = 1},
};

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
    return kTemplate;
}

CDriveLevelDialog::CDriveLevelDialog(const DriveLevelDialogType &type, QWidget *parent)
    : CCmTrLmDialog(kTemplate, type.titleId, kPairs, {}, limitLayout(type), parent)
    , m_type(type)
{
    BindNumeric(kLevelEdit, false);
    BindNumeric(kFrequencyEdit, false);
    if (QWidget *measure = controlWidget(kMeasure))
        connect(static_cast<QAbstractButton *>(measure), &QAbstractButton::clicked, this, [this] {
            OnMeasure();
        });
}

bool CDriveLevelDialog::acceptsStep(const CTestObject &step) const
{
    return dynamic_cast<const CDriveLevelTestObject *>(&step)
           && std::strcmp(step.GetRuntimeClass()->m_lpszKeyword, m_type.keyword) == 0;
}

CDriveLevelTestObject &CDriveLevelDialog::step() const
{
    return *static_cast<CDriveLevelTestObject *>(test());
}

const TesterRange &CDriveLevelDialog::pair(int index) const
{
    return document()->m_TestContainer.m_Limits.GetPair(index);
}

void CDriveLevelDialog::loadFromStep()
{
    const CDriveLevelTestObject &s = step();
    m_nSpeed = s.m_cIntegration == 'S' ? 0 : s.m_cIntegration == 'L' ? 2 : 1;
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
    WriteLevel(m_fLevel, m_cDrive == 'C', kLevelUnits, 1e-3f);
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
    const int levelIndex = UnitIndex(kLevelUnits);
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
    if (!CheckLimits(
            m_limits, pair(type.limitPair), m_type.limitRangeMessage, m_type.limitOrderMessage))
        return false;
    const bool current = m_cDrive == 'C';
    const TesterRange &level = pair(current ? type.levelCurrentPair : type.levelVoltagePair);
    if (CheckRange(m_fLevel,
                   level.min,
                   level.max,
                   current ? IDS_DLG_LEVEL_CURRENT_RANGE : IDS_DLG_LEVEL_VOLTAGE_RANGE,
                   kLevelEdit))
        return false;
    const TesterRange &frequency = pair(type.frequencyPair);
    if (CheckRange(
            m_fFrequency, frequency.min, frequency.max, IDS_DLG_FREQUENCY_RANGE, kFrequencyEdit))
        return false;
    const TesterRange &offset = pair(type.userOffsetPair);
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
    static constexpr char kSpeeds[] = {'S', 'M', 'L'};
    s.m_cIntegration = kSpeeds[m_nSpeed >= 0 && m_nSpeed <= 2 ? m_nSpeed : 1];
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
    if (IsMeasuring() || !test())
        return;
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
    char kind = 'V';
    ReadLevelVoltageFirst(level, kind);
    const std::string frequency = ReadScaledEdit(kFrequencyEdit, kFrequencyUnits, 1.0f);
    // A zero level (the only engineering text that starts with '0') lets
    // the instrument choose it.
    if (level.front() == '0') {
        level = "*";
    } else {
        const TesterRange &range
            = pair(kind == 'C' ? type.levelCurrentPair : type.levelVoltagePair);
        if (CheckRange(CEngNumber(level).GetValue(),
                       range.min,
                       range.max,
                       kind == 'C' ? IDS_DLG_LEVEL_CURRENT_RANGE : IDS_DLG_LEVEL_VOLTAGE_RANGE,
                       kLevelEdit))
            return;
    }
    std::string frequencyText = frequency;
    if (frequency.front() == '0') {
        if (level != "*") {
            ShowError(IDS_DLG_FREQUENCY_NEEDED);
            return;
        }
        frequencyText = "*";
    } else {
        const TesterRange &range = pair(type.frequencyPair);
        if (CheckRange(CEngNumber(frequency).GetValue(),
                       range.min,
                       range.max,
                       IDS_DLG_FREQUENCY_RANGE,
                       kFrequencyEdit))
            return;
    }
    if (!SaveOffset())
        return;
    const TesterRange &offset = pair(type.userOffsetPair);
    if (CheckOffset(OffsetValue() / m_type.offsetScale, offset.min, offset.max, m_type.offsetUnit))
        return;

    float value = 0.0f;
    char unit = 0;
    const int needs = test()->GetCompensationNeeds();
    int result
        = MeasureOnTester(TrialLine(kind, level, frequencyText, hi, lo), value, unit, needs, 0);
    if (result == CTrialRunner::kRepeatAutomatic) {
        level = "*";
        result = MeasureOnTester(TrialLine(kind, level, frequencyText, hi, lo),
                                 value,
                                 unit,
                                 needs,
                                 CTrialRunner::kRepeat);
    }
    if (result == CTrialRunner::kFailed)
        return;
    value += OffsetValue() / m_type.offsetScale;
    if (level == "*") {
        const TesterRange &range
            = pair(kind == 'C' ? type.levelCurrentPair : type.levelVoltagePair);
        WriteLevel(Clamp(kind == 'C' ? m_fCondCurrent : m_fCondVoltage, range.min, range.max),
                   kind == 'C',
                   kLevelUnits,
                   1e-3f);
    }
    if (frequencyText == "*") {
        const TesterRange &range = pair(type.frequencyPair);
        WriteScaledToEdit(
            Clamp(m_fCondFrequency, range.min, range.max), kFrequencyEdit, kFrequencyUnits, 1.0f);
    }
    ShowReading(dialogvalues::RoundFiveDigits(value));
    UpdateControls();
}
