// Keywords: C CTY ILOS IR LL LLO LLU LP LPB LPBX LS LSB LSBX R R2 RLP RLS SURG Z ZB ZBX
// Every inductance, capacitance and resistance entry of the parameter
// dialogs takes the tester's bounds typed in each of its units, and refuses a
// value just beyond them, through the real widgets; the nominal of mode P
// also with the tolerances that put its effective limits on the bounds. A
// bound taken is also one the step's own range check (the program check
// before sending) takes.
#include "CLocale.h"
#include "CmTrLmDialog.h"
#include "DialogFactory.h"
#include "DialogHarness.h"
#include "ILOSDialog.h"
#include "QtTestMain.h"
#include "SURGDialog.h"
#include "StringIds.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QtTest>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace boundsineveryunittest {
using D = CCmTrLmDialog;

// The entries of inductance, capacitance and resistance that OK holds to a
// tester range: each with the number of its unit radios (1 for none).
struct Swept
{
    int edit;
    int units;
};
const std::vector<Swept> kLimitsOnFive
    = {{D::kLowerEdit, 5}, {D::kUpperEdit, 5}, {D::kNominalEdit, 5}, {D::kOffsetEdit, 1}};
const std::vector<Swept> kLimitsOnFour
    = {{D::kLowerEdit, 4}, {D::kUpperEdit, 4}, {D::kNominalEdit, 4}, {D::kOffsetEdit, 1}};

// For each keyword whose dialog has such entries, a step on the fixture's
// terminals that OK takes as it is, and the entries.
struct Sweep
{
    std::string step;
    std::vector<Swept> entries;
};
const std::map<std::string, Sweep> kSweeps = {
    {"C",
     {"C, PN, 1.0000, 1.0000k, M, P1 P2 , S1 S2 , 0.0000, 100.00n, -10.00, 10.00, **********",
      {{D::kLowerEdit, 3}, {D::kUpperEdit, 3}, {D::kNominalEdit, 3}, {D::kOffsetEdit, 1}}}},
    {"CTY", {"CTY, X, 02.00, P1 P2, S1 S2, 20.000k, **********", {{D::kUpperEdit, 2}}}},
    {"ILOS",
     {"ILOS, LZ, 1.0000, 1.0000k, M, P1, P2, S1, S2, 600.00, 600.00, 0.0000, 10.000, **********",
      {{CILOSDialog::kValueEdit1, 1}, {CILOSDialog::kValueEdit2, 1}}}},
    {"IR",
     {"IR, XN, 500.00, M, P1 P2 , S1 S2 , 0.0000, 100.00M, **********",
      {{D::kLowerEdit, 2}, {D::kOffsetEdit, 1}}}},
    {"LL",
     {"LL, VVN, 1.0000, 1.0000k, M, P1, P2, S1, S2, T1 T2 , 0.0000, 1.0000u, 2.0000u, 0.0000, "
      "**********",
      {{D::kSecondValueEdit, 1},
       {D::kLowerEdit, 5},
       {D::kUpperEdit, 5},
       {D::kNominalEdit, 5},
       {D::kOffsetEdit, 1}}}},
    {"LLO",
     {"LLO, VNV, 1.0000, 1.0000k, M, P1, P2, S1, S2, T1 T2 , 1.0000u, 2.0000u, **********",
      kLimitsOnFive}},
    {"LLU",
     {"LLU, CSNV, 10.000m, 1.0000k, M, P1, P2, 2A, S1, S2, 1.0000u, 2.0000u, **********",
      kLimitsOnFive}},
    {"LP",
     {"LP, CPN, 10.000m, 20.000k, S, P1, P2, 0.0000, 10.000m, -05.00, 10.00, **********",
      kLimitsOnFive}},
    {"LPB",
     {"LPB, CVA, 10.000m, 1.0000k, 500.00m, S, P1, P2, 1.0000m, 1.0000m, 2.0000m, **********",
      kLimitsOnFive}},
    {"LPBX",
     {"LPBX, VPN, 1.0000, 1.0000k, 2.0000, L, P1, P2, 0.0000, 10.000m, -05.00, 10.00, **********",
      kLimitsOnFive}},
    {"LS",
     {"LS, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 10.000m, -05.00, 05.00, **********",
      kLimitsOnFive}},
    {"LSB",
     {"LSB, CGN, 10.000m, 1.0000k, 500.00m, S, P1, P2, 0.0000, 1.0000m, **********",
      kLimitsOnFive}},
    {"LSBX",
     {"LSBX, VPN, 1.0000, 1.0000k, 2.0000, L, P1, P2, 0.0000, 10.000m, -05.00, 10.00, **********",
      kLimitsOnFive}},
    {"R", {"R, VA, M, P1, P2, 1.0000, 10.000, 20.000, **********", kLimitsOnFour}},
    {"R2",
     {"R2, XN, M, P1, P2, S1, S2, 0.0000, 3.3000k, 4.7000k, -01.00, 01.00, **********",
      {{D::kLowerEdit, 4}, {D::kUpperEdit, 4}}}},
    {"RLP",
     {"RLP, VVN, 5.0000, 1.0000k, M, P1, P2, 0.0000, 10.000, 20.000, **********", kLimitsOnFour}},
    {"RLS", {"RLS, CLN, 100.00m, 1.0000k, M, P1, P2, 0.0000, 10.000M, **********", kLimitsOnFour}},
    // 100 V: the lowest inductance still takes it.
    {"SURG",
     {"SURG, VN, 100.00, 05.00, 0.0000, P1, P2, 0.0000, 10.000m, 20.000m, 0.0000, **********",
      {{CSURGDialog::kInductanceEdit, 3}}}},
    {"Z", {"Z, VGN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 50.000M, **********", kLimitsOnFour}},
    {"ZB",
     {"ZB, VVN, 1.0000, 1.0000k, 500.00m, M, P1, P2, 0.0000, 10.000, 20.000, **********",
      kLimitsOnFour}},
    {"ZBX",
     {"ZBX, VVN, 1.0000, 1.0000k, 50.000, M, P1, P2, 0.0000, 10.000, 20.000, **********",
      kLimitsOnFour}},
};

CTesselCommonDialog &dialogOf(const DialogHarness &h)
{
    return dynamic_cast<CTesselCommonDialog &>(*h.dialog);
}

// An inductance, a capacitance or a resistance: what its unit shows.
bool isInductanceCapacitanceOrResistance(std::string unit)
{
    std::transform(unit.begin(), unit.end(), unit.begin(), [](unsigned char c) {
        return char(std::tolower(c));
    });
    const auto endsWith = [&unit](const std::string &tail) {
        return unit.size() >= tail.size()
               && unit.compare(unit.size() - tail.size(), tail.size(), tail) == 0;
    };
    return endsWith("h") || endsWith("f") || endsWith("ohm");
}

// The entries of that kind that OK holds to a tester range, with the number
// of their units (1 for an entry without unit radios).
std::vector<std::pair<int, int>> entriesOf(const DialogHarness &h)
{
    std::vector<std::pair<int, int>> entries;
    const CTesselCommonDialog &dialog = dialogOf(h);
    for (const ControlSpec &row : dialog.Table()) {
        if (row.kind != ControlKind::Edit)
            continue;
        const auto facts = dialog.EntryFacts(row.id);
        if (!facts || !facts->ranged || facts->trialOnly || facts->tolerance
            || !isInductanceCapacitanceOrResistance(facts->unit))
            continue;
        const int units
            = facts->units >= 0 ? int(dialog.radioGroup(facts->units)->buttons().size()) : 1;
        entries.emplace_back(row.id, units);
    }
    return entries;
}

// The text typed for `factor` x the decimal the tester's bound `bound` stands
// for (each bound is the float nearest a round decimal), in the unit one of
// which is `perUnit` in the step's unit.
QString typed(double bound, double factor, double perUnit)
{
    const double decimal = clocale::atof(clocale::format("%.7g", bound));
    const int exponent = int(std::lround(std::log10(perUnit)));
    return QString::fromStdString(
        clocale::format("%.9g", decimal * factor / std::pow(10.0, exponent)));
}

// One case: the entry `edit` of `keyword`'s dialog on its unit radio `unit`.
struct Case
{
    std::string keyword;
    int edit = 0;
    int unit = 0;
};

// The entry OK holds the case's entry to a ratio with (R1 and R2 of a
// dialog without limit modes), 0 for none: a bound taken goes into both.
int partnerOf(const DialogHarness &h, const Case &c)
{
    const CTesselCommonDialog &dialog = dialogOf(h);
    if (!dialog.LimitModeRadios().empty() || (c.edit != D::kLowerEdit && c.edit != D::kUpperEdit))
        return 0;
    const int partner = c.edit == D::kLowerEdit ? D::kUpperEdit : D::kLowerEdit;
    return dialog.EntryFacts(partner) ? partner : 0;
}

// The dialog of the case's step, its entry on the case's unit and in the
// limit mode that shows it alone (the nominal with tolerances of 0); the
// entry's facts as they then stand.
CFieldBinder::FieldFacts open(DialogHarness &h, const Case &c)
{
    if (!h.Open(c.keyword, kSweeps.at(c.keyword).step))
        return {};
    CTesselCommonDialog &dialog = dialogOf(h);
    if (c.keyword == "SURG" && c.edit == CSURGDialog::kInductanceEdit)
        h.Click(CSURGDialog::kNoInductance); // an inductance, not none
    if (c.edit == D::kOffsetEdit && !h.IsChecked(D::kOffsetCheck))
        h.Click(D::kOffsetCheck);
    const char mode = c.edit == D::kLowerEdit     ? 'G'
                      : c.edit == D::kUpperEdit   ? 'L'
                      : c.edit == D::kNominalEdit ? 'P'
                                                  : 0;
    for (const auto &radio : dialog.LimitModeRadios()) {
        if (radio.letter == mode)
            h.Click(radio.radio);
    }
    if (mode == 'P') {
        h.Type(D::kMinusEdit, "0");
        h.Type(D::kPlusEdit, "0");
    }
    for (int edit : {c.edit, partnerOf(h, c)}) {
        const auto facts = edit ? dialog.EntryFacts(edit) : std::nullopt;
        if (facts && facts->units >= 0)
            dialog.radioGroup(facts->units)->button(c.unit)->click();
    }
    return dialog.EntryFacts(c.edit).value_or(CFieldBinder::FieldFacts{});
}

// Types `text` into the case's entry, and into its partner where OK holds
// the two to a ratio.
void enter(DialogHarness &h, const Case &c, const QString &text, bool partnerToo = false)
{
    h.Type(c.edit, text);
    if (const int partner = partnerOf(h, c); partner && partnerToo)
        h.Type(partner, text);
}

// OK took the entry: no message, and the step's own range check agrees.
void expectTaken(DialogHarness &h, const QString &text)
{
    QVERIFY2(h.PressOk(), qPrintable(text));
    QCOMPARE(h.messages.Ids(), std::vector<int>{});
    QVERIFY2(h.step->CheckLimits(&h.doc->m_TestContainer), h.StepLine().c_str());
}

// OK refused the entry with `message` and the focus on `focus`.
void expectRefused(DialogHarness &h, const QString &text, int message, int focus)
{
    QVERIFY2(!h.PressOk(), qPrintable(text));
    QCOMPARE(h.messages.Ids(), std::vector<int>{message});
    QCOMPARE(h.FocusId(), focus);
    h.messages.Clear();
}

// A row for every unit of every entry swept (of nominals only).
void addRows(bool nominalsOnly)
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("edit");
    QTest::addColumn<int>("unit");
    for (const auto &[keyword, sweep] : kSweeps) {
        for (const Swept &entry : sweep.entries) {
            if (nominalsOnly && entry.edit != D::kNominalEdit)
                continue;
            for (int unit = 0; unit < entry.units; ++unit) {
                QTest::addRow("%s %d unit %d", keyword.c_str(), entry.edit, unit)
                    << QString::fromStdString(keyword) << entry.edit << unit;
            }
        }
    }
}
} // namespace boundsineveryunittest

class BoundsInEveryUnitTest : public QObject
{
    Q_OBJECT

private slots:
    // The sweep holds every such entry the dialogs declare, on all its units:
    // a dialog that gains one is swept too.
    void theSweepHoldsEveryEntryOfThatKind()
    {
        using namespace boundsineveryunittest;
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            DialogHarness h;
            QVERIFY2(h.Open(keyword), keyword.c_str());
            if (!dynamic_cast<CTesselCommonDialog *>(h.dialog.get()))
                continue;
            std::vector<std::pair<int, int>> swept;
            if (const auto it = kSweeps.find(keyword); it != kSweeps.end()) {
                for (const Swept &entry : it->second.entries)
                    swept.emplace_back(entry.edit, entry.units);
            }
            auto declared = entriesOf(h);
            std::sort(swept.begin(), swept.end());
            std::sort(declared.begin(), declared.end());
            QVERIFY2(declared == swept, keyword.c_str());
        }
    }

    // Once a fault: a bound typed in some units (1e9 mH for LS's 1 MH) came
    // out a float step beyond it, and OK refused it.
    void boundsAreTakenInEveryUnit_data() { boundsineveryunittest::addRows(false); }
    void boundsAreTakenInEveryUnit()
    {
        using namespace boundsineveryunittest;
        QFETCH(QString, keyword);
        QFETCH(int, edit);
        QFETCH(int, unit);
        const Case c{keyword.toStdString(), edit, unit};
        for (const bool highest : {false, true}) {
            DialogHarness h;
            const auto facts = open(h, c);
            QVERIFY(facts.ranged);
            const QString text = typed(highest ? facts.max : facts.min, 1.0, facts.perUnit);
            enter(h, c, text, true);
            expectTaken(h, text);
        }
        // Just beyond either bound: ten parts per million.
        DialogHarness h;
        const auto facts = open(h, c);
        if (facts.min != 0.0) {
            const QString below
                = typed(facts.min, facts.min > 0 ? 0.99999 : 1.00001, facts.perUnit);
            enter(h, c, below);
            expectRefused(h, below, facts.message, edit);
        }
        const QString above = typed(facts.max, facts.max > 0 ? 1.00001 : 0.99999, facts.perUnit);
        enter(h, c, above);
        expectRefused(h, above, facts.message, edit);
    }

    // Mode P: a nominal whose tolerance puts its effective upper or lower
    // limit on the tester's bound is taken; a hundredth of a percent more
    // is refused.
    void nominalRuleTakesTheBoundsInEveryUnit_data() { boundsineveryunittest::addRows(true); }
    void nominalRuleTakesTheBoundsInEveryUnit()
    {
        using namespace boundsineveryunittest;
        QFETCH(QString, keyword);
        QFETCH(int, edit);
        QFETCH(int, unit);
        const Case c{keyword.toStdString(), edit, unit};
        struct Rule
        {
            bool upper;
            const char *taken;
            const char *refused;
        };
        // The upper limit 1.25 x (the maximum / 1.25); the lower 0.5 x (2 x the minimum).
        for (const Rule &rule : {Rule{true, "25", "25.01"}, Rule{false, "50", "50.01"}}) {
            const int tolerance = rule.upper ? D::kPlusEdit : D::kMinusEdit;
            {
                DialogHarness h;
                const auto facts = open(h, c);
                const QString text = rule.upper ? typed(facts.max, 0.8, facts.perUnit)
                                                : typed(facts.min, 2.0, facts.perUnit);
                enter(h, c, text, true);
                h.Type(tolerance, rule.taken);
                expectTaken(h, text + " " + rule.taken + "%");
            }
            DialogHarness h;
            const auto facts = open(h, c);
            const QString text = rule.upper ? typed(facts.max, 0.8, facts.perUnit)
                                            : typed(facts.min, 2.0, facts.perUnit);
            enter(h, c, text);
            h.Type(tolerance, rule.refused);
            expectRefused(h,
                          text + " " + rule.refused + "%",
                          rule.upper ? IDS_DLG_UPPER_BEYOND_RANGE : IDS_DLG_LOWER_BEYOND_RANGE,
                          tolerance);
        }
    }
};

TESSEL_QTEST_MAIN(BoundsInEveryUnitTest)
#include "BoundsInEveryUnitTest.moc"
