// The line-to-test map of a listing box, without widgets.
#include "TestStartEndList.h"
#include "FormattedListBox.h"
#include "ProgramEditDialog.h"
#include "QtTestMain.h"

#include <QtTest>

class TestStartEndListTest : public QObject
{
    Q_OBJECT

private slots:
    // Two tests: three text lines (0-2) and separator 3; two lines (4-5) and separator 6.
    void linesMapToTheirTest_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("test");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // LocatedRange describes the test found by the last TestIndexOfLine call. A line inside a
        // test gives that test's range; a caret of -1 or a line past the end gives the last test's
        // range, 4 to 6.
        QTest::newRow("no caret") << -1 << -1 << 4 << 6;
        QTest::newRow("first line") << 0 << 0 << 0 << 3;
        QTest::newRow("separator selects the test above") << 3 << 0 << 0 << 3;
        QTest::newRow("second test") << 4 << 1 << 4 << 6;
        QTest::newRow("its separator") << 6 << 1 << 4 << 6;
        // A line beyond the last separator maps to the test count, 2, which is the index a test
        // appended there would take.
        QTest::newRow("below every test") << 7 << 2 << 4 << 6;
        QTest::newRow("far below") << 100000 << 2 << 4 << 6;
    }

    void linesMapToTheirTest()
    {
        QFETCH(int, line);
        QFETCH(int, test);
        QFETCH(int, first);
        QFETCH(int, last);
        CTestStartEndList map;
        QCOMPARE(map.AddTest(3).m_nEnd, 3);
        QCOMPARE(map.AddTest(2).m_nStart, 4);
        QCOMPARE(map.GetTestCount(), 2);
        QCOMPARE(map.GetLineCount(), 7);
        QCOMPARE(map.TestIndexOfLine(line), test);
        QCOMPARE(map.LocatedRange().m_nStart, first);
        QCOMPARE(map.LocatedRange().m_nEnd, last);
    }

    void anEmptyMapHasNoTests()
    {
        CTestStartEndList map;
        QCOMPARE(map.TestIndexOfLine(0), 0);
        QCOMPARE(map.TestIndexOfLine(-5), -1);
        QCOMPARE(map.GetRange(0).m_nEnd, 0);
        // With no lines, the keyword has nowhere to be kept and is dropped.
        map.SetKeyword(0, "LS");
        QVERIFY(!map.HasKeyword(0));
    }

    // A keyword is kept with the line of its index, so test k's keyword is
    // answered only while the box holds at least k + 1 lines.
    void aKeywordNeedsTheLineOfItsIndex()
    {
        CTestStartEndList map;
        map.AddTest(0); // the separator alone: one line
        map.SetKeyword(0, "OUT");
        map.SetKeyword(1, "LS");
        QCOMPARE(map.GetKeyword(0), std::string("OUT"));
        QVERIFY(!map.HasKeyword(1));
        QCOMPARE(map.GetKeyword(1), std::string());
        QCOMPARE(map.GetKeyword(-1), std::string());
        map.Clear();
        QVERIFY(!map.HasKeyword(0));
        QCOMPARE(map.GetTestCount(), 0);
    }

    // The box shows tabs at its two stops, then every eight characters.
    void tabsExpandToTheStops_data()
    {
        // The first stop is column 6 and the second is column 41. "12." fills 3 columns and gets 3
        // blanks. In "\tA: 1", the text ends at column 10, so 31 blanks reach 41. Past column 41,
        // tabs go to the next multiple of eight, so 41 x's get 7 blanks to reach 48.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("number and title") << "12.\tR"
                                          << "12.   R";
        QTest::newRow("setting line") << "\tA: 1\tB: 2"
                                      << "      A: 1" + QString(31, ' ') + "B: 2";
        QTest::newRow("past the second stop")
            << QString(41, 'x') + "\ty" << QString(41, 'x') + "       y";
        QTest::newRow("no tab") << "plain"
                                << "plain";
    }

    void tabsExpandToTheStops()
    {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(CFormattedListBox::ExpandTabs(line.toStdString())), shown);
    }

    void theKeywordOfAChooserLine_data()
    {
        // The keyword runs up to the first tab, comma or blank, or to the end of the line. A
        // keyword longer than ten characters, or a line starting with a blank, yields an empty
        // keyword.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("keyword");
        QTest::newRow("tab") << "LSBX\tInductance"
                             << "LSBX";
        QTest::newRow("comma") << "R, DC resistance"
                               << "R";
        QTest::newRow("blank") << "TR turns ratio"
                               << "TR";
        QTest::newRow("word alone") << "BIN"
                                    << "BIN";
        QTest::newRow("ten characters") << "ABCDEFGHIJ\tx"
                                        << "ABCDEFGHIJ";
        QTest::newRow("eleven characters") << "ABCDEFGHIJK\tx"
                                           << "";
        QTest::newRow("leading blank") << " LS\tx"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void theKeywordOfAChooserLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, keyword);
        QCOMPARE(QString::fromStdString(CProgramEditDialog::ExtractKeyword(line.toStdString())),
                 keyword);
    }

    void onlySomeTypesTakeATrim()
    {
        // Matching is exact: LSBX is refused while LS and LSB are accepted, and an empty keyword
        // or one not on this list takes a trim.
        const char *refused[] = {"MAGI", "VOC", "WATT", "STRW", "IR",   "HPDC", "HPAC", "SURG",
                                 "TRIM", "OUT", "CTY",  "ILK",  "WATX", "STRX", "VOCX", "LSBX",
                                 "LPBX", "ZBX", "MAGX", "ACRT", "DCRT", "ACVB", "DCVB"};
        for (const char *keyword : refused)
            QVERIFY2(!CProgramEditDialog::CanTakeTrim(keyword), keyword);
        for (const char *keyword : {"LS", "R", "TR", "BIN", "LSB", ""})
            QVERIFY2(CProgramEditDialog::CanTakeTrim(keyword), keyword);
    }
};

TESSEL_QTEST_GUILESS_MAIN(TestStartEndListTest)
#include "TestStartEndListTest.moc"
