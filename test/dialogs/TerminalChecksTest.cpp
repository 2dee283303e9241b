// The terminal validators' decisions on the fixture's schematic (windings
// P1-P2, S1-S2, T1-T2, CORE1, SCRN1), without widgets; and the terminal
// block of a dialog: pairs, lists and their order.
#include "TerminalChecks.h"
#include "BareDialog.h"
#include "CmTrDialog.h"
#include "Document.h"
#include "FixtureDocument.h"
#include "QtTestMain.h"
#include "StringIds.h"
#include "TerminalListBlock.h"
#include "TestContainer.h"
#include "TestEnvironment.h"

#include <QComboBox>

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace terminalcheckstest {
using Verdict = CTerminalChecks::Verdict;
using C = CTerminalChecks;
using D = CCmTrDialog;
using LB = CTerminalListBlock;
} // namespace terminalcheckstest
// Q_DECLARE_METATYPE lets Verdict::Kind serve as a QTest column type. It must sit at global scope,
// so the namespace is closed and reopened around it.
Q_DECLARE_METATYPE(terminalcheckstest::Verdict::Kind)

namespace terminalcheckstest {
// The lambda holds doc by reference, so the document must outlive the returned checks; each caller
// here keeps it alive for the whole call.
CTerminalChecks checks(const Document &doc)
{
    return CTerminalChecks([&doc](const std::string &a, const std::string &b) {
        return doc.m_Fixture.AreTerminalsJoined(a, b);
    });
}

// The validators by name, each fed from up to ten names (or two lists).
Verdict run(const CTerminalChecks &c, const QString &which, const QStringList &n)
{
    // An index past the given names yields an empty string, so a row may list fewer names than its
    // validator takes.
    auto s = [&n](int i) { return i < n.size() ? n[i].toStdString() : std::string(); };
    // Collects the names in [from, to), skipping empty ones. Rows therefore pad with "" to keep
    // later names at fixed positions.
    auto list = [&n](int from, int to) {
        CStringArray out;
        for (int i = from; i < to && i < n.size(); ++i) {
            if (!n[i].isEmpty())
                out.push_back(n[i].toStdString());
        }
        return out;
    };
    if (which == "pair")
        return c.TerminalPair(s(0), s(1));
    if (which == "surg")
        return c.SURGTerminals(s(0), s(1));
    if (which == "twoPairsCommon")
        return c.TwoPairsCommon(s(0), s(1), s(2), s(3));
    if (which == "lbal")
        return c.LBALTerminals(s(0), s(1), s(2), s(3), s(4));
    if (which == "thdn")
        return c.THDNTerminals(s(0), s(1), s(2), s(3));
    // Names 0 to 9 go in as single terminals, followed by two lists built from positions 10-11 and
    // 12-13.
    if (which == "gbal")
        return c.GBALTerminals(
            s(0), s(1), s(2), s(3), s(4), s(5), s(6), s(7), s(8), s(9), list(10, 12), list(12, 14));
    if (which == "ll")
        return c.LLTerminals(s(0), s(1), s(2), s(3), list(4, 6));
    if (which == "llu")
        return c.LLUTerminals(s(0), s(1), s(2), s(3), true);
    if (which == "lluOnePair")
        return c.LLUTerminals(s(0), s(1), s(2), s(3), false);
    if (which == "threePairs")
        return c.ThreePairs(s(0), s(1), s(2), s(3), s(4), s(5));
    if (which == "voc")
        return c.VOCTerminals(s(0), s(1), s(2), s(3));
    if (which == "twoPairs")
        return c.TwoPairs(s(0), s(1), s(2), s(3));
    if (which == "trl")
        return c.TRLTerminals(s(0), s(1), s(2), s(3));
    // The first three names form the high list and the next three the low list. For example,
    // {"P1", "", "", "S1", "S2"} gives {P1} and {S1, S2}.
    if (which == "highLowMeasure")
        return c.HighLowJoinedMeasure(list(0, 3), list(3, 6));
    if (which == "highLow")
        return c.HighLowLists(list(0, 3), list(3, 6));
    // An unknown validator name gives Refuse with message -1, which no row expects, so a
    // misspelled name fails its row.
    return {Verdict::Refuse, -1};
}
// A dialog with one terminal pair and one terminal list, as the
// high-voltage dialogs have them.
using K = ControlKind;
// The pair's combos sit on row 0. The low list block sits on row 1: available list, add and remove
// buttons, then the selected list. OK and Cancel sit on row 2.
constexpr ControlSpec kListTemplate[] = {
    {.id = D::kHighCombo, .kind = K::Combo, .row = 0, .column = 0},
    {.id = D::kLowCombo, .kind = K::Combo, .row = 0, .column = 1},
    {.id = LB::kLowAvailable, .kind = K::List, .row = 1, .column = 0},
    {.id = LB::kLowAdd, .kind = K::Button, .row = 1, .column = 1},
    {.id = LB::kLowRemove, .kind = K::Button, .row = 1, .column = 2},
    {.id = LB::kLowSelected, .kind = K::List, .row = 1, .column = 3},
    {.id = D::kOk, .kind = K::Button, .row = 2, .column = 0},
    {.id = D::kCancel, .kind = K::Button, .row = 2, .column = 1},
};
// kPair and kList tell the dialog which two combos form its one pair and which four controls form
// its one list.
constexpr CCmTrDialog::PairIds kPair[] = {{D::kHighCombo, D::kLowCombo}};
constexpr CCmTrDialog::ListIds kList[]
    = {{LB::kLowAvailable, LB::kLowSelected, LB::kLowAdd, LB::kLowRemove}};

class ListDialog : public BareDialog<CCmTrDialog>
{
public:
    ListDialog()
        : BareDialog(kListTemplate, 0, kPair, kList)
    {}

protected:
    // Loading a step puts S1 in list 0, so the dialog opens with one name already selected.
    void loadFromStep() override { m_selectedLists[0] = {"S1"}; }
};

// Reads a list widget's item texts in display order.
QStringList items(QListWidget *box)
{
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->item(i)->text();
    return names;
}
} // namespace terminalcheckstest

class TerminalChecksTest : public QObject
{
    Q_OBJECT

private slots:
    void validators_data()
    {
        using namespace terminalcheckstest;
        QTest::addColumn<QString>("which");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<Verdict::Kind>("kind");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        const auto E = Verdict::Error;
        const auto Q = Verdict::Question;
        const auto P = Verdict::Pass;
        const auto R = Verdict::Refuse;
        // Each row gives the validator, the names, the expected kind, message id and focus id.
        // Passing rows expect message 0 and focus -1.
        QTest::newRow("pair joined") << "pair" << QStringList{"P1", "P2"} << P << 0 << -1;
        QTest::newRow("pair same")
            << "pair" << QStringList{"P1", "P1"} << E << IDS_DLG_SAME_TERMINAL << D::kLowCombo;
        QTest::newRow("pair not joined") << "pair" << QStringList{"P1", "S1"} << Q
                                         << IDS_DLG_TERMINALS_NOT_JOINED << D::kLowCombo;
        QTest::newRow("surg not joined is an error")
            << "surg" << QStringList{"P1", "S1"} << E << IDS_DLG_SURGE_NOT_JOINED << D::kLowCombo;
        QTest::newRow("two pairs common: repeated first")
            << "twoPairsCommon" << QStringList{"P1", "P2", "P1", "S2"} << E
            << IDS_DLG_FIRST_TERMINAL_REPEATED << C::kInputHigh;
        QTest::newRow("two pairs common: output not joined")
            << "twoPairsCommon" << QStringList{"P1", "P2", "S1", "T1"} << Q
            << IDS_DLG_OUTPUT_NOT_JOINED << C::kOutputLow;
        QTest::newRow("lbal: second repeated")
            << "lbal" << QStringList{"P1", "P2", "S1", "S2", "P2"} << E
            << IDS_DLG_SECOND_TERMINAL_REPEATED << C::kInputLow;
        QTest::newRow("thdn: pairs equal")
            << "thdn" << QStringList{"P1", "P2", "P2", "P1"} << Q << IDS_DLG_INPUT_IS_OUTPUT << -1;
        QTest::newRow("gbal: fifth pair repeats")
            << "gbal" << QStringList{"P1", "S1", "P2", "S2", "T1", "T2", "T1", "T2", "P2", "X"} << E
            << IDS_DLG_FIFTH_PAIR_REPEATS << C::kFifthPairFirst;
        // Group lists: heads P1 and S1, second entries as given (10, 11),
        // the names the step keeps past them (12, 13 and 14, 15).
        const auto groups = [](const QString &second1,
                               const QString &second2,
                               const QStringList &kept1,
                               const QStringList &kept2) {
            QStringList names{
                "P1", "S1", "P2", "S2", "T1", "T2", "CORE1", "SCRN1", second1, second2};
            // Each kept list is padded with two empty names and cut to two, so the names always
            // fill positions 10-11 and 12-13. The given second entries land at positions 8 and 9.
            names << (kept1 + QStringList{"", ""}).mid(0, 2)
                  << (kept2 + QStringList{"", ""}).mid(0, 2);
            return names;
        };
        QTest::newRow("gbal: second entry is the head")
            << "gbal" << groups("P1", "", {}, {}) << Q << IDS_DLG_FIFTH_PAIR_SAME_AS_FIRST
            << C::kFifthPairFirst;
        // Traced: groups("T1", "", {"P1"}, {}) puts "T1" and "" at 8 and 9, "P1" and "" at 10-11,
        // and empties at 12-13. gbal therefore gets list {P1} and an empty second list.
        QTest::newRow("gbal: head is a name kept past the second")
            << "gbal" << groups("T1", "", {"P1"}, {}) << Q << IDS_DLG_FIFTH_PAIR_SAME_AS_FIRST
            << C::kGroup1First;
        QTest::newRow("gbal: second entry is a name kept")
            << "gbal" << groups("", "T2", {}, {"CORE1", "T2"}) << Q
            << IDS_DLG_FIFTH_PAIR_SAME_AS_FIRST << C::kFifthPairSecond;
        QTest::newRow("gbal: names kept repeat")
            << "gbal" << groups("", "", {}, {"SCRN1", "SCRN1"}) << Q
            << IDS_DLG_FIFTH_PAIR_SAME_AS_FIRST << C::kGroup2First;
        QTest::newRow("gbal: names kept apart")
            << "gbal" << groups("T1", "T2", {"CORE1", "SCRN1"}, {"P2", "P1"}) << P << 0 << -1;
        QTest::newRow("gbal: groups same")
            << "gbal" << QStringList{"P1", "P1", "P2", "P2", "S1", "S2", "S2", "S1", "T1", "T1"}
            << Q << IDS_DLG_GROUPS_SAME << C::kGroup1First;
        QTest::newRow("ll: primary in the list")
            << "ll" << QStringList{"P1", "P2", "S1", "S2", "T1", "P1"} << E
            << IDS_DLG_PRIMARY_REPEATED << D::kFirstPairHigh;
        QTest::newRow("ll: secondary shorted by the list")
            << "ll" << QStringList{"P1", "P2", "S1", "S2", "S1"} << E << IDS_DLG_SECONDARY_SAME
            << D::kSecondPairHigh;
        QTest::newRow("llu: secondary repeated")
            << "llu" << QStringList{"P1", "P2", "S1", "S1"} << E << IDS_DLG_SECONDARY_REPEATED
            << D::kSecondPairHigh;
        // With the second pair switched off, a repeated S1 passes.
        QTest::newRow("llu without second pair ignores it")
            << "lluOnePair" << QStringList{"P1", "P2", "S1", "S1"} << P << 0 << -1;
        QTest::newRow("three pairs: c, d = e, f")
            << "threePairs" << QStringList{"P1", "P2", "S1", "S2", "S2", "S1"} << Q
            << IDS_DLG_PAIRS_SAME_Q << -1;
        QTest::newRow("voc: measured is driven") << "voc" << QStringList{"P1", "P2", "P2", "P1"}
                                                 << Q << IDS_DLG_MEASURED_IS_DRIVEN << -1;
        QTest::newRow("two pairs: only 227 when c, d not joined")
            << "twoPairs" << QStringList{"P1", "P2", "S1", "T1"} << Q
            << IDS_DLG_SECOND_PAIR_NOT_JOINED << D::kSecondPairLow;
        QTest::newRow("trl: secondary same") << "trl" << QStringList{"P1", "P2", "S1", "S1"} << E
                                             << IDS_DLG_SECONDARY_SAME << D::kSecondPairLow;
        // The order of the shared rules: which question comes first when
        // both pairs are open.
        QTest::newRow("lbal: input not joined before output")
            << "lbal" << QStringList{"P1", "S1", "T1", "P2", "X"} << Q << IDS_DLG_INPUT_NOT_JOINED
            << C::kInputLow;
        QTest::newRow("ll: primary not joined before secondary")
            << "ll" << QStringList{"P1", "S1", "T1", "P2"} << Q << IDS_DLG_PRIMARY_NOT_JOINED
            << D::kFirstPairLow;
        QTest::newRow("llu: secondary not joined before primary")
            << "llu" << QStringList{"P1", "S1", "T1", "P2"} << Q << IDS_DLG_SECONDARY_NOT_JOINED
            << D::kSecondPairLow;
        QTest::newRow("three pairs: driven not joined")
            << "threePairs" << QStringList{"P1", "S1", "T1", "P2", "S2", "T2"} << Q
            << IDS_DLG_DRIVEN_NOT_JOINED << C::kDrivenLow;
        QTest::newRow("voc: driven same") << "voc" << QStringList{"P1", "P1", "S1", "S2"} << E
                                          << IDS_DLG_PAIR_SAME << C::kDrivenLow;
        QTest::newRow("high/low measure: joined")
            << "highLowMeasure" << QStringList{"P1", "", "", "P2"} << Q
            << IDS_DLG_HIGH_LOW_JOINED_MEASURE << -1;
        // A high list holding only P1 and an empty low list give Refuse with message 0, not an
        // error.
        QTest::newRow("high/low: empty list refuses")
            << "highLow" << QStringList{"P1"} << R << 0 << -1;
        // P1 stands alone in the high list while its partner P2 is in neither list.
        QTest::newRow("high/low: winding end alone")
            << "highLow" << QStringList{"P1", "", "", "S1", "S2"} << E << IDS_DLG_WINDING_END_ALONE
            << -1;
        // Both ends of each winding appear, P1 with P2 and S1 with S2, and CORE1 beside them does
        // not stop the pass.
        QTest::newRow("high/low: both ends pass")
            << "highLow" << QStringList{"P1", "P2", "CORE1", "S1", "S2"} << P << 0 << -1;
    }
    void validators()
    {
        using namespace terminalcheckstest;
        QFETCH(QString, which);
        QFETCH(QStringList, names);
        QFETCH(Verdict::Kind, kind);
        QFETCH(int, message);
        QFETCH(int, focus);
        // Each row builds a fresh fixture document.
        const auto doc = fixturedoc::Make();
        const Verdict v = run(checks(*doc), which, names);
        QCOMPARE(v.kind, kind);
        QCOMPARE(v.messageId, message);
        QCOMPARE(v.focusId, focus);
    }

    void highLowSelectsTheOffendingNames()
    {
        using namespace terminalcheckstest;
        const auto doc = fixturedoc::Make();
        // P1 and P2 are a winding pair in the fixture. They sit at index 1 of each list, and
        // select1138 and select1140 point at those indices.
        const Verdict joined = checks(*doc).HighLowLists({"T1", "P1"}, {"S1", "P2"});
        QCOMPARE(joined.messageId, IDS_DLG_HIGH_LOW_JOINED);
        QCOMPARE(joined.select1138, 1);
        QCOMPARE(joined.select1140, 1);
        // T1 at index 2 has no T2 in either list, and select1138 points at it.
        const Verdict alone = checks(*doc).HighLowLists({"P1", "P2", "T1"}, {"S1", "S2"});
        QCOMPARE(alone.messageId, IDS_DLG_WINDING_END_ALONE);
        QCOMPARE(alone.select1138, 2);
    }

    void listsKeepTheSchematicOrderAndYieldToPairs()
    {
        using namespace terminalcheckstest;
        testenv::LoadEnglish();
        const auto doc = fixturedoc::Make();
        auto step = CTestContainer::CreateTestObject("ACRT");
        step->m_strKeyword = "ACRT"; // an existing step: its list holds S1
        ListDialog dialog;
        QVERIFY(dialog.Open(doc.get(), step.get()));
        auto *available = dialog.control<QListWidget>(LB::kLowAvailable);
        auto *selected = dialog.control<QListWidget>(LB::kLowSelected);
        QCOMPARE(items(selected), QStringList{"S1"});
        // Available holds the fixture's names in schematic order, minus the S1 already selected.
        QCOMPARE(items(available), (QStringList{"P1", "P2", "S2", "T1", "T2", "CORE1", "SCRN1"}));

        // T1 and P1 join S1 in schematic order, whatever order they were picked in.
        available->item(3)->setSelected(true); // T1
        available->item(0)->setSelected(true); // P1
        dialog.control<QPushButton>(LB::kLowAdd)->click();
        // The merge keeps schematic order even though T1 was picked before P1, and the list stays
        // valid.
        QCOMPARE(items(selected), (QStringList{"P1", "S1", "T1"}));
        QVERIFY(dialog.m_bListValid[0]);

        // A name a pair takes leaves the list; the list stays valid.
        dialog.control<QComboBox>(D::kHighCombo)->setCurrentIndex(2); // S1
        // Choosing S1 in the high combo takes it out of the selected list and keeps it out of
        // available.
        QCOMPARE(items(selected), (QStringList{"P1", "T1"}));
        QVERIFY(!items(available).contains("S1"));
        QVERIFY(dialog.m_bListValid[0]);

        // A double-click sends a name back to its place.
        selected->setCurrentRow(1);
        // Emitting the signal drives the handler without a mouse, and T1 goes back between S2 and
        // T2.
        emit selected->itemDoubleClicked(selected->item(1));
        QCOMPARE(items(selected), QStringList{"P1"});
        QCOMPARE(items(available), (QStringList{"P2", "S2", "T1", "T2", "CORE1", "SCRN1"}));
    }
};

TESSEL_QTEST_MAIN(TerminalChecksTest)
#include "TerminalChecksTest.moc"
