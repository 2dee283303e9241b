// Keywords: OUT
// The OUT dialog on the fixture document, and the pictures of its family
// in German and Italian.
#include "OUTDialog.h"
#include "AppContext.h"
#include "DialogHarness.h"
#include "LanguagePack.h"
#include "OUTTestObject.h"
#include "QtTestMain.h"

#include <QtTest>

class OUTDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void outOpensWithTheStepsStatesAndWritesThemBack()
    {
        // Outputs 1, 0, 1, 0, 0, 1: bits 0, 2 and 5.
        const std::string line = "OUT, X, 25, **********";
        DialogHarness h;
        QVERIFY(h.Open("OUT", line));
        const bool on[] = {true, false, true, false, false, true};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(h.IsChecked(COUTDialog::OnRadio(i)), on[i]);
            QCOMPARE(h.IsChecked(COUTDialog::OffRadio(i)), !on[i]);
        }
        QVERIFY(h.OkEnabled());
        h.Snap("OUT", "existing");
        h.step->m_strKeyword.clear(); // OK writes the keyword back
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(), line);
        QCOMPARE(h.step->m_strKeyword, std::string("OUT"));
    }

    void outNewStepAllOffThenSwitched()
    {
        DialogHarness h;
        QVERIFY(h.Open("OUT"));
        for (int i = 0; i < 6; ++i)
            QVERIFY(h.IsChecked(COUTDialog::OffRadio(i)));
        QVERIFY(h.OkEnabled());
        h.Snap("OUT", "new");
        h.Click(COUTDialog::OnRadio(1));
        h.Click(COUTDialog::OnRadio(5));
        QVERIFY(h.PressOk());
        // Switching outputs 1 and 5 on sets bits 1 and 5, 0x02 plus 0x20, which gives 22.
        QCOMPARE(h.StepLine(), std::string("OUT, X, 22, **********"));
        const auto &out = static_cast<const COUTTestObject &>(*h.step);
        QCOMPARE(out.m_nOutput[1], 1);
        QCOMPARE(out.m_nOutput[5], 1);
        QCOMPARE(out.m_nOutput[0], 0);
    }

    void outCancelLeavesTheStep()
    {
        // 3F has all six outputs on; switching two of them off and cancelling must leave the line
        // as it was.
        const std::string line = "OUT, X, 3F, **********";
        DialogHarness h;
        QVERIFY(h.Open("OUT", line));
        h.Click(COUTDialog::OffRadio(0));
        h.Click(COUTDialog::OffRadio(5));
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), line);
    }

    // Pictures of every dialog of this family in German and Italian, to
    // see that the longer texts fit.
    void picturesInGermanAndItalian()
    {
        // Each language is loaded as the current pack before the pictures of all ten keywords are
        // taken.
        for (const char *language : {"German", "Italian"}) {
            DialogHarness h;
            QVERIFY(CLanguagePack::Current().LoadFromFolder(TheApp().m_strLanguagesPath, language));
            for (const char *keyword :
                 {"OUT", "TRIM", "STRW", "STRX", "VOC", "VOCX", "WATT", "WATX", "TR", "TRL"}) {
                DialogHarness shown;
                QVERIFY(shown.Open(keyword));
                shown.Snap(keyword, QString("new-%1").arg(language));
            }
        }
        // English is put back as the current pack once both languages are done.
        QVERIFY(CLanguagePack::Current().LoadFromFolder(TheApp().m_strLanguagesPath, "English"));
    }
};

TESSEL_QTEST_MAIN(OUTDialogTest)
#include "OUTDialogTest.moc"
