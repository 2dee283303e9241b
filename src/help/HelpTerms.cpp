/*
 * Keeps one language's index of terms. Parse reads tab-separated lines through the trimmed and
 * split helpers and passes each link to Add, which merges terms whose CaseKey matches; Sorted
 * returns a copy ordered by Initial, SortKey and the term itself. SortKey and CaseKey walk UTF-8
 * byte by byte and treat only the two-byte letters led by 0xC3 specially.
 */
#include "HelpTerms.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <tuple>

namespace helpterms {
// The letters U+00C0 to U+00FF without their accents, lower case.
constexpr const char *kLatin1[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "x", "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "/", "o", "u", "u", "u", "u", "y", "th", "y",
};

// Strips whitespace at both ends; an all-blank string becomes empty, because the loop at the back
// removes all of it before the front is searched.
std::string trimmed(std::string text)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.back())))
        text.pop_back();
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    return std::string(first, text.end());
}

// Splits at every separator and trims each part: "a\t b\t" gives "a", "b" and an empty last part.
// That last part is added by hand because getline yields nothing after a final separator; an empty
// line gives no parts at all.
std::vector<std::string> split(const std::string &line, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, separator))
        parts.push_back(trimmed(part));
    if (!line.empty() && line.back() == separator)
        parts.emplace_back();
    return parts;
}
} // namespace helpterms

// A two-byte letter led by 0xC3 becomes the table entry at its second byte minus 0x80, which may
// be one or two ASCII letters; a second byte of 0xA9, for one, picks entry 41.
std::string CHelpTerms::SortKey(const std::string &text)
{
    std::string key;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A lone 0xC3 at the end, or one followed by a byte outside 0x80 to 0xBF, falls through
        // and is lowered as a single byte.
        if (c == 0xC3 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0xBF) {
                key += helpterms::kLatin1[next - 0x80];
                ++i;
                continue;
            }
        }
        // Every other byte goes through std::tolower, which lowers ASCII capitals.
        key += char(std::tolower(c));
    }
    return key;
}

// Rewrites bytes in place, so the key keeps the text's length and accented letters stay distinct
// from plain ones.
std::string CHelpTerms::CaseKey(const std::string &text)
{
    std::string key = text;
    for (size_t i = 0; i < key.size(); ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        if (c < 0x80) {
            key[i] = char(std::tolower(c));
        } else if (c == 0xC3 && i + 1 < key.size()) {
            // The capitals U+00C0 to U+00DE but the multiplication sign.
            const auto next = static_cast<unsigned char>(key[i + 1]);
            // In UTF-8 the capitals U+00C0 to U+00DE and their small letters differ by 0x20 in the
            // second byte, so adding it lowers them in place; 0x97 is left out because that sign
            // has no small form.
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                key[i + 1] = char(next + 0x20);
            // The second byte of every 0xC3 pair is stepped over so it is never lowered on its
            // own; any other byte from 0x80 up stays as it is.
            ++i;
        }
    }
    return key;
}

// Looks for a letter in the SortKey, so an accented letter counts like its plain one: "+" and "1"
// are not terms, while "10 mA" is.
bool CHelpTerms::IsTerm(const std::string &text)
{
    const std::string key = SortKey(text);
    return std::any_of(key.begin(), key.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0;
    });
}

std::string CHelpTerms::Initial(const std::string &term)
{
    const std::string key = SortKey(term);
    // Judged on the first byte of the SortKey, so a leading accented letter is filed under its
    // plain letter, and a leading digit, sign or space under "#".
    if (key.empty() || !std::isalpha(static_cast<unsigned char>(key[0])))
        return "#";
    return std::string(1, char(std::toupper(static_cast<unsigned char>(key[0]))));
}

bool CHelpTerms::Parse(const std::string &text, std::string &error)
{
    // Parsing again drops every term held, the ones added since the last Parse included.
    m_terms.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string where = "line " + std::to_string(number) + ": ";
        // Only a '#' in the first column marks a comment; an indented '#' line is read as a term
        // line.
        if (helpterms::trimmed(line).empty() || line.front() == '#')
            continue;
        const std::vector<std::string> parts = helpterms::split(line, '\t');
        // A line without a tab has a single part and fails here; "Bias current\tresults.html"
        // gives two parts.
        if (parts.size() < 2) {
            error = where + "a term needs a tab and a page";
            return false;
        }
        if (parts[0].empty()) {
            error = where + "the term is empty";
            return false;
        }
        // Each link after the term means one Add call, so a line with three links adds the same
        // term three times.
        for (size_t i = 1; i < parts.size(); ++i) {
            const std::string &link = parts[i];
            // The page is the link up to its first '#'; the whole link, section included, is what
            // gets stored.
            const std::string page = link.substr(0, link.find('#'));
            // Rejects an empty page (a bare "#section" or an empty field) and any page holding a
            // colon, slash, backslash or space, so every link is a plain file name in the folder.
            if (page.empty() || page.find_first_of(":/\\ ") != std::string::npos) {
                error = where + "\"" + link + "\" names no page of the folder";
                return false;
            }
            Add(parts[0], link);
        }
    }
    return true;
}

void CHelpTerms::Add(const std::string &term, const std::string &link)
{
    // Matching by CaseKey makes "Bias current" and "bias current" one term, while spellings that
    // differ by an accent stay two.
    const std::string key = CaseKey(term);
    // A linear search that rebuilds the key of every known term, so adding n terms costs on the
    // order of n squared key builds.
    auto it = std::find_if(m_terms.begin(), m_terms.end(), [&](const Term &known) {
        return CaseKey(known.term) == key;
    });
    if (it == m_terms.end()) {
        // The spelling seen first becomes the term's text for good.
        m_terms.push_back({term, {}});
        it = std::prev(m_terms.end());
    }
    // A link already present is not added again, so a repeated line changes nothing.
    if (std::find(it->links.begin(), it->links.end(), link) == it->links.end())
        it->links.push_back(link);
}

std::vector<CHelpTerms::Term> CHelpTerms::Sorted() const
{
    // Sorts a copy; the stored order, which is the order of first addition, is left alone.
    std::vector<Term> sorted = m_terms;
    // The terms that start with no letter ("+ in phase", "µA") come first.
    const auto key = [](const Term &term) {
        // false sorts before true, so the "#" terms lead; the term as written breaks ties between
        // spellings that share a sort key, such as ones that differ only by an accent.
        return std::make_tuple(Initial(term.term) != "#", SortKey(term.term), term.term);
    };
    // No two stored terms tie on the full key, because Add keeps terms unique and the key ends
    // with the term itself.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Term &a, const Term &b) {
        return key(a) < key(b);
    });
    return sorted;
}
