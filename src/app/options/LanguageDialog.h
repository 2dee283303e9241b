#pragma once

#include "TemplateDialog.h"

#include <string>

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

    // The line that shows `language` as the application keeps it: the last
    // of English, German and Italian that the text holds; 3 (none) when it
    // holds none of them.
    static int IndexOf(const std::string &language);
    // The language of line `index`; English for none.
    static std::string LanguageAt(int index);

protected:
    void OnOK() override;
};
