/*
 * Builds the continuity step dialog CTY: one threshold edit with kOhm and MOhm radios, bound by a
 * scaled row to m_fValue. On every OK, storeToStep rebuilds the winding start and finish name
 * lists from the document's fixture, so the step follows the current schematic rather than what
 * was loaded.
 */
#include "CTYDialog.h"

#include "CTYTestObject.h"
#include "Document.h"
#include "KeywordTable.h"
#include "StringIds.h"
#include "TemplateRows.h"

namespace ctydialog {
// The CTY stretch of the tester-range table: the threshold.
constexpr int kThresholdPair = CKeywordTable::Row("CTY").firstPair;

constexpr RadioSpec kThresholdRadios[] = {{CCTYDialog::kThresholdUnits, IDS_UNIT_KOHM},
                                          {CCTYDialog::kThresholdMegohms, IDS_UNIT_MOHM}};

std::vector<ControlSpec> buildTemplate()
{
    TemplateRows rows(std::vector<ControlSpec>{});
    const int g = rows.logo().group(IDS_WS_TEST, 1, 0, 3);
    rows.entry(g, 0, 0, IDS_CTY_THRESHOLD, CCTYDialog::kThresholdEdit)
        .radios(g, 0, 2, kThresholdRadios)
        .buttons(1, 1, false);
    return rows.take();
}
} // namespace ctydialog

DialogTemplate CCTYDialog::Template()
{
    static const std::vector<ControlSpec> table = ctydialog::buildTemplate();
    return table;
}

CCTYDialog::CCTYDialog(QWidget *parent)
    : CStepDialog(Template(), IDS_TITLE_CTY, parent)
{
    // The edit is scaled by 1000 against the unit radios and range-checked with the threshold's
    // tester pair.
    m_fields.Add({CFieldBinder::Scaled(kThresholdEdit,
                                       &CCTYTestObject::m_fValue,
                                       kThresholdUnits,
                                       1000.0f,
                                       ctydialog::kThresholdPair,
                                       IDS_DLG_DC_RESISTANCE_RANGE)});
}

bool CCTYDialog::checkValues()
{
    return m_fields.Check(kThresholdEdit);
}

void CCTYDialog::storeToStep()
{
    CCTYTestObject &s = step();
    // Cleared first so a repeated OK rebuilds the lists instead of appending to them.
    s.m_arStartNames.clear();
    s.m_arFinishNames.clear();
    // Every winding, in element order: an element with one connection is a
    // core or a screen, and one without connections is no winding either.
    const CFixture &fixture = document()->m_Fixture;
    // Elements run from 1 through m_nHighestElement inclusive. For example, element 1 with 2
    // connections is kept, element 2 with 1 connection is skipped, and element 3 with 0 is
    // skipped. Connection 0 gives the start name and connection 1 the finish name.
    for (int e = 1; e <= fixture.m_nHighestElement; ++e) {
        if (fixture.CountElementConnections(e) < 2)
            continue;
        s.m_arStartNames.push_back(fixture.GetElementName(e, 0));
        s.m_arFinishNames.push_back(fixture.GetElementName(e, 1));
    }
    s.m_strKeyword = "CTY";
}
