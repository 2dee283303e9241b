#pragma once

#include "DialogValues.h"
#include "StringArrays.h"
#include "TestObject.h"

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class CTesselCommonDialog;

// The entries of a dialog, each declared once as a row: what it is (its
// kind), its control, where its value lives, its unit and its range. The
// framework loads every row from an existing step, shows it, reads it back
// on OK and stores it into the step (CTesselCommonDialog); the dialog checks
// the rows in its own order (Check) and writes by hand only what is its own.
//
// An id the binder does not hold is a slip of the dialog's code, never an
// answer: every call that names one throws std::logic_error rather than
// pass a check or give a value for an instrument line.
class CFieldBinder
{
public:
    // A step of class `Step`: a row names a field of one step class, and
    // the dialog opens only steps of its classes.
    template<class Step>
    static Step &StepOf(CTestObject &step)
    {
        auto *own = dynamic_cast<Step *>(&step);
        if (!own)
            throw std::logic_error("a row names a field of another step class");
        return *own;
    }

    // Where a row's value lives: a field of the step, which the binder loads
    // and stores and keeps in between; a member of the dialog that holds a
    // field of the step, loaded and stored the same way, where the dialog
    // works on the value itself; or a member alone, a value of the dialog's
    // own that no step field holds.
    template<class T>
    class Slot
    {
    public:
        using Field = std::function<T &(CTestObject &)>;

        Slot() = default;
        Slot(T &member)
            : m_member(&member)
        {}
        Slot(Field field, T initial = T())
            : m_field(std::move(field))
            , m_staged(std::move(initial))
        {}
        // The field of a step of class `Step`; `initial` is what a new
        // step shows.
        template<class Step>
        Slot(T Step::*field, T initial = T())
            : Slot(reach(field), std::move(initial))
        {}
        // Element `index` of the array field `array` of a step of class
        // `Step` (an output of OUT).
        template<class Step, std::size_t N>
        Slot(T (Step::*array)[N], std::size_t index, T initial = T())
            : Slot([array,
                    index](CTestObject &step) -> T & { return (StepOf<Step>(step).*array)[index]; },
                   std::move(initial))
        {}
        // A member the dialog works on that holds the field of a step of
        // class `Step` while the dialog is open: loaded from it and stored
        // into it as the field is (what a new step shows is the member's
        // own value).
        template<class Step>
        Slot(T &member, T Step::*field)
            : m_member(&member)
            , m_field(reach(field))
        {}

        T &operator*() { return m_member ? *m_member : m_staged; }
        const T &operator*() const { return m_member ? *m_member : m_staged; }
        void Load(CTestObject &step)
        {
            if (m_field)
                **this = m_field(step);
        }
        void Store(CTestObject &step) const
        {
            if (m_field)
                m_field(step) = **this;
        }
        // Whether the slot is bound to a member or to a step's field (a
        // row's optional slot is not).
        explicit operator bool() const { return m_member || m_field; }

    private:
        template<class Step>
        static Field reach(T Step::*field)
        {
            return [field](CTestObject &step) -> T & { return StepOf<Step>(step).*field; };
        }

        T *m_member = nullptr;
        Field m_field;
        T m_staged{};
    };

    // A field that steps of several classes keep each under a name of its
    // own (the level of a drive-level step and of an impedance step): in a
    // step, the field of the first of their classes it is of.
    template<class T, class... Steps>
    static typename Slot<T>::Field OneOf(T Steps::*...fields)
    {
        return [fields...](CTestObject &step) -> T & {
            T *found = nullptr;
            ((found = found ? found : fieldIn(step, fields)), ...);
            if (!found)
                throw std::logic_error("a row names a field of another step class");
            return *found;
        };
    }

    // Where a terminal name of a row lives in the step: read by `get` and
    // written by `set`. A member of the step's class, an element of an
    // array member, what a function of the step reaches (Reach), or a
    // reading and a writing of the dialog's own (a balance group's list);
    // none (no `get`) where the row's control names nothing in the step.
    struct TerminalName
    {
        using Get = std::function<std::string(CTestObject &)>;
        using Set = std::function<void(CTestObject &, const std::string &)>;
        Get get;
        Set set;

        TerminalName() = default;
        TerminalName(Get read, Set write)
            : get(std::move(read))
            , set(std::move(write))
        {}
        template<class Step>
        TerminalName(std::string Step::*member)
            : TerminalName(
                Reach<Step>([member](Step &step) -> std::string & { return step.*member; }))
        {}
        template<class Step, std::size_t N>
        TerminalName(std::array<std::string, N> Step::*names, std::size_t index)
            : TerminalName(Reach<Step>(
                [names, index](Step &step) -> std::string & { return (step.*names).at(index); }))
        {}
        // The name `reach` finds in a step of class `Step`.
        template<class Step>
        static TerminalName Reach(std::function<std::string &(Step &)> reach)
        {
            return {[reach](CTestObject &step) { return reach(StepOf<Step>(step)); },
                    [reach](CTestObject &step, const std::string &name) {
                        reach(StepOf<Step>(step)) = name;
                    }};
        }
        explicit operator bool() const { return bool(get); }
    };

    enum class Kind {
        Number,       // a value in the step's unit, plain or on unit radios
        Level,        // a level that is a voltage or a current
        Offset,       // the user offset: check box 1416 and edit 1529
        Compensation, // the load compensation in edit 1055 (empty reads as 0)
        Choice,       // a radio run standing for letters of the step (the speed)
        Terminals,    // terminal pairs or lists (CCmTrDialog::PairField, ListField)
        Limits,       // the limit block (CCmTrLmDialog::LimitsField)
        Held,         // a value the dialog shows and reads in controls of its own
        Switch,       // an on/off control standing for a number, 1 on and 0 off
        Mask,         // check boxes standing for the bits of a number
    };

    // The range a row is checked against: a tester-range pair and its
    // message (two %s), the unit written after the upper bound (`unit`, or
    // the pack text `unitText`), and whether the message lists the bounds
    // as plain numbers (counts).
    struct Range
    {
        int pair = -1; // -1: no pair (bounds of the dialog's own, or none)
        int message = 0;
        const char *unit = "";
        int unitText = 0;
        bool plain = false;
    };

    // How an entry shows its value: on the unit radios from `first`, the
    // first counting in `base` (-1: a plain number in the step's unit), or
    // as the value times `factor` (a bias in mA of a step in A).
    struct Units
    {
        int first = -1;
        float base = 1.0f;
        float factor = 0.0f; // 0: no factor
        // How many radios of the run are units; those after them choose
        // something else (no second level, an automatic one). 0: all.
        int count = 0;
    };

    // What the radios of a Choice run stand for: radio i for letters[i]; a
    // letter not among them loads as, and an unchecked run reads as, the
    // radio of value `otherIndex`.
    struct Letters
    {
        const char *letters = "";
        int otherIndex = 0;
    };

    // What a level is besides a voltage: on the radio of value `otherIndex`
    // (of its unit run, or of the drive run `run`) it is the `other` kind,
    // 'C' a current in mA after voltage radios, 'V' a voltage in mV after
    // current radios, checked against `otherPair`. `firstTwo`: the kind of
    // the first radio shows on the first two radios only.
    struct Drive
    {
        Slot<char> letter;
        // What a stored letter other than 'V' and 'C' counts as.
        char unknownAs = 'C';
        int otherIndex = -1;
        int otherPair = -1;
        char other = 'C';
        bool firstTwo = false;
        int run = -1; // the drive's own radio run; -1: the unit radios
    };

    // Offset and load compensation: the edit shows the step's value times
    // `shown`; the step gets the entry times `perShown`, or divided by
    // `shown` when that is 0.
    struct Scale
    {
        float shown = 1.0f;
        float perShown = 0.0f;
        float toStep(float entry) const
        {
            return perShown != 0.0f ? dialogvalues::ScaledValue(entry, perShown)
                                    : float(double(entry) / double(shown));
        }
    };

    // An upper bound that entry `by` moves: the highest value (in the
    // step's unit) for that entry's value (in its step's unit), given the
    // upper bound of the row's pair.
    struct Bound
    {
        int by = 0;
        std::function<float(float value, float max)> highest;
    };

    struct Field
    {
        Kind kind = Kind::Number;
        int edit = 0; // the entry; Choice: the first radio; Terminals: 0
        Slot<float> value;
        Units units;
        // Number: whether the step leaves the number out, on the radio
        // right after the units (TRL's automatic second level). While that
        // radio is checked the entry is not read and the step keeps the
        // number it has. Bound to nothing: the row has no such radio.
        Slot<bool> leftOut;
        Range range;
        bool allowNegative = false;
        // What a new step shows: the unit radio of its 0 (-1: as the value
        // chooses), and whether the entry starts valid.
        int newUnit = -1;
        bool validWhenNew = false;
        // The number read must lie within lo..hi ("Enter a number between
        // ..." otherwise), as a percentage must.
        bool within = false;
        float lo = 0.0f;
        float hi = 0.0f;
        // The dialog keeps the entry's validity itself: no EN_CHANGE rule.
        bool unbound = false;
        // The dialog reads the row in its fromControls, after an entry of
        // its own (the framework's read passes over it).
        bool readByDialog = false;
        // OK takes any number: only a trial measurement holds the entry to
        // its range (TrialChecked).
        bool trialOnly = false;
        // OK takes any number: the dialog's button of this id holds the
        // entry to its range when it takes the entry's value (RESP's Add).
        int checkedBy = 0;
        Drive drive; // Level
        // An upper bound that another entry moves (CheckBounded).
        Bound bound;
        Scale scale;       // Offset, Compensation
        Slot<char> letter; // Choice: the step's letter
        Letters letters;   // Choice
        Slot<int> number;  // Switch, Mask: the step's number
        int count = 0;     // Mask: the check boxes from `edit`, bit 0 first
        // Terminals: the dialog's controls the row fills (a pair's combos,
        // a list's boxes), and whether they are a list; help names them.
        std::vector<int> controls;
        bool list = false;
        // Terminals: the names between the step and the dialog's terminal
        // controls; Limits: the block into the step (store); Held: the
        // step's field into the dialog's member, and back.
        std::function<void(CTesselCommonDialog &, CTestObject &)> load;
        std::function<void(const CTesselCommonDialog &, CTestObject &)> store;
        // Limits: the step's block into its entries, and the entries read.
        std::function<void(CTesselCommonDialog &)> show;
        std::function<bool(CTesselCommonDialog &)> read;
    };

    // --- Rows -------------------------------------------------------------
    // A plain number (no unit radios) in the step's unit.
    static Field Plain(int edit, Slot<float> value, int pair, int message, const char *unit = "");
    // A number on unit radios from `units`, the first counting in `base`.
    static Field Scaled(int edit,
                        Slot<float> value,
                        int units,
                        float base,
                        int pair,
                        int message,
                        const char *unit = "");
    // The shared rows: level 1054 on mV and V (1075), frequency 1082 on
    // Hz, kHz and MHz (1083).
    static Field VoltageLevel(Slot<float> value, int pair);
    static Field Frequency(Slot<float> value, int pair);
    // The level 1054 on mV and V (1075) that is a current in mA on the
    // third radio when `currentPair` is not -1; a new step shows 0 on
    // radio `newUnit`.
    static Field DriveLevel(
        Slot<float> value, Slot<char> drive, int voltagePair, int currentPair, int newUnit);
    // The level 1054 whose voltage shows on mV and V only and whose current
    // is in mA on the third radio of 1075.
    static Field VoltageFirstLevel(Slot<float> value,
                                   Slot<char> drive,
                                   int voltagePair,
                                   int currentPair);
    // The level 1054 read current-first: a current on uA and mA (1175), a
    // voltage in mV on the third radio; a new step shows 0 on `newUnit`.
    static Field CurrentFirstLevel(
        Slot<float> value, Slot<char> drive, int currentPair, int voltagePair, int newUnit);
    // A plain level in V, or in A when the drive run from `driveRadios`
    // stands on `currentIndex`; each kind against its pair and message.
    static Field ChosenDriveLevel(int edit,
                                  Slot<float> value,
                                  int driveRadios,
                                  int currentIndex,
                                  int voltagePair,
                                  int currentPair);
    // A plain edit showing the value times `factor` (a bias in mA).
    static Field Shown(int edit, Slot<float> value, float factor, int pair, int message);
    // A percentage tolerance read within lo..hi (ReadNumberInRange), with no
    // range pair; it is as valid as the text it shows.
    static Field Within(int edit, Slot<float> value, float lo, float hi);
    // A count checked against `pair` with a message of plain bounds.
    static Field Count(int edit, Slot<float> value, int pair, int message);
    // The user offset, shown as the step's offset x `scale.shown`, checked
    // in the step's unit against `pair` with message 244 and `unit` (or
    // the pack text `unitText`) after the upper bound.
    static Field Offset(Scale scale, int pair, const char *unit, int unitText = 0);
    // The load compensation in edit 1055, shown as the step's value x
    // `scale.shown`, checked in the step's unit against `pair` with message
    // 338 and `unit` after the upper bound.
    static Field Compensation(Scale scale, int pair, const char *unit);
    // The radio run from `first` and the step's letter it stands for
    // (`letters`); or the check box `first`, unchecked for the first letter
    // and checked for the second (LLU's second pair).
    static Field Choice(int first, Slot<char> letter, Letters letters);
    // A value the dialog holds in a member of its own and shows, reads or
    // works out itself (a list, the bins of BIN, R2's ratio): the
    // framework loads the member from the step's field the slot names and
    // stores it back, nothing more.
    template<class T>
    static Field Held(Slot<T> value)
    {
        auto slot = std::make_shared<Slot<T>>(std::move(value));
        Field field;
        field.kind = Kind::Held;
        field.unbound = true;
        field.load = [slot](CTesselCommonDialog &, CTestObject &step) { slot->Load(step); };
        field.store = [slot](const CTesselCommonDialog &, CTestObject &step) { slot->Store(step); };
        return field;
    }
    // The on/off control `control` - a check box, or a radio run whose
    // radio of value 1 is on - standing for a number of the step, 1 on and
    // 0 off; another number loads as on.
    static Field Switch(int control, Slot<int> number);
    // The `count` check boxes from `first` standing for bits 0, 1, ... of
    // a number of the step; what OK stores is those bits alone.
    static Field Mask(int first, int count, Slot<int> number);
    // The speed radios and the step's letter ('S', 'M', 'L'; another loads
    // as 'M').
    static Field Speed(Slot<char> letter);

    // The same fields with the dialog keeping their validity (`unbound`).
    static std::vector<Field> Unbound(std::vector<Field> fields);
    // The field read by the dialog itself (`readByDialog`).
    static Field ReadByDialog(Field field);
    // The field whose range only a trial measurement checks (`trialOnly`).
    static Field TrialChecked(Field field);
    // The fields read by the dialog itself, in the order it reads them.
    static std::vector<Field> ReadByDialog(std::vector<Field> fields);

    // --- The binder -------------------------------------------------------
    // A binder of `dialog` that holds no row yet (Add gives them).
    explicit CFieldBinder(CTesselCommonDialog &dialog);
    CFieldBinder(CTesselCommonDialog &dialog, std::vector<Field> fields);
    CFieldBinder(const CFieldBinder &) = delete;
    CFieldBinder &operator=(const CFieldBinder &) = delete;

    // Appends rows; each entry with a number gets the EN_CHANGE rule
    // (BindNumeric) unless it is unbound.
    void Add(std::vector<Field> fields);

    // The step's fields into the rows (an existing step).
    void Load(CTestObject &step);
    // Each row into its controls; every entry starts valid for an existing
    // step and invalid for a new one (as it declares).
    void Show(bool valid);
    // Each control into its row, in the declared order, passing over the
    // rows the dialog reads itself; false after "Enter a number." at the
    // first entry that does not parse (its value untouched).
    bool Read();
    // Read of only the rows of `edits`, in that order.
    bool Read(std::initializer_list<int> edits);
    // Read of the row of `edit`, then its check: what a trial takes from an
    // entry it does not send (the offset). False after the message.
    bool ReadAndCheck(int edit);
    // The rows into the step's fields.
    void Store(CTestObject &step) const;

    // The range check of the row of `edit` against its pair (a row without
    // one passes); false after its message, with the focus on the edit.
    bool Check(int edit) const;
    // Check of each row of `edits` in that order; false at the first refused.
    bool Check(std::initializer_list<int> edits) const;
    // The same for a value read otherwise (a trial line's text).
    bool CheckValue(int edit, double value) const;
    // The range check of the row of `edit` for a value entered elsewhere
    // (an entry of a list), the focus on `focus`.
    bool CheckValueAt(int edit, double value, int focus) const;
    // The range check of the row of `edit` (its message, unit and focus)
    // against `lo`..`hi` in place of its pair.
    bool CheckWithin(int edit, double value, float lo, float hi) const;
    // The range check of the row of `edit` with the upper bound its `bound`
    // gives while the entry that moves it holds `by`.
    bool CheckBounded(int edit, double value, float by) const;

    // The row's value in the step's unit (the offset: 0 while it is off).
    float Value(int edit) const;
    // The letter of the Choice row of the run from `first`, as loaded from
    // the step or read from the run.
    char Letter(int first) const;
    // The edit's number in the step's unit as engineering text, for an
    // instrument line; an entry that does not parse gives "0".
    std::string Text(int edit) const;
    // The texts of `edits` for an instrument line (as Text gives them),
    // refused with message 133 when one is 0: a value the instrument is
    // never left to choose. False after the message.
    bool NonZeroTexts(std::initializer_list<int> edits, std::vector<std::string> &texts) const;
    // A value the instrument chose into the row of `edit` (a current when
    // `drive` is 'C').
    void Write(int edit, float value, char drive = 'V') const;
    // The row of `edit` read into `value` rather than into the row (a
    // trial reads what the entry says without taking it); false after
    // "Enter a number.".
    bool ReadValue(int edit, float &value) const;
    // The number of an entry that is no row (an entry to add to a list) on
    // the unit radios from `units`, the first counting in `base`; false
    // after "Enter a number.".
    bool ReadEntry(int edit, int units, float base, float &value) const;

    const std::vector<Field> &Fields() const { return m_fields; }
    // Every entry and first unit radio of the rows (the controls the
    // dialog's template must have).
    std::vector<int> Controls() const;

    // What a numeric entry is, for help on it (F1, a hint line). All as
    // the dialog stands now: `unit` is the text of the checked unit radio
    // (or of the unit label right of the entry; "" when it has none) and
    // `perUnit` what one of it is in the step's unit (0.001 for mV of a
    // step in V); `min`..`max` the range its check holds it to, in the
    // step's unit (a level's of its kind; `ranged` false when it has none
    // or no step is open), and `rangeUnit` what the range message writes
    // after the upper bound; `digits` the significant digits it shows.
    // `message` is the range message of the check as it stands (a level's
    // of its kind) and `lowText`/`highText` the bounds as that message
    // shows them, `rangeUnit` after the upper one; `units` the first of the
    // entry's unit radios (-1: none).
    struct FieldFacts
    {
        int edit = 0;
        Kind kind = Kind::Number;
        int label = 0; // pack text id of the label left of the entry; 0: none
        std::string unit;
        int units = -1;
        float perUnit = 1.0f;
        bool ranged = false;
        double min = 0.0;
        double max = 0.0;
        int message = 0;
        std::string lowText;
        std::string highText;
        std::string rangeUnit;
        int digits = 5;
        // A percentage tolerance of the nominal (the limit block's mode P).
        bool tolerance = false;
        // The nominal of mode P: its check also holds the nominal less and
        // plus its tolerances within `min`..`max`.
        bool nominalRule = false;
        // OK takes any number; `min`..`max` hold only for a trial
        // measurement.
        bool trialOnly = false;
        // The button whose press holds the entry to `min`..`max`, where OK
        // does not; 0: OK does.
        int checkedBy = 0;
        // An upper bound that entry `boundBy` moves: the highest value for
        // that entry's value, both in their steps' units.
        int boundBy = 0;
        std::function<double(double)> highestAt;
    };
    // The facts of the numeric entry `edit`; none when the dialog has no
    // such entry (a query, unlike Check: help asks of any control).
    std::optional<FieldFacts> Facts(int edit) const;
    // The facts of `field`, a row of the dialog's or one that describes an
    // entry the dialog keeps itself (the limit block's).
    FieldFacts FactsOf(const Field &field) const;

    // What help says of a row of terminals: the controls it fills - a
    // pair's combos (the first, then the second), a list's available and
    // selected boxes - and the pack text that names each: the label left
    // of it, else the one above it, else its frame's title (0: none).
    struct TerminalFacts
    {
        bool list = false;
        std::vector<int> controls;
        std::vector<int> labels;
    };
    // The rows of terminals in the order the dialog declares them.
    std::vector<TerminalFacts> Terminals() const;

private:
    template<class T, class Step>
    static T *fieldIn(CTestObject &step, T Step::*field)
    {
        auto *own = dynamic_cast<Step *>(&step);
        return own ? &(own->*field) : nullptr;
    }
    const Field &find(int edit) const;
    Field &find(int edit);
    void write(const Field &field, float value, char drive) const;
    bool isCurrent(const Field &field) const;
    // The range message of the kind on the radio `otherIndex`.
    static int otherMessage(const Field &field);
    bool readField(Field &field);
    bool checkRange(const Field &field, double value, float lo, float hi, int focus) const;
    // The tester range of the row as it stands (a level's of its kind).
    int rangePair(const Field &field) const;
    // The entry's number into `value`, in the step's unit.
    bool read(const Field &field, float &value) const;
    std::string unitOf(const Field &field) const;
    // The pack text that names the control `id` (TerminalFacts).
    int labelOf(int id) const;
    CTesselCommonDialog &m_dialog;
    std::vector<Field> m_fields;
};
