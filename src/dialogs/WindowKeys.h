#pragma once

#include <QString>

#include <set>

// The keys a user learns in one parameter window and presses in the next,
// in the pack in use: what every parameter window keeps of them, read from
// the windows' templates (the keyword table's) without a window.
class CWindowKeys
{
public:
    // The letters the entries of the parameter windows answer: the first
    // letter of every entry's label, and the pack's key of each that
    // stands in several windows. No unit takes them, so that a habit never
    // changes a value's unit.
    static QString EntryLetters();
    // The keys of the commands many windows share: Measure and the buttons
    // that add and remove terminals. No control but those commands, the
    // other controls many windows share and the entries' labels takes them,
    // so that a key that measures in one window changes nothing in another.
    static QString CommandKeys();
    // The labels of entries that stand in several parameter windows, as
    // they show: each answers its pack's key wherever it stands, or none.
    static std::set<QString> SharedEntryLabels();
};
