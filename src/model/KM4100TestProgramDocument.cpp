#include "KM4100TestProgramDocument.h"

#include "AppContext.h"
#include "CLocale.h"
#include "DocumentDialogs.h"
#include "DocumentViews.h"
#include "FieldScanner.h"
#include "FileIO.h"
#include "IniFile.h"
#include "LanguagePack.h"
#include "MessageService.h"
#include "PartName.h"
#include "SafeFormat.h"
#include "StringIds.h"
#include "TesterModels.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

namespace {

// Custom-text lines are read in a section that an empty line ends; a line of
// exactly kMaxReadPiece characters leaves its line end behind as an empty
// piece, which would end the section early.
constexpr size_t kMaxCustomTextLine = CKM4100TestProgramDocument::kMaxReadPiece - 1;

// Stands in for the windows while the document has none.
class NoViews : public IDocumentViews
{
public:
    void UpdateAllViews() override {}
    void SetWindowTitle(const std::string &) override {}
};

// Without dialogs nothing is prompted and nothing is changed. A source
// conflict is settled in favour of the stored source, so the settings file
// keeps what the user entered there.
class NoDialogs : public IDocumentDialogs
{
public:
    bool PromptSaveFileName(const std::string &, std::string &, std::string &) override
    {
        return false;
    }
    // Cancel: both editors leave the document as it is.
    int EditConfiguration(CKM4100TestProgramDocument &) override { return IDCANCEL; }
    int EditExternalSources(CKM4100TestProgramDocument &) override { return IDCANCEL; }
    int ResolveExternalSourceConflict(ExternalSource &loaded,
                                      int index,
                                      CKM4100TestProgramDocument &doc) override
    {
        // The loaded record becomes a copy of the stored one; returning kPickedStoredSource makes
        // MergeExternalSource restart its scan, which then matches and selects the stored source.
        loaded = *doc.m_arExternalSources[static_cast<size_t>(index)];
        doc.m_nSelectedSource = index;
        doc.SetModifiedIfNotEmpty();
        return kPickedStoredSource;
    }
};

using Section = CProgramLayout::Section;

std::string header(Section section)
{
    return CProgramLayout::HeaderOf(section);
}

std::string upper(std::string text)
{
    // The cast to unsigned char keeps toupper defined for characters with the high bit set.
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The first line the reader left unread after the custom text, as it was
// read; empty when nothing stands there or what does was read.
std::string firstUnreadAfterCustomText(const CStringArray &lines, const CProgramLayout &layout)
{
    const auto &sections = layout.Sections();
    // Only when custom text is the last section read; a following external source header would
    // have opened its own section.
    if (sections.empty() || sections.back().section != Section::CustomText)
        return {};
    for (size_t i = sections.back().end; i < lines.size(); ++i) {
        if (!lines[i].empty())
            return lines[i];
    }
    return {};
}

// A step line's keyword: its first token; none when it is longer than any.
std::string keywordOf(const std::string &line)
{
    // The keyword is left empty whenever the scan reports anything other than one field, so no
    // test type is created from it.
    std::string keyword;
    if (ScanFields(line, "%15[^ \t,]", {&keyword}) != 1)
        keyword.clear();
    return keyword;
}

int leadingInt(const std::string &text)
{
    // strtol gives 0 for non-numeric text and saturates on overflow; the clamp brings the result
    // into int range, so "99999999999" becomes INT_MAX.
    const long v = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
}

} // namespace

CKM4100TestProgramDocument::CKM4100TestProgramDocument()
{
    // Entry 0 is always present and stands for no source: GetSelectedSource ignores it, and it is
    // shown under a translated name.
    auto none = std::make_unique<ExternalSource>();
    none->m_strName = "None";
    m_arExternalSources.push_back(std::move(none));
}

CKM4100TestProgramDocument::~CKM4100TestProgramDocument() = default;

std::string CKM4100TestProgramDocument::SourceDisplayName(size_t index) const
{
    if (index >= m_arExternalSources.size() || !m_arExternalSources[index])
        return {};
    return index == 0 ? LoadString(IDS_SOURCE_NONE) : m_arExternalSources[index]->m_strName;
}

IDocumentViews &CKM4100TestProgramDocument::Views() const
{
    static NoViews none;
    return m_pViews ? *m_pViews : none;
}

IDocumentDialogs &CKM4100TestProgramDocument::Dialogs() const
{
    static NoDialogs none;
    return m_pDialogs ? *m_pDialogs : none;
}

void CKM4100TestProgramDocument::UpdateAllViews()
{
    Views().UpdateAllViews();
}

void CKM4100TestProgramDocument::SetPathName(const std::string &path)
{
    m_strPathName = path;
    m_strTitle = fileio::PathText(fileio::FileNameOf(path));
}

bool CKM4100TestProgramDocument::InitTesterLimits()
{
    m_TestContainer.m_Limits.SetDefaults();
    return true;
}

void CKM4100TestProgramDocument::SetModifiedIfNotEmpty()
{
    // An empty document is never flagged, so closing it needs no save prompt.
    if (m_TestContainer.GetTotalCount() > 0 || !m_Fixture.IsEmpty())
        SetModifiedFlag(true);
}

// The external-source list is not touched; ParseProgram resets the selection itself.
void CKM4100TestProgramDocument::DeleteContents()
{
    m_TestContainer.DeleteAllTests();
    m_Fixture.RemoveAll();
    m_bLoaded = false;
    m_strFixture.clear();
    m_strPartName.clear();
    m_strFileName.clear();
    m_strPathName.clear();
    m_strHeaderOptions = kDefaultHeaderOptions;
    m_arCustomText.clear();
    m_bCustomText = false;
    m_strHeader2 = kDefaultHeader2;
    m_strAudit = kDefaultAudit;
    SetModifiedFlag(false);
}

void CKM4100TestProgramDocument::SwapProgram(CKM4100TestProgramDocument &other)
{
    // Everything a loaded program brings is exchanged; the external-source list and its settings
    // keys stay with each document.
    m_TestContainer.SwapTests(other.m_TestContainer);
    m_Fixture.Swap(other.m_Fixture);
    std::swap(m_bLoaded, other.m_bLoaded);
    m_strFixture.swap(other.m_strFixture);
    m_strPartName.swap(other.m_strPartName);
    m_strFileName.swap(other.m_strFileName);
    m_strPathName.swap(other.m_strPathName);
    m_strTitle.swap(other.m_strTitle);
    m_strHeaderOptions.swap(other.m_strHeaderOptions);
    m_arCustomText.swap(other.m_arCustomText);
    std::swap(m_bCustomText, other.m_bCustomText);
    m_strHeader2.swap(other.m_strHeader2);
    m_strAudit.swap(other.m_strAudit);
    std::swap(m_nSelectedSource, other.m_nSelectedSource);
    std::swap(m_bModified, other.m_bModified);
}

// ---------------------------------------------------------------------------
// Writing

bool CKM4100TestProgramDocument::WriteProgram(CStringArray &lines,
                                              std::string *overlong,
                                              UnreadableStep *unreadable) const
{
    bool readable = true;
    // The default limit is the longest piece the reader takes in one read; only the first
    // offending line is recorded, and every line is still written.
    auto put = [&](std::string line, size_t limit = kMaxReadPiece) {
        if (readable && line.size() > limit) {
            readable = false;
            if (overlong)
                *overlong = line;
        }
        lines.push_back(std::move(line));
    };

    put(header(Section::Definition));
    put("");
    // The definition's content; the reader only checks that the section has a line.
    put("01");
    put("");
    put(header(Section::Part));
    put("");
    put(m_strPartName);
    put("");
    put(header(Section::Fixture));
    put("");
    put(m_strFixture);
    put("");
    put(header(Section::Schematic));
    put("");
    for (int i = 0; i < m_Fixture.GetSize(); ++i) {
        const CConnection &c = *m_Fixture.GetAt(i);
        // The first field is always written as 1, whatever the connection's flag; side 'L',
        // element 2, name "a1", pin 5 gives "1, L, 2, A1, 5".
        put("1, " + std::string(1, c.m_cSide) + ", " + std::to_string(c.m_nElement) + ", "
            + upper(c.m_strName) + ", " + std::to_string(c.m_nPin));
    }
    put("");
    put(header(Section::Header));
    put("");
    put(m_strHeaderOptions);
    // A string shorter than nine characters (only a file can hold one) has no second line.
    if (m_strHeaderOptions.size() > 8 && m_strHeaderOptions[8] == '1')
        put(m_strHeader2);
    put("");
    put(header(Section::Bins));
    put("");
    put(header(Section::Listing));
    put("");

    // The Audit and Diagnostic lists exist on the KM7100 only: on any other
    // model the first list that holds tests is the whole program.
    const bool allLists = TheApp().m_strTesterType == CTesterModels::kKM7100;
    for (int list = 0; list < CTestContainer::kListCount; ++list) {
        const int count = m_TestContainer.GetCount(list);
        // An empty list is left out with its header; list 0 goes under the Listing header written
        // above.
        if (count == 0)
            continue;
        if (list == 1) {
            put(header(Section::Audit));
            put("");
            put(m_strAudit);
            put("");
        } else if (list == 2) {
            put(header(Section::Diagnostic));
            put("");
        }
        for (int i = 0; i < count; ++i) {
            std::string line;
            m_TestContainer.GetTestLine(i, line, list);
            // A caller asks for this check by passing a record whose list is below 0; only the
            // first unreadable step is recorded, and not after an overlong line.
            if (unreadable && unreadable->list < 0 && readable
                && !m_TestContainer.LineReadsBack(i, line, list)) {
                readable = false;
                *unreadable = {list, i, line};
            }
            put(std::move(line));
        }
        put("");
        if (!allLists)
            break;
    }

    put(header(Section::CustomText));
    put("");
    // The reader treats a flag line containing "TRUE" anywhere as printing the text.
    put(m_bCustomText ? "TRUE" : "FALSE");
    put("");
    for (const std::string &text : m_arCustomText) {
        // A line that stripping empties (";note") is written as the empty
        // line it now is: an empty line would end the section on reading.
        const std::string stripped = CProgramLines::StripLine(text);
        // Custom text lines take the shorter limit.
        put(stripped.empty() ? "*" : stripped, kMaxCustomTextLine);
    }

    // Index 0, "None", yields null, so the section is written only for a real source.
    if (const ExternalSource *source = GetSelectedSource()) {
        put("");
        put(header(Section::ExternalSource));
        put("");
        put(source->ProgramLine());
        put("");
    }
    return readable;
}

// ---------------------------------------------------------------------------
// Reading

bool CKM4100TestProgramDocument::IsAllowedChar(char c)
{
    // The part name's characters in either case, and the line ends of a
    // text of several lines.
    return CPartName::IsTypedCharacter(c) || c == '\r' || c == '\n';
}

char CKM4100TestProgramDocument::FirstRefusedChar(std::string_view text)
{
    // The result is 0 when every character is allowed, so it doubles as a pass/fail flag.
    const auto bad = std::find_if_not(text.begin(), text.end(), IsAllowedChar);
    return bad == text.end() ? 0 : *bad;
}

bool CKM4100TestProgramDocument::CheckNameChars(const std::string &text)
{
    if (const char bad = FirstRefusedChar(text)) {
        ShowMessage(IDS_BAD_NAME_CHAR, MsgIcon::Warning, MsgButtons::Ok, std::string(1, bad));
        return false;
    }
    return true;
}

bool CKM4100TestProgramDocument::OnOpenDocument(const std::string &path)
{
    // The document is emptied before reading, so a failed open leaves nothing half-loaded.
    DeleteContents();
    return LoadProgramFile(path);
}

bool CKM4100TestProgramDocument::LoadProgramFile(const std::string &path)
{
    std::string content;
    switch (fileio::ReadFile(path, content)) {
    case fileio::ReadStatus::NotFound:
        ShowMessage(IDS_FILE_NOT_FOUND, MsgIcon::Error, MsgButtons::Ok, fileio::PathText(path));
        return false;
    case fileio::ReadStatus::Error:
        ShowMessage(IDS_FILE_ERROR, MsgIcon::Error, MsgButtons::Ok, fileio::PathText(path));
        return false;
    case fileio::ReadStatus::Ok:
        break;
    }
    const CStringArray lines = CProgramLines::ReadLinesOfText(content);
    // A file with no lines fails without any message.
    if (lines.empty())
        return false;
    // Set before parsing; a failed parse clears it again through DeleteContents.
    m_strFileName = fileio::PathText(fileio::FileNameOf(path));
    return ParseProgram(lines);
}

bool CKM4100TestProgramDocument::ParseProgram(const CStringArray &lines)
{
    // Per-load state is reset here because DeleteContents leaves it alone.
    m_nSelectedSource = 0;
    m_bTestListFull = false;
    m_arUnreadSchematic.clear();
    struct Flag
    {
        int name;
        bool ok;
    };
    // The external source starts as passed because the section is optional; every other listed
    // section fails the load unless it is read successfully. Custom text has no flag and cannot
    // fail.
    Flag definition{IDS_SECTION_DEFINITION, false}, part{IDS_SECTION_PART, false},
        fixture{IDS_SECTION_FIXTURE, false}, schematic{IDS_SECTION_SCHEMATIC, false},
        header{IDS_SECTION_HEADER, false}, bins{IDS_SECTION_BINS, false},
        tests{IDS_SECTION_TESTS, false}, external{IDS_SECTION_EXTERNAL_SOURCE, true};

    const CProgramLayout layout(lines);
    for (const CProgramLayout::Span &span : layout.Sections()) {
        const Taken taken{lines, layout, span};
        switch (span.section) {
        case Section::Definition:
            definition.ok = readDefinitionSection(taken);
            break;
        case Section::Part:
            part.ok = readPartSection(taken);
            break;
        case Section::Fixture:
            fixture.ok = readFixtureSection(taken);
            break;
        case Section::Schematic:
            readSchematicSection(taken);
            // Bad schematic lines are collected rather than failing the section; numbering is
            // checked after all sections are read.
            schematic.ok = true;
            break;
        case Section::Header:
            header.ok = readHeaderSection(taken);
            break;
        case Section::Bins:
            bins.ok = true;
            break;
        case Section::Listing:
            // Each step section overwrites tests.ok; the break below keeps a failure from being
            // overwritten by a later section.
            tests.ok = readTestSection(taken, 0);
            break;
        case Section::Audit:
            tests.ok = readAuditSection(taken);
            break;
        case Section::Diagnostic:
            tests.ok = readTestSection(taken, 2);
            break;
        case Section::CustomText:
            readCustomTextSection(taken);
            break;
        case Section::ExternalSource:
            external.ok = readExternalSourceSection(taken);
            break;
        }
        // A refused step line ends the reading: no later section is read,
        // and the load fails.
        const bool steps = span.section == Section::Listing || span.section == Section::Audit
                           || span.section == Section::Diagnostic;
        if (steps && !tests.ok)
            break;
    }

    const Flag *flags[]
        = {&definition, &part, &fixture, &schematic, &header, &bins, &tests, &external};
    bool ok = std::all_of(std::begin(flags), std::end(flags), [](const Flag *f) { return f->ok; });
    // The wiring is judged only after every schematic line has been added.
    if (ok && !m_Fixture.IsContiguous()) {
        schematic.ok = false;
        ok = false;
    }
    if (ok) {
        // Views are updated before the messages, so the loaded program shows behind them.
        UpdateAllViews();
        // A schematic line left out is named, never dropped in silence: a
        // save writes the schematic without it.
        if (!m_arUnreadSchematic.empty())
            ShowMessage(IDS_SCHEMATIC_LINES_LEFT_OUT,
                        MsgIcon::Warning,
                        MsgButtons::Ok,
                        unreadSchematicText());
        // Nor are the lines after the custom text, which its first empty
        // line ends, or a line of it that holds only a comment: what follows
        // is read only when it is the external source's header.
        if (const std::string line = firstUnreadAfterCustomText(lines, layout); !line.empty())
            ShowMessage(IDS_UNREAD_AFTER_CUSTOM_TEXT, MsgIcon::Warning, MsgButtons::Ok, line);
        // A failed program check only warns; the load still succeeds.
        if (!CheckProgram())
            ShowMessage(IDS_PROGRAM_CHECK_FAILED, MsgIcon::Warning);
        m_bLoaded = true;
        return true;
    }

    DeleteContents();
    int failed = IDS_SECTION_DEFINITION;
    // Every failing flag overwrites `failed`, so the last one in the array's order is reported;
    // with part and tests both failing, tests is named.
    for (const Flag *f : flags) {
        if (!f->ok)
            failed = f->name;
    }
    std::string why = "- " + LoadString(failed);
    // m_bTestListFull explains a step refused because its list had reached its limit.
    if (failed == IDS_SECTION_TESTS && m_bTestListFull)
        why += "\n"
               + SafeFormat(LoadString(IDS_TEST_LIST_FULL),
                            {Arg(CTestContainer::kMaxTestsPerList)});
    if (failed == IDS_SECTION_SCHEMATIC && !m_arUnreadSchematic.empty())
        why += "\n"
               + SafeFormat(LoadString(IDS_SCHEMATIC_LINES_UNREAD), {Arg(unreadSchematicText())});
    ShowMessage(IDS_SECTION_FAILED, MsgIcon::Error, MsgButtons::Ok, why);
    return false;
}

std::vector<std::string_view> CKM4100TestProgramDocument::Taken::Lines(
    CProgramLayout::Line what) const
{
    std::vector<std::string_view> taken;
    // Only lines inside the span, after its header, that the layout classified as `what`.
    for (size_t i = span.header + 1; i < span.end; ++i) {
        if (layout.What(i) == what)
            taken.push_back(lines[i]);
    }
    return taken;
}

bool CKM4100TestProgramDocument::readDefinitionSection(const Taken &taken)
{
    // Its content is not interpreted: "01" is never compared.
    return !taken.Lines(CProgramLayout::Line::Definition).empty();
}

bool CKM4100TestProgramDocument::readPartSection(const Taken &taken)
{
    // None when the section is empty, or holds more than one line.
    const auto name = taken.Lines(CProgramLayout::Line::PartName);
    if (name.empty())
        return false;
    m_strPartName = name.front();
    return true;
}

bool CKM4100TestProgramDocument::readFixtureSection(const Taken &taken)
{
    // Extra lines fail the section.
    if (!taken.Lines(CProgramLayout::Line::Surplus).empty())
        return false;
    // An empty fixture line is one.
    const auto fixture = taken.Lines(CProgramLayout::Line::FixtureLine);
    if (!fixture.empty())
        m_strFixture = fixture.front();
    return true;
}

void CKM4100TestProgramDocument::readSchematicSection(const Taken &taken)
{
    for (const std::string_view line : taken.Lines(CProgramLayout::Line::SchematicLine)) {
        // Unread lines are kept as they stand so the messages can quote them.
        if (!readSchematicLine(std::string(line)))
            m_arUnreadSchematic.emplace_back(line);
    }
}

bool CKM4100TestProgramDocument::readSchematicLine(const std::string &line)
{
    CConnection c;
    if (!CProgramLines::ReadConnection(line, c))
        return false;
    m_Fixture.AddConnection(c.m_nElement, c.m_strName, c.m_cSide, c.m_nPin, c.m_nFlag);
    return true;
}

std::string CKM4100TestProgramDocument::unreadSchematicText() const
{
    // A file of many bad lines names the first few; the user knows then
    // where to look.
    constexpr size_t kShown = 10;
    std::string text;
    // At most ten lines, joined by line ends, and "..." when there are more.
    for (size_t i = 0; i < m_arUnreadSchematic.size() && i < kShown; ++i)
        text += (i > 0 ? "\n" : "") + m_arUnreadSchematic[i];
    if (m_arUnreadSchematic.size() > kShown)
        text += "\n...";
    return text;
}

bool CKM4100TestProgramDocument::readHeaderSection(const Taken &taken)
{
    const auto options = taken.Lines(CProgramLayout::Line::HeaderOptions);
    const auto second = taken.Lines(CProgramLayout::Line::SecondHeader);
    // The first options line is used; for the second header the last one is used, with the default
    // when there is none. Without an options line the section fails.
    m_strHeaderOptions = options.empty() ? std::string() : std::string(options.front());
    m_strHeader2 = second.empty() ? std::string(kDefaultHeader2) : std::string(second.back());
    return !options.empty();
}

bool CKM4100TestProgramDocument::readTestSection(const Taken &taken, int list)
{
    for (const std::string_view line : taken.Lines(CProgramLayout::Line::Step)) {
        // Set before the attempt, so a refusal at the limit can be explained in the failure
        // message.
        if (m_TestContainer.GetCount(list) >= CTestContainer::kMaxTestsPerList)
            m_bTestListFull = true;
        if (!addTestFromLine(std::string(line), list))
            return false;
    }
    return true;
}

bool CKM4100TestProgramDocument::readAuditSection(const Taken &taken)
{
    const auto parameter = taken.Lines(CProgramLayout::Line::AuditParameter);
    // None: the program ends before the audit parameter line, cut short.
    if (parameter.empty())
        return false;
    m_strAudit = parameter.front();
    // The steps after the parameter line go to list 1.
    return readTestSection(taken, 1);
}

bool CKM4100TestProgramDocument::addTestFromLine(const std::string &line, int list)
{
    // The keyword picks the test type; the whole line carries its values.
    return m_TestContainer.AddTestFromLine(keywordOf(line), line, list);
}

std::unique_ptr<CTestObject> CKM4100TestProgramDocument::ReadStep(const std::string &line)
{
    // Parses a single line on its own without adding it to the program; null for an unknown
    // keyword or a line the step refuses.
    std::unique_ptr<CTestObject> step = CTestContainer::CreateTestObject(keywordOf(line));
    if (!step || !step->ReadLine(line))
        return nullptr;
    return step;
}

void CKM4100TestProgramDocument::readCustomTextSection(const Taken &taken)
{
    const auto flag = taken.Lines(CProgramLayout::Line::CustomTextFlag);
    // A line holding both words prints the text.
    m_bCustomText = !flag.empty() && flag.front().find("TRUE") != std::string_view::npos;
    m_arCustomText.clear();
    for (const std::string_view line : taken.Lines(CProgramLayout::Line::CustomText))
        m_arCustomText.push_back(line == "*" ? std::string() : std::string(line));
}

bool CKM4100TestProgramDocument::readExternalSourceSection(const Taken &taken)
{
    bool ok = false;
    // Each source line is merged in turn; the last line decides the result and the selection. A
    // section with no source line fails.
    for (const std::string_view text : taken.Lines(CProgramLayout::Line::Source)) {
        std::string line(text);
        // An older program line ends after the four values: a current drive of 20.
        if (std::count(line.begin(), line.end(), ',') == 5)
            line += ",C,20";
        // Program lines are parsed in the eight-field form, which never sets enabled.
        ok = MergeExternalSource(line, 8);
    }
    return ok;
}

// ---------------------------------------------------------------------------
// External sources

std::string CKM4100TestProgramDocument::SourceKey(int n)
{
    return "Source" + std::to_string(n);
}

const ExternalSource *CKM4100TestProgramDocument::GetSelectedSource() const
{
    if (m_nSelectedSource <= 0 || m_nSelectedSource >= static_cast<int>(m_arExternalSources.size()))
        return nullptr;
    return m_arExternalSources[static_cast<size_t>(m_nSelectedSource)].get();
}

bool CKM4100TestProgramDocument::ParseExternalSourceLine(const std::string &line,
                                                         ExternalSource &record,
                                                         int fieldCount)
{
    CStringArray pieces;
    // Splits at every comma, keeping empty pieces: "a,,b" gives three pieces.
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        pieces.push_back(
            line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // The name, type, four values, drive letter and one number are always read.
    if (pieces.size() < 8 || pieces[6].empty())
        return false;
    const char drive = pieces[6][0];
    const bool tenFields = fieldCount >= 10;
    // The ten-field settings form needs a ninth piece for drive 'C': the divisor, then value C.
    if (tenFields && drive == 'C' && pieces.size() < 9)
        return false;

    ExternalSource s;
    s.m_strName = pieces[0];
    s.m_bEnabled = false;
    s.m_nType = leadingInt(pieces[1]);
    s.m_fValue1 = static_cast<float>(clocale::atof(pieces[2]));
    s.m_fValue2 = static_cast<float>(clocale::atof(pieces[3]));
    s.m_fValue3 = static_cast<float>(clocale::atof(pieces[4]));
    s.m_fValue4 = static_cast<float>(clocale::atof(pieces[5]));
    s.m_cDrive = drive;
    const float number = static_cast<float>(clocale::atof(pieces[7]));
    if (drive == 'C') {
        if (tenFields) {
            s.m_fDivisor = number;
            s.m_fValueC = static_cast<float>(clocale::atof(pieces[8]));
        } else {
            // A program line carries the effective value only.
            s.m_fDivisor = 1.0f;
            s.m_fValueC = number;
        }
    } else {
        s.m_fValue = number;
    }
    // Only the settings form carries enabled: an empty tenth piece or one not starting with '0'
    // enables the source.
    if (tenFields && pieces.size() > 9)
        s.m_bEnabled = pieces[9].empty() || pieces[9][0] != '0';
    record = s;
    return true;
}

bool CKM4100TestProgramDocument::AddExternalSource(const std::string &line, int fieldCount)
{
    auto source = std::make_unique<ExternalSource>();
    if (!ParseExternalSourceLine(line, *source, fieldCount))
        return false;
    m_arExternalSources.push_back(std::move(source));
    return true;
}

bool CKM4100TestProgramDocument::MergeExternalSource(const std::string &line, int fieldCount)
{
    ExternalSource loaded;
    if (!ParseExternalSourceLine(line, loaded, fieldCount))
        return false;

    size_t i = 0;
    while (i < m_arExternalSources.size()) {
        const ExternalSource &stored = *m_arExternalSources[i];
        // Sources are matched by exact name; none with the name falls through to adding a new one.
        if (stored.m_strName != loaded.m_strName) {
            ++i;
            continue;
        }
        // A name matching entry 0 ("None") or an equal stored source selects that entry; index 0
        // then gives no selected source.
        if (i == 0 || stored.SameAs(loaded)) {
            m_nSelectedSource = static_cast<int>(i);
            return true;
        }
        // Let the loaded program show behind the question.
        if (m_Fixture.IsContiguous())
            UpdateAllViews();
        const int result
            = Dialogs().ResolveExternalSourceConflict(loaded, static_cast<int>(i), *this);
        // Kept: the stored source now equals the loaded one. Picked: the
        // loaded record is a copy of the chosen source. Asked again otherwise.
        if (result != IDocumentDialogs::kKeepLoadedSource)
            i = 0;
    }

    // The line is parsed again into a new entry appended to the list, then written to the settings
    // file in its form without enabled.
    if (!AddExternalSource(line, fieldCount))
        return false;
    const int n = static_cast<int>(m_arExternalSources.size()) - 1;
    profile::WriteString(SettingsPath(),
                         kSourcesSection,
                         SourceKey(SourceKeyNumber(n)),
                         m_arExternalSources.back()->SettingsEntry(false));
    m_nSelectedSource = n;
    return true;
}

const std::string &CKM4100TestProgramDocument::SettingsPath() const
{
    return TheApp().m_strIniPath;
}

bool CKM4100TestProgramDocument::StoreExternalSource(int index, const ExternalSource &source)
{
    const int count = static_cast<int>(m_arExternalSources.size());
    if (index < 1 || index > count)
        return false;
    // An index one past the end appends; anything else replaces the source in place.
    if (index == count)
        m_arExternalSources.push_back(std::make_unique<ExternalSource>(source));
    else
        *m_arExternalSources[static_cast<size_t>(index)] = source;
    // The list has already changed when the settings write fails; only the write's result is
    // returned.
    return profile::WriteString(SettingsPath(),
                                kSourcesSection,
                                SourceKey(SourceKeyNumber(index)),
                                source.SettingsEntry(true));
}

int CKM4100TestProgramDocument::SourceKeyNumber(int index) const
{
    // Writing source n under key n would overwrite an entry that the
    // loading skipped, or the one after it.
    int key = index;
    for (const int unread : m_arUnreadSourceKeys) {
        if (unread <= key)
            ++key;
    }
    return key;
}

bool CKM4100TestProgramDocument::RemoveExternalSource(int index)
{
    const int count = static_cast<int>(m_arExternalSources.size());
    if (index < 1 || index >= count)
        return false;
    // Both keys are worked out before the erase changes the count.
    const int removed = SourceKeyNumber(index);
    const int end = SourceKeyNumber(count);
    m_arExternalSources.erase(m_arExternalSources.begin() + index);
    // What the settings file holds at most per key, as a fixed buffer took it.
    constexpr size_t kEntrySize = 200;
    const std::string &ini = SettingsPath();
    int b = removed;
    // Each later key's entry moves down one key; with no unread keys and four sources, removing
    // index 2 copies key 3 to 2 and key 4 to 3, then writes "none" to key 4.
    for (; b + 1 < end; ++b) {
        const std::string next
            = profile::GetString(ini, kSourcesSection, SourceKey(b + 1), "none", kEntrySize);
        // A "none" entry, which is also the default for a missing key, is not copied, so key b
        // keeps what it held.
        if (next != "none")
            profile::WriteString(ini, kSourcesSection, SourceKey(b), next);
    }
    profile::WriteString(ini, kSourcesSection, SourceKey(b), "none");
    // Unread keys above the removed one move down with the entries.
    for (int &unread : m_arUnreadSourceKeys) {
        if (unread > removed)
            --unread;
    }
    return true;
}
