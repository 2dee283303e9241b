#pragma once

#include <QString>

#include <map>
#include <vector>

// Which access key each control of a window answers, worked out from the
// texts the pack gives the controls and what each control is, without a
// widget: the rules of the dealing, which Reach applies to the windows.
//
// OK and Cancel keep their pack keys. Every other control is given a key of
// its own where its letters allow, at the least cost: each labelled control
// with a key before any keeps a preferred letter; the controls many windows
// share on their pack's keys, so that one control answers one key across
// the windows; each entry's label on its first letter, the one a user reads
// for it; the others on their pack's keys; units with what is left. A radio
// that changes a mode never takes the letter an entry's label begins with: a
// user who reads "Plus tolerance" and presses Alt+P must never tick a radio
// and change the step's mode. Controls that never show together (a limit
// mode's entries and another's) may answer one key; the keys are unique in
// every state of the window.
class CKeyDealing
{
public:
    // In which order the controls are dealt their keys.
    enum class Tier {
        Fixed,   // OK and Cancel: the pack's key, whatever else wants it
        Control, // buttons and check boxes: a key each
        Entry,   // labels of entries (edits, lists, drop-down lists)
        Choice,  // radios
        Unit,    // unit radios: a run of units may run out of letters
        Title,   // group titles: a key as a button's where the pack marks one
                 // (it reaches the group's ticked radio), none where not
    };

    // The states of each choice of a window (a limit mode: bit m for mode
    // m) a control shows in; a choice it does not name, in every state.
    using States = std::map<QString, unsigned>;

    struct Control
    {
        QString text; // the pack's text, '&' before its preferred key
        Tier tier = Tier::Control;
        bool shared = false; // keeps the pack's key in every window
        bool entry = false;  // an entry's label: the user reads its first letter
        bool mode = false;   // a radio that changes a mode
        States shownIn = {};
    };

    // The place of each control's key in its text as it shows (markers
    // removed), -1 for none; the letters of `taken` are in use already.
    static std::vector<qsizetype> Deal(const std::vector<Control> &controls,
                                       const QString &taken = {});

    // Whether two controls ever show together: in some state of every
    // choice both name.
    static bool ShowTogether(const States &a, const States &b);
    // Where the pack puts the key in the shown text of `text`; -1 for none.
    static qsizetype PackKeyAt(const QString &text);
};
