#include "TrialRunner.h"

#include "CLocale.h"
#include "FieldScanner.h"
#include "MessageService.h"
#include "MessageWatch.h"
#include "StringIds.h"
#include "TesselLink.h"

namespace trialrunner {

// Compensations of one trial measurement.
struct CompensationTally
{
    bool done = false;
    bool declined = false;
    // The instrument said it holds no test to compensate: the link told so,
    // and the next compensation would meet the same.
    bool nothing = false;
};

void compensate(TesselLink &link, int kind, int questionId, CompensationTally &tally)
{
    // Nothing more is asked of a port that went away in the one before.
    if (link.WasLost() || tally.nothing)
        return;
    if (ShowMessage(questionId, MsgIcon::Information, MsgButtons::YesNo) == IDYES) {
        if (CTrialRunner::RunCompensation(kind, link, &tally.nothing))
            tally.done = true;
    } else {
        tally.declined = true;
    }
}

} // namespace trialrunner

ICompensationQuestion::Answer CTrialRunner::AskCompensation()
{
    return CService<ICompensationQuestion>::Get().AskCompensation();
}

CTrialRunner::StatusAction CTrialRunner::DecodeStatus(unsigned status, int mode)
{
    if (status == 0)
        return {kMeasured, 0, false};
    if (status & 0x800u) {
        return {kFailed,
                (status >> 12) == 2 ? IDS_DLG_MEASURE_ABORTED_2 : IDS_DLG_MEASURE_ABORTED,
                false};
    }
    if ((status & 0x407u) || ((status & 0x20u) && (mode & kRepeat))) {
        const bool bias = (mode & kBiasTest) && !(status & 0x2u);
        return {kFailed, bias ? IDS_DLG_BIAS_REJECTED : IDS_DLG_MEASURE_REJECTED, false};
    }
    if (status & 0x20u)
        return {kRepeatAutomatic, IDS_DLG_ASK_AUTO_LEVEL, true};
    return {kMeasured, 0, false};
}

int CTrialRunner::ErrorMessage(int errorNumber)
{
    static constexpr int kMessages[kLastToldError] = {IDS_DLG_INSTRUMENT_ERROR_1,
                                                      IDS_DLG_INSTRUMENT_ERROR_2,
                                                      IDS_DLG_INSTRUMENT_ERROR_3,
                                                      IDS_DLG_INSTRUMENT_ERROR_4,
                                                      IDS_DLG_INSTRUMENT_ERROR_5};
    return errorNumber >= 1 && errorNumber <= kLastToldError ? kMessages[errorNumber - 1] : 0;
}

bool CTrialRunner::ParseResult(const std::string &text, unsigned &status, float &value, char &unit)
{
    // The status is read as %d: the reader's unsigned conversion is the
    // same digits, and a status never reaches the sign bit.
    int word = 0;
    const int fields = ScanFields(text, "%*d, %*[^ ,] , %*c, %d, %f, %c", {&word, &value, &unit});
    status = static_cast<unsigned>(word);
    return fields >= 3;
}

bool CTrialRunner::RunCompensation(int kind, TesselLink &link, bool *nothing)
{
    const bool shortCircuit = kind == 1;
    for (;;) {
        const CMessageWatch told;
        if (link.MeasureTestCompensation(shortCircuit))
            return true;
        // A lost port has been told; asking to try again cannot bring it back.
        if (link.WasLost())
            return false;
        // The link told an instrument that holds no test to compensate: a
        // second try would meet the same, and one box says it.
        if (told.AnyShown()) {
            if (nothing)
                *nothing = true;
            return false;
        }
        // An answer spoilt on its way says nothing of whether it passed.
        const int failed = link.ReplyDamaged() ? IDS_COMPENSATION_ANSWER_DAMAGED
                           : shortCircuit      ? IDS_DLG_SHORT_COMPENSATION_FAILED
                                               : IDS_DLG_OPEN_COMPENSATION_FAILED;
        if (ShowMessage(failed, MsgIcon::Warning, MsgButtons::RetryCancel) != IDRETRY)
            return false;
    }
}

int CTrialRunner::Measure(const std::string &line, float &value, char &unit, int needs, int mode)
{
    TesselLink link;
    // A port that does not open is told once, by the link, with its reason,
    // as every command that opens the port tells it.
    if (!link.Open())
        return kFailed;
    if (!link.CheckTesterVersion(kMinimumFirmware, 'M')) {
        link.Close();
        return kFailed;
    }
    int error = 0;
    std::string result;
    bool sent = link.MeasureTest(line, error);
    const bool acknowledged = sent || error != 0;
    // An acknowledgement spoilt on its way came all the same.
    const bool spoilt = !acknowledged && link.ReplyDamaged();
    // From here a lost port ends the trial with the link's one message about
    // it: nothing was measured, and no second box says so again.
    const auto lost = [&link] {
        if (!link.WasLost())
            return false;
        link.Close();
        return true;
    };
    if (lost())
        return kFailed;
    if (sent) {
        const auto answer = needs != 0 ? AskCompensation() : ICompensationQuestion::Answer::Without;
        // Cancel on the question cancels the trial: nothing is measured, and
        // the values the user typed stay as they are.
        if (answer == ICompensationQuestion::Answer::Cancel) {
            link.Close();
            return kFailed;
        }
        if (answer == ICompensationQuestion::Answer::Compensate) {
            trialrunner::CompensationTally tally;
            if (needs & kNeedsShort)
                trialrunner::compensate(link, 1, IDS_DLG_ASK_SHORT_COMPENSATION, tally);
            if (needs & kNeedsOpen)
                trialrunner::compensate(link, 2, IDS_DLG_ASK_OPEN_COMPENSATION, tally);
            if (lost())
                return kFailed;
            // An instrument that holds no test has none to measure either:
            // the link's one box has said it.
            if (tally.nothing) {
                link.Close();
                return kFailed;
            }
            if (tally.done)
                ShowMessage(IDS_DLG_COMPENSATION_DONE, MsgIcon::Information);
            else if (!tally.declined)
                ShowMessage(IDS_DLG_NO_COMPENSATION);
        }
        Conditions reported;
        sent = link.MeasureCurrent(
            error, result, reported.voltage, reported.frequency, reported.current);
        if (sent)
            m_conditions = reported;
        if (lost())
            return kFailed;
    }
    link.Close();
    if (!sent) {
        // An instrument that never acknowledged the test would otherwise end
        // the measurement without a word.
        if (!acknowledged)
            ShowMessage(spoilt ? IDS_MEASUREMENT_DAMAGED : IDS_DLG_NO_ACKNOWLEDGEMENT);
        else if (const int message = ErrorMessage(error))
            ShowMessage(message);
        return kFailed;
    }
    unsigned status = 0;
    float measured = 0.0f;
    char letter = 0;
    if (!ParseResult(result, status, measured, letter)) {
        ShowMessage(IDS_DLG_RESULT_UNREADABLE);
        return kFailed;
    }
    const StatusAction action = DecodeStatus(status, mode);
    if (action.question) {
        if (ShowMessage(action.messageId, MsgIcon::Information, MsgButtons::YesNo) != IDYES)
            return kFailed;
    } else if (action.messageId) {
        ShowMessage(action.messageId);
    }
    if (action.result != kFailed) {
        value = measured;
        unit = letter;
    }
    return action.result;
}

bool CTrialRunner::RequestConditions(int n)
{
    TesselLink link;
    if (!link.Open())
        return false;
    const std::string request = clocale::format("E_RQ_COND%d_A", n);
    const bool ok = link.GetConditions(
        request, m_conditions.voltage, m_conditions.frequency, m_conditions.current);
    link.Close();
    return ok;
}

bool CTrialRunner::RequestXY()
{
    TesselLink link;
    if (!link.Open())
        return false;
    const bool ok = link.GetXY(m_fX, m_fY);
    link.Close();
    return ok;
}
