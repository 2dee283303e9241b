#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

struct TesterRange;

// What the help page of a step type shows besides its prose, in no
// language: the entries of its parameter window with the tester-range pair
// of each, its limit modes, whether it has a speed, its terminal controls
// and an example program line. The words are the language packs' (the
// window's own labels, by text id); the ranges come from the tester-range
// table and the units of measured values from the keyword table, when the
// pages are made.

// The unit of a field that holds the measured quantity: the keyword's
// result unit.
inline constexpr std::string_view kMeasuredUnit = "*";

struct HelpField
{
    std::array<int, 3> labels; // the window's labels of the entries (0: none)
    int pair;                  // position in the keyword's stretch of the table; -1: no range
    std::string_view unit;     // of the pair's bounds (UTF-8), or kMeasuredUnit
    int currentPair = -1;      // a level that is also a current (A): its position
    // The choice the range belongs to, as the window labels it ("Type",
    // "A"); 0: the range holds whatever is chosen.
    std::array<int, 2> qualifier{};
};

// A limit-mode radio: the mode letter of the program line and its label.
struct HelpMode
{
    char letter;
    int label;
};

// One row of terminal controls: an optional row label and the labels of
// up to two controls (lists or boxes).
struct HelpTerminalRow
{
    int row;
    int first;
    int second = 0;
};

struct StepHelpRow
{
    std::string_view keyword;
    int title; // the parameter window's title
    std::span<const HelpField> fields;
    std::span<const HelpMode> modes;
    bool speed;
    std::span<const HelpTerminalRow> terminals;
    // Program lines, one per '\n'-ended line, as the program writes them;
    // the last is the keyword's, the others steps it needs before it.
    std::string_view example;
};

class CStepHelp
{
public:
    static const std::array<StepHelpRow, 53> &Rows();
    // The row of `keyword`; null for an unknown keyword.
    static const StepHelpRow *Find(std::string_view keyword);
    // The unit of `field`'s range in UTF-8: its own, or the keyword's
    // result unit.
    static std::string Unit(const StepHelpRow &row, const HelpField &field);
    // The default tester's pair at `position` of the keyword's stretch.
    static const TesterRange &Range(const StepHelpRow &row, int position);
};
