// A nominal whose tolerances reach to the edge of the tester's range, and
// a hair past it, gets one answer from each place that judges a step: its
// window's OK on the step as it stands, the check when the program is
// opened, and the check before it is sent, under every model. In mode P
// the effective limits the tolerances give are held to the range with the
// nominal: past it by any amount, all three refuse. In mode D the nominal
// and each deviation are held to their own ranges and the effective limits
// are not: all three take a nominal on a bound with a deviation beyond it.
// The nominal ratio of C2 and L2, which have no limit modes, is held to its
// range alone, its tolerances judging a ratio of two readings: all three
// take a ratio on a bound with a tolerance beyond it. One walk through
// every window with tolerances.
#include "AppContext.h"
#include "CLocale.h"
#include "CmTrLmDialog.h"
#include "DialogHarness.h"
#include "EngNumber.h"
#include "ExternalSourceFixture.h"
#include "FixtureDocument.h"
#include "PercentValue.h"
#include "QtTestMain.h"
#include "ScriptedMessageService.h"
#include "SimSession.h"
#include "StringIds.h"
#include "TempFolder.h"

#include <QtTest>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace toleranceedgetest {
using D = CCmTrLmDialog;

// A step of every type whose window offers mode P or D, in that mode, and
// of the types with a nominal ratio and percentage tolerances ('R'), on the
// fixture's terminals: {N} stands for the nominal, {M} and {P} for the
// minus and plus tolerance fields.
struct Row
{
    const char *keyword;
    char mode;
    const char *line;
};
const Row kRows[] = {
    {"ACVB",
     'P',
     "ACVB, PN, 1.0000m, 50.000, 5.0000, P1 P2 , S1 S2 , 0.0000, {N}, {M}, {P}, **********"},
    {"C", 'P', "C, PN, 1.0000, 1.0000k, M, P1 P2 , S1 S2 , 0.0000, {N}, {M}, {P}, **********"},
    {"D", 'P', "D, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, {N}, {M}, {P}, **********"},
    {"DCVB", 'P', "DCVB, PN, 2.0000m, 1.0000, P1 P2 , S1 S2 , 0.0000, {N}, {M}, {P}, **********"},
    {"LL",
     'P',
     "LL, VPN, 1.0000, 1.0000k, M, P1, P2, S1, S2, T1 T2 , 0.0000, {N}, {M}, {P}, 0.0000, "
     "**********"},
    {"LLO", 'P', "LLO, VNP, 1.0000, 1.0000k, M, P1, P2, S1, S2, T1 T2 , {N}, {M}, {P}, **********"},
    {"LLU", 'P', "LLU, CSNP, 10.000m, 1.0000k, M, P1, P2, 2A, S1, S2, {N}, {M}, {P}, **********"},
    {"LP", 'P', "LP, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, {N}, {M}, {P}, **********"},
    {"LPB",
     'P',
     "LPB, VPN, 1.0000, 1.0000k, 100.00m, M, P1, P2, 0.0000, {N}, {M}, {P}, **********"},
    {"LPBX",
     'P',
     "LPBX, VPN, 1.0000, 1.0000k, 2.0000, L, P1, P2, 0.0000, {N}, {M}, {P}, **********"},
    {"LS", 'P', "LS, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, {N}, {M}, {P}, **********"},
    {"LSB",
     'P',
     "LSB, VPN, 1.0000, 1.0000k, 100.00m, M, P1, P2, 0.0000, {N}, {M}, {P}, **********"},
    {"LSBX",
     'P',
     "LSBX, VPN, 1.0000, 1.0000k, 2.0000, L, P1, P2, 0.0000, {N}, {M}, {P}, **********"},
    {"LVOC",
     'P',
     "LVOC, APN, 1.0000, 1.0000k, M, P1, P2, S1, S2, 0.0000, {N}, {M}, {P}, +, **********"},
    {"QL", 'P', "QL, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, {N}, {M}, {P}, **********"},
    {"R", 'P', "R, PN, M, P1, P2, 0.0000, {N}, {M}, {P}, **********"},
    {"RLP", 'P', "RLP, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, {N}, {M}, {P}, **********"},
    {"RLS", 'P', "RLS, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, {N}, {M}, {P}, **********"},
    {"SURG",
     'P',
     "SURG, PN, 100.00, 05.00, 10.000u, P1, P2, 0.0000, {N}, {M}, {P}, 0.0000, **********"},
    {"VOC",
     'P',
     "VOC, APVN, 10.000, 0.0000, 1.0000k, M, P1, P2, S1, S2, 0.0000, {N}, {M}, {P}, +, "
     "**********"},
    {"VOCX",
     'P',
     "VOCX, DPN, 10.000, 1.0000k, M, P1, P2, S1, S2, 0.0000, {N}, {M}, {P}, X, **********"},
    {"Z", 'P', "Z, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, {N}, {M}, {P}, **********"},
    {"ZB", 'P', "ZB, VPN, 1.0000, 1.0000k, 500.00m, M, P1, P2, 0.0000, {N}, {M}, {P}, **********"},
    {"ZBX", 'P', "ZBX, VPN, 1.0000, 1.0000k, 50.000, M, P1, P2, 0.0000, {N}, {M}, {P}, **********"},
    {"ANGL", 'D', "ANGL, CDN, 10.000m, 1.0000k, S, P1, P2, 0.0000, {N}, {M}, {P}, **********"},
    {"GBAL",
     'D',
     "GBAL, D, 1.0000, 1.0000k, M, P1 , P2, S1, S2, T1 , T2, CORE1, SCRN1, 0.0000, {N}, {M}, "
     "{P}, **********"},
    {"ILOS",
     'D',
     "ILOS, DN, 1.0000, 1.0000k, M, P1, P2, S1, S2, 600.00, 600.00, 0.0000, {N}, {M}, {P}, "
     "**********"},
    {"LBAL",
     'D',
     "LBAL, DN, 1.0000, 1.0000k, M, P1, P2, T1, S1, S2, 0.0000, {N}, {M}, {P}, **********"},
    {"PHAS",
     'D',
     "PHAS, DN, 500.00m, 20.000, S, P1, P2, S1, S2, T1, T2, 0.0000, {N}, {M}, {P}, **********"},
    {"RLOS",
     'D',
     "RLOS, DN, 1.0000, 1.0000k, M, P1, P2, 600.00, -600.00, 0.0000, {N}, {M}, {P}, **********"},
    {"THDN", 'D', "THDN, D, 1.0000, 1.0000k, M, P1, P2, S1, S2, {N}, {M}, {P}, **********"},
    {"C2",
     'R',
     "C2, XN, 1.0000, 1.0000k, M, P1 P2 , S1 S2 , T1 T2 , SCRN1 , 0.0000, {N}, {M}, {P}, "
     "**********"},
    {"L2", 'R', "L2, VAN, 1.0000, 1.0000k, S, P1, P2, S1, S2, 0.0000, {N}, {M}, {P}, **********"},
};
// The turns-ratio windows offer a ratio 'P' of two counts, each held to a
// range of its own: no nominal that a tolerance could take past one.
const char *const kTwoCountRatios[] = {"TR", "TRL"};

// One edge: the nominal as a factor of the bound of its range, the
// tolerances, and what all three checks answer (0: taken; else the
// window's message, where the other two name the step as out of range).
struct Edge
{
    const char *what;
    bool upper; // at the maximum, else the minimum
    double factor;
    float minus;
    float plus;
    int refusal;
};
const Edge kPercentEdges[] = {
    {"nominal on the maximum, plus 0.01 %", true, 1.0, 0.0f, 0.01f, IDS_DLG_UPPER_BEYOND_RANGE},
    {"upper limit on the maximum", true, 0.8, 0.0f, 25.0f, 0},
    {"upper limit past the maximum", true, 0.8, 0.0f, 25.01f, IDS_DLG_UPPER_BEYOND_RANGE},
    {"lower limit on the minimum", false, 2.0, 50.0f, 0.0f, 0},
    {"lower limit past the minimum", false, 2.0, 50.01f, 0.0f, IDS_DLG_LOWER_BEYOND_RANGE},
};
const Edge kRatioEdges[] = {
    {"ratio on the maximum, plus 0.01 %", true, 1.0, 0.0f, 0.01f, 0},
    {"upper limit past the maximum", true, 0.8, 0.0f, 25.01f, 0},
    {"lower limit past the minimum", false, 2.0, 50.01f, 0.0f, 0},
};
const Edge kDeviationEdges[] = {
    {"nominal on the maximum, plus deviation 1", true, 1.0, 0.0f, 1.0f, 0},
    {"nominal on the minimum, minus deviation 1", false, 1.0, 1.0f, 0.0f, 0},
};

const char *const kModels[] = {"KM7100", "KM4100", "KM2100", "KMe"};

std::string replaced(std::string line, const std::string &mark, const std::string &text)
{
    line.replace(line.find(mark), mark.size(), text);
    return line;
}

// The row's line with the nominal and the tolerances as the file holds
// them (mode P: the minus tolerance with its sign; mode D: the deviations
// as bare percent texts).
std::string lineOf(const Row &row, float nominal, float minus, float plus)
{
    const std::string sign = row.mode != 'D' ? "-" : "";
    std::string line = replaced(row.line, "{N}", CEngNumber(nominal).GetText());
    line = replaced(line, "{M}", sign + CPercentValue(minus).GetText());
    return replaced(line, "{P}", CPercentValue(plus).GetText());
}

// The external-source steps need a source chosen to be stored and sent.
bool needsSource(const Row &row)
{
    const std::string keyword = row.keyword;
    return keyword == "LSBX" || keyword == "LPBX" || keyword == "ZBX" || keyword == "VOCX";
}

void prepare(Document &doc, const Row &row)
{
    if (needsSource(row))
        sourcefixture::Select(doc, 1, 'C', 1000.0f);
}

// The nominal's range as the row's window holds it in the row's mode.
bool nominalRange(const Row &row, double &min, double &max)
{
    DialogHarness h;
    prepare(*h.doc, row);
    if (!h.Open(row.keyword, lineOf(row, 1.0f, 0.0f, 0.0f)))
        return false;
    const auto *dialog = dynamic_cast<const CTesselCommonDialog *>(h.dialog.get());
    const auto *limits = dynamic_cast<const CCmTrLmDialog *>(dialog);
    if (!dialog
        || (limits
            && limits->LimitMode()
                   != (row.mode == 'P' ? CLimitModes::Percent : CLimitModes::Deviation)))
        return false;
    const auto facts = dialog->EntryFacts(D::kNominalEdit);
    if (!facts || !facts->ranged)
        return false;
    min = facts->min;
    max = facts->max;
    return true;
}

// The decimal a bound of the table stands for (each the float nearest a
// round decimal) times `factor`, as the file writes it.
float nominalAt(double bound, double factor)
{
    return CEngNumber(float(clocale::atof(clocale::format("%.7g", bound)) * factor)).GetValue();
}

// What the three checks said, as messages.
struct Said
{
    std::vector<int> window;
    bool windowTook = false;
    std::vector<int> opened;
    std::vector<int> sent;
};

// The three places that judge a step, for one row: its window, with the
// fixture document behind it, and the instrument on the port.
class Judges
{
public:
    explicit Judges(const Row &row)
        : m_row(row)
    {
        prepare(*m_h.doc, row);
    }

    Said Judge(const std::string &line, const char *model)
    {
        Said said;
        TheApp().m_strTesterType = model;
        ScriptedMessageService &messages = m_h.messages;
        // The window on the step as the file holds it, OK unchanged.
        messages.Clear();
        if (m_h.Open(m_row.keyword, line)) {
            said.windowTook = m_h.PressOk();
            said.window = messages.Ids();
        }
        const std::unique_ptr<Document> doc = fixturedoc::Make();
        prepare(*doc, m_row);
        if (!doc->m_TestContainer.AddTestFromLine(m_row.keyword, line, 0))
            return said;
        // The program saved and opened again: the check when it is opened.
        const std::string path = m_folder.File("EDGE.kmp");
        if (doc->SaveProgramFile(path)) {
            const std::unique_ptr<Document> opened = fixturedoc::Make();
            prepare(*opened, m_row);
            messages.Clear();
            opened->OnOpenDocument(path);
            said.opened = messages.Ids();
        }
        // The send's check, with the instrument of the model answering.
        m_sim.sim.SetModel(model);
        messages.Clear();
        doc->OnDownloadChecked();
        said.sent = messages.Ids();
        return said;
    }

private:
    const Row &m_row;
    DialogHarness m_h; // first: it sets the application back
    SimSession m_sim;
    TempFolder m_folder;
};

std::string idsText(const std::vector<int> &ids)
{
    std::string text;
    for (int id : ids)
        text += " " + std::to_string(id);
    return text.empty() ? " none" : text;
}

} // namespace toleranceedgetest

class ToleranceEdgeTest : public QObject
{
    Q_OBJECT

private slots:
    // The table holds every window that offers mode P or D.
    void theTableHoldsEveryWindowWithTolerances()
    {
        using namespace toleranceedgetest;
        std::set<std::string> inTable;
        for (const Row &row : kRows) {
            if (row.mode != 'R')
                inTable.insert(std::string(row.keyword) + row.mode);
        }
        std::set<std::string> offered;
        for (const auto &[keyword, sample] : DialogHarness::SampleLines()) {
            if (std::find(std::begin(kTwoCountRatios), std::end(kTwoCountRatios), keyword)
                != std::end(kTwoCountRatios))
                continue;
            DialogHarness h;
            if (!h.Open(keyword, sample))
                continue;
            const auto *dialog = dynamic_cast<const CTesselCommonDialog *>(h.dialog.get());
            for (const auto &radio : dialog ? dialog->LimitModeRadios()
                                            : std::vector<CTesselCommonDialog::ModeRadio>{}) {
                if (radio.letter == 'P' || radio.letter == 'D')
                    offered.insert(keyword + radio.letter);
            }
        }
        std::string missing, extra;
        for (const std::string &k : offered)
            missing += inTable.count(k) ? "" : " " + k;
        for (const std::string &k : inTable)
            extra += offered.count(k) ? "" : " " + k;
        QVERIFY2(inTable == offered, ("missing" + missing + "; not offered" + extra).c_str());
    }

    void oneAnswerAtEveryEdge_data()
    {
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < std::size(toleranceedgetest::kRows); ++i) {
            const toleranceedgetest::Row &row = toleranceedgetest::kRows[i];
            QTest::addRow("%s %c", row.keyword, row.mode) << int(i);
        }
    }
    void oneAnswerAtEveryEdge()
    {
        using namespace toleranceedgetest;
        QFETCH(int, row);
        const Row &r = kRows[row];
        double min = 0.0, max = 0.0;
        QVERIFY2(nominalRange(r, min, max), r.keyword);
        Judges judges(r);
        const auto edges
            = r.mode == 'P' ? std::vector<Edge>(std::begin(kPercentEdges), std::end(kPercentEdges))
              : r.mode == 'D'
                  ? std::vector<Edge>(std::begin(kDeviationEdges), std::end(kDeviationEdges))
                  : std::vector<Edge>(std::begin(kRatioEdges), std::end(kRatioEdges));
        for (const Edge &edge : edges) {
            // A lower limit past a minimum of 0 or below is no lower limit
            // past the range.
            if (!edge.upper && r.mode != 'D' && min <= 0.0)
                continue;
            const float nominal = nominalAt(edge.upper ? max : min, edge.factor);
            const std::string line = lineOf(r, nominal, edge.minus, edge.plus);
            for (const char *model : kModels) {
                // The KMe holds an LVOC step to limits of its own, far
                // inside the tester's range.
                if (std::string(r.keyword) == "LVOC" && std::string(model) == "KMe")
                    continue;
                const Said said = judges.Judge(line, model);
                const std::string what = std::string(edge.what) + " under " + model + ": " + line
                                         + "\n  window" + idsText(said.window) + ", opened"
                                         + idsText(said.opened) + ", sent" + idsText(said.sent);
                const bool taken = edge.refusal == 0;
                QVERIFY2(said.windowTook == taken, what.c_str());
                QVERIFY2(said.window
                             == (taken ? std::vector<int>{} : std::vector<int>{edge.refusal}),
                         what.c_str());
                QVERIFY2(
                    said.opened
                        == (taken ? std::vector<int>{}
                                  : std::vector<int>{IDS_RANGE_FAILURES, IDS_PROGRAM_CHECK_FAILED}),
                    what.c_str());
                QVERIFY2(said.sent
                             == (taken ? std::vector<int>{IDS_PROGRAM_SENT_TO_INSTRUMENT}
                                       : std::vector<int>{IDS_RANGE_FAILURES}),
                         what.c_str());
            }
        }
    }
};

TESSEL_QTEST_MAIN(ToleranceEdgeTest)
#include "ToleranceEdgeTest.moc"
