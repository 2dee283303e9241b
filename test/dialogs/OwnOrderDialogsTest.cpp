// Keywords: L2 RESP STRW STRX SURG TR TRL
// The dialogs that read their entries in an order of their own, on existing
// steps: every field of the step, each letter among them, comes back from
// OK unchanged, and a mode of one limit stores the other one as its entry
// stands where the step's type asks for both.
#include "DialogChecks.h"
#include "ExternalSourceFixture.h"
#include "QtTestMain.h"
#include "SURGDialog.h"
#include "SURGTestObject.h"
#include "TRLDialog.h"
#include "TRLTestObject.h"

#include <QtTest>

class OwnOrderDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void okWritesTheStepBackUnchanged_data()
    {
        QTest::addColumn<QString>("line");
        const char *lines[][2] = {
            {"L2 voltage, no second",
             "L2, VAN, 1.0000, 1.0000k, S, P1, P2, S1, S2, 0.0000, 1.0000, -05.00, 05.00, "
             "**********"},
            {"L2 currents",
             "L2, CCA, 10.000m, 5.0000m, 2.0000k, L, P1, P2, S1, S2, 500.00m, 2.5000, -01.50, "
             "02.00, **********"},
            {"L2 second voltage",
             "L2, VVN, 2.0000, 300.00m, 50.000k, M, S1, S2, P1, P2, 0.0000, 100.00m, -10.00, "
             "20.00, **********"},
            {"RESP",
             "RESP, XA, 1.0000, 1.0000k, 100.00 10.000k 20.000k , L, P1, P2, S1, S2, 1.5000, "
             "-3.0000, 3.0000, **********"},
            {"STRW", "STRW, XA, 100.00, 50.000, 2.0000, P1, P2, 1.0000, 10.000, **********"},
            {"STRX", "STRX, XN, 100.00m, 1.5000k, 2.5000, S1, S2, 0.0000, 10.000, **********"},
            {"SURG mode V",
             "SURG, VA, 1.0000k, 05.00, 0.0000, P1, P2, 2.0000m, 10.000m, 20.000m, 3.0000m, "
             "**********"},
            {"SURG mode P",
             "SURG, PN, 500.00, 12.00, 10.000m, S1, S2, 0.0000, 15.000m, -10.00, 10.00, 0.0000, "
             "**********"},
            {"TR ratio",
             "TR, PA, 2.0000, 1.0000k, M, P1, P2, S1, S2, T1, T2, -2.5000, 1.0000:10.000, "
             "-05.00, 05.00, +, **********"},
            {"TR turns",
             "TR, TN, 500.00m, 20.000k, S, S1, S2, P1, P2, T1, T2, 0.0000, 100.00, 1.0000, "
             "10.000, 500.00m, -, **********"},
            {"TRL one voltage",
             "TRL, APN, 2.0000, 1.0000k, L, P1, P2, S1, S2, 0.0000, 5.0000:1.0000, -01.00, "
             "02.00, X, **********"},
            {"TRL second voltage",
             "TRL, STA, 2.0000, 1.5000, 1.0000k, M, P1, P2, S1, S2, -2.5000, 20.000, 1.0000, "
             "10.000, 500.00m, +, **********"},
        };
        for (const auto &[name, line] : lines)
            QTest::newRow(name) << QString::fromLatin1(line);
    }
    void okWritesTheStepBackUnchanged()
    {
        QFETCH(QString, line);
        const std::string original = line.toStdString();
        // The line is one the step's reader takes as it stands.
        const std::string keyword = original.substr(0, original.find(','));
        QCOMPARE(dialogchecks::qs(dialogchecks::rewritten(keyword, original)), line);
        DialogHarness h;
        // STRX is driven by the program's external source.
        if (keyword == "STRX")
            sourcefixture::Select(*h.doc, 1, 'C');
        QVERIFY(h.Open(keyword, original));
        QVERIFY(h.OkEnabled());
        QVERIFY(h.PressOk());
        QCOMPARE(dialogchecks::qs(h.StepLine()), line);
        QCOMPARE(dialogchecks::ids(h), QList<int>{});
    }

    // With one voltage the step keeps the second level it had, though its
    // line does not carry it.
    void anAutomaticSecondLevelKeepsTheOneTheStepHad()
    {
        DialogHarness h;
        QVERIFY(h.Open("TRL",
                       "TRL, SPN, 2.0000, 1.5000, 1.0000k, M, P1, P2, S1, S2, 0.0000, "
                       "5.0000:1.0000, -01.00, 02.00, +, **********"));
        h.Click(CTRLDialog::kAutomaticButton);
        QVERIFY(h.PressOk());
        const auto &s = static_cast<const CTRLTestObject &>(*h.step);
        QVERIFY(s.m_bOneVoltage);
        QCOMPARE(s.m_fVoltage2, 1.5f);
    }

    // Lower only stores the upper limit too, as its hidden entry holds it
    // after the switch from lower and upper: empty, where the step had one.
    void surgeLowerOnlyStoresBothLimits()
    {
        using D = CSURGDialog;
        DialogHarness h;
        QVERIFY(h.Open("SURG",
                       "SURG, VN, 1.0000k, 05.00, 0.0000, P1, P2, 0.0000, 10.000m, 20.000m, "
                       "0.0000, **********"));
        h.Click(D::kModeLowerOnly);
        QCOMPARE(h.Text(D::kUpperEdit), QStringLiteral("0"));
        QVERIFY(h.PressOk());
        const auto &s = static_cast<const CSURGTestObject &>(*h.step);
        QCOMPARE(s.m_cLimitMode, 'G');
        QCOMPARE(s.m_fLowerLimit, 0.01f);
        QCOMPARE(s.m_fUpperLimit, 0.0f);
    }
};

TESSEL_QTEST_MAIN(OwnOrderDialogsTest)
#include "OwnOrderDialogsTest.moc"
