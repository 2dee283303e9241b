#pragma once

#include "BINTestObject.h"
#include "StepDialog.h"
#include "TesselCommonDialog.h"

class QListWidget;

// The parameter dialog of the BIN step (template 284): every earlier step of
// the program in a list, one row each (step, keyword, bin), and the nine
// bin buttons for the selected row. Choosing a bin moves on to the next row
// that takes one; OUT and TRIM steps take none.
class CBINDialog : public CStepDialog<CTesselCommonDialog, CBINTestObject>
{
    Q_OBJECT

public:
    static constexpr int kList = 1390;
    static constexpr int kFirstBin = 1392; // bin 1; bin 9 is 1400
    static constexpr int kBinCount = 9;

    explicit CBINDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

    void OnBinButton();
    void OnListSelChange();
    int Current() const { return m_nCurrent; }
    // The working copies: "-1" for no bin, else the bin number minus one.
    const CStringArray &Bins() const { return m_strBins; }

protected:
    void toControls() override;
    bool fromControls() override { return true; }
    void storeToStep() override;
    bool isInputComplete() const override;

private:
    QListWidget *list() const;
    bool IsOutOrTrim(int row) const;
    static int binOf(const std::string &text);
    void EnableBinButtons(bool enable);
    void AdvanceToNextBinnable();
    // The row's columns from the working copies.
    void showRow(int row);
    void selectCurrent();

    int m_nCurrent = 0;
    CStringArray m_strBins;
    CStringArray m_strKeywords;
};
