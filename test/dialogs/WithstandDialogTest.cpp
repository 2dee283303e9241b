// Keywords: ACRT DCRT HPAC HPDC
// The ACRT, DCRT, HPAC and HPDC parameter dialogs on the fixture document.
#include "WithstandDialog.h"
#include "AppContext.h"
#include "DialogChecks.h"
#include "DialogHarness.h"
#include "Document.h"
#include "EntryScript.h"
#include "LanguagePack.h"
#include "MessageService.h"
#include "QtTestMain.h"
#include "SimSession.h"
#include "StringIds.h"
#include "TerminalListBlock.h"
#include "TestContainer.h"

#include <QtTest>

namespace withstanddialogtest {
using D = CWithstandDialog;
using L = CTerminalListBlock;
// These aliases let the test slots below name the dialog's Measure button and the terminal-list
// block's controls unqualified; the low list's Remove button has no alias and is written as
// L::kLowRemove.
constexpr int kMeasure = D::kMeasure;
constexpr int kHighAvailable = L::kHighAvailable, kHighSelected = L::kHighSelected,
              kHighAdd = L::kHighAdd, kHighRemove = L::kHighRemove;
constexpr int kLowAvailable = L::kLowAvailable, kLowSelected = L::kLowSelected,
              kLowAdd = L::kLowAdd;

// Existing steps between P1 P2 (high) and S1 S2 (low), as the dialogs write them.
const std::map<QString, std::string> kExisting = {
    {"ACRT", "ACRT, XN, 1.5000k, 50.000, 2.0000, P1 P2 , S1 S2 , 0.0000, 5.0000m, **********"},
    {"DCRT", "DCRT, XN, 1.5000k, 1.0000, P1 P2 , S1 S2 , 0.0000, 1.0000m, **********"},
    {"HPAC",
     "HPAC, XN, 3.0000k, 50.000, 1.0000, 5.0000, P1 P2 , S1 S2 , 0.0000, 10.000m, **********"},
    {"HPDC", "HPDC, XN, 5.0000k, 100.00m, 10.000, P1 P2 , S1 S2 , 0.0000, 1.0000m, **********"},
};

// Only ACRT and HPAC are true here: ACRT matches the "AC" prefix, and HPAC is named because it
// starts with HP. DCRT and HPDC have no frequency edit to type into or expect shown.
bool hasFrequency(const QString &keyword)
{
    return keyword.startsWith(QLatin1String("AC")) || keyword == QLatin1String("HPAC");
}
// HPAC and HPDC have a second time edit, and newStepIsFilledAndConfirmed expects Measure to be
// shown for exactly these two keywords as well.
bool hasSecondTime(const QString &keyword)
{
    return keyword.startsWith(QLatin1String("HP"));
}

// Fills a new step: 1.5 kV, 50 Hz, time 1 s (second time 2 s), current 2
// (mA or uA), high P1 P2, low S1 S2 CORE1.
void fillNewStep(DialogHarness &h, const QString &keyword)
{
    // The level is typed as 1.5 and kilovolts is then chosen, so the stored line carries 1.5000k.
    h.Type(CTesselCommonDialog::kLevelEdit, "1.5");
    h.Click(D::kKilovolts);
    if (hasFrequency(keyword))
        h.Type(CTesselCommonDialog::kFrequencyEdit, "50");
    h.Type(D::kTimeEdit, "1");
    if (hasSecondTime(keyword))
        h.Type(D::kSecondTimeEdit, "2");
    // ACRT and HPAC take their current in mA, so "2" is stored as 2.0000m; DCRT and HPDC take it
    // in uA, so "20" is stored as 20.000u, as the expected lines show.
    h.Type(D::kCurrentEdit,
           keyword == QLatin1String("ACRT") || keyword == QLatin1String("HPAC") ? "2" : "20");
    // The names are added out of fixture order on purpose; the expected lines still read P1 P2 and
    // S1 S2 CORE1, so the selected lists follow fixture order rather than the order of adding.
    h.AddToList(kHighAvailable, kHighAdd, {"P2", "P1"});
    h.AddToList(kLowAvailable, kLowAdd, {"CORE1", "S2", "S1"});
}

// Adds windings W01A-W01B, W02A-W02B, ... on pins from `firstPin` to the fixture.
void addWindings(Document &doc, int count, int firstPin)
{
    CFixture &f = doc.m_Fixture;
    for (int n = 1; n <= count; ++n) {
        // Each winding takes a fresh element number by raising the fixture's highest element, so
        // both of its ends share that element.
        const int element = ++f.m_nHighestElement;
        // The number is zero-padded to two digits, so n = 3 gives W03A and W03B; every name has
        // four characters, which the list-length test counts on.
        const std::string start = QStringLiteral("W%1A").arg(n, 2, 10, QChar('0')).toStdString();
        const std::string finish = QStringLiteral("W%1B").arg(n, 2, 10, QChar('0')).toStdString();
        f.AddWindingTerminal(element, start, 'L');
        f.AddWindingTerminal(element, finish, 'L');
        // Pins go in pairs from firstPin: with firstPin 20, winding 1 takes pins 20 and 21 and
        // winding 14 takes 46 and 47.
        f.SetPinByName(start, firstPin + 2 * n - 2);
        f.SetPinByName(finish, firstPin + 2 * n - 1);
    }
}

QStringList windingNames(int count)
{
    // This returns the names addWindings creates, winding by winding with A before B (count 2
    // gives W01A W01B W02A W02B); the count must match the one given to addWindings, or a name
    // will be missing from the available list.
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << QStringLiteral("W%1A").arg(n, 2, 10, QChar('0'))
              << QStringLiteral("W%1B").arg(n, 2, 10, QChar('0'));
    return names;
}
} // namespace withstanddialogtest

class WithstandDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // This runs after every test function, so a test that switches language leaves the next one in
    // English.
    void cleanup() { DialogHarness::RestoreEnglish(); }

    void newStepIsFilledAndConfirmed_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("line");
        QTest::newRow("ACRT") << "ACRT"
                              << "ACRT, XN, 1.5000k, 50.000, 1.0000, P1 P2 , S1 S2 CORE1 , 0.0000, "
                                 "2.0000m, **********";
        QTest::newRow("DCRT") << "DCRT"
                              << "DCRT, XN, 1.5000k, 1.0000, P1 P2 , S1 S2 CORE1 , 0.0000, "
                                 "20.000u, **********";
        QTest::newRow("HPAC") << "HPAC"
                              << "HPAC, XN, 1.5000k, 50.000, 1.0000, 2.0000, P1 P2 , S1 S2 CORE1 , "
                                 "0.0000, 2.0000m, **********";
        QTest::newRow("HPDC") << "HPDC"
                              << "HPDC, XN, 1.5000k, 1.0000, 2.0000, P1 P2 , S1 S2 CORE1 , "
                                 "0.0000, 20.000u, **********";
    }
    void newStepIsFilledAndConfirmed()
    {
        using namespace withstanddialogtest;
        QFETCH(QString, keyword);
        QFETCH(QString, line);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        // ACRT and HPAC name a new step as soon as the dialog opens.
        const bool named = keyword == QLatin1String("ACRT") || keyword == QLatin1String("HPAC");
        QCOMPARE(h.step->m_strKeyword, named ? keyword.toStdString() : std::string());
        // OK stays disabled until the new step has been filled.
        QVERIFY(!h.OkEnabled());
        QCOMPARE(h.IsShown(CTesselCommonDialog::kFrequencyEdit), hasFrequency(keyword));
        QCOMPARE(h.IsShown(D::kSecondTimeEdit), hasSecondTime(keyword));
        QCOMPARE(h.IsShown(kMeasure), hasSecondTime(keyword));
        // A new step offers all eight fixture terminals for the high list, in fixture order.
        QCOMPARE(h.Items(kHighAvailable),
                 QStringList({"P1", "P2", "S1", "S2", "T1", "T2", "CORE1", "SCRN1"}));
        h.Snap(keyword, QStringLiteral("new"));
        fillNewStep(h, keyword);
        QVERIFY(h.OkEnabled());
        h.Snap(keyword, QStringLiteral("filled"));
        QVERIFY(h.PressOk());
        QCOMPARE(QString::fromStdString(h.StepLine()), line);
        // Passing the written line through rewritten must give it back unchanged, so the dialog
        // writes the line in its settled form.
        QCOMPARE(dialogchecks::rewritten(keyword.toStdString(), h.StepLine()), h.StepLine());
        // Filling and confirming the step shows no message at all.
        QCOMPARE(h.messages.Ids(), std::vector<int>{});
    }

    void existingStepOpensAsSavedAndCancelLeavesIt_data()
    {
        QTest::addColumn<QString>("keyword");
        // There is one row for each stored line, and the keyword names the row.
        for (const auto &[keyword, line] : withstanddialogtest::kExisting)
            QTest::newRow(keyword.toLatin1().constData()) << keyword;
    }
    void existingStepOpensAsSavedAndCancelLeavesIt()
    {
        using namespace withstanddialogtest;
        QFETCH(QString, keyword);
        const std::string line = kExisting.at(keyword);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString(), line));
        // The level is shown in kV without its suffix: 3.0000k reads 3, 5.0000k reads 5 and
        // 1.5000k reads 1.5.
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit),
                 keyword == QLatin1String("HPDC")   ? QString("5")
                 : keyword == QLatin1String("HPAC") ? QString("3")
                                                    : QString("1.5"));
        QVERIFY(h.IsChecked(D::kKilovolts));
        QCOMPARE(h.Items(kHighSelected), QStringList({"P1", "P2"}));
        QCOMPARE(h.Items(kLowSelected), QStringList({"S1", "S2"}));
        // Names already in the high or low selected list are not offered for the low list, which
        // leaves four.
        QCOMPARE(h.Items(kLowAvailable), QStringList({"T1", "T2", "CORE1", "SCRN1"}));
        QVERIFY(h.OkEnabled());
        h.Snap(keyword, QStringLiteral("existing"));

        // Values and lists are changed before Cancel, so the comparison shows that Cancel discards
        // every one of these changes.
        h.Type(CTesselCommonDialog::kLevelEdit, "2");
        h.Type(D::kTimeEdit, "3");
        h.Select(kHighSelected, {"P2"});
        h.Click(kHighRemove);
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), line);

        // Confirmed unchanged, the step writes the same line.
        DialogHarness again;
        QVERIFY(again.Open(keyword.toStdString(), line));
        QVERIFY(again.PressOk());
        QCOMPARE(again.StepLine(), line);
    }

    void movingTerminalsKeepsTheSchematicOrder()
    {
        using namespace withstanddialogtest;
        DialogHarness h;
        QVERIFY(h.Open("DCRT"));
        // T2 is added first, then SCRN1 and P1 in a second batch; the selected list still reads P1
        // T2 SCRN1, in fixture order.
        h.AddToList(kHighAvailable, kHighAdd, {"T2"});
        h.AddToList(kHighAvailable, kHighAdd, {"SCRN1", "P1"});
        QCOMPARE(h.Items(kHighSelected), QStringList({"P1", "T2", "SCRN1"}));
        // A name in the high list is not offered for the low list.
        QCOMPARE(h.Items(kLowAvailable), QStringList({"P2", "S1", "S2", "T1", "CORE1"}));
        h.Select(kHighSelected, {"P1", "SCRN1"});
        h.Click(kHighRemove);
        QCOMPARE(h.Items(kHighSelected), QStringList({"T2"}));
        // Removed names go back to the available list at their fixture positions.
        QCOMPARE(h.Items(kHighAvailable),
                 QStringList({"P1", "P2", "S1", "S2", "T1", "CORE1", "SCRN1"}));
        // With only T2 in the high list, the low list offers every name but T2.
        QCOMPARE(h.Items(kLowAvailable),
                 QStringList({"P1", "P2", "S1", "S2", "T1", "CORE1", "SCRN1"}));
    }

    // Each refused check shows its message with the focus on its control
    // and leaves the step as it was.
    void refusedChecksLeaveTheStep_data()
    {
        using namespace withstanddialogtest;
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        // Each row types one out-of-range value into a stored step and gives the message id
        // expected and the control that must then hold the focus.
        QTest::newRow("ACRT voltage") << "ACRT" << D::kLevelEdit << "9" << 6 << D::kLevelEdit;
        QTest::newRow("ACRT frequency")
            << "ACRT" << D::kFrequencyEdit << "5000" << 5 << D::kFrequencyEdit;
        QTest::newRow("ACRT time")
            << "ACRT" << D::kTimeEdit << "31" << IDS_WS_TIME_RANGE << D::kTimeEdit;
        QTest::newRow("ACRT current") << "ACRT" << D::kCurrentEdit << "5.1" << 4 << D::kCurrentEdit;
        QTest::newRow("DCRT current") << "DCRT" << D::kCurrentEdit << "0.5" << 4 << D::kCurrentEdit;
        QTest::newRow("DCRT time")
            << "DCRT" << D::kTimeEdit << "3" << IDS_WS_TIME_RANGE << D::kTimeEdit;
        QTest::newRow("HPAC second time") << "HPAC" << D::kSecondTimeEdit << "61"
                                          << IDS_WS_SECOND_TIME_RANGE << D::kSecondTimeEdit;
        QTest::newRow("HPDC first time")
            << "HPDC" << D::kTimeEdit << "2" << IDS_WS_TIME_RANGE << D::kTimeEdit;
        QTest::newRow("HPDC offset")
            << "HPDC" << D::kOffsetEdit << "3001" << IDS_DLG_OFFSET_RANGE << D::kOffsetEdit;
        QTest::newRow("ACRT offset")
            << "ACRT" << D::kOffsetEdit << "5001" << IDS_DLG_OFFSET_RANGE << D::kOffsetEdit;
    }
    void refusedChecksLeaveTheStep()
    {
        QFETCH(QString, keyword);
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(int, message);
        QFETCH(int, focus);
        const std::string line = withstanddialogtest::kExisting.at(keyword);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString(), line));
        // The offset edit takes a value only once its check box is ticked, so the offset rows tick
        // it first.
        if (edit == withstanddialogtest::D::kOffsetEdit)
            h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(edit, text);
        // After the refusal, Cancel must leave the stored line exactly as it was.
        dialogchecks::expectRefused(h, message, focus);
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), line);
    }

    // The current limit is held to its maximum by the tester's range rule
    // alone, in mA and in uA: a value written as the maximum is taken, and
    // so is the step it makes by the program check; the next one is not.
    void currentMaximumIsHeldByTheRangeRule_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        // Written out, 5.00002 mA becomes 5.0000m, the maximum itself, so it is taken; 5.0001 mA
        // stays past the maximum. DCRT's 3000.01 uA and 3000.1 uA behave the same way in uA.
        QTest::newRow("ACRT 5.00002 mA is 5.0000m") << "ACRT"
                                                    << "5.00002" << true;
        QTest::newRow("ACRT 5.0001 mA") << "ACRT"
                                        << "5.0001" << false;
        QTest::newRow("DCRT 3000.01 uA is 3.0000m") << "DCRT"
                                                    << "3000.01" << true;
        QTest::newRow("DCRT 3000.1 uA") << "DCRT"
                                        << "3000.1" << false;
    }
    void currentMaximumIsHeldByTheRangeRule()
    {
        using namespace withstanddialogtest;
        QFETCH(QString, keyword);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString(), kExisting.at(keyword)));
        h.Type(D::kCurrentEdit, text);
        // PressOk returns whether the dialog took the step, and that must match the row's
        // expectation.
        QCOMPARE(h.PressOk(), taken);
        if (taken) {
            // A value that is taken must also pass the step's own limit check against the
            // document's test container.
            QVERIFY(h.step->CheckLimits(&h.doc->m_TestContainer));
        } else {
            QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_LEVEL_CURRENT_RANGE});
        }
    }

    void terminalChecksSelectTheOffendingNames()
    {
        using namespace withstanddialogtest;
        DialogHarness h;
        QVERIFY(h.Open("ACRT", kExisting.at("ACRT")));
        // P1 alone in the high list: its winding's other end is missing.
        h.Select(kHighSelected, {"P2"});
        h.Click(kHighRemove);
        dialogchecks::expectRefused(h, IDS_DLG_WINDING_END_ALONE);
        // P2 in the low list is joined to P1 in the high list.
        h.AddToList(kLowAvailable, kLowAdd, {"P2"});
        // The first refusal leaves the lists as they were, so adding P2 to the low list reaches
        // the check that follows it.
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids().back(), IDS_DLG_HIGH_LOW_JOINED);
        // Neither refusal changes the stored step.
        QCOMPARE(h.StepLine(), kExisting.at("ACRT"));
    }

    // The reader takes a list of at most 140 characters, and the ACRT high
    // list with the blank before it: 28 four-letter names fill 140 characters,
    // which read back as 141 in the high list and fit the low list.
    void listsTooLongToReadBackAreRefused()
    {
        using namespace withstanddialogtest;
        DialogHarness h;
        // Fourteen windings starting at pin 20 add 28 four-letter names to the fixture.
        addWindings(*h.doc, 14, 20);
        QVERIFY(h.Open("ACRT"));
        fillNewStep(h, "ACRT");
        // P1 and P2 leave the high list, so it holds only the winding names.
        h.Select(kHighSelected, {"P1", "P2"});
        h.Click(kHighRemove);
        h.AddToList(kHighAvailable, kHighAdd, windingNames(14));
        dialogchecks::expectRefused(h, IDS_TLB_LISTS_TOO_LONG, kHighSelected);
        // The refused new step keeps its zeroed line, with an asterisk standing for each empty
        // list.
        QCOMPARE(h.StepLine(),
                 std::string("ACRT, XN, 0.0000, 0.0000, 0.0000, *, *, 0.0000, 0.0000, **********"));
        // One winding fewer fits.
        h.Select(kHighSelected, {"W14A", "W14B"});
        // With 26 names the high list is 130 characters, read back as 131, which is within the 140
        // the reader takes.
        h.Click(kHighRemove);
        QVERIFY(h.PressOk());
        QCOMPARE(dialogchecks::rewritten("ACRT", h.StepLine()), h.StepLine());

        // A second harness shows that the low list takes all 28 names (140 characters), since no
        // blank is counted before it.
        DialogHarness low;
        addWindings(*low.doc, 14, 20);
        QVERIFY(low.Open("ACRT"));
        fillNewStep(low, "ACRT");
        low.Select(kLowSelected, {"S1", "S2", "CORE1"});
        low.Click(L::kLowRemove);
        low.AddToList(kLowAvailable, kLowAdd, windingNames(14));
        QVERIFY(low.PressOk());
        QCOMPARE(dialogchecks::rewritten("ACRT", low.StepLine()), low.StepLine());
    }

    void hpacTrialPutsTheCurrentIntoTheCurrentEdit()
    {
        using namespace withstanddialogtest;
        DialogHarness h;
        // With m_bMeasureCompensation off, the single trial line checked below is all that
        // TrialLines records.
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        // The simulated reading is 1.25E-3 A, which HPAC shows in mA as 1.25.
        sim.Result("1,HPAC,P,0,1.25E-3,A");
        QVERIFY(h.Open("HPAC", kExisting.at("HPAC")));
        // The current is set to 0 first, so the 1.25 checked afterwards can only have come from
        // the trial.
        h.Type(D::kCurrentEdit, "0");
        h.Click(kMeasure);
        // The trial line carries the level, frequency and both times, with the terminal lists as
        // numbers: 1 2 for the high list and 3 4 for the low list.
        QCOMPARE(sim.TrialLines(),
                 std::vector<std::string>{"HPAC,3.0000k,50.000,1.0000,5.0000,1 2,3 4"});
        QCOMPARE(h.Text(D::kCurrentEdit), QStringLiteral("1.25"));
        QVERIFY(h.OkEnabled());
    }

    // A reading far beyond the current's range is shown and refused on OK.
    void hugeReadingIsShownAndRefused()
    {
        using namespace withstanddialogtest;
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        // A reading of 1.5E4 A is 1.5e+07 in mA; it is written into the edit as it is, and OK then
        // refuses it.
        sim.Result("1,HPAC,P,0,1.5E4,A");
        QVERIFY(h.Open("HPAC", kExisting.at("HPAC")));
        h.Click(kMeasure);
        QCOMPARE(h.Text(D::kCurrentEdit), QStringLiteral("1.5e+07"));
        dialogchecks::expectRefused(h, 4, D::kCurrentEdit);
    }

    void hpdcTrialAddsTheUserOffset()
    {
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        // A reading of 1.25E-5 A is 12.5 uA; the 2 uA offset typed below is added to it, so the
        // edit shows 14.5.
        sim.Result("1,HPDC,P,0,1.25E-5,A");
        QVERIFY(h.Open("HPDC", withstanddialogtest::kExisting.at("HPDC")));
        h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(CTesselCommonDialog::kOffsetEdit, "2");
        h.Click(withstanddialogtest::kMeasure);
        // The offset is not part of the trial line; it is only added to the reading that comes
        // back.
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"HPDC,5.0000k,100.00m,10.000,1 2,3 4"});
        QCOMPARE(h.Text(withstanddialogtest::D::kCurrentEdit), QStringLiteral("14.5"));
        QVERIFY(h.PressOk());
        // The offset is kept in amperes and shown in uA again.
        DialogHarness again;
        QVERIFY(again.Open("HPDC", h.StepLine()));
        QCOMPARE(again.Text(CTesselCommonDialog::kOffsetEdit), QStringLiteral("2"));
    }

    void trialRefusalsSendNothing_data()
    {
        QTest::addColumn<Entries>("change"); // none: the low list emptied
        QTest::addColumn<int>("message");
        QTest::newRow("second time 0")
            << Entries{{withstanddialogtest::D::kSecondTimeEdit, "0"}} << IDS_WS_VALUES_NEEDED;
        // An empty Entries row means the step is changed by emptying the low list instead of by
        // typing.
        QTest::newRow("no low terminal") << Entries{} << IDS_DLG_FILL_TERMINAL_LIST;
        QTest::newRow("voltage out of range")
            << Entries{{withstanddialogtest::D::kLevelEdit, "6"}} << 6;
    }
    void trialRefusalsSendNothing()
    {
        using namespace withstanddialogtest;
        QFETCH(Entries, change);
        QFETCH(int, message);
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        QVERIFY(h.Open("HPAC", kExisting.at("HPAC")));
        if (change.empty()) {
            h.Select(kLowSelected, {"S1", "S2"});
            h.Click(L::kLowRemove);
        } else {
            ApplyEntries(h, change);
        }
        h.Click(kMeasure);
        // Exactly one message must be shown, and no trial line may reach the simulator.
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        QVERIFY(sim.TrialLines().empty());
    }

    // Measure with an empty list names the list as the window does, in
    // each language, and puts the focus where a terminal is added.
    void measureNamesTheEmptyList_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("German") << "German";
        QTest::newRow("Italian") << "Italian";
    }
    void measureNamesTheEmptyList()
    {
        using namespace withstanddialogtest;
        QFETCH(QString, language);
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        QVERIFY(h.UseLanguage(language));
        QVERIFY(h.Open("HPAC", kExisting.at("HPAC")));
        h.Select(kLowSelected, {"S1", "S2"});
        h.Click(L::kLowRemove);
        h.Click(kMeasure);
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_FILL_TERMINAL_LIST});
        // The shown text, built from the message id and its extra, must contain the low selected
        // list's name in the active language.
        const std::string text
            = MessageText(IDS_DLG_FILL_TERMINAL_LIST, h.messages.Messages().front().extra);
        QVERIFY2(text.find(LoadString(IDS_REACH_LOW_SELECTED)) != std::string::npos, text.c_str());
        // The focus goes to the low available list, where a terminal would be added.
        QCOMPARE(h.FocusId(), kLowAvailable);
        QVERIFY(sim.sim.Received().empty());
    }

    // A trial line longer than the protocol carries is refused, not cut.
    void trialLineTooLongIsRefused()
    {
        using namespace withstanddialogtest;
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        // Thirty windings starting at pin 100 give 60 names: the first 40 go to the high list and
        // the remaining 20 to the low list.
        addWindings(*h.doc, 30, 100);
        QVERIFY(h.Open("HPDC", kExisting.at("HPDC")));
        h.AddToList(kHighAvailable, kHighAdd, windingNames(30).mid(0, 40));
        h.AddToList(kLowAvailable, kLowAdd, windingNames(30).mid(40));
        // The trial line these lists would make is longer than the protocol carries, so Measure
        // shows one message and sends nothing.
        h.Click(kMeasure);
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_TLB_TRIAL_LINE_TOO_LONG});
        QVERIFY(sim.TrialLines().empty());
    }
};

TESSEL_QTEST_MAIN(WithstandDialogTest)
#include "WithstandDialogTest.moc"
