#pragma once

#include <initializer_list>
#include <string>
#include <vector>

class CTesselCommonDialog;

// The numeric entries of a dialog, each declared once: its edit, its unit
// radios and what the first of them counts in, the member it fills, its
// tester-range pair and its range message. The binder does the load into
// the edits, the read back through the checked unit and the range checks,
// so that a dialog writes by hand only what is its own.
class CFieldBinder
{
public:
    struct Field
    {
        int edit;
        float *value;     // the member, in the step's unit
        int units;        // the first unit radio; -1: a plain number
        float base;       // what the edit counts in on the first radio
        int pair;         // the tester-range pair; -1: checked by hand
        int message;      // the range message (two %s)
        const char *unit; // written after the upper bound ("" when the message has it)
        bool allowNegative;
        // What a new step shows: the unit radio of its 0 (-1: as the value
        // chooses), and whether the entry starts valid.
        int newUnit = -1;
        bool validWhenNew = false;
        // A level that is a current on the unit radio `currentIndex` (in
        // mA, checked against `currentPair`); `drive` holds 'V' or 'C'.
        char *drive = nullptr;
        int currentIndex = -1;
        int currentPair = -1;
        // A voltage shows on the first two radios only (never on the mA one).
        bool voltageRadiosOnly = false;
        // The letter `drive` holds on the radio `currentIndex`: 'C' after
        // voltage radios; 'V' (a voltage in mV, its own range message) after
        // current radios.
        char otherDrive = 'C';
        // The drive is chosen on a radio run of its own: on its radio of
        // value `currentIndex` the plain level is a current in the step's
        // unit, checked against `currentPair`.
        int driveRadios = -1;
        // When not 0: a plain edit that shows the value times this (a bias
        // in mA of a member in A) and reads back the number divided by it.
        float shownFactor = 0.0f;
        // The number read must lie within readLow..readHigh ("Enter a
        // number between ..." otherwise), as a percentage must.
        bool readWithin = false;
        float readLow = 0.0f;
        float readHigh = 0.0f;
        // The range message lists its bounds as plain numbers (counts).
        bool plainRange = false;
        // The dialog keeps the entry's validity itself: no EN_CHANGE rule.
        bool unbound = false;
    };
    // A plain number (no unit radios) in the step's unit.
    static Field Plain(int edit, float &value, int pair, int message, const char *unit = "");
    // A number on unit radios from `units`, the first counting in `base`.
    static Field Scaled(int edit,
                        float &value,
                        int units,
                        float base,
                        int pair,
                        int message,
                        const char *unit = "");

    // The shared rows: level 1054 on mV and V (1075), frequency 1082 on
    // Hz, kHz and MHz (1083).
    static Field VoltageLevel(float &value, int pair);
    static Field Frequency(float &value, int pair);
    // The level 1054 on mV and V (1075) that is a current in mA on the
    // third radio when `currentPair` is not -1; a new step shows 0 on
    // radio `newUnit`.
    static Field DriveLevel(
        float &value, char &drive, int voltagePair, int currentPair, int newUnit);
    // The level 1054 whose voltage shows on mV and V only and whose current
    // is in mA on the third radio of 1075.
    static Field VoltageFirstLevel(float &value, char &drive, int voltagePair, int currentPair);
    // The level 1054 read current-first: a current on uA and mA (1175), a
    // voltage in mV on the third radio; a new step shows 0 on `newUnit`.
    static Field CurrentFirstLevel(
        float &value, char &drive, int currentPair, int voltagePair, int newUnit);
    // A plain level in V, or in A when the drive run from `driveRadios`
    // stands on `currentIndex`; each kind against its pair and message.
    static Field ChosenDriveLevel(int edit,
                                  float &value,
                                  int driveRadios,
                                  int currentIndex,
                                  int voltagePair,
                                  int currentPair);

    // A plain edit showing the value times `factor` (see `shownFactor`).
    static Field Shown(int edit, float &value, float factor, int pair, int message);
    // A plain number read within lo..hi, with no range pair.
    static Field Within(int edit, float &value, float lo, float hi);
    // A count checked against `pair` with a message of plain bounds.
    static Field Count(int edit, float &value, int pair, int message);
    // The same fields with the dialog keeping their validity (`unbound`).
    static std::vector<Field> Unbound(std::vector<Field> fields);

    CFieldBinder(CTesselCommonDialog &dialog, std::vector<Field> fields);
    // The dialog keeps a pointer to its binders.
    CFieldBinder(const CFieldBinder &) = delete;
    CFieldBinder &operator=(const CFieldBinder &) = delete;

    // Each member into its edit (with its unit); every edit starts valid for
    // an existing step and invalid for a new one.
    void Show(bool valid) const;
    // Each edit into its member, in the declared order; false after "Enter
    // a number." at the first that does not parse (its member untouched).
    bool Read() const;
    // The range check of the field of `edit` against its pair; false after
    // its message, with the focus on the edit.
    bool Check(int edit) const;
    // Check of each field of `edits` in that order; false at the first refused.
    bool Check(std::initializer_list<int> edits) const;
    // The same for a value read otherwise (a trial line's text).
    bool CheckValue(int edit, double value) const;
    // The edit's number in the step's unit as engineering text, for an
    // instrument line; an unreadable entry gives "0".
    std::string Text(int edit) const;
    // A value the instrument chose into the field of `edit` (a current when
    // `drive` is 'C').
    void Write(int edit, float value, char drive = 'V') const;
    const std::vector<Field> &Fields() const { return m_fields; }
    // What the range check of the field of `edit` holds it to now: the
    // bounds (the current's pair while its radio is on), the message and
    // the bound texts as that message shows them. `checked` is false for an
    // edit that is no field and a field the dialog checks itself.
    struct Facts
    {
        bool checked = false;
        float low = 0.0f;
        float high = 0.0f;
        int message = 0;
        std::string lowText;
        std::string highText; // the field's unit after it, where it has one
    };
    Facts FactsOf(int edit) const;
    // Every edit and first unit radio of the fields (the controls the
    // dialog's template must have).
    std::vector<int> Controls() const;

    // Read of only the fields of `edits`, in that order (a dialog that
    // reads an entry of its own between them).
    bool Read(std::initializer_list<int> edits) const;
    // The range check of the field of `edit` (its message, unit and focus)
    // against `lo`..`hi` in place of its pair: a bound that depends on
    // another entry, or a range widened.
    bool CheckWithin(int edit, double value, float lo, float hi) const;
    // The range check of the field of `edit` for a value entered elsewhere
    // (an entry of a list), the focus on `focus`.
    bool CheckValueAt(int edit, double value, int focus) const;
    // The number of an entry that is no field (an entry to add to a list)
    // on the unit radios from `units`, the first counting in `base`; false
    // after "Enter a number.".
    bool ReadEntry(int edit, int units, float base, float &value) const;
    // The texts of `edits` for an instrument line (as Text gives them),
    // refused with message 133 when one is 0: a value the instrument is
    // never left to choose. False after the message.
    bool NonZeroTexts(std::initializer_list<int> edits, std::vector<std::string> &texts) const;
    // The field of `edit` read into `value` rather than its member (a trial
    // reads what the entry says without taking it); false after "Enter a
    // number.".
    bool ReadValue(int edit, float &value) const;

private:
    const Field *find(int edit) const;
    void write(const Field &field, float value, char drive) const;
    bool isCurrent(const Field &field) const;
    // The range message of the kind on the radio `currentIndex`.
    static int otherMessage(const Field &field);
    bool readField(const Field &field) const;
    bool checkRange(const Field &field, double value, float lo, float hi, int focus) const;
    // The entry's number into `value`, in the step's unit.
    bool read(const Field &field, float &value) const;
    CTesselCommonDialog &m_dialog;
    std::vector<Field> m_fields;
};
