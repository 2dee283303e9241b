#include "TestStartEndList.h"

#include <algorithm>

void CTestStartEndList::Clear()
{
    m_ranges.clear();
    m_keywords.clear();
    m_hasKeyword.clear();
    m_located = {};
    m_nLines = 0;
}

CTestStartEnd CTestStartEndList::AddTest(int textLines)
{
    const int start = m_ranges.empty() ? 0 : m_ranges.back().m_nEnd + 1;
    const CTestStartEnd range{start, start + std::max(textLines, 0)};
    m_ranges.push_back(range);
    m_nLines = range.m_nEnd + 1;
    return range;
}

int CTestStartEndList::TestIndexOfLine(int line)
{
    // The ranges follow each other without gaps, so the first range that
    // ends at or after the line holds it; a binary search keeps the 999-test
    // list quick on every click.
    const auto it = std::lower_bound(m_ranges.begin(),
                                     m_ranges.end(),
                                     line,
                                     [](const CTestStartEnd &r, int l) { return r.m_nEnd < l; });
    if (it != m_ranges.end() && it->m_nStart <= line) {
        m_located = *it;
        return static_cast<int>(it - m_ranges.begin());
    }
    // Every range was walked without a match: the last one stays located.
    if (!m_ranges.empty())
        m_located = m_ranges.back();
    return line < 0 ? -1 : static_cast<int>(m_ranges.size());
}

CTestStartEnd CTestStartEndList::GetRange(int index) const
{
    if (index < 0 || index >= GetTestCount())
        return {};
    return m_ranges[static_cast<size_t>(index)];
}

void CTestStartEndList::SetKeyword(int index, const std::string &keyword)
{
    if (index < 0 || index >= m_nLines)
        return;
    const auto size = static_cast<size_t>(index) + 1;
    if (m_keywords.size() < size) {
        m_keywords.resize(size);
        m_hasKeyword.resize(size, false);
    }
    m_keywords[static_cast<size_t>(index)] = keyword;
    m_hasKeyword[static_cast<size_t>(index)] = true;
}

bool CTestStartEndList::HasKeyword(int index) const
{
    return index >= 0 && index < m_nLines && static_cast<size_t>(index) < m_hasKeyword.size()
           && m_hasKeyword[static_cast<size_t>(index)];
}

std::string CTestStartEndList::GetKeyword(int index) const
{
    return HasKeyword(index) ? m_keywords[static_cast<size_t>(index)] : std::string();
}
