#include "L2Dialog.h"

#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "EngNumber.h"
#include "L2TestObject.h"
#include "SignalTrial.h"
#include "SpeedRadios.h"
#include "StringIds.h"
#include "TrialLine.h"
#include "TrialRunner.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {
using K = ControlKind;

enum : int {
    kSignalGroup = 30001,
    kTerminalGroup,
    kLimitGroup,
    kLevelLabel,
    kSecondLabel,
    kFrequencyLabel,
    kFirstPairLabel,
    kSecondPairLabel,
    kNominalLabel,
    kMinusLabel,
    kMinusUnit,
    kPlusLabel,
    kPlusUnit,
};

// The L2 stretch of the tester-range table: voltage level, current level,
// frequency, nominal, user offset.
constexpr int kFirstPair = 117;
enum Pair { kVoltagePair, kCurrentPair, kFrequencyPair, kNominalPair, kOffsetPair };
constexpr float kMaxTolerance = 99.99f;

constexpr ControlSpec kTemplate[] = {
    {3, K::Logo, IDS_DLG_LOGO, 0, 0, 0},
    {kSignalGroup, K::Group, IDS_DLG_SIGNAL, 0, 1, 0, 0, 0, 4},
    {kLevelLabel, K::Label, IDS_L2_FIRST_LEVEL, kSignalGroup, 0, 0},
    {1054, K::Edit, 0, kSignalGroup, 0, 1},
    {1075, K::Radio, IDS_DLG_UNIT_MV, kSignalGroup, 0, 2, 3, 0},
    {1076, K::Radio, IDS_DLG_UNIT_V, kSignalGroup, 0, 3, 0, 1},
    {1176, K::Radio, IDS_DLG_UNIT_MA, kSignalGroup, 0, 4, 0, 2},
    {kSecondLabel, K::Label, IDS_L2_SECOND_LEVEL, kSignalGroup, 1, 0},
    {1367, K::Edit, 0, kSignalGroup, 1, 1},
    {1368, K::Radio, IDS_DLG_UNIT_MV, kSignalGroup, 1, 2, 4, 0},
    {1369, K::Radio, IDS_DLG_UNIT_V, kSignalGroup, 1, 3, 0, 1},
    {1370, K::Radio, IDS_DLG_UNIT_MA, kSignalGroup, 1, 4, 0, 2},
    {1371, K::Radio, IDS_L2_NONE, kSignalGroup, 1, 5, 0, 3},
    {kFrequencyLabel, K::Label, IDS_DLG_FREQUENCY, kSignalGroup, 2, 0},
    {1082, K::Edit, 0, kSignalGroup, 2, 1},
    {1083, K::Radio, IDS_DLG_UNIT_HZ, kSignalGroup, 2, 2, 3, 0},
    {1084, K::Radio, IDS_DLG_UNIT_KHZ, kSignalGroup, 2, 3, 0, 1},
    {1085, K::Radio, IDS_DLG_UNIT_MHZ, kSignalGroup, 2, 4, 0, 2},
    {CSpeedRadios::kLabel, K::Label, IDS_DLG_SPEED, kSignalGroup, 3, 0},
    {1031, K::Radio, IDS_DLG_SPEED_SHORT, kSignalGroup, 3, 2, 3, 0},
    {1032, K::Radio, IDS_DLG_SPEED_MEDIUM, kSignalGroup, 3, 3, 0, 1},
    {1035, K::Radio, IDS_DLG_SPEED_LONG, kSignalGroup, 3, 4, 0, 2},
    {1416, K::Check, IDS_DLG_USER_OFFSET, kSignalGroup, 4, 0},
    {1529, K::Edit, 0, kSignalGroup, 4, 1},
    {kTerminalGroup, K::Group, IDS_DLG_TERMINALS, 0, 5, 0},
    {kFirstPairLabel, K::Label, IDS_L2_FIRST_PAIR, kTerminalGroup, 0, 0},
    {1206, K::Combo, 0, kTerminalGroup, 0, 1},
    {1207, K::Combo, 0, kTerminalGroup, 0, 2},
    {kSecondPairLabel, K::Label, IDS_L2_SECOND_PAIR, kTerminalGroup, 1, 0},
    {1070, K::Combo, 0, kTerminalGroup, 1, 1},
    {1074, K::Combo, 0, kTerminalGroup, 1, 2},
    {kLimitGroup, K::Group, IDS_DLG_LIMITS, 0, 6, 0},
    {kNominalLabel, K::Label, IDS_DLG_NOMINAL, kLimitGroup, 0, 0},
    {1303, K::Edit, 0, kLimitGroup, 0, 1},
    {kMinusLabel, K::Label, IDS_DLG_MINUS, kLimitGroup, 1, 0},
    {1211, K::Edit, 0, kLimitGroup, 1, 1},
    {kMinusUnit, K::Label, IDS_DLG_PERCENT, kLimitGroup, 1, 2},
    {kPlusLabel, K::Label, IDS_DLG_PLUS, kLimitGroup, 2, 0},
    {1212, K::Edit, 0, kLimitGroup, 2, 1},
    {kPlusUnit, K::Label, IDS_DLG_PERCENT, kLimitGroup, 2, 2},
    {1, K::Button, IDS_BUTTON_OK, 0, 1, 1},
    {2, K::Button, IDS_BUTTON_CANCEL, 0, 2, 1},
    {1006, K::Button, IDS_DLG_MEASURE, 0, 3, 1},
};

// Every pair needs both of its terminals before OK.
constexpr CCmTrDialog::PairIds kPairs[] = {{1206, 1207}, {1070, 1074}};
} // namespace

DialogTemplate CL2Dialog::Template()
{
    return kTemplate;
}

CL2Dialog::CL2Dialog(QWidget *parent)
    : CStepDialog(kTemplate, IDS_TITLE_L2, kPairs, {}, parent)
{
    for (int id : {kLevelEdit, kFrequencyEdit, kNominalEdit, kMinusEdit, kPlusEdit})
        BindNumeric(id, false);
    // The unit buttons beside them would leave the signal entries too narrow.
    for (int id : {kLevelEdit, kSecondEdit, kFrequencyEdit, kOffsetEdit}) {
        if (auto *edit = control<QLineEdit>(id))
            edit->setMinimumWidth(
                edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    }
    if (auto *second = control<QLineEdit>(kSecondEdit))
        connect(second, &QLineEdit::textChanged, this, [this] { OnChangeSecondLevel(); });
    for (int id : {1368, 1369, 1370, kNoSecondLevel}) {
        if (auto *radio = control<QAbstractButton>(id))
            connect(radio, &QAbstractButton::clicked, this, [this, id] {
                m_bNoSecondLevel = id == kNoSecondLevel;
                // OK follows at once, or it would stay enabled for an
                // unreadable second level.
                UpdateControls();
            });
    }
}

const TesterRange &CL2Dialog::pair(int offset) const
{
    return TesterPair(kFirstPair + offset);
}

void CL2Dialog::OnChangeSecondLevel()
{
    auto *edit = control<QLineEdit>(kSecondEdit);
    m_bSecondValid = edit && IsNumericText(edit->text().toStdString(), false);
    // Typing a second level while none is chosen chooses mV.
    if (radioValue(kSecondUnits) == kNone)
        setRadioValue(kSecondUnits, 0);
    UpdateControls();
}

bool CL2Dialog::isInputComplete() const
{
    return (m_bSecondValid || m_bNoSecondLevel) && CCmTrDialog::isInputComplete();
}

void CL2Dialog::loadFromStep()
{
    const CL2TestObject &s = step();
    m_nSpeed = CSpeedRadios::Index(s.m_cIntegration);
    m_fFrequency = s.m_fFrequency;
    m_cFirstKind = s.m_cDrive == 'V' ? 'V' : 'C';
    m_fLevel = s.m_fLevel;
    m_cSecondKind = s.m_cSecondLevel == 'V' || s.m_cSecondLevel == 'C' ? s.m_cSecondLevel : 'A';
    m_fSecondLevel = s.m_fSecondLevel;
    m_fNominal = s.m_fNominal;
    m_fMinus = s.m_fMinusTolerance;
    m_fPlus = s.m_fPlusTolerance;
    for (int i = 0; i < 2; ++i) {
        m_strPairFirst[i] = s.m_strTerminals[2 * i];
        m_strPairSecond[i] = s.m_strTerminals[2 * i + 1];
        m_bPairFirstValid[i] = m_bPairSecondValid[i] = true;
    }
}

void CL2Dialog::showLevel(int editId, int unitsId, char kind, float level)
{
    if (kind == 'C') {
        setRadioValue(unitsId, kMilliamps);
        WriteNumber(editId, level * 1000.0f);
        return;
    }
    // Only the first two buttons stand for voltages.
    const auto shown = dialogvalues::SplitValueToUnit(level, 1e-3f, 1);
    setRadioValue(unitsId, shown.index);
    WriteNumber(editId, shown.mantissa);
}

void CL2Dialog::toControls()
{
    const bool existing = !IsNewStep();
    setRadioValue(kSpeedShort, m_nSpeed);
    WriteScaledToEdit(m_fFrequency, kFrequencyEdit, kFrequencyUnits, 1.0f);
    showLevel(kLevelEdit, kVoltageUnits, m_cFirstKind, m_fLevel);
    if (m_cSecondKind == 'A') {
        WriteNumber(kSecondEdit, 0.0f);
        setRadioValue(kSecondUnits, kNone);
        m_bSecondValid = false;
    } else {
        showLevel(kSecondEdit, kSecondUnits, m_cSecondKind, m_fSecondLevel);
        m_bSecondValid = true;
    }
    WriteNumber(kNominalEdit, m_fNominal);
    WriteNumber(kMinusEdit, m_fMinus);
    WriteNumber(kPlusEdit, m_fPlus);
    for (int id : {kLevelEdit, kFrequencyEdit, kNominalEdit})
        SetFieldValid(id, existing);
    InitOffsetFromTest(1.0f, step());
}

float CL2Dialog::readLevel(float mantissa, int index, char &kind) const
{
    kind = index == kMilliamps ? 'C' : 'V';
    return kind == 'C' ? mantissa / 1000.0f : mantissa * ScaleByUnit(1e-3f, index);
}

bool CL2Dialog::fromControls()
{
    float frequency = 0.0f;
    float level = 0.0f;
    float second = 0.0f;
    if (!ReadNumber(kLevelEdit, level) || !ReadNumber(kFrequencyEdit, frequency)
        || !ReadNumber(kNominalEdit, m_fNominal)
        || !ReadNumberInRange(kMinusEdit, 0.0f, kMaxTolerance, m_fMinus)
        || !ReadNumberInRange(kPlusEdit, 0.0f, kMaxTolerance, m_fPlus) || !SaveOffset())
        return false;
    const int secondIndex = radioValue(kSecondUnits);
    if (secondIndex != kNone && !ReadNumber(kSecondEdit, second))
        return false;
    m_nSpeed = radioValue(kSpeedShort);
    m_fFrequency = frequency * ScaleByUnit(1.0f, UnitIndex(kFrequencyUnits));
    m_fLevel = readLevel(level, UnitIndex(kVoltageUnits), m_cFirstKind);
    if (secondIndex == kNone) {
        m_cSecondKind = 'A';
        m_fSecondLevel = 0.0f;
    } else {
        m_fSecondLevel = readLevel(second, secondIndex, m_cSecondKind);
    }
    return true;
}

bool CL2Dialog::checkLevel(float level, char kind, int editId)
{
    const TesterRange &r = pair(kind == 'C' ? kCurrentPair : kVoltagePair);
    return !CheckRange(level,
                       r.min,
                       r.max,
                       kind == 'C' ? IDS_DLG_LEVEL_CURRENT_RANGE : IDS_DLG_LEVEL_VOLTAGE_RANGE,
                       editId);
}

bool CL2Dialog::checkValues()
{
    const TesterRange &nominal = pair(kNominalPair);
    const TesterRange &frequency = pair(kFrequencyPair);
    const TesterRange &offset = pair(kOffsetPair);
    return !CheckRange(m_fNominal, nominal.min, nominal.max, IDS_NOMINAL_RANGE, kNominalEdit)
           && !CheckRange(
               m_fFrequency, frequency.min, frequency.max, IDS_DLG_FREQUENCY_RANGE, kFrequencyEdit)
           && !CheckOffset(OffsetValue(), offset.min, offset.max, {})
           && checkLevel(m_fLevel, m_cFirstKind, kLevelEdit)
           && (m_cSecondKind == 'A' || checkLevel(m_fSecondLevel, m_cSecondKind, kSecondEdit))
           && CheckTwoPairs(
               m_strPairFirst[0], m_strPairSecond[0], m_strPairFirst[1], m_strPairSecond[1]);
}

void CL2Dialog::storeToStep()
{
    CL2TestObject &s = step();
    s.m_strKeyword = "L2";
    s.m_cDrive = m_cFirstKind;
    s.m_cSecondLevel = m_cSecondKind;
    s.m_cIntegration = CSpeedRadios::Letter(m_nSpeed);
    s.m_fLevel = m_fLevel;
    s.m_fSecondLevel = m_fSecondLevel;
    s.m_fFrequency = m_fFrequency;
    s.m_fUserOffset = OffsetValue();
    s.m_cUserOffsetMode = OffsetFlagChar();
    s.m_strTerminals
        = {m_strPairFirst[0], m_strPairSecond[0], m_strPairFirst[1], m_strPairSecond[1]};
    s.m_fNominal = m_fNominal;
    s.m_fMinusTolerance = m_fMinus;
    s.m_fPlusTolerance = m_fPlus;
}

void CL2Dialog::OnMeasure()
{
    int pins[4] = {};
    const int combos[4] = {1206, 1207, 1070, 1074};
    for (int i = 0; i < 4; ++i) {
        if ((pins[i] = GetTerminalNumber(combos[i])) == 0)
            return;
    }
    if (!CheckTwoPairs(
            m_strPairFirst[0], m_strPairSecond[0], m_strPairFirst[1], m_strPairSecond[1]))
        return;
    std::string first;
    char firstKind = 'V';
    ReadLevelVoltageFirst(first, firstKind);
    float secondMantissa = 0.0f;
    if (auto *edit = control<QLineEdit>(kSecondEdit)) {
        double number = 0.0;
        if (ParseNumber(edit->text().toStdString(), number))
            secondMantissa = float(number);
    }
    const int secondIndex = radioValue(kSecondUnits);
    char secondKind = 'A';
    std::string second = "0";
    if (secondIndex >= 0 && secondIndex != kNone) {
        const float level = readLevel(secondMantissa, secondIndex, secondKind);
        second = dialogvalues::EngineeringText(level);
    }
    std::string frequency = ReadScaledEdit(kFrequencyEdit, kFrequencyUnits, 1.0f);
    if (first.front() == '0')
        first = "*";
    else if (!checkLevel(CEngNumber(first).GetValue(), firstKind, kLevelEdit))
        return;
    if (secondKind == 'A' || second.front() == '0')
        second = "*";
    else if (!checkLevel(CEngNumber(second).GetValue(), secondKind, kSecondEdit))
        return;
    const TesterRange &frequencyRange = pair(kFrequencyPair);
    if (frequency.front() == '0')
        frequency = "*";
    else if (CheckRange(CEngNumber(frequency).GetValue(),
                        frequencyRange.min,
                        frequencyRange.max,
                        IDS_DLG_FREQUENCY_RANGE,
                        kFrequencyEdit))
        return;
    // The instrument chooses the frequency only with both levels, and the
    // first level only with the second.
    const bool bothAuto = first == "*" && second == "*";
    if ((frequency == "*" && !bothAuto) || (frequency != "*" && first == "*" && second != "*")) {
        ShowError(IDS_DLG_FREQUENCY_NEEDED);
        return;
    }
    const TesterRange &offset = pair(kOffsetPair);
    if (!SaveOffset() || CheckOffset(OffsetValue(), offset.min, offset.max, {}))
        return;
    const char speed = GetSpeedChar();
    auto line = [&] {
        // An automatic first level always comes with an automatic second.
        const std::string &secondText = first == "*" ? first : second;
        return clocale::format("L2,%c%c,%s,%s,%s,%c,%d,%d,%d,%d",
                               firstKind,
                               secondKind,
                               first.c_str(),
                               secondText.c_str(),
                               frequency.c_str(),
                               speed,
                               pins[0],
                               pins[1],
                               pins[2],
                               pins[3]);
    };
    TrialReading reading;
    if (!RunTrial(CSignalTrial::Request(first, line), reading))
        return;
    if (first == "*") {
        second = "*";
        if (firstKind == 'C') {
            const TesterRange &r = pair(kCurrentPair);
            WriteNumber(kLevelEdit, Clamp(m_fCondCurrent, r.min, r.max) * 1000.0f);
        } else {
            const TesterRange &r = pair(kVoltagePair);
            showLevel(kLevelEdit, kVoltageUnits, 'V', Clamp(m_fCondVoltage, r.min, r.max));
        }
    }
    if (frequency == "*")
        CSignalTrial::PutBackFrequency(*this, frequencyRange);
    if (second == "*" && secondKind != 'A' && RequestConditions()) {
        const TesterRange &r = pair(secondKind == 'C' ? kCurrentPair : kVoltagePair);
        showLevel(kSecondEdit,
                  kSecondUnits,
                  secondKind,
                  Clamp(secondKind == 'C' ? m_fCondCurrent : m_fCondVoltage, r.min, r.max));
    }
    if (auto *edit = control<QLineEdit>(kNominalEdit))
        edit->setText(
            QString::fromStdString(CTrialLine::PlainNumber(reading.value + OffsetValue())));
}
