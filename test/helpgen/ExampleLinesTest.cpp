// Every step page's example line is one its window keeps: the line read
// into a program as a file is read, its step opened in its window and OK
// pressed without a change, the program holds the line byte for byte, and
// the window showed no message on the way.
#include "DialogFactory.h"
#include "Document.h"
#include "ExternalSource.h"
#include "FixtureDocument.h"
#include "QtTestMain.h"
#include "ScriptedMessageService.h"
#include "StepExamples.h"
#include "TestContainer.h"
#include "TestDialog.h"
#include "TestEnvironment.h"

#include <QAbstractButton>
#include <QtTest>

#include <memory>
#include <sstream>

namespace examplelinestest {
std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// The program's external source, for the steps that take their drive from
// one: a current source that reaches every example's voltage.
void selectSource(Document &doc)
{
    auto source = std::make_unique<ExternalSource>();
    source->m_strName = "Amp";
    source->m_nType = 1;
    source->m_fValue1 = 1000.0f;
    source->m_fValue2 = 2.0f;
    source->m_fValue3 = 1.0f;
    source->m_fValue4 = 7.0f;
    source->m_cDrive = 'C';
    source->m_fDivisor = 4.0f;
    source->m_fValueC = 2.0f;
    source->m_bEnabled = true;
    doc.m_arExternalSources.push_back(std::move(source));
    doc.m_nSelectedSource = int(doc.m_arExternalSources.size()) - 1;
}
} // namespace examplelinestest

class ExampleLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        testenv::LoadEnglish();
        testenv::ResetApp();
    }

    void examples_data()
    {
        QTest::addColumn<QString>("keyword");
        for (const StepExample &example : CStepExamples::All())
            QTest::newRow(std::string(example.keyword).c_str())
                << QString::fromUtf8(example.keyword.data(), int(example.keyword.size()));
    }

    void everyExampleIsKeptByItsWindow_data() { examples_data(); }
    void everyExampleIsKeptByItsWindow()
    {
        using namespace examplelinestest;
        QFETCH(QString, keyword);
        const StepExample *example = CStepExamples::Find(keyword.toStdString());
        QVERIFY(example);
        ScriptedMessageService messages;
        const std::unique_ptr<Document> doc = fixturedoc::Make();
        selectSource(*doc);
        CTestContainer &tests = doc->m_TestContainer;
        const std::vector<std::string> lines = linesOf(example->lines);
        for (const std::string &line : lines)
            QVERIFY2(tests.AddTestFromLine(line.substr(0, line.find(',')), line, 0), line.c_str());
        const int last = tests.GetCount(0) - 1;
        QCOMPARE(last + 1, int(lines.size()));

        const std::unique_ptr<CTestDialog> dialog = CDialogFactory::Create(keyword.toStdString());
        QVERIFY(dialog);
        QVERIFY(dialog->Open(doc.get(), tests.GetTest(last, 0)));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get(), 30000));
        auto *ok = dialog->control<QAbstractButton>(CTestDialog::kOk);
        QVERIFY2(ok->isEnabled(), "OK is greyed on the example");
        ok->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QString shown;
        for (const int id : messages.Ids())
            shown += QString::number(id) + ' ';
        QVERIFY2(shown.isEmpty(), qPrintable("the window showed " + shown));

        std::string written;
        tests.GetTestLine(last, written, 0);
        QCOMPARE(QString::fromStdString(written), QString::fromStdString(lines.back()));
    }
};

TESSEL_QTEST_MAIN(ExampleLinesTest)
#include "ExampleLinesTest.moc"
