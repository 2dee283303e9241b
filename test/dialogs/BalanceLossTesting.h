#pragma once

// What the tests of the balance and loss dialogs ILOS, LBAL and GBAL share:
// choosing terminals, the new step's round trip and a refused OK.
#include "MessageService.h"
#include "SignalDialogTesting.h"
#include "SignalLimitDialog.h"
#include "StringIds.h"

#include <QtTest>

namespace balancetest {
using namespace signaltest;
using S = CSignalLimitDialog;

inline void choose(DialogHarness &h, std::initializer_list<std::pair<int, const char *>> choices)
{
    for (const auto &[combo, name] : choices)
        h.Choose(combo, name);
}

// 1 V at 1 kHz, limits 40..60 dB.
inline void TypeSignalAndLimits(DialogHarness &h)
{
    ApplyEntries(h,
                 {{S::kLevelEdit, "1"},
                  {S::kFrequencyEdit, "1", S::kFrequencyKilohertz},
                  {S::kLowerEdit, "40"},
                  {S::kUpperEdit, "60"}});
}

// Fills a new step so that OK passes.
using Fill = void (*)(DialogHarness &);

// New step: OK waits for every entry; OK's line reads back; Cancel on the
// reopened step leaves it byte for byte.
inline void NewStepOkAndCancel(const QString &keyword, Fill fill)
{
    const std::string key = keyword.toStdString();
    DialogHarness h;
    QVERIFY(h.Open(key));
    QVERIFY(h.IsChecked(S::kLevelVolts) && h.IsChecked(S::kModeLowerUpper));
    QVERIFY(!h.OkEnabled());
    h.Snap(keyword, "new");
    fill(h);
    QVERIFY(h.OkEnabled());
    h.Snap(keyword, "mode-V");
    QVERIFY(h.PressOk());
    QVERIFY(h.messages.Ids().empty());
    QCOMPARE(Rewritten(key, h.StepLine()), h.StepLine());
    DialogHarness again;
    QVERIFY(again.Open(key, h.StepLine()));
    QVERIFY(again.OkEnabled());
    again.Type(CTesselCommonDialog::kLevelEdit, "2");
    again.Click(S::kModeDeviation);
    QVERIFY(again.PressCancel());
    QCOMPARE(again.StepLine(), h.StepLine());
}

// OK refused after `edits` on a filled new step: its message, its focus.
inline void CheckOfOk(
    const QString &keyword, Fill fill, const Entries &edits, int message, int focus)
{
    DialogHarness h;
    QVERIFY(h.Open(keyword.toStdString()));
    fill(h);
    ApplyEntries(h, edits);
    QVERIFY(!h.PressOk());
    QCOMPARE(h.messages.Ids(), std::vector<int>{message});
    QCOMPARE(h.FocusId(), focus);
}
} // namespace balancetest
