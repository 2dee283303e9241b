#include "ProgramPagination.h"

#include "TestContainer.h"

namespace programpagination {

// The lines of a listing text as they are printed: the text up to each line
// feed, and what follows the last one (usually nothing).
std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t lf = text.find('\n', start);
        if (lf == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, lf - start));
        start = lf + 1;
    }
}

} // namespace programpagination

int CProgramPagination::CountLines(const std::string &text)
{
    int count = 1;
    for (char c : text) {
        if (c == '\n')
            ++count;
    }
    return count;
}

const CProgramPagination::Page *CProgramPagination::GetPage(int number) const
{
    if (number < 1 || number > PageCount())
        return nullptr;
    return &m_pages[static_cast<size_t>(number - 1)];
}

void CProgramPagination::startPage()
{
    Page page;
    page.number = PageCount() + 1;
    if (!m_pages.empty()) {
        m_pages.back().continued = true;
        page.firstTest = page.endTest = m_pages.back().endTest;
    }
    m_pages.push_back(page);
    m_nBudget = page.number == 2 ? kReservedLines : 1;
    m_fY = page.number == 2 ? kDataPageTop : kPageTop;
}

void CProgramPagination::Paginate(const CTestContainer &tests)
{
    m_pages.clear();
    startPage(); // the schematic
    startPage(); // the program data and the first tests
    int sequence = 0;
    for (int list = 0; list < CTestContainer::kListCount; ++list) {
        const int count = tests.GetCount(list);
        for (int position = 0; position < count; ++position) {
            std::string text;
            tests.GetTestListing(position, text, list);
            addTest(sequence++, list, position == 0, text);
        }
    }
}

void CProgramPagination::addTest(int sequence, int list, bool firstOfList, const std::string &text)
{
    const std::vector<std::string> pieces = programpagination::splitLines(text);
    const int count = static_cast<int>(pieces.size());
    const int perPage = kFullPage - 1 - 1; // what a page that starts with this test holds
    if (m_nBudget + count >= kFullPage) {
        // Does not fit: the next page. A test that fits no page starts at
        // the top of a page of its own and runs on over as many as it needs.
        const bool freshPage
            = m_pages.back().number > 2 && m_pages.back().firstTest == m_pages.back().endTest;
        if (count <= perPage || !freshPage)
            startPage();
    }
    Page *page = &m_pages.back();
    if (page->firstTest == page->endTest)
        page->firstTest = sequence;
    if (firstOfList) {
        Line title;
        title.kind = Line::ListTitle;
        title.list = list;
        title.test = sequence;
        title.y = m_fY;
        page->lines.push_back(title);
        m_fY += kTitleStep;
    }
    size_t from = 0;
    while (count - static_cast<int>(from) > perPage) {
        addPieces(sequence, list, pieces, from, from + perPage);
        from += perPage;
        m_pages.back().endTest = sequence + 1;
        startPage();
        m_pages.back().firstTest = sequence;
    }
    addPieces(sequence, list, pieces, from, pieces.size());
    m_nBudget += static_cast<int>(pieces.size() - from);

    Line separator;
    separator.kind = Line::Separator;
    separator.list = list;
    separator.test = sequence;
    m_fY += kSeparatorHalf;
    separator.y = m_fY;
    m_fY += kSeparatorHalf;
    m_pages.back().lines.push_back(separator);
    m_pages.back().endTest = sequence + 1;
}

void CProgramPagination::addPieces(
    int sequence, int list, const std::vector<std::string> &pieces, size_t from, size_t to)
{
    Page &page = m_pages.back();
    for (size_t i = from; i < to; ++i) {
        Line line;
        line.kind = i == 0 ? Line::FirstLine : Line::TextLine;
        line.list = list;
        line.test = sequence;
        line.y = m_fY;
        line.text = pieces[i];
        page.lines.push_back(line);
        // The text after the last line feed takes no step of its own.
        if (i + 1 < pieces.size())
            m_fY += kLineStep;
    }
}
