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
#include "ScriptedMessageService.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
using K = ControlKind;
// clang-format off
constexpr ControlSpec kTemplate[] = {
    {1260, K::Radio, 0, 0, 0, 0, 2, 1},
    {1438, K::Radio, 0, 0, 0, 1, 0, 4},
    {1021, K::Label, 0, 0, 1, 0},
    {1300, K::Edit, 0, 0, 1, 1},
    {1022, K::Label, 0, 0, 2, 0},
    {1210, K::Edit, 0, 0, 2, 1},
    {1038, K::Label, 0, 0, 3, 0},
    {1303, K::Edit, 0, 0, 3, 1},
    {1211, K::Edit, 0, 0, 4, 1},
    {1212, K::Edit, 0, 0, 5, 1},
    {1055, K::Edit, 0, 0, 6, 1},
    {1, K::Button, 0, 0, 7, 0},
    {2, K::Button, 0, 0, 7, 1},
};
// clang-format on
constexpr int kLower[] = {1021, 1300};
constexpr int kUpper[] = {1022, 1210};
constexpr int kNominal[] = {1038, 1303, 1211, 1212};

class DeviationDialog : public CCmTrLmDialog
{
public:
    DeviationDialog()
        : CCmTrLmDialog(kTemplate,
                        0,
                        {},
                        {},
                        {.base = 1.0f,
                         .allowNegative = true,
                         .lowerControls = kLower,
                         .upperControls = kUpper,
                         .nominalControls = kNominal})
    {}
    CLimitBlock block;

protected:
    bool acceptsStep(const CTestObject &) const override { return true; }
    void loadFromStep() override {}
    void toControls() override { LoadLimits(block, "VD"); }
    bool fromControls() override
    {
        CLimitModes::Values values;
        return ReadLimits(values) && SaveSecondValue();
    }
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
        return CheckLimits(check) && !CheckSecondValue(GetSecondValue(), 0.0f, 1000.0f, "H");
    }
    void storeToStep() override { StoreLimits(block); }
};

struct Opened
{
    explicit Opened(char letter)
    {
        testenv::LoadEnglish();
        doc = fixturedoc::Make();
        step = CTestContainer::CreateTestObject("PHAS");
        step->m_strKeyword = "PHAS";
        dialog.block.m_cLimitMode = letter;
        dialog.block.m_fNominal = -5.0f;
        dialog.block.m_fMinusTolerance = 1.0f;
        dialog.block.m_fPlusTolerance = 2.0f;
        dialog.block.m_fLowerLimit = -10.0f;
        dialog.block.m_fUpperLimit = 10.0f;
        dialog.Open(doc.get(), step.get());
        dialog.show();
    }
    QString text(int id) { return dialog.control<QLineEdit>(id)->text(); }
    void type(int id, const QString &value)
    {
        auto *edit = dialog.control<QLineEdit>(id);
        edit->clear();
        QTest::keyClicks(edit, value);
    }
    bool okEnabled() { return dialog.control<QPushButton>(1)->isEnabled(); }
    std::unique_ptr<Document> doc;
    std::unique_ptr<CTestObject> step;
    ScriptedMessageService messages;
    DeviationDialog dialog;
};
} // namespace

class LimitBlockTest : public QObject
{
    Q_OBJECT

private slots:
    void deviationModeLoadsConvertsAndStores()
    {
        Opened o('D');
        QVERIFY(o.dialog.control<QRadioButton>(1438)->isChecked());
        QVERIFY(o.dialog.controlWidget(1303)->isVisible());
        QVERIFY(!o.dialog.controlWidget(1300)->isVisible());
        QCOMPARE(o.text(1303), QStringLiteral("-5"));
        QCOMPARE(o.text(1211), QStringLiteral("1"));
        QVERIFY(o.okEnabled());
        o.type(1211, "-1"); // deviations are never negative
        QVERIFY(!o.okEnabled());
        o.type(1211, "1");
        o.dialog.control<QRadioButton>(1260)->click();
        QCOMPARE(o.text(1300), QStringLiteral("-6"));
        QCOMPARE(o.text(1210), QStringLiteral("-3"));
        o.dialog.control<QPushButton>(1)->click();
        QCOMPARE(o.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(o.dialog.block.m_cLimitMode, 'V');
        QCOMPARE(o.dialog.block.m_fLowerLimit, -6.0f);
        QCOMPARE(o.dialog.block.m_fUpperLimit, -3.0f);
    }

    void deviationsAreCheckedAgainstTheTesterRange()
    {
        Opened o('D');
        o.type(1212, "200");
        o.dialog.control<QPushButton>(1)->click();
        QCOMPARE(o.messages.Ids(), std::vector<int>{IDS_DLG_OFFSET_RANGE});
        QCOMPARE(o.dialog.focusWidget(), o.dialog.controlWidget(1212));
        QCOMPARE(o.dialog.block.m_fPlusTolerance, 2.0f);
    }

    void emptyLoadCompensationStoresZero()
    {
        Opened o('V');
        o.type(1055, "");
        o.dialog.control<QPushButton>(1)->click();
        QCOMPARE(o.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(o.dialog.GetSecondValue(), 0.0f);
    }

    void loadCompensationOutOfRangeIsRefused()
    {
        Opened o('V');
        o.type(1055, "2000");
        o.dialog.control<QPushButton>(1)->click();
        QCOMPARE(o.messages.Ids(), std::vector<int>{IDS_DLG_LOAD_COMPENSATION_RANGE});
        QVERIFY(o.dialog.isVisible());
    }
};

QTEST_MAIN(LimitBlockTest)
#include "LimitBlockTest.moc"
