#include "TerminalListBlock.h"

#include "StringIds.h"
#include "TemplateRows.h"
#include "TestContainer.h"
#include "TestObject.h"

namespace terminallistblock {
using K = ControlKind;

// Ids of the frame and labels of the block.
enum : int {
    kFrame = 30900,
    kAvailableLabel,
    kSelectedLabel,
    kHighLabel,
    kLowLabel,
};

using B = CTerminalListBlock;

// The headings over the lists and the buttons between them are shared by
// the high and the low row: each list and button is read with its row's.
constexpr ControlSpec kRows[] = {
    {kAvailableLabel, K::Label, IDS_TLB_AVAILABLE, kFrame, 0, 1},
    {kSelectedLabel, K::Label, IDS_TLB_SELECTED, kFrame, 0, 3},
    {kHighLabel, K::Label, IDS_TLB_HIGH, kFrame, 1, 0},
    {B::kHighAvailable, K::List, 0, kFrame, 1, 1, 0, 0, 2, 1, IDS_REACH_HIGH_AVAILABLE},
    {B::kHighAdd, K::Button, IDS_TLB_ADD, kFrame, 1, 2, 0, 0, 1, 1, IDS_REACH_HIGH_ADD},
    {B::kHighSelected, K::List, 0, kFrame, 1, 3, 0, 0, 2, 1, IDS_REACH_HIGH_SELECTED},
    {B::kHighRemove, K::Button, IDS_TLB_REMOVE, kFrame, 2, 2, 0, 0, 1, 1, IDS_REACH_HIGH_REMOVE},
    {kLowLabel, K::Label, IDS_TLB_LOW, kFrame, 3, 0},
    {B::kLowAvailable, K::List, 0, kFrame, 3, 1, 0, 0, 2, 1, IDS_REACH_LOW_AVAILABLE},
    {B::kLowAdd, K::Button, IDS_TLB_LOW_ADD, kFrame, 3, 2, 0, 0, 1, 1, IDS_REACH_LOW_ADD},
    {B::kLowSelected, K::List, 0, kFrame, 3, 3, 0, 0, 2, 1, IDS_REACH_LOW_SELECTED},
    {B::kLowRemove, K::Button, IDS_TLB_LOW_REMOVE, kFrame, 4, 2, 0, 0, 1, 1, IDS_REACH_LOW_REMOVE},
};

constexpr CCmTrDialog::ListIds kLists[] = {
    {B::kHighAvailable, B::kHighSelected, B::kHighAdd, B::kHighRemove},
    {B::kLowAvailable, B::kLowSelected, B::kLowAdd, B::kLowRemove},
};
} // namespace terminallistblock

std::span<const CCmTrDialog::ListIds> CTerminalListBlock::Lists()
{
    return terminallistblock::kLists;
}

std::vector<ControlSpec> CTerminalListBlock::Template(DialogTemplate own, int row, bool measure)
{
    TemplateRows rows(std::vector<ControlSpec>(own.begin(), own.end()));
    // Beside the buttons, the frame spans their rows and one more.
    rows.frame(terminallistblock::kFrame, IDS_DLG_TERMINALS, row, 0, row == 1 ? 4 : 1);
    for (const ControlSpec &block : terminallistblock::kRows)
        rows.add(block);
    return rows.buttons(1, 1, measure).take();
}

bool CTerminalListBlock::TrialTerminals(CTestDialog &dialog, std::string &high, std::string &low)
{
    // An empty list is named, and the focus goes where a terminal is added.
    if (!dialog.HasListTerminals(kHighSelected, kHighAvailable)
        || !dialog.HasListTerminals(kLowSelected, kLowAvailable))
        return false;
    high = dialog.GetListTerminalNumbers(kHighSelected);
    if (high.empty())
        return false;
    low = dialog.GetListTerminalNumbers(kLowSelected);
    return !low.empty();
}

std::unique_ptr<CTestObject> CTerminalListBlock::Scratch(const CTestObject &step)
{
    std::unique_ptr<CTestObject> copy = CTestContainer::CreateTestObject(step.TypeKeyword());
    if (copy && !step.m_strKeyword.empty()) {
        std::string line;
        step.WriteLine(line);
        copy->ReadLine(line);
        copy->m_strKeyword = step.m_strKeyword;
    }
    return copy;
}
