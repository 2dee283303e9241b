#include "TRDialog.h"

#include "CLocale.h"
#include "Document.h"
#include "EngNumber.h"
#include "KeywordTable.h"
#include "MessageService.h"
#include "SignalTrial.h"
#include "TRTestObject.h"
#include "TemplateRows.h"
#include "TrialRunner.h"

#include <cmath>

namespace trdialog {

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
        ratiodialog::PairBlock(
            rows, 0, IDS_DLG_ENERGISED_PAIR, kPair1Label, kHigh1, D::kPair1High, D::kPair1Low);
        ratiodialog::PairBlock(
            rows, 3, IDS_DLG_PAIR_2, kPair2Label, kHigh2, D::kFirstPairHigh, D::kFirstPairLow);
        ratiodialog::PairBlock(
            rows, 6, IDS_DLG_PAIR_3, kPair3Label, kHigh3, D::kSecondPairHigh, D::kSecondPairLow);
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
{}

void CTRDialog::loadFromStep()
{
    const CTRTestObject &s = step();
    loadCommon(s);
    loadPairs({s.m_strTerminal1,
               s.m_strTerminal2,
               s.m_strTerminal3,
               s.m_strTerminal4,
               s.m_strTerminal5,
               s.m_strTerminal6});
}

int CTRDialog::checkPairs()
{
    return CheckThreePairs(m_strPairFirst[0],
                           m_strPairSecond[0],
                           m_strPairFirst[1],
                           m_strPairSecond[1],
                           m_strPairFirst[2],
                           m_strPairSecond[2]);
}

bool CTRDialog::checkValues()
{
    return Validate() && ratioStorable() && checkPairs() != 0;
}

void CTRDialog::storeToStep()
{
    CTRTestObject &s = step();
    storeCommon(s, "TR");
    storePairs({&s.m_strTerminal1,
                &s.m_strTerminal2,
                &s.m_strTerminal3,
                &s.m_strTerminal4,
                &s.m_strTerminal5,
                &s.m_strTerminal6});
}

void CTRDialog::OnMeasure()
{
    int pins[6] = {};
    static constexpr int kCombos[6] = {CTRDialog::kPair1High,
                                       CTRDialog::kPair1Low,
                                       CTRDialog::kFirstPairHigh,
                                       CTRDialog::kFirstPairLow,
                                       CTRDialog::kSecondPairHigh,
                                       CTRDialog::kSecondPairLow};
    if (!trialPins(kCombos, pins) || !checkPairs())
        return;
    std::string level;
    std::string frequency;
    if (!CSignalTrial::ReadTexts(
            *this, m_ranges.level, m_ranges.frequency, level, frequency, kFrequencyEdit))
        return;
    if (!m_fields.ReadAndCheck(kOffsetEdit))
        return;
    const auto line = [&] {
        return clocale::format("TR,%s,%s,%c,%d,%d,%d,%d,%d,%d",
                               level.c_str(),
                               frequency.c_str(),
                               GetSpeedChar(),
                               pins[0],
                               pins[1],
                               pins[2],
                               pins[3],
                               pins[4],
                               pins[5]);
    };
    TrialReading reading;
    reading.unit = GetPolarityChar();
    if (!RunTrial(CSignalTrial::Request(level, line), reading))
        return;
    showReported(level == "*", frequency == "*");
    showTrialResult(std::fabs(reading.value + m_fields.Value(kOffsetEdit)), reading.unit);
}
