#pragma once

#include "HelpFigure.h"
#include "HelpSource.h"
#include "HelpTemplate.h"
#include "HelpTerms.h"
#include "StepWindow.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct StepExample;

// Makes the help folders: for each language folder of the sources, its
// pages with their placeholders filled, a page for every step type and the
// index of terms, written to the same folder name under the output.
//
// Sources, per language folder: the frame of every page ("page.template":
// the head, the links back to the contents and the body), the body of each
// page ("*.html", headed by its <h1> title; "terms.html" holds the index of
// terms as {{terms}}), the body of a step page ("step.template"), the prose
// of the step pages ("steps.txt": a section per keyword and one per limit
// mode, "mode:P") and the terms of the index ("terms.txt", CHelpTerms, its
// placeholders filled as text).
// Beside the language folders: "style.css", put into every page. The
// words of the windows come from the language packs; what a step's window
// shows (its entries with their units and ranges, its limit modes, speed
// and terminals) from the window itself, read through `windows`; the
// example lines and listings from the step classes, and the figures of the
// other windows and of the program's checks from their constants, handed in
// as `figures` ("{{figure:NAME}}"), so that a page never says what the
// program does not.
// A number after a preposition on an Italian page takes the article that
// number wants ("{{art:di,figure:NAME}}": "del 5 %", "dell'8 %"), so that a
// figure that changes keeps its sentence right.
class CHelpGenerator
{
public:
    struct Paths
    {
        std::filesystem::path sources;   // the language folders and style.css
        std::filesystem::path languages; // the language packs and test-type lists
        std::filesystem::path stringIds; // the header naming every pack text
        std::filesystem::path output;
    };
    // Reads the window of step type `keyword` in the language pack loaded
    // now; false with the reason in `error`.
    using WindowReader
        = std::function<bool(const std::string &keyword, StepWindow &window, std::string &error)>;

    // False at the first problem, with the file and the reason in `error`;
    // what was written before it stays.
    bool Run(const Paths &paths,
             const WindowReader &windows,
             const std::vector<HelpFigure> &figures,
             std::string &error);

    // The constants of the ids header: "IDS_X" to its number.
    static bool ReadStringIds(const std::filesystem::path &header,
                              std::map<std::string, int> &ids,
                              std::string &error);

private:
    // The program lines of each keyword's example as the step classes write
    // them back, checked against the default tester's ranges.
    bool checkExamples(std::string &error);
    bool makeLanguage(const std::string &language, std::string &error);
    // `body` in the language's page frame, titled by its heading, to `file`.
    bool writePage(const std::string &frame,
                   const std::string &body,
                   const std::filesystem::path &file,
                   std::string &error);
    // The placeholders every page may hold.
    CHelpTemplate::Resolver commonResolver() const;
    bool resolve(const std::string &name,
                 const std::string &argument,
                 std::string &out,
                 std::string &error) const;
    bool resolveStep(const StepWindow &window,
                     const StepExample &example,
                     const std::string &name,
                     const std::string &argument,
                     std::string &out,
                     std::string &error) const;
    // "{{entry:KEYWORD,ENTRY,FACT}}": a fact of an entry as its window
    // declares it. ENTRY is the ids constant of the entry's label, or
    // "tolerance" for the percentage tolerances; KEYWORD "*" asks every
    // window. FACT: "units", "low", "high", "range" or "bound-stops" (the
    // value of the entry that moves its bound from which on it no longer
    // does). The entries asked must agree on it.
    bool entryFacts(const std::string &argument, std::string &out, std::string &error) const;
    // "{{keyless:IDS_X,IDS_Y...}}": the text of IDS_X as {{text:}} writes
    // it, where no parameter window that shows IDS_X or the controls it
    // names (a label's choices) gives any of them an access key, as the
    // windows deal their keys: a page that says a control goes without a
    // letter holds only while it does.
    bool keyless(const std::string &argument, std::string &out, std::string &error) const;
    // Pack text `name` (an ids constant) as a sentence names it.
    bool packText(const std::string &name, std::string &out, std::string &error) const;
    std::string entryRows(const StepWindow &window) const;
    bool modeRows(const StepWindow &window, std::string &out, std::string &error) const;
    std::string terminalItems(const StepWindow &window) const;
    // The terms of the index: the source's, the windows' labels and the
    // step types' names and keywords; no number or unit alone.
    bool collectTerms(const std::filesystem::path &source, std::string &error);
    std::string termList() const;
    // Every link of the index names a page written and a section on it.
    bool checkTermLinks(std::string &error) const;
    // The example of the step page `page`; null for another page.
    static const StepExample *stepOf(const std::string &page);

    Paths m_paths;
    WindowReader m_readWindow;
    std::vector<HelpFigure> m_figures;
    std::map<std::string, int> m_ids;
    std::string m_style;
    // Per language.
    std::string m_language;
    CHelpSource m_prose;
    std::map<std::string, std::string> m_typeNames; // keyword to the test-type list's name
    std::map<std::string, StepWindow> m_windows;    // keyword to its window
    CHelpTerms m_terms;
    // The title of each page written, and its sections' headings by id.
    std::map<std::string, std::string> m_titles;
    std::map<std::string, std::map<std::string, std::string>> m_sections;
    // The sections of the prose the pages took, to find those none takes.
    mutable std::vector<std::string> m_usedSections;
};
