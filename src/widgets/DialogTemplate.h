#pragma once

#include <span>
#include <string>
#include <vector>

// A dialog template as data: one row per control, laid out in a grid.
//
// Every dialog of the program is described by such a table and turned into
// widgets by CTemplateDialog, so that control ids, texts and layout live in
// one place and a test can walk every table.

enum class ControlKind {
    Edit,   // single-line text entry
    Label,  // static text; the buddy of the control to its right in the same row
    Radio,  // one button of a run; the first row of a run carries runLength
    Check,  // check box
    Combo,  // drop-down list
    List,   // list box
    Button, // push button; ids 1 (OK) and 2 (Cancel) close the dialog
    Logo,   // the maker's logo
    Group,  // framed group; controls name it in their `group` field
};

struct ControlSpec
{
    int id = 0; // control id; the widget's object name is "c<id>"
    ControlKind kind = ControlKind::Label;
    int textId = 0; // language-pack text, 0 for none
    int group = 0;  // id of the Group row that holds the control, 0 for the dialog
    int row = 0;    // grid cell inside the group (or the dialog)
    int column = 0;
    int runLength = 0; // Radio: number of radios in the run, on its first row only
    int value = 0;     // Radio: the value the radio stands for
    int rowSpan = 1;
    int columnSpan = 1;
    // The name a screen reader reads where the text or the label does not
    // say what the control is (a list under a heading it shares with
    // another list); 0: the text or the label. Still qualified by its row
    // and group where it repeats.
    int nameId = 0;
    // Radio: ticking it changes what the window shows or what an entry
    // means (a limit mode, a drive, a measuring type): its access key keeps
    // off the first letter of every entry of the window (KeyDealing.h,
    // `mode`). Every radio of such a run carries it.
    bool changesMode = false;
    // The states of a choice of the window (`shownChoice`, by its name: a
    // limit mode, a limit type) the control alone shows in, bit s for state
    // s; null: it shows in every state. Controls that never show together
    // may answer one key (KeyDealing.h, `shownIn`).
    const char *shownChoice = nullptr;
    unsigned shownIn = 0;
};

using DialogTemplate = std::span<const ControlSpec>;

// Problems of a table: duplicate ids, radio runs that are not contiguous or
// run past the table, groups that do not exist, ids in `required` that are
// missing. Empty when the table is sound.
std::vector<std::string> CheckDialogTemplate(DialogTemplate table,
                                             std::span<const int> required = {});
