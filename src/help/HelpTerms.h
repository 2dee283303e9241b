#pragma once

#include <string>
#include <vector>

// The index of terms of one language: the terms a user may look for, each
// with the pages (and sections) that explain it. Read from the language's
// "terms.txt" (UTF-8), one term a line: the term, a tab and its links,
// separated by tabs, each a page of the same folder with an optional
// "#section" ("compensation.html#question"); lines that are blank or start
// with '#' are comments. The generator adds the windows' labels and the
// step types' names and keywords.
class CHelpTerms
{
public:
    struct Term
    {
        std::string term;
        std::vector<std::string> links;
    };

    // False with the reason and the line in `error` for a line without a
    // tab, an empty term or link, or a link that leaves the folder.
    bool Parse(const std::string &text, std::string &error);

    // Adds `link` to `term`, the term made when new; a term already
    // linked there is left alone. A term is one whatever its case ("Bias
    // current" is "bias current"): it keeps the spelling it was first added
    // with, and takes the links of every spelling.
    void Add(const std::string &term, const std::string &link);

    // The terms in the order of the index: those that start with no letter
    // first, then by letters without case and accents, then as written.
    std::vector<Term> Sorted() const;
    // The letter a term is filed under: its first letter without accent,
    // upper case ("Ä" under "A"), or "#" for a term that starts otherwise.
    static std::string Initial(const std::string &term);
    // Whether a window's text is a term of the index: one with a letter
    // (not "+" or "1").
    static bool IsTerm(const std::string &text);
    // `text` as the index sorts it: lower case, accents dropped.
    static std::string SortKey(const std::string &text);
    // `text` in lower case, accents kept: two terms that differ in case
    // alone are one.
    static std::string CaseKey(const std::string &text);

private:
    std::vector<Term> m_terms;
};
