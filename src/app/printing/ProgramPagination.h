#pragma once

#include <string>
#include <vector>

class CTestContainer;

// The pages of a printed test program, worked out before anything is drawn.
//
// Page 1 holds the schematic, page 2 the program data block and the first
// tests, every further page the tests that follow. The tests of the Listing,
// Audit and Diagnostic lists are numbered in one sequence and never split
// between lists. A page is counted in lines: each test costs one line plus
// one per line feed of its listing text, page 2 starts with 25 lines spent
// on the data block, and a page is full when its count would reach 57.
//
// A test whose listing alone is longer than a page is cut into pieces that
// fill a page each, so every program ends in a finite number of pages.
//
// Positions are in millimetres from the top of the paper.
class CProgramPagination
{
public:
    static constexpr int kReservedLines = 25; // page 2's program data block
    static constexpr int kFullPage = 57;      // a count that reaches this does not fit
    static constexpr double kLineStep = 3.8805556;
    static constexpr double kTitleStep = 6.35;
    static constexpr double kSeparatorHalf = 1.7638888;
    static constexpr double kDataPageTop = 133.70555; // first listing line of page 2
    static constexpr double kPageTop = 37.705555;     // first listing line of pages 3 on

    struct Line
    {
        enum Kind {
            ListTitle, // the list's title (Listing, Audit, Diagnostic); `list` says which
            FirstLine, // the test's first line, in bold
            TextLine,  // a further line of the test
            Separator, // the dotted line after a test
        };
        Kind kind = TextLine;
        int list = 0;
        int test = 0; // sequence number over the three lists
        double y = 0; // top of the text, or the height of the dotted line
        std::string text;
    };

    struct Page
    {
        int number = 0;
        // Tests printed on this page, by sequence number: first .. end - 1.
        // A test cut over several pages counts on each of them.
        int firstTest = 0;
        int endTest = 0;
        bool continued = false; // not the last page: ends with ">>>"
        std::vector<Line> lines;
    };

    // Works out the pages of the tests of `tests`.
    void Paginate(const CTestContainer &tests);

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    // Page 1 .. PageCount(); null outside.
    const Page *GetPage(int number) const;
    const std::vector<Page> &Pages() const { return m_pages; }

    // How many lines a listing text counts: one, plus one per line feed.
    static int CountLines(const std::string &text);

private:
    void startPage();
    void addTest(int sequence, int list, bool firstOfList, const std::string &text);
    void addPieces(
        int sequence, int list, const std::vector<std::string> &pieces, size_t from, size_t to);

    std::vector<Page> m_pages;
    int m_nBudget = 0;
    double m_fY = 0;
};
