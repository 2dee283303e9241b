/*
 * Edits TR steps: the ratio dialogs' two pairs plus a third pair, laid out once as three pair
 * blocks. OK validates, checks that the ratio can be stored and checks the three pairs, and
 * storing writes the keyword "TR". The trial reads six pins and the signal texts, which may leave
 * level and frequency to the instrument. It then builds a TR line, runs it, shows the values the
 * instrument chose and shows the absolute value of the reading plus the offset.
 */
#include "TRDialog.h"

#include "CLocale.h"
#include "Document.h"
#include "EngNumber.h"
#include "KeywordTable.h"
#include "MessageService.h"
#include "SignalTrial.h"
#include "TRTestObject.h"
#include "TemplateRows.h"
#include "TrialPins.h"
#include "TrialRunner.h"

#include <cmath>

namespace trdialog {

// The ids continue from ratiodialog::kFirstFreeId, one more each.
enum : int {
    kPair1Label = ratiodialog::kFirstFreeId,
    kPair2Label,
    kPair3Label,
    kHigh1,
    kLow1,
    kHigh2,
    kLow2,
    kHigh3,
    kLow3,
};

// In the order of the step's terminals and of the trial line.
constexpr CCmTrDialog::PairIds kPairs[] = {{CTRDialog::kPair1High, CTRDialog::kPair1Low},
                                           {CTRDialog::kFirstPairHigh, CTRDialog::kFirstPairLow},
                                           {CTRDialog::kSecondPairHigh, CTRDialog::kSecondPairLow}};
constexpr int kOffsetPosition = 5;
constexpr int kFirstPair = CKeywordTable::Row("TR").firstPair; // TR's stretch of the tester's table
} // namespace trdialog

DialogTemplate CTRDialog::Template()
{
    using namespace trdialog;
    static const std::vector<ControlSpec> table = [] {
        using D = CTRDialog;
        TemplateRows rows = ratiodialog::CommonRows();
        // Each pair block starts three rows below the previous one: the source pair at row 0, the
        // primary at 3 and the secondary at 6.
        ratiodialog::PairBlock(
            rows, 0, IDS_DLG_SOURCE_PAIR, kPair1Label, kHigh1, D::kPair1High, D::kPair1Low);
        ratiodialog::PairBlock(rows,
                               3,
                               IDS_DLG_PRIMARY_PAIR,
                               kPair2Label,
                               kHigh2,
                               D::kFirstPairHigh,
                               D::kFirstPairLow);
        ratiodialog::PairBlock(rows,
                               6,
                               IDS_DLG_SECONDARY_PAIR,
                               kPair3Label,
                               kHigh3,
                               D::kSecondPairHigh,
                               D::kSecondPairLow);
        return rows.take();
    }();
    return table;
}

CTRDialog::CTRDialog(QWidget *parent)
    : CStepDialog(Template(),
                  IDS_DLG_TITLE_TR,
                  trdialog::kPairs,
                  trdialog::kFirstPair,
                  trdialog::kOffsetPosition,
                  parent)
{
    // The first two pairs are the ratio dialogs' own (CTR_LDialog).
    m_fields.Add({PairField(2, &CTRTestObject::m_strTerminal5, &CTRTestObject::m_strTerminal6)});
}

bool CTRDialog::checkValues()
{
    // CheckThreePairs returns an int where 0 refuses; the && chain runs each check only after the
    // earlier ones pass.
    return Validate() && ratioStorable() && CheckThreePairs() != 0;
}

void CTRDialog::storeToStep()
{
    // The base stores its fields first, and only then is the step given the keyword "TR".
    CTR_LDialog::storeToStep();
    step().m_strKeyword = "TR";
}

void CTRDialog::OnMeasure()
{
    // The six pins are zeroed here and filled by Read in the order of kCombos.
    int pins[6] = {};
    static constexpr int kCombos[6] = {CTRDialog::kPair1High,
                                       CTRDialog::kPair1Low,
                                       CTRDialog::kFirstPairHigh,
                                       CTRDialog::kFirstPairLow,
                                       CTRDialog::kSecondPairHigh,
                                       CTRDialog::kSecondPairLow};
    if (!CTrialPins::Read(*this, kCombos, pins) || !CheckThreePairs())
        return;
    std::string level;
    std::string frequency;
    // kFrequencyEdit is passed as the focus for ReadTexts' frequency message.
    if (!CSignalTrial::ReadTexts(
            *this, m_ranges.level, m_ranges.frequency, level, frequency, kFrequencyEdit))
        return;
    if (!m_fields.ReadAndCheck(kOffsetEdit))
        return;
    // Built lazily and capturing level by reference, so when Request turns the level into "*" the
    // repeated line carries it.
    const auto line = [&] {
        return clocale::format("TR,%s,%s,%c,%s",
                               level.c_str(),
                               frequency.c_str(),
                               GetSpeedChar(),
                               CTrialPins::Text(pins).c_str());
    };
    TrialReading reading;
    // Starts as the polarity letter; RunTrial leaves the letter that came back.
    reading.unit = GetPolarityChar();
    if (!RunTrial(CSignalTrial::Request(level, line), reading))
        return;
    // Only the entries left to the instrument, those read as "*", are filled with what it
    // reported.
    showReported(level == "*", frequency == "*");
    // The offset is added before the absolute value is taken.
    showTrialResult(std::fabs(reading.value + m_fields.Value(kOffsetEdit)), reading.unit);
}
