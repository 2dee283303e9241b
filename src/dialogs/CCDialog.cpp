#include "CCDialog.h"

#include "CCTestObject.h"
#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "SignalTrial.h"
#include "SpeedRadios.h"
#include "StringIds.h"
#include "TerminalListBlock.h"
#include "TrialRunner.h"

#include <QAbstractButton>

namespace {
using K = ControlKind;

enum : int {
    kSignalGroup = 30001,
    kLimitGroup,
};

// The C stretch of the tester-range table: level, frequency, limits, user offset.
constexpr int kFirstPair = 44;

constexpr ControlSpec kRows[] = {
    {3, K::Logo, IDS_DLG_LOGO, 0, 0, 0},
    {kSignalGroup, K::Group, IDS_DLG_SIGNAL, 0, 1, 0, 0, 0, 4},
    {1416, K::Check, IDS_DLG_USER_OFFSET, kSignalGroup, 3, 0},
    {1529, K::Edit, 0, kSignalGroup, 3, 1},
    {1417, K::Label, IDS_UNIT_PF, kSignalGroup, 3, 2},
    {kLimitGroup, K::Group, IDS_DLG_LIMITS, 0, 5, 0},
    {1263, K::Radio, IDS_DLG_MODE_PERCENT, kLimitGroup, 0, 0, 4, 0, 1, 2},
    {1260, K::Radio, IDS_DLG_MODE_LOWER_UPPER, kLimitGroup, 0, 2, 0, 1},
    {1261, K::Radio, IDS_DLG_MODE_LOWER, kLimitGroup, 0, 3, 0, 2},
    {1262, K::Radio, IDS_DLG_MODE_UPPER, kLimitGroup, 0, 4, 0, 3},
    {1301, K::Label, IDS_DLG_LOWER_LIMIT, kLimitGroup, 1, 0},
    {1300, K::Edit, 0, kLimitGroup, 1, 1},
    {1319, K::Radio, IDS_UNIT_PF, kLimitGroup, 1, 2, 3, 0},
    {1320, K::Radio, IDS_UNIT_NF, kLimitGroup, 1, 3, 0, 1},
    {1321, K::Radio, IDS_UNIT_UF, kLimitGroup, 1, 4, 0, 2},
    {1302, K::Label, IDS_DLG_UPPER_LIMIT, kLimitGroup, 2, 0},
    {1210, K::Edit, 0, kLimitGroup, 2, 1},
    {1322, K::Radio, IDS_UNIT_PF, kLimitGroup, 2, 2, 3, 0},
    {1323, K::Radio, IDS_UNIT_NF, kLimitGroup, 2, 3, 0, 1},
    {1324, K::Radio, IDS_UNIT_UF, kLimitGroup, 2, 4, 0, 2},
    {1304, K::Label, IDS_DLG_NOMINAL, kLimitGroup, 3, 0},
    {1303, K::Edit, 0, kLimitGroup, 3, 1},
    {1313, K::Radio, IDS_UNIT_PF, kLimitGroup, 3, 2, 3, 0},
    {1314, K::Radio, IDS_UNIT_NF, kLimitGroup, 3, 3, 0, 1},
    {1315, K::Radio, IDS_UNIT_UF, kLimitGroup, 3, 4, 0, 2},
    {1305, K::Label, IDS_DLG_MINUS, kLimitGroup, 4, 0},
    {1211, K::Edit, 0, kLimitGroup, 4, 1},
    {1316, K::Label, IDS_DLG_PERCENT, kLimitGroup, 4, 2},
    {1307, K::Label, IDS_DLG_PLUS, kLimitGroup, 5, 0},
    {1212, K::Edit, 0, kLimitGroup, 5, 1},
    {1317, K::Label, IDS_DLG_PERCENT, kLimitGroup, 5, 2},
};

constexpr int kLowerControls[] = {1301, 1300, 1319, 1321, 1320};
constexpr int kUpperControls[] = {1302, 1210, 1322, 1324, 1323};
constexpr int kNominalControls[]
    = {1304, 1303, 1313, 1315, 1314, 1305, 1211, 1316, 1307, 1212, 1317};

constexpr CCmTrLmDialog::LimitLayout kLayout = {.base = CCDialog::kLimitBase,
                                                .lowerUnits = CCDialog::kLowerUnits,
                                                .upperUnits = CCDialog::kUpperUnits,
                                                .nominalUnits = CCDialog::kNominalUnits,
                                                .allowNegative = false,
                                                .lowerControls = kLowerControls,
                                                .upperControls = kUpperControls,
                                                .nominalControls = kNominalControls};

std::vector<ControlSpec> buildTemplate()
{
    std::vector<ControlSpec> own(std::begin(kRows), std::end(kRows));
    CSignalTrial::AppendRows(own, kSignalGroup, 0);
    CSpeedRadios::AppendRows(own, kSignalGroup, 2);
    return CTerminalListBlock::Template(own, 6, true);
}
} // namespace

DialogTemplate CCDialog::Template()
{
    static const std::vector<ControlSpec> table = buildTemplate();
    return table;
}

CCDialog::CCDialog(QWidget *parent)
    : CStepDialog(Template(), IDS_TITLE_C, {}, CTerminalListBlock::Lists(), kLayout, parent)
    , m_fields(*this,
               {CFieldBinder::VoltageLevel(m_fLevel, kFirstPair),
                CFieldBinder::Frequency(m_fFrequency, kFirstPair + 1)})
{}

const TesterRange &CCDialog::pair(int offset) const
{
    return TesterPair(kFirstPair + offset);
}

void CCDialog::loadFromStep()
{
    const CCTestObject &s = step();
    m_fLevel = s.m_fVoltage;
    m_fFrequency = s.m_fFrequency;
    m_selectedLists[0] = s.m_arHighTerminals;
    m_selectedLists[1] = s.m_arLowTerminals;
    m_nSpeed = CSpeedRadios::Index(s.m_cIntegration);
}

void CCDialog::toControls()
{
    const bool existing = !IsNewStep();
    m_fields.Show(existing);
    setRadioValue(kSpeedShort, m_nSpeed);
    if (existing)
        LoadLimits(step(), "PVGL");
    else
        WriteLimits({});
    InitOffsetFromTest(1.0f / kLimitBase, step());
}

bool CCDialog::fromControls()
{
    if (!m_fields.Read() || !SaveOffset() || !ReadLimits(m_limits))
        return false;
    m_nSpeed = radioValue(kSpeedShort);
    return true;
}

bool CCDialog::checkValues()
{
    const TesterRange &limits = pair(2);
    const TesterRange &offset = pair(3);
    if (!CheckHighLowJoinedMeasure(m_selectedLists[0], m_selectedLists[1])
        || !m_fields.Check({kLevelEdit, kFrequencyEdit})
        || CheckOffset(OffsetValue() * kLimitBase, offset.min, offset.max, "F"))
        return false;
    if (!CheckLimits(m_limits, limits, IDS_C_CAPACITANCE_RANGE, IDS_C_CAPACITANCE_ORDER))
        return false;
    return CTerminalListBlock::StoredLineReadsBack(
        *this, step(), [this](CCTestObject &s) { storeInto(s); });
}

void CCDialog::storeInto(CCTestObject &s) const
{
    s.m_strKeyword = "C";
    s.m_arHighTerminals = m_selectedLists[0];
    s.m_arLowTerminals = m_selectedLists[1];
    s.m_fVoltage = m_fLevel;
    s.m_fFrequency = m_fFrequency;
    s.m_fUserOffset = OffsetValue() * kLimitBase;
    s.m_cUserOffsetMode = OffsetFlagChar();
    StoreLimits(s);
    s.m_cIntegration = CSpeedRadios::Letter(m_nSpeed);
}

void CCDialog::storeToStep()
{
    storeInto(step());
}

void CCDialog::OnMeasure()
{
    std::string high;
    std::string low;
    std::string level;
    std::string frequency;
    const TesterRange &offset = pair(3);
    if (!CTerminalListBlock::TrialTerminals(*this, high, low)
        || !CheckHighLowJoinedMeasure(m_selectedLists[0], m_selectedLists[1])
        || !CSignalTrial::ReadTexts(*this, pair(0), pair(1), level, frequency) || !SaveOffset()
        || CheckOffset(OffsetValue() * kLimitBase, offset.min, offset.max, "F"))
        return;
    const char speed = GetSpeedChar();
    auto line = [&] {
        return clocale::format(
            "C,%s,%s,%c,%s,%s", level.c_str(), frequency.c_str(), speed, high.c_str(), low.c_str());
    };
    TrialReading reading;
    if (!RunTrial(CSignalTrial::Request(level, line), reading))
        return;
    CSignalTrial::ShowReported(*this, level, frequency, pair(0), pair(1));
    ShowReading(dialogvalues::RoundFiveDigits(reading.value + OffsetValue() * kLimitBase));
}
