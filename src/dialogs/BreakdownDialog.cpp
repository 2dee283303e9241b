#include "BreakdownDialog.h"

#include "Document.h"
#include "LimitBlock.h"
#include "TemplateRows.h"
#include "TerminalListBlock.h"

#include <map>

namespace breakdowndialog {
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

constexpr RadioSpec kCurrents[] = {{CBreakdownDialog::kCurrentUnits, IDS_UNIT_UA},
                                   {CBreakdownDialog::kCurrentMilliamps, IDS_DLG_UNIT_MA}};
constexpr ModeSpec kModes[] = {{CLimitModes::Percent, IDS_DLG_MODE_PERCENT},
                               {CLimitModes::LowerUpper, IDS_DLG_MODE_LOWER_UPPER},
                               {CLimitModes::UpperOnly, IDS_DLG_MODE_UPPER}};
constexpr RadioSpec kLowerVolts[] = {{CBreakdownDialog::kLowerUnits, IDS_DLG_UNIT_V},
                                     {CBreakdownDialog::kLowerKilovolts, IDS_UNIT_KV}};
constexpr RadioSpec kUpperVolts[] = {{CBreakdownDialog::kUpperUnits, IDS_DLG_UNIT_V},
                                     {CBreakdownDialog::kUpperKilovolts, IDS_UNIT_KV}};
constexpr RadioSpec kNominalVolts[] = {{CBreakdownDialog::kNominalUnits, IDS_DLG_UNIT_V},
                                       {CBreakdownDialog::kNominalKilovolts, IDS_UNIT_KV}};
constexpr TemplateRows::LimitBlock kLimits
    = TemplateRows::UnitLimits(kLowerVolts, kUpperVolts, kNominalVolts);

// The block's first radios count in V.
constexpr TemplateRows::BlockControls kLimitControls = TemplateRows::ControlsOf(kLimits);
constexpr CCmTrLmDialog::LimitLayout kLayout = TemplateRows::LayoutOf(kLimitControls, 1.0f);

std::vector<ControlSpec> buildTemplate(const BreakdownDialogType &type)
{
    using D = CBreakdownDialog;
    TemplateRows rows({{D::kLogo, K::Logo, IDS_DLG_LOGO, 0, 0, 0}});
    rows.add({kTestGroup, K::Group, IDS_WS_TEST, 0, 1, 0, 0, 0, 4})
        .entry(kTestGroup, 0, kCurrentLabel, IDS_VB_TEST_CURRENT, D::kCurrentEdit)
        .radios(kTestGroup, 0, 2, kCurrents)
        .entry(kTestGroup, 2, kTimeLabel, IDS_WS_TIME, D::kTimeEdit)
        .label(kTestGroup, 2, 2, IDS_UNIT_S, kTimeUnit)
        .offset(kTestGroup, 3, IDS_DLG_UNIT_V, D::kOffsetCompanion)
        .add({kLimitGroup, K::Group, IDS_DLG_LIMITS, 0, 5, 0})
        .modes(kLimitGroup, 0, kModes);
    rows.limitEntries(kLimitGroup, 1, kLimits);
    if (type.frequency)
        rows.entry(kTestGroup, 1, kFrequencyLabel, IDS_DLG_FREQUENCY, D::kFrequencyEdit)
            .label(kTestGroup, 1, 2, IDS_DLG_UNIT_HZ, kFrequencyUnit);
    return CTerminalListBlock::Template(rows.take(), 6, false);
}
} // namespace breakdowndialog

DialogTemplate CBreakdownDialog::Template(const BreakdownDialogType &type)
{
    static std::map<const BreakdownDialogType *, std::vector<ControlSpec>> tables;
    auto it = tables.find(&type);
    if (it == tables.end())
        it = tables.emplace(&type, breakdowndialog::buildTemplate(type)).first;
    return it->second;
}

CBreakdownDialog::CBreakdownDialog(const BreakdownDialogType &type, QWidget *parent)
    : CStepDialog(Template(type),
                  type.titleId,
                  {},
                  CTerminalListBlock::Lists(),
                  breakdowndialog::kLayout.WithRange(
                      {type.limitPair, type.limitRangeMessage, IDS_VB_LIMIT_ORDER}),
                  parent)
    , m_type(type)
{
    m_fields.Add(fields());
}

std::vector<CFieldBinder::Field> CBreakdownDialog::fields()
{
    using F = CFieldBinder;
    using S = CWithstandTestObject;
    std::vector<F::Field> fields
        = {F::Scaled(kCurrentEdit,
                     m_type.current,
                     kCurrentUnits,
                     kCurrentBase,
                     m_type.currentPair,
                     IDS_DLG_LEVEL_CURRENT_RANGE),
           F::Plain(kTimeEdit, m_type.time, m_type.timePair, IDS_WS_TIME_RANGE)};
    if (m_type.frequency)
        fields.push_back(F::Plain(
            kFrequencyEdit, m_type.frequency, m_type.frequencyPair, IDS_DLG_FREQUENCY_RANGE));
    fields.push_back(F::Offset({}, m_type.offsetPair, "V"));
    fields.push_back(ListField(0, &S::m_arHighTerminals));
    fields.push_back(ListField(1, &S::m_arLowTerminals));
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

void CBreakdownDialog::toControls()
{
    // A new step opens in lower-and-upper mode with nothing entered.
    ShowLimits(limits(step()), "PVL");
}

bool CBreakdownDialog::fromControls()
{
    return ReadLimits(m_limits);
}

bool CBreakdownDialog::checkValues()
{
    if (!m_fields.Check({kCurrentEdit, kTimeEdit})
        || (m_type.frequency && !m_fields.Check(kFrequencyEdit)))
        return false;
    if (!m_fields.Check(kOffsetEdit))
        return false;
    return CheckLimits(m_limits) && CheckHighLowLists(m_selectedLists[0], m_selectedLists[1]);
}

void CBreakdownDialog::storeToStep()
{
    CWithstandTestObject &s = step();
    s.m_strKeyword = m_type.keyword;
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
