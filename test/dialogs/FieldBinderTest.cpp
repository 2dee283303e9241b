// Keywords: C R2 SURG
// What the entries' binder answers of an entry and of a row of terminals
// (help asks it) and that it refuses an id it does not hold rather than
// pass a check or give a value for an instrument line.
#include "FieldBinder.h"
#include "C2TestObject.h"
#include "CCDialog.h"
#include "DialogHarness.h"
#include "KeywordTable.h"
#include "LSTestObject.h"
#include "OUTTestObject.h"
#include "QtTestMain.h"
#include "R2Dialog.h"
#include "SURGDialog.h"
#include "TerminalListBlock.h"
#include "TesterLimits.h"
#include "ZTestObject.h"

#include <QtTest>

#include <algorithm>

#include <stdexcept>

namespace fieldbindertest {
using D = CTesselCommonDialog;
const std::string kExistingC = "C, PN, 1.0000, 1.0000k, M, P1 P2 , S1 S2 , 0.0000, 100.00n, "
                               "-10.00, 10.00, **********";
constexpr int kFirstPairC = CKeywordTable::Row("C").firstPair;

D &common(DialogHarness &h)
{
    return dynamic_cast<D &>(*h.dialog);
}
} // namespace fieldbindertest

class FieldBinderTest : public QObject
{
    Q_OBJECT

private slots:
    void factsFollowTheUnitShownAndTheRangeChecked()
    {
        using namespace fieldbindertest;
        DialogHarness h;
        QVERIFY(h.Open("C", kExistingC));
        const auto level = common(h).EntryFacts(D::kLevelEdit);
        QVERIFY(level);
        QCOMPARE(level->label, IDS_WS_TEST_VOLTAGE);
        QCOMPARE(level->unit, std::string("V"));
        QCOMPARE(level->perUnit, 1.0f);
        const TesterRange &levels = common(h).TesterPair(kFirstPairC);
        QVERIFY(level->ranged);
        QCOMPARE(level->min, double(levels.min));
        QCOMPARE(level->max, double(levels.max));
        QCOMPARE(level->digits, 5);
        h.Click(D::kVoltageUnits);
        QCOMPARE(common(h).EntryFacts(D::kLevelEdit)->unit, std::string("mV"));
        QCOMPARE(common(h).EntryFacts(D::kLevelEdit)->perUnit, 1e-3f);

        const auto frequency = common(h).EntryFacts(D::kFrequencyEdit);
        QVERIFY(frequency);
        QCOMPARE(frequency->unit, std::string("kHz"));
        QCOMPARE(frequency->perUnit, 1000.0f);

        // The offset shows pF of a step in F, its range in F.
        const auto offset = common(h).EntryFacts(D::kOffsetEdit);
        QVERIFY(offset);
        QCOMPARE(offset->rangeUnit, std::string("F"));
        QVERIFY(offset->ranged);
        QCOMPARE(offset->min, double(common(h).TesterPair(kFirstPairC + 3).min));

        QVERIFY(!common(h).EntryFacts(D::kMeasure));
        QVERIFY(!common(h).EntryFacts(D::kSpeedShort));
        // A query: help may ask of a control the dialog does not have.
        QVERIFY(!common(h).EntryFacts(D::kSecondValueEdit));
    }

    void aDialogWithABinderOfItsOwnAnswersToo()
    {
        DialogHarness h;
        QVERIFY(h.Open("R2"));
        QVERIFY(fieldbindertest::common(h).EntryFacts(CR2Dialog::kLowerEdit));
    }

    // The terminal rows name the controls they fill and the texts that
    // label them, for help to name a window's terminals.
    void terminalRowsNameTheirControls()
    {
        using namespace fieldbindertest;
        using Facts = std::vector<CFieldBinder::TerminalFacts>;
        using L = CTerminalListBlock;
        auto same = [](const Facts &rows, const Facts &expected) {
            return rows.size() == expected.size()
                   && std::equal(rows.begin(), rows.end(), expected.begin(), [](auto &a, auto &b) {
                          return a.list == b.list && a.controls == b.controls
                                 && a.labels == b.labels;
                      });
        };
        DialogHarness c;
        QVERIFY(c.Open("C", kExistingC));
        QVERIFY(same(common(c).Fields().Terminals(),
                     {{true, {L::kHighAvailable, L::kHighSelected}, {IDS_TLB_HIGH, IDS_TLB_HIGH}},
                      {true, {L::kLowAvailable, L::kLowSelected}, {IDS_TLB_LOW, IDS_TLB_LOW}}}));
        DialogHarness r2;
        QVERIFY(r2.Open("R2"));
        QVERIFY(same(common(r2).Fields().Terminals(),
                     {{false,
                       {CR2Dialog::kFirstPairHigh, CR2Dialog::kFirstPairLow},
                       {IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL}},
                      {false,
                       {CR2Dialog::kSecondPairHigh, CR2Dialog::kSecondPairLow},
                       {IDS_DLG_SECOND_HIGH, IDS_DLG_SECOND_LOW}}}));
        // A row of a pair or a list the dialog does not have is a slip.
        auto &dialog = dynamic_cast<CCmTrDialog &>(*r2.dialog);
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 dialog.PairField(2, &CR2TestObject::m_strTerminal1, {}));
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 dialog.ListField(0, &CC2TestObject::m_arHighTerminalsX));
    }

    // The limit block answers for its entries as its check holds them: the
    // nominal and the limits on their units against the limits' pair, the
    // tolerances of mode P within 0 to 99.99 % with the nominal's rule.
    void theLimitBlockAnswersForItsEntries()
    {
        using namespace fieldbindertest;
        DialogHarness h;
        QVERIFY(h.Open("C", kExistingC)); // mode P
        const TesterRange &limits = common(h).TesterPair(kFirstPairC + 2);
        const auto nominal = common(h).EntryFacts(D::kNominalEdit);
        QVERIFY(nominal && nominal->ranged && nominal->nominalRule);
        QCOMPARE(nominal->label, IDS_DLG_NOMINAL);
        QCOMPARE(nominal->unit, std::string("nF"));
        QCOMPARE(nominal->min, double(limits.min));
        QCOMPARE(nominal->max, double(limits.max));
        QCOMPARE(nominal->message, IDS_C_CAPACITANCE_RANGE);
        const auto minus = common(h).EntryFacts(D::kMinusEdit);
        QVERIFY(minus && minus->ranged && minus->tolerance && !minus->nominalRule);
        QCOMPARE(minus->unit, std::string("%"));
        QCOMPARE(minus->min, 0.0);
        QCOMPARE(minus->max, double(CCmTrLmDialog::kMaxTolerance));
        h.Click(CCmTrLmDialog::kModeLowerUpper);
        const auto lower = common(h).EntryFacts(CCmTrLmDialog::kLowerEdit);
        QVERIFY(lower && lower->ranged && !lower->nominalRule);
        QCOMPARE(lower->max, double(limits.max));
        std::string letters;
        for (const auto &mode : common(h).LimitModeRadios())
            letters += mode.letter;
        QCOMPARE(letters, std::string("PVGL"));
    }

    // A bound another entry moves: the surge voltage an inductance allows.
    void aMovedBoundNamesTheEntryThatMovesIt()
    {
        using namespace fieldbindertest;
        DialogHarness h;
        QVERIFY(h.Open("SURG"));
        const auto voltage = common(h).EntryFacts(D::kLevelEdit);
        QVERIFY(voltage && voltage->highestAt);
        QCOMPARE(voltage->boundBy, CSURGDialog::kInductanceEdit);
        QCOMPARE(qRound(voltage->highestAt(1e-5)), 1167);
        QCOMPARE(voltage->highestAt(1.0), voltage->max);
        QVERIFY(!common(h).EntryFacts(CSURGDialog::kInductanceEdit)->highestAt);
    }

    // A field that step classes name each their own way is the one of the
    // step's class; a step of none of them is a slip, never a stray field.
    void aFieldOfSeveralClassesIsTheStepsOwn()
    {
        const auto level = CFieldBinder::OneOf(&CDriveLevelTestObject::m_fLevel,
                                               &CImpedanceTestObject::m_fLevel);
        CLSTestObject ls;
        CZTestObject z;
        level(ls) = 1.5f;
        level(z) = 2.5f;
        QCOMPARE(ls.m_fLevel, 1.5f);
        QCOMPARE(z.m_fLevel, 2.5f);
        COUTTestObject out;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, level(out));
    }

    void anIdTheBinderDoesNotHoldIsAFaultNotAnAnswer()
    {
        using namespace fieldbindertest;
        DialogHarness h;
        QVERIFY(h.Open("C", kExistingC));
        const CFieldBinder &fields = common(h).Fields();
        QVERIFY_THROWS_EXCEPTION(std::logic_error, fields.Check(D::kMeasure));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, fields.Text(D::kMeasure));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, fields.Value(D::kMeasure));
        QVERIFY(h.messages.Ids().empty());
    }
};

TESSEL_QTEST_MAIN(FieldBinderTest)
#include "FieldBinderTest.moc"
