#pragma once

#include "TestStartEnd.h"

#include <string>
#include <vector>

// Which lines of a listing box belong to which test, and the keyword of each
// listed test. A listing box holds text lines; this map lets it act as a list
// of tests. It knows nothing of widgets.
//
// Keywords are copies: a test may be deleted while its box still shows it,
// and the box must never point into a step that is gone.
class CTestStartEndList
{
public:
    // Forgets every test, line and keyword.
    void Clear();

    // Appends a test of `textLines` lines plus its separator line; returns
    // its range.
    CTestStartEnd AddTest(int textLines);

    // The index of the test that holds `line`; -1 for a negative line and
    // the number of tests for a line below every test. The range of the test
    // found (or of the last test walked) is kept for LocatedRange().
    int TestIndexOfLine(int line);
    const CTestStartEnd &LocatedRange() const { return m_located; }

    int GetTestCount() const { return static_cast<int>(m_ranges.size()); }
    // Lines of every test, separators included.
    int GetLineCount() const { return m_nLines; }
    // The range of test `index`; a zero range when there is no such test.
    CTestStartEnd GetRange(int index) const;

    // The keyword of test `index` is answered only while the box holds at
    // least index + 1 lines, as the box keeps it with its line `index`.
    void SetKeyword(int index, const std::string &keyword);
    // Empty when none is kept for `index`.
    std::string GetKeyword(int index) const;
    bool HasKeyword(int index) const;

private:
    std::vector<CTestStartEnd> m_ranges;
    std::vector<std::string> m_keywords;
    std::vector<bool> m_hasKeyword;
    CTestStartEnd m_located;
    int m_nLines = 0;
};
