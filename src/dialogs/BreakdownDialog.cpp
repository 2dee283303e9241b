/*
 * The parameter dialog of a breakdown step, one class for every keyword a BreakdownDialogType
 * descriptor stands for. The descriptor decides the title, the keyword, whether a frequency entry
 * exists, and which step members and keyword pairs each field uses. The control table is built
 * once per descriptor and kept; the constructor binds the fields from the descriptor. checkValues
 * checks the entries, the limits and the terminal lists in turn, and storeToStep writes the
 * descriptor's keyword to the step.
 */
#include "BreakdownDialog.h"

#include "Document.h"
#include "TemplateRows.h"
#include "TerminalListBlock.h"

#include <map>

namespace breakdowndialog {
using K = ControlKind;

// Ids of the frames, labels and units the template places, counted up from 30001.
enum : int {
    kTestGroup = 30001,
    kLimitGroup,
    kCurrentLabel,
    kFrequencyLabel,
    kFrequencyUnit,
    kTimeLabel,
    kTimeUnit,
};

// The current's unit radios; the scaled current field counts from kCurrentUnits.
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
// The lower, upper and nominal entries each with its own V and kV radios.
constexpr TemplateRows::LimitBlock kLimits
    = TemplateRows::UnitLimits(kLowerVolts, kUpperVolts, kNominalVolts);

// The block's first radios count in V.
constexpr TemplateRows::BlockControls kLimitControls = TemplateRows::ControlsOf(kLimits);
// The checks' layout taken from the same block, at a scale of 1.
constexpr CCmTrLmDialog::LimitLayout kLayout = TemplateRows::LayoutOf(kLimitControls, 1.0f);

std::vector<ControlSpec> buildTemplate(const BreakdownDialogType &type)
{
    using D = CBreakdownDialog;
    TemplateRows rows({{D::kLogo, K::Logo, IDS_DLG_LOGO, 0, 0, 0}});
    // Row 1 of the test frame stays free for the frequency entry, added below only when the
    // descriptor has one.
    rows.add({kTestGroup, K::Group, IDS_WS_TEST, 0, 1, 0, 0, 0, 4})
        .entry(kTestGroup, 0, kCurrentLabel, IDS_VB_TEST_CURRENT, D::kCurrentEdit)
        .radios(kTestGroup, 0, 2, kCurrents)
        .entry(kTestGroup, 2, kTimeLabel, IDS_WS_TEST_TIME, D::kTimeEdit)
        .label(kTestGroup, 2, 2, IDS_UNIT_S, kTimeUnit)
        .offset(kTestGroup, 3, IDS_DLG_UNIT_V, D::kOffsetCompanion)
        .add({kLimitGroup, K::Group, IDS_DLG_LIMITS, 0, 5, 0})
        .modes(kLimitGroup, 0, kModes);
    // Under the mode radios, which hold row 0 of the limit frame.
    rows.limitEntries(kLimitGroup, 1, kLimits);
    if (type.frequency)
        rows.entry(kTestGroup, 1, kFrequencyLabel, IDS_DLG_FREQUENCY, D::kFrequencyEdit)
            .label(kTestGroup, 1, 2, IDS_DLG_UNIT_HZ, kFrequencyUnit);
    // The terminal list block adds its lists to the rows built here.
    return CTerminalListBlock::Template(rows.take(), 6, false);
}
} // namespace breakdowndialog

DialogTemplate CBreakdownDialog::Template(const BreakdownDialogType &type)
{
    // Keyed by the descriptor's address: each descriptor object gets its own table on its first
    // dialog, and the pointer is kept, so descriptors must live as long as the program.
    static std::map<const BreakdownDialogType *, std::vector<ControlSpec>> tables;
    auto it = tables.find(&type);
    if (it == tables.end())
        it = tables.emplace(&type, breakdowndialog::buildTemplate(type)).first;
    return it->second;
}

// The limit checks use the descriptor's pair and range message, with the shared order message.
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
    // fields() reads m_type, so it runs here, after m_type is set.
    m_fields.Add(fields());
}

std::vector<CFieldBinder::Field> CBreakdownDialog::fields()
{
    using F = CFieldBinder;
    using S = CWithstandTestObject;
    // The current is scaled by its unit radios; the time is taken as entered.
    std::vector<F::Field> fields
        = {F::Scaled(kCurrentEdit,
                     m_type.current,
                     kCurrentUnits,
                     kCurrentBase,
                     m_type.currentPair,
                     IDS_DLG_LEVEL_CURRENT_RANGE),
           F::Plain(kTimeEdit, m_type.time, m_type.timePair, IDS_WS_TIME_RANGE)};
    // A null frequency member means the descriptor has no frequency: no entry, no field.
    if (m_type.frequency)
        fields.push_back(F::Plain(
            kFrequencyEdit, m_type.frequency, m_type.frequencyPair, IDS_DLG_FREQUENCY_RANGE));
    // The offset field takes no control list and counts in V.
    fields.push_back(F::Offset({}, m_type.offsetPair, "V"));
    // List 0 holds the high terminals, list 1 the low ones, as checkValues checks them.
    fields.push_back(ListField(0, &S::m_arHighTerminals));
    fields.push_back(ListField(1, &S::m_arLowTerminals));
    // The limits in the fields the descriptor names; a new step opens in
    // lower-and-upper mode with nothing entered.
    fields.push_back(LimitsField(
        LimitFields::Members<S>(
            m_type.mode, m_type.lower, m_type.upper, m_type.nominal, m_type.minus, m_type.plus),
        "PVL",
        m_limits));
    return fields;
}

bool CBreakdownDialog::checkValues()
{
    // The first failing check stops the others, so only its message is shown.
    if (!m_fields.Check({kCurrentEdit, kTimeEdit})
        || (m_type.frequency && !m_fields.Check(kFrequencyEdit)))
        return false;
    if (!m_fields.Check(kOffsetEdit))
        return false;
    // The limits, then the two terminal lists.
    return CheckLimits(m_limits) && CheckHighLowLists(m_selectedLists[0], m_selectedLists[1]);
}

void CBreakdownDialog::storeToStep()
{
    // The keyword comes from the descriptor, as one class serves several steps.
    step().m_strKeyword = m_type.keyword;
}
