#pragma once

#include "AppContext.h"
#include "TemplateDialog.h"

#include <string>

// The print header (template 282): one line of at most
// CAppContext::kPrintHeaderLength characters printed at the top of every page.
class CHeaderDlg : public CTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 282;
    static constexpr int kHeaderEditId = 1209;
    static constexpr int kMaxLength = int(CAppContext::kPrintHeaderLength);

    explicit CHeaderDlg(const std::string &header, QWidget *parent = nullptr);
    static DialogTemplate Template();

    // The header, in the program's code page; set on OK.
    std::string m_strHeader;

protected:
    void OnOK() override;
};
