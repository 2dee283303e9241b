#include "HelpGenerator.h"

#include "CodePage.h"
#include "FileIO.h"
#include "HelpFormat.h"
#include "HelpPages.h"
#include "HelpTemplate.h"
#include "KeywordTable.h"
#include "LanguagePack.h"
#include "StepHelp.h"
#include "StringIds.h"
#include "TestContainer.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace {
bool readFile(const fs::path &file, std::string &text, std::string &error)
{
    if (fileio::ReadFile(file.string(), text) != fileio::ReadStatus::Ok) {
        error = file.string() + ": cannot be read";
        return false;
    }
    return true;
}

bool writeFile(const fs::path &file, const std::string &text, std::string &error)
{
    std::ofstream out(file, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

std::vector<std::string> lines(std::string_view text)
{
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty())
            out.push_back(line);
    }
    return out;
}

std::string keywordOf(const std::string &line)
{
    return line.substr(0, line.find(','));
}

// A container holding the steps of `row`'s example, read as a program file
// is read, on the default tester's ranges.
void fillExample(const StepHelpRow &row, CTestContainer &container)
{
    container.m_Limits.SetDefaults();
    for (const std::string &line : lines(row.example))
        container.AddTestFromLine(keywordOf(line), line, 0);
}

// The entries of `folder` that `take` accepts, sorted; false with the reason
// for a folder that cannot be read.
template<typename Take>
bool entries(const fs::path &folder, Take take, std::vector<fs::path> &out, std::string &error)
{
    std::error_code code;
    for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        if (take(*it))
            out.push_back(it->path());
    }
    if (code) {
        error = folder.string() + ": " + code.message();
        return false;
    }
    std::sort(out.begin(), out.end());
    return true;
}

bool fail(std::string &error, std::string reason)
{
    error = std::move(reason);
    return false;
}

} // namespace

bool CHelpGenerator::ReadStringIds(const fs::path &header,
                                   std::map<std::string, int> &ids,
                                   std::string &error)
{
    std::string text;
    if (!readFile(header, text, error))
        return false;
    // Numbers, and constants defined as another constant.
    static const std::regex constant(R"(inline constexpr int (\w+) = (\w+);)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), constant);
         it != std::sregex_iterator();
         ++it) {
        const std::string value = (*it)[2];
        if (std::isdigit(static_cast<unsigned char>(value[0]))) {
            ids[(*it)[1]] = std::stoi(value);
            continue;
        }
        const auto known = ids.find(value);
        if (known == ids.end()) {
            error = header.string() + ": " + std::string((*it)[1]) + " names an unknown " + value;
            return false;
        }
        ids[(*it)[1]] = known->second;
    }
    if (ids.empty()) {
        error = header.string() + ": holds no text numbers";
        return false;
    }
    return true;
}

bool CHelpGenerator::Run(const Paths &paths, std::string &error)
{
    m_paths = paths;
    if (!ReadStringIds(paths.stringIds, m_ids, error) || !checkExamples(error))
        return false;
    std::string css;
    if (!readFile(paths.sources / "style.css", css, error))
        return false;
    m_style = "<style>\n" + css + "</style>";
    std::vector<fs::path> languages;
    const auto folders = [](const fs::directory_entry &entry) { return entry.is_directory(); };
    if (!entries(paths.sources, folders, languages, error))
        return false;
    if (languages.empty()) {
        error = paths.sources.string() + ": holds no language folder";
        return false;
    }
    for (const fs::path &language : languages) {
        if (!makeLanguage(language.filename().string(), error))
            return false;
    }
    return true;
}

bool CHelpGenerator::checkExamples(std::string &error)
{
    for (const StepHelpRow &row : CStepHelp::Rows()) {
        CTestContainer container;
        fillExample(row, container);
        const std::vector<std::string> expected = lines(row.example);
        if (container.GetCount(0) != int(expected.size())
            || keywordOf(expected.back()) != row.keyword) {
            error = "the example of " + std::string(row.keyword) + " is not read";
            return false;
        }
        for (int i = 0; i < container.GetCount(0); ++i) {
            std::string written;
            container.GetTestLine(i, written, 0);
            if (written != expected[size_t(i)]) {
                error = "the example of " + std::string(row.keyword)
                        + " is not written back as it stands:\n  " + expected[size_t(i)] + "\n  "
                        + written;
                return false;
            }
            if (!container.GetTest(i, 0)->CheckLimits(&container)) {
                error = "the example of " + std::string(row.keyword)
                        + " lies outside the tester's ranges: " + written;
                return false;
            }
        }
    }
    return true;
}

bool CHelpGenerator::makeLanguage(const std::string &language, std::string &error)
{
    m_language = language;
    m_usedSections.clear();
    const fs::path source = m_paths.sources / language;
    if (CLanguagePack::Code(language).empty()) {
        error = source.string() + ": no language of the program";
        return false;
    }
    if (!CLanguagePack::Current().LoadFromFolder(m_paths.languages, language)) {
        error = (m_paths.languages / (language + ".txt")).string() + ": cannot be read";
        return false;
    }
    if (!m_prose.Load(source / "steps.txt", error))
        return false;

    // The names of the test-type list, as the program pane offers them.
    m_typeNames.clear();
    std::string list;
    if (!readFile(m_paths.languages / LoadString(IDS_TEST_TYPE_LIST_NAME), list, error))
        return false;
    for (const std::string &line : lines(list)) {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos)
            m_typeNames[line.substr(0, tab)] = codepage::ansiToUtf8(line.substr(tab + 1));
    }

    const fs::path output = m_paths.output / language;
    std::error_code ignored;
    fs::remove_all(output, ignored);
    fs::create_directories(output, ignored);

    std::string frame;
    if (!readFile(source / "page.template", frame, error))
        return false;
    std::vector<fs::path> pages;
    const auto html
        = [](const fs::directory_entry &entry) { return entry.path().extension() == ".html"; };
    if (!entries(source, html, pages, error))
        return false;
    for (const fs::path &page : pages) {
        std::string text;
        std::string body;
        if (!readFile(page, text, error)
            || !CHelpTemplate::Fill(text, commonResolver(), body, error)
            || !writePage(frame, body, output / page.filename(), error)) {
            error = page.string() + ": " + error;
            return false;
        }
    }

    std::string stepTemplate;
    if (!readFile(source / "step.template", stepTemplate, error))
        return false;
    for (const StepHelpRow &row : CStepHelp::Rows()) {
        const auto step = [this, &row](const std::string &name,
                                       const std::string &argument,
                                       std::string &out,
                                       std::string &reason) {
            return resolveStep(row, name, argument, out, reason);
        };
        const fs::path page = output / CHelpPages::StepPage(row.keyword);
        std::string body;
        if (!CHelpTemplate::Fill(stepTemplate, step, body, error)
            || !writePage(frame, body, page, error)) {
            error = (source / "step.template").string() + " (" + std::string(row.keyword)
                    + "): " + error;
            return false;
        }
    }

    // A section nobody reads is a misspelt keyword or mode.
    for (const auto &[name, text] : m_prose.Sections()) {
        if (std::find(m_usedSections.begin(), m_usedSections.end(), name) == m_usedSections.end()) {
            error = (source / "steps.txt").string() + ": section [" + name + "] is not used";
            return false;
        }
    }
    return true;
}

bool CHelpGenerator::writePage(const std::string &frame,
                               const std::string &body,
                               const fs::path &file,
                               std::string &error) const
{
    // The page's title is the text of its heading.
    const size_t open = body.find("<h1>");
    const size_t close = body.find("</h1>", open);
    if (open == std::string::npos || close == std::string::npos) {
        error = "the page has no <h1> heading";
        return false;
    }
    std::string title;
    bool inTag = false;
    for (const char c : body.substr(open + 4, close - open - 4)) {
        if (c == '<' || c == '>')
            inTag = c == '<';
        else if (!inTag)
            title += c;
    }
    const bool index = file.filename() == CHelpPages::kIndex;
    const auto resolver = [&](const std::string &name,
                              const std::string &argument,
                              std::string &out,
                              std::string &reason) {
        if (name == "title" && argument.empty())
            out = title;
        else if (name == "body" && argument.empty())
            out = body;
        else if (name == "if" && argument == "nav")
            out = index ? "" : "1";
        else
            return resolve(name, argument, out, reason);
        return true;
    };
    std::string page;
    if (!CHelpTemplate::Fill(frame, resolver, page, error)) {
        error = "page.template: " + error;
        return false;
    }
    return writeFile(file, page, error);
}

CHelpTemplate::Resolver CHelpGenerator::commonResolver() const
{
    return [this](const std::string &name,
                  const std::string &argument,
                  std::string &out,
                  std::string &error) { return resolve(name, argument, out, error); };
}

std::string CHelpGenerator::label(int id) const
{
    return helpformat::Escape(helpformat::LabelText(codepage::ansiToUtf8(LoadString(id))));
}

bool CHelpGenerator::packText(const std::string &name, std::string &out, std::string &error) const
{
    const auto id = m_ids.find(name);
    if (id == m_ids.end()) {
        error = "no such text";
        return false;
    }
    if (!CLanguagePack::Current().Contains(id->second)) {
        error = "the " + m_language + " pack lacks it";
        return false;
    }
    out = label(id->second);
    return true;
}

bool CHelpGenerator::resolve(const std::string &name,
                             const std::string &argument,
                             std::string &out,
                             std::string &error) const
{
    if (name == "text")
        return packText(argument, out, error);
    if (name == "menu") {
        // "{{menu:IDS_MENU_FILE,IDS_MENU_FILE_OPEN}}": File > Open...
        std::istringstream parts(argument);
        std::string part;
        out = "<span class=\"menu\">";
        bool first = true;
        while (std::getline(parts, part, ',')) {
            std::string text;
            if (!packText(part, text, error))
                return false;
            out += (first ? "" : " \u203A ") + text;
            first = false;
        }
        out += "</span>";
        if (first) {
            error = "names no menu";
            return false;
        }
        return true;
    }
    if (name == "step") {
        if (!CKeywordTable::Find(argument)) {
            error = "no such keyword";
            return false;
        }
        out = "<a href=\"" + CHelpPages::StepPage(argument) + "\">" + argument + "</a>";
        return true;
    }
    if (name == "style" && argument.empty()) {
        out = m_style;
        return true;
    }
    if (name == "lang" && argument.empty()) {
        out = CLanguagePack::Code(m_language);
        return true;
    }
    if (name == "step-index" && argument.empty()) {
        out.clear();
        for (const auto &[keyword, typeName] : m_typeNames) {
            if (!CStepHelp::Find(keyword)) {
                error = "the test-type list names " + keyword + ", which has no page";
                return false;
            }
            out += "<tr><td><a href=\"" + CHelpPages::StepPage(keyword) + "\">" + keyword
                   + "</a></td><td>" + helpformat::Escape(typeName) + "</td></tr>\n";
        }
        return true;
    }
    error = "unknown placeholder";
    return false;
}

bool CHelpGenerator::resolveStep(const StepHelpRow &row,
                                 const std::string &name,
                                 const std::string &argument,
                                 std::string &out,
                                 std::string &error) const
{
    const std::string keyword(row.keyword);
    if (name == "if") {
        if (argument == "fields")
            out = row.fields.empty() ? "" : "1";
        else if (argument == "modes")
            out = row.modes.empty() ? "" : "1";
        else if (argument == "speed")
            out = row.speed ? "1" : "";
        else if (argument == "terminals")
            out = row.terminals.empty() ? "" : "1";
        else
            return fail(error, "no such condition");
        return true;
    }
    if (!argument.empty())
        return resolve(name, argument, out, error);
    if (name == "keyword") {
        out = keyword;
    } else if (name == "title") {
        out = label(row.title);
    } else if (name == "name") {
        const auto it = m_typeNames.find(keyword);
        if (it == m_typeNames.end())
            return fail(error, "the test-type list has no " + keyword);
        out = helpformat::Escape(it->second);
    } else if (name == "prose") {
        const std::string *prose = m_prose.Find(keyword);
        if (!prose)
            return fail(error, "steps.txt has no section [" + keyword + "]");
        m_usedSections.push_back(keyword);
        if (!CHelpTemplate::Fill(*prose, commonResolver(), out, error))
            return fail(error, "steps.txt [" + keyword + "]: " + error);
    } else if (name == "fields") {
        out = fieldRows(row);
    } else if (name == "modes") {
        return modeRows(row, out, error);
    } else if (name == "terminals") {
        out = terminalItems(row);
    } else if (name == "line") {
        std::string_view lines = row.example;
        while (!lines.empty() && lines.back() == '\n')
            lines.remove_suffix(1);
        out = helpformat::Escape(lines);
    } else if (name == "listing") {
        out = listing(row);
    } else {
        return resolve(name, argument, out, error);
    }
    return true;
}

std::string CHelpGenerator::fieldRows(const StepHelpRow &row) const
{
    std::string out;
    const auto add = [&](const HelpField &field, int position, const std::string &unit) {
        std::string labels;
        for (const int id : field.labels) {
            if (id)
                labels += (labels.empty() ? "" : ", ") + label(id);
        }
        if (field.qualifier[0])
            labels += " (" + label(field.qualifier[0]) + " " + label(field.qualifier[1]) + ")";
        const std::string range
            = position < 0 ? "\u2014" : helpformat::Range(CStepHelp::Range(row, position), unit);
        out += "<tr><td>" + labels + "</td><td>" + (unit.empty() ? "\u2014" : unit) + "</td><td>"
               + helpformat::Escape(range) + "</td></tr>\n";
    };
    for (const HelpField &field : row.fields) {
        add(field, field.pair, CStepHelp::Unit(row, field));
        if (field.currentPair >= 0)
            add(field, field.currentPair, "A");
    }
    return out;
}

bool CHelpGenerator::modeRows(const StepHelpRow &row, std::string &out, std::string &error) const
{
    const CHelpTemplate::Resolver common = commonResolver();
    out.clear();
    for (const HelpMode &mode : row.modes) {
        const std::string section = std::string("mode:") + mode.letter;
        const std::string *prose = m_prose.Find(section);
        if (!prose) {
            error = "steps.txt has no section [" + section + "]";
            return false;
        }
        m_usedSections.push_back(section);
        std::string text;
        if (!CHelpTemplate::Fill(*prose, common, text, error)) {
            error = "steps.txt [" + section + "]: " + error;
            return false;
        }
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        out += "<tr><td>" + label(mode.label) + "</td><td><code>" + mode.letter + "</code></td><td>"
               + text + "</td></tr>\n";
    }
    return true;
}

std::string CHelpGenerator::terminalItems(const StepHelpRow &row) const
{
    std::string out;
    for (const HelpTerminalRow &terminals : row.terminals) {
        std::string item = terminals.row ? label(terminals.row) : "";
        std::string controls;
        for (const int id : {terminals.first, terminals.second}) {
            if (id)
                controls += (controls.empty() ? "" : ", ") + label(id);
        }
        if (!item.empty() && !controls.empty())
            item += ": ";
        out += "<li>" + item + controls + "</li>\n";
    }
    return out;
}

std::string CHelpGenerator::listing(const StepHelpRow &row) const
{
    CTestContainer container;
    fillExample(row, container);
    std::string text;
    container.GetTestListing(container.GetCount(0) - 1, text, 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return helpformat::Escape(codepage::ansiToUtf8(text));
}
