// The document's commands that talk to the instrument and the program server.
// They belong to Document but live with the link, which the model library
// does not depend on.
#include "Document.h"

#include "AppContext.h"
#include "CLocale.h"
#include "DocumentViews.h"
#include "FileIO.h"
#include "KeywordTable.h"
#include "LanguagePack.h"
#include "LinkDialogs.h"
#include "MessageService.h"
#include "ModelLimits.h"
#include "StringIds.h"
#include "TesselLink.h"
#include "WaitCursorScope.h"

#include <cstring>
#include <vector>

namespace {

// What the instrument can do, as the download check asks it.
constexpr float kMinimumCompensationFirmware = TesselLink::kMeasureFirmware;
constexpr int kKM7100Revision = 200;
constexpr double kSmallModelIrVoltage = CModelLimits::Passing(CModelLimits::kSmallModelIrVoltage);
constexpr double kSmallModelIrResistance
    = CModelLimits::Passing(CModelLimits::kSmallModelIrResistance);
constexpr float kKMeAcLevel = float(CModelLimits::Passing(CModelLimits::kKMeLevelA));
constexpr float kKMeDcLevel = float(CModelLimits::Passing(CModelLimits::kKMeLevelD));

// "test 3", or "tests 2, 5 and 7" with string 121 before the last.
std::string positionsText(const std::vector<int> &positions)
{
    std::string text
        = LoadString(positions.size() == 1 ? IDS_LISTING_ONE_TEST : IDS_LISTING_TESTS) + " ";
    for (size_t i = 0; i < positions.size(); ++i) {
        if (i > 0)
            text += i + 1 == positions.size() ? LoadString(IDS_AND) + " " : ", ";
        text += std::to_string(positions[i]);
    }
    return text;
}

// What the download checks of a step's keyword are; none for a keyword the
// table does not know.
DownloadCheck downloadCheckOf(const CTestObject &test)
{
    const KeywordRow *row = CKeywordTable::Find(test.GetKeyword());
    return row ? row->downloadCheck : DownloadCheck::None;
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
    float version = 0.0f;
    float maxFrequency = 0.0f;
    float maxBias = 0.0f;
    int revision = kKM7100Revision;
    // Limits the instrument reported; a default that stood is no limit of
    // the instrument and is never reported as one.
    bool frequencyReported = false;
    bool biasReported = false;
    {
        TesselLink link;
        if (!link.Open())
            return false;
        // A garbled identity leaves the tester type as it was; no answer at all
        // makes it the KM7100.
        std::string model = TheApp().m_strTesterType;
        const bool identified = link.GetModel(model);
        TheApp().m_strTesterType = model;
        if (!identified) {
            // A lost port has been reported: the instrument was not silent,
            // and nothing was sent.
            const bool lost = link.IsLost();
            link.Close();
            ShowMessage(lost ? IDS_PROGRAM_NOT_SENT : IDS_NO_IDENTITY,
                        lost ? MsgIcon::Information : MsgIcon::Error);
            return false;
        }
        std::string versionText;
        link.GetVersion(versionText, false);
        version = float(clocale::atof(versionText)); // "NONE" reads as 0
        frequencyReported = link.GetMaxFrequency(maxFrequency);
        // An unanswered revision only picks the wording of the frequency
        // message (the default, 99, the older one).
        if (TheApp().m_strTesterType != "KM7100")
            link.GetHardwareRevision(revision);
        biasReported = link.GetMaxBias(maxBias);
        const bool lost = link.IsLost();
        link.Close();
        // The link has said that the port went away; what the queries left
        // behind are defaults, not answers.
        if (lost) {
            ShowMessage(IDS_PROGRAM_NOT_SENT, MsgIcon::Information);
            return false;
        }
    }

    if (TheApp().GetRequiredFirmwareVersion() > version
        && ShowMessage(IDS_FIRMWARE_BELOW_REQUIRED, MsgIcon::Warning, MsgButtons::YesNo) != IDYES)
        return false;
    UpdateAllViews();

    const std::string &model = TheApp().m_strTesterType;
    const bool smallModel = model == "KM2100" || model == "KMe";
    std::vector<int> tooHighFrequency;
    std::vector<int> tooHighBias;
    for (int list = 0; list < CTestContainer::kListCount; ++list) {
        for (int t = 0; t < m_TestContainer.GetCount(list); ++t) {
            const CTestObject &test = *m_TestContainer.GetTest(t, list);
            if (test.GetFrequency() > maxFrequency)
                tooHighFrequency.push_back(t + 1);
            const DownloadCheck check = downloadCheckOf(test);
            if (smallModel && check == DownloadCheck::InsulationOnSmallModels) {
                if (test.GetTestVoltage() > kSmallModelIrVoltage) {
                    ShowMessage(IDS_IR_VOLTAGE, MsgIcon::Warning);
                    return false;
                }
                if (test.GetResistanceLimit() > kSmallModelIrResistance) {
                    ShowMessage(IDS_IR_RESISTANCE, MsgIcon::Warning);
                    return false;
                }
            }
            if (model == "KMe" && check == DownloadCheck::LowLevelOnKMe) {
                const char type = test.GetMeasureType();
                if (type == 'A' || type == 'D') {
                    const float limit = type == 'A' ? kKMeAcLevel : kKMeDcLevel;
                    const float nominal = test.GetLimitNominal();
                    const float upper = nominal + nominal * test.GetLimitPlusTolerance() / 100.0f;
                    if (test.GetLimitMinimum() > limit || test.GetLimitMaximum() > limit
                        || nominal > limit || upper > limit) {
                        ShowMessage(IDS_LVOC_RANGE, MsgIcon::Warning);
                        return false;
                    }
                }
            }
            if (check == DownloadCheck::BiasCurrent && test.GetBiasCurrent() > maxBias)
                tooHighBias.push_back(t + 1);
            if (!CheckExternalSourceTest(test, 'D'))
                return false;
        }
    }

    // A limit the instrument reported comes first, in the order of the
    // checks; a step beyond nothing but a default that stood means that the
    // instrument did not say what it can do, and that is what the user is told.
    if (!tooHighFrequency.empty() && frequencyReported) {
        ShowMessage(revision <= 99 ? IDS_FREQUENCY_OLD_HARDWARE : IDS_FREQUENCY_NEW_HARDWARE,
                    MsgIcon::Warning,
                    MsgButtons::Ok,
                    positionsText(tooHighFrequency));
        return false;
    }
    if (!tooHighBias.empty() && biasReported) {
        ShowMessage(IDS_BIAS, MsgIcon::Warning, MsgButtons::Ok, positionsText(tooHighBias));
        return false;
    }
    if (!tooHighFrequency.empty() || !tooHighBias.empty()) {
        ShowMessage(IDS_NO_IDENTITY, MsgIcon::Error);
        return false;
    }
    if (!CheckProgram())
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
    return DownloadProgram("E_PROG_S", 'S');
}

bool Document::DownloadProgram(const std::string &tag, char kind)
{
    TesselLink link;
    if (!link.Open())
        return false;
    if (kind == 'S') {
        std::string password;
        if (!link.GetServerPassword(password)) {
            // A lost port has been reported: the server was not silent, and
            // what is left to say is that nothing was sent.
            const bool lost = link.WasLost();
            link.Close();
            if (lost)
                ShowMessage(IDS_PROGRAM_NOT_SENT, MsgIcon::Information);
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
        ShowMessage(IDS_PROGRAM_SENT, MsgIcon::Information);
        return true;
    case TesselLink::SendOutcome::MayHaveStored:
        // "Not sent" could be untrue: the program may be stored.
        if (lost)
            ShowMessage(kind == 'S' ? IDS_SERVER_SEND_OUTCOME_UNKNOWN : IDS_SEND_OUTCOME_UNKNOWN,
                        MsgIcon::Warning,
                        MsgButtons::Ok,
                        fileio::PathText(link.PortName()));
        else
            ShowMessage(kind == 'S' ? IDS_SERVER_SEND_UNCONFIRMED : IDS_SEND_UNCONFIRMED,
                        MsgIcon::Warning);
        return false;
    case TesselLink::SendOutcome::ControlRefused:
        // The link has said that control was refused and nothing was sent.
        return false;
    case TesselLink::SendOutcome::NotSent:
        break;
    }
    ShowMessage(IDS_PROGRAM_NOT_SENT, MsgIcon::Information);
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
    CStringArray lines;
    bool refusalTold = false;
    {
        TesselLink link;
        if (!link.Open())
            return false;
        if (!SaveModified()) {
            link.Close();
            return false;
        }
        link.ReceiveProgram(lines, request, tag);
        refusalTold = link.FetchRefusalTold();
        link.Close();
    }
    if (lines.empty()) {
        // A name the server refused has been told; nothing more to say.
        if (!refusalTold)
            ShowMessage(IDS_NOTHING_RECEIVED, MsgIcon::Error);
        return false;
    }
    DeleteContents();
    if (ParseProgram(lines)) {
        // The fetched program has no file yet: the save question names the
        // part, and Save asks where to write it instead of overwriting the
        // file that was open before.
        SetPathName(std::string());
        SetTitle(m_strPartName);
        Views().SetWindowTitle(WindowTitle(m_strPartName, LoadString(IDS_TITLE_UPLOADED)));
        SetModifiedFlag(true);
    } else {
        // The application's New command: an empty program in place of the
        // one that could not be read.
        OnNewDocument();
    }
    UpdateAllViews();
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
    // A lost port ends the whole command: it has been reported, and no
    // question after it could reach the instrument.
    bool lost = false;
    if ((needs & 1)
        && ShowMessage(IDS_ASK_SHORT_COMPENSATION, MsgIcon::Information, MsgButtons::YesNo)
               == IDYES) {
        shortDone = MeasureCompensation(1, &lost);
        if (lost || (!shortDone && !(needs & 2)))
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

bool Document::MeasureCompensation(int which, bool *portLost)
{
    TesselLink link;
    if (!link.Open())
        return false;
    bool done = false;
    if (link.CheckTesterVersion(kMinimumCompensationFirmware, 'C')) {
        const bool shortCircuit = which == 1;
        // Asking again cannot bring a lost port back.
        while (!(done = link.MeasureProgramCompensation(shortCircuit)) && !link.IsLost()) {
            const int failed
                = shortCircuit ? IDS_SHORT_COMPENSATION_FAILED : IDS_OPEN_COMPENSATION_FAILED;
            if (ShowMessage(failed, MsgIcon::Warning, MsgButtons::RetryCancel) != IDRETRY)
                break;
        }
    }
    if (portLost)
        *portLost = link.IsLost();
    link.Close();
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
