#include "CCDialog.h"

#include "CCTestObject.h"
#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "KeywordTable.h"
#include "SignalTrial.h"
#include "SpeedRadios.h"
#include "StringIds.h"
#include "TemplateRows.h"
#include "TerminalListBlock.h"
#include "TrialRunner.h"

#include <QAbstractButton>

namespace {
// The C stretch of the tester-range table: level, frequency, limits, user offset.
constexpr int kFirstPair = CKeywordTable::Row("C").firstPair;

constexpr RadioSpec kFarad[3][3] = {
    {{1319, IDS_UNIT_PF}, {1320, IDS_UNIT_NF}, {1321, IDS_UNIT_UF}},
    {{1322, IDS_UNIT_PF}, {1323, IDS_UNIT_NF}, {1324, IDS_UNIT_UF}},
    {{1313, IDS_UNIT_PF}, {1314, IDS_UNIT_NF}, {1315, IDS_UNIT_UF}},
};
constexpr TemplateRows::LimitBlock kLimitRows
    = {1301, 1302, 1304, 1305, 1316, 1307, 1317, kFarad[0], kFarad[1], kFarad[2]};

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
    TemplateRows rows(std::vector<ControlSpec>{});
    const int signal = rows.logo().group(IDS_DLG_SIGNAL, 1, 0, 4);
    rows.offset(signal, 3, IDS_UNIT_PF, CCDialog::kOffsetCompanion);
    const int limits = rows.group(IDS_DLG_LIMITS, 5, 0);
    rows.radiosWideFirst(limits, 0, 0, kLimitModes, 2).limitEntries(limits, 1, kLimitRows);
    std::vector<ControlSpec> own = rows.take();
    CSignalTrial::AppendRows(own, signal, 0);
    CSpeedRadios::AppendRows(own, signal, 2);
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
    ShowLimits(step(), "PVGL");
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
