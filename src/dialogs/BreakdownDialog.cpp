#include "BreakdownDialog.h"

#include "Document.h"
#include "LimitBlock.h"
#include "TerminalListBlock.h"

#include <map>

namespace {
using K = ControlKind;

enum : int {
    kTestGroup = 30001,
    kLimitGroup,
    kCurrentLabel,
    kFrequencyLabel,
    kFrequencyUnit,
    kTimeLabel,
    kTimeUnit,
};

constexpr ControlSpec kRows[] = {
    {3, K::Logo, IDS_DLG_LOGO, 0, 0, 0},
    {kTestGroup, K::Group, IDS_WS_TEST, 0, 1, 0, 0, 0, 4},
    {kCurrentLabel, K::Label, IDS_VB_TEST_CURRENT, kTestGroup, 0, 0},
    {1532, K::Edit, 0, kTestGroup, 0, 1},
    {1175, K::Radio, IDS_UNIT_UA, kTestGroup, 0, 2, 2, 0},
    {11751, K::Radio, IDS_DLG_UNIT_MA, kTestGroup, 0, 3, 0, 1},
    {kTimeLabel, K::Label, IDS_WS_TIME, kTestGroup, 2, 0},
    {1118, K::Edit, 0, kTestGroup, 2, 1},
    {kTimeUnit, K::Label, IDS_UNIT_S, kTestGroup, 2, 2},
    {1416, K::Check, IDS_DLG_USER_OFFSET, kTestGroup, 3, 0},
    {1529, K::Edit, 0, kTestGroup, 3, 1},
    {1417, K::Label, IDS_DLG_UNIT_V, kTestGroup, 3, 2},
    {kLimitGroup, K::Group, IDS_DLG_LIMITS, 0, 5, 0},
    {1263, K::Radio, IDS_DLG_MODE_PERCENT, kLimitGroup, 0, 0, 3, 0, 1, 2},
    {1260, K::Radio, IDS_DLG_MODE_LOWER_UPPER, kLimitGroup, 0, 2, 0, 1, 1, 2},
    {1262, K::Radio, IDS_DLG_MODE_UPPER, kLimitGroup, 0, 4, 0, 3, 1, 2},
    {1258, K::Label, IDS_DLG_LOWER_LIMIT, kLimitGroup, 1, 0},
    {1300, K::Edit, 0, kLimitGroup, 1, 1},
    {1356, K::Radio, IDS_DLG_UNIT_V, kLimitGroup, 1, 2, 2, 0},
    {1535, K::Radio, IDS_UNIT_KV, kLimitGroup, 1, 3, 0, 1},
    {1270, K::Label, IDS_DLG_UPPER_LIMIT, kLimitGroup, 2, 0},
    {1210, K::Edit, 0, kLimitGroup, 2, 1},
    {1355, K::Radio, IDS_DLG_UNIT_V, kLimitGroup, 2, 2, 2, 0},
    {1536, K::Radio, IDS_UNIT_KV, kLimitGroup, 2, 3, 0, 1},
    {1268, K::Label, IDS_DLG_NOMINAL, kLimitGroup, 3, 0},
    {1303, K::Edit, 0, kLimitGroup, 3, 1},
    {1353, K::Radio, IDS_DLG_UNIT_V, kLimitGroup, 3, 2, 2, 0},
    {1537, K::Radio, IDS_UNIT_KV, kLimitGroup, 3, 3, 0, 1},
    {1264, K::Label, IDS_DLG_MINUS, kLimitGroup, 4, 0},
    {1211, K::Edit, 0, kLimitGroup, 4, 1},
    {1349, K::Label, IDS_DLG_PERCENT, kLimitGroup, 4, 2},
    {1266, K::Label, IDS_DLG_PLUS, kLimitGroup, 5, 0},
    {1212, K::Edit, 0, kLimitGroup, 5, 1},
    {1350, K::Label, IDS_DLG_PERCENT, kLimitGroup, 5, 2},
};
constexpr ControlSpec kFrequencyRows[] = {
    {kFrequencyLabel, K::Label, IDS_DLG_FREQUENCY, kTestGroup, 1, 0},
    {1082, K::Edit, 0, kTestGroup, 1, 1},
    {kFrequencyUnit, K::Label, IDS_DLG_UNIT_HZ, kTestGroup, 1, 2},
};

constexpr int kLowerControls[] = {1258, 1300, 1356, 1535};
constexpr int kUpperControls[] = {1270, 1210, 1355, 1536};
constexpr int kNominalControls[] = {1268, 1303, 1353, 1537, 1264, 1211, 1349, 1266, 1212, 1350};

constexpr CCmTrLmDialog::LimitLayout kLayout = {.base = 1.0f,
                                                .lowerUnits = CBreakdownDialog::kLowerUnits,
                                                .upperUnits = CBreakdownDialog::kUpperUnits,
                                                .nominalUnits = CBreakdownDialog::kNominalUnits,
                                                .allowNegative = false,
                                                .lowerControls = kLowerControls,
                                                .upperControls = kUpperControls,
                                                .nominalControls = kNominalControls};

std::vector<ControlSpec> buildTemplate(const BreakdownDialogType &type)
{
    std::vector<ControlSpec> own(std::begin(kRows), std::end(kRows));
    if (type.frequency)
        own.insert(own.end(), std::begin(kFrequencyRows), std::end(kFrequencyRows));
    return CTerminalListBlock::Template(own, 6, false);
}
} // namespace

DialogTemplate CBreakdownDialog::Template(const BreakdownDialogType &type)
{
    static std::map<const BreakdownDialogType *, std::vector<ControlSpec>> tables;
    auto it = tables.find(&type);
    if (it == tables.end())
        it = tables.emplace(&type, buildTemplate(type)).first;
    return it->second;
}

CBreakdownDialog::CBreakdownDialog(const BreakdownDialogType &type, QWidget *parent)
    : CStepDialog(Template(type), type.titleId, {}, CTerminalListBlock::Lists(), kLayout, parent)
    , m_type(type)
    , m_fields(*this, fields())
{}

std::vector<CFieldBinder::Field> CBreakdownDialog::fields()
{
    using F = CFieldBinder;
    std::vector<F::Field> fields
        = {F::Scaled(kCurrentEdit,
                     m_fCurrent,
                     kCurrentUnits,
                     1e-6f,
                     m_type.currentPair,
                     IDS_DLG_LEVEL_CURRENT_RANGE),
           F::Plain(kTimeEdit, m_fTime, m_type.timePair, IDS_WS_TIME_RANGE)};
    if (m_type.frequency)
        fields.push_back(
            F::Plain(kFrequencyEdit, m_fFrequency, m_type.frequencyPair, IDS_DLG_FREQUENCY_RANGE));
    return fields;
}

CLimitBlock CBreakdownDialog::limits(const CWithstandTestObject &s) const
{
    CLimitBlock block;
    block.m_cLimitMode = s.*m_type.mode;
    block.m_fLowerLimit = s.*m_type.lower;
    block.m_fUpperLimit = s.*m_type.upper;
    block.m_fNominal = s.*m_type.nominal;
    block.m_fMinusTolerance = s.*m_type.minus;
    block.m_fPlusTolerance = s.*m_type.plus;
    return block;
}

void CBreakdownDialog::loadFromStep()
{
    const CWithstandTestObject &s = step();
    m_fCurrent = s.*m_type.current;
    m_fTime = s.*m_type.time;
    m_fFrequency = m_type.frequency ? s.*m_type.frequency : 0.0f;
    m_selectedLists[0] = s.m_arHighTerminals;
    m_selectedLists[1] = s.m_arLowTerminals;
}

void CBreakdownDialog::toControls()
{
    const bool existing = !IsNewStep();
    m_fields.Show(existing);
    // A new step opens in lower-and-upper mode with nothing entered.
    if (existing)
        LoadLimits(limits(step()), "PVL");
    else
        WriteLimits({});
    InitOffsetFromTest(1.0f, step());
}

bool CBreakdownDialog::fromControls()
{
    return m_fields.Read() && SaveOffset() && ReadLimits(m_limits);
}

bool CBreakdownDialog::checkValues()
{
    const TesterRange &offset = TesterPair(m_type.offsetPair);
    const TesterRange &limit = TesterPair(m_type.limitPair);
    if (!m_fields.Check({kCurrentEdit, kTimeEdit, kFrequencyEdit}))
        return false;
    if (CheckOffset(OffsetValue(), offset.min, offset.max, "V"))
        return false;
    if (!CheckLimits(m_limits, limit, m_type.limitRangeMessage, IDS_VB_LIMIT_ORDER)
        || !CheckHighLowLists(m_selectedLists[0], m_selectedLists[1]))
        return false;
    return CTerminalListBlock::StoredLineReadsBack(
        *this, step(), [this](CWithstandTestObject &s) { storeInto(s); });
}

void CBreakdownDialog::storeInto(CWithstandTestObject &s) const
{
    s.m_strKeyword = m_type.keyword;
    s.m_arHighTerminals = m_selectedLists[0];
    s.m_arLowTerminals = m_selectedLists[1];
    s.*m_type.current = m_fCurrent;
    if (m_type.frequency)
        s.*m_type.frequency = m_fFrequency;
    s.*m_type.time = m_fTime;
    s.m_fUserOffset = OffsetValue();
    s.m_cUserOffsetMode = OffsetFlagChar();
    // Only the fields of the chosen mode change.
    CLimitBlock block = limits(s);
    StoreLimits(block);
    s.*m_type.mode = block.m_cLimitMode;
    s.*m_type.lower = block.m_fLowerLimit;
    s.*m_type.upper = block.m_fUpperLimit;
    s.*m_type.nominal = block.m_fNominal;
    s.*m_type.minus = block.m_fMinusTolerance;
    s.*m_type.plus = block.m_fPlusTolerance;
}

void CBreakdownDialog::storeToStep()
{
    storeInto(step());
}
