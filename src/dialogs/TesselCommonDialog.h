#pragma once

#include "DialogValues.h"
#include "FieldBinder.h"
#include "StringArrays.h"
#include "StringIds.h"
#include "TestDialog.h"
#include "TesterLimits.h"

#include <initializer_list>
#include <map>
#include <string>

// The dialogs with numeric entries: values shown as a mantissa with a unit
// radio group (radio i = base x 1000^i), the user offset (check box 1416,
// edit 1529, optional 1417), the load-compensation value (edit 1055), the
// numeric-text rule that sets an entry's validity flag on every change, and
// range checks by the tester's range rule (RangeCheck.h), the one the
// program check after a reopen and before a send applies.
//
// Every range check and message goes through here, so that no dialog
// converts units or formats a range message by hand.
class CTesselCommonDialog : public CTestDialog
{
    Q_OBJECT

public:
    static constexpr int kOffsetCheck = 1416;
    static constexpr int kOffsetEdit = 1529;
    static constexpr int kOffsetCompanion = 1417;
    static constexpr int kSecondValueEdit = 1055;
    static constexpr int kLevelEdit = 1054;
    static constexpr int kLevelCurrentCheck = 1176; // the mA radio of group 1075
    // The mV radio of group 1175; in the voltage and power dialogs the
    // radio that drives a voltage.
    static constexpr int kLevelVoltageCheck = 1177;
    static constexpr int kVoltageUnits = 1075; // mV; V (1076), mA (1176)
    static constexpr int kLevelVolts = 1076;
    // uA; mA (1178), mV (1177); the test current of the breakdown dialogs
    // on uA and mA.
    static constexpr int kCurrentUnits = 1175;
    static constexpr int kCurrentMilliamps = 1178;
    // The test voltage of the withstand, insulation and surge dialogs in
    // 1054: V and kV (10771; 1078 in the surge dialog's own template).
    static constexpr int kTestVoltageUnits = 1077;
    static constexpr int kKilovolts = 10771;
    static constexpr int kFrequencyEdit = 1082;
    static constexpr int kFrequencyUnits = 1083; // Hz, kHz (1084), MHz (1085)
    static constexpr int kFrequencyKilohertz = 1084;
    static constexpr int kFrequencyMegahertz = 1085;
    // A nominal value with its minus and plus tolerances (in % or absolute).
    static constexpr int kNominalEdit = 1303;
    static constexpr int kMinusEdit = 1211;
    static constexpr int kPlusEdit = 1212;

    CTesselCommonDialog(DialogTemplate table, int titleId, QWidget *parent = nullptr);

    // The dialog's entries, declared once in its constructor (Add): the
    // framework loads, shows, reads and stores them around the dialog's
    // own hooks.
    CFieldBinder &Fields() { return m_fields; }
    const CFieldBinder &Fields() const { return m_fields; }
    // What help says of the numeric entry `edit` (CFieldBinder::Facts);
    // none when the dialog has no such entry. A dialog that keeps entries
    // in a binder of its own answers from that one too.
    virtual std::optional<CFieldBinder::FieldFacts> EntryFacts(int edit) const
    {
        return m_fields.Facts(edit);
    }
    // A limit-mode radio of the window and the letter it writes into the
    // program line.
    struct ModeRadio
    {
        int radio;
        char letter;
    };
    // The limit-mode radios the window offers, in the order of its
    // template; none for a window without limit modes.
    virtual std::vector<ModeRadio> LimitModeRadios() const { return {}; }
    // A rule OK holds two entries to together: the value of `numerator`
    // divided by that of `denominator` must lie within the tester-range
    // pair `pair`, else OK shows `message` (the bounds as its two %s) with
    // the focus on `numerator`. `choice` is the radio under which the rule
    // applies (a limit type), 0 where it always does.
    struct QuotientRule
    {
        int numerator = 0;
        int denominator = 0;
        int pair = -1;
        int message = 0;
        int choice = 0;
    };
    // The rules on two entries together that the window's OK applies, as
    // its check takes them; none for most windows.
    virtual std::vector<QuotientRule> QuotientRules() const { return {}; }

    // --- User offset (shown in the dialog's unit: step value x scale) -----
    // A dialog declares it as a row (CFieldBinder::Offset); these are the
    // row's exchange.
    // Check box 1416 and edit 1529 as the step says (its offset x scale).
    void InitOffsetFromTest(float scale, const CTestObject &step);
    void OnOffsetCheck();
    // Reads edit 1529 while the offset is on; false (message, focus) when it
    // does not parse.
    bool SaveOffset();
    // The entry, 0 while the offset is off.
    float OffsetValue() const { return m_bOffsetOn ? m_fOffset : 0.0f; }
    char OffsetFlagChar() const { return m_bOffsetOn ? 'A' : 'N'; }

    // --- Load compensation (edit 1055), a row (CFieldBinder::Compensation) -
    // The step's value x scale into edit 1055, and back (an empty edit
    // gives 0).
    void SetSecondValue(float scale, const CTestObject &step);
    bool SaveSecondValue();
    float GetSecondValue() const { return m_fSecondValue; }
    // CheckRange with message 338 on edit 1055: true when it accepts.
    bool CheckSecondValue(float value, float lo, float hi, const std::string &unit);

    // --- Units ---------------------------------------------------------------
    static float ScaleByUnit(float base, int index)
    {
        return dialogvalues::ScaleByUnit(base, index);
    }
    // The mantissa and radio index of `value` for the radio group that
    // starts at `firstRadioId` (index -1 when the dialog has no such group).
    dialogvalues::UnitValue SplitValueToUnit(float value, int firstRadioId, float base) const;
    // Shows a base-unit value: mantissa in the edit, its unit radio checked;
    // without a group (-1) the edit shows value / base.
    void WriteScaledToEdit(float value, int editId, int firstRadioId, float base);
    // The edit's number x the checked unit as engineering text (instrument
    // lines); an unreadable entry counts as 0. No group (firstRadioId 0 or
    // -1): the number x base, as WriteScaledToEdit shows it.
    std::string ReadScaledEdit(int editId, int firstRadioId, float base) const;
    // The same as a value in base units (dialogvalues::ScaledValue: a bound
    // typed in any unit gives the float of the bound).
    float ReadScaledValue(int editId, int firstRadioId, float base) const;
    // The checked radio's index of a unit group (0 when none is checked, or
    // for an entry without one: -1).
    int UnitIndex(int firstRadioId) const;
    // Shows a level in edit 1054 on its group, whose first two radios are
    // one kind from `base` and whose third is the other kind in thousandths
    // (mA after mV and V, mV after uA and mA): `otherKind` puts value x 1000
    // on the third radio.
    void WriteLevel(float value, bool otherKind, int firstRadioId, float base);
    // How a trial line carries the level (1054) and the frequency (1082,
    // group 1083 from Hz): the level's group, the tester's ranges, and
    // what a zero frequency may be.
    struct TrialSignal
    {
        bool currentFirst = false; // group 1175 (uA, mA, mV), not 1075 (mV, V, mA)
        TesterRange voltage{};
        TesterRange current{};
        TesterRange frequency{};
        // A zero frequency goes as "*" along with a "*" level; otherwise,
        // and always when this is false, `zeroFrequencyMessage` refuses it.
        bool autoFrequency = true;
        int zeroFrequencyMessage = IDS_DLG_FREQUENCY_NEEDED;
        // The "*" fields are settled before the level is checked.
        bool autoFirst = false;
        // The control focused after `zeroFrequencyMessage` (-1: none).
        int zeroFrequencyFocus = -1;
    };
    // The level and frequency texts of a trial line and the level's kind,
    // "*" where the instrument is to choose (a zero entry); false after the
    // message of an entry refused.
    bool ReadTrialSignal(const TrialSignal &signal,
                         char &kind,
                         std::string &level,
                         std::string &frequency);
    // Level entry 1054: kind 'C' (current, entry / 1000 in A) when 1176 is
    // checked, else 'V' (group 1075 from 1e-3 V); and the mirror image.
    void ReadLevelVoltageFirst(std::string &text, char &kind) const;
    void ReadLevelCurrentFirst(std::string &text, char &kind) const;

    // --- Entries ---------------------------------------------------------------
    // The EN_CHANGE rule: every change of the edit's text sets its validity
    // flag by IsNumericText and updates OK.
    void BindNumeric(int editId, bool allowNegative);
    bool IsFieldValid(int editId) const;
    void SetFieldValid(int editId, bool valid);
    // The edit's number (DDX): false after "Enter a number." with the focus
    // on the edit when it does not parse.
    bool ReadNumber(int editId, float &out);
    // The same as typed, before any rounding to a float.
    bool ReadNumber(int editId, double &out);
    // The same, and the number must lie in lo..hi as the program file holds
    // it, a percent text (the percentage tolerances' rule,
    // range::PercentInBounds), else "Enter a number between lo and hi.".
    bool ReadNumberInRange(int editId, float lo, float hi, float &out);
    void WriteNumber(int editId, float value);

    static bool IsNumericText(std::string_view text, bool allowNegative)
    {
        return dialogvalues::IsNumericText(text, allowNegative);
    }
    static bool ParseNumber(std::string_view text, double &out)
    {
        return dialogvalues::ParseNumber(text, out);
    }

    // True when the value lies in lo..hi by the tester's range rule
    // (range::InBounds); otherwise false after the range message (the text
    // of `messageId` with the listing texts of lo and hi, `unit` right after
    // hi), the control focused.
    bool CheckRange(double value,
                    float lo,
                    float hi,
                    int messageId,
                    int controlId,
                    const std::string &unit = {});
    // The same with the bounds shown as plain numbers.
    bool CheckRangePlain(double value, float lo, float hi, int messageId, int controlId);

    // Gives the entries of `ids` that the dialog has room for a value where
    // long labels in their frame squeeze them.
    void WidenEntries(std::initializer_list<int> ids);

    // Turns-ratio helpers (see dialogvalues).
    static void FitIntegerRatio(float &n, float &d, float ratio)
    {
        dialogvalues::FitIntegerRatio(n, d, ratio);
    }
    static float SmallestIntegerRatio(float a, float b)
    {
        return dialogvalues::SmallestIntegerRatio(a, b);
    }
    static void RoundClamp99999(float &value) { dialogvalues::RoundClamp99999(value); }
    static void CopyStringArray(CStringArray &destination, const CStringArray &source)
    {
        destination = source;
    }

protected:
    bool isInputComplete() const override;
    void loadFields() override;
    void showFields() override;
    bool readFields() override;
    void storeFields(CTestObject &step) override;
    // A numeric entry says its range and unit (EntryFacts), its unit radios
    // that they choose the unit; the user offset and the load compensation,
    // checked against the others, that they are numbers.
    QString controlHelp(int id, const QWidget *control) const override;

    CFieldBinder m_fields{*this};

private:
    // A level group of edit 1054: its first two radios are `kind` from
    // `base`, the third (`otherRadio`) is `otherKind` in thousandths.
    struct LevelGroup
    {
        int otherRadio;
        char otherKind;
        char kind;
        int units;
        float base;
    };
    void readLevel(const LevelGroup &group, std::string &text, char &kind) const;

    void showOffset();
    void enableOffsetCompanion();

    float m_fOffset = 0.0f;
    bool m_bOffsetOn = false;
    float m_fSecondValue = 0.0f;
    std::map<int, bool> m_valid;
};
