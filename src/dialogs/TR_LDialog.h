#pragma once

#include "CmTrDialog.h"
#include "FieldBinder.h"
#include "RatioLimits.h"
#include "StringIds.h"
#include "TemplateRows.h"
#include "TesterLimits.h"

#include <initializer_list>
#include <string>

// The common base of the turns-ratio dialogs TR and TRL: level 1054 (mV, V)
// and frequency 1082 (Hz, kHz, MHz), polarity 1102 (+, -, X), speed 1031,
// the limit type P (ratio N1:N2 with percentages) or T (turns with
// tolerances in turns) with the conversion between them, the validity of
// every entry and the common OK check; its rows name the fields of the
// ratio step they fill. The members add their terminal pairs, their own
// values, the step's keyword and the trial measurement.
class CTR_LDialog : public CCmTrDialog
{
    Q_OBJECT

public:
    static constexpr int kTypeRatio = 1263;
    static constexpr int kTypeTurns = 1273;
    // The limit types' letters in the program line.
    static constexpr char kRatioLetter = 'P';
    static constexpr char kTurnsLetter = 'T';
    static constexpr int kN1 = 1095;
    static constexpr int kN2 = 1091;
    static constexpr int kMinus = 1096;
    static constexpr int kPlus = 1092;
    static constexpr int kTurns1 = 1281;
    static constexpr int kTolerance1 = 1279;
    static constexpr int kTurns2 = 1210;
    static constexpr int kTolerance2 = 1280;

    // The ranges of the step type, from its stretch of the tester's table.
    struct Ranges
    {
        TesterRange level;
        TesterRange frequency;
        TesterRange turns;
        TesterRange ratioNumber;
        TesterRange turnsTolerance;
        TesterRange offset;
    };

    // `firstPair` starts the step type's stretch of the tester's table;
    // the offset pair lies `offsetPosition` pairs further.
    CTR_LDialog(DialogTemplate table,
                int titleId,
                std::span<const PairIds> pairs,
                int firstPair,
                int offsetPosition,
                QWidget *parent = nullptr);

    // Switches the limit type (ratiolimits::kRatio or kTurns), converting
    // the values of the type left.
    void SetLimitType(int type);
    int LimitType() const { return m_nLimitType; }
    ratiolimits::Values LimitValues() const { return m_values; }
    void OnMeasure() override = 0;

    std::vector<ModeRadio> LimitModeRadios() const override
    {
        return {{kTypeRatio, kRatioLetter}, {kTypeTurns, kTurnsLetter}};
    }

    std::optional<CFieldBinder::FieldFacts> EntryFacts(int edit) const override
    {
        // Both limit types' entries answer, whichever type is chosen.
        for (const CFieldBinder *fields : {&m_fields, &m_ratioFields, &m_turnsFields}) {
            if (auto facts = fields->Facts(edit))
                return facts;
        }
        return std::nullopt;
    }

protected:
    bool isInputComplete() const override;
    void finishOpen() override;

    // The ranges of the step type's stretch, loaded when the dialog opens.
    Ranges LoadTesterRanges() const;

    // The common part of the exchange (the ratio dialogs' own follows it):
    // the limit type and the values of that type.
    void loadFromStep() override;
    void toControls() override;
    bool fromControls() override;
    void storeToStep() override;
    // The common OK checks: level, frequency, offset, the limits of the type.
    bool Validate();
    // A ratio the step's line cannot carry; false after its message.
    bool ratioStorable();

    // The trial's put-back: reported level and frequency where "*" was
    // sent, the ratio into the entries of the type, the polarity.
    void showReported(bool level, bool frequency);
    void showTrialResult(float ratio, char polarity);

    const int m_nFirstPair;
    const int m_nOffsetPosition;
    Ranges m_ranges{};

private:
    void onLimitEdit(int index);
    void writeLimitValues();
    void setTypeFlags(bool ratio, bool turns);

    // The four entries of the limit type chosen.
    CFieldBinder &limitFields();

    int m_nLimitType = ratiolimits::kRatio;
    ratiolimits::Values m_values;
    CFieldBinder m_ratioFields{*this};
    CFieldBinder m_turnsFields{*this};
    // N1, N2, minus, plus, turns 1, tolerance 1, turns 2, tolerance 2.
    bool m_bValid[8] = {false, false, true, true, false, true, false, true};
    bool m_bWriting = false;
};

// The rows TR and TRL share: logo, signal group (rows 0-3 of group 30001),
// terminal group 30002 (filled by each), limit group with both types,
// offset and the buttons. Ids 30001-30019 are taken here.
namespace ratiodialog {
enum : int {
    kSignalGroup = 30001,
    kTerminalGroup,
    kLimitGroup,
    kLevelLabel,
    kFrequencyLabel,
    kSpeedLabel,
    kPolarityLabel,
    kFirstFreeId = 30020,
};
TemplateRows CommonRows();
// A heading over two columns and a high and a low terminal combo under it
// from `row`, the combos' labels `highLabel` and `highLabel` + 1.
void PairBlock(
    TemplateRows &rows, int row, int heading, int headingId, int highLabel, int high, int low);
} // namespace ratiodialog
