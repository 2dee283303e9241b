#include "PowerDialog.h"

#include "CLocale.h"
#include "Document.h"
#include "EngNumber.h"
#include "ExternalSource.h"
#include "PowerTestObject.h"
#include "TemplateRows.h"

namespace {
using K = ControlKind;

enum : int {
    kSignalGroup = 30001,
    kTerminalGroup,
    kLimitGroup,
    kDriveLabel,
    kLevelLabel,
    kSecondLabel,
    kSecondUnit,
    kFrequencyLabel,
    kFrequencyUnit,
    kSpeedLabel,
    kHighLabel,
    kLowLabel,
    kSourceNote,
};

constexpr ControlSpec kCommon[] = {
    {4, K::Logo, IDS_DLG_LOGO, 0, 0, 0, 0, 0, 1, 2},
    {kSignalGroup, K::Group, IDS_DLG_SIGNAL, 0, 1, 0},
    {kSpeedLabel, K::Label, IDS_DLG_SPEED, kSignalGroup, 4, 0},
    {1031, K::Radio, IDS_DLG_SPEED_SHORT, kSignalGroup, 4, 1, 3, 0},
    {1032, K::Radio, IDS_DLG_SPEED_MEDIUM, kSignalGroup, 4, 2, 0, 1},
    {1035, K::Radio, IDS_DLG_SPEED_LONG, kSignalGroup, 4, 3, 0, 2},
    {kTerminalGroup, K::Group, IDS_DLG_TERMINALS, 0, 1, 1},
    {kHighLabel, K::Label, IDS_DLG_HIGH_TERMINAL, kTerminalGroup, 0, 0},
    {1023, K::Combo, 0, kTerminalGroup, 0, 1},
    {kLowLabel, K::Label, IDS_DLG_LOW_TERMINAL, kTerminalGroup, 1, 0},
    {1024, K::Combo, 0, kTerminalGroup, 1, 1},
    {kLimitGroup, K::Group, IDS_DLG_LIMITS, 0, 2, 0, 0, 0, 3, 1},
    {1260, K::Radio, IDS_DLG_LIMIT_CHOICE_BOTH, kLimitGroup, 0, 0, 2, 1, 1, 2},
    {1262, K::Radio, IDS_DLG_LIMIT_CHOICE_UPPER, kLimitGroup, 0, 2, 0, 3, 1, 2},
    {1258, K::Label, IDS_DLG_LOWER_LIMIT, kLimitGroup, 1, 0},
    {1300, K::Edit, 0, kLimitGroup, 1, 1},
    {1418, K::Radio, IDS_DLG_UNIT_MW, kLimitGroup, 1, 2, 2, 0},
    {1419, K::Radio, IDS_DLG_UNIT_W, kLimitGroup, 1, 3, 0, 1},
    {1270, K::Label, IDS_DLG_UPPER_LIMIT, kLimitGroup, 2, 0},
    {1210, K::Edit, 0, kLimitGroup, 2, 1},
    {1420, K::Radio, IDS_DLG_UNIT_MW, kLimitGroup, 2, 2, 2, 0},
    {1421, K::Radio, IDS_DLG_UNIT_W, kLimitGroup, 2, 3, 0, 1},
    {1416, K::Check, IDS_DLG_USER_OFFSET, kLimitGroup, 3, 0},
    {1529, K::Edit, 0, kLimitGroup, 3, 1},
    {1, K::Button, IDS_BUTTON_OK, 0, 2, 1},
    {2, K::Button, IDS_BUTTON_CANCEL, 0, 3, 1},
    {1006, K::Button, IDS_DLG_MEASURE, 0, 4, 1},
};

// Template 292 (WATT): the drive and plain numbers; the offset in mW.
constexpr ControlSpec kWATTSignal[] = {
    {kDriveLabel, K::Label, IDS_DLG_DRIVE, kSignalGroup, 0, 0},
    {1527, K::Radio, IDS_DLG_DRIVE_CURRENT, kSignalGroup, 0, 1, 2, 0},
    {1177, K::Radio, IDS_DLG_DRIVE_VOLTAGE, kSignalGroup, 0, 2, 0, 1},
    {kLevelLabel, K::Label, IDS_DLG_LEVEL, kSignalGroup, 1, 0},
    {1528, K::Edit, 0, kSignalGroup, 1, 1},
    {kSecondLabel, K::Label, IDS_DLG_SECOND_VALUE, kSignalGroup, 2, 0},
    {1055, K::Edit, 0, kSignalGroup, 2, 1},
    {kSecondUnit, K::Label, IDS_DLG_UNIT_VOLT_PLAIN, kSignalGroup, 2, 2},
    {kFrequencyLabel, K::Label, IDS_DLG_FREQUENCY, kSignalGroup, 3, 0},
    {1082, K::Edit, 0, kSignalGroup, 3, 1},
    {kFrequencyUnit, K::Label, IDS_DLG_UNIT_HZ_PLAIN, kSignalGroup, 3, 2},
    {1417, K::Label, IDS_DLG_UNIT_MW, kLimitGroup, 3, 2},
};

// Template 320 (WATX): level and frequency with unit groups; the offset in W.
constexpr ControlSpec kWATXSignal[] = {
    {kSourceNote, K::Label, IDS_DLG_EXTERNAL_SOURCE_NOTE, kSignalGroup, 0, 0, 0, 0, 1, 4},
    {kLevelLabel, K::Label, IDS_DLG_LEVEL, kSignalGroup, 1, 0},
    {1054, K::Edit, 0, kSignalGroup, 1, 1},
    {1075, K::Radio, IDS_DLG_UNIT_MV, kSignalGroup, 1, 2, 2, 0},
    {1076, K::Radio, IDS_DLG_UNIT_V, kSignalGroup, 1, 3, 0, 1},
    {kFrequencyLabel, K::Label, IDS_DLG_FREQUENCY, kSignalGroup, 3, 0},
    {1082, K::Edit, 0, kSignalGroup, 3, 1},
    {1083, K::Radio, IDS_DLG_UNIT_HZ, kSignalGroup, 3, 2, 3, 0},
    {1084, K::Radio, IDS_DLG_UNIT_KHZ, kSignalGroup, 3, 3, 0, 1},
    {1085, K::Radio, IDS_DLG_UNIT_MHZ, kSignalGroup, 3, 4, 0, 2},
    {1417, K::Label, IDS_DLG_UNIT_W, kLimitGroup, 3, 2},
};

constexpr int kLowerControls[] = {1300, 1258, 1418, 1419};
constexpr int kUpperControls[] = {1210, 1270, 1420, 1421};

constexpr CCmTrDialog::PairIds kPairs[] = {{1023, 1024}};

constexpr CCmTrLmDialog::LimitLayout kLayout = {.base = CSourceDriveDialog::kLimitBase,
                                                .lowerUnits = 1418,
                                                .upperUnits = 1420,
                                                .nominalUnits = -1,
                                                .allowNegative = false,
                                                .lowerControls = kLowerControls,
                                                .upperControls = kUpperControls,
                                                .nominalControls = {}};
} // namespace

DialogTemplate CPowerDialog::Template(const SourceDriveDialogType &type)
{
    static const std::vector<ControlSpec> own = TemplateRows::Join({kCommon, kWATTSignal});
    static const std::vector<ControlSpec> external = TemplateRows::Join({kCommon, kWATXSignal});
    if (type.externalSource)
        return external;
    return own;
}

CPowerDialog::CPowerDialog(const SourceDriveDialogType &type, QWidget *parent)
    : CStepDialog(Template(type), type, kPairs, kLayout, parent)
{}

void CPowerDialog::loadFromStep()
{
    const CPowerTestObject &s = step();
    loadDrive(s);
    m_strPairFirst[0] = s.m_strHighTerminal;
    m_strPairSecond[0] = s.m_strLowTerminal;
    m_bPairFirstValid[0] = m_bPairSecondValid[0] = true;
}

void CPowerDialog::toControls()
{
    driveToControls(step());
    if (IsNewStep())
        WriteLimits({});
    else
        LoadLimits(step(), "VL");
}

bool CPowerDialog::fromControls()
{
    return driveFromControls();
}

bool CPowerDialog::checkValues()
{
    if (!checkDrive(m_fLevel, m_fSecond, m_fFrequency)
        || !checkLimitValues(m_type.limitPair, IDS_DLG_POWER_RANGE, IDS_DLG_POWER_ORDER)
        || !CheckTerminalPair(m_strPairFirst[0], m_strPairSecond[0]))
        return false;
    return checkOffsetRange();
}

void CPowerDialog::storeToStep()
{
    CPowerTestObject &s = step();
    storeDrive(s);
    if (LimitMode() != CLimitModes::LowerUpper)
        s.m_fLowerLimit = 0.0f;
    s.m_strHighTerminal = m_strPairFirst[0];
    s.m_strLowTerminal = m_strPairSecond[0];
}

bool CPowerDialog::trialTerminals(int &high, int &low)
{
    return (high = GetTerminalNumber(1023)) != 0 && (low = GetTerminalNumber(1024)) != 0
           && CheckTerminalPair(m_strPairFirst[0], m_strPairSecond[0]) != 0;
}

void CPowerDialog::OnMeasure()
{
    int high = 0;
    int low = 0;
    std::string level, second, frequency;
    char reply = 0;
    if (!m_type.externalSource) {
        if (!trialTerminals(high, low))
            return;
        if (!instrumentTrialTexts(level, second, frequency))
            return;
        measureAndShow(clocale::format("WATT,%s,%s,%s,%c,%d,%d",
                                       level.c_str(),
                                       second.c_str(),
                                       frequency.c_str(),
                                       GetSpeedChar(),
                                       high,
                                       low),
                       reply);
        return;
    }
    int freePin = 0;
    const ExternalSource *source = trialSource(freePin);
    if (!source)
        return;
    trialTexts(level, second, frequency);
    if (zeroTextRefused(level, frequency))
        return;
    const float levelValue = CEngNumber(level).GetValue();
    const float frequencyValue = CEngNumber(frequency).GetValue();
    float first = 0.0f;
    float other = 0.0f;
    if (!trialSourceValues(*source, levelValue, first, other))
        return;
    if (source->m_cDrive == 'V') {
        ShowError(IDS_DLG_SOURCE_NEEDS_CURRENT);
        return;
    }
    if (!checkSourceFrequency(*source, frequencyValue) || !trialTerminals(high, low)
        || !checkDrive(levelValue, 0.0f, frequencyValue) || !SaveOffset() || !checkOffsetRange())
        return;
    measureAndShow(clocale::format("WATX,%d,%f,%f,%s,%s,%c,%d,%d,C,%f,%d",
                                   source->m_nType,
                                   double(first),
                                   double(other),
                                   level.c_str(),
                                   frequency.c_str(),
                                   GetSpeedChar(),
                                   high,
                                   low,
                                   double(source->EffectiveValue()),
                                   freePin),
                   reply);
}
