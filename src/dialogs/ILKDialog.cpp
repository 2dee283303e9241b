#include "ILKDialog.h"

#include "CLocale.h"
#include "Document.h"
#include "EngNumber.h"
#include "ILKTestObject.h"
#include "KeywordTable.h"
#include "SpeedRadios.h"
#include "StringIds.h"
#include "TemplateRows.h"
#include "TerminalListBlock.h"
#include "TrialLine.h"
#include "TrialRunner.h"

#include <QAbstractButton>

namespace {

// The ILK stretch of the tester-range table: voltage, frequency, current, user offset.
constexpr int kFirstPair = CKeywordTable::Row("ILK").firstPair;

constexpr RadioSpec kCurrentRadios[]
    = {{CILKDialog::kCurrentUnits, IDS_UNIT_UA}, {CILKDialog::kCurrentMilliamps, IDS_DLG_UNIT_MA}};

std::vector<ControlSpec> buildTemplate()
{
    using D = CILKDialog;
    TemplateRows rows(std::vector<ControlSpec>{});
    const int g = rows.logo().group(IDS_WS_TEST, 1, 0, 4);
    rows.entry(g, 0, 0, IDS_WS_TEST_VOLTAGE, D::kVoltageEdit)
        .label(g, 0, 2, IDS_DLG_UNIT_V)
        .entry(g, 1, 0, IDS_DLG_FREQUENCY, D::kFrequencyEdit)
        .label(g, 1, 2, IDS_DLG_UNIT_HZ)
        .entry(g, 3, 0, IDS_WS_MAX_CURRENT, D::kCurrentEdit)
        .radios(g, 3, 2, kCurrentRadios)
        .offset(g, 4, IDS_UNIT_UA, D::kOffsetCompanion)
        .speed(g, 2, CSpeedRadios::kLabel);
    return CTerminalListBlock::Template(rows.take(), 5, true);
}
} // namespace

DialogTemplate CILKDialog::Template()
{
    static const std::vector<ControlSpec> table = buildTemplate();
    return table;
}

CILKDialog::CILKDialog(QWidget *parent)
    : CStepDialog(Template(), IDS_TITLE_ILK, {}, CTerminalListBlock::Lists(), parent)
    , m_fields(
          *this,
          {CFieldBinder::Plain(kVoltageEdit, m_fVoltage, kFirstPair, IDS_DLG_LEVEL_VOLTAGE_RANGE),
           CFieldBinder::Plain(
               kFrequencyEdit, m_fFrequency, kFirstPair + 1, IDS_DLG_FREQUENCY_RANGE),
           CFieldBinder::Scaled(kCurrentEdit,
                                m_fCurrent,
                                kCurrentUnits,
                                1e-6f,
                                kFirstPair + 2,
                                IDS_DLG_LEVEL_CURRENT_RANGE)})
{}

const TesterRange &CILKDialog::pair(int offset) const
{
    return TesterPair(kFirstPair + offset);
}

void CILKDialog::loadFromStep()
{
    const CILKTestObject &s = step();
    m_fCurrent = s.m_fCurrentLimit;
    m_nSpeed = CSpeedRadios::Index(s.m_cIntegration);
    m_selectedLists[0] = s.m_arHighTerminals;
    m_selectedLists[1] = s.m_arLowTerminals;
    m_fVoltage = s.m_fVoltage;
    m_fFrequency = s.m_fFrequency;
}

void CILKDialog::toControls()
{
    m_fields.Show(!IsNewStep());
    setRadioValue(kSpeedShort, m_nSpeed);
    InitOffsetFromTest(kOffsetScale, step());
}

bool CILKDialog::fromControls()
{
    if (!m_fields.Read() || !SaveOffset())
        return false;
    m_nSpeed = radioValue(kSpeedShort);
    return true;
}

// Every check runs before anything is written, so that Cancel after a
// refused check leaves the step as it was.
bool CILKDialog::checkValues()
{
    const TesterRange &offset = pair(3);
    if (!m_fields.Check({kCurrentEdit, kVoltageEdit, kFrequencyEdit})
        || CheckOffset(OffsetValue() / kOffsetScale, offset.min, offset.max, "A")
        || !CheckHighLowJoinedMeasure(m_selectedLists[0], m_selectedLists[1]))
        return false;
    return CTerminalListBlock::StoredLineReadsBack(
        *this, step(), [this](CILKTestObject &s) { storeInto(s); });
}

void CILKDialog::storeInto(CILKTestObject &s) const
{
    s.m_strKeyword = "ILK";
    s.m_arHighTerminals = m_selectedLists[0];
    s.m_arLowTerminals = m_selectedLists[1];
    s.m_fVoltage = m_fVoltage;
    s.m_fFrequency = m_fFrequency;
    s.m_fCurrentLimit = m_fCurrent;
    s.m_fUserOffset = OffsetValue() / kOffsetScale;
    s.m_cUserOffsetMode = OffsetFlagChar();
    s.m_cIntegration = CSpeedRadios::Letter(m_nSpeed);
}

void CILKDialog::storeToStep()
{
    storeInto(step());
}

void CILKDialog::OnMeasure()
{
    std::string high;
    std::string low;
    if (!CTerminalListBlock::TrialTerminals(*this, high, low)
        || !CheckHighLowJoinedMeasure(m_selectedLists[0], m_selectedLists[1]))
        return;
    const std::string voltage = m_fields.Text(kVoltageEdit);
    const std::string frequency = m_fields.Text(kFrequencyEdit);
    if (voltage.front() == '0' || frequency.front() == '0') {
        ShowError(IDS_WS_VALUES_NEEDED);
        return;
    }
    const TesterRange &offset = pair(3);
    if (!m_fields.CheckValue(kVoltageEdit, CEngNumber(voltage).GetValue())
        || !m_fields.CheckValue(kFrequencyEdit, CEngNumber(frequency).GetValue()) || !SaveOffset()
        || CheckOffset(OffsetValue() / kOffsetScale, offset.min, offset.max, "A"))
        return;
    const std::string line = clocale::format("ILK,%s,%s,%c,%s,%s",
                                             voltage.c_str(),
                                             frequency.c_str(),
                                             GetSpeedChar(),
                                             high.c_str(),
                                             low.c_str());
    TrialReading reading;
    if (!RunTrial(line, reading))
        return;
    m_fields.Write(kCurrentEdit, reading.value + OffsetValue() / kOffsetScale);
    SetFieldValid(kCurrentEdit, true);
}
