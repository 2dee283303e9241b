// The document's commands that talk to the instrument and the program server.
// They belong to Document but live with the link, which the model library
// does not depend on.
#include "Document.h"

#include "AppContext.h"
#include "CLocale.h"
#include "ConversationGate.h"
#include "DocumentViews.h"
#include "FileIO.h"
#include "LanguagePack.h"
#include "LinkDialogs.h"
#include "MessageService.h"
#include "ProgramBytes.h"
#include "StringIds.h"
#include "TesselLink.h"
#include "TesterModels.h"
#include "WaitCursorScope.h"

#include <cstring>

namespace {

// What the instrument can do, as the download check asks it.
constexpr float kMinimumCompensationFirmware = TesselLink::kMeasureFirmware;

// A port lost in a send or a fetch, told once: `message` says what the loss
// means for the program and names the port.
void tellPortLost(int message, const std::string &port)
{
    ShowMessage(message, MsgIcon::Error, MsgButtons::Ok, fileio::PathText(port));
}

// A part name that cannot break the request line it is sent in.
bool fitsRequestLine(const std::string &name)
{
    for (const char c : name) {
        if (c == ',' || static_cast<unsigned char>(c) < 0x20)
            return false;
    }
    return true;
}

} // namespace

bool Document::OnDownloadChecked()
{
    InstrumentAnswers answers;
    {
        TesselLink link;
        if (!link.Open())
            return false;
        // A port lost here is told once, with what it means: nothing was sent.
        link.LeaveLossToCaller();
        // An answer spoilt on its way is no answer, though the instrument was
        // not silent: no default stands for what it said.
        bool spoilt = false;
        const auto heard = [&link, &spoilt](bool answered) {
            spoilt = spoilt || (!answered && link.ReplyDamaged());
            return answered;
        };
        // A garbled identity leaves the tester type as it was; no answer at all
        // makes it the KM7100.
        std::string model = TheApp().m_strTesterType;
        const bool identified = heard(link.GetModel(model));
        TheApp().m_strTesterType = model;
        if (identified) {
            heard(link.GetVersion(answers.versionText, false));
            answers.version = float(clocale::atof(answers.versionText)); // "NONE" reads as 0
            answers.frequencyReported = heard(link.GetMaxFrequency(answers.maxFrequency));
            // An unanswered revision only picks the wording of the frequency
            // message (the default, 99, the older one).
            if (TheApp().m_strTesterType != CTesterModels::kKM7100)
                heard(link.GetHardwareRevision(answers.revision));
            answers.biasReported = heard(link.GetMaxBias(answers.maxBias));
        }
        const bool lost = link.WasLost();
        link.Close();
        // What the queries left behind after a lost port are defaults, not
        // answers; the instrument was not silent.
        if (lost) {
            tellPortLost(IDS_SEND_LOST_NOT_SENT, link.PortName());
            return false;
        }
        if (spoilt) {
            ShowMessage(IDS_SEND_ANSWER_DAMAGED, MsgIcon::Warning);
            return false;
        }
        if (!identified) {
            ShowMessage(IDS_NO_IDENTITY, MsgIcon::Error);
            return false;
        }
    }
    if (!CheckBeforeSend(answers))
        return false;
    return DownloadProgram("E_PROG_A", 'A');
}

bool Document::OnDownloadToServer()
{
    for (int list = 0; list < CTestContainer::kListCount; ++list) {
        for (int t = 0; t < m_TestContainer.GetCount(list); ++t) {
            if (!CheckExternalSourceTest(*m_TestContainer.GetTest(t, list), 'D'))
                return false;
        }
    }
    // The server keeps what it is sent for the fetch that asks for it.
    if (!CheckFetchable())
        return false;
    return DownloadProgram("E_PROG_S", 'S');
}

bool Document::DownloadProgram(const std::string &tag, char kind)
{
    const bool server = kind == 'S';
    TesselLink link;
    if (!link.Open())
        return false;
    // A port lost in any step of the send is told once, with the outcome.
    link.LeaveLossToCaller();
    if (server) {
        std::string password;
        if (!link.GetServerPassword(password)) {
            // A lost port, or an answer that came spoilt: the server was not
            // silent, and nothing was sent.
            const bool lost = link.WasLost();
            const bool spoilt = link.ReplyDamaged();
            link.Close();
            if (lost)
                tellPortLost(IDS_SERVER_SEND_LOST_NOT_SENT, link.PortName());
            else if (spoilt)
                ShowMessage(IDS_SERVER_ANSWER_DAMAGED, MsgIcon::Warning);
            else
                ShowMessage(IDS_SERVER_NO_ANSWER, MsgIcon::Warning);
            return false;
        }
        if (!password.empty()) {
            std::string entry;
            if (!LinkDialogs().AskServerPassword(entry)) {
                link.Close();
                return false;
            }
            if (entry != password) {
                ShowMessage(IDS_WRONG_PASSWORD, MsgIcon::Warning);
                link.Close();
                return false;
            }
        }
    }
    CStringArray lines;
    WriteProgram(lines);
    const TesselLink::SendOutcome outcome = link.SendProgram(lines, tag);
    const bool lost = link.WasLost();
    link.Close();
    switch (outcome) {
    case TesselLink::SendOutcome::Sent:
        // Where it went: the instrument and the server are sent to alike.
        ShowMessage(server ? IDS_PROGRAM_SENT_TO_SERVER : IDS_PROGRAM_SENT_TO_INSTRUMENT,
                    MsgIcon::Information);
        return true;
    case TesselLink::SendOutcome::MayHaveStored:
        // "Not sent" could be untrue: the program may be stored.
        if (lost)
            ShowMessage(server ? IDS_SERVER_SEND_OUTCOME_UNKNOWN : IDS_SEND_OUTCOME_UNKNOWN,
                        MsgIcon::Warning,
                        MsgButtons::Ok,
                        fileio::PathText(link.PortName()));
        else
            ShowMessage(server ? IDS_SERVER_SEND_UNCONFIRMED : IDS_SEND_UNCONFIRMED,
                        MsgIcon::Warning);
        return false;
    case TesselLink::SendOutcome::ControlRefused:
        // The link has said that control was refused and nothing was sent.
        return false;
    case TesselLink::SendOutcome::AnswerDamaged:
        // As a spoilt answer to the send's questions is told.
        ShowMessage(IDS_SEND_ANSWER_DAMAGED, MsgIcon::Warning);
        return false;
    case TesselLink::SendOutcome::NotSent:
        break;
    }
    if (lost)
        tellPortLost(server ? IDS_SERVER_SEND_LOST_NOT_SENT : IDS_SEND_LOST_NOT_SENT,
                     link.PortName());
    else
        ShowMessage(server ? IDS_PROGRAM_NOT_SENT_TO_SERVER : IDS_PROGRAM_NOT_SENT_TO_INSTRUMENT,
                    MsgIcon::Information);
    return false;
}

bool Document::OnUploadFromInstrument()
{
    return UploadProgram("E_RQ_PROG_A", "A_PROG_E");
}

bool Document::OnUploadFromServer()
{
    std::string name;
    if (!LinkDialogs().AskPartName(name))
        return false;
    if (!fitsRequestLine(name)) {
        ShowMessage(IDS_BAD_PART_NAME, MsgIcon::Warning);
        return false;
    }
    return UploadProgram("E_RQ_PROG_S,3," + name, "S_PROG_E");
}

bool Document::UploadProgram(const std::string &request, const std::string &tag)
{
    using Outcome = TesselLink::FetchOutcome;
    const bool server = tag == "S_PROG_E";
    CStringArray lines;
    Outcome outcome = Outcome::NothingReceived;
    std::string port;
    {
        TesselLink link;
        if (!link.Open())
            return false;
        // A port lost in the fetch is told once, with what it means.
        link.LeaveLossToCaller();
        if (!SaveModified()) {
            link.Close();
            return false;
        }
        // A program whose every line came is taken, even if the port went
        // away after its last line; otherwise the open program stays as it
        // was.
        outcome = link.ReceiveProgram(lines, request, tag, CProgramBytes::HoldsOnlyItsBytes);
        link.Close();
        port = link.PortName();
        // Reading the program, refilling the panes and painting them holds
        // the window a while: it is handed the waiting events (painting, its
        // timers; the user's input refused, as in the conversation's waits)
        // between those pieces, so that no one stretch holds it long.
        if (outcome == Outcome::Fetched)
            CConversationGate::RunPendingEvents();
    }
    switch (outcome) {
    case Outcome::Fetched:
        break;
    case Outcome::NotFound:
        // The instrument answers so when it holds no program at all; the
        // server, when it holds none of the name asked for.
        ShowMessage(server ? IDS_FETCH_NOT_FOUND : IDS_FETCH_INSTRUMENT_HOLDS_NONE,
                    MsgIcon::Warning);
        return false;
    case Outcome::Invalid:
        ShowMessage(IDS_FETCH_INVALID, MsgIcon::Warning);
        return false;
    case Outcome::Damaged:
        ShowMessage(server ? IDS_SERVER_FETCH_DAMAGED : IDS_FETCH_DAMAGED, MsgIcon::Warning);
        return false;
    case Outcome::Lost:
        tellPortLost(server ? IDS_SERVER_FETCH_LOST : IDS_FETCH_LOST, port);
        return false;
    case Outcome::NothingReceived:
        ShowMessage(IDS_NOTHING_RECEIVED, MsgIcon::Error);
        return false;
    }
    // Nothing half-taken: a program that does not read (its sections are
    // reported) leaves the one that was open as it was.
    if (!TakeProgram(lines)) {
        UpdateAllViews();
        return false;
    }
    // The panes, refilled as the program was read, are painted before the
    // title and the status bar follow.
    CConversationGate::RunPendingEvents();
    // The fetched program has no file yet: the save question names the
    // part, and Save asks where to write it instead of overwriting the
    // file that was open before.
    SetPathName(std::string());
    SetTitle(m_strPartName);
    Views().SetWindowTitle(WindowTitle(m_strPartName, LoadString(IDS_TITLE_UPLOADED)));
    // The panes show the program already (no second refill); the commands'
    // states follow the command.
    SetModifiedFlag(true);
    // The title alone would not say where the program came from.
    Views().ShowStatus(
        MessageText(server ? IDS_FETCHED_FROM_SERVER : IDS_FETCHED_FROM_INSTRUMENT, m_strPartName));
    return true;
}

void Document::OnMeasureCompensation()
{
    int needs = 0;
    for (int list = 0; list < CTestContainer::kListCount; ++list) {
        for (int t = 0; t < m_TestContainer.GetCount(list); ++t)
            needs |= m_TestContainer.GetTest(t, list)->GetCompensationNeeds();
    }
    if (needs == 0) {
        ShowMessage(IDS_NOTHING_TO_COMPENSATE, MsgIcon::Information);
        return;
    }
    bool shortDone = false;
    // A compensation that could not be made at all ends the whole command:
    // why has been told, once, and the open circuit would meet the same.
    bool unmade = false;
    if ((needs & 1)
        && ShowMessage(IDS_ASK_SHORT_COMPENSATION, MsgIcon::Information, MsgButtons::YesNo)
               == IDYES) {
        shortDone = MeasureCompensation(1, &unmade);
        if (unmade || (!shortDone && !(needs & 2)))
            return;
    }
    if ((needs & 2)
        && ShowMessage(IDS_ASK_OPEN_COMPENSATION, MsgIcon::Information, MsgButtons::YesNo)
               == IDYES) {
        if (MeasureCompensation(2))
            ShowMessage(IDS_COMPENSATION_DONE, MsgIcon::Information);
        return;
    }
    if (shortDone)
        ShowMessage(IDS_COMPENSATION_DONE, MsgIcon::Information);
    else
        ShowMessage(IDS_NO_COMPENSATION, MsgIcon::Warning);
}

bool Document::MeasureCompensation(int which, bool *unmade)
{
    // None is made until the instrument has been asked with a program in it;
    // what stopped it short (the port, the firmware, no program) has been
    // told by the link, once.
    bool none = true;
    bool done = false;
    TesselLink link;
    if (link.Open()) {
        if (link.CheckTesterVersion(kMinimumCompensationFirmware, 'C')) {
            const bool shortCircuit = which == 1;
            for (;;) {
                done = link.MeasureProgramCompensation(shortCircuit);
                // Asking again brings neither a lost port back nor a program
                // into an instrument that holds none.
                none = link.IsLost() || !link.IsProgramPresent();
                if (done || none)
                    break;
                const int failed
                    = shortCircuit ? IDS_SHORT_COMPENSATION_FAILED : IDS_OPEN_COMPENSATION_FAILED;
                // An answer spoilt on its way says nothing of whether it passed.
                const int answer
                    = link.ReplyDamaged()
                          ? ShowMessage(IDS_COMPENSATION_ANSWER_DAMAGED,
                                        MsgIcon::Warning,
                                        MsgButtons::RetryCancel)
                          : ShowMessage(failed, MsgIcon::Warning, MsgButtons::RetryCancel);
                if (answer != IDRETRY)
                    break;
            }
        }
        link.Close();
    }
    if (unmade)
        *unmade = none;
    return done;
}

void Document::OnRunAndShowResults()
{
    TesselLink link;
    bool opened = false;
    {
        const CWaitCursorScope wait;
        opened = link.Open();
    }
    if (!opened)
        return;
    LinkDialogs().RunTestResults(link, m_strPartName);
    const CWaitCursorScope wait;
    link.Close();
}
