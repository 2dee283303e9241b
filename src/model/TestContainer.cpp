/*
 * Keeps the document's steps in three lists that own them, and keeps a BIN step at the end of a
 * list in step with the removals before it. Steps come in through AddTestFromLine, which creates a
 * step by keyword, gives a BIN step the keywords of the steps before it and then lets it read its
 * line, or ready-made through AddTest and InsertTest. Every entry checks the list number and the
 * per-list cap. RemoveTest writes each removed position into the list's log, and ApplyRemovedLog
 * later replays that log on a trailing BIN step and empties it. LineReadsBack builds a step again
 * from its own line, the way loading does.
 */
#include "TestContainer.h"

#include "BINTestObject.h"
#include "FieldScanner.h"
#include "KeywordTable.h"

#include <cstdlib>
#include <string_view>

CTestContainer::~CTestContainer()
{
    // Clearing the lists destroys every step, since each list holds its steps through unique_ptr.
    DeleteAllTests();
}

bool CTestContainer::AddTestFromLine(const std::string &keyword, const std::string &line, int list)
{
    // Checked before anything is created, so a list number outside 0..2 or a list already at 999
    // steps refuses without building a step.
    if (!validList(list) || GetCount(list) >= kMaxTestsPerList)
        return false;
    std::unique_ptr<CTestObject> step = CreateTestObject(keyword);
    if (!step)
        return false;
    // A BIN step sorts the tests before it: it learns their keywords first.
    setBinTestNames(*step, list, m_arTests[list].size());
    // The step is appended only after its line was read; when the line is refused the list is
    // unchanged and the new step is freed as it leaves scope.
    if (!step->ReadLine(line))
        return false;
    m_arTests[list].push_back(std::move(step));
    return true;
}

void CTestContainer::setBinTestNames(CTestObject &step, int list, size_t count) const
{
    // Any other step type is left as it is; a BIN step's names are cleared first, so a second call
    // replaces them rather than adding to them.
    auto *bin = dynamic_cast<CBINTestObject *>(&step);
    if (!bin)
        return;
    bin->m_arTestNames.clear();
    // The count is also capped at the list's size, so only steps that exist are named.
    for (size_t i = 0; i < count && i < m_arTests[list].size(); ++i)
        bin->m_arTestNames.push_back(m_arTests[list][i]->m_strKeyword);
}

bool CTestContainer::LineReadsBack(int position, const std::string &line, int list) const
{
    // A position without a step fails before the line is looked at.
    if (!GetTest(position, list))
        return false;
    // What the file reader would do with it: a comment sign, a bracket or a
    // line end cuts or ends the line, and the keyword is its first token.
    if (line.find_first_of(std::string_view(";[]\r\n\0", 6)) != std::string::npos)
        return false;
    std::string keyword;
    // The format takes at most 15 characters up to a space, tab or comma; the line fails unless
    // exactly that one field was scanned.
    if (ScanFields(line, "%15[^ \t,]", {&keyword}) != 1)
        return false;
    std::unique_ptr<CTestObject> copy = CreateTestObject(keyword);
    if (!copy)
        return false;
    // The copy learns only the keywords of the steps before `position`, just as it would while the
    // file is loaded, so a BIN line is read against the same names.
    setBinTestNames(*copy, list, static_cast<size_t>(position));
    if (!copy->ReadLine(line))
        return false;
    std::string again;
    copy->WriteLine(again);
    // Any field the step drops or formats differently on writing makes the texts differ, and the
    // line counts as not reading back.
    return again == line;
}

bool CTestContainer::AddTest(std::unique_ptr<CTestObject> step, int list)
{
    if (!step || !validList(list) || GetCount(list) >= kMaxTestsPerList)
        return false;
    m_arTests[list].push_back(std::move(step));
    return true;
}

bool CTestContainer::InsertTest(int position, std::unique_ptr<CTestObject> step, int list)
{
    // A position equal to the count appends at the end; a full list refuses even a valid position.
    if (!step || !validList(list) || GetCount(list) >= kMaxTestsPerList || position < 0
        || position > GetCount(list))
        return false;
    m_arTests[list].insert(m_arTests[list].begin() + position, std::move(step));
    return true;
}

bool CTestContainer::GetTestLine(int position, std::string &line, int list) const
{
    // Cleared first, so a missing step leaves an empty line.
    line.clear();
    const CTestObject *step = GetTest(position, list);
    if (!step)
        return false;
    step->WriteLine(line);
    return true;
}

bool CTestContainer::GetTestListing(int position, std::string &out, int list) const
{
    out.clear();
    const CTestObject *step = GetTest(position, list);
    if (!step)
        return false;
    step->GetListing(position, out);
    return true;
}

int CTestContainer::GetCount(int list) const
{
    // A list number outside 0..2 counts as empty, and so GetTest finds nothing in it.
    return validList(list) ? static_cast<int>(m_arTests[list].size()) : 0;
}

int CTestContainer::GetTotalCount() const
{
    int total = 0;
    for (const auto &tests : m_arTests)
        total += static_cast<int>(tests.size());
    return total;
}

CTestObject *CTestContainer::GetTest(int position, int list) const
{
    // The pointer stays owned by the list and is valid only until that step is removed, or the
    // lists are cleared or swapped.
    if (!validList(list) || position < 0 || position >= GetCount(list))
        return nullptr;
    return m_arTests[list][static_cast<size_t>(position)].get();
}

float CTestContainer::GetTestFrequency(int position, int list) const
{
    const CTestObject *step = GetTest(position, list);
    return step ? step->GetFrequency() : 0.0f;
}

std::string CTestContainer::GetTestKeyword(int position, int list) const
{
    const CTestObject *step = GetTest(position, list);
    return step ? std::string(step->GetKeyword()) : std::string();
}

void CTestContainer::DeleteAllTests()
{
    for (auto &tests : m_arTests)
        tests.clear();
}

void CTestContainer::SwapTests(CTestContainer &other)
{
    // Each list's log moves with its steps, so a later ApplyRemovedLog replays the removals made
    // to those same steps.
    for (int list = 0; list < kListCount; ++list) {
        m_arTests[list].swap(other.m_arTests[list]);
        m_arRemoved[list].swap(other.m_arRemoved[list]);
    }
}

bool CTestContainer::removeOne(int position, int list)
{
    if (!GetTest(position, list))
        return false;
    // The position is logged as it stood at the moment of removal: removing position 2 twice logs
    // "2" and "2", which were the steps at 2 and 3 before either removal.
    m_arRemoved[list].push_back(std::to_string(position));
    m_arTests[list].erase(m_arTests[list].begin() + position);
    return true;
}

bool CTestContainer::RemoveTest(int position, int list)
{
    if (!removeOne(position, list))
        return false;
    // A TRIM step belongs to the step before it and goes with it.
    const CTestObject *next = GetTest(position, list);
    // The step that followed now stands at `position`; when it is a TRIM step it is removed and
    // logged as well, so removing step 4 before a TRIM logs "4" twice.
    if (next && next->m_strKeyword == "TRIM")
        removeOne(position, list);
    return true;
}

const std::vector<std::string> &CTestContainer::RemovedLog(int list) const
{
    // A function-local static, so the reference returned for a bad list number stays valid.
    static const std::vector<std::string> empty;
    return validList(list) ? m_arRemoved[list] : empty;
}

void CTestContainer::ClearRemovedLog(int list)
{
    if (validList(list))
        m_arRemoved[list].clear();
}

void CTestContainer::ApplyRemovedLog(int list)
{
    if (!validList(list))
        return;
    auto &tests = m_arTests[list];
    // Only the last step of the list is looked at.
    auto *bin = tests.empty() ? nullptr : dynamic_cast<CBINTestObject *>(tests.back().get());
    if (bin && tests.size() == 1) {
        tests.clear();
    } else if (bin) {
        for (const std::string &logged : m_arRemoved[list]) {
            // Entries are applied in log order, each to the bins already shortened by the entries
            // before it, matching how the positions were logged while the list shrank; a position
            // past the last bin is skipped.
            const long position = std::strtol(logged.c_str(), nullptr, 10);
            if (position >= 0 && static_cast<size_t>(position) < bin->m_arBins.size())
                bin->m_arBins.erase(bin->m_arBins.begin() + position);
        }
        // The names must follow the bins, or the next listing would take the
        // step for out of date and reset every bin.
        setBinTestNames(*bin, list, tests.size() - 1);
    }
    // The log is emptied in every case, including when the list has no trailing BIN step.
    m_arRemoved[list].clear();
}

std::unique_ptr<CTestObject> CTestContainer::CreateTestObject(const std::string &keyword)
{
    // The step comes from CKeywordTable.
    return CKeywordTable::Create(keyword);
}

std::vector<std::string> CTestContainer::FactoryKeywords()
{
    std::vector<std::string> keywords;
    // One keyword per row, in the order of CKeywordTable::kRows.
    for (const KeywordRow &row : CKeywordTable::kRows)
        keywords.emplace_back(row.keyword);
    return keywords;
}
