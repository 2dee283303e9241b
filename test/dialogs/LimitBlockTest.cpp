// Keywords: PHAS
// The limit block of a dialog whose quantity may be negative (modes V and
// D, no unit radios), as the phase, balance and loss dialogs have it; and
// the load-compensation entry.
#include "LimitBlock.h"
#include "CmTrLmDialog.h"
#include "FixtureDocument.h"
#include "StringIds.h"
#include "TestContainer.h"
#include "TestEnvironment.h"

#include "Document.h"
#include "QtTestMain.h"
#include "ScriptedMessageService.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace limitblocktest {
using K = ControlKind;
using L = CCmTrLmDialog;
// The labels of the three entries.
enum : int { kLowerLabel = 1021, kUpperLabel = 1022, kNominalLabel = 1038 };
// clang-format off
constexpr ControlSpec kTemplate[] = {
    {L::kModeLowerUpper, K::Radio, 0, 0, 0, 0, 2, 1},
    {L::kModeDeviation, K::Radio, 0, 0, 0, 1, 0, 4},
    {kLowerLabel, K::Label, 0, 0, 1, 0},
    {L::kLowerEdit, K::Edit, 0, 0, 1, 1},
    {kUpperLabel, K::Label, 0, 0, 2, 0},
    {L::kUpperEdit, K::Edit, 0, 0, 2, 1},
    {kNominalLabel, K::Label, 0, 0, 3, 0},
    {L::kNominalEdit, K::Edit, 0, 0, 3, 1},
    {L::kMinusEdit, K::Edit, 0, 0, 4, 1},
    {L::kPlusEdit, K::Edit, 0, 0, 5, 1},
    {L::kSecondValueEdit, K::Edit, 0, 0, 6, 1},
    {L::kOk, K::Button, 0, 0, 7, 0},
    {L::kCancel, K::Button, 0, 0, 7, 1},
};
// clang-format on
constexpr int kLower[] = {kLowerLabel, L::kLowerEdit};
// The three control groups handed to the dialog as its lower, upper and nominal controls; the
// tests expect the nominal group shown and the lower edit hidden in mode D.
constexpr int kUpper[] = {kUpperLabel, L::kUpperEdit};
constexpr int kNominal[] = {kNominalLabel, L::kNominalEdit, L::kMinusEdit, L::kPlusEdit};

// A minimal limit dialog on kTemplate that loads its limits from, and stores them to, its own
// block rather than to the step it is opened on.
class DeviationDialog : public CCmTrLmDialog
{
public:
    // allowNegative is set so that a nominal of -5 is accepted; deviations still are not, as the
    // first test checks.
    DeviationDialog()
        : CCmTrLmDialog(kTemplate,
                        0,
                        {},
                        {},
                        {.base = 1.0f,
                         .allowNegative = true,
                         .lowerControls = kLower,
                         .upperControls = kUpper,
                         .nominalControls = kNominal,
                         .range = {}})
    {}
    // Opened fills this block before Open, and the tests read it back after OK to see what was
    // stored.
    CLimitBlock block;

protected:
    // Any step is accepted, and nothing is loaded from it, because the values come from the block
    // instead.
    bool acceptsStep(const CTestObject &) const override { return true; }
    void loadFromStep() override {}
    // The letters "VD" are the modes offered; the tests open the block in D and in V, and OK after
    // the lower-upper radio stores 'V'.
    void toControls() override { LoadLimits(block, "VD"); }
    // The read values are thrown away, because storing is done by storeToStep; && skips saving the
    // second value when the limits cannot be read.
    bool fromControls() override
    {
        CLimitModes::Values values;
        return ReadLimits(values) && SaveSecondValue();
    }
    // Limits must lie in -180..180 (plus 200 gives IDS_DLG_OFFSET_RANGE) and the second value in
    // 0..1000 (2000 is refused).
    bool checkValues() override
    {
        const CLimitModes::Values v = CurrentLimits();
        LimitCheck check;
        check.Init(v.lower,
                   v.upper,
                   v.nominal,
                   v.minus,
                   v.plus,
                   -180.0f,
                   180.0f,
                   LimitMode(),
                   IDS_DLG_OFFSET_RANGE,
                   IDS_DLG_INDUCTANCE_ORDER);
        // The limit check runs first, so the second value is checked only once the limits pass.
        return CheckLimits(check) && CheckSecondValue(GetSecondValue(), 0.0f, 1000.0f, "H");
    }
    void storeToStep() override { StoreLimits(block); }
};

// Bundles the document, the step, the scripted messages and the dialog; the dialog is declared
// last, so it is destroyed before the step and the document it was opened on.
struct Opened
{
    explicit Opened(char letter)
    {
        testenv::LoadEnglish();
        doc = fixturedoc::Make();
        step = CTestContainer::CreateTestObject("PHAS");
        step->m_strKeyword = "PHAS";
        // Nominal -5 with deviations 1 and 2 converts to lower -6 and upper -3 on the switch to
        // lower-upper, which is what the first test expects.
        dialog.block.m_cLimitMode = letter;
        dialog.block.m_fNominal = -5.0f;
        dialog.block.m_fMinusTolerance = 1.0f;
        dialog.block.m_fPlusTolerance = 2.0f;
        dialog.block.m_fLowerLimit = -10.0f;
        dialog.block.m_fUpperLimit = 10.0f;
        // Open comes before show, and show is needed because isVisible is true only for a widget
        // that has been shown.
        dialog.Open(doc.get(), step.get());
        dialog.show();
    }
    QString text(int id) { return dialog.control<QLineEdit>(id)->text(); }
    // Clearing the edit and then sending key clicks replaces the text through real key events; an
    // empty value leaves the edit empty.
    void type(int id, const QString &value)
    {
        auto *edit = dialog.control<QLineEdit>(id);
        edit->clear();
        QTest::keyClicks(edit, value);
    }
    // Control 1 is the push button that every test presses to accept.
    bool okEnabled() { return dialog.control<QPushButton>(1)->isEnabled(); }
    std::unique_ptr<Document> doc;
    std::unique_ptr<CTestObject> step;
    ScriptedMessageService messages;
    DeviationDialog dialog;
};
} // namespace limitblocktest

class LimitBlockTest : public QObject
{
    Q_OBJECT

private slots:
    // A negative deviation disables OK. Switching to lower-upper converts the entries, and OK
    // stores mode V with the converted limits.
    void deviationModeLoadsConvertsAndStores()
    {
        using namespace limitblocktest;
        Opened o('D');
        QVERIFY(o.dialog.control<QRadioButton>(L::kModeDeviation)->isChecked());
        QVERIFY(o.dialog.controlWidget(L::kNominalEdit)->isVisible());
        QVERIFY(!o.dialog.controlWidget(L::kLowerEdit)->isVisible());
        QCOMPARE(o.text(L::kNominalEdit), QStringLiteral("-5"));
        QCOMPARE(o.text(L::kMinusEdit), QStringLiteral("1"));
        QVERIFY(o.okEnabled());
        o.type(L::kMinusEdit, "-1"); // deviations are never negative
        QVERIFY(!o.okEnabled());
        o.type(L::kMinusEdit, "1");
        // The radio click converts nominal and deviations into the lower and upper entries: -5-1
        // and -5+2.
        o.dialog.control<QRadioButton>(L::kModeLowerUpper)->click();
        QCOMPARE(o.text(L::kLowerEdit), QStringLiteral("-6"));
        QCOMPARE(o.text(L::kUpperEdit), QStringLiteral("-3"));
        o.dialog.control<QPushButton>(1)->click();
        QCOMPARE(o.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(o.dialog.block.m_cLimitMode, 'V');
        QCOMPARE(o.dialog.block.m_fLowerLimit, -6.0f);
        QCOMPARE(o.dialog.block.m_fUpperLimit, -3.0f);
    }

    // Plus 200 is beyond 180; the refusal puts focus on the plus edit, and the block keeps its
    // plus of 2 because nothing is stored.
    void deviationsAreCheckedAgainstTheTesterRange()
    {
        limitblocktest::Opened o('D');
        o.type(limitblocktest::L::kPlusEdit, "200");
        o.dialog.control<QPushButton>(1)->click();
        QCOMPARE(o.messages.Ids(), std::vector<int>{IDS_DLG_OFFSET_RANGE});
        QCOMPARE(o.dialog.focusWidget(), o.dialog.controlWidget(limitblocktest::L::kPlusEdit));
        QCOMPARE(o.dialog.block.m_fPlusTolerance, 2.0f);
    }

    // An empty load-compensation entry passes the checks and reads as zero.
    void emptyLoadCompensationStoresZero()
    {
        limitblocktest::Opened o('V');
        o.type(limitblocktest::L::kSecondValueEdit, "");
        o.dialog.control<QPushButton>(1)->click();
        QCOMPARE(o.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(o.dialog.GetSecondValue(), 0.0f);
    }

    // 2000 is above the 1000 maximum, so OK is refused and the dialog stays open.
    void loadCompensationOutOfRangeIsRefused()
    {
        limitblocktest::Opened o('V');
        o.type(limitblocktest::L::kSecondValueEdit, "2000");
        o.dialog.control<QPushButton>(1)->click();
        QCOMPARE(o.messages.Ids(), std::vector<int>{IDS_DLG_LOAD_COMPENSATION_RANGE});
        QVERIFY(o.dialog.isVisible());
    }
};

TESSEL_QTEST_MAIN(LimitBlockTest)
#include "LimitBlockTest.moc"
