// The keyword-to-dialog table against the keyword factory, and every
// dialog's template against what the framework needs of it.
#include "CmTrLmDialog.h"
#include "DialogChecks.h"
#include "DialogFactory.h"
#include "DialogHarness.h"
#include "Document.h"
#include "LeakageDialog.h"
#include "QtTestMain.h"
#include "StringIds.h"
#include "TerminalListBlock.h"
#include "TestContainer.h"
#include "TestEnvironment.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <utility>

namespace dialogtabletest {
// A program document of the program lines `steps`, on a schematic that
// holds every terminal they name: consecutive names form a winding.
std::unique_ptr<Document> programOf(const std::vector<std::string> &steps)
{
    CStringArray names;
    for (const std::string &line : steps) {
        auto step = CTestContainer::CreateTestObject(line.substr(0, line.find(',')));
        CStringArray terminals;
        if (step && step->ReadLine(line))
            step->GetTerminals(terminals);
        for (const std::string &name : terminals) {
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
    }
    CStringArray lines = {"[Definition]",
                          "",
                          "01",
                          "",
                          "[Part]",
                          "",
                          "ALL",
                          "",
                          "[Fixture]",
                          "",
                          "",
                          "",
                          "[Schematic]",
                          ""};
    for (size_t i = 0; i < names.size(); ++i)
        lines.push_back("1, L, " + std::to_string(i / 2 + 1) + ", " + names[i] + ", 0");
    lines.insert(lines.end(),
                 {"",
                  "[Header]",
                  "",
                  CKM4100TestProgramDocument::kDefaultHeaderOptions,
                  "",
                  "[Bins]",
                  "",
                  "[Listing]",
                  ""});
    lines.insert(lines.end(), steps.begin(), steps.end());
    lines.insert(lines.end(), {"", "[Custom Text]", "", "FALSE", ""});
    auto doc = std::make_unique<Document>();
    doc->InitTesterLimits();
    if (!doc->ParseProgram(lines))
        return nullptr;
    return doc;
}

// What OK unchanged did to one step of a program.
struct Confirmed
{
    std::string before;
    std::string after;
    bool okEnabled = false;
    bool accepted = false;
    std::vector<int> shown; // the messages
};

// Opens step `index` of list `list` in its window as the program pane does,
// presses OK without touching anything; questions are answered No (go on).
Confirmed confirmUnchanged(Document &doc, int list, int index)
{
    Confirmed result;
    CTestObject *step = doc.m_TestContainer.GetTest(index, list);
    doc.m_TestContainer.GetTestLine(index, result.before, list);
    ScriptedMessageService messages;
    auto dialog = CDialogFactory::Create(step->m_strKeyword);
    if (dialog && dialog->Open(&doc, step)) {
        dialog->show();
        result.okEnabled = dialog->control<QPushButton>(CTestDialog::kOk)->isEnabled();
        dialog->control<QPushButton>(CTestDialog::kOk)->click();
        result.accepted = dialog->result() == QDialog::Accepted;
    }
    for (const auto &shown : messages.Messages())
        result.shown.push_back(shown.id);
    doc.m_TestContainer.GetTestLine(index, result.after, list);
    return result;
}

} // namespace dialogtabletest

class DialogTableTest : public QObject
{
    Q_OBJECT

private slots:
    // Every keyword the factory creates has its dialog, each once, and the
    // table names nothing else.
    void tableKeywordsAreFactoryKeywords()
    {
        const auto factory = CTestContainer::FactoryKeywords();
        const std::set<std::string> known(factory.begin(), factory.end());
        std::set<std::string> seen;
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            QVERIFY2(known.count(keyword), keyword.c_str());
            QVERIFY2(seen.insert(keyword).second, keyword.c_str());
        }
        QCOMPARE(seen, known);
        QCOMPARE(CDialogFactory::Keywords().size(), factory.size());
        QVERIFY(!CDialogFactory::Create("XX"));
        QVERIFY(!CDialogFactory::Create("ls"));
    }

    void everyDialogOpensOnNewAndExistingStep()
    {
        const auto lines = DialogHarness::SampleLines();
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            DialogHarness fresh;
            QVERIFY2(fresh.Open(keyword), keyword.c_str());
            const auto line = lines.find(keyword);
            QVERIFY2(line != lines.end(), keyword.c_str());
            DialogHarness existing;
            QVERIFY2(existing.Open(keyword, line->second), keyword.c_str());
        }
    }

    void everyTemplateHoldsWhatTheFrameworkNeeds()
    {
        testenv::LoadEnglish();
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            auto dialog = CDialogFactory::Create(keyword);
            const std::vector<int> required = dialog->RequiredIds();
            const auto problems = CheckDialogTemplate(dialog->Table(), required);
            QVERIFY2(problems.empty(),
                     (keyword + ": " + (problems.empty() ? "" : problems.front())).c_str());
            // Every label and button has its text in the pack.
            for (const ControlSpec &row : dialog->Table())
                QVERIFY2(row.textId == 0 || !CTemplateDialog::text(row.textId).isEmpty(),
                         (keyword + " " + std::to_string(row.id)).c_str());
        }
    }

    // The program pane's call: OK gives 1 with the step rewritten, Cancel 2.
    // A limit mode shows the rows of its entries whole - label, edit, unit
    // radios or label, the tolerances with the nominal - and hides the
    // others whole: what a block shows and hides follows its declaration,
    // and so do the limit modes its template says each control shows in
    // (the keys of controls never shown together may be one).
    void eachLimitModeShowsTheWholeRowsOfItsEntries()
    {
        using L = CCmTrLmDialog;
        const std::pair<int, int> kModes[] = {{L::kModePercent, CLimitModes::Percent},
                                              {L::kModeLowerUpper, CLimitModes::LowerUpper},
                                              {L::kModeLowerOnly, CLimitModes::LowerOnly},
                                              {L::kModeUpperOnly, CLimitModes::UpperOnly},
                                              {L::kModeDeviation, CLimitModes::Deviation}};
        int checked = 0;
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            DialogHarness h;
            QVERIFY2(h.Open(keyword), keyword.c_str());
            if (!dynamic_cast<const L *>(h.dialog.get()))
                continue;
            for (const auto &[radio, mode] : kModes) {
                if (!h.Has(radio))
                    continue;
                h.Click(radio);
                const std::pair<int, bool> entries[]
                    = {{L::kLowerEdit, CLimitModes::ShowsLower(mode)},
                       {L::kUpperEdit, CLimitModes::ShowsUpper(mode)},
                       {L::kNominalEdit, CLimitModes::ShowsNominal(mode)},
                       {L::kMinusEdit, CLimitModes::ShowsNominal(mode)},
                       {L::kPlusEdit, CLimitModes::ShowsNominal(mode)}};
                for (const auto &[edit, shown] : entries) {
                    const auto row = std::find_if(
                        h.dialog->Table().begin(),
                        h.dialog->Table().end(),
                        [edit](const ControlSpec &control) { return control.id == edit; });
                    if (row == h.dialog->Table().end())
                        continue;
                    for (const ControlSpec &other : h.dialog->Table()) {
                        const bool declared
                            = other.shownChoice
                              && std::string(other.shownChoice) == L::kLimitModeChoice
                              && (other.shownIn & (1u << mode)) != 0;
                        if (other.group == row->group && other.row == row->row
                            && other.kind != ControlKind::Group)
                            QVERIFY2(h.IsShown(other.id) == shown && declared == shown,
                                     (keyword + " mode " + std::to_string(mode) + ": control "
                                      + std::to_string(other.id))
                                         .c_str());
                    }
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 100);
    }

    void editModalReturnsOkOrCancel()
    {
        DialogHarness h;
        auto step = CTestContainer::CreateTestObject("LS");
        const std::string line
            = "LS, VVN, 100.00m, 1.0000k, M, P1, P2, 0.0000, 90.000u, 110.00u, **********";
        QVERIFY(step->ReadLine(line));
        for (const int button : {CTestDialog::kCancel, CTestDialog::kOk}) {
            auto dialog = CDialogFactory::Create("LS");
            QTimer::singleShot(0, dialog.get(), [&dialog, button] {
                dialog->control<QLineEdit>(CCmTrLmDialog::kLowerEdit)->setText("95");
                dialog->control<QPushButton>(button)->click();
            });
            QCOMPARE(dialog->EditModal(h.doc.get(), step.get()), button);
            std::string written;
            step->WriteLine(written);
            QCOMPARE(written.find("95.000u") != std::string::npos, button == CTestDialog::kOk);
        }
    }

    // Every step of the sample programs (test/data: the programs and the
    // line of every step type), opened in its window and confirmed without a
    // change, keeps its line byte for byte: long group and terminal lists
    // included. A stored step a window's checks refuse stays as it was.
    void okUnchangedKeepsEveryStepOfTheSamples()
    {
        using namespace dialogtabletest;
        testenv::LoadEnglish();
        testenv::ResetApp();
        ScriptedMessageService loading;
        std::vector<std::pair<std::string, std::unique_ptr<Document>>> programs;
        const auto data
            = std::filesystem::path(testenv::DataPath("AllStepTypes.lines")).parent_path();
        for (const auto &entry : std::filesystem::directory_iterator(data)) {
            if (entry.path().extension() != ".kmp")
                continue;
            // As the program opens a file: into its document, which holds
            // the tester-range table.
            auto doc = std::make_unique<Document>();
            doc->InitTesterLimits();
            QVERIFY2(doc->OnOpenDocument(entry.path().string()), entry.path().c_str());
            // The sample is as the program writes it.
            CStringArray written;
            QVERIFY(doc->WriteProgram(written));
            std::string text;
            for (const std::string &line : written)
                text += line + "\r\n";
            std::ifstream file(entry.path(), std::ios::binary);
            QCOMPARE(QString::fromStdString(text),
                     QString::fromStdString(std::string(std::istreambuf_iterator<char>(file), {})));
            programs.emplace_back(entry.path().filename().string(), std::move(doc));
        }
        std::vector<std::string> every;
        for (const auto &[keyword, line] : DialogHarness::SampleLines())
            every.push_back(line);
        programs.emplace_back("AllStepTypes.lines", programOf(every));
        QVERIFY(programs.back().second);
        // The windows whose checks refuse the line above on its own
        // schematic, each with a line they take.
        programs.emplace_back(
            "taken lines",
            programOf(
                {"ACVB, VN, 1.0000m, 50.000, 5.0000, 1 2 , 3 4 , 0.0000, 1.0000k, 3.0000k, "
                 "**********",
                 "DCRT, XN, 1.5000k, 1.0000, 1 2 , 3 4 , 0.0000, 1.0000m, **********",
                 "DCVB, VN, 2.0000m, 1.0000, 1 2 , 3 4 , 0.0000, 1.0000k, 3.0000k, **********",
                 "HPAC, XN, 3.0000k, 50.000, 1.0000, 5.0000, 1 2 , 3 4 , 0.0000, 10.000m, "
                 "**********",
                 "HPDC, XN, 5.0000k, 100.00m, 10.000, 1 2 , 3 4 , 0.0000, 1.0000m, **********",
                 "IR, XN, 500.00, M, 1 2 , 3 4 , 0.0000, 100.00M, **********",
                 "R2, XN, M, A, B, C, D, 0.0000, 10.000, 1.0000, -01.00, 01.00, **********",
                 "ZBX, VVN, 1.0000, 1.0000k, 50.000, M, 1, 2, 0.0000, 10.000, 20.000, "
                 "**********"}));
        QVERIFY(programs.back().second);

        std::map<std::string, int> accepted;
        std::set<std::string> keywords;
        std::string changed;
        std::string asked;
        for (auto &[name, doc] : programs) {
            for (int list = 0; list < CTestContainer::kListCount; ++list) {
                for (int i = 0; i < doc->m_TestContainer.GetCount(list); ++i) {
                    const Confirmed step = confirmUnchanged(*doc, list, i);
                    const std::string where = name + " " + step.before;
                    std::string expected = step.before;
                    // The window writes the user-offset letter as A or N: the
                    // sample's Z, which counts as none, becomes N.
                    if (expected.rfind("ILOS, LZ,", 0) == 0)
                        expected[7] = 'N';
                    // CTY lists the schematic's windings afresh on every OK.
                    if (step.after != expected && step.before.rfind("CTY,", 0) != 0)
                        changed += "\n" + where + "\n -> " + step.after;
                    // Refused only with a message, or waiting for an entry
                    // the stored step lacks (OK disabled), never silently.
                    QVERIFY2(step.accepted || !step.okEnabled || !step.shown.empty(),
                             where.c_str());
                    // A question about what the user typed (a frequency typed
                    // but not added) has nothing to ask of an unchanged step.
                    if (std::count(
                            step.shown.begin(), step.shown.end(), IDS_RESP_ADD_TYPED_FREQUENCY))
                        asked += "\n" + where;
                    if (step.accepted) {
                        ++accepted[name];
                        keywords.insert(step.before.substr(0, step.before.find(',')));
                    }
                }
            }
        }
        QVERIFY2(changed.empty(), changed.c_str());
        QVERIFY2(asked.empty(), asked.c_str());
        // The line of every step type went through its window's OK.
        std::string refused;
        for (const std::string &keyword : CDialogFactory::Keywords())
            if (!keywords.count(keyword))
                refused += " " + keyword;
        QVERIFY2(refused.empty(), refused.c_str());
        // The long lists and the program examples pass their windows' checks
        // as they stand, so their lines went through OK.
        for (const char *whole : {"LongLists.kmp", "TX1042.kmp"}) {
            const auto &doc = std::find_if(programs.begin(), programs.end(), [&](const auto &p) {
                                  return p.first == whole;
                              })->second;
            QCOMPARE(accepted[whole], doc->m_TestContainer.GetTotalCount());
        }
        for (const char *keyword : {"GBAL", "LL", "LLO", "ACRT"})
            QVERIFY2(keywords.count(keyword), keyword);
    }

    // Every window with a terminal list refuses at OK a list its step's line
    // cannot carry - longer than the reader takes, or making the line longer
    // than the program file's reader takes -, with the focus on the longest
    // list, and leaves the step as it was.
    void everyTerminalListWindowRefusesAListItsLineCannotCarry_data()
    {
        using B = CTerminalListBlock;
        using dialogchecks::windingNames;
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("high"); // names added to the high list
        QTest::addColumn<QStringList>("low");  // to the low list (LL's and LLO's only one)
        QTest::addColumn<int>("focus");
        // The lists of LL and LLO stand where the high-voltage windows' low lists do.
        static_assert(CLeakageDialog::kSelectedList == B::kLowSelected
                      && CLeakageDialog::kAddButton == B::kLowAdd
                      && CLeakageDialog::kRemoveButton == B::kLowRemove);
        // A list of 30 names, wider than the reader takes.
        QTest::newRow("LL") << "LL, VVN, 1.0000, 1.0000k, M, P1, P2, S1, S2, T1 T2 , 0.0000, "
                               "1.0000u, 2.0000u, 0.0000, **********"
                            << QStringList{} << windingNames(1, 14) << int(B::kLowSelected);
        QTest::newRow("LLO") << "LLO, VNV, 1.0000, 1.0000k, M, P1, P2, S1, S2, T1 T2 , 1.0000u, "
                                "2.0000u, **********"
                             << QStringList{} << windingNames(1, 14) << int(B::kLowSelected);
        // Each list fits its field, the line is longer than a program file's
        // reader takes.
        QTest::newRow("ACRT")
            << "ACRT, XN, 1.5000k, 50.000, 2.0000, P1 P2 , S1 S2 , 0.0000, 5.0000m, **********"
            << windingNames(1, 8) << windingNames(9, 18) << int(B::kLowSelected);
        QTest::newRow("IR") << "IR, XN, 500.00, M, P1 P2 , S1 S2 , 0.0000, 100.00M, **********"
                            << windingNames(1, 10) << windingNames(11, 20) << int(B::kHighSelected);
        QTest::newRow("C") << "C, PN, 1.0000, 1.0000k, M, P1 P2 , S1 S2 , 0.0000, 100.00n, "
                              "-10.00, 10.00, **********"
                           << windingNames(1, 8) << windingNames(9, 18) << int(B::kLowSelected);
    }
    void everyTerminalListWindowRefusesAListItsLineCannotCarry()
    {
        using B = CTerminalListBlock;
        QFETCH(QString, line);
        QFETCH(QStringList, high);
        QFETCH(QStringList, low);
        QFETCH(int, focus);
        const std::string before = line.toStdString();
        const std::string keyword = before.substr(0, before.find(','));
        DialogHarness h;
        dialogchecks::addWindings(*h.doc, 20);
        QVERIFY(h.Open(keyword, before));
        if (!high.isEmpty())
            h.AddToList(B::kHighAvailable, B::kHighAdd, high);
        h.AddToList(B::kLowAvailable, B::kLowAdd, low);
        dialogchecks::expectRefused(h, IDS_TLB_LISTS_TOO_LONG, focus, before);
        // One winding fewer in that list, and OK stores a line that reads back.
        h.messages.Clear();
        const QStringList &longest = focus == B::kHighSelected ? high : low;
        h.Select(focus, longest.mid(longest.size() - 2));
        h.Click(focus == B::kHighSelected ? B::kHighRemove : B::kLowRemove);
        QVERIFY(h.PressOk());
        QVERIFY(h.StepLine().size() <= CKM4100TestProgramDocument::kMaxReadPiece);
        QCOMPARE(dialogchecks::rewritten(keyword, h.StepLine()), h.StepLine());
    }

    // A dialog refuses a step of another type instead of misreading it.
    void dialogRefusesAStepOfAnotherType()
    {
        DialogHarness h;
        h.dialog = CDialogFactory::Create("LS");
        auto other = CTestContainer::CreateTestObject("LP");
        QVERIFY(!h.dialog->Open(h.doc.get(), other.get()));
        QCOMPARE(h.dialog->EditModal(h.doc.get(), other.get()), 2);
        QCOMPARE(h.dialog->EditModal(h.doc.get(), nullptr), 2);
    }

    // Every dialog opens the steps of its own keyword's class and keyword
    // and refuses those of any other: a step of another class, or of another
    // keyword its class also serves.
    void everyDialogRefusesEveryOtherStepType()
    {
        DialogHarness h;
        const auto keywords = CDialogFactory::Keywords();
        for (const std::string &keyword : keywords) {
            auto dialog = CDialogFactory::Create(keyword);
            const std::string own = CTestContainer::CreateTestObject(keyword)->TypeKeyword();
            for (const std::string &other : keywords) {
                auto step = CTestContainer::CreateTestObject(other);
                if (step->TypeKeyword() != own)
                    QVERIFY2(!dialog->Open(h.doc.get(), step.get()),
                             (keyword + " opened " + other).c_str());
            }
        }
    }
};

TESSEL_QTEST_MAIN(DialogTableTest)
#include "DialogTableTest.moc"
