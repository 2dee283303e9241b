#pragma once

#include "BINTestObject.h"
#include "StepDialog.h"
#include "TesselCommonDialog.h"

class QListWidget;

// The parameter dialog of the BIN step (template 284): every earlier step of
// the program in a list, one row each (step, keyword, bin), and the nine
// bin buttons for the selected row. Choosing a bin moves on to the next row
// that takes one; OUT and TRIM steps take none. A bin is chosen by a click,
// by Space on its button or by typing its digit anywhere in the window; the
// arrow keys only move among the bins, as a bin given by habit would go to
// a test it was never meant for.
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
    // Bin `bin` (1 to 9) for the selected row, as its button's click gives
    // it; false where the row takes none.
    bool ChooseBin(int bin);
    int Current() const { return m_nCurrent; }
    // The working copies: "-1" for no bin, else the bin number minus one.
    const CStringArray &Bins() const { return m_strBins; }

protected:
    void toControls() override;
    bool fromControls() override { return true; }
    void storeToStep() override;
    bool isInputComplete() const override;
    bool arrowsTick(const QButtonGroup &run) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QListWidget *list() const;
    bool IsOutOrTrim(int row) const;
    static int binOf(const std::string &text);
    // The bin a key press types (1 to 9), 0 for any other key.
    static int typedBin(const QKeyEvent &key);
    void EnableBinButtons(bool enable);
    void AdvanceToNextBinnable();
    // The row's columns from the working copies.
    void showRow(int row);
    void selectCurrent();

    int m_nCurrent = 0;
    CStringArray m_strBins;
    CStringArray m_strKeywords;
};
