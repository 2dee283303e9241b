// The job pages take every figure of a window or a check from the constant
// the window or the check uses (CJobFigures), in every language: none is
// written into a page's source by hand, and the worked conversions are what
// the windows show.
#include "JobFigures.h"
#include "CmTrLmDialog.h"
#include "DialogFactory.h"
#include "Document.h"
#include "DriveLevelDialog.h"
#include "FixtureDocument.h"
#include "QtTestMain.h"
#include "ScriptedMessageService.h"
#include "StringIds.h"
#include "TR_LDialog.h"
#include "TestContainer.h"
#include "TestEnvironment.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <QtTest>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace jobfigurestest {
namespace fs = std::filesystem;

const fs::path kSources = fs::path(TESSEL_RESOURCES_DIR) / "Help";

std::string read(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of a source as a reader sees it: its placeholders, which the
// build fills, and its tags left out.
std::string prose(const std::string &source)
{
    static const std::regex placeholder(R"(\{\{[^}]*\}\})");
    static const std::regex tag(R"(<[^>]*>)");
    static const std::regex blanks(R"(\s+)");
    std::string text = std::regex_replace(source, placeholder, std::string(" "));
    text = std::regex_replace(text, tag, std::string(" "));
    return std::regex_replace(text, blanks, std::string(" "));
}

bool letterOrDigit(char c)
{
    // A byte of a UTF-8 sequence counts as a letter.
    return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

// A number a text writes: digits with a decimal point or comma, standing on
// their own ("500 V", "0,5"); not a part of a name ("KM7100", "F1",
// "ttyUSB0") or of a longer number.
struct Written
{
    std::string text;
    double value = 0.0;
    std::string after; // what follows it
};

std::vector<Written> numbersIn(const std::string &text)
{
    std::vector<Written> numbers;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            continue;
        if (i > 0
            && (letterOrDigit(text[i - 1]) || text[i - 1] == '.' || text[i - 1] == ','
                || text[i - 1] == '_')) {
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
                ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        if (end + 1 < text.size() && (text[end] == '.' || text[end] == ',')
            && std::isdigit(static_cast<unsigned char>(text[end + 1]))) {
            ++end;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
                ++end;
        }
        if (end == text.size() || !letterOrDigit(text[end])) {
            std::string number = text.substr(i, end - i);
            std::string decimal = number;
            std::replace(decimal.begin(), decimal.end(), ',', '.');
            numbers.push_back({number, std::stod(decimal), text.substr(end, 12)});
        }
        i = end;
    }
    return numbers;
}

bool same(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// A step of a walk through a window: click a radio, type a figure into an
// entry, find a figure shown in one, find a radio ticked (the unit a figure
// is shown in), or press OK and find it refused with a message, the step
// untouched.
struct Action
{
    enum Kind { Click, Type, Shows, Ticked, Refused } kind;
    int id;
    const char *figure = "";
};

double figure(const std::vector<HelpFigure> &figures, const std::string &name)
{
    for (const HelpFigure &figure : figures) {
        if (figure.name == name)
            return figure.value;
    }
    return std::nan("");
}
} // namespace jobfigurestest

Q_DECLARE_METATYPE(std::vector<jobfigurestest::Action>)

class JobFiguresTest : public QObject
{
    Q_OBJECT

private slots:
    // The rule: outside its placeholders and tags, no source of a job page
    // (the pages, their frame, the terms of the index) writes a number equal
    // to a figure of CJobFigures, but a bare 0 or 1, which every page counts
    // with ("page 1", "bin 0", "above 0"). The prose of the step pages, whose
    // other counts are their windows', writes no such figure with the
    // figure's unit after it ("500 V"). No source writes a word figure (a
    // name's marks "( ) / - .", a firmware file's name) outside its
    // placeholder.
    void noSourceWritesAFigureByHand()
    {
        using namespace jobfigurestest;
        const std::vector<HelpFigure> figures = CJobFigures::All();
        QVERIFY(figures.size() > 20);
        QStringList problems;
        int sources = 0;
        for (const char *language : {"English", "German", "Italian"}) {
            for (const auto &file : fs::directory_iterator(kSources / language)) {
                const std::string name = file.path().filename().string();
                const bool stepProse = name == "steps.txt" || name == "step.template";
                ++sources;
                const std::string text = prose(read(file.path()));
                // A word of the program (a name's marks, a file name) is
                // not copied onto a page either.
                for (const HelpFigure &figure : figures) {
                    if (figure.word.size() > 2 && text.find(figure.word) != std::string::npos)
                        problems << QString::fromStdString(std::string(language) + "/" + name + ": "
                                                           + figure.word + " (" + figure.name
                                                           + ")");
                }
                for (const Written &number : numbersIn(text)) {
                    if (!stepProse && (number.text == "0" || number.text == "1"))
                        continue;
                    for (const HelpFigure &figure : figures) {
                        // A word or a pack text is no number to find.
                        if (!figure.IsNumber() || !same(number.value, figure.value))
                            continue;
                        const bool withUnit
                            = !figure.unit.empty() && number.after.rfind(" " + figure.unit, 0) == 0;
                        if (!stepProse || withUnit)
                            problems
                                << QString::fromStdString(std::string(language) + "/" + name + ": "
                                                          + number.text + " (" + figure.name + ")");
                    }
                }
            }
        }
        QVERIFY(sources > 70);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The worked conversions on the parameter windows' page are what the
    // windows show: a limit mode's in the LS window, a limit type's in the TR
    // window, each typed, switched and switched back; and an LS step's
    // remembered nominal value with new limits, whose tolerances OK refuses.
    void theConversionExamplesAreWhatTheWindowsShow_data()
    {
        using namespace jobfigurestest;
        using M = CCmTrLmDialog;
        using T = CTR_LDialog;
        QTest::addColumn<QString>("keyword");
        // The program line of the step the window edits; none for a new step.
        QTest::addColumn<QString>("line");
        QTest::addColumn<std::vector<Action>>("walk");
        QTest::newRow("limit modes")
            << "LS"
            << ""
            << std::vector<Action>{{Action::Click, M::kModeLowerUpper},
                                   {Action::Type, M::kLowerEdit, "mode-example-lower"},
                                   {Action::Type, M::kUpperEdit, "mode-example-upper"},
                                   {Action::Click, M::kModePercent},
                                   {Action::Shows, M::kNominalEdit, "mode-example-nominal"},
                                   {Action::Shows, M::kMinusEdit, "mode-example-minus"},
                                   {Action::Shows, M::kPlusEdit, "mode-example-plus"},
                                   {Action::Click, M::kModeLowerUpper},
                                   {Action::Shows, M::kLowerEdit, "mode-example-lower-back"},
                                   {Action::Shows, M::kUpperEdit, "mode-example-upper-back"},
                                   {Action::Click, M::kModePercent},
                                   {Action::Type, M::kNominalEdit, "mode-example-2-nominal"},
                                   {Action::Type, M::kMinusEdit, "mode-example-2-minus"},
                                   {Action::Type, M::kPlusEdit, "mode-example-2-plus"},
                                   {Action::Click, M::kModeLowerUpper},
                                   {Action::Shows, M::kLowerEdit, "mode-example-2-lower"},
                                   {Action::Shows, M::kUpperEdit, "mode-example-2-upper"}};
        // Back to the nominal value the window remembers, with limits that
        // do not lie around it: the tolerances OK refuses, and the limits
        // again one mode on.
        QTest::newRow("back to a remembered nominal")
            << "LS"
            << "LS, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 10.000m, -05.00, 05.00, **********"
            << std::vector<Action>{{Action::Type, M::kNominalEdit, "mode-back-nominal"},
                                   {Action::Ticked, kNominalHenry.milli},
                                   {Action::Type, M::kMinusEdit, "mode-back-minus"},
                                   {Action::Type, M::kPlusEdit, "mode-back-plus"},
                                   {Action::Click, M::kModeLowerUpper},
                                   {Action::Type, M::kLowerEdit, "mode-back-lower"},
                                   {Action::Ticked, kLowerHenry.milli},
                                   {Action::Type, M::kUpperEdit, "mode-back-upper"},
                                   {Action::Ticked, kUpperHenry.milli},
                                   {Action::Click, M::kModePercent},
                                   {Action::Shows, M::kNominalEdit, "mode-back-nominal-shown"},
                                   {Action::Ticked, kNominalHenry.milli},
                                   {Action::Shows, M::kMinusEdit, "mode-back-minus-shown"},
                                   {Action::Shows, M::kPlusEdit, "mode-back-plus-shown"},
                                   {Action::Refused, CTestDialog::kOk},
                                   {Action::Click, M::kModeLowerUpper},
                                   {Action::Shows, M::kLowerEdit, "mode-back-lower-again"},
                                   {Action::Shows, M::kUpperEdit, "mode-back-upper-again"}};
        QTest::newRow("ratio or turns")
            << "TR"
            << ""
            << std::vector<Action>{{Action::Type, T::kN1, "ratio-example-n1"},
                                   {Action::Type, T::kN2, "ratio-example-n2"},
                                   {Action::Type, T::kMinus, "ratio-example-minus"},
                                   {Action::Type, T::kPlus, "ratio-example-plus"},
                                   {Action::Click, T::kTypeTurns},
                                   {Action::Shows, T::kTurns1, "ratio-example-turns1"},
                                   {Action::Shows, T::kTurns2, "ratio-example-turns2"},
                                   {Action::Shows, T::kTolerance1, "ratio-example-tolerance1"},
                                   {Action::Shows, T::kTolerance2, "ratio-example-tolerance2"},
                                   {Action::Click, T::kTypeRatio},
                                   {Action::Shows, T::kN1, "ratio-example-back-n1"},
                                   {Action::Shows, T::kN2, "ratio-example-back-n2"},
                                   {Action::Shows, T::kMinus, "ratio-example-back-minus"},
                                   {Action::Shows, T::kPlus, "ratio-example-back-plus"}};
    }
    void theConversionExamplesAreWhatTheWindowsShow()
    {
        using namespace jobfigurestest;
        QFETCH(QString, keyword);
        QFETCH(QString, line);
        QFETCH(std::vector<Action>, walk);
        QVERIFY(testenv::LoadEnglish());
        const std::vector<HelpFigure> figures = CJobFigures::All();
        const std::unique_ptr<Document> document = fixturedoc::Make();
        const std::unique_ptr<CTestDialog> dialog = CDialogFactory::Create(keyword.toStdString());
        std::unique_ptr<CTestObject> created;
        CTestObject *step = nullptr;
        if (line.isEmpty()) {
            created = CTestContainer::CreateTestObject(keyword.toStdString());
            step = created.get();
        } else if (document->m_TestContainer.AddTestFromLine(
                       keyword.toStdString(), line.toStdString(), 0)) {
            step = document->m_TestContainer.GetTest(0, 0);
        }
        QVERIFY(dialog && step && dialog->Open(document.get(), step));
        ScriptedMessageService messages;
        for (const Action &action : walk) {
            const double value = figure(figures, action.figure);
            if (action.kind == Action::Click) {
                dialog->control<QAbstractButton>(action.id)->click();
            } else if (action.kind == Action::Ticked) {
                QVERIFY2(dialog->control<QAbstractButton>(action.id)->isChecked(),
                         qPrintable(QString::number(action.id)));
            } else if (action.kind == Action::Refused) {
                std::string before, after;
                step->WriteLine(before);
                auto *ok = dialog->control<QAbstractButton>(action.id);
                QVERIFY(ok->isEnabled());
                ok->click();
                step->WriteLine(after);
                QCOMPARE(messages.Ids(), std::vector<int>{IDS_DLG_ENTER_NUMBER_BETWEEN});
                QCOMPARE(dialog->result(), int(QDialog::Rejected));
                QCOMPARE(after, before);
                messages.Clear();
            } else if (action.kind == Action::Type) {
                QVERIFY2(!std::isnan(value), action.figure);
                dialog->control<QLineEdit>(action.id)->setText(QString::number(value, 'g', 9));
            } else {
                const QString text = dialog->control<QLineEdit>(action.id)->text();
                // The window writes six digits of a float ("%g").
                QVERIFY2(std::fabs(text.toDouble() - value) <= 1e-5 * std::fabs(value),
                         qPrintable(QStringLiteral("%1: the window shows %2, the page %3")
                                        .arg(QLatin1String(action.figure), text)
                                        .arg(value)));
            }
        }
    }

    // The rule finds what it is meant to find, and no more.
    void theRuleReadsNumbersAsAReaderDoes()
    {
        using namespace jobfigurestest;
        const std::vector<Written> numbers
            = numbersIn(prose("up to 20 characters, {{figure:x}} 0,5 or 1.0 <b>500</b>\nV on the "
                              "KM7100, F1, /dev/ttyUSB0 and 1.2345"));
        QStringList texts;
        for (const Written &number : numbers)
            texts << QString::fromStdString(number.text);
        QCOMPARE(texts, QStringList({"20", "0,5", "1.0", "500", "1.2345"}));
        QCOMPARE(numbers[1].value, 0.5);
        QCOMPARE(QString::fromStdString(numbers[3].after.substr(0, 3)), QStringLiteral(" V "));
    }
};

TESSEL_QTEST_MAIN(JobFiguresTest)
#include "JobFiguresTest.moc"
