#include "CTYDialog.h"

#include "CTYTestObject.h"
#include "Document.h"
#include "StringIds.h"

namespace {
using K = ControlKind;

enum : int {
    kGroup = 30001,
    kThresholdLabel,
};

// The CTY stretch of the tester-range table: the threshold.
constexpr int kThresholdPair = 0;

constexpr ControlSpec kTemplate[] = {
    {3, K::Logo, IDS_DLG_LOGO, 0, 0, 0},
    {kGroup, K::Group, IDS_WS_TEST, 0, 1, 0, 0, 0, 3},
    {kThresholdLabel, K::Label, IDS_CTY_THRESHOLD, kGroup, 0, 0},
    {1210, K::Edit, 0, kGroup, 0, 1},
    {1044, K::Radio, IDS_UNIT_KOHM, kGroup, 0, 2, 2, 0},
    {10441, K::Radio, IDS_UNIT_MOHM, kGroup, 0, 3, 0, 1},
    {1, K::Button, IDS_BUTTON_OK, 0, 1, 1},
    {2, K::Button, IDS_BUTTON_CANCEL, 0, 2, 1},
};
} // namespace

DialogTemplate CCTYDialog::Template()
{
    return kTemplate;
}

CCTYDialog::CCTYDialog(QWidget *parent)
    : CStepDialog(kTemplate, IDS_TITLE_CTY, parent)
    , m_fields(*this,
               {CFieldBinder::Scaled(kThresholdEdit,
                                     m_fThreshold,
                                     kThresholdUnits,
                                     1000.0f,
                                     kThresholdPair,
                                     IDS_DLG_DC_RESISTANCE_RANGE)})
{}

void CCTYDialog::loadFromStep()
{
    m_fThreshold = step().m_fValue;
}

void CCTYDialog::toControls()
{
    m_fields.Show(!IsNewStep());
}

bool CCTYDialog::fromControls()
{
    return m_fields.Read();
}

bool CCTYDialog::checkValues()
{
    return m_fields.Check(kThresholdEdit);
}

void CCTYDialog::storeToStep()
{
    CCTYTestObject &s = step();
    s.m_fValue = m_fThreshold;
    s.m_arStartNames.clear();
    s.m_arFinishNames.clear();
    // Every winding, in element order: an element with one connection is a
    // core or a screen, and one without connections is no winding either.
    const CFixture &fixture = document()->m_Fixture;
    for (int e = 1; e <= fixture.m_nHighestElement; ++e) {
        if (fixture.CountElementConnections(e) < 2)
            continue;
        s.m_arStartNames.push_back(fixture.GetElementName(e, 0));
        s.m_arFinishNames.push_back(fixture.GetElementName(e, 1));
    }
    s.m_strKeyword = "CTY";
}
