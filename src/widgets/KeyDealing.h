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
// no other, so that one control answers one key across the windows (a key
// that measures in one window never adds a terminal in the next); where its
// window holds that key, it goes without. The others take their pack's key
// where it is free, another letter of theirs where it is not; units what is
// left. A radio or check box never takes the first letter of an entry shown
// with it, and a radio that changes a mode not that of any entry of its
// window: a user who reads "Plus tolerance" and presses Alt+P must never
// tick a radio and change the step. What a window keeps for its kind (Kept)
// no silent control, push button or other command takes. Controls that never
// show together (a limit mode's entries and another's) may answer one key;
// the keys are unique in every state of the window.
//
// In a window of a kind (Kept), the entries' labels are dealt first,
// beside OK, Cancel and the shared controls that an entry off its first
// letter leaves their keys to (the commands, the offset, the limit modes),
// and keep what they are dealt: what the other controls are and what the
// window keeps from them never moves an entry's key, so that the letters
// the entries of the kind answer can be worked out from their windows'
// controls alone (DealEntries) and kept from the others. A window on its
// own deals all its controls at once.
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
        // A radio or check box whose tick shows, hides and greys nothing (a
        // unit, a speed, a polarity, a bin, a relay): the step changes
        // without a sign on the screen.
        bool silent = false;
        States shownIn = {};
    };

    // Letters that the windows of one kind keep from some of their
    // controls, for the keys a user learns in one window and presses in the
    // next: no silent radio or check box and no push button but OK and
    // Cancel takes a letter of `entryLetters` (the letters the entries of
    // any such window answer or begin with), so that a habit never changes a
    // value without a sign nor presses a command; and only the shared
    // control whose pack's key it is takes a letter of `commandKeys` (the
    // keys of the commands many windows share: Measure, adding, removing),
    // so that a command's key means that command in every window, even
    // where the window has no such command.
    // The entries' keys of such a window are dealt first (see above).
    struct Kept
    {
        QString entryLetters;
        QString commandKeys;
        bool ofKind; // the window is one of such a kind
    };

    // The place of each control's key in its text as it shows (markers
    // removed), -1 for none; the letters of `taken` are in use already.
    static std::vector<qsizetype> Deal(const std::vector<Control> &controls,
                                       const QString &taken = {},
                                       const Kept &kept = {});
    // The keys Deal gives the entries' labels (-1 for every other control):
    // they hang on the entries, OK and Cancel, the shared controls an entry
    // leaves its key to and `commandKeys` alone.
    static std::vector<qsizetype> DealEntries(const std::vector<Control> &controls,
                                              const QString &taken,
                                              const QString &commandKeys);

    // Whether two controls ever show together: in some state of every
    // choice both name.
    static bool ShowTogether(const States &a, const States &b);
    // Where the pack puts the key in the shown text of `text`; -1 for none.
    static qsizetype PackKeyAt(const QString &text);
};
