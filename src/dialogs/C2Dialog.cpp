#include "C2Dialog.h"

#include "C2SUBDialog.h"
#include "C2TestObject.h"
#include "CLocale.h"
#include "Document.h"
#include "KeywordTable.h"
#include "SignalTrial.h"
#include "SpeedRadios.h"
#include "StringIds.h"
#include "TemplateRows.h"
#include "TerminalListBlock.h"
#include "TrialLine.h"
#include "TrialRunner.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {
using K = ControlKind;

// The C2 stretch of the tester-range table: level, frequency, nominal, user offset.
constexpr int kFirstPair = CKeywordTable::Row("C2").firstPair;
constexpr float kMaxTolerance = 99.99f;

std::vector<ControlSpec> ownRows()
{
    TemplateRows rows(std::vector<ControlSpec>{
        {.id = CC2Dialog::kLogo, .kind = K::Logo, .textId = IDS_DLG_LOGO}});
    const int signal = rows.group(IDS_DLG_SIGNAL, 1, 0, 4);
    rows.offset(signal, 3);
    rows.tolerances(rows.group(IDS_DLG_LIMITS, 5, 0), 0);
    rows.add({.id = CC2Dialog::kSecondSetButton,
              .kind = K::Button,
              .textId = IDS_C2_SECOND_SET,
              .row = 4,
              .column = 1});
    std::vector<ControlSpec> own = rows.take();
    CSignalTrial::AppendRows(own, signal, 0);
    CSpeedRadios::AppendRows(own, signal, 2);
    return own;
}

std::vector<ControlSpec> buildTemplate()
{
    std::vector<ControlSpec> table = CTerminalListBlock::Template(ownRows(), 6, true);
    // The lists of this dialog are the first of two sets.
    for (ControlSpec &row : table) {
        if (row.kind == K::Group && row.textId == IDS_DLG_TERMINALS)
            row.textId = IDS_C2_FIRST_SET;
    }
    return table;
}
} // namespace

DialogTemplate CC2Dialog::Template()
{
    static const std::vector<ControlSpec> table = buildTemplate();
    return table;
}

CC2Dialog::CC2Dialog(QWidget *parent)
    : CStepDialog(Template(), IDS_TITLE_C2, {}, CTerminalListBlock::Lists(), parent)
    , m_fields(*this,
               {CFieldBinder::VoltageLevel(m_fLevel, kFirstPair),
                CFieldBinder::Frequency(m_fFrequency, kFirstPair + 1),
                CFieldBinder::Plain(kNominalEdit, m_fNominal, kFirstPair + 2, IDS_NOMINAL_RANGE)})
{
    for (int id : {kMinusEdit, kPlusEdit})
        BindNumeric(id, false);
    if (auto *second = control<QAbstractButton>(kSecondSetButton))
        connect(second, &QAbstractButton::clicked, this, [this] { OnSecondSet(); });
}

const TesterRange &CC2Dialog::pair(int offset) const
{
    return TesterPair(kFirstPair + offset);
}

void CC2Dialog::SetSecondSet(const CStringArray &high, const CStringArray &low)
{
    m_secondHigh = high;
    m_secondLow = low;
    m_bSecondSet = true;
    UpdateControls();
}

bool CC2Dialog::isInputComplete() const
{
    return m_bSecondSet && CCmTrDialog::isInputComplete();
}

void CC2Dialog::loadFromStep()
{
    const CC2TestObject &s = step();
    m_nSpeed = CSpeedRadios::Index(s.m_cIntegration);
    m_fFrequency = s.m_fFrequency;
    m_fLevel = s.m_fVoltage;
    m_fNominal = s.m_fNominal;
    m_fMinus = s.m_fMinusTolerance;
    m_fPlus = s.m_fPlusTolerance;
    m_selectedLists[0] = s.m_arHighTerminalsX;
    m_selectedLists[1] = s.m_arLowTerminalsX;
    m_secondHigh = s.m_arHighTerminalsY;
    m_secondLow = s.m_arLowTerminalsY;
    m_bSecondSet = true;
}

void CC2Dialog::toControls()
{
    const bool existing = !IsNewStep();
    m_fields.Show(existing);
    setRadioValue(kSpeedShort, m_nSpeed);
    WriteNumber(kMinusEdit, m_fMinus);
    WriteNumber(kPlusEdit, m_fPlus);
    InitOffsetFromTest(1.0f, step());
}

bool CC2Dialog::fromControls()
{
    if (!m_fields.Read() || !ReadNumberInRange(kMinusEdit, 0.0f, kMaxTolerance, m_fMinus)
        || !ReadNumberInRange(kPlusEdit, 0.0f, kMaxTolerance, m_fPlus) || !SaveOffset())
        return false;
    m_nSpeed = radioValue(kSpeedShort);
    return true;
}

bool CC2Dialog::checkValues()
{
    const TesterRange &offset = pair(3);
    if (!CheckHighLowJoinedMeasure(m_selectedLists[0], m_selectedLists[1])
        || !CheckC2Terminals(m_selectedLists[0], m_secondHigh, m_selectedLists[1], m_secondLow)
        || !m_fields.Check({kNominalEdit, kFrequencyEdit})
        || CheckOffset(OffsetValue(), offset.min, offset.max, {}) || !m_fields.Check(kLevelEdit))
        return false;
    return CTerminalListBlock::StoredLineReadsBack(
        *this, step(), [this](CC2TestObject &s) { storeInto(s); });
}

void CC2Dialog::storeInto(CC2TestObject &s) const
{
    s.m_strKeyword = "C2";
    s.m_cIntegration = CSpeedRadios::Letter(m_nSpeed);
    s.m_fVoltage = m_fLevel;
    s.m_fFrequency = m_fFrequency;
    s.m_fUserOffset = OffsetValue();
    s.m_cUserOffsetMode = OffsetFlagChar();
    s.m_arHighTerminalsX = m_selectedLists[0];
    s.m_arLowTerminalsX = m_selectedLists[1];
    s.m_arHighTerminalsY = m_secondHigh;
    s.m_arLowTerminalsY = m_secondLow;
    s.m_fNominal = m_fNominal;
    s.m_fMinusTolerance = m_fMinus;
    s.m_fPlusTolerance = m_fPlus;
}

void CC2Dialog::storeToStep()
{
    storeInto(step());
}

void CC2Dialog::OnSecondSet()
{
    if (IsMeasuring() || !test())
        return;
    CC2SUBDialog sub(*this);
    sub.EditModal(document(), test());
}

void CC2Dialog::OnMeasure()
{
    if (!m_bSecondSet) {
        ShowError(IDS_C2_SECOND_SET_NEEDED);
        return;
    }
    const std::string secondHigh = GetArrayTerminalNumbers(m_secondHigh);
    const std::string secondLow
        = secondHigh.empty() ? std::string() : GetArrayTerminalNumbers(m_secondLow);
    if (secondHigh.empty() || secondLow.empty())
        return;
    std::string high;
    std::string low;
    std::string level;
    std::string frequency;
    const TesterRange &offset = pair(3);
    if (!CTerminalListBlock::TrialTerminals(*this, high, low)
        || !CheckHighLowJoinedMeasure(m_selectedLists[0], m_selectedLists[1])
        || !CheckC2Terminals(m_selectedLists[0], m_secondHigh, m_selectedLists[1], m_secondLow)
        || !CSignalTrial::ReadTexts(*this, pair(0), pair(1), level, frequency) || !SaveOffset()
        || CheckOffset(OffsetValue(), offset.min, offset.max, {}))
        return;
    const char speed = GetSpeedChar();
    auto line = [&] {
        return clocale::format("C2,%s,%s,%c,%s,%s,%s,%s",
                               level.c_str(),
                               frequency.c_str(),
                               speed,
                               high.c_str(),
                               low.c_str(),
                               secondHigh.c_str(),
                               secondLow.c_str());
    };
    TrialReading reading;
    if (!RunTrial(CSignalTrial::Request(level, line), reading))
        return;
    CSignalTrial::ShowReported(*this, level, frequency, pair(0), pair(1));
    if (auto *edit = control<QLineEdit>(kNominalEdit))
        edit->setText(
            QString::fromStdString(CTrialLine::PlainNumber(reading.value + OffsetValue())));
}
