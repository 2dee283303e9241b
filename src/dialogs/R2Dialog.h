#pragma once

#include "CmTrLmDialog.h"
#include "FieldBinder.h"
#include "R2TestObject.h"
#include "StepDialog.h"
#include "TesterLimits.h"

// The parameter dialog of R2 (template 283): two resistances R1 (first
// pair) and R2 (second pair) judged by their ratio R1/R2 within a minus and
// a plus tolerance in percent. The limit block, fixed in lower-and-upper
// mode, holds R1 (lower), R2 (upper) and the tolerances.
class CR2Dialog : public CStepDialog<CCmTrLmDialog, CR2TestObject>
{
    Q_OBJECT

public:
    static constexpr int kR1Units = 1509; // mOhm, Ohm, kOhm, MOhm
    static constexpr int kR1Ohm = 1510;
    static constexpr int kR1Kilohm = 1511;
    static constexpr int kR1Megohm = 1512;
    static constexpr int kR2Units = 1513;
    static constexpr int kR2Ohm = 1514;
    static constexpr int kR2Kilohm = 1515;
    static constexpr int kR2Megohm = 1516;

    explicit CR2Dialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

    // The trial measurement of the Measure button (1006): the instrument
    // measures the step, then its X/Y reply gives R1 and R2.
    void OnMeasure() override;
    std::vector<int> RequiredIds() const override;

    // R1, R2 and the tolerances answer as the rows they are, not as limits.
    std::optional<CFieldBinder::FieldFacts> EntryFacts(int edit) const override
    {
        return CTesselCommonDialog::EntryFacts(edit);
    }
    // R1 / R2 within the R2 stretch's ratio pair.
    std::vector<QuotientRule> QuotientRules() const override;

protected:
    void toControls() override;
    bool checkValues() override;
    void storeToStep() override;
    bool isInputComplete() const override;

private:
    // Pairs of the R2 stretch: 0 ratio, 1 resistances, 2 user offset.
    const TesterRange &pair(int position) const;
    bool checkTerminals();
    // R1 and R2 (ohm) on the block's lower and upper entries, the minus and
    // plus tolerances (%) and the offset.
    static std::vector<CFieldBinder::Field> fields();
    // R1 / R2 as the program file holds them (CR2TestObject::RatioAsWritten).
    float ratio() const;

    // The ratio OK stores, as its check took it.
    float m_fRatio = 0.0f;
};
