#pragma once

// What the tests of the turns-ratio dialogs TR and TRL share: a step line of
// each, the filling of a new step and the checks both dialogs make alike.
#include "AppContext.h"
#include "DialogHarness.h"
#include "EntryScript.h"
#include "MessageService.h"
#include "SimSession.h"
#include "StringIds.h"
#include "TRDialog.h"
#include "TRLDialog.h"
#include "TestContainer.h"

#include <QtTest>

namespace turnsratiotest {
using R = CTR_LDialog;

inline const std::string kTR = "TR, PN, 2.0000, 1.0000k, M, P1, P2, S1, S2, T1, T2, 0.0000, "
                               "10.000:1.0000, -01.00, 01.00, +, **********";
inline const std::string kTRL = "TRL, SPN, 2.0000, 1.5000, 1.0000k, M, P1, P2, S1, S2, 0.0000, "
                                "10.000:1.0000, -01.00, 01.00, +, **********";

// Level 2 V, 1 kHz, the pairs P, S (and T for TR).
inline void fill(DialogHarness &h, bool tr, bool lastTerminal = true)
{
    h.Type(CTesselCommonDialog::kLevelEdit, "2");
    h.Click(R::kLevelVolts);
    h.Type(CTesselCommonDialog::kFrequencyEdit, "1");
    h.Click(R::kFrequencyKilohertz);
    const int combos[] = {CTRDialog::kPair1High,
                          CTRDialog::kPair1Low,
                          CTRDialog::kFirstPairHigh,
                          CTRDialog::kFirstPairLow,
                          CTRDialog::kSecondPairHigh,
                          CTRDialog::kSecondPairLow};
    const char *names[] = {"P1", "P2", "S1", "S2", "T1", "T2"};
    for (int i = tr ? 0 : 2; i < (lastTerminal ? 6 : 5); ++i)
        h.Choose(combos[i], names[tr ? i : i - 2]);
}

inline QStringList texts(DialogHarness &h, std::initializer_list<int> ids)
{
    QStringList out;
    for (int id : ids)
        out << h.Text(id);
    return out;
}

// A new step opens in type P with the polarity not checked and waits for
// every entry; OK with the level 0 fails first.
inline void NewStepOpensInTypeP(const QString &keyword)
{
    const bool tr = keyword == "TR";
    DialogHarness h;
    QVERIFY(h.Open(keyword.toStdString()));
    QVERIFY(h.IsChecked(R::kTypeRatio));
    QVERIFY(h.IsShown(R::kN1) && !h.IsShown(R::kTurns1));
    QCOMPARE(texts(h, {R::kN1, R::kN2, R::kMinus, R::kPlus}), (QStringList{"0", "0", "0", "0"}));
    QVERIFY(h.IsChecked(R::kPolarityAny) && h.IsChecked(R::kSpeedMedium));
    if (!tr)
        QVERIFY(h.IsChecked(CTRLDialog::kSecondAutomatic)); // automatic second level
    QVERIFY(!h.OkEnabled());
    h.Snap(keyword, "new");
    ApplyEntries(h, {{R::kN1, "10"}, {R::kN2, "1"}});
    fill(h, tr, false);
    QVERIFY(!h.OkEnabled()); // the last terminal unchosen
    h.Choose(CTRDialog::kSecondPairLow, tr ? "T2" : "S2");
    QVERIFY(h.OkEnabled());
    // The level still 0 fails first.
    h.Type(CTesselCommonDialog::kLevelEdit, "0");
    QVERIFY(!h.PressOk());
    QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_LEVEL_VOLTAGE_RANGE});
    QCOMPARE(h.FocusId(), CTesselCommonDialog::kLevelEdit);
    h.messages.Clear();
    h.Type(CTesselCommonDialog::kLevelEdit, "2");
    ApplyEntries(h, {{R::kMinus, "1"}, {R::kPlus, "1"}, {R::kPolarityPlus}});
    QVERIFY(h.PressOk());
    QVERIFY(h.messages.Ids().empty());
    const std::string expected = tr ? kTR
                                    : "TRL, APN, 2.0000, 1.0000k, M, P1, P2, S1, S2, 0.0000, "
                                      "10.000:1.0000, -01.00, 01.00, +, **********";
    QCOMPARE(h.StepLine(), expected);
    const auto again = CTestContainer::CreateTestObject(keyword.toStdString());
    QVERIFY(again->ReadLine(h.StepLine()));
    QVERIFY(again->CheckLimits(&h.doc->m_TestContainer));
}

// An existing step loads; Cancel leaves its line byte for byte.
inline void ExistingStepLoadsAndCancelLeavesIt(const QString &keyword, const QString &line)
{
    DialogHarness h;
    QVERIFY(h.Open(keyword.toStdString(), line.toStdString()));
    QVERIFY(h.OkEnabled());
    QCOMPARE(texts(h, {R::kLevelEdit, R::kN1, R::kN2}), (QStringList{"2", "10", "1"}));
    QVERIFY(h.IsChecked(R::kPolarityPlus));
    if (keyword == "TRL") {
        QCOMPARE(h.Text(CTRLDialog::kSecondEdit), QStringLiteral("1.5"));
        QVERIFY(h.IsChecked(CTRLDialog::kSecondVolts));
    }
    h.Snap(keyword, "existing");
    h.Click(R::kTypeTurns);
    h.Type(CTesselCommonDialog::kLevelEdit, "3");
    QVERIFY(h.PressCancel());
    QCOMPARE(QString::fromStdString(h.StepLine()), line);
}

// One refused OK on the step of `keyword` after `edits`: its message, its
// focus (0: not judged) and the step unchanged.
inline void EachCheckShowsItsMessage(const QString &keyword,
                                     const Entries &edits,
                                     int message,
                                     int focus)
{
    const std::string line = keyword == "TR" ? kTR : kTRL;
    DialogHarness h;
    QVERIFY(h.Open(keyword.toStdString(), line));
    ApplyEntries(h, edits);
    if (edits.empty())
        h.Choose(CTRDialog::kPair1Low, "P1");
    QVERIFY(!h.PressOk());
    QCOMPARE(h.messages.Ids().size(), size_t(1));
    if (focus != 0) {
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        QCOMPARE(h.FocusId(), focus);
    }
    QCOMPARE(h.StepLine(), line);
}

// Over range with a given level: on Yes the level (and a given second
// level) goes to the instrument's choice, and what it chose comes back.
inline void OverRangeRepeatsWithTheInstrumentsLevel(const QString &keyword,
                                                    const QStringList &lines)
{
    DialogHarness h;
    SimSession sim;
    TheApp().m_bMeasureCompensation = false;
    sim.sim.QueueMeasurements({"1,TR,P,32,0,+"});
    sim.Result("1,TR,P,0,4,+", "0.25, 1000, 0.001");
    QVERIFY(h.Open(keyword.toStdString(), keyword == "TR" ? kTR : kTRL));
    h.messages.Plan({IDYES});
    h.Click(CTestDialog::kMeasure);
    QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_ASK_AUTO_LEVEL});
    std::vector<std::string> expected;
    for (const QString &line : lines)
        expected.push_back(line.toStdString());
    QCOMPARE(sim.TrialLines(), expected);
    QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("250"));
    QVERIFY(h.IsChecked(R::kVoltageUnits));
    QCOMPARE(texts(h, {R::kN1, R::kN2}), (QStringList{"4", "1"}));
    if (keyword == "TRL")
        QCOMPARE(h.Text(CTRLDialog::kSecondEdit), QStringLiteral("250"));
}

} // namespace turnsratiotest
