/*
 * Generates the HTML help for every language folder under the sources path. Run reads the text
 * numbers from a header, checks that each step example reads and writes back unchanged, and then
 * calls makeLanguage once per folder. makeLanguage loads the pack and steps.txt, reads each step
 * type's window through the caller's reader and collects the index terms. It then writes one page
 * per step from step.template and one page per source .html file, each wrapped in page.template by
 * writePage. CHelpTemplate::Fill calls back into resolveStep or resolve for every placeholder.
 * writePage records each page's title and section ids, which termList and checkTermLinks need
 * later, so pages with the index are written last.
 */
#include "HelpGenerator.h"

#include "CodePage.h"
#include "FileIO.h"
#include "HelpFormat.h"
#include "HelpPages.h"
#include "HelpTemplate.h"
#include "KeywordTable.h"
#include "LanguagePack.h"
#include "StepExamples.h"
#include "StringIds.h"
#include "TestContainer.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace {
// The message names the file, so callers can pass it on unchanged.
bool readFile(const fs::path &file, std::string &text, std::string &error)
{
    if (fileio::ReadFile(file.string(), text) != fileio::ReadStatus::Ok) {
        error = file.string() + ": cannot be read";
        return false;
    }
    return true;
}

// Binary mode writes the text byte for byte. The stream is checked after close, so a write that
// fails while flushing is also reported.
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

// Splits on newlines and drops empty lines, so blank separator lines in an example do not count as
// steps. A carriage return before a newline stays at the end of its line.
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

// The text before the first comma, or the whole line when it has none: "ABC,1,2" gives "ABC".
std::string keywordOf(const std::string &line)
{
    return line.substr(0, line.find(','));
}

// A container holding the steps of `example`, read as a program file is
// read, on the default tester's ranges.
void fillExample(const StepExample &example, CTestContainer &container)
{
    // The default ranges are set before any step is added, so the CheckLimits calls in
    // checkExamples judge the steps against the default tester.
    container.m_Limits.SetDefaults();
    for (const std::string &line : lines(example.lines))
        container.AddTestFromLine(keywordOf(line), line, 0);
}

// The entries of `folder` that `take` accepts, sorted; false with the reason
// for a folder that cannot be read.
template<typename Take>
bool entries(const fs::path &folder, Take take, std::vector<fs::path> &out, std::string &error)
{
    // The error_code overloads keep a folder that cannot be read from throwing. The loop stops at
    // the first error, and the reason is reported below.
    std::error_code code;
    for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        if (take(*it))
            out.push_back(it->path());
    }
    if (code) {
        error = folder.string() + ": " + code.message();
        return false;
    }
    // Sorting by path makes the language and page order independent of the order the file system
    // lists entries.
    std::sort(out.begin(), out.end());
    return true;
}

// The text of an HTML fragment without its tags.
std::string plainText(const std::string &html)
{
    // Drops everything from '<' to '>'; entities stay as written. "<b>A</b> &amp; B" gives "A
    // &amp; B".
    std::string text;
    bool inTag = false;
    for (const char c : html) {
        if (c == '<' || c == '>')
            inTag = c == '<';
        else if (!inTag)
            text += c;
    }
    return text;
}

// Returns false so callers can write "return fail(...)" or chain it after "||".
bool fail(std::string &error, std::string reason)
{
    error = std::move(reason);
    return false;
}

// An empty text gives no parts, and a trailing separator adds no empty part. "a,,b" gives "a", ""
// and "b".
std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

// A figure a page takes from a window, marked with what it states so that
// the pages can be held to the windows.
std::string factSpan(const std::string &fact, const std::string &html)
{
    // Only the fact name is escaped for the attribute. The html goes in as it stands, since it is
    // already HTML.
    return "<span data-fact=\"" + helpformat::Escape(fact) + "\">" + html + "</span>";
}

// One fact of an entry as a page writes it; false with the reason when the
// entry has no such fact.
bool entryFact(const WindowEntry &entry,
               const std::string &fact,
               std::string &out,
               std::string &error)
{
    // The entry's units, escaped and joined with ", ". An entry without units fails.
    if (fact == "units") {
        out.clear();
        for (const std::string &unit : entry.units)
            out += (out.empty() ? "" : ", ") + helpformat::Escape(unit);
        return !out.empty() || fail(error, "is a plain number");
    }
    // low, high and range need an entry with a range. Each bound is formatted as
    // helpformat::Quantity writes it.
    if (fact == "low" || fact == "high" || fact == "range") {
        if (!entry.ranged)
            return fail(error, "has no range");
        out = fact == "low"    ? helpformat::Quantity(entry.low)
              : fact == "high" ? helpformat::Quantity(entry.high)
                               : helpformat::Range(entry.low, entry.high);
        return true;
    }
    if (fact == "bound-stops") {
        if (!entry.boundStops)
            return fail(error, "has no bound that stops moving");
        out = helpformat::Quantity(*entry.boundStops);
        return true;
    }
    // Any other fact name fails.
    return fail(error, "no such fact");
}

// The text of an HTML fragment, for a term of the index.
std::string termText(const std::string &html)
{
    // Strips the tags, then turns the four entities back into characters. "&amp;" is done last, so
    // "&amp;lt;" becomes the text "&lt;" and not "<". Each search resumes one past the
    // replacement.
    std::string text = plainText(html);
    for (const auto &[entity, character] : {std::pair{"&lt;", "<"},
                                            std::pair{"&gt;", ">"},
                                            std::pair{"&quot;", "\""},
                                            std::pair{"&amp;", "&"}}) {
        const std::string from(entity);
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
            text.replace(at, from.size(), character);
    }
    return text;
}

} // namespace

// Collects "inline constexpr int NAME = VALUE;" lines into `ids`, adding to whatever the map
// already holds. A later line with the same name overwrites the earlier value.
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
        // A value starting with a digit is a number. Otherwise it names a constant that must
        // already be in `ids`, so an alias has to come after the line it names.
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
    // A header with no matching line fails instead of leaving every {{text:...}} placeholder to
    // fail later.
    if (ids.empty()) {
        error = header.string() + ": holds no text numbers";
        return false;
    }
    return true;
}

// The inputs are stored first because makeLanguage and the resolvers read them from the members.
// Processing stops at the first failing language, and the output of the languages before it stays
// written.
bool CHelpGenerator::Run(const Paths &paths,
                         const WindowReader &windows,
                         const std::vector<HelpFigure> &figures,
                         std::string &error)
{
    m_paths = paths;
    m_readWindow = windows;
    m_figures = figures;
    if (!ReadStringIds(paths.stringIds, m_ids, error) || !checkExamples(error))
        return false;
    std::string css;
    if (!readFile(paths.sources / "style.css", css, error))
        return false;
    // Inlined into each page through the {{style}} placeholder.
    m_style = "<style>\n" + css + "</style>";
    std::vector<fs::path> languages;
    const auto folders = [](const fs::directory_entry &entry) { return entry.is_directory(); };
    // Every subfolder of the sources path is taken as a language, named by its folder name.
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

// Each example must give one test per non-empty line, and its last line must carry the example's
// own keyword. Every test must be written back byte for byte and lie within the default ranges.
// The "listing" placeholder in resolveStep relies on that last step being the example's.
bool CHelpGenerator::checkExamples(std::string &error)
{
    for (const StepExample &example : CStepExamples::All()) {
        const std::string keyword(example.keyword);
        CTestContainer container;
        fillExample(example, container);
        const std::vector<std::string> expected = lines(example.lines);
        if (container.GetCount(0) != int(expected.size()) || keywordOf(expected.back()) != keyword)
            return fail(error, "the example of " + keyword + " is not read");
        for (int i = 0; i < container.GetCount(0); ++i) {
            std::string written;
            container.GetTestLine(i, written, 0);
            if (written != expected[size_t(i)])
                return fail(error,
                            "the example of " + keyword + " is not written back as it stands:\n  "
                                + expected[size_t(i)] + "\n  " + written);
            if (!container.GetTest(i, 0)->CheckLimits(&container))
                return fail(error,
                            "the example of " + keyword
                                + " lies outside the tester's ranges: " + written);
        }
    }
    return true;
}

// The per-language state is reset, and the order of steps below matters. The windows are needed by
// collectTerms for units and labels. Step pages are written before source pages, and all pages
// before checkTermLinks. The unused-section check comes last, after every prose section has been
// resolved.
bool CHelpGenerator::makeLanguage(const std::string &language, std::string &error)
{
    m_language = language;
    m_usedSections.clear();
    m_windows.clear();
    m_titles.clear();
    m_sections.clear();
    const fs::path source = m_paths.sources / language;
    // A folder whose name CLanguagePack::Code does not know is not a program language and stops
    // the run.
    if (CLanguagePack::Code(language).empty())
        return fail(error, source.string() + ": no language of the program");
    // Loading into the current pack makes LoadString and Contains answer in this folder's
    // language.
    if (!CLanguagePack::Current().LoadFromFolder(m_paths.languages, language))
        return fail(error, (m_paths.languages / (language + ".txt")).string() + ": cannot be read");
    if (!m_prose.Load(source / "steps.txt", error))
        return false;

    // The names of the test-type list, as the program pane offers them.
    m_typeNames.clear();
    std::string list;
    // The list's file name is itself a pack text, so each language reads its own list.
    if (!readFile(m_paths.languages / LoadString(IDS_TEST_TYPE_LIST_NAME), list, error))
        return false;
    for (const std::string &line : lines(list)) {
        // Lines look like "KEYWORD<tab>Name"; a line without a tab is skipped. The names are
        // converted from the pack's ANSI code page to UTF-8.
        const size_t tab = line.find('\t');
        if (tab != std::string::npos)
            m_typeNames[line.substr(0, tab)] = codepage::ansiToUtf8(line.substr(tab + 1));
    }

    // Every step type's window, as it shows itself in this language.
    for (const StepExample &example : CStepExamples::All()) {
        const std::string keyword(example.keyword);
        StepWindow window;
        // An empty reader fails here like a failed read. The reader's message is kept inside the
        // new one, because the argument is built before `error` is assigned.
        if (!m_readWindow || !m_readWindow(keyword, window, error))
            return fail(error, language + " window of " + keyword + ": " + error);
        m_windows[keyword] = std::move(window);
    }
    // Runs after the windows are read, because the terms check units and add labels taken from
    // m_windows.
    if (!collectTerms(source, error))
        return false;

    const fs::path output = m_paths.output / language;
    std::error_code ignored;
    // The old output is removed so that pages from an earlier run do not remain. Errors are
    // ignored, and a folder that cannot be made shows up when writeFile fails.
    fs::remove_all(output, ignored);
    fs::create_directories(output, ignored);

    std::string frame;
    if (!readFile(source / "page.template", frame, error))
        return false;

    std::string stepTemplate;
    if (!readFile(source / "step.template", stepTemplate, error))
        return false;
    for (const StepExample &example : CStepExamples::All()) {
        const std::string keyword(example.keyword);
        const StepWindow &window = m_windows.at(keyword);
        // Binds this step's window and example, so step placeholders such as {{fields}} resolve
        // against it.
        const auto step = [this, &window, &example](const std::string &name,
                                                    const std::string &argument,
                                                    std::string &out,
                                                    std::string &reason) {
            return resolveStep(window, example, name, argument, out, reason);
        };
        std::string body;
        if (!CHelpTemplate::Fill(stepTemplate, step, body, error)
            || !writePage(frame, body, output / CHelpPages::StepPage(keyword), error))
            return fail(error,
                        (source / "step.template").string() + " (" + keyword + "): " + error);
    }

    // The pages that hold the index of terms last, when every title is known.
    std::vector<fs::path> pages;
    // Only the .html files directly in the language folder become pages.
    const auto html
        = [](const fs::directory_entry &entry) { return entry.path().extension() == ".html"; };
    if (!entries(source, html, pages, error))
        return false;
    std::vector<std::pair<fs::path, std::string>> texts;
    for (const fs::path &page : pages) {
        std::string text;
        if (!readFile(page, text, error))
            return false;
        texts.emplace_back(page, std::move(text));
    }
    // Pages without "{{terms}}" come first, in their sorted order. This way every title and
    // section id is in m_titles and m_sections before termList builds the index. The step pages
    // were already recorded above.
    std::stable_partition(texts.begin(), texts.end(), [](const auto &page) {
        return page.second.find("{{terms}}") == std::string::npos;
    });
    for (const auto &[page, text] : texts) {
        std::string body;
        if (!CHelpTemplate::Fill(text, commonResolver(), body, error)
            || !writePage(frame, body, output / page.filename(), error))
            return fail(error, page.string() + ": " + error);
    }
    // Runs after all pages are written, since it looks up the section ids of every page.
    if (!checkTermLinks(error))
        return fail(error, (source / "terms.txt").string() + ": " + error);

    // A section nobody reads is a misspelt keyword or mode.
    for (const auto &[name, text] : m_prose.Sections()) {
        // m_usedSections is filled by the "prose" placeholder and by modeRows while the pages are
        // filled.
        if (std::find(m_usedSections.begin(), m_usedSections.end(), name) == m_usedSections.end())
            return fail(error,
                        (source / "steps.txt").string() + ": section [" + name + "] is not used");
    }
    return true;
}

// Takes the page title from the first h1 element and records it, with the page's ids, under the
// file name. It then fills the frame with the title, the body and the common placeholders, and
// writes the file.
bool CHelpGenerator::writePage(const std::string &frame,
                               const std::string &body,
                               const fs::path &file,
                               std::string &error)
{
    // The page's title is the text of its heading.
    const size_t open = body.find("<h1>");
    // The closing tag is searched from the opening one. Without an <h1>, searching from npos gives
    // npos and the check below fails.
    const size_t close = body.find("</h1>", open);
    if (open == std::string::npos || close == std::string::npos)
        return fail(error, "the page has no <h1> heading");
    // Tags are stripped: "<h1>The <i>ABC</i> step</h1>" gives the title "The ABC step".
    const std::string title = plainText(body.substr(open + 4, close - open - 4));
    const std::string name = file.filename().string();
    m_titles[name] = title;
    // Its sections: every id, and the heading each heading's id names.
    static const std::regex id(R"re(<(\w+)[^>]*\bid="([^"]*)"[^>]*>)re");
    std::map<std::string, std::string> &sections = m_sections[name];
    // Every element with an id counts as a section. `<h2 id="x">Ranges</h2>` records "x" as
    // "Ranges", and `<div id="y">` records "y" with an empty heading.
    for (auto it = std::sregex_iterator(body.begin(), body.end(), id); it != std::sregex_iterator();
         ++it) {
        const std::string tag = (*it)[1];
        std::string heading;
        // Only h followed by one digit counts as a heading. Its text runs from the end of the
        // opening tag to the first matching closing tag.
        if (tag.size() == 2 && tag[0] == 'h' && std::isdigit(static_cast<unsigned char>(tag[1]))) {
            const size_t start = size_t(it->position() + it->length());
            const size_t end = body.find("</" + tag + ">", start);
            if (end != std::string::npos)
                heading = plainText(body.substr(start, end - start));
        }
        sections[(*it)[2]] = heading;
    }
    // The index page gets an empty "{{if:nav}}"; every other page gets "1".
    const bool index = file.filename() == CHelpPages::kIndex;
    const auto resolver = [&](const std::string &placeholder,
                              const std::string &argument,
                              std::string &out,
                              std::string &reason) {
        // Only title, body and if:nav are answered here; everything else goes to resolve.
        if (placeholder == "title" && argument.empty())
            out = title;
        else if (placeholder == "body" && argument.empty())
            out = body;
        else if (placeholder == "if" && argument == "nav")
            out = index ? "" : "1";
        else
            return resolve(placeholder, argument, out, reason);
        return true;
    };
    std::string page;
    if (!CHelpTemplate::Fill(frame, resolver, page, error))
        return fail(error, "page.template: " + error);
    return writeFile(file, page, error);
}

// The lambda captures `this`, so it is valid only while this generator exists.
CHelpTemplate::Resolver CHelpGenerator::commonResolver() const
{
    return [this](const std::string &name,
                  const std::string &argument,
                  std::string &out,
                  std::string &error) { return resolve(name, argument, out, error); };
}

bool CHelpGenerator::packText(const std::string &name, std::string &out, std::string &error) const
{
    // The name must be a known text number, and the current pack must hold it, or the placeholder
    // fails.
    const auto id = m_ids.find(name);
    if (id == m_ids.end())
        return fail(error, "no such text");
    if (!CLanguagePack::Current().Contains(id->second))
        return fail(error, "the " + m_language + " pack lacks it");
    // Converted to UTF-8, stripped of the access-key ampersand and trailing colon, then escaped.
    out = helpformat::Escape(helpformat::LabelText(codepage::ansiToUtf8(LoadString(id->second))));
    return true;
}

bool CHelpGenerator::resolve(const std::string &name,
                             const std::string &argument,
                             std::string &out,
                             std::string &error) const
{
    if (name == "text")
        return packText(argument, out, error);
    // Each comma-separated part is a pack text, and the parts are joined by " › ". An empty
    // argument gives no part and fails.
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
        if (first)
            return fail(error, "names no menu");
        return true;
    }
    if (name == "key") {
        // "{{key:IDS_MENU_FILE}}": the Alt key of a pack text, as its
        // window underlines it.
        const auto id = m_ids.find(argument);
        if (id == m_ids.end())
            return fail(error, "no such text");
        const char key = helpformat::AccessKey(LoadString(id->second));
        if (!key)
            return fail(error, "the " + m_language + " text has no access key");
        out = "<kbd>" + helpformat::Escape(codepage::ansiToUtf8(LoadString(IDS_KEY_ALT))) + "+"
              + std::string(1, key) + "</kbd>";
        return true;
    }
    if (name == "step") {
        // The keyword must be in CKeywordTable, so a link never names a step the program lacks.
        if (!CKeywordTable::Find(argument))
            return fail(error, "no such keyword");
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
    // One table row per test-type list entry, in the order m_typeNames iterates. A listed keyword
    // without an example fails, because it would link to a page that is not written.
    if (name == "step-index" && argument.empty()) {
        out.clear();
        for (const auto &[keyword, typeName] : m_typeNames) {
            if (!CStepExamples::Find(keyword))
                return fail(error, "the test-type list names " + keyword + ", which has no page");
            out += "<tr><td><a href=\"" + CHelpPages::StepPage(keyword) + "\">" + keyword
                   + "</a></td><td>" + helpformat::Escape(typeName) + "</td></tr>\n";
        }
        return true;
    }
    if (name == "terms" && argument.empty()) {
        out = termList();
        return true;
    }
    if (name == "entry")
        return entryFacts(argument, out, error);
    if (name == "keyless")
        return keyless(argument, out, error);
    // The argument is "PREPOSITION,NAME:ARG". The inner placeholder is resolved here through
    // resolve, so step-only placeholders cannot be nested. For example, "di,figure:X" where X
    // writes "8 %" gives "dell'8 %".
    if (name == "art") {
        // "{{art:di,figure:NAME}}": in Italian a number after a preposition
        // takes its article ("del 5 %", "dell'8 %"), which depends on the
        // number the placeholder writes.
        const size_t comma = argument.find(',');
        const std::string inner = comma == std::string::npos ? "" : argument.substr(comma + 1);
        const size_t colon = inner.find(':');
        std::string number;
        // With no comma the inner part is empty and fails. An inner "art" is refused, so an
        // argument cannot keep nesting itself.
        if (inner.empty() || inner.substr(0, colon) == "art")
            return fail(error, "names no preposition and placeholder");
        if (!resolve(inner.substr(0, colon),
                     colon == std::string::npos ? "" : inner.substr(colon + 1),
                     number,
                     error))
            return false;
        // Without a comma, substr(0, npos) would be the whole argument, but that case already
        // failed above.
        out = helpformat::ItalianArticled(argument.substr(0, comma), number);
        if (out.empty())
            return fail(error, "the placeholder writes no number");
        return true;
    }
    if (name == "figure") {
        // The first figure with the requested name is used.
        const auto figure = std::find_if(m_figures.begin(),
                                         m_figures.end(),
                                         [&](const HelpFigure &f) { return f.name == argument; });
        if (figure == m_figures.end())
            return fail(error, "no such figure");
        out = figure->Text();
        return true;
    }
    return fail(error, "unknown placeholder");
}

// Resolves "KEYWORD,SELECTOR,FACT". KEYWORD "*" means every window. SELECTOR "tolerance" picks the
// tolerance entries, and any other selector names a pack text matched against the entry labels.
// The result is wrapped in a factSpan whose data-fact is the whole argument.
bool CHelpGenerator::entryFacts(const std::string &argument,
                                std::string &out,
                                std::string &error) const
{
    const std::vector<std::string> parts = split(argument, ',');
    if (parts.size() != 3)
        return fail(error, "names no keyword, entry and fact");
    const std::string &keyword = parts[0];
    const std::string &selector = parts[1];
    const std::string &fact = parts[2];
    int labelId = 0;
    if (selector != "tolerance") {
        const auto id = m_ids.find(selector);
        if (id == m_ids.end())
            return fail(error, "no such text " + selector);
        labelId = id->second;
    }
    std::vector<const StepWindow *> windows;
    for (const auto &[known, window] : m_windows) {
        if (keyword == "*" || keyword == known)
            windows.push_back(&window);
    }
    if (windows.empty())
        return fail(error, "no window " + keyword);
    std::string text;
    bool found = false;
    for (const StepWindow *window : windows) {
        for (const WindowEntry &entry : window->entries) {
            // A nonzero labelId selects entries with that label; otherwise the entries flagged as
            // tolerances are selected.
            if (labelId ? entry.labelId != labelId : !entry.tolerance)
                continue;
            std::string one;
            if (!entryFact(entry, fact, one, error))
                return fail(error, window->keyword + " " + selector + " " + error);
            // A page states one figure: the rows of every choice, and of
            // every window asked, must agree on it.
            if (found && one != text)
                return fail(error,
                            "the entries asked differ in " + fact + ": " + text + " and " + one);
            text = one;
            found = true;
        }
    }
    if (!found)
        return fail(error, "no window " + keyword + " has an entry " + selector);
    out = factSpan(argument, text);
    return true;
}

// Each comma-separated name must be shown by some parameter window, and none of those occurrences
// may carry an access key. Only the first name's text is written: "IDS_A,IDS_B" checks both and
// writes IDS_A.
bool CHelpGenerator::keyless(const std::string &argument,
                             std::string &out,
                             std::string &error) const
{
    const std::vector<std::string> names = split(argument, ',');
    if (names.empty())
        return fail(error, "names no text");
    for (const std::string &name : names) {
        const auto id = m_ids.find(name);
        if (id == m_ids.end())
            return fail(error, "no such text " + name);
        bool stands = false;
        for (const auto &[keyword, window] : m_windows) {
            for (const WindowKey &control : window.keys) {
                if (control.textId != id->second)
                    continue;
                stands = true;
                if (control.key)
                    return fail(error,
                                "the " + keyword + " window gives " + name + " the key "
                                    + std::string(1, control.key));
            }
        }
        if (!stands)
            return fail(error, "no parameter window shows " + name);
    }
    return packText(names.front(), out, error);
}

namespace helpgenerator {
// The first entry flagged with a nominal rule, or null.
const WindowEntry *nominalOf(const StepWindow &window)
{
    for (const WindowEntry &entry : window.entries) {
        if (entry.nominalRule)
            return &entry;
    }
    return nullptr;
}

// The first entry with a bound table, or null.
const WindowEntry *boundOf(const StepWindow &window)
{
    for (const WindowEntry &entry : window.entries) {
        if (!entry.bound.empty())
            return &entry;
    }
    return nullptr;
}

// The labels of the percentage tolerances, minus first.
std::vector<std::string> tolerancesOf(const StepWindow &window)
{
    // Labels are kept once each, in window order, even when several entries share a label.
    std::vector<std::string> labels;
    for (const WindowEntry &entry : window.entries) {
        if (entry.tolerance && std::find(labels.begin(), labels.end(), entry.label) == labels.end())
            labels.push_back(entry.label);
    }
    return labels;
}
} // namespace helpgenerator

// "if" conditions yield "1" or "". A placeholder with an argument always goes to resolve. The step
// placeholders below take no argument and fall back to resolve when the name is not theirs.
bool CHelpGenerator::resolveStep(const StepWindow &window,
                                 const StepExample &example,
                                 const std::string &name,
                                 const std::string &argument,
                                 std::string &out,
                                 std::string &error) const
{
    using namespace helpgenerator;
    const std::string keyword(example.keyword);
    // Looked up for every placeholder, because both the conditions and the values below use them.
    const WindowEntry *nominal = nominalOf(window);
    const WindowEntry *bound = boundOf(window);
    if (name == "if") {
        if (argument == "fields")
            out = window.entries.empty() ? "" : "1";
        else if (argument == "modes")
            out = window.modes.empty() ? "" : "1";
        else if (argument == "speed")
            out = window.speed ? "1" : "";
        else if (argument == "terminals")
            out = window.terminals.empty() ? "" : "1";
        else if (argument == "uncaptioned")
            out = std::any_of(window.terminals.begin(),
                              window.terminals.end(),
                              [](const WindowTerminals &terminals) {
                                  return !terminals.uncaptioned.empty();
                              })
                      ? "1"
                      : "";
        else if (argument == "nominal-rule")
            out = nominal && tolerancesOf(window).size() == 2 ? "1" : "";
        else if (argument == "bound")
            out = bound ? "1" : "";
        else if (argument == "quotients")
            out = window.quotients.empty() ? "" : "1";
        else if (argument == "checked-by")
            out = std::any_of(window.entries.begin(),
                              window.entries.end(),
                              [](const WindowEntry &entry) { return !entry.checkedBy.empty(); })
                      ? "1"
                      : "";
        else if (argument == "trial-only")
            out = std::any_of(window.entries.begin(),
                              window.entries.end(),
                              [](const WindowEntry &entry) { return entry.trialOnly; })
                      ? "1"
                      : "";
        else
            return fail(error, "no such condition");
        return true;
    }
    // This means "{{text:...}}", "{{entry:...}}" and the like work on step pages too.
    if (!argument.empty())
        return resolve(name, argument, out, error);
    if (name == "keyword") {
        out = keyword;
    } else if (name == "title") {
        out = helpformat::Escape(window.title);
    } else if (name == "name") {
        const auto it = m_typeNames.find(keyword);
        if (it == m_typeNames.end())
            return fail(error, "the test-type list has no " + keyword);
        out = helpformat::Escape(it->second);
    } else if (name == "prose") {
        // The section is recorded as used before it is filled. It is filled with the common
        // resolver, so step-only placeholders do not work inside prose.
        const std::string *prose = m_prose.Find(keyword);
        if (!prose)
            return fail(error, "steps.txt has no section [" + keyword + "]");
        m_usedSections.push_back(keyword);
        if (!CHelpTemplate::Fill(*prose, commonResolver(), out, error))
            return fail(error, "steps.txt [" + keyword + "]: " + error);
    } else if (name == "fields") {
        out = entryRows(window);
    } else if (name == "modes") {
        return modeRows(window, out, error);
    } else if (name == "terminals") {
        out = terminalItems(window);
    } else if (name == "nominal" || name == "minus" || name == "plus") {
        const std::vector<std::string> tolerances = tolerancesOf(window);
        if (!nominal || tolerances.size() != 2)
            return fail(error, "the window has no nominal with percentage tolerances");
        // Tolerance 0 is the minus entry and tolerance 1 the plus entry, in window order.
        out = helpformat::Escape(name == "nominal" ? nominal->label
                                 : name == "minus" ? tolerances[0]
                                                   : tolerances[1]);
    } else if (name == "bound-entry" || name == "bound-by" || name == "bound-rows") {
        if (!bound)
            return fail(error, "no entry of the window has a bound another moves");
        if (name == "bound-entry") {
            out = helpformat::Escape(bound->label);
        } else if (name == "bound-by") {
            out = helpformat::Escape(bound->boundBy);
        } else {
            out.clear();
            // One row per point of the bound: the value of the moving entry, and the highest value
            // allowed there.
            for (const WindowBoundPoint &point : bound->bound)
                out += "<tr><td>" + helpformat::Quantity(point.at) + "</td><td>"
                       + helpformat::Quantity(point.highest) + "</td></tr>\n";
        }
    } else if (name == "quotients") {
        out.clear();
        for (const WindowQuotient &quotient : window.quotients) {
            // A row reads "Numerator / Denominator (choice)" followed by the allowed range of the
            // quotient.
            std::string rule = "<b>" + helpformat::Escape(quotient.numerator) + "</b> / <b>"
                               + helpformat::Escape(quotient.denominator) + "</b>";
            if (!quotient.choice.empty())
                rule += " (" + helpformat::Escape(quotient.choice) + ")";
            out += "<tr><td>" + rule + "</td><td>" + helpformat::Range(quotient.low, quotient.high)
                   + "</td></tr>\n";
        }
    } else if (name == "trial-items") {
        out.clear();
        for (const WindowEntry &entry : window.entries) {
            // Only trial-only entries that have a range are listed. These are the entries
            // entryRows shows without a range.
            if (entry.trialOnly && entry.ranged)
                out += "<li><b>" + helpformat::Escape(entry.label)
                       + "</b>: " + helpformat::Range(entry.low, entry.high) + "</li>\n";
        }
    } else if (name == "checked-by-items") {
        out.clear();
        for (const WindowEntry &entry : window.entries) {
            // Same rule for entries checked by another control; the control's name is written in
            // parentheses.
            if (!entry.checkedBy.empty() && entry.ranged)
                out += "<li><b>" + helpformat::Escape(entry.label) + "</b> ("
                       + helpformat::Escape(entry.checkedBy)
                       + "): " + helpformat::Range(entry.low, entry.high) + "</li>\n";
        }
    } else if (name == "speed-chosen") {
        if (window.speedChosen.empty())
            return fail(error, "the window chooses no speed");
        // Marked as a fact so that the stated speed can be held to the window.
        out = factSpan("speed-chosen", helpformat::Escape(window.speedChosen));
    } else if (name == "line") {
        // The example text as it stands, with trailing newlines trimmed; newlines between lines
        // stay.
        std::string_view text = example.lines;
        while (!text.empty() && text.back() == '\n')
            text.remove_suffix(1);
        out = helpformat::Escape(text);
    } else if (name == "listing") {
        CTestContainer container;
        fillExample(example, container);
        std::string text;
        // The last test is the example's own step, as checkExamples requires. Its listing is
        // trimmed of trailing CR and LF and converted to UTF-8.
        container.GetTestListing(container.GetCount(0) - 1, text, 0);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        out = helpformat::Escape(codepage::ansiToUtf8(text));
    } else {
        return resolve(name, argument, out, error);
    }
    return true;
}

// One table row per window entry: the label with its choice in parentheses, the units or an em
// dash, and the range or an em dash.
std::string CHelpGenerator::entryRows(const StepWindow &window) const
{
    std::string out;
    for (const WindowEntry &entry : window.entries) {
        std::string label = helpformat::Escape(entry.label);
        if (!entry.choice.empty())
            label += " (" + helpformat::Escape(entry.choice) + ")";
        std::string units;
        for (const std::string &unit : entry.units)
            units += (units.empty() ? "" : ", ") + helpformat::Escape(unit);
        // An entry OK takes whatever it holds has no range here: the page
        // states where it is checked (trial-items, checked-by-items).
        const bool checkedOnOk = entry.ranged && !entry.trialOnly && entry.checkedBy.empty();
        out += "<tr><td>" + label + "</td><td>" + (units.empty() ? "\u2014" : units) + "</td><td>"
               + (checkedOnOk ? helpformat::Range(entry.low, entry.high) : "\u2014")
               + "</td></tr>\n";
    }
    return out;
}

// Fills one row per mode from the steps.txt section "mode:L", where L is the mode letter. A
// missing section fails.
bool CHelpGenerator::modeRows(const StepWindow &window, std::string &out, std::string &error) const
{
    const CHelpTemplate::Resolver common = commonResolver();
    out.clear();
    for (const WindowMode &mode : window.modes) {
        const std::string section = std::string("mode:") + mode.letter;
        const std::string *prose = m_prose.Find(section);
        if (!prose)
            return fail(error, "steps.txt has no section [" + section + "]");
        // Recorded as used before filling, so the unused-section check in makeLanguage sees it.
        m_usedSections.push_back(section);
        // "{{minus}}" and "{{plus}}": the entries that widen the nominal
        // value, as the window labels them in this mode.
        const auto tolerance = [&](const std::string &name,
                                   const std::string &argument,
                                   std::string &out,
                                   std::string &reason) {
            // Only argument-less minus and plus are answered from the mode's own two tolerance
            // labels; everything else goes to the common resolver.
            if ((name != "minus" && name != "plus") || !argument.empty())
                return common(name, argument, out, reason);
            if (mode.tolerances.size() != 2)
                return fail(reason, "the mode shows no minus and plus entries");
            out = helpformat::Escape(mode.tolerances[name == "minus" ? 0 : 1]);
            return true;
        };
        std::string text;
        if (!CHelpTemplate::Fill(*prose, tolerance, text, error))
            return fail(error, "steps.txt [" + section + "]: " + error);
        // Trailing newlines and blanks are trimmed so the table cell does not end in whitespace.
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        out += "<tr><td>" + helpformat::Escape(mode.label) + "</td><td><code>" + mode.letter
               + "</code></td><td>" + text + "</td></tr>\n";
    }
    return true;
}

// One list item per terminal group: the heading, ": " only when both the heading and the controls
// are present, and the controls joined by ", ". Names the window does not caption are in italics.
std::string CHelpGenerator::terminalItems(const StepWindow &window) const
{
    std::string out;
    for (const WindowTerminals &terminals : window.terminals) {
        std::string controls;
        for (const std::string &control : terminals.controls) {
            // A name the window does not show: in italics, which the page explains.
            const bool uncaptioned
                = std::find(terminals.uncaptioned.begin(), terminals.uncaptioned.end(), control)
                  != terminals.uncaptioned.end();
            const std::string name = helpformat::Escape(control);
            controls
                += (controls.empty() ? "" : ", ") + (uncaptioned ? "<i>" + name + "</i>" : name);
        }
        std::string item = helpformat::Escape(terminals.heading);
        if (!item.empty() && !controls.empty())
            item += ": ";
        out += "<li>" + item + controls + "</li>\n";
    }
    return out;
}

// Fills terms.txt with placeholders turned into plain text and parses it. Each term from the file
// must be a word and not a short unit. Then it adds, for each window, its keyword, its type name
// and each label that passes the same word test, all linking to that step's page.
bool CHelpGenerator::collectTerms(const fs::path &source, std::string &error)
{
    std::string text;
    if (!readFile(source / "terms.txt", text, error))
        return false;
    // A term may be a figure of a window ("99.99 %"), as text.
    const CHelpTemplate::Resolver common = commonResolver();
    const auto asText = [&common](const std::string &name,
                                  const std::string &argument,
                                  std::string &out,
                                  std::string &reason) {
        std::string html;
        if (!common(name, argument, html, reason))
            return false;
        // An index term must be plain text, so tags are stripped and entities turned back into
        // characters.
        out = termText(html);
        return true;
    };
    std::string filled;
    if (!CHelpTemplate::Fill(text, asText, filled, error))
        return fail(error, (source / "terms.txt").string() + ": " + error);
    if (!m_terms.Parse(filled, error))
        return fail(error, (source / "terms.txt").string() + ": " + error);
    // Nobody looks up a number or a unit alone ("2.46", "µH"): the index
    // holds words. A unit written out as a word ("turns") is one; no
    // symbol, with its prefix, is longer than four bytes ("kOhm", "µH").
    std::set<std::string> units;
    for (const auto &[keyword, window] : m_windows) {
        for (const WindowEntry &entry : window.entries) {
            for (const std::string &unit : entry.units) {
                // Sizes are in UTF-8 bytes: "µH" is 3 bytes and counts as a unit, while "turns" is
                // 5 bytes and stays a valid term.
                if (unit.size() <= 4)
                    units.insert(unit);
            }
        }
    }
    const auto isWord = [&units](const std::string &text) {
        return CHelpTerms::IsTerm(text) && !units.count(text);
    };
    // Only the terms written in terms.txt can fail here. Labels that are not words are skipped
    // below without an error.
    for (const CHelpTerms::Term &term : m_terms.Sorted()) {
        if (!isWord(term.term))
            return fail(error,
                        (source / "terms.txt").string() + ": " + term.term
                            + ": a number or a unit alone is no term");
    }
    for (const auto &[keyword, window] : m_windows) {
        const std::string page = CHelpPages::StepPage(keyword);
        m_terms.Add(keyword, page);
        const auto name = m_typeNames.find(keyword);
        if (name != m_typeNames.end())
            m_terms.Add(name->second, page);
        for (const std::string &label : window.labels) {
            if (isWord(label))
                m_terms.Add(label, page);
        }
    }
    return true;
}

// Writes a line of initials linking to anchors, then one heading and one list per initial. This
// relies on Sorted() returning terms with equal initials next to each other. The initial "#" gets
// the anchor "initial-other".
std::string CHelpGenerator::termList() const
{
    const std::vector<CHelpTerms::Term> terms = m_terms.Sorted();
    // A line of the initials, each leading to its part of the list.
    std::vector<std::string> initials;
    for (const CHelpTerms::Term &term : terms) {
        const std::string initial = CHelpTerms::Initial(term.term);
        if (initials.empty() || initials.back() != initial)
            initials.push_back(initial);
    }
    const auto anchor = [](const std::string &initial) {
        return "initial-" + (initial == "#" ? std::string("other") : initial);
    };
    std::string out = "<p class=\"initials\">";
    for (const std::string &initial : initials)
        out += "<a href=\"#" + anchor(initial) + "\">" + helpformat::Escape(initial) + "</a> ";
    out += "</p>\n";
    std::string current;
    for (const CHelpTerms::Term &term : terms) {
        const std::string initial = CHelpTerms::Initial(term.term);
        if (initial != current) {
            // A new initial closes the previous list, if any, before opening its own heading and
            // list.
            out += std::string(current.empty() ? "" : "</ul>\n") + "<h2 id=\"" + anchor(initial)
                   + "\">" + helpformat::Escape(initial) + "</h2>\n<ul class=\"terms\">\n";
            current = initial;
        }
        std::string links;
        // A term leads to a place once: a page and one of its sections
        // that has no heading of its own read alike, and only the first
        // is kept.
        std::vector<std::string> texts;
        for (const std::string &link : term.links) {
            const size_t hash = link.find('#');
            const std::string page = link.substr(0, hash);
            std::string text;
            // A step page is named by its keyword, and any other page by its recorded title. An
            // unknown page gets empty text.
            if (const StepExample *step = stepOf(page))
                text = std::string(step->keyword);
            else if (const auto title = m_titles.find(page); title != m_titles.end())
                text = title->second;
            if (hash != std::string::npos) {
                const auto sections = m_sections.find(page);
                const std::string id = link.substr(hash + 1);
                // A section is appended only when its id was recorded with a heading. For example,
                // "a.html#s" with an untitled s reads like "a.html" itself, and that second link
                // is dropped below.
                if (sections != m_sections.end() && sections->second.count(id)
                    && !sections->second.at(id).empty())
                    text += " \u203A " + sections->second.at(id);
            }
            if (std::find(texts.begin(), texts.end(), text) != texts.end())
                continue;
            texts.push_back(text);
            links += (links.empty() ? "" : ", ") + std::string("<a href=\"")
                     + helpformat::Escape(link) + "\">" + helpformat::Escape(text) + "</a>";
        }
        out += "<li>" + helpformat::Escape(term.term) + ": " + links + "</li>\n";
    }
    // Closes the last open list. Without any term no list was opened.
    if (!current.empty())
        out += "</ul>\n";
    return out;
}

// A linear search over the examples, comparing each page name.
const StepExample *CHelpGenerator::stepOf(const std::string &page)
{
    for (const StepExample &example : CStepExamples::All()) {
        if (CHelpPages::StepPage(example.keyword) == page)
            return &example;
    }
    return nullptr;
}

// Each link of each term must name a written page, and any "#id" must be one of the ids writePage
// recorded for that page.
bool CHelpGenerator::checkTermLinks(std::string &error) const
{
    for (const CHelpTerms::Term &term : m_terms.Sorted()) {
        for (const std::string &link : term.links) {
            const size_t hash = link.find('#');
            const std::string page = link.substr(0, hash);
            const auto sections = m_sections.find(page);
            if (sections == m_sections.end())
                return fail(error, term.term + ": no page " + page);
            if (hash != std::string::npos && !sections->second.count(link.substr(hash + 1)))
                return fail(error, term.term + ": " + page + " has no section " + link);
        }
    }
    return true;
}
