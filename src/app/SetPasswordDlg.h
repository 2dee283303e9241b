#pragma once

#include "TemplateDialog.h"

#include <string>

// The instrument's new password (template 323), typed twice. OK stays off
// while the two entries differ; the password is kept in capitals, shorter
// than 26 characters and made of letters, digits, blanks and "/().-".
class CSetPasswordDlg : public CTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 323;
    static constexpr int kEntryId = 1519;
    static constexpr int kConfirmationId = 1210;
    static constexpr size_t kMaxLength = 25;

    explicit CSetPasswordDlg(QWidget *parent = nullptr);
    ~CSetPasswordDlg() override;
    static DialogTemplate Template();

    // The accepted password (possibly empty) after OK.
    std::string m_strPassword;

protected:
    void OnOK() override;

private:
    void entriesChanged();
    void clearEntries();
};
