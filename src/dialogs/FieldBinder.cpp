/*
 * Binds a dialog's entries, radio runs and check boxes to members of a test step through rows
 * (Field) that each hold slots for the step's values. The rows are made by the static factories,
 * and Add binds their numeric edits. Load copies step values into the slots, and Show writes the
 * slots to the controls. Read copies the controls back into the slots, Check tests the slot values
 * against the tester's range pairs, and Store writes the slots back to the step. Facts, FactsOf
 * and Terminals describe rows for help by searching the dialog's control table for labels and unit
 * radios.
 */
#include "FieldBinder.h"

#include "CLocale.h"
#include "DialogValues.h"
#include "LanguagePack.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TesselCommonDialog.h"

#include <QCheckBox>

#include <algorithm>
#include <string>
#include <string_view>

using F = CFieldBinder;

namespace fieldbinder {
// The common start of every numeric factory below: it sets the edit, value slot, units and range
// on a fresh row, and the callers adjust the rest.
F::Field number(int edit, F::Slot<float> value, F::Units units, F::Range range)
{
    F::Field field;
    field.edit = edit;
    field.value = std::move(value);
    field.units = units;
    field.range = range;
    return field;
}

// Turns a numeric row into a Level row. The radio at otherIndex stands for the drive letter
// `other`, and while it is chosen the row checks against otherPair instead of its own pair.
F::Field level(F::Field field, F::Slot<char> letter, char other, int otherIndex, int otherPair)
{
    field.kind = F::Kind::Level;
    field.drive.letter = std::move(letter);
    field.drive.other = other;
    field.drive.otherIndex = otherIndex;
    field.drive.otherPair = otherPair;
    return field;
}

// A row with a control of its own (not the terminals, the limit block or a
// value the dialog holds).
bool isEntry(const F::Field &field)
{
    // Only entry rows are found by find and listed by Controls, and only they are bound by Add;
    // terminals, limits and held values are reached through their own load, store, read and show
    // members.
    return field.kind != F::Kind::Terminals && field.kind != F::Kind::Limits
           && field.kind != F::Kind::Held;
}

// A row whose entry holds a number (what help asks of).
bool isNumeric(const F::Field &field)
{
    return field.kind == F::Kind::Number || field.kind == F::Kind::Level
           || field.kind == F::Kind::Offset || field.kind == F::Kind::Compensation;
}

// The radio of a Choice run that is checked; of a check box, 1 checked
// and 0 not. An on/off control (Switch, Mask) is on at 1.
int chosenIndex(const CTesselCommonDialog &dialog, int first)
{
    // A check box at `first` takes precedence, and only when there is none is the id treated as
    // the first radio of a run.
    if (const auto *box = dialog.findControl<QCheckBox>(first))
        return box->isChecked() ? 1 : 0;
    return dialog.radioValue(first);
}

void choose(CTesselCommonDialog &dialog, int first, int index)
{
    if (auto *box = dialog.findControl<QCheckBox>(first))
        box->setChecked(index == 1);
    else
        dialog.setRadioValue(first, index);
}

bool isOn(const CTesselCommonDialog &dialog, int control)
{
    return chosenIndex(dialog, control) == 1;
}

void setOn(CTesselCommonDialog &dialog, int control, bool on)
{
    choose(dialog, control, on ? 1 : 0);
}

// The radio of a Choice run that stands for `letter`.
int choiceIndex(const F::Letters &run, char letter)
{
    // With letters "SML" and otherIndex 1, 'L' gives 2, and a letter not in the run, such as 'X',
    // also gives 1, so unknown letters show as the other radio.
    const std::string_view letters(run.letters);
    const std::size_t at = letters.find(letter);
    return at == std::string_view::npos ? run.otherIndex : int(at);
}

// The letter the radio of value `index` stands for (-1: none is checked).
char choiceLetter(const F::Letters &run, int index)
{
    const std::string_view letters(run.letters);
    // An index outside the letters, such as -1 when no radio of the run is checked, falls back to
    // the letter at otherIndex. Speed reads 'M' in that case.
    const bool known = index >= 0 && std::size_t(index) < letters.size();
    return letters[std::size_t(known ? index : run.otherIndex)];
}

// A number the step may leave out, while the radio after its units says so.
bool leavesOut(const F::Field &field)
{
    // Only rows with a run of unit radios can leave a number out, because the radio at index
    // units.count, one past the last unit, is what marks it as left out.
    return field.kind == F::Kind::Number && field.leftOut && field.units.count > 0;
}

[[noreturn]] void unknown(int edit)
{
    // find, Letter and Value throw here rather than return a row the binder does not hold, so
    // asking for an unbound edit id is a logic error and not a false result.
    throw std::logic_error("the dialog's binder holds no entry " + std::to_string(edit));
}
} // namespace fieldbinder

// --- Rows -------------------------------------------------------------------

F::Field F::Plain(int edit, Slot<float> value, int pair, int message, const char *unit)
{
    // Empty units mean no unit radios, so write and read go through the dialog's scaled edit
    // helpers with those default units.
    return fieldbinder::number(
        edit, std::move(value), {}, {.pair = pair, .message = message, .unit = unit});
}

F::Field F::Scaled(
    int edit, Slot<float> value, int units, float base, int pair, int message, const char *unit)
{
    // `units` is the id of the first unit radio, and `base` is the scale passed with the chosen
    // radio index to SplitValueToUnit on write and ScaledValue on read.
    return fieldbinder::number(edit,
                               std::move(value),
                               {.first = units, .base = base},
                               {.pair = pair, .message = message, .unit = unit});
}

F::Field F::VoltageLevel(Slot<float> value, int pair)
{
    return Scaled(CTesselCommonDialog::kLevelEdit,
                  std::move(value),
                  CTesselCommonDialog::kVoltageUnits,
                  1e-3f,
                  pair,
                  IDS_DLG_LEVEL_VOLTAGE_RANGE);
}

F::Field F::Frequency(Slot<float> value, int pair)
{
    return Scaled(CTesselCommonDialog::kFrequencyEdit,
                  std::move(value),
                  CTesselCommonDialog::kFrequencyUnits,
                  1.0f,
                  pair,
                  IDS_DLG_FREQUENCY_RANGE);
}

F::Field F::DriveLevel(
    Slot<float> value, Slot<char> drive, int voltagePair, int currentPair, int newUnit)
{
    // With a negative currentPair the row stays a plain voltage level and the drive slot is
    // dropped. Otherwise radio 2 means a current drive, and a stored letter that is neither 'V'
    // nor 'C' loads as 'V'.
    Field field = VoltageLevel(std::move(value), voltagePair);
    field.newUnit = newUnit;
    if (currentPair < 0)
        return field;
    field = fieldbinder::level(std::move(field), std::move(drive), 'C', 2, currentPair);
    field.drive.unknownAs = 'V';
    return field;
}

F::Field F::VoltageFirstLevel(Slot<float> value, Slot<char> drive, int voltagePair, int currentPair)
{
    Field field = fieldbinder::level(
        VoltageLevel(std::move(value), voltagePair), std::move(drive), 'C', 2, currentPair);
    // firstTwo sends writes through WriteLevel, which is told whether the drive is the other one
    // (current), instead of through the unit-split path.
    field.drive.firstTwo = true;
    return field;
}

F::Field F::CurrentFirstLevel(
    Slot<float> value, Slot<char> drive, int currentPair, int voltagePair, int newUnit)
{
    // Here current is the entry's own kind, with base 1e-6 and the current message, and 'V' on
    // radio 2 is the other drive. A stored letter that is neither 'V' nor 'C' still loads as 'V'.
    Field field = fieldbinder::level(Scaled(CTesselCommonDialog::kLevelEdit,
                                            std::move(value),
                                            CTesselCommonDialog::kCurrentUnits,
                                            1e-6f,
                                            currentPair,
                                            IDS_DLG_LEVEL_CURRENT_RANGE),
                                     std::move(drive),
                                     'V',
                                     2,
                                     voltagePair);
    field.newUnit = newUnit;
    field.drive.firstTwo = true;
    field.drive.unknownAs = 'V';
    return field;
}

F::Field F::ChosenDriveLevel(int edit,
                             Slot<float> value,
                             int driveRadios,
                             int currentIndex,
                             int voltagePair,
                             int currentPair)
{
    // This row has no drive slot: its drive is read from the separate radio run `driveRadios`,
    // whose radio `currentIndex` means current, so isCurrent looks at that run and not at unit
    // radios.
    Field field = fieldbinder::level(
        Plain(edit, std::move(value), voltagePair, IDS_DLG_LEVEL_VOLTAGE_RANGE),
        {},
        'C',
        currentIndex,
        currentPair);
    field.drive.run = driveRadios;
    return field;
}

F::Field F::Shown(int edit, Slot<float> value, float factor, int pair, int message)
{
    // A nonzero factor takes precedence over units: write shows the value times the factor, read
    // divides by it, and Text and FactsOf follow the same factor.
    Field field = Plain(edit, std::move(value), pair, message);
    field.units.factor = factor;
    return field;
}

F::Field F::Within(int edit, Slot<float> value, float lo, float hi)
{
    // Pair -1 makes CheckValueAt pass without a test, because read already rejects anything
    // outside lo..hi. Show also leaves the validity of these rows alone.
    Field field = Plain(edit, std::move(value), -1, 0);
    field.within = true;
    field.lo = lo;
    field.hi = hi;
    return field;
}

F::Field F::Count(int edit, Slot<float> value, int pair, int message)
{
    Field field = Plain(edit, std::move(value), pair, message);
    // plain routes checkRange to CheckRangePlain, and Facts then prints the bounds with "%g"
    // rather than listing text with a unit.
    field.range.plain = true;
    return field;
}

// An offset row has no slot. Show fills it from the step through InitOffsetFromTest, Value
// converts the dialog's offset through scale.toStep, and Store writes the value and the dialog's
// offset mode char to the step.
F::Field F::Offset(Scale scale, int pair, const char *unit, int unitText)
{
    Field field;
    field.kind = Kind::Offset;
    field.edit = CTesselCommonDialog::kOffsetEdit;
    field.scale = scale;
    field.range
        = {.pair = pair, .message = IDS_DLG_OFFSET_RANGE, .unit = unit, .unitText = unitText};
    // Unbound, so Add does not call BindNumeric on the offset edit.
    field.unbound = true;
    return field;
}

// Like Offset, but on the second-value edit: it is read and saved by the dialog, and Store writes
// it to m_fLoadCompensation.
F::Field F::Compensation(Scale scale, int pair, const char *unit)
{
    Field field;
    field.kind = Kind::Compensation;
    field.edit = CTesselCommonDialog::kSecondValueEdit;
    field.scale = scale;
    field.range = {.pair = pair, .message = IDS_DLG_LOAD_COMPENSATION_RANGE, .unit = unit};
    field.unbound = true;
    return field;
}

// `first` is the first radio of the run or a check box (index 1 when checked), and the slot holds
// the letter of the chosen radio.
F::Field F::Choice(int first, Slot<char> letter, Letters letters)
{
    Field field;
    field.kind = Kind::Choice;
    field.edit = first;
    field.letter = std::move(letter);
    field.letters = letters;
    field.unbound = true;
    return field;
}

F::Field F::Speed(Slot<char> letter)
{
    // Radios from kSpeedShort stand for 'S', 'M' and 'L', and an unknown or missing letter falls
    // back to 'M'.
    return Choice(CTestDialog::kSpeedShort, std::move(letter), {.letters = "SML", .otherIndex = 1});
}

F::Field F::Switch(int control, Slot<int> number)
{
    // On Load any nonzero stored number becomes 1, so the slot only ever holds 0 or 1 until it is
    // stored.
    Field field;
    field.kind = Kind::Switch;
    field.edit = control;
    field.number = std::move(number);
    field.unbound = true;
    return field;
}

F::Field F::Mask(int first, int count, Slot<int> number)
{
    // Bit n of the number drives the on/off control with id first + n, so the ids of the `count`
    // controls must be consecutive. For example, a count of 3 and a number of 5 turn on controls
    // first and first + 2.
    Field field = Switch(first, std::move(number));
    field.kind = Kind::Mask;
    field.count = count;
    return field;
}

// Unbound rows keep Add from calling BindNumeric on their edits; Show then also leaves their
// validity to the dialog.
std::vector<F::Field> F::Unbound(std::vector<Field> fields)
{
    for (Field &field : fields)
        field.unbound = true;
    return fields;
}

F::Field F::ReadByDialog(Field field)
{
    // Read() skips such a row, but Read(edits) and Store still handle it, so the dialog must fill
    // the slot itself before storing.
    field.readByDialog = true;
    return field;
}

F::Field F::TrialChecked(Field field)
{
    // trialOnly has no effect on loading or reading; it is only passed on through FactsOf.
    field.trialOnly = true;
    return field;
}

std::vector<F::Field> F::ReadByDialog(std::vector<Field> fields)
{
    for (Field &field : fields)
        field.readByDialog = true;
    return fields;
}

// --- The binder ---------------------------------------------------------------

F::CFieldBinder(CTesselCommonDialog &dialog)
    : m_dialog(dialog)
{}

F::CFieldBinder(CTesselCommonDialog &dialog, std::vector<Field> fields)
    : m_dialog(dialog)
{
    // Binding happens in Add, so rows added after construction are bound the same way.
    Add(std::move(fields));
}

void F::Add(std::vector<Field> fields)
{
    for (Field &field : fields) {
        // Each entry edit is bound with its own allowNegative flag.
        if (!field.unbound && fieldbinder::isEntry(field))
            m_dialog.BindNumeric(field.edit, field.allowNegative);
        m_fields.push_back(std::move(field));
    }
}

// Only the slots change here; nothing reaches the dialog until Show, so Load must run before Show
// for a step's values to appear.
void F::Load(CTestObject &step)
{
    for (Field &field : m_fields) {
        switch (field.kind) {
        case Kind::Level:
            field.drive.letter.Load(step);
            // For example, a stored 'X' on a CurrentFirstLevel row becomes 'V' before the
            // fallthrough loads the value and the left-out flag.
            if (char &letter = *field.drive.letter; letter != 'V' && letter != 'C')
                letter = field.drive.unknownAs;
            [[fallthrough]];
        case Kind::Number:
            field.value.Load(step);
            field.leftOut.Load(step);
            break;
        case Kind::Choice:
            // The round trip through the index normalises the letter, so a stored letter that is
            // not in the run becomes the otherIndex letter.
            field.letter.Load(step);
            *field.letter = fieldbinder::choiceLetter(
                field.letters, fieldbinder::choiceIndex(field.letters, *field.letter));
            break;
        case Kind::Switch:
            // Any nonzero number is reduced to 1.
            field.number.Load(step);
            *field.number = *field.number != 0 ? 1 : 0;
            break;
        case Kind::Mask:
            field.number.Load(step);
            break;
        case Kind::Terminals:
        case Kind::Held:
            field.load(m_dialog, step);
            break;
        case Kind::Offset:
        case Kind::Compensation:
        case Kind::Limits:
            // Shown from the step (Show): a new step's are 0.
            break;
        }
    }
}

void F::Store(CTestObject &step) const
{
    // Offset and compensation are taken from the dialog here rather than from slots, so Read must
    // have saved them for the stored values to match.
    for (const Field &field : m_fields) {
        switch (field.kind) {
        case Kind::Level:
            // A Level row stores its letter and value but never a left-out flag.
            field.drive.letter.Store(step);
            field.value.Store(step);
            break;
        case Kind::Number:
            // The flag is stored even when the value is kept.
            field.leftOut.Store(step);
            // A number left out stays in the step as it was.
            if (!fieldbinder::leavesOut(field) || !*field.leftOut)
                field.value.Store(step);
            break;
        case Kind::Choice:
            field.letter.Store(step);
            break;
        case Kind::Switch:
        case Kind::Mask:
            field.number.Store(step);
            break;
        case Kind::Terminals:
        case Kind::Limits:
        case Kind::Held:
            field.store(m_dialog, step);
            break;
        case Kind::Offset:
            step.m_fUserOffset = Value(field.edit);
            step.m_cUserOffsetMode = m_dialog.OffsetFlagChar();
            break;
        case Kind::Compensation:
            step.m_fLoadCompensation = Value(field.edit);
            break;
        }
    }
}

void F::write(const Field &field, float value, char drive) const
{
    // The order matters: a factor overrides everything, then the two Level forms, then the unit
    // split, and last the dialog's scaled write.
    if (field.units.factor != 0.0f) {
        m_dialog.WriteNumber(field.edit, value * field.units.factor);
    } else if (field.kind == Kind::Level && field.drive.firstTwo) {
        m_dialog.WriteLevel(value, drive == field.drive.other, field.units.first, field.units.base);
    } else if (field.kind == Kind::Level && field.drive.run < 0 && drive == field.drive.other) {
        m_dialog.setRadioValue(field.units.first, field.drive.otherIndex);
        m_dialog.WriteNumber(field.edit, value * 1000.0f);
    } else if (field.units.count > 0) {
        // The radios after the units stand for no unit.
        const dialogvalues::UnitValue shown
            = dialogvalues::SplitValueToUnit(value, field.units.base, field.units.count - 1);
        m_dialog.setRadioValue(field.units.first, shown.index);
        m_dialog.WriteNumber(field.edit, shown.mantissa);
    } else {
        m_dialog.WriteScaledToEdit(value, field.edit, field.units.first, field.units.base);
    }
}

// When `valid` is false (a new step), rows with a newUnit show that unit and 0 instead of their
// slot.
void F::Show(bool valid)
{
    const CTestObject *step = m_dialog.test();
    for (Field &field : m_fields) {
        switch (field.kind) {
        case Kind::Number:
        case Kind::Level:
            // A left-out number shows 0 with the radio at index units.count, which is the radio
            // readField tests to set the flag again.
            if (fieldbinder::leavesOut(field) && *field.leftOut) {
                // The number first: typing one chooses a unit.
                m_dialog.WriteNumber(field.edit, 0.0f);
                m_dialog.setRadioValue(field.units.first, field.units.count);
            } else if (!valid && field.newUnit >= 0) {
                // The unit is set before the number, as in the left-out case above.
                m_dialog.setRadioValue(field.units.first, field.newUnit);
                m_dialog.WriteNumber(field.edit, 0.0f);
            } else {
                write(field, *field.value, field.kind == Kind::Level ? *field.drive.letter : 'V');
            }
            break;
        case Kind::Offset:
            m_dialog.InitOffsetFromTest(field.scale.shown, *step);
            break;
        case Kind::Compensation:
            m_dialog.SetSecondValue(field.scale.shown, *step);
            break;
        case Kind::Choice:
            fieldbinder::choose(
                m_dialog, field.edit, fieldbinder::choiceIndex(field.letters, *field.letter));
            break;
        case Kind::Switch:
            // A Switch row is shown on only while its slot is nonzero.
            fieldbinder::setOn(m_dialog, field.edit, *field.number != 0);
            break;
        case Kind::Mask:
            // For example, with a count of 2 and a number of 2, control first is set off and
            // control first + 1 on.
            for (int bit = 0; bit < field.count; ++bit)
                fieldbinder::setOn(m_dialog, field.edit + bit, (*field.number >> bit) & 1);
            break;
        case Kind::Limits:
            field.show(m_dialog);
            break;
        case Kind::Terminals:
        case Kind::Held:
            break;
        }
    }
    // A percentage read within bounds is as valid as the text it shows, and
    // the dialog keeps the validity of an unbound entry itself.
    for (const Field &field : m_fields) {
        // validWhenNew keeps a row marked valid even when Show is told the values are not.
        if ((field.kind == Kind::Number || field.kind == Kind::Level) && !field.within
            && !field.unbound)
            m_dialog.SetFieldValid(field.edit, valid || field.validWhenNew);
    }
}

void F::Write(int edit, float value, char drive) const
{
    // Throws through find when no entry row has this edit.
    write(find(edit), value, drive);
}

// This reads the controls, not the stored letter, so the answer follows what the user has checked.
// Non-Level rows are never current.
bool F::isCurrent(const Field &field) const
{
    if (field.kind != Kind::Level)
        return false;
    if (field.drive.run >= 0)
        return m_dialog.radioValue(field.drive.run) == field.drive.otherIndex;
    return m_dialog.UnitIndex(field.units.first) == field.drive.otherIndex;
}

// Returns false and leaves `value` untouched when the edit holds no number or, for a Within row, a
// number outside lo..hi.
bool F::read(const Field &field, float &value) const
{
    // The scaling mirrors write: divide by the factor, divide by 1000 for a current on the unit
    // radios, or else scale by the checked unit radio.
    double number = 0.0;
    if (field.within) {
        float within = 0.0f;
        if (!m_dialog.ReadNumberInRange(field.edit, field.lo, field.hi, within))
            return false;
        number = within;
    } else if (!m_dialog.ReadNumber(field.edit, number)) {
        return false;
    }
    // The number as typed is scaled, not its float: a bound typed in any
    // unit gives the float of the bound.
    if (field.units.factor != 0.0f)
        value = float(number / double(field.units.factor));
    else if (isCurrent(field) && field.drive.run < 0)
        value = float(number / 1000.0);
    else
        value = dialogvalues::ScaledValue(
            number, field.units.base, m_dialog.UnitIndex(field.units.first));
    return true;
}

// Writes into the row's slots and returns false on the first entry that does not read.
bool F::readField(Field &field)
{
    switch (field.kind) {
    case Kind::Number:
        // The flag is taken from the radios first, so a left-out number is accepted without
        // reading its text.
        if (fieldbinder::leavesOut(field)) {
            *field.leftOut = m_dialog.radioValue(field.units.first) == field.units.count;
            if (*field.leftOut)
                return true;
        }
        return read(field, *field.value);
    case Kind::Level:
        // The letter changes only after the number reads. It is 'C' when the current state matches
        // whether `other` is 'C': for a CurrentFirstLevel row (other 'V') with radio 2 unchecked,
        // both sides are false, so the letter is 'C'.
        if (!read(field, *field.value))
            return false;
        *field.drive.letter = isCurrent(field) == (field.drive.other == 'C') ? 'C' : 'V';
        return true;
    case Kind::Offset:
        return m_dialog.SaveOffset();
    case Kind::Compensation:
        return m_dialog.SaveSecondValue();
    case Kind::Choice:
        *field.letter = fieldbinder::choiceLetter(field.letters,
                                                  fieldbinder::chosenIndex(m_dialog, field.edit));
        return true;
    // The slot is set to 1 or 0 from the control.
    case Kind::Switch:
        *field.number = fieldbinder::isOn(m_dialog, field.edit) ? 1 : 0;
        return true;
    // The number is rebuilt from zero, so bits at or above count are cleared on every read.
    case Kind::Mask:
        *field.number = 0;
        for (int bit = 0; bit < field.count; ++bit) {
            if (fieldbinder::isOn(m_dialog, field.edit + bit))
                *field.number |= 1 << bit;
        }
        return true;
    case Kind::Limits:
        return field.read(m_dialog);
    case Kind::Terminals:
    case Kind::Held:
        return true;
    }
    return true;
}

bool F::Read()
{
    // Stops at the first failing row, so slots of earlier rows already hold the new values while
    // later rows keep theirs.
    for (Field &field : m_fields) {
        if (!field.readByDialog && !readField(field))
            return false;
    }
    return true;
}

bool F::Read(std::initializer_list<int> edits)
{
    for (int edit : edits) {
        // Reads readByDialog rows too, and throws for an edit no entry row holds.
        if (!readField(find(edit)))
            return false;
    }
    return true;
}

bool F::ReadAndCheck(int edit)
{
    // Check tests the slot value that Read has just set; after a failed read it is not called.
    return Read({edit}) && Check(edit);
}

const F::Field &F::find(int edit) const
{
    // The first entry row with the id wins; rows that are not entries never match, even with the
    // same id.
    for (const Field &field : m_fields) {
        if (field.edit == edit && fieldbinder::isEntry(field))
            return field;
    }
    fieldbinder::unknown(edit);
}

F::Field &F::find(int edit)
{
    for (Field &field : m_fields) {
        if (field.edit == edit && fieldbinder::isEntry(field))
            return field;
    }
    fieldbinder::unknown(edit);
}

char F::Letter(int first) const
{
    // Letter throws both for an unknown edit and for an entry that is not a Choice.
    const Field &field = find(first);
    if (field.kind != Kind::Choice)
        fieldbinder::unknown(first);
    return *field.letter;
}

float F::Value(int edit) const
{
    // Offset and compensation come from the dialog as it is now, while Number and Level return the
    // slot, which is stale until Read or Load.
    const Field &field = find(edit);
    switch (field.kind) {
    case Kind::Offset:
        return field.scale.toStep(m_dialog.OffsetValue());
    case Kind::Compensation:
        return field.scale.toStep(m_dialog.GetSecondValue());
    case Kind::Number:
    case Kind::Level:
        return *field.value;
    default:
        fieldbinder::unknown(edit);
    }
}

bool F::Check(int edit) const
{
    return CheckValue(edit, Value(edit));
}

bool F::Check(std::initializer_list<int> edits) const
{
    for (int edit : edits) {
        if (!Check(edit))
            return false;
    }
    return true;
}

bool F::CheckValue(int edit, double value) const
{
    // The edit is its own focus.
    return CheckValueAt(edit, value, edit);
}

int F::rangePair(const Field &field) const
{
    // A current drive checks against otherPair, and every other state against the row's own pair.
    return isCurrent(field) ? field.drive.otherPair : field.range.pair;
}

int F::otherMessage(const Field &field)
{
    return field.drive.other == 'C' ? IDS_DLG_LEVEL_CURRENT_RANGE : IDS_DLG_LEVEL_VOLTAGE_RANGE;
}

std::string F::unitOf(const Field &field) const
{
    return field.range.unitText ? LoadString(field.range.unitText) : std::string(field.range.unit);
}

bool F::checkRange(const Field &field, double value, float lo, float hi, int focus) const
{
    // Plain rows get the plain check with their own message and no unit; all others switch to the
    // other drive's message while current.
    if (field.range.plain)
        return m_dialog.CheckRangePlain(value, lo, hi, field.range.message, focus);
    return m_dialog.CheckRange(value,
                               lo,
                               hi,
                               isCurrent(field) ? otherMessage(field) : field.range.message,
                               focus,
                               unitOf(field));
}

bool F::CheckValueAt(int edit, double value, int focus) const
{
    const Field &field = find(edit);
    // A negative pair passes unchecked, as for Within rows and rows made with pair -1.
    if (field.range.pair < 0)
        return true;
    const TesterRange &range = m_dialog.TesterPair(rangePair(field));
    return checkRange(field, value, range.min, range.max, focus);
}

bool F::CheckWithin(int edit, double value, float lo, float hi) const
{
    // The caller's bounds replace the tester's, with the same message and focus rules.
    return checkRange(find(edit), value, lo, hi, edit);
}

bool F::CheckBounded(int edit, double value, float by) const
{
    const Field &field = find(edit);
    const TesterRange &range = m_dialog.TesterPair(rangePair(field));
    // The upper bound is the row's bound.highest applied to `by` and the tester maximum, and focus
    // goes to the edit itself.
    return checkRange(field, value, range.min, field.bound.highest(by, range.max), edit);
}

std::string F::Text(int edit) const
{
    const Field &field = find(edit);
    // A factor row rereads the edit unscaled and divides by the factor before formatting, matching
    // read.
    if (field.units.factor != 0.0f)
        return dialogvalues::EngineeringText(m_dialog.ReadScaledValue(edit, -1, 1.0f)
                                             / field.units.factor);
    return m_dialog.ReadScaledEdit(edit, field.units.first, field.units.base);
}

bool F::NonZeroTexts(std::initializer_list<int> edits, std::vector<std::string> &texts) const
{
    // All texts are gathered before any is tested, so `texts` is filled even when the error is
    // shown. The error is shown at most once.
    texts.clear();
    for (int edit : edits)
        texts.push_back(Text(edit));
    // The only engineering text that starts with '0' is zero.
    for (const std::string &text : texts) {
        if (text.empty() || text.front() == '0') {
            m_dialog.ShowError(IDS_WS_VALUES_NEEDED);
            return false;
        }
    }
    return true;
}

bool F::ReadValue(int edit, float &value) const
{
    return read(find(edit), value);
}

bool F::ReadEntry(int edit, int units, float base, float &value) const
{
    // Builds a throwaway Scaled row with pair -1, so any edit can be read with any unit radios
    // whether the binder holds it or not.
    return read(Scaled(edit, value, units, base, -1, 0), value);
}

std::vector<int> F::Controls() const
{
    std::vector<int> ids;
    for (const Field &field : m_fields) {
        if (!fieldbinder::isEntry(field))
            continue;
        // Each entry's edit id comes first, followed by its first unit radio when it has one.
        ids.push_back(field.edit);
        if (field.units.first >= 0)
            ids.push_back(field.units.first);
    }
    return ids;
}

// Unlike find, the loop does not stop, so the last numeric row with the id wins. Choice, Switch
// and Mask rows yield nothing.
std::optional<F::FieldFacts> F::Facts(int edit) const
{
    const Field *field = nullptr;
    for (const Field &row : m_fields) {
        if (row.edit == edit && fieldbinder::isNumeric(row))
            field = &row;
    }
    if (!field)
        return std::nullopt;
    return FactsOf(*field);
}

// Collects help facts for one row: its label, its unit, its value per shown unit (mirroring read's
// scaling), and the tester bounds with the message and texts checkRange would show.
F::FieldFacts F::FactsOf(const Field &row) const
{
    const Field *field = &row;
    const int edit = row.edit;
    FieldFacts facts;
    facts.edit = edit;
    facts.rangeUnit = unitOf(*field);
    const DialogTemplate table = m_dialog.Table();
    const ControlSpec *entry = nullptr;
    // The last table row with the id is taken.
    for (const ControlSpec &row : table) {
        if (row.id == edit)
            entry = &row;
    }
    // The nearest label (or the offset's check box) left of the entry names
    // it; without unit radios, a label right beside it says what it counts
    // in, unless that label names a control right of it (N1 beside N2).
    const auto inRow = [&](const ControlSpec &row) {
        // False while the edit is absent from the table, so the loop below never dereferences a
        // null entry.
        return entry && row.group == entry->group && row.row == entry->row;
    };
    int unitLabel = 0;
    int nameColumn = -1;
    for (const ControlSpec &row : table) {
        const bool label = row.kind == ControlKind::Label || row.kind == ControlKind::Check;
        if (!label || !inRow(row))
            continue;
        // The label with the largest column left of the entry names it.
        if (row.column < entry->column && row.column > nameColumn) {
            facts.label = row.textId;
            nameColumn = row.column;
        } else if (row.column == entry->column + entry->columnSpan) {
            // A label straight after the entry's span counts as its unit only when no non-label
            // control follows it in the row.
            const bool names = std::any_of(table.begin(), table.end(), [&](const ControlSpec &c) {
                return inRow(c) && c.column == row.column + row.columnSpan
                       && c.kind != ControlKind::Label;
            });
            if (!names)
                unitLabel = row.textId;
        }
    }
    // -1 when the row has no unit radios, so the label found beside the entry is used instead.
    const int index = field->units.first >= 0 ? m_dialog.UnitIndex(field->units.first) : -1;
    if (index >= 0) {
        // The run of the unit radios follows its first radio in the table.
        int left = 0;
        for (const ControlSpec &row : table) {
            if (row.id == field->units.first)
                left = row.runLength;
            if (left > 0 && row.kind == ControlKind::Radio) {
                // A radio past the units, such as the left-out radio at index units.count, names
                // no unit.
                const bool unit = field->units.count <= 0 || index < field->units.count;
                if (row.value == index && unit)
                    facts.unit = LoadString(row.textId);
                --left;
            }
        }
    } else if (unitLabel) {
        facts.unit = LoadString(unitLabel);
    }
    if (field->units.factor != 0.0f)
        facts.perUnit = 1.0f / field->units.factor;
    else if (isCurrent(*field) && field->drive.run < 0)
        facts.perUnit = 1e-3f;
    else if (field->kind == Kind::Offset || field->kind == Kind::Compensation)
        facts.perUnit = field->scale.toStep(1.0f);
    else if (index >= 0)
        facts.perUnit = CTesselCommonDialog::ScaleByUnit(field->units.base, index);
    facts.kind = field->kind;
    facts.units = field->units.first;
    facts.trialOnly = field->trialOnly;
    facts.checkedBy = field->checkedBy;
    if (field->within) {
        facts.ranged = true;
        facts.min = field->lo;
        facts.max = field->hi;
        facts.message = IDS_DLG_ENTER_NUMBER_BETWEEN;
        facts.lowText = dialogvalues::MantissaText(field->lo);
        facts.highText = dialogvalues::MantissaText(field->hi);
    } else if (rangePair(*field) >= 0 && m_dialog.document()) {
        // The tester pair is read only when the dialog has a document.
        const TesterRange &tester = m_dialog.TesterPair(rangePair(*field));
        facts.ranged = true;
        facts.min = tester.min;
        facts.max = tester.max;
        // The bounds as checkRange has the message show them.
        const float low = range::ShownMinimum(tester.min);
        const float high = range::ShownMaximum(tester.max);
        if (field->range.plain) {
            facts.message = field->range.message;
            facts.lowText = clocale::format("%g", double(low));
            facts.highText = clocale::format("%g", double(high));
        } else {
            facts.message = isCurrent(*field) ? otherMessage(*field) : field->range.message;
            facts.lowText = dialogvalues::ListingText(low);
            facts.highText = dialogvalues::ListingText(high) + facts.rangeUnit;
        }
        if (field->bound.highest) {
            facts.boundBy = field->bound.by;
            // The bound function and the tester maximum are captured by value, so the closure can
            // outlive the row.
            facts.highestAt = [highest = field->bound.highest, max = tester.max](double value) {
                return double(highest(float(value), max));
            };
        }
    }
    return facts;
}

// Returns the nearest labelled text to the left in the control's row, else the nearest above in
// its column, else its group's caption, and 0 for an id not in the table.
int F::labelOf(int id) const
{
    const DialogTemplate table = m_dialog.Table();
    const ControlSpec *control = nullptr;
    for (const ControlSpec &row : table) {
        if (row.id == id)
            control = &row;
    }
    if (!control)
        return 0;
    // The nearest label left of it in its row, else the nearest above it in
    // its column (a list's heading).
    const ControlSpec *left = nullptr;
    const ControlSpec *above = nullptr;
    for (const ControlSpec &row : table) {
        if (row.kind != ControlKind::Label || row.group != control->group || !row.textId)
            continue;
        if (row.row == control->row && row.column < control->column
            && (!left || row.column > left->column))
            left = &row;
        if (row.column == control->column && row.row < control->row
            && (!above || row.row > above->row))
            above = &row;
    }
    if (left)
        return left->textId;
    if (above)
        return above->textId;
    for (const ControlSpec &row : table) {
        if (row.kind == ControlKind::Group && row.id == control->group)
            return row.textId;
    }
    return 0;
}

// Lists one entry per Terminals row, with a label from labelOf for each of its controls, in the
// order the controls are held.
std::vector<F::TerminalFacts> F::Terminals() const
{
    std::vector<TerminalFacts> rows;
    for (const Field &field : m_fields) {
        if (field.kind != Kind::Terminals)
            continue;
        TerminalFacts facts{.list = field.list, .controls = field.controls, .labels = {}};
        for (int id : field.controls)
            facts.labels.push_back(labelOf(id));
        rows.push_back(std::move(facts));
    }
    return rows;
}
