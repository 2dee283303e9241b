#include "OUTDialog.h"

#include "OUTTestObject.h"
#include "StringIds.h"

namespace {
using K = ControlKind;

enum : int { kOutputGroup = 30001, kLabel1 };

// Template 289. The radios of each run stand for the state they set (1 on, 0 off).
constexpr ControlSpec kTemplate[] = {
    {3, K::Logo, IDS_DLG_LOGO, 0, 0, 0, 0, 0, 1, 2},
    {kOutputGroup, K::Group, IDS_DLG_OUTPUTS, 0, 1, 0, 0, 0, 1, 2},
    {kLabel1, K::Label, IDS_DLG_OUTPUT_1, kOutputGroup, 0, 0},
    {1402, K::Radio, IDS_DLG_ON, kOutputGroup, 0, 1, 2, 1},
    {1403, K::Radio, IDS_DLG_OFF, kOutputGroup, 0, 2, 0, 0},
    {kLabel1 + 1, K::Label, IDS_DLG_OUTPUT_2, kOutputGroup, 1, 0},
    {1404, K::Radio, IDS_DLG_ON, kOutputGroup, 1, 1, 2, 1},
    {1405, K::Radio, IDS_DLG_OFF, kOutputGroup, 1, 2, 0, 0},
    {kLabel1 + 2, K::Label, IDS_DLG_OUTPUT_3, kOutputGroup, 2, 0},
    {1406, K::Radio, IDS_DLG_ON, kOutputGroup, 2, 1, 2, 1},
    {1407, K::Radio, IDS_DLG_OFF, kOutputGroup, 2, 2, 0, 0},
    {kLabel1 + 3, K::Label, IDS_DLG_OUTPUT_4, kOutputGroup, 3, 0},
    {1408, K::Radio, IDS_DLG_ON, kOutputGroup, 3, 1, 2, 1},
    {1409, K::Radio, IDS_DLG_OFF, kOutputGroup, 3, 2, 0, 0},
    {kLabel1 + 4, K::Label, IDS_DLG_OUTPUT_5, kOutputGroup, 4, 0},
    {1410, K::Radio, IDS_DLG_ON, kOutputGroup, 4, 1, 2, 1},
    {1411, K::Radio, IDS_DLG_OFF, kOutputGroup, 4, 2, 0, 0},
    {kLabel1 + 5, K::Label, IDS_DLG_OUTPUT_6, kOutputGroup, 5, 0},
    {1412, K::Radio, IDS_DLG_ON, kOutputGroup, 5, 1, 2, 1},
    {1413, K::Radio, IDS_DLG_OFF, kOutputGroup, 5, 2, 0, 0},
    {1, K::Button, IDS_BUTTON_OK, 0, 2, 0},
    {2, K::Button, IDS_BUTTON_CANCEL, 0, 2, 1},
};
} // namespace

DialogTemplate COUTDialog::Template()
{
    return kTemplate;
}

COUTDialog::COUTDialog(QWidget *parent)
    : CStepDialog(kTemplate, IDS_DLG_TITLE_OUT, parent)
{}

void COUTDialog::loadFromStep()
{
    for (int i = 0; i < COUTTestObject::kOutputs; ++i)
        m_nOutput[i] = step().m_nOutput[i] != 0 ? 1 : 0;
}

void COUTDialog::toControls()
{
    for (int i = 0; i < COUTTestObject::kOutputs; ++i)
        setRadioValue(kFirstRadio + 2 * i, m_nOutput[i] != 0 ? 1 : 0);
}

bool COUTDialog::fromControls()
{
    for (int i = 0; i < COUTTestObject::kOutputs; ++i)
        m_nOutput[i] = radioValue(kFirstRadio + 2 * i) == 1 ? 1 : 0;
    return true;
}

void COUTDialog::storeToStep()
{
    COUTTestObject &s = step();
    for (int i = 0; i < COUTTestObject::kOutputs; ++i)
        s.m_nOutput[i] = m_nOutput[i];
    s.m_strKeyword = "OUT";
}
