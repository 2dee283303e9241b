// The pages of a printed program, worked out without a printer.
#include "ProgramPagination.h"

#include "PrintTestSupport.h"
#include "QtTestMain.h"
#include "TestContainer.h"
#include "TestEnvironment.h"

#include <QtTest>

#include <fstream>

using printtest::AddSteps;
using Line = CProgramPagination::Line;

namespace programpaginationtest {

// The sequence numbers of the tests whose first line a page shows.
QList<int> firstLinesOn(const CProgramPagination &pages, int page)
{
    // GetPage is dereferenced unchecked, so page must lie in 1..PageCount(); outside that range it
    // returns null, as the empty-program test shows.
    QList<int> tests;
    // The test field of a FirstLine is that test's zero-based sequence number across the whole
    // program, so the result lists the tests that start on this page in page order.
    for (const Line &line : pages.GetPage(page)->lines) {
        if (line.kind == Line::FirstLine)
            tests.append(line.test);
    }
    return tests;
}

} // namespace programpaginationtest

class ProgramPaginationTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every other slot; if the English environment fails to load, the whole run
    // stops here.
    void initTestCase() { QVERIFY(testenv::LoadEnglish()); }

    // Even with no tests there are two pages: page 1 is marked continued, and page 2 is the last
    // page with no lines and an endTest of 0.
    void anEmptyProgramHasTheSchematicAndTheDataPage()
    {
        CTestContainer tests;
        CProgramPagination pages;
        pages.Paginate(tests);
        QCOMPARE(pages.PageCount(), 2);
        QVERIFY(pages.GetPage(1)->continued);
        QVERIFY(!pages.GetPage(2)->continued);
        QVERIFY(pages.GetPage(1)->lines.empty());
        QVERIFY(pages.GetPage(2)->lines.empty());
        QCOMPARE(pages.GetPage(2)->endTest, 0);
        QVERIFY(!pages.GetPage(0));
        QVERIFY(!pages.GetPage(3));
    }

    void oneStepStandsBelowTheDataBlockUnderItsListTitle()
    {
        CTestContainer tests;
        // The step type is the text before the first comma, and the step goes into list 0.
        QVERIFY(
            tests.AddTestFromLine("R", "R, VA, M, P1, P2, 1.0000, 10.000, 20.000, **********", 0));
        std::string listing;
        // The real listing of test 0 in list 0 gives the number of lines the page should hold.
        tests.GetTestListing(0, listing, 0);

        CProgramPagination pages;
        pages.Paginate(tests);
        QCOMPARE(pages.PageCount(), 2);
        const auto &lines = pages.GetPage(2)->lines;
        // The two extra lines are the list title at the front and the separator at the back.
        QCOMPARE(int(lines.size()), CProgramPagination::CountLines(listing) + 2);
        QCOMPARE(lines.front().kind, Line::ListTitle);
        QCOMPARE(lines.front().list, 0);
        // A title that opens page 2 sits at kDataPageTop, while a line that opens a later page
        // sits at kPageTop (see the list-title test).
        QCOMPARE(lines.front().y, CProgramPagination::kDataPageTop);
        QCOMPARE(lines[1].kind, Line::FirstLine);
        QCOMPARE(lines[1].text, listing.substr(0, listing.find('\n')));
        // The text is numbered from 1 even though the test's sequence number is 0.
        QVERIFY(QByteArray::fromStdString(lines[1].text).startsWith("1."));
        QCOMPARE(lines.back().kind, Line::Separator);
    }

    // Tests of 10 counted lines: 25 + 3 x 10 = 55 on page 2, five a later page.
    void pagesBreakWhereTheCountWouldReach57_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QList<int>>("firstTests"); // first test of pages 2, 3, ...
        QTest::newRow("three tests on page 2, five on the next")
            << QList<int>{10, 10, 10, 10, 10, 10, 10, 10, 10} << 4 << QList<int>{0, 3, 8};
        QTest::newRow("a count of exactly 57 moves on")
            << QList<int>{30, 2} << 3 << QList<int>{0, 1};
        QTest::newRow("a count of 56 stays") << QList<int>{30, 1} << 2 << QList<int>{0};
        // 25 + 40 passes the limit, so page 2 keeps no test: both page 2 and page 3 report
        // firstTest 0.
        QTest::newRow("a first test too long for page 2 leaves it empty")
            << QList<int>{40} << 3 << QList<int>{0, 0};
        QTest::newRow("a test of 55 lines fits a page")
            << QList<int>{1, 55, 55} << 4 << QList<int>{0, 1, 2};
    }

    void pagesBreakWhereTheCountWouldReach57()
    {
        QFETCH(QList<int>, counts);
        QFETCH(int, pageCount);
        QFETCH(QList<int>, firstTests);
        CTestContainer tests;
        for (int count : counts)
            AddSteps(tests, 0, {count});
        CProgramPagination pages;
        pages.Paginate(tests);
        QCOMPARE(pages.PageCount(), pageCount);
        QList<int> firsts;
        // Page 1 carries no listing lines, so the check starts at page 2.
        for (int page = 2; page <= pages.PageCount(); ++page)
            firsts.append(pages.GetPage(page)->firstTest);
        QCOMPARE(firsts, firstTests);
        // Every test once, in order, and pages chained without gaps.
        QList<int> all;
        for (int page = 2; page <= pages.PageCount(); ++page) {
            all += programpaginationtest::firstLinesOn(pages, page);
            // A page's firstTest must equal the previous page's endTest, so no test falls between
            // two pages.
            if (page > 2)
                QCOMPARE(pages.GetPage(page)->firstTest, pages.GetPage(page - 1)->endTest);
        }
        // Each test starts exactly once, and the tests appear in sequence order 0, 1, 2, ...
        // across all pages.
        QCOMPARE(all.size(), counts.size());
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(all[i], i);
    }

    void listTitlesFollowTheSequenceAndAnEmptyListHasNone()
    {
        CTestContainer tests;
        AddSteps(tests, 0, {10, 10, 10, 10});
        AddSteps(tests, 1, {10});
        CProgramPagination pages;
        pages.Paginate(tests);
        QCOMPARE(pages.PageCount(), 3);
        QList<int> titles;
        for (const auto &page : pages.Pages()) {
            for (const Line &line : page.lines) {
                if (line.kind == Line::ListTitle)
                    titles.append(page.number * 10 + line.list);
            }
        }
        // Listing on page 2, Audit in the middle of page 3, no Diagnostic.
        QCOMPARE(titles, (QList<int>{20, 31}));
        const auto &page3 = pages.GetPage(3)->lines;
        QCOMPARE(page3.front().kind, Line::FirstLine);
        // Sequence numbers run on across lists: the fourth test of list 0 is 3, and list 1's only
        // test is 4.
        QCOMPARE(page3.front().test, 3);
        QCOMPARE(page3.front().y, CProgramPagination::kPageTop);
    }

    void aProgramOfEveryStepTypeListsEachStepOnceWithinTheFrame()
    {
        CTestContainer tests;
        std::ifstream file(testenv::DataPath("AllStepTypes.lines"));
        std::string line;
        int added = 0;
        while (std::getline(file, line)) {
            // A trailing carriage return from CRLF files is dropped before the blank check and the
            // parse.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty())
                continue;
            // The list rotates over 0, 1 and 2 by accepted steps only; a line the container
            // rejects neither counts nor advances the rotation.
            if (tests.AddTestFromLine(line.substr(0, line.find(',')), line, added % 3))
                ++added;
        }
        QVERIFY(added >= 53);

        CProgramPagination pages;
        pages.Paginate(tests);
        QVERIFY(pages.PageCount() > 3);
        QList<int> all;
        for (int page = 2; page <= pages.PageCount(); ++page) {
            all += programpaginationtest::firstLinesOn(pages, page);
            for (const Line &l : pages.GetPage(page)->lines)
                QVERIFY2(l.y < 265, qPrintable(QStringLiteral("page %1").arg(page)));
        }
        QCOMPARE(all.size(), added);
        for (int i = 0; i < added; ++i)
            QCOMPARE(all[i], i);
    }

    // A listing longer than a page used to be moved on to the next page for
    // ever; now it gets pages of its own and the pagination ends.
    void aStepLongerThanAPageGetsPagesOfItsOwn()
    {
        CTestContainer tests;
        // The first test fits page 2 at 25 + 10, but the 120-line test does not, so it starts on
        // page 3.
        AddSteps(tests, 0, {10, 120, 10});
        CProgramPagination pages;
        pages.Paginate(tests);
        // Page 2: the first test; pages 3 and 4: 55 lines each of the long
        // one; page 5: its last 10 lines and the test after it.
        QCOMPARE(pages.PageCount(), 5);
        QCOMPARE(programpaginationtest::firstLinesOn(pages, 2), QList<int>{0});
        QCOMPARE(programpaginationtest::firstLinesOn(pages, 3), QList<int>{1});
        QCOMPARE(programpaginationtest::firstLinesOn(pages, 4), QList<int>{});
        QCOMPARE(programpaginationtest::firstLinesOn(pages, 5), QList<int>{2});
        int longLines = 0;
        for (int page = 3; page <= 5; ++page) {
            for (const Line &line : pages.GetPage(page)->lines) {
                // Only test 1's own listing lines are counted, so the check proves that all 120
                // appear once across pages 3 to 5.
                if (line.test == 1 && line.kind != Line::Separator && line.kind != Line::ListTitle)
                    ++longLines;
                QVERIFY(line.y < 265);
            }
            // Page 5 also reports firstTest 1, because the rest of the long test opens it before
            // test 2.
            QCOMPARE(pages.GetPage(page)->firstTest, 1);
        }
        QCOMPARE(longLines, 120);
        // A continuation starts at the page top with no list title before it.
        QCOMPARE(pages.GetPage(4)->lines.front().y, CProgramPagination::kPageTop);
    }

    void aLongStepAloneOrAtTheBoundaryEnds_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pageCount");
        // Every step here is too long for page 2, so it fills later pages of up to 55 lines each.
        // For example, 56 needs pages 3 and 4 (4 pages), 111 needs three (5 pages), and 5000 needs
        // 91 (93 pages).
        QTest::newRow("56 lines") << 56 << 4;
        QTest::newRow("110 lines") << 110 << 4;
        QTest::newRow("111 lines") << 111 << 5;
        QTest::newRow("5000 lines") << 5000 << 93;
    }

    void aLongStepAloneOrAtTheBoundaryEnds()
    {
        QFETCH(int, count);
        QFETCH(int, pageCount);
        CTestContainer tests;
        AddSteps(tests, 0, {count});
        CProgramPagination pages;
        pages.Paginate(tests);
        QCOMPARE(pages.PageCount(), pageCount);
        // The list title moves with the first test, so page 2 is left with no lines at all.
        QVERIFY(pages.GetPage(2)->lines.empty());
    }

    void aProgramOf999StepsFillsPagesInOrder()
    {
        CTestContainer tests;
        for (int i = 0; i < CTestContainer::kMaxTestsPerList; ++i)
            QVERIFY(tests.AddTestFromLine(
                "R", "R, VA, M, P1, P2, 1.0000, 10.000, 20.000, **********", 0));
        std::string listing;
        tests.GetTestListing(0, listing, 0);
        // Every test has the same listing, so a single line count serves for all of them.
        const int count = CProgramPagination::CountLines(listing);
        const int onPage2
            = (CProgramPagination::kFullPage - 1 - CProgramPagination::kReservedLines) / count;
        const int perPage = (CProgramPagination::kFullPage - 2) / count;
        // Page 1 and page 2 are added to the ceiling of the remaining tests over perPage. For
        // example, with onPage2 = 5 and perPage = 10, 994 tests remain, giving 100 later pages and
        // 102 in all. The formula uses the literal 999 for the number of tests added.
        const int expectedPages = 2 + (999 - onPage2 + perPage - 1) / perPage;

        CProgramPagination pages;
        pages.Paginate(tests);
        QCOMPARE(pages.PageCount(), expectedPages);
        for (int page = 2; page <= pages.PageCount(); ++page) {
            const int first = page == 2 ? 0 : onPage2 + (page - 3) * perPage;
            const CProgramPagination::Page *p = pages.GetPage(page);
            QCOMPARE(p->firstTest, first);
            // On page 2 the list title is at index 0, so the first test starts at index 1; a later
            // page begins directly with a test's first line.
            const Line &start = p->lines[page == 2 ? 1 : 0];
            QCOMPARE(start.kind, Line::FirstLine);
            QVERIFY2(QByteArray::fromStdString(start.text)
                         .startsWith(QByteArray::number(first + 1) + "."),
                     start.text.c_str());
            // Every page except the last is marked continued.
            QCOMPARE(p->continued, page < pages.PageCount());
        }
        // The last page's endTest is one past the final sequence number, 998.
        QCOMPARE(pages.GetPage(pages.PageCount())->endTest, 999);
    }
};

TESSEL_QTEST_MAIN(ProgramPaginationTest)
#include "ProgramPaginationTest.moc"
