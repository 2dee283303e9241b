#pragma once

#include "TemplateDialog.h"

// The language choice (template 325): English, German or Italian, in this
// order; the new language counts from the next start.
class CLanguageDialog : public CTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 325;
    static constexpr int kListId = 1526;

    // `selected`: the line to select, 0 to 2; any other value selects none.
    explicit CLanguageDialog(int selected, QWidget *parent = nullptr);
    static DialogTemplate Template();

    // The selected line on OK; -1 when none is selected.
    int m_nSelected;

protected:
    void OnOK() override;
};
