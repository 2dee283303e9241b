// Keywords: C CTY ILOS IR LL LLO LLU LP LPB LPBX LS LSB LSBX R R2 RLP RLS SURG Z ZB ZBX
// Every inductance, capacitance and resistance entry of the parameter
// dialogs, on each of its units, at the tester's bounds (and a smaller
// model's own limit), a little past them and at the next value the program
// file tells apart: the window takes a value exactly when the send's check
// under each tester model lets it go out and the program check of the
// program saved and opened again passes. The window holds every model to
// the same bounds but where a model has a limit of its own: each unit is
// typed in once, the window working under the models in turn, and what it
// takes is held to the checks of every model; an entry with such a limit is
// typed in under every model. The nominal of mode P also with the
// tolerances that put its effective limits on the bounds.
#include "AppContext.h"
#include "CLocale.h"
#include "CmTrLmDialog.h"
#include "DialogFactory.h"
#include "DialogHarness.h"
#include "EngNumber.h"
#include "FixtureDocument.h"
#include "ILOSDialog.h"
#include "ModelLimits.h"
#include "QtTestMain.h"
#include "SURGDialog.h"
#include "StepTestHelpers.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TesterModels.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <set>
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

// The case's entry on the case's unit, in the limit mode that shows it
// alone (the nominal with tolerances of 0), in the dialog open on the case's
// step; the entry's facts as they then stand.
CFieldBinder::FieldFacts prepare(DialogHarness &h, const Case &c)
{
    CTesselCommonDialog &dialog = dialogOf(h);
    // An inductance, not none (the box stays as a sweep before left it).
    if (c.keyword == "SURG" && c.edit == CSURGDialog::kInductanceEdit
        && h.IsChecked(CSURGDialog::kNoInductance))
        h.Click(CSURGDialog::kNoInductance);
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

// The dialog is shown again after every value it takes: what it takes is
// its checks', not its picture's, and drawn it would be drawn thousands of
// times.
void keepUndrawn(DialogHarness &h)
{
    h.dialog->setUpdatesEnabled(false);
}

// Shows the dialog (again, after an OK), ready for the next entry.
bool show(DialogHarness &h)
{
    h.dialog->show();
    h.dialog->activateWindow();
    return QTest::qWaitForWindowExposed(h.dialog.get(), 30000);
}

// The keyword's dialog open on its sweep's step as the document's only test,
// as the program pane edits a step: what OK stores is what the document
// checks, saves and sends.
bool openOnDocument(DialogHarness &h, const std::string &keyword)
{
    std::unique_ptr<CTestObject> step = CTestContainer::CreateTestObject(keyword);
    if (!step || !step->ReadLine(kSweeps.at(keyword).step))
        return false;
    CTestObject *edited = step.get();
    if (!h.doc->InsertEditedTest(0, 0, std::move(step)))
        return false;
    h.dialog = CDialogFactory::Create(keyword);
    if (!h.dialog || !h.dialog->Open(h.doc.get(), edited))
        return false;
    keepUndrawn(h);
    return show(h);
}

// What the checks after the window say of `doc`'s program under `model`:
// the send's check, and the program check of the program saved and opened
// again. Their messages are their own.
struct Verdict
{
    bool send = false;
    bool reopened = false;
    bool both() const { return send && reopened; }
};
Verdict checksOf(Document &doc, const std::string &model, const TempFolder &folder)
{
    ScriptedMessageService messages;
    TheApp().m_strTesterType = model;
    Document::InstrumentAnswers answers;
    answers.version = 1000.0f;
    answers.maxFrequency = 3e6f;
    answers.frequencyReported = true;
    answers.maxBias = 1000.0f;
    answers.biasReported = true;
    Verdict verdict;
    verdict.send = doc.CheckBeforeSend(answers);
    // The program file of a step's line is the same for every model and
    // unit: it is saved and opened again once.
    static std::map<std::string, bool> reopenedByLine;
    std::string line;
    doc.m_TestContainer.GetTestLine(0, line, 0);
    if (const auto known = reopenedByLine.find(line); known != reopenedByLine.end()) {
        verdict.reopened = known->second;
        return verdict;
    }
    const std::string path = folder.File("sweep.kmp");
    if (!doc.SaveProgramFile(path))
        return verdict;
    const auto again = fixturedoc::Make();
    messages.Clear();
    verdict.reopened = again->OnOpenDocument(path) && again->m_TestContainer.GetCount(0) == 1
                       && messages.Ids().empty();
    reopenedByLine[line] = verdict.reopened;
    return verdict;
}

// The fields of a program line.
std::vector<std::string> fieldsOf(const std::string &line)
{
    std::vector<std::string> fields;
    size_t from = 0;
    for (size_t at; (at = line.find(", ", from)) != std::string::npos; from = at + 2)
        fields.push_back(line.substr(from, at - from));
    fields.push_back(line.substr(from));
    return fields;
}

// `line` with the fields that differ between `a` and `b` (the entry's, as
// the window wrote them at the two bounds) holding `value`: the step the
// window would have made of a value it refused.
std::string withValue(const std::string &line,
                      const std::string &a,
                      const std::string &b,
                      float value)
{
    std::vector<std::string> fields = fieldsOf(line);
    const std::vector<std::string> fa = fieldsOf(a);
    const std::vector<std::string> fb = fieldsOf(b);
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i < fa.size() && i < fb.size() && fa[i] != fb[i])
            fields[i] = CEngNumber(value).GetText();
        out += (i > 0 ? ", " : "") + fields[i];
    }
    return out;
}

constexpr const std::array<std::string_view, 4> &kModels = CTesterModels::kAll;

// A smaller model's own limit on an entry, beyond the tester's table: the
// insulation resistance of the KM2100 and the KMe.
std::optional<float> modelLimit(const Case &c, const std::string &model)
{
    if (c.keyword == "IR" && c.edit == D::kLowerEdit
        && (model == CTesterModels::kKM2100 || model == CTesterModels::kKMe))
        return float(CModelLimits::kSmallModelIrResistance);
    return std::nullopt;
}

// One value of the sweep: the bound it stands at or beyond (0 the minimum,
// 1 the maximum, 2 the model's limit), and the value.
struct SweptValue
{
    int bound;
    float value;
    const char *what;
};

// A value 2 ppm beyond `bound`: written as the bound itself.
float justPast(float bound, bool up)
{
    const double by = std::fabs(double(bound)) * 2e-6;
    return float(double(bound) + (up ? by : -by));
}

// A row for every nominal swept, with the number of its units.
void addNominalRows()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("edit");
    QTest::addColumn<int>("units");
    for (const auto &[keyword, sweep] : kSweeps) {
        for (const Swept &entry : sweep.entries) {
            if (entry.edit == D::kNominalEdit)
                QTest::addRow("%s %d", keyword.c_str(), entry.edit)
                    << QString::fromStdString(keyword) << entry.edit << entry.units;
        }
    }
}

// The lines the window wrote at the entry's bounds (0 the minimum, 1 the
// maximum, 2 the model's limit): the steps of the values it refuses are made
// from them.
using BoundLines = std::array<std::string, 3>;

// One sweep of an entry: the unit typed in, the model the window works
// under, and the models whose checks what it takes is held to.
struct Run
{
    int unit;
    std::string model;
    std::vector<std::string> judges;
};

// The runs of an entry. Where a model has a limit of its own on the entry
// (the window asks about it, and refuses), every unit under every model,
// each held to its own model's checks. Elsewhere the window holds every
// model to the same bounds: each unit once, the models in turn from `turn`,
// and what it takes held to the checks of every model.
std::vector<Run> runsOf(const Swept &entry, const std::string &keyword, int &turn)
{
    std::vector<Run> runs;
    const bool ownLimits
        = std::any_of(std::begin(kModels), std::end(kModels), [&](std::string_view m) {
              return modelLimit({keyword, entry.edit, 0}, std::string(m)).has_value();
          });
    for (int unit = 0; unit < entry.units; ++unit) {
        if (ownLimits) {
            for (std::string_view model : kModels)
                runs.push_back({unit, std::string(model), {std::string(model)}});
        } else {
            runs.push_back({unit,
                            std::string(kModels[size_t(turn++) % std::size(kModels)]),
                            {std::begin(kModels), std::end(kModels)}});
        }
    }
    return runs;
}

// The sweep of the case's entry on its unit in the open dialog, as `run`
// says: the window takes a value exactly when the send's check lets it go
// out and the program check of the program saved and opened again passes.
// `nearBounds`: the values 2 ppm past the bounds too, which the window's
// conversion of the unit must write as the bounds themselves.
void sweepUnit(DialogHarness &h,
               const Case &c,
               const Run &run,
               bool nearBounds,
               BoundLines &lines,
               const TempFolder &folder)
{
    if (!h.dialog->isVisible())
        QVERIFY(show(h));
    const auto facts = prepare(h, c);
    QVERIFY(facts.ranged);
    const auto bounds = std::array{float(facts.min), float(facts.max)};
    // A window that takes a value closes: the values it refuses come first
    // once the bounds' lines are known.
    const bool below = bounds[0] != 0.0f; // a minimum of 0 has nothing below it to take
    std::vector<SweptValue> refused
        = {{1, steptest::WrittenPast(bounds[1], true), "above the maximum"}};
    if (below)
        refused.push_back({0, steptest::WrittenPast(bounds[0], false), "below the minimum"});
    std::vector<SweptValue> values = {{0, bounds[0], "the minimum"}, {1, bounds[1], "the maximum"}};
    const bool known = !lines[0].empty() && !lines[1].empty();
    values.insert(known ? values.begin() : values.end(), refused.begin(), refused.end());
    if (nearBounds) {
        values.push_back({1, justPast(bounds[1], true), "2 ppm above the maximum"});
        if (below)
            values.push_back({0, justPast(bounds[0], false), "2 ppm below the minimum"});
    }
    if (const auto limit = modelLimit(c, run.model)) {
        values.push_back({2, *limit, "the model's limit"});
        values.push_back({2, steptest::WrittenPast(*limit, true), "above its limit"});
        values.push_back({2, justPast(*limit, true), "2 ppm above the model's limit"});
    }
    for (const SweptValue &v : values) {
        const QString text = typed(v.value, 1.0, facts.perUnit);
        const QString what
            = QStringLiteral("%1 entry %2 unit %3 in the window under %4: %5 typed %6")
                  .arg(QString::fromStdString(c.keyword))
                  .arg(c.edit)
                  .arg(c.unit)
                  .arg(QString::fromStdString(run.model), v.what, text);
        if (!h.dialog->isVisible())
            QVERIFY(show(h));
        TheApp().m_strTesterType = run.model;
        // A question of a smaller model's limit is answered "go back".
        h.messages.Plan({IDYES});
        enter(h, c, text, true);
        const bool taken = h.PressOk();
        // The document the checks judge: the window's own, as it stored the
        // step, or one with the step the window refused.
        std::unique_ptr<Document> refusedDoc;
        if (taken) {
            QVERIFY2(h.messages.Ids().empty(), qPrintable(what));
            std::string line;
            h.doc->m_TestContainer.GetTestLine(0, line, 0);
            if (v.value == bounds[0] || v.value == bounds[1] || v.bound == 2)
                lines[size_t(v.bound)] = line;
        } else {
            QVERIFY2(!h.messages.Ids().empty(), qPrintable(what));
            h.messages.Clear();
            // The step the window refused, made from the line it wrote at
            // the bound.
            QVERIFY2(!lines[size_t(v.bound)].empty() && !lines[0].empty() && !lines[1].empty(),
                     qPrintable(what + " (the bound was refused)"));
            const std::string refusedLine
                = withValue(lines[size_t(v.bound)], lines[0], lines[1], v.value);
            refusedDoc = fixturedoc::Make();
            QVERIFY2(refusedDoc->m_TestContainer.AddTestFromLine(c.keyword, refusedLine, 0),
                     refusedLine.c_str());
        }
        for (const std::string &judge : run.judges) {
            const Verdict verdict = checksOf(taken ? *h.doc : *refusedDoc, judge, folder);
            QVERIFY2(taken == verdict.both(),
                     qPrintable(what
                                + QStringLiteral(": window %1; under %2 send %3, reopened %4")
                                      .arg(taken)
                                      .arg(QString::fromStdString(judge))
                                      .arg(verdict.send)
                                      .arg(verdict.reopened)));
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
            // What a window declares is there once it is open on a step; it
            // need not be shown for it.
            DialogHarness h;
            h.dialog = CDialogFactory::Create(keyword);
            h.step = CTestContainer::CreateTestObject(keyword);
            QVERIFY2(h.dialog && h.step && h.dialog->Open(h.doc.get(), h.step.get()),
                     keyword.c_str());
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

    // Once faults: a bound typed in some units (1e9 mH for LS's 1 MH) came
    // out a float step beyond it, and OK refused it; a capacitance taken on
    // its 10 mF maximum failed the program check once saved and opened
    // again; a value typed 1 ppm past a bound was taken, and the send's
    // check refused it. One rule holds a value to the tester's limits, as
    // the file and the instrument line hold it.
    void theWindowTakesWhatTheChecksTake_data()
    {
        using namespace boundsineveryunittest;
        QTest::addColumn<QString>("keyword");
        // The models are taken in turn over the units of every entry, from
        // the next one for each window.
        QTest::addColumn<int>("firstModel");
        int row = 0;
        for (const auto &[keyword, sweep] : kSweeps)
            QTest::newRow(keyword.c_str()) << QString::fromStdString(keyword) << row++;
    }
    // One window for all its entries, as a user edits one after another.
    void theWindowTakesWhatTheChecksTake()
    {
        using namespace boundsineveryunittest;
        QFETCH(QString, keyword);
        QFETCH(int, firstModel);
        const std::string kw = keyword.toStdString();
        TempFolder folder;
        DialogHarness h;
        QVERIFY(openOnDocument(h, kw));
        int turn = firstModel;
        for (const Swept &entry : kSweeps.at(kw).entries) {
            BoundLines lines;
            std::set<int> swept; // the units met so far
            for (const Run &run : runsOf(entry, kw, turn)) {
                // The values 2 ppm past the bounds once for each unit: the
                // window's conversion of the unit is the same under every model.
                const bool nearBounds = swept.insert(run.unit).second;
                sweepUnit(h, {kw, entry.edit, run.unit}, run, nearBounds, lines, folder);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // Mode P: a nominal whose tolerance puts its effective upper or lower
    // limit on the tester's bound is taken; a hundredth of a percent more
    // is refused.
    void nominalRuleTakesTheBoundsInEveryUnit_data() { boundsineveryunittest::addNominalRows(); }
    void nominalRuleTakesTheBoundsInEveryUnit()
    {
        using namespace boundsineveryunittest;
        QFETCH(QString, keyword);
        QFETCH(int, edit);
        QFETCH(int, units);
        struct Rule
        {
            bool upper;
            const char *taken;
            const char *refused;
        };
        // The upper limit 1.25 x (the maximum / 1.25); the lower 0.5 x (2 x the minimum).
        const Rule rules[] = {{true, "25", "25.01"}, {false, "50", "50.01"}};
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString(), kSweeps.at(keyword.toStdString()).step));
        keepUndrawn(h);
        for (int unit = 0; unit < units; ++unit) {
            const Case c{keyword.toStdString(), edit, unit};
            // The refusals first, while the window stays open.
            for (const bool taken : {false, true}) {
                for (const Rule &rule : rules) {
                    if (!h.dialog->isVisible())
                        QVERIFY(show(h));
                    const auto facts = prepare(h, c);
                    const QString text = rule.upper ? typed(facts.max, 0.8, facts.perUnit)
                                                    : typed(facts.min, 2.0, facts.perUnit);
                    const int tolerance = rule.upper ? D::kPlusEdit : D::kMinusEdit;
                    enter(h, c, text);
                    h.Type(tolerance, taken ? rule.taken : rule.refused);
                    const QString what = text + " " + (taken ? rule.taken : rule.refused)
                                         + "% unit " + QString::number(unit);
                    if (taken) {
                        expectTaken(h, what);
                    } else {
                        expectRefused(h,
                                      what,
                                      rule.upper ? IDS_DLG_UPPER_BEYOND_RANGE
                                                 : IDS_DLG_LOWER_BEYOND_RANGE,
                                      tolerance);
                    }
                    if (QTest::currentTestFailed())
                        return;
                }
            }
        }
    }
};

TESSEL_QTEST_MAIN(BoundsInEveryUnitTest)
#include "BoundsInEveryUnitTest.moc"
