#include "VoltageDialog.h"

#include "CLocale.h"
#include "Document.h"
#include "EngNumber.h"
#include "ExternalSource.h"
#include "TemplateRows.h"
#include "VoltageTestObject.h"

#include <algorithm>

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
    kTypeLabel,
    kPolarityLabel,
    kDrivenLabel,
    kMeasuredLabel,
    kHigh1Label,
    kLow1Label,
    kHigh2Label,
    kLow2Label,
    kSourceNote,
};

constexpr ControlSpec kCommon[] = {
    {3, K::Logo, IDS_DLG_LOGO, 0, 0, 0, 0, 0, 1, 2},
    {kSignalGroup, K::Group, IDS_DLG_SIGNAL, 0, 1, 0},
    {kSpeedLabel, K::Label, IDS_DLG_SPEED, kSignalGroup, 4, 0},
    {1031, K::Radio, IDS_DLG_SPEED_SHORT, kSignalGroup, 4, 1, 3, 0},
    {1032, K::Radio, IDS_DLG_SPEED_MEDIUM, kSignalGroup, 4, 2, 0, 1},
    {1035, K::Radio, IDS_DLG_SPEED_LONG, kSignalGroup, 4, 3, 0, 2},
    {kTypeLabel, K::Label, IDS_DLG_MEASURE_TYPE, kSignalGroup, 5, 0},
    {1156, K::Radio, IDS_DLG_MEASURE_TYPE_A, kSignalGroup, 5, 1, 3, 0},
    {1165, K::Radio, IDS_DLG_MEASURE_TYPE_D, kSignalGroup, 5, 2, 0, 1},
    {1171, K::Radio, IDS_DLG_MEASURE_TYPE_R, kSignalGroup, 5, 3, 0, 2},
    {kPolarityLabel, K::Label, IDS_DLG_POLARITY, kSignalGroup, 6, 0},
    {1102, K::Radio, IDS_DLG_POLARITY_IN_PHASE, kSignalGroup, 6, 1, 3, 0},
    {1103, K::Radio, IDS_DLG_POLARITY_INVERTED, kSignalGroup, 6, 2, 0, 1},
    {1104, K::Radio, IDS_DLG_POLARITY_NOT_CHECKED, kSignalGroup, 6, 3, 0, 2},
    {kTerminalGroup, K::Group, IDS_DLG_TERMINALS, 0, 1, 1},
    {kDrivenLabel, K::Label, IDS_DLG_PAIR_DRIVEN, kTerminalGroup, 0, 0, 0, 0, 1, 2},
    {kHigh1Label, K::Label, IDS_DLG_HIGH_TERMINAL, kTerminalGroup, 1, 0},
    {1080, K::Combo, 0, kTerminalGroup, 1, 1},
    {kLow1Label, K::Label, IDS_DLG_LOW_TERMINAL, kTerminalGroup, 2, 0},
    {1094, K::Combo, 0, kTerminalGroup, 2, 1},
    {kMeasuredLabel, K::Label, IDS_DLG_PAIR_MEASURED, kTerminalGroup, 3, 0, 0, 0, 1, 2},
    {kHigh2Label, K::Label, IDS_DLG_HIGH_TERMINAL, kTerminalGroup, 4, 0},
    {1111, K::Combo, 0, kTerminalGroup, 4, 1},
    {kLow2Label, K::Label, IDS_DLG_LOW_TERMINAL, kTerminalGroup, 5, 0},
    {1112, K::Combo, 0, kTerminalGroup, 5, 1},
    {kLimitGroup, K::Group, IDS_DLG_LIMITS, 0, 2, 0, 0, 0, 3, 1},
    {1263, K::Radio, IDS_DLG_MODE_PERCENT, kLimitGroup, 0, 0, 4, 0},
    {1260, K::Radio, IDS_DLG_MODE_LOWER_UPPER, kLimitGroup, 0, 1, 0, 1},
    {1261, K::Radio, IDS_DLG_MODE_LOWER, kLimitGroup, 0, 2, 0, 2},
    {1262, K::Radio, IDS_DLG_MODE_UPPER, kLimitGroup, 0, 3, 0, 3},
    {1258, K::Label, IDS_DLG_LOWER_LIMIT, kLimitGroup, 1, 0},
    {1300, K::Edit, 0, kLimitGroup, 1, 1},
    {1159, K::Radio, IDS_DLG_UNIT_MV, kLimitGroup, 1, 2, 2, 0},
    {1356, K::Radio, IDS_DLG_UNIT_V, kLimitGroup, 1, 3, 0, 1},
    {1270, K::Label, IDS_DLG_UPPER_LIMIT, kLimitGroup, 2, 0},
    {1210, K::Edit, 0, kLimitGroup, 2, 1},
    {1160, K::Radio, IDS_DLG_UNIT_MV, kLimitGroup, 2, 2, 2, 0},
    {1355, K::Radio, IDS_DLG_UNIT_V, kLimitGroup, 2, 3, 0, 1},
    {1268, K::Label, IDS_DLG_NOMINAL, kLimitGroup, 3, 0},
    {1303, K::Edit, 0, kLimitGroup, 3, 1},
    {1343, K::Radio, IDS_DLG_UNIT_MV, kLimitGroup, 3, 2, 2, 0},
    {1353, K::Radio, IDS_DLG_UNIT_V, kLimitGroup, 3, 3, 0, 1},
    {1264, K::Label, IDS_DLG_MINUS, kLimitGroup, 4, 0},
    {1211, K::Edit, 0, kLimitGroup, 4, 1},
    {1349, K::Label, IDS_DLG_PERCENT, kLimitGroup, 4, 2},
    {1266, K::Label, IDS_DLG_PLUS, kLimitGroup, 5, 0},
    {1212, K::Edit, 0, kLimitGroup, 5, 1},
    {1350, K::Label, IDS_DLG_PERCENT, kLimitGroup, 5, 2},
    {1416, K::Check, IDS_DLG_USER_OFFSET, kLimitGroup, 6, 0},
    {1529, K::Edit, 0, kLimitGroup, 6, 1},
    {1417, K::Label, IDS_DLG_UNIT_MV, kLimitGroup, 6, 2},
    {1, K::Button, IDS_BUTTON_OK, 0, 2, 1},
    {2, K::Button, IDS_BUTTON_CANCEL, 0, 3, 1},
    {1006, K::Button, IDS_DLG_MEASURE, 0, 4, 1},
};

// Template 276 (VOC): the drive and plain numbers.
constexpr ControlSpec kVOCSignal[] = {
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
};

// Template 322 (VOCX): level and frequency with unit groups.
constexpr ControlSpec kVOCXSignal[] = {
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
};

constexpr int kLowerControls[] = {1300, 1258, 1159, 1356};
constexpr int kUpperControls[] = {1210, 1270, 1160, 1355};
constexpr int kNominalControls[] = {1268, 1303, 1343, 1353, 1264, 1211, 1349, 1266, 1212, 1350};

constexpr CCmTrDialog::PairIds kPairs[] = {{1080, 1094}, {1111, 1112}};

constexpr CCmTrLmDialog::LimitLayout kLayout = {.base = CSourceDriveDialog::kLimitBase,
                                                .lowerUnits = 1159,
                                                .upperUnits = 1160,
                                                .nominalUnits = 1343,
                                                .allowNegative = false,
                                                .lowerControls = kLowerControls,
                                                .upperControls = kUpperControls,
                                                .nominalControls = kNominalControls};

constexpr int kRangeMessages[]
    = {IDS_ACVB_LIMIT_RANGE, IDS_DCVB_LIMIT_RANGE, IDS_DLG_VOLTAGE_LIMIT_RANGE_R};
constexpr char kTypeLetters[] = {'A', 'D', 'R'};
constexpr char kPolarityLetters[] = {'+', '-', 'X'};

int indexOf(const char *letters, int count, char letter, int fallback)
{
    for (int i = 0; i < count; ++i) {
        if (letters[i] == letter)
            return i;
    }
    return fallback;
}
} // namespace

DialogTemplate CVoltageDialog::Template(const SourceDriveDialogType &type)
{
    static const std::vector<ControlSpec> own = TemplateRows::Join({kCommon, kVOCSignal});
    static const std::vector<ControlSpec> external = TemplateRows::Join({kCommon, kVOCXSignal});
    if (type.externalSource)
        return external;
    return own;
}

CVoltageDialog::CVoltageDialog(const SourceDriveDialogType &type, QWidget *parent)
    : CStepDialog(Template(type), type, kPairs, kLayout, parent)
{}

void CVoltageDialog::loadFromStep()
{
    const CVoltageTestObject &s = step();
    loadDrive(s);
    m_nType = indexOf(kTypeLetters, 3, s.m_cMeasureType, 0);
    m_nPolarity = indexOf(kPolarityLetters, 3, s.m_cPolarity, 2);
    m_strPairFirst[0] = s.m_strTerminal1;
    m_strPairSecond[0] = s.m_strTerminal2;
    m_strPairFirst[1] = s.m_strTerminal3;
    m_strPairSecond[1] = s.m_strTerminal4;
    for (int i = 0; i < 2; ++i)
        m_bPairFirstValid[i] = m_bPairSecondValid[i] = true;
}

void CVoltageDialog::toControls()
{
    driveToControls(step());
    setRadioValue(kMeasureTypes, m_nType);
    setRadioValue(kPolarity, m_nPolarity);
    if (IsNewStep())
        WriteLimits({});
    else
        LoadLimits(step(), "PVGL");
}

bool CVoltageDialog::fromControls()
{
    if (!driveFromControls())
        return false;
    m_nType = std::max(0, radioValue(kMeasureTypes));
    m_nPolarity = std::max(0, radioValue(kPolarity));
    return true;
}

bool CVoltageDialog::checkValues()
{
    const int type = m_nType >= 0 && m_nType <= 2 ? m_nType : 0;
    return checkDrive(m_fLevel, m_fSecond, m_fFrequency) && checkOffsetRange()
           && checkLimitValues(m_type.limitPair + type, kRangeMessages[type], IDS_VB_LIMIT_ORDER)
           && CheckVOCTerminals(
                  m_strPairFirst[0], m_strPairSecond[0], m_strPairFirst[1], m_strPairSecond[1])
                  != 0;
}

void CVoltageDialog::storeToStep()
{
    CVoltageTestObject &s = step();
    storeDrive(s);
    s.m_strTerminal1 = m_strPairFirst[0];
    s.m_strTerminal2 = m_strPairSecond[0];
    s.m_strTerminal3 = m_strPairFirst[1];
    s.m_strTerminal4 = m_strPairSecond[1];
    s.m_cPolarity = kPolarityLetters[m_nPolarity >= 0 && m_nPolarity <= 2 ? m_nPolarity : 2];
    s.m_cMeasureType = kTypeLetters[m_nType >= 0 && m_nType <= 2 ? m_nType : 0];
}

char CVoltageDialog::measureTypeLetter() const
{
    const int type = radioValue(kMeasureTypes);
    return type == 1 ? 'D' : type == 2 ? 'R' : 'A';
}

bool CVoltageDialog::trialTerminals(int pins[4])
{
    const int ids[] = {1080, 1094, 1111, 1112};
    for (int i = 0; i < 4; ++i) {
        if ((pins[i] = GetTerminalNumber(ids[i])) == 0)
            return false;
    }
    return CheckVOCTerminals(
               m_strPairFirst[0], m_strPairSecond[0], m_strPairFirst[1], m_strPairSecond[1])
           != 0;
}

void CVoltageDialog::OnMeasure()
{
    if (!fromControls())
        return;
    int pins[4] = {};
    std::string level, second, frequency;
    if (!m_type.externalSource) {
        if (!trialTerminals(pins))
            return;
        if (!instrumentTrialTexts(level, second, frequency))
            return;
        measure(clocale::format("VOC,%s,%s,%s,%c,%c,%d,%d,%d,%d",
                                level.c_str(),
                                second.c_str(),
                                frequency.c_str(),
                                measureTypeLetter(),
                                GetSpeedChar(),
                                pins[0],
                                pins[1],
                                pins[2],
                                pins[3]));
        return;
    }
    int freePin = 0;
    const ExternalSource *source = trialSource(freePin);
    if (!source)
        return;
    if (source->m_nType == 0 && (radioValue(kPolarity) == 0 || radioValue(kPolarity) == 1)) {
        ShowError(IDS_DLG_SOURCE_POLARITY, kPolarity);
        return;
    }
    if (!trialTerminals(pins))
        return;
    trialTexts(level, second, frequency);
    if (zeroTextRefused(level, frequency))
        return;
    const float levelValue = CEngNumber(level).GetValue();
    const float frequencyValue = CEngNumber(frequency).GetValue();
    float first = 0.0f;
    float other = 0.0f;
    if (!checkDrive(levelValue, 0.0f, frequencyValue)
        || !trialSourceValues(*source, levelValue, first, other)
        || !checkSourceFrequency(*source, frequencyValue) || !checkOffsetRange())
        return;
    measure(clocale::format("VOCX,%d,%f,%f,%s,%s,%c,%c,%d,%d,%d,%d,%d",
                            source->m_nType,
                            double(first),
                            double(other),
                            level.c_str(),
                            frequency.c_str(),
                            measureTypeLetter(),
                            GetSpeedChar(),
                            pins[0],
                            pins[1],
                            pins[2],
                            pins[3],
                            freePin));
}

void CVoltageDialog::measure(const std::string &line)
{
    char reply = GetPolarityChar();
    if (!measureAndShow(line, reply))
        return;
    setRadioValue(kPolarity, reply == '+' ? 0 : reply == '-' ? 1 : 2);
}
