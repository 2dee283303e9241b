#pragma once

#include "TestObject.h"
#include "TesterLimits.h"

#include <memory>
#include <string>
#include <vector>

// The document's store of test steps: the tester-range table, three ordered
// lists that own their steps (0 Listing, 1 Audit, 2 Diagnostic) and, per
// list, the log of removed positions that keeps a trailing BIN step aligned.
//
// Positions and list numbers are checked everywhere: an operation on a
// position or list that does not exist does nothing and reports it (null,
// false, an empty text), so a stale index can never crash the program.
class CTestContainer
{
public:
    static constexpr int kListCount = 3;
    // A position is listed with at most three digits.
    static constexpr int kMaxTestsPerList = 999;

    CTestContainer() = default;
    ~CTestContainer();
    CTestContainer(const CTestContainer &) = delete;
    CTestContainer &operator=(const CTestContainer &) = delete;

    // A new, empty step for one of the 53 keywords (exact, case-sensitive); null otherwise.
    static std::unique_ptr<CTestObject> CreateTestObject(const std::string &keyword);
    // The keywords of the factory, in its order.
    static std::vector<std::string> FactoryKeywords();

    // Creates the step for `keyword`, lets it read `line` and appends it to
    // `list`; false (nothing added) for an unknown keyword, a refused line or
    // a full list.
    bool AddTestFromLine(const std::string &keyword, const std::string &line, int list);
    // Appends or inserts a step made elsewhere (the program pane); false when
    // the list is full or the position does not exist.
    bool AddTest(std::unique_ptr<CTestObject> step, int list);
    bool InsertTest(int position, std::unique_ptr<CTestObject> step, int list);

    bool GetTestLine(int position, std::string &line, int list) const;
    // True when `line`, the step's own line, is read back by a new step of
    // its type (which knows the steps before it, as on loading) and written
    // again unchanged: a line that fails would not open again.
    bool LineReadsBack(int position, const std::string &line, int list) const;
    bool GetTestListing(int position, std::string &out, int list) const;
    int GetCount(int list) const;
    int GetTotalCount() const;
    // The step at (position, list), or null when there is none.
    CTestObject *GetTest(int position, int list) const;
    float GetTestFrequency(int position, int list) const;
    std::string GetTestKeyword(int position, int list) const;

    // Deletes every step of the three lists; the logs stay as they are.
    void DeleteAllTests();
    // Exchanges the steps of the three lists and their logs with `other`'s;
    // the tester-range tables stay where they are.
    void SwapTests(CTestContainer &other);
    // Removes one step, and a TRIM step that then stands at its place.
    bool RemoveTest(int position, int list);

    // Brings a trailing BIN step in line with the removals logged since the
    // last call, as the program pane does when it refills a list: each logged
    // position, in order, removes that entry of the step's bins. A BIN step
    // left alone in its list is deleted. The log is emptied, and the step's
    // test names are rebuilt from the steps now before it.
    void ApplyRemovedLog(int list);
    // The removed-position log of a list, and emptying it (the program pane).
    const std::vector<std::string> &RemovedLog(int list) const;
    void ClearRemovedLog(int list);

    CTesterLimits m_Limits;

private:
    bool validList(int list) const { return list >= 0 && list < kListCount; }
    bool removeOne(int position, int list);
    // A BIN step learns the keywords of the first `count` steps of `list`.
    void setBinTestNames(CTestObject &step, int list, size_t count) const;

    std::vector<std::string> m_arRemoved[kListCount];
    std::vector<std::unique_ptr<CTestObject>> m_arTests[kListCount];
};
