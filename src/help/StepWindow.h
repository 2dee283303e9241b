#pragma once

#include <optional>
#include <string>
#include <vector>

// What the parameter window of a step type shows, as the window itself
// declares it: read from the window opened on a new step with the default
// tester's ranges, in the language of the pages (CHelpGenerator::Paths::
// windows), so that a page says nothing its window does not. Texts are
// UTF-8 as a sentence names them: labels without access key and colon.

// A number as the window shows it: in one of an entry's units ("" for a
// plain number).
struct WindowQuantity
{
    double number = 0.0;
    std::string unit;

    bool operator==(const WindowQuantity &) const = default;
};

// The highest value an entry takes while another entry holds `at`.
struct WindowBoundPoint
{
    WindowQuantity at;
    WindowQuantity highest;

    bool operator==(const WindowBoundPoint &) const = default;
};

// One entry, or one choice of it where a choice of the window changes its
// unit or range (a level that is a voltage or a current, a measure type).
struct WindowEntry
{
    int edit = 0; // the entry's control, to tell one entry's rows apart
    std::string label;
    int labelId = 0; // the pack text of the label, the same in every language
    // The choice these facts hold under ("Measure type A"); "" for all.
    std::string choice;
    // The units it is typed in: the unit radios that give this range, or
    // the unit written beside the entry; none for a plain number.
    std::vector<std::string> units;
    // The bounds its check holds it to, each as the window would show it.
    bool ranged = false;
    WindowQuantity low;
    WindowQuantity high;
    // A percentage tolerance of the nominal (mode P).
    bool tolerance = false;
    // The nominal of mode P: the nominal less and plus its tolerances must
    // lie within its range too.
    bool nominalRule = false;
    // OK takes any number: the bounds hold only for a trial measurement.
    bool trialOnly = false;
    // OK takes any number: the bounds hold when the button of this caption
    // takes the entry's value (a list's Add); "" where OK holds them.
    std::string checkedBy;
    // Where another entry lowers the upper bound: its label and the bound
    // at some of its values.
    std::string boundBy;
    std::vector<WindowBoundPoint> bound;
    // The value of that entry from which on it no longer lowers the bound;
    // none when it lowers it over its whole range.
    std::optional<WindowQuantity> boundStops;

    bool operator==(const WindowEntry &) const = default;
};

// A limit-mode radio: the letter it writes into the program line and its
// label, and the labels the window shows in that mode on the two entries
// that widen a nominal value (minus first): its percentages or its
// deviations; none in a mode without a nominal value.
struct WindowMode
{
    char letter = 0;
    std::string label;
    std::vector<std::string> tolerances;
};

// The terminal controls of one row or frame: its heading, when it has one,
// and the labels of its controls. A control the window shows no caption for
// is named as a screen reader reads it, and listed in `uncaptioned` too.
struct WindowTerminals
{
    std::string heading;
    std::vector<std::string> controls;
    std::vector<std::string> uncaptioned;
};

// A rule OK holds two entries to together: the first divided by the second
// must lie within `low`..`high` (plain numbers), under the choice named (a
// limit type; "" where it always holds).
struct WindowQuotient
{
    std::string numerator;
    std::string denominator;
    std::string choice;
    WindowQuantity low;
    WindowQuantity high;

    bool operator==(const WindowQuotient &) const = default;
};

// A control of the window that shows a text of the pack (a label, a frame,
// a radio, a check box, a button), with the letter Alt reaches it by as the
// window deals its keys, lower case (0: it goes without one).
struct WindowKey
{
    int textId = 0;
    char key = 0;
};

struct StepWindow
{
    std::string keyword;
    std::string title;
    std::vector<WindowEntry> entries;
    std::vector<WindowMode> modes;
    bool speed = false;
    // The speed radio chosen on a new step, by its label.
    std::string speedChosen;
    std::vector<WindowTerminals> terminals;
    std::vector<WindowQuotient> quotients;
    // Every text of the window's template that names something (labels,
    // frames, check boxes, radios; not the buttons' captions), for the
    // index of terms.
    std::vector<std::string> labels;
    std::vector<WindowKey> keys;
};
