#pragma once

#include <QString>

#include <map>
#include <vector>

// Which access key each control of a window answers, worked out from the
// texts the pack gives the controls and what each control is, without a
// widget: the rules of the dealing, which Reach applies to the windows.
//
// OK and Cancel keep their pack keys. Then each entry's label takes its
// first letter, the one a user reads for it (of two that begin alike, the
// earlier). A control that many windows share answers its pack's key and
// no other, so that one control answers one key across the windows; where
// its window holds that key, it goes without. The others take their pack's
// key where it is free, another letter of theirs where it is not; units
// what is left. A radio or check box never takes the first letter of an
// entry shown with it, and a radio that changes a mode not that of any
// entry of its window: a user who reads "Plus tolerance" and presses Alt+P
// must never tick a radio and change the step. No control takes a letter
// the windows of its kind keep from it (Control::kept). Controls that never
// show together (a limit mode's entries and another's) may answer one key;
// the keys are unique in every state of the window.
//
// A window of a kind deals its entries' labels first, beside OK, Cancel
// and the radios that re-lay the window (the limit modes), and they keep
// what they are dealt: what the other controls are never moves an entry's
// key, so that the letters the entries of the kind answer can be worked
// out from their windows' controls alone (DealEntries) and kept from the
// others. A window on its own deals all its controls at once.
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
        bool shared = false; // the pack's key in every window, or none
        bool entry = false;  // an entry's label: the user reads its first letter
        bool ticks = false;  // a radio or check box: its key changes a setting
        bool mode = false;   // a radio that changes a mode
        // A radio that re-lays the window (a limit mode): a window of a kind
        // deals it its key with the entries'.
        bool relays = false;
        States shownIn = {};
        // The letters the windows of its kind keep from it, so that a key a
        // user learns in one window means the same in the next (the letters
        // their entries answer, the key of another control); none in a
        // window on its own.
        QString kept = {};
    };

    // The place of each control's key in its text as it shows (markers
    // removed), -1 for none; the letters of `taken` are in use already. A
    // window of a kind deals its entries first (see above).
    static std::vector<qsizetype> Deal(const std::vector<Control> &controls,
                                       const QString &taken = {},
                                       bool entriesFirst = false);
    // The keys Deal gives the entries' labels in a window of a kind (-1 for
    // every other control): they hang on the entries, OK, Cancel and the
    // limit modes alone.
    static std::vector<qsizetype> DealEntries(const std::vector<Control> &controls,
                                              const QString &taken);

    // Whether two controls ever show together: in some state of every
    // choice both name.
    static bool ShowTogether(const States &a, const States &b);
    // Where the pack puts the key in the shown text of `text`; -1 for none.
    static qsizetype PackKeyAt(const QString &text);
};
