#pragma once

#include <string>
#include <utility>

// A figure a job page states of a window or a check (a length, a count, a
// bound, an instrument's limit, the file a command takes), taken from the
// very constant the window or the check uses: "{{figure:NAME}}" on a page
// (CHelpGenerator). The figures are handed to the generator by the program
// that runs it, which reaches the constants.
struct HelpFigure
{
    HelpFigure(std::string name, double value, std::string unit = {}, int decimals = -1)
        : name(std::move(name))
        , value(value)
        , unit(std::move(unit))
        , decimals(decimals)
    {}

    // A figure that is a word of the program, written as it stands: a file
    // name, a pattern of names.
    static HelpFigure Word(std::string name, std::string word);
    // A figure that is a text of the language packs (a file window's
    // filter), in the language of the page that states it.
    static HelpFigure PackText(std::string name, int textId);
    // A figure that is a set of characters a name may hold besides letters
    // and digits ("( ) / - ."): each is written set apart, so that none
    // reads as the sentence's own punctuation (a full stop, a dash).
    static HelpFigure Characters(std::string name, std::string characters);

    std::string name;
    double value = 0.0;
    // After the number and a blank ("500 V"); "" for a plain number.
    std::string unit;
    // Digits after the decimal point ("1.0" for a firmware version); -1
    // writes the number as the windows show one (helpformat::Number).
    int decimals = -1;
    // A word or a pack text in place of a number. The characters of a
    // Characters figure are its word, separated by blanks.
    std::string word;
    int textId = 0;
    bool characters = false;

    bool IsNumber() const { return word.empty() && textId == 0; }
    // The figure as a page writes it.
    std::string Text() const;
};
