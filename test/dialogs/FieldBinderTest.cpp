// Keywords: C R2
// What the entries' binder answers of an entry (help asks it) and that it
// refuses an id it does not hold rather than pass a check or give a value
// for an instrument line.
#include "FieldBinder.h"
#include "CCDialog.h"
#include "DialogHarness.h"
#include "KeywordTable.h"
#include "QtTestMain.h"
#include "R2Dialog.h"
#include "TesterLimits.h"

#include <QtTest>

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
        QCOMPARE(level->label, IDS_DLG_LEVEL);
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
    }

    void aDialogWithABinderOfItsOwnAnswersToo()
    {
        DialogHarness h;
        QVERIFY(h.Open("R2"));
        QVERIFY(fieldbindertest::common(h).EntryFacts(CR2Dialog::kLowerEdit));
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
