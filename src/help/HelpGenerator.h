#pragma once

#include "HelpSource.h"
#include "HelpTemplate.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct StepHelpRow;

// Makes the help folders: for each language folder of the sources, its
// pages with their placeholders filled and a page for every step type,
// written to the same folder name under the output.
//
// Sources, per language folder: the frame of every page ("page.template":
// the head, the links back to the contents and the body), the body of each
// page ("*.html", headed by its <h1> title), the body of a step page
// ("step.template") and the prose of the step pages ("steps.txt": a section
// per keyword and one per limit mode, "mode:P").
// Beside the language folders: "style.css", put into every page. The
// words of the windows come from the language packs, the ranges from the
// tester-range table, the example lines and listings from the step
// classes, so that a page never says what the program does not.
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

    // False at the first problem, with the file and the reason in `error`;
    // what was written before it stays.
    bool Run(const Paths &paths, std::string &error);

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
                   std::string &error) const;
    // The placeholders every page may hold.
    CHelpTemplate::Resolver commonResolver() const;
    bool resolve(const std::string &name,
                 const std::string &argument,
                 std::string &out,
                 std::string &error) const;
    bool resolveStep(const StepHelpRow &row,
                     const std::string &name,
                     const std::string &argument,
                     std::string &out,
                     std::string &error) const;
    // Pack text `name` (an ids constant) as a sentence names it.
    bool packText(const std::string &name, std::string &out, std::string &error) const;
    std::string fieldRows(const StepHelpRow &row) const;
    bool modeRows(const StepHelpRow &row, std::string &out, std::string &error) const;
    std::string terminalItems(const StepHelpRow &row) const;
    std::string listing(const StepHelpRow &row) const;
    std::string label(int id) const;

    Paths m_paths;
    std::map<std::string, int> m_ids;
    std::string m_style;
    // Per language.
    std::string m_language;
    CHelpSource m_prose;
    std::map<std::string, std::string> m_typeNames; // keyword to the test-type list's name
    // The sections of the prose the pages took, to find those none takes.
    mutable std::vector<std::string> m_usedSections;
};
