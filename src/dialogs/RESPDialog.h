#pragma once

#include "CmTrDialog.h"
#include "FieldBinder.h"
#include "RESPTestObject.h"
#include "StepDialog.h"
#include "StringIds.h"
#include "TesterLimits.h"

class QListWidget;

// The parameter dialog of the RESP step (template 313): a voltage signal at
// a frequency and at a list of up to 20 further frequencies between an input
// and an output pair, judged by a lower and an upper limit in dB. The list
// stays in ascending order without repeats.
class CRESPDialog : public CStepDialog<CCmTrDialog, CRESPTestObject>
{
    Q_OBJECT

public:
    static constexpr int kList = 1483;
    static constexpr int kAddEdit = 1484;
    static constexpr int kAddUnits = 1086; // Hz, kHz (1087), MHz (1088)
    static constexpr int kAddKilohertz = 1087;
    static constexpr int kAddMegahertz = 1088;
    static constexpr int kInputHigh = 1439;
    static constexpr int kInputLow = 1440;
    static constexpr int kOutputHigh = 1441;
    static constexpr int kOutputLow = 1442;
    static constexpr int kAddButton = 4;
    static constexpr int kDeleteButton = 1213;
    static constexpr int kLowerEdit = 1482;
    static constexpr int kUpperEdit = 1210;
    static constexpr int kMaxEntries = 20;

    explicit CRESPDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

    void OnAddFrequency();
    void OnDeleteFrequency();
    // The frequency an entry stands for: its text without "Hz", read back.
    float GetListFrequency(int index) const;
    // The entry text of a frequency.
    static std::string EntryText(float frequency);
    // The frequency the entry text `entry` stands for, and the one a
    // frequency's entry would stand for: its five digits.
    static float EntryFrequency(std::string entry);
    static float ListedFrequency(float frequency);
    // Whether the list holds the frequency, as its entry would stand for it.
    bool IsListed(float frequency) const;

protected:
    const char *acceptedKeyword() const override { return "RESP"; }
    void loadFromStep() override;
    void toControls() override;
    bool fromControls() override;
    bool checkValues() override;
    void storeToStep() override;
    bool isInputComplete() const override;

private:
    // OK with a frequency in "Frequency to add" that the list does not hold
    // and has room for: asks whether to add it first (Yes adds it, No stores
    // the step without it); one the window refuses gets the range message
    // instead. False when the window stays open (Cancel, the range message).
    bool offerTypedFrequency();
    const TesterRange &pair(int offset) const;
    QListWidget *list() const;
    // Level, frequency, the frequency to add, the two limits in dB and the
    // offset.
    static std::vector<CFieldBinder::Field> fields();

    using Frequencies = decltype(CRESPTestObject::m_afFrequencyList);
    // The further frequencies as the step holds them: loaded, and on OK
    // read from the list.
    Frequencies m_frequencies{};
    bool m_bListFilled = false;
    CStringArray m_loadedEntries;
};
