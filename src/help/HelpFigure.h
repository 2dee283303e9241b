#pragma once

#include <string>
#include <utility>

// A figure a job page states of a window or a check (a length, a count, a
// bound, an instrument's limit), taken from the very constant the window or
// the check uses: "{{figure:NAME}}" on a page (CHelpGenerator). The figures
// are handed to the generator by the program that runs it, which reaches
// the constants.
struct HelpFigure
{
    HelpFigure(std::string name, double value, std::string unit = {}, int decimals = -1)
        : name(std::move(name))
        , value(value)
        , unit(std::move(unit))
        , decimals(decimals)
    {}

    std::string name;
    double value = 0.0;
    // After the number and a blank ("500 V"); "" for a plain number.
    std::string unit;
    // Digits after the decimal point ("1.0" for a firmware version); -1
    // writes the number as the windows show one (helpformat::Number).
    int decimals = -1;

    // The figure as a page writes it.
    std::string Text() const;
};
