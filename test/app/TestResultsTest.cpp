// The text rows, CSV rows and time blocks of the results window.
#include "TestResults.h"

#include "LanguagePack.h"
#include "QtTestMain.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <QtTest>

// Each slot builds its own rows or objects, so no state passes between slots except the language
// pack that initTestCase loads once; the time-block slot reads its label with LoadString and needs
// those English strings.
class TestResultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(testenv::LoadEnglish()); }

    // The cases show how a row is read. The fourth field is a status digit: 0 passes; 2, 4 and 8
    // fail, and the fifth field becomes the last column; 1 and 9 add a second POL line carrying
    // the last field and its own FAIL. The value is scaled to a unit prefix and printed with five
    // significant digits. For example, 1.2345E3 for R gives 1.2345 kOhm, and 4.7E-9 for C gives
    // 4.7000 nF. Blanks around fields, as in the TR case, are trimmed.
    void theStatusDigitGivesPassFailAndPolarity_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<int>("lines");
        // A local struct keeps each case's five values together on one literal line, and the loop
        // below turns each one into a data row.
        const struct
        {
            const char *name, *row, *text, *csv;
            int lines;
        } cases[] = {
            {"0 passes",
             "1,R,0,0,PASS,1.2345E3,X",
             " 1  R     1.2345 kOhm   PASS  PASS\r\n",
             "\"1\",\"R\",\"1.2345\",\"kOhm\",\"PASS\",\"PASS\"\n",
             1},
            {"1 fails the polarity only",
             "3, TR , 0 , 1 , PASS , 2.0 , +",
             " 3  TR    2.0000        PASS  PASS\r\n          POL +         FAIL\r\n",
             "\"3\",\"TR\",\"2.0000\",\"\",\"PASS\",\"PASS\",\"POL\",\"+\",\"FAIL\"\n",
             2},
            {"2 fails",
             "2,C,0,2,FAIL,4.7E-9,X",
             " 2  C     4.7000 nF     FAIL  FAIL\r\n",
             "\"2\",\"C\",\"4.7000\",\"nF\",\"FAIL\",\"FAIL\"\n",
             1},
            {"4 fails",
             "2,LS,0,4,LO,1E-3,X",
             " 2  LS    1.0000 mH     FAIL  LO\r\n",
             "\"2\",\"LS\",\"1.0000\",\"mH\",\"FAIL\",\"LO\"\n",
             1},
            {"8 fails",
             "12,VOC,0,8,HI,230,X",
             "12  VOC   230.00 V      FAIL  HI\r\n",
             "\"12\",\"VOC\",\"230.00\",\"V\",\"FAIL\",\"HI\"\n",
             1},
            {"9 fails both",
             "4,PHAS,0,9,HI,-12.5,-",
             " 4  PHAS  -12.500 \xb0     FAIL  HI\r\n          POL -         FAIL\r\n",
             "\"4\",\"PHAS\",\"-12.500\",\"\xb0\",\"FAIL\",\"HI\",\"POL\",\"-\",\"FAIL\"\n",
             2},
            {"a keyword without unit",
             "5,BIN,0,0,PASS,3,X",
             " 5  BIN   3.0000        PASS  PASS\r\n",
             "\"5\",\"BIN\",\"3.0000\",\"\",\"PASS\",\"PASS\"\n",
             1},
            // A row cut short never passes; what it lacks stays empty.
            {"a row cut short",
             "6,R",
             " 6  R     0.0000 Ohm    FAIL  \r\n",
             "\"6\",\"R\",\"0.0000\",\"Ohm\",\"FAIL\",\"\"\n",
             1},
        };
        for (const auto &c : cases)
            QTest::newRow(c.name) << QByteArray(c.row) << QByteArray(c.text) << QByteArray(c.csv)
                                  << c.lines;
    }

    // lines counts text lines, not rows, so one row whose status digit adds a POL line gives 2.
    // Text lines end in CR LF, while CSV rows quote every field and end in a single LF.
    void theStatusDigitGivesPassFailAndPolarity()
    {
        QFETCH(QByteArray, row);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, csv);
        QFETCH(int, lines);
        // One row per case; FormatText and FormatCsv both take the whole array.
        const CStringArray rows{row.toStdString()};
        int count = 0;
        // FormatText reports its line count through the pointer; the locale slot passes nullptr,
        // which the function also accepts.
        QCOMPARE(QByteArray::fromStdString(CTestResults::FormatText(rows, &count)), text);
        QCOMPARE(count, lines);
        QCOMPARE(QByteArray::fromStdString(CTestResults::FormatCsv(rows)), csv);
    }

    // Matching is by exact keyword. R gives Ohm but lowercase r gives nothing, and C gives F while
    // C2 gives nothing. An unknown or empty keyword yields an empty unit, not a failure.
    void unitsFollowTheKeyword_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("unit");
        // One or two keywords of each unit, and some without one.
        const struct
        {
            const char *unit;
            std::initializer_list<const char *> keywords;
        } table[] = {
            {"Ohm", {"R", "ZBX"}},
            {"H", {"LS", "LPBX"}},
            {"A", {"HPAC", "MAGX"}},
            {"Vsec", {"SURG"}},
            {"F", {"C"}},
            {"V", {"VOC", "DCVB"}},
            {"W", {"WATT", "STRX"}},
            {"dB", {"RLOS", "RESP"}},
            {"\xb0", {"PHAS", "ANGL"}},
            {"", {"TR", "C2", "OUT", "BIN", "TRIM", "r", ""}},
        };
        // A data row needs a visible name, so the empty keyword is listed as (empty) while its
        // data stays the empty string.
        for (const auto &entry : table) {
            for (const char *keyword : entry.keywords)
                QTest::addRow("%s", *keyword ? keyword : "(empty)")
                    << QString::fromLatin1(keyword) << QString::fromLatin1(entry.unit);
        }
    }

    void unitsFollowTheKeyword()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, unit);
        QCOMPARE(QString::fromLatin1(CTestResults::GetUnits(keyword.toStdString())), unit);
    }

    // Precision depends on the size of the time. Below one second, the text shows milliseconds and
    // the CSV rounds to whole seconds (0.6 becomes 1). From 1 to below 10 seconds, two decimals
    // are used, so 9.994 becomes 9.99. From 10 upward, one decimal is used.
    void theTimeBlockPicksItsPrecision_data()
    {
        QTest::addColumn<float>("seconds");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("csv");
        QTest::newRow("0.25 s") << 0.25f << "250 msec"
                                << "0";
        QTest::newRow("0.6 s") << 0.6f << "600 msec"
                               << "1";
        QTest::newRow("exactly 1 s") << 1.0f << "1.00 sec"
                                     << "1.00";
        QTest::newRow("9.994 s") << 9.994f << "9.99 sec"
                                 << "9.99";
        QTest::newRow("exactly 10 s") << 10.0f << "10.0 sec"
                                      << "10.0";
        QTest::newRow("12.5 s") << 12.5f << "12.5 sec"
                                << "12.5";
    }

    void theTimeBlockPicksItsPrecision()
    {
        QFETCH(float, seconds);
        QFETCH(QString, text);
        QFETCH(QString, csv);
        // The text block is CR LF, the label, two blanks and the time, then three CR LF. The CSV
        // block has an empty first field, then the label, the value and sec.
        const std::string label = LoadString(IDS_RESULTS_TOTAL_TIME);
        QCOMPARE(CTestResults::FormatTextTime(seconds),
                 "\r\n" + label + "  " + text.toStdString() + "\r\n\r\n\r\n");
        QCOMPARE(CTestResults::FormatCsvTime(seconds),
                 "\"\",\"" + label + "\",\"" + csv.toStdString() + "\",\"sec\"\n");
    }

    // setlocale with nullptr only queries the locale. Its result is copied because the next
    // setlocale call may overwrite the string it points to.
    void numbersStayInTheCLocale()
    {
        const char *previous = std::setlocale(LC_NUMERIC, nullptr);
        const std::string saved = previous ? previous : "C";
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            QSKIP("no German locale installed");
        const std::string csv = CTestResults::FormatCsvTime(2.5f);
        const std::string text = CTestResults::FormatText({"1,R,0,0,PASS,1500.5,X"}, nullptr);
        // The locale is restored before any QVERIFY, because a failing check returns from the slot
        // at once and would leave the German locale set for the slots after it.
        std::setlocale(LC_NUMERIC, saved.c_str());
        // Under a decimal comma, these would read 2,50 and 1,5005; finding the dots shows the
        // formatting ignores LC_NUMERIC.
        QVERIFY(csv.find("2.50") != std::string::npos);
        QVERIFY(text.find("1.5005 k") != std::string::npos);
    }

    // Rows and time pieces used to be formatted into 50-character buffers.
    void longTextsAreWrittenWhole()
    {
        const std::string status(120, 'S');
        const std::string keyword = "LONGKEYWORD";
        const CStringArray rows{"7," + keyword + ",0,2," + status + ",1,X"};
        int count = 0;
        const std::string text = CTestResults::FormatText(rows, &count);
        QVERIFY(text.find(status + "\r\n") != std::string::npos);
        // The row number is right-aligned in two characters and followed by two blanks. A keyword
        // wider than its six-character column still starts right after them.
        QVERIFY(text.find(" 7  " + keyword + "  ") == 0);
        QVERIFY(CTestResults::FormatCsv(rows).find("\"" + status + "\"\n") != std::string::npos);

        // The constructor's name is written as its own quoted line in the file, ending in CR LF. A
        // zeroed std::tm is enough for CsvFile here.
        CTestResults results(std::string(200, 'P'));
        results.AddRun(rows, 1.5f);
        std::tm when{};
        const std::string file = results.CsvFile(when);
        QVERIFY(file.find("\"" + std::string(200, 'P') + "\"\r\n") != std::string::npos);
    }

    void aQuoteInsideAFieldIsDoubled()
    {
        // Quote wraps the field in quotes and doubles each quote inside it; the CSV row formatter
        // applies the same rule to every field.
        QCOMPARE(CTestResults::Quote("TX \"A\" 7100"), std::string("\"TX \"\"A\"\" 7100\""));
        QCOMPARE(CTestResults::Quote(""), std::string("\"\""));
        QVERIFY(CTestResults::FormatCsv({"1,R,0,0,A\"B,1,X"}).find("\"A\"\"B\"")
                != std::string::npos);
    }

    void runsAppendWithTheirTimeBlocks()
    {
        CTestResults results("TX1");
        results.AddRun({"1,R,0,0,PASS,1,X", "2,TR,0,1,PASS,2,+"}, 12.5f);
        // The polarity row makes two text lines for two rows, hence 3. The time block adds 4 line
        // breaks: one before the label line and three after it.
        QCOMPARE(results.LineCount(), 3 + 4);
        // A run without rows adds its time block alone.
        results.AddRun({}, 0.5f);
        QCOMPARE(results.LineCount(), 3 + 4 + 4);
        QVERIFY(results.DisplayText().find("12.5 sec") < results.DisplayText().find("500 msec"));
        // Each run adds one CSV time row, so two rows plus two time rows give four LF.
        QCOMPARE(QByteArray::fromStdString(results.CsvRows()).count('\n'), 2 + 1 + 1);
    }

    void monthNamesAreEnglishAbbreviations()
    {
        QCOMPARE(std::string(CTestResults::MonthName(0)), std::string("Jan"));
        QCOMPARE(std::string(CTestResults::MonthName(11)), std::string("Dec"));
        QCOMPARE(std::string(CTestResults::MonthName(12)), std::string("???"));
        QCOMPARE(std::string(CTestResults::MonthName(-1)), std::string("???"));
    }

    void aFileThatCannotBeWrittenLeavesTheOldOne()
    {
        TempFolder folder;
        const std::string path = folder.Write("results.csv", "old");
        CTestResults results("TX1");
        std::string error;
        // A path inside a folder that does not exist fails and fills error, leaving the existing
        // file untouched.
        QVERIFY(!results.SaveCsv(folder.File("missing/results.csv"), std::tm{}, &error));
        QVERIFY(!error.empty());
        QVERIFY(results.SaveCsv(path, std::tm{}, &error));
        QVERIFY(folder.Read("results.csv").rfind("\"Test Results\"\r\n", 0) == 0);
        // A single file after the good save shows it replaced results.csv in place and left
        // nothing beside it.
        QCOMPARE(folder.FileCount(), 1);
    }
};

TESSEL_QTEST_MAIN(TestResultsTest)
#include "TestResultsTest.moc"
