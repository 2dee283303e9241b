#pragma once

#include "TemplateDialog.h"
#include "TesselLink.h"

#include <string>

// Sets the instrument's password (template 323): typed twice, never shown,
// at most TesselLink::kPasswordLength of the characters the instrument takes, in capitals. An empty
// password needs a confirmation. The dialog wipes its copies when it goes.
class CSetPasswordDlg : public CTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 323;
    static constexpr int kEntry = 1519;
    static constexpr int kConfirmation = 1210;
    static constexpr size_t kMaxLength = TesselLink::kPasswordLength;

    explicit CSetPasswordDlg(QWidget *parent = nullptr);
    ~CSetPasswordDlg() override;
    static DialogTemplate Template();

    // Moves the accepted password out (the dialog keeps no copy).
    std::string TakePassword();
    // The characters the instrument takes in a password: those of a part
    // name (CPartName::kCharacters), in capitals.
    static bool IsPasswordChar(char c);

protected:
    void OnOK() override;

private:
    void onEdited();
    void clearEntries();

    std::string m_strPassword;
    bool m_bEntriesEqual = true;
};
