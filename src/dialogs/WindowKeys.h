#pragma once

#include "DialogTemplate.h"
#include "TemplateDialog.h"

#include <QChar>
#include <QString>

#include <map>
#include <span>
#include <vector>

// The keys a user learns in one parameter window and presses in the next,
// in the pack in use: what every parameter window keeps of them, worked out
// from the windows' templates (the keyword table's) without a window, from
// the one description of each control its row gives
// (CTemplateDialog::KeyRows).
//
// In a language, across every parameter window and every state of it:
// - a letter that ticks a radio or a check box, or presses a button, means
//   one control, one label, in every window where it acts, and no entry
//   answers it in any of them; only the limit modes, which re-lay the
//   window, and OK and Cancel keep their pack's keys whatever the entries
//   answer elsewhere, and no other control takes those;
// - a label that stands in several windows answers one key in all of
//   them, or none, and where an entry's label that stands in several
//   windows stands, no other entry takes its letter;
// - where no letter is left a control goes without one: Tab and the arrows
//   reach it, and Measure answers a key of its own (CTestDialog).
class CWindowKeys
{
public:
    // The texts of the commands many windows share: Measure, the terminal
    // rows' buttons that add and remove, high and low, and the lists'.
    static std::span<const int> Commands();
    // The texts of the controls that stand in several parameter windows
    // (the commands, the offset, the speeds, the terminals, the limit modes
    // and the other choices), each of which answers one key across them, or
    // none.
    static std::span<const int> SharedTexts();
    // The texts of the limit modes, which re-lay the window they tick in.
    static std::span<const int> LimitModes();

    // The controls of a parameter window built from `table` as they are
    // dealt their keys, in that order: the nominal and its tolerances first
    // (Alt+N, Alt+M and Alt+P wherever they show), each as its row describes
    // it, with what the windows of the language keep of their keys.
    static std::vector<CTemplateDialog::KeyRow> KeyRows(DialogTemplate table);

    // The letters the entries of the parameter windows answer: the first
    // letter of every entry's label and the key each label is dealt in its
    // window, in every state of it, as the window deals it.
    static QString EntryLetters();
    // The key of each control that acts (a radio, a check box, a push button
    // but OK and Cancel, not a limit mode) by its label as it shows, the
    // same in every window of the language; null: it goes without.
    static std::map<QString, QChar> ActingKeys();
};
