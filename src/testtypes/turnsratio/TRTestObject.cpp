/*
 * Supplies TR's row data: six terminals, the user offset at pair +5, no level letters, and strict
 * ", " separators. It extends the shared terminal list from four names to six, so the base's
 * writer, reader and listing cover all three pairs in order.
 */
#include "TRTestObject.h"

#include "KeywordTable.h"
#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CTRTestObject, "TR")

namespace trstep {
constexpr TurnsRatioType kType = {.keyword = "TR",
                                  .title = CKeywordTable::Row("TR").title,
                                  .firstPair = CKeywordTable::Row("TR").firstPair,
                                  .offsetPosition = 5,
                                  .voltageLabel = IDS_LABEL_TEST_VOLTAGE,
                                  .terminalCount = 6,
                                  .terminalLabels = {IDS_LABEL_SOURCE_HIGH,
                                                     IDS_LABEL_SOURCE_LOW,
                                                     IDS_LABEL_PRIMARY_HIGH,
                                                     IDS_LABEL_PRIMARY_LOW,
                                                     IDS_LABEL_SECONDARY_HIGH,
                                                     IDS_LABEL_SECONDARY_LOW},
                                  .levelLetters = 0,
                                  .blanksBeforeCommas = false};
} // namespace trstep

CTRTestObject::CTRTestObject()
    : CTurnsRatioTestObject(trstep::kType)
{}

void CTRTestObject::GetSourceTerminals(CStringArray &out) const
{
    out = {m_strTerminal1, m_strTerminal2};
}

CStringArray CTRTestObject::TerminalNames() const
{
    // The base's four names come first, then terminals 5 and 6, matching the six labels in kType.
    CStringArray names = CTurnsRatioTestObject::TerminalNames();
    names.push_back(m_strTerminal5);
    names.push_back(m_strTerminal6);
    return names;
}

void CTRTestObject::SetTerminalNames(const CStringArray &names)
{
    CTurnsRatioTestObject::SetTerminalNames(names);
    // The names array needs at least six entries, because at() throws std::out_of_range otherwise.
    // ReadLine passes exactly terminalCount names, which is six here.
    m_strTerminal5 = names.at(4);
    m_strTerminal6 = names.at(5);
}
