/*
 * Builds and runs the capacitance step dialog C. It has a static control table with a signal
 * group, a limits block whose unit radios are pF, nF and uF, and the high and low terminal lists.
 * A field binder ties level, frequency, offset, speed, lists and limits to CCTestObject. OnMeasure
 * reads the terminals and signal texts, sends a C trial line, and shows the reading plus the user
 * offset rounded to five digits.
 */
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

namespace ccdialog {
// The C stretch of the tester-range table: level, frequency, limits, user offset.
constexpr int kFirstPair = CKeywordTable::Row("C").firstPair;

using D = CCDialog;
// One row each for lower, upper and nominal. The first id of each row is the unit control id the
// dialog declares, followed by its nF and uF radios.
constexpr RadioSpec kFarad[3][3] = {
    {{D::kLowerUnits, IDS_UNIT_PF}, {1320, IDS_UNIT_NF}, {1321, IDS_UNIT_UF}},
    {{D::kUpperUnits, IDS_UNIT_PF}, {1323, IDS_UNIT_NF}, {1324, IDS_UNIT_UF}},
    {{D::kNominalUnits, IDS_UNIT_PF}, {D::kNominalNanofarads, IDS_UNIT_NF}, {1315, IDS_UNIT_UF}},
};
constexpr TemplateRows::LimitBlock kLimitRows
    = {1301, 1302, 1304, 1305, 1316, 1307, 1317, kFarad[0], kFarad[1], kFarad[2]};
constexpr TemplateRows::BlockControls kLimitControls = TemplateRows::ControlsOf(kLimitRows);
// The limit controls count in kLimitBase (picofarads). The range check uses tester pair +2 with
// its range and order messages.
constexpr CCmTrLmDialog::LimitLayout kLayout
    = TemplateRows::LayoutOf(kLimitControls, CCDialog::kLimitBase)
          .WithRange({kFirstPair + 2, IDS_C_CAPACITANCE_RANGE, IDS_C_CAPACITANCE_ORDER});

std::vector<ControlSpec> buildTemplate()
{
    TemplateRows rows(std::vector<ControlSpec>{});
    const int signal = rows.logo().group(IDS_DLG_SIGNAL, 1, 0, 4);
    // The offset edit is labelled in pF.
    rows.offset(signal, 3, IDS_UNIT_PF, CCDialog::kOffsetCompanion);
    const int limits = rows.group(IDS_DLG_LIMITS, 5, 0);
    rows.modeRadiosWideFirst(limits, 0, 0, kLimitModes, 2).limitEntries(limits, 1, kLimitRows);
    // Level on mV and V (no current drive) and frequency, then the speed.
    rows.signal(signal,
                std::span(kVoltageLevelUnits).first(2),
                0,
                CSignalTrial::kLevelLabel,
                CSignalTrial::kFrequencyLabel)
        .speed(signal, 2, CSpeedRadios::kLabel);
    // The high and low terminal lists beside OK, Cancel and Measure.
    return CTerminalListBlock::Template(rows.take(), 6, true);
}
} // namespace ccdialog

DialogTemplate CCDialog::Template()
{
    static const std::vector<ControlSpec> table = ccdialog::buildTemplate();
    return table;
}

CCDialog::CCDialog(QWidget *parent)
    : CStepDialog(
        Template(), IDS_TITLE_C, {}, CTerminalListBlock::Lists(), ccdialog::kLayout, parent)
{
    using F = CFieldBinder;
    using S = CCTestObject;
    // The offset is scaled with shown 1e12 and perShown 1e-12, matching the pF label the template
    // gives it. Pairs +0, +1 and +3 are level, frequency and offset. "PVGL" names the limit modes
    // the step accepts.
    m_fields.Add({F::VoltageLevel(&S::m_fVoltage, ccdialog::kFirstPair),
                  F::Frequency(&S::m_fFrequency, ccdialog::kFirstPair + 1),
                  F::Offset({.shown = 1.0f / kLimitBase, .perShown = kLimitBase},
                            ccdialog::kFirstPair + 3,
                            "F"),
                  F::Speed({&S::m_cIntegration, 'M'}),
                  ListField(0, &S::m_arHighTerminals),
                  ListField(1, &S::m_arLowTerminals),
                  LimitsField<S>("PVGL", m_limits)});
}

// The terminals are checked first, then the three edits; the limits are only checked when both
// pass.
bool CCDialog::checkValues()
{
    if (!CheckHighLowJoinedMeasure(m_selectedLists[0], m_selectedLists[1])
        || !m_fields.Check({kLevelEdit, kFrequencyEdit, kOffsetEdit}))
        return false;
    return CheckLimits(m_limits);
}

void CCDialog::storeToStep()
{
    step().m_strKeyword = "C";
}

// Same flow as the C2 trial without a second set. The line is "C,level,frequency,speed,high,low";
// for example, "C,1,1000,<speed>,3,4".
void CCDialog::OnMeasure()
{
    std::string high;
    std::string low;
    std::string level;
    std::string frequency;
    const TesterRange &levels = TesterPair(ccdialog::kFirstPair);
    const TesterRange &frequencies = TesterPair(ccdialog::kFirstPair + 1);
    if (!CTerminalListBlock::TrialTerminals(*this, high, low)
        || !CheckHighLowJoinedMeasure(m_selectedLists[0], m_selectedLists[1])
        || !CSignalTrial::ReadTexts(*this, levels, frequencies, level, frequency)
        || !m_fields.ReadAndCheck(kOffsetEdit))
        return;
    const char speed = GetSpeedChar();
    auto line = [&] {
        return clocale::format(
            "C,%s,%s,%c,%s,%s", level.c_str(), frequency.c_str(), speed, high.c_str(), low.c_str());
    };
    TrialReading reading;
    if (!RunTrial(CSignalTrial::Request(level, line), reading))
        return;
    CSignalTrial::ShowReported(*this, level, frequency, levels, frequencies);
    // For example, reading 1.234567e-9 plus offset 0 is shown rounded to five digits.
    ShowReading(dialogvalues::RoundFiveDigits(reading.value + m_fields.Value(kOffsetEdit)));
}
