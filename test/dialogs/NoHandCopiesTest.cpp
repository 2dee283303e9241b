// No parameter dialog copies a field of its step by hand: every value a
// window edits is a row of its binder that names the step's field, and the
// framework loads, shows, reads and stores it. The sources of src/dialogs are
// read for assignments between a member of the dialog (m_x on its own) and a
// member reached through an object, whatever the object is called (s.m_y,
// step().m_y, llu->m_y, s.*m_type.voltage). The framework that does the
// loading and storing (the binder and the layers under the dialogs) is no
// dialog, and the keyword a dialog stores is its own, not a field it edits.
#include "QtTestMain.h"

#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace nohandcopiestest {
namespace fs = std::filesystem;

// The framework: it loads and stores the rows of every dialog.
const std::set<std::string> kFramework
    = {"FieldBinder", "TestDialog", "TesselCommonDialog", "CmTrDialog", "CmTrLmDialog"};

// The text with comments and the contents of string and character literals
// blanked, lines kept.
std::string code(const std::string &source)
{
    std::string out = source;
    enum { Code, Line, Block, String, Char } state = Code;
    for (size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        const char next = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (state) {
        case Code:
            if (c == '/' && next == '/')
                state = Line;
            else if (c == '/' && next == '*')
                state = Block;
            else if (c == '"')
                state = String;
            else if (c == '\'')
                state = Char;
            else
                continue;
            if (state == Line || state == Block)
                out[i] = ' ';
            continue;
        case Line:
            if (c == '\n')
                state = Code;
            else
                out[i] = ' ';
            continue;
        case Block:
            if (c == '*' && next == '/') {
                out[i] = out[i + 1] = ' ';
                ++i;
                state = Code;
            } else if (c != '\n') {
                out[i] = ' ';
            }
            continue;
        case String:
        case Char:
            if (c == '\\') {
                out[i] = ' ';
                if (i + 1 < out.size() && out[i + 1] != '\n')
                    out[++i] = ' ';
            } else if (c == (state == String ? '"' : '\'')) {
                state = Code;
            } else if (c != '\n') {
                out[i] = ' ';
            }
            continue;
        }
    }
    return out;
}

// A field reached through an object, whatever it is called: x.m_y, x->m_y,
// x().m_y, (...).m_y, a member pointer x.*p or x->*p, and what a pointer
// member holds, *x.y; `this` is the dialog itself.
const std::regex kReached(
    R"((?:\b(?!this\b)[A-Za-z_]\w*|\))\s*(?:\(\s*\))?\s*(?:\.|->)\s*(?:\*\s*[A-Za-z_][\w.]*|m_\w+))"
    R"(|\*\s*[A-Za-z_]\w*\s*(?:\.|->)\s*[A-Za-z_]\w*)");
// A member of the dialog on its own.
const std::regex kOwn(R"((?:^|[^\w.>:])m_\w+)");
// A field of a structure being initialised: .level = ...
const std::regex kDesignated(R"(^\s*\.\s*[A-Za-z_]\w*\s*$)");
// A value that comes from no field: a number, a character, true or false.
const std::regex kConstant(R"(^\s*(?:[-+]?[\d.]+f?|' *'|true|false|nullptr)\s*$)");

bool reaches(const std::string &side)
{
    return std::regex_search(side, kReached);
}

// The dialog's own state: a member, or a field of a structure it fills.
bool ownState(const std::string &side)
{
    return std::regex_search(side, kDesignated)
           || std::regex_search(std::regex_replace(side, kReached, " "), kOwn);
}

// The copies in `source`, each as "line: statement".
std::vector<std::string> copiesIn(const std::string &source)
{
    const std::string text = code(source);
    std::vector<std::string> copies;
    size_t start = 0;
    for (size_t end = 0; end <= text.size(); ++end) {
        if (end < text.size() && text[end] != ';' && text[end] != '{' && text[end] != '}')
            continue;
        const size_t begin = start;
        const std::string statement = text.substr(begin, end - begin);
        start = end + 1;
        // The assignment: an '=' that is no part of ==, !=, <= or >=.
        size_t at = std::string::npos;
        for (size_t i = 0; i < statement.size(); ++i) {
            const char before = i > 0 ? statement[i - 1] : ' ';
            const char after = i + 1 < statement.size() ? statement[i + 1] : ' ';
            if (statement[i] == '=' && after != '='
                && std::string_view("=!<>+-*/%&|^").find(before) == std::string_view::npos) {
                at = i;
                break;
            }
        }
        if (at == std::string::npos)
            continue;
        // What is assigned to: after the condition of an if or a for that
        // guards the statement.
        std::string lhs = statement.substr(0, at);
        static const std::regex kGuard(R"(^[\s\S]*\)\s+(?=[A-Za-z_*]))");
        lhs = std::regex_replace(lhs, kGuard, "");
        const std::string rhs = statement.substr(at + 1);
        // Taking a field's address copies nothing.
        if (rhs.find_first_not_of(" \t\n") != std::string::npos
            && rhs[rhs.find_first_not_of(" \t\n")] == '&')
            continue;
        if (lhs.find("m_strKeyword") != std::string::npos)
            continue;
        // A field filled from anything but a constant, or the dialog's
        // state filled from a field.
        const bool store = reaches(lhs) && !std::regex_search(rhs, kConstant);
        if (store || (reaches(rhs) && ownState(lhs))) {
            const size_t first = statement.find_first_not_of(" \t\n");
            const auto at = text.begin() + long(begin + first);
            const int line = 1 + int(std::count(text.begin(), at, '\n'));
            std::string shown;
            std::istringstream words(statement);
            for (std::string word; words >> word;)
                shown += (shown.empty() ? "" : " ") + word;
            copies.push_back(std::to_string(line) + ": " + shown);
        }
    }
    return copies;
}

std::string read(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace nohandcopiestest

class NoHandCopiesTest : public QObject
{
    Q_OBJECT

private slots:
    // The reading finds a copy whatever the step is called, and nothing
    // that is no copy.
    void aCopyIsFoundUnderAnyName_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("copies");
        QTest::newRow("into the step") << "void D::store() { s.m_fLevel = m_fLevel; }" << 1;
        QTest::newRow("out of a call")
            << "void D::load()\n{\n    m_secondHigh = step().m_arHighTerminalsY;\n}" << 1;
        QTest::newRow("through a pointer")
            << "m_nRelayMask = llu->m_nRelayMask;\nllu->m_cSecondary = m_bPair ? 'S' : 'N';" << 2;
        QTest::newRow("member pointer") << "m_fVoltage = s.*m_type.voltage;" << 1;
        QTest::newRow("converted")
            << "m_nSpeed = CSpeedRadios::Index(step.m_cIntegration);\n"
               "s.m_cPolarity = kLetters[m_nPolarity >= 0 ? m_nPolarity : 2];"
            << 2;
        QTest::newRow("through a pointer member")
            << "*s.level = m_fLevel;\nm_fBias = *s.bias;" << 2;
        QTest::newRow("by way of a structure")
            << "Signal signal{.level = step.m_fLevel, .drive = 'V'};\n"
               "step.m_fVoltage = signal.level;\nblock.m_fLowerLimit = s.*m_type.lower;"
            << 3;
        QTest::newRow("the keyword") << "step().m_strKeyword = m_type.keyword;" << 0;
        QTest::newRow("a constant") << "s.m_fLowerLimit = 0.0f;\ns.m_cType = 'R';" << 0;
        QTest::newRow("a comparison") << "if (s.m_cDrive == m_cDrive) return;" << 0;
        QTest::newRow("a descriptor's member")
            << "const int pair = m_type.limitPair; m_fields.Add(x);" << 0;
        QTest::newRow("in a comment or a text")
            << "// s.m_fLevel = m_fLevel;\nconst char *t = \"s.m_x = m_y\";" << 0;
    }
    void aCopyIsFoundUnderAnyName()
    {
        QFETCH(QString, source);
        QFETCH(int, copies);
        const std::vector<std::string> found = nohandcopiestest::copiesIn(source.toStdString());
        QCOMPARE(int(found.size()), copies);
    }

    void noDialogCopiesAStepFieldByHand()
    {
        using namespace nohandcopiestest;
        const fs::path folder = fs::path(TESSEL_RESOURCES_DIR).parent_path() / "src" / "dialogs";
        QVERIFY(fs::is_directory(folder));
        std::map<std::string, std::vector<std::string>> copies;
        int files = 0;
        for (const auto &entry : fs::directory_iterator(folder)) {
            const fs::path &file = entry.path();
            if (file.extension() != ".cpp" && file.extension() != ".h")
                continue;
            ++files;
            if (kFramework.count(file.stem().string()))
                continue;
            if (std::vector<std::string> found = copiesIn(read(file)); !found.empty())
                copies[file.filename().string()] = std::move(found);
        }
        QVERIFY(files > 100);
        QStringList faults;
        for (const auto &[file, found] : copies) {
            faults << QStringLiteral("%1: %2 copies by hand")
                          .arg(QString::fromStdString(file))
                          .arg(found.size());
            for (const std::string &copy : found)
                faults << QStringLiteral("  ") + QString::fromStdString(copy);
        }
        for (const QString &fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), "see the warnings above");
    }
};

TESSEL_QTEST_MAIN(NoHandCopiesTest)
#include "NoHandCopiesTest.moc"
