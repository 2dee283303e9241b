/*
 * Builds the OUT step's dialog: one grid row per fixture output, each with a label and an on/off
 * radio pair. Each output's on radio is bound to its element of the step's m_nOutput. The template
 * is built once and copied on each Template call. storeToStep only writes the keyword, because the
 * binder handles the outputs.
 */
#include "OUTDialog.h"

#include "OUTTestObject.h"
#include "StringIds.h"
#include "TemplateRows.h"

namespace outdialog {
using K = ControlKind;

constexpr int kOutputTexts[COUTTestObject::kOutputs] = {IDS_DLG_OUTPUT_0,
                                                        IDS_DLG_OUTPUT_1,
                                                        IDS_DLG_OUTPUT_2,
                                                        IDS_DLG_OUTPUT_3,
                                                        IDS_DLG_OUTPUT_4,
                                                        IDS_DLG_OUTPUT_5};

// Template 289. The radios of each run stand for the state they set (1 on, 0 off).
std::vector<ControlSpec> buildTemplate()
{
    TemplateRows rows(std::vector<ControlSpec>{});
    const int g = rows.logo(2).group(IDS_DLG_OUTPUTS, 1, 0, 1, 2);
    for (int i = 0; i < COUTTestObject::kOutputs; ++i) {
        // Output 3, for example, gets on radio 1408 and off radio 1409.
        rows.label(g, i, 0, kOutputTexts[i])
            .add({COUTDialog::OnRadio(i), K::Radio, IDS_DLG_ON, g, i, 1, 2, 1})
            .add({COUTDialog::OffRadio(i), K::Radio, IDS_DLG_OFF, g, i, 2, 0, 0});
    }
    return rows.okCancelRow(2).take();
}
} // namespace outdialog

DialogTemplate COUTDialog::Template()
{
    static const std::vector<ControlSpec> table = outdialog::buildTemplate();
    return table;
}

COUTDialog::COUTDialog(QWidget *parent)
    : CStepDialog(Template(), IDS_DLG_TITLE_OUT, parent)
{
    // A new step's outputs are off.
    for (int i = 0; i < COUTTestObject::kOutputs; ++i)
        m_fields.Add(
            {CFieldBinder::Switch(OnRadio(i), {&COUTTestObject::m_nOutput, std::size_t(i)})});
}

void COUTDialog::storeToStep()
{
    step().m_strKeyword = "OUT";
}
