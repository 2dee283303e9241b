#pragma once

#include "DialogTemplate.h"

#include <QString>

#include <set>
#include <span>
#include <vector>

// The keys a user learns in one parameter window and presses in the next,
// in the pack in use: what every parameter window keeps of them, worked out
// from the windows' templates (the keyword table's) without a window.
class CWindowKeys
{
public:
    // The texts of the commands many windows share: Measure, the terminal
    // rows' buttons that add and remove, high and low, and the lists'.
    static std::span<const int> Commands();
    // The letters the entries of the parameter windows answer: the first
    // letter of every entry's label and the key each label is dealt in its
    // window, in every state of it, as the window deals it (CKeyDealing's
    // dealing of the entries, over the controls of its template). No silent
    // radio or check box and no command takes them, so that a habit never
    // changes a value without a sign. Worked out once for each pack.
    static QString EntryLetters();
    // The keys of the commands (Commands), as their pack texts mark them:
    // each means its command in every window. No other control takes them,
    // so that a key that measures in one window changes nothing in another.
    static QString CommandKeys();
    // The labels of entries that stand in several parameter windows, as
    // they show: each answers its pack's key wherever it stands, or none.
    static std::set<QString> SharedEntryLabels();

    // The ids of the controls of a parameter window's `table` that many
    // windows share (CTestDialog::SharedKeyTexts, SharedEntryLabels): each
    // answers its pack's key in every window, or none.
    static std::vector<int> SharedRows(DialogTemplate table);
    // The ids of the labels of `table` dealt their keys before every other
    // control: Alt+N, Alt+M and Alt+P are the nominal and its tolerances
    // wherever they show.
    static std::vector<int> FirstRows(DialogTemplate table);
};
