#include "C2SUBDialog.h"

#include "C2Dialog.h"
#include "C2TestObject.h"
#include "StringIds.h"
#include "TemplateRows.h"
#include "TerminalListBlock.h"

DialogTemplate CC2SUBDialog::Template()
{
    static const std::vector<ControlSpec> table = [] {
        std::vector<ControlSpec> rows = CTerminalListBlock::Template(
            TemplateRows(std::vector<ControlSpec>{}).logo().take(), 1, false);
        // The lists of this dialog are set Y, as the listing names them.
        for (ControlSpec &row : rows) {
            if (row.kind == ControlKind::Group && row.textId == IDS_DLG_TERMINALS)
                row.textId = IDS_C2_SET_Y;
        }
        return rows;
    }();
    return table;
}

CC2SUBDialog::CC2SUBDialog(CC2Dialog &owner)
    : CStepDialog(Template(), IDS_TITLE_C2SUB, {}, CTerminalListBlock::Lists(), &owner)
    , m_owner(owner)
    , m_secondSet(*this,
                  {ListField(0, &CC2TestObject::m_arHighTerminalsY),
                   ListField(1, &CC2TestObject::m_arLowTerminalsY)})
{}

void CC2SUBDialog::prepareOpen()
{
    CCmTrDialog::prepareOpen();
    // The owner's working copy: what this dialog confirmed before, or the step's.
    m_selectedLists[0] = m_owner.SecondHigh();
    m_selectedLists[1] = m_owner.SecondLow();
}

void CC2SUBDialog::finishOpen()
{
    CCmTrDialog::finishOpen();
    // A new step has no keyword yet, but a second set confirmed earlier
    // in this C2 dialog is shown all the same.
    if (IsNewStep() && m_owner.HasSecondSet())
        InitTerminalControls("C2");
}

bool CC2SUBDialog::checkValues()
{
    return CheckHighLowJoinedMeasure(m_selectedLists[0], m_selectedLists[1]) != 0;
}

void CC2SUBDialog::storeToStep()
{
    m_owner.SetSecondSet(m_selectedLists[0], m_selectedLists[1]);
}

void CC2SUBDialog::storeCandidate(CTestObject &scratch)
{
    // The step's line carries the owner's values with this second set.
    m_owner.StoreInto(scratch);
    m_secondSet.Store(scratch);
}
