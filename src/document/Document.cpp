#include "Document.h"

#include "AppContext.h"
#include "BINTestObject.h"
#include "DocumentDialogs.h"
#include "DocumentViews.h"
#include "FileIO.h"
#include "IniFile.h"
#include "KeywordTable.h"
#include "LanguagePack.h"
#include "MessageService.h"
#include "ModelLimits.h"
#include "PartName.h"
#include "ProgramBytes.h"
#include "ProgramLayout.h"
#include "ProgramLines.h"
#include "StringIds.h"
#include "TesselLink.h"
#include "TesterModels.h"
#include "WaitCursorScope.h"
#include "WithstandTestObject.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The messages of the external-source tests before saving and before a download.
struct SourceMessage
{
    int save;
    int download;
};
constexpr SourceMessage kNoSourceSelected{IDS_NO_SOURCE_BEFORE_SAVE, IDS_NO_SOURCE_BEFORE_SEND};
constexpr SourceMessage kAllPinsWired{IDS_ALL_PINS_WIRED_BEFORE_SAVE,
                                      IDS_ALL_PINS_WIRED_BEFORE_SEND};
constexpr SourceMessage kVoltageBeyondSource{IDS_VOLTAGE_BEYOND_SOURCE_BEFORE_SAVE,
                                             IDS_VOLTAGE_BEYOND_SOURCE_BEFORE_SEND};
constexpr SourceMessage kFrequencyBeyondSource{IDS_FREQUENCY_BEYOND_SOURCE_BEFORE_SAVE,
                                               IDS_FREQUENCY_BEYOND_SOURCE_BEFORE_SEND};

// The keyword-table row of a step; all flags clear for a keyword the table
// does not know.
const KeywordRow &rowOf(const CTestObject &test)
{
    static constexpr KeywordRow kUnknown{};
    const KeywordRow *row = CKeywordTable::Find(test.GetKeyword());
    return row ? *row : kUnknown;
}

char upper(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::string upper(std::string text)
{
    for (char &c : text)
        c = upper(c);
    return text;
}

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

// `c` as it may stand in a part name typed in either case: itself, an
// accented letter (Windows-1252) without its accent, or 0 for none.
char partNameLetter(char c)
{
    // 0xC0 to 0xFF; '?' where the character is no letter of A to Z.
    static constexpr std::string_view kUnaccented
        = "AAAAAAACEEEEIIIIDNOOOOO?OUUUUY?Saaaaaaaceeeeiiiidnooooo?ouuuuy?y";
    static_assert(kUnaccented.size() == 0x40);
    static constexpr std::string_view kAccented = "\x8A\x8E\x9A\x9E\x9F", kPlain = "SZszY";
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0xC0)
        c = kUnaccented[u - 0xC0];
    else if (const std::size_t at = kAccented.find(c); at != std::string_view::npos)
        c = kPlain[at];
    return c != '?' && CPartName::IsTypedCharacter(c) ? c : '\0';
}

// The part name nearest to `name`: each run of characters a part name cannot
// hold becomes one '-' between the characters it separates, and the name
// ends at the part-name length. Empty when nothing of it is usable.
std::string usablePartName(const std::string &name)
{
    std::string usable;
    bool gap = false;
    for (const char c : name) {
        const char letter = partNameLetter(c);
        if (!letter) {
            gap = !usable.empty();
            continue;
        }
        if (usable.size() + (gap ? 2 : 1) > CPartName::kMaxLength)
            break;
        if (gap)
            usable += '-';
        usable += letter;
        gap = false;
    }
    return usable;
}

// Marks the pins wired to `names` in `marks` (index = pin).
using PinMarks = std::array<bool, CFixture::kPinCount + 1>;

void markPins(const CFixture &fixture, const CStringArray &names, PinMarks &marks)
{
    for (int i = 0; i < fixture.GetSize(); ++i) {
        const CConnection &c = *fixture.GetAt(i);
        if (CFixture::IsPin(c.m_nPin) && IsStringInArray(c.m_strName, names))
            marks[static_cast<size_t>(c.m_nPin)] = true;
    }
}

// Where the user puts right the line of a program that holds a byte out of
// place, by what the reader takes it for: the text that says so; 0 for a
// line no window sets.
int whereMended(const CProgramBytes::OutOfPlace &found)
{
    using Section = CProgramLayout::Section;
    if (found.what == CProgramLayout::Line::Step)
        return IDS_LINE_MENDED_IN_STEP_WINDOW;
    if (!found.section)
        return 0;
    switch (*found.section) {
    case Section::Part:
        return IDS_LINE_MENDED_BY_SAVE_AS;
    case Section::Fixture:
    case Section::Header:
    case Section::CustomText:
        return IDS_LINE_MENDED_IN_PROGRAM_OPTIONS;
    case Section::Audit:
        return found.what == CProgramLayout::Line::AuditParameter
                   ? IDS_LINE_MENDED_IN_PROGRAM_OPTIONS
                   : 0;
    case Section::ExternalSource:
        return IDS_LINE_MENDED_IN_EXTERNAL_SOURCES;
    default:
        return 0;
    }
}

} // namespace

Document::Document()
{
    LoadExternalSources();
}

Document::~Document() = default;

void Document::LoadExternalSources()
{
    // Loaded again, the list is the file's: the placeholder "None" stays, and
    // so does the selection where the new list still has its place.
    if (m_arExternalSources.size() > 1)
        m_arExternalSources.resize(1);
    m_arUnreadSourceKeys.clear();
    const std::string &ini = SettingsPath();
    CIniFile settings;
    settings.Load(ini);
    for (int n = 1; n <= 100; ++n) {
        std::string entry = settings.GetString(kSourcesSection, SourceKey(n), "none", 200);
        if (entry == "none")
            break;
        // An entry of an older form ends after the four values: a current drive of 20 / 1.
        const bool completed = std::count(entry.begin(), entry.end(), ',') == 5;
        if (completed)
            entry += ",C,1,20";
        if (!AddExternalSource(entry, 10)) {
            ShowMessage(IDS_BAD_SOURCE_ENTRY, MsgIcon::Warning, MsgButtons::Ok);
            // Left in the file under its key, which no source may take.
            m_arUnreadSourceKeys.push_back(n);
            continue;
        }
        if (completed)
            profile::WriteString(ini,
                                 kSourcesSection,
                                 SourceKey(n),
                                 m_arExternalSources.back()->SettingsEntry(false));
    }
    if (m_nSelectedSource >= static_cast<int>(m_arExternalSources.size()))
        m_nSelectedSource = 0;
}

// ---------------------------------------------------------------------------
// New

bool Document::OnNewDocument()
{
    readTestTypeList();
    InitTesterLimits();
    DeleteContents();
    m_nSelectedSource = 0;
    SetTitle(LoadString(IDS_UNTITLED));
    return true;
}

bool Document::TakeProgram(const CStringArray &lines)
{
    // The open program is held aside while the new one is read, and comes
    // back whole when it does not read.
    CKM4100TestProgramDocument held;
    SwapProgram(held);
    DeleteContents();
    // Read as the file holding these lines is read, the fetch's check of its
    // bytes having judged them so: a comment, and what follows a line's
    // first "]", are no part of the program, and a long line reads as
    // several.
    if (ParseProgram(CProgramLines::ReadLinesOf(lines)))
        return true;
    SwapProgram(held);
    return false;
}

void Document::readTestTypeList()
{
    const std::string &folder = TheApp().m_strLanguagesPath;
    std::string path = LoadString(IDS_TEST_TYPE_LIST_NAME);
    if (!folder.empty())
        path = folder + (folder.back() == '/' ? "" : "/") + path;

    m_arTestTypes.clear();
    std::string content;
    switch (fileio::ReadFile(path, content)) {
    case fileio::ReadStatus::NotFound:
        ShowMessage(IDS_FILE_NOT_FOUND, MsgIcon::Error, MsgButtons::Ok, fileio::PathText(path));
        return;
    case fileio::ReadStatus::Error:
        ShowMessage(IDS_FILE_ERROR, MsgIcon::Error, MsgButtons::Ok, fileio::PathText(path));
        return;
    case fileio::ReadStatus::Ok:
        break;
    }
    for (std::string &piece : CProgramLines::SplitIntoPieces(content)) {
        if (!piece.empty() && piece.back() == '\n')
            piece.pop_back();
        m_arTestTypes.push_back(std::move(piece));
    }
}

// ---------------------------------------------------------------------------
// Save

bool Document::OnSaveDocument(const std::string &path)
{
    return SaveProgramFile(path);
}

bool Document::SaveProgramFile(const std::string &path)
{
    CStringArray lines;
    std::string overlong;
    UnreadableStep unreadable;
    if (!WriteProgram(lines, &overlong, &unreadable)) {
        if (unreadable.list >= 0) {
            // The list by its section header, the step by its place in it.
            using Section = CProgramLayout::Section;
            static const Section sections[]
                = {Section::Listing, Section::Audit, Section::Diagnostic};
            ShowMessage(IDS_STEP_NOT_READ_BACK,
                        MsgIcon::Error,
                        MsgButtons::Ok,
                        std::string(CProgramLayout::HeaderOf(sections[unreadable.list])) + " "
                            + std::to_string(unreadable.position + 1) + ": " + unreadable.line);
        } else {
            ShowMessage(IDS_LINE_TOO_LONG, MsgIcon::Error, MsgButtons::Ok, overlong);
        }
        return false;
    }
    std::string content;
    for (const std::string &line : lines)
        content += line + "\r\n";
    std::string error;
    if (!fileio::WriteFileAtomically(path, content, &error)) {
        ShowMessage(IDS_SAVE_FAILED, MsgIcon::Error, MsgButtons::Ok, fileio::PathText(path));
        return false;
    }
    SetModifiedFlag(false);
    m_strFileName = fileio::PathText(fileio::FileNameOf(path));
    return true;
}

bool Document::DoSave(const std::string &path, bool replace)
{
    std::string target = path;
    // The file's name names the part, and the file holds that name; a save
    // that writes nothing leaves the document as it was.
    const std::string partName = m_strPartName;
    if (target.empty()) {
        CPart part(ProposedFileName(replace), m_strPartName);
        if (!PromptFileName(part))
            return false;
        target = part.m_strPath;
        m_strPartName = part.m_strPartName;
    }

    bool saved = false;
    {
        const CWaitCursorScope wait;
        saved = OnSaveDocument(target);
    }
    if (!saved) {
        m_strPartName = partName;
        return false;
    }
    Views().FileSaved(target);

    if (replace) {
        SetPathName(target);
        Views().SetWindowTitle(WindowTitle(m_strPartName, fileio::PathText(target)));
    }
    return true;
}

std::string Document::WindowTitle(const std::string &part, const std::string &file)
{
    return LoadString(IDS_TITLE_PART) + ": " + (part.empty() ? LoadString(IDS_UNTITLED) : part)
           + ", " + LoadString(IDS_TITLE_FILE) + ": " + file + " - " + LoadString(IDS_APP_TITLE);
}

std::string Document::ProposedFileName(bool replace) const
{
    const std::string path = GetPathName();
    if (path.empty() && !replace)
        return path;
    std::string folder, name = GetTitle();
    if (!path.empty()) {
        const std::string file = fileio::FileNameOf(path);
        folder = path.substr(0, path.size() - file.size());
        // The part-name rules read the code page's letters.
        name = fileio::PathText(file.substr(0, std::min(file.rfind('.'), file.size())));
        if (!name.starts_with('.') && !PartNameForFileTitle(name, m_strPartName).empty())
            return path;
    }
    std::string title = FileTitleFor(name);
    if (title.empty())
        title = FileTitleFor(LoadString(IDS_UNTITLED));
    return title.empty() ? std::string() : folder + title + ".kmp";
}

bool Document::PromptFileName(CPart &part)
{
    std::string path, title;
    if (!Dialogs().PromptSaveFileName(part.m_strPath, path, title))
        return false;
    const std::string name = PartNameForFileTitle(title, part.m_strPartName);
    if (name.empty()) {
        ShowMessage(IDS_BAD_FILE_NAME, MsgIcon::Warning);
        return false;
    }
    part.m_strPath = path;
    part.m_strPartName = name;
    return true;
}

std::string Document::PartNameForFileTitle(const std::string &title, const std::string &partName)
{
    std::string name = upper(title);
    // The title proposed for the present part name stands for that name as
    // far as a part name can hold it, slash and leading full stops included.
    if (!name.empty() && name == upper(FileTitleFor(partName)))
        name = upper(usablePartName(partName));
    return IsValidPartName(name) ? name : std::string();
}

std::string Document::FileTitleFor(const std::string &name)
{
    std::string title = usablePartName(name);
    // A file name can hold no slash, one that begins with a full stop is
    // hidden, and blanks at its ends are easily lost.
    title.erase(0, title.find_first_not_of(". "));
    title.erase(title.find_last_not_of(' ') + 1);
    std::replace(title.begin(), title.end(), '/', '_');
    return title;
}

bool Document::IsValidPartName(const std::string &name)
{
    return CPartName::IsValid(name);
}

bool Document::SaveModified()
{
    if (!IsModified())
        return true;
    std::string name = fileio::PathText(GetPathName());
    if (name.empty())
        name = GetTitle();
    if (name.empty())
        name = LoadString(IDS_UNTITLED);
    switch (ShowMessage(IDS_ASK_TO_SAVE, MsgIcon::Question, MsgButtons::YesNoCancel, name)) {
    case IDCANCEL:
        return false;
    case IDNO:
        return true;
    default:
        break;
    }
    if (fileio::IsReadWriteFile(GetPathName()))
        return DoSave(GetPathName(), true);
    return DoSave(std::string(), true);
}

bool Document::OnFileSave()
{
    if (!CheckAllExternalSourceTests())
        return false;
    if (fileio::IsReadWriteFile(GetPathName()))
        return DoSave(GetPathName(), false);
    return DoSave(std::string(), true);
}

bool Document::OnFileSaveAs()
{
    if (!CheckAllExternalSourceTests())
        return false;
    return DoSave(std::string(), true);
}

// ---------------------------------------------------------------------------
// Checks

bool Document::CheckProgram()
{
    if (m_TestContainer.GetTotalCount() == 0) {
        ShowMessage(IDS_NO_TESTS, MsgIcon::Warning);
        return false;
    }

    bool ok = true;
    bool unwiredReported = false;
    std::string failedPositions;
    PinMarks sourcePins{};
    PinMarks highVoltagePins{};

    for (int list = 0; list < CTestContainer::kListCount; ++list) {
        const int count = m_TestContainer.GetCount(list);
        if (count == 0)
            continue;

        // A terminal the tests use but the fixture does not reach.
        if (!unwiredReported && !m_Fixture.IsEmpty()) {
            bool found = false;
            for (int c = 0; c < m_Fixture.GetSize() && !found; ++c) {
                const CConnection &connection = *m_Fixture.GetAt(c);
                if (connection.m_nPin != 0)
                    continue;
                for (int t = 0; t < count && !found; ++t) {
                    CStringArray terminals;
                    m_TestContainer.GetTest(t, list)->GetTerminals(terminals);
                    found = IsStringInArray(connection.m_strName, terminals);
                }
            }
            if (found) {
                ShowMessage(IDS_UNWIRED_TERMINAL, MsgIcon::Warning);
                unwiredReported = true;
                ok = false;
            }
        }

        const auto *bin
            = dynamic_cast<const CBINTestObject *>(m_TestContainer.GetTest(count - 1, list));
        if (bin && !bin->CheckUpToDate())
            return false;

        for (int t = 0; t < count; ++t) {
            const CTestObject &test = *m_TestContainer.GetTest(t, list);
            if (!test.CheckLimits(&m_TestContainer)) {
                if (!failedPositions.empty())
                    failedPositions += ", ";
                failedPositions += std::to_string(t + 1);
            }
            // The pins of high-voltage terminals must not be shared with an
            // external source.
            const KeywordRow &row = rowOf(test);
            if (row.externalSource) {
                CStringArray terminals;
                test.GetSourceTerminals(terminals);
                markPins(m_Fixture, terminals, sourcePins);
            }
            if (row.highVoltage) {
                if (const auto *hv = dynamic_cast<const CWithstandTestObject *>(&test))
                    markPins(m_Fixture, hv->m_arHighTerminals, highVoltagePins);
            }
        }
    }
    // Each once, for the whole program.
    for (size_t pin = 1; pin < sourcePins.size(); ++pin) {
        if (sourcePins[pin] && highVoltagePins[pin]) {
            ShowMessage(IDS_SHARED_PIN, MsgIcon::Warning);
            ok = false;
            break;
        }
    }
    if (!failedPositions.empty()) {
        ShowMessage(IDS_RANGE_FAILURES, MsgIcon::Warning, MsgButtons::Ok, failedPositions);
        ok = false;
    }

    if (m_strPartName.empty()) {
        ShowMessage(IDS_NO_PART_NAME, MsgIcon::Warning);
        ok = false;
    }
    if (m_strFixture.empty()) {
        ShowMessage(IDS_NO_FIXTURE, MsgIcon::Warning);
        ok = false;
    }
    if (!CheckFetchable())
        ok = false;
    return ok;
}

bool Document::CheckFetchable() const
{
    // What is sent must come back whole: a line holding a byte its place
    // cannot hold (a letter of the code page in the header's options, its
    // second line or the audit interval, which only a file made elsewhere
    // can put there, or a control character) would be refused as damaged on
    // every fetch of it.
    CStringArray lines;
    WriteProgram(lines);
    if (const std::optional<CProgramBytes::OutOfPlace> found = CProgramBytes::Find(lines)) {
        const int where = whereMended(*found);
        // The line as the message shows it: the byte that parts a message's
        // values cannot stand in one.
        std::string shown = found->piece;
        std::replace(shown.begin(), shown.end(), '\x1F', ' ');
        ShowMessage(IDS_LINE_NOT_FETCHABLE,
                    MsgIcon::Warning,
                    MsgButtons::Ok,
                    MessageArgs({shown, where ? LoadString(where) : std::string()}));
        return false;
    }
    return true;
}

bool Document::CheckBeforeSend(const InstrumentAnswers &answers)
{
    if (!TesselLink::AcceptFirmware(answers.version, answers.versionText))
        return false;
    UpdateAllViews();

    const std::string &model = TheApp().m_strTesterType;
    const bool smallModel = CTesterModels::IsSmall(model);
    std::vector<int> tooHighFrequency;
    std::vector<int> tooHighBias;
    for (int list = 0; list < CTestContainer::kListCount; ++list) {
        for (int t = 0; t < m_TestContainer.GetCount(list); ++t) {
            const CTestObject &test = *m_TestContainer.GetTest(t, list);
            if (test.GetFrequency() > answers.maxFrequency)
                tooHighFrequency.push_back(t + 1);
            const DownloadCheck check = rowOf(test).downloadCheck;
            // The smaller models' limits hold a value by the tester's range
            // rule, as the windows that warn of them do.
            if (smallModel && check == DownloadCheck::InsulationOnSmallModels) {
                if (CModelLimits::Exceeds(test.GetTestVoltage(),
                                          CModelLimits::kSmallModelIrVoltage)) {
                    ShowMessage(IDS_IR_VOLTAGE, MsgIcon::Warning);
                    return false;
                }
                if (CModelLimits::Exceeds(test.GetResistanceLimit(),
                                          CModelLimits::kSmallModelIrResistance)) {
                    ShowMessage(IDS_IR_RESISTANCE, MsgIcon::Warning);
                    return false;
                }
            }
            if (model == CTesterModels::kKMe && check == DownloadCheck::LowLevelOnKMe) {
                const char type = test.GetMeasureType();
                if (type == 'A' || type == 'D') {
                    const double limit
                        = type == 'A' ? CModelLimits::kKMeLevelA : CModelLimits::kKMeLevelD;
                    const float nominal = test.GetLimitNominal();
                    const double upper = range::NominalUpper(nominal, test.GetLimitPlusTolerance());
                    if (CModelLimits::Exceeds(test.GetLimitMinimum(), limit)
                        || CModelLimits::Exceeds(test.GetLimitMaximum(), limit)
                        || CModelLimits::Exceeds(nominal, limit)
                        || CModelLimits::Exceeds(upper, limit)) {
                        ShowMessage(IDS_LVOC_RANGE, MsgIcon::Warning);
                        return false;
                    }
                }
            }
            if (check == DownloadCheck::BiasCurrent && test.GetBiasCurrent() > answers.maxBias)
                tooHighBias.push_back(t + 1);
            if (!CheckExternalSourceTest(test, 'D'))
                return false;
        }
    }

    // A limit the instrument reported comes first, in the order of the
    // checks; a step beyond nothing but a default that stood means that the
    // instrument did not say what it can do, and that is what the user is told.
    if (!tooHighFrequency.empty() && answers.frequencyReported) {
        ShowMessage(answers.revision <= 99 ? IDS_FREQUENCY_OLD_HARDWARE
                                           : IDS_FREQUENCY_NEW_HARDWARE,
                    MsgIcon::Warning,
                    MsgButtons::Ok,
                    positionsText(tooHighFrequency));
        return false;
    }
    if (!tooHighBias.empty() && answers.biasReported) {
        ShowMessage(IDS_BIAS, MsgIcon::Warning, MsgButtons::Ok, positionsText(tooHighBias));
        return false;
    }
    if (!tooHighFrequency.empty() || !tooHighBias.empty()) {
        ShowMessage(IDS_NO_IDENTITY, MsgIcon::Error);
        return false;
    }
    return CheckProgram();
}

void Document::RemoveTestsUsingTerminals(const CStringArray &names)
{
    for (int list = 0; list < CTestContainer::kListCount; ++list) {
        int position = 0;
        while (const CTestObject *test = m_TestContainer.GetTest(position, list)) {
            CStringArray terminals;
            test->GetTerminals(terminals);
            if (AnyStringInBoth(terminals, names))
                m_TestContainer.RemoveTest(position, list);
            else
                ++position;
        }
    }
}

bool Document::InsertEditedTest(int list, int position, std::unique_ptr<CTestObject> step)
{
    if (!step)
        return false;
    const int count = m_TestContainer.GetCount(list);
    const bool endsWithBin = ListEndsWithBin(list);
    if (endsWithBin && position == count)
        --position;
    if (!m_TestContainer.InsertTest(position, std::move(step), list))
        return false;
    if (endsWithBin) {
        RebuildBinTestNames();
        auto *bin = dynamic_cast<CBINTestObject *>(
            m_TestContainer.GetTest(m_TestContainer.GetCount(list) - 1, list));
        if (bin && static_cast<size_t>(position) <= bin->m_arBins.size())
            bin->m_arBins.insert(bin->m_arBins.begin() + position, "-1");
    }
    SetModifiedFlag();
    return true;
}

void Document::StepEdited()
{
    SetModifiedFlag();
}

bool Document::ListEndsWithBin(int list) const
{
    const int count = m_TestContainer.GetCount(list);
    return count > 0 && m_TestContainer.GetTestKeyword(count - 1, list) == "BIN";
}

void Document::RebuildBinTestNames()
{
    for (int list = 0; list < CTestContainer::kListCount; ++list) {
        if (!ListEndsWithBin(list))
            continue;
        const int last = m_TestContainer.GetCount(list) - 1;
        auto *bin = dynamic_cast<CBINTestObject *>(m_TestContainer.GetTest(last, list));
        if (!bin)
            continue;
        bin->m_arTestNames.clear();
        for (int t = 0; t < last; ++t)
            bin->m_arTestNames.push_back(m_TestContainer.GetTestKeyword(t, list));
    }
}

bool Document::CheckExternalSourceTest(const CTestObject &test, char letter)
{
    const KeywordRow &row = rowOf(test);
    if (!row.sourceTest)
        return true;
    const bool beforeSave = letter == 'S' || letter == 's';
    const bool beforeDownload = letter == 'D' || letter == 'd';
    auto fail = [&](const SourceMessage &m) {
        if (beforeSave)
            ShowMessage(m.save, MsgIcon::Warning);
        else if (beforeDownload)
            ShowMessage(m.download, MsgIcon::Warning);
        return false;
    };

    const ExternalSource *source = GetSelectedSource();
    if (!source)
        return fail(kNoSourceSelected);
    bool allWired = true;
    for (int pin = 1; pin <= CFixture::kPinCount && allWired; ++pin)
        allWired = m_Fixture.IsPinUsed(pin);
    if (allWired)
        return fail(kAllPinsWired);

    if (row.currentDriveOnly && source->m_cDrive == 'V') {
        ShowMessage(IDS_VOLTAGE_DRIVE_NOT_ALLOWED, MsgIcon::Warning);
        return false;
    }

    // The limits are worked out in single precision, as the instrument does.
    const float voltage = test.GetTestVoltage();
    bool beyond = false;
    switch (source->m_nType) {
    case 0:
        break;
    case 1:
        beyond = voltage > source->m_fValue1 * ExternalSource::kFactorVolts;
        break;
    case 2:
        if (source->m_fValue2 == 0.0f) {
            beyond = true;
        } else {
            const float ratio = source->m_fValue3 / source->m_fValue2;
            beyond = voltage > static_cast<float>(double(ratio) * ExternalSource::kRatioVolts);
        }
        break;
    default:
        beyond = true;
        break;
    }
    if (beyond)
        return fail(kVoltageBeyondSource);

    const char polarity = test.GetPolarity();
    if (row.polarityNeedsSourceType && source->m_nType == 0
        && (polarity == '+' || polarity == '-')) {
        ShowMessage(IDS_POLARITY_NOT_ALLOWED, MsgIcon::Warning);
        return false;
    }
    if (source->m_nType == 2 && test.GetFrequency() > ExternalSource::kRatioMaxFrequency)
        return fail(kFrequencyBeyondSource);
    return true;
}

bool Document::CheckAllExternalSourceTests()
{
    for (int list = 0; list < CTestContainer::kListCount; ++list) {
        for (int t = 0; t < m_TestContainer.GetCount(list); ++t) {
            if (!CheckExternalSourceTest(*m_TestContainer.GetTest(t, list), 'S'))
                return false;
        }
    }
    return true;
}
