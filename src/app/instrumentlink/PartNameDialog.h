#pragma once

#include "KM4100TestProgramDocument.h"
#include "TemplateDialog.h"

#include <string>

// Asks for the part name of a program to fetch from the program server
// (template 244). The name is kept as typed; OK refuses a name that is no
// part name in either case (CPartName: an empty name, blanks alone,
// characters outside its set), and the entry takes no more than a part name
// holds.
class CPartNameDialog : public CTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 244;
    static constexpr int kName = 1209;

    explicit CPartNameDialog(QWidget *parent = nullptr);

    const std::string &PartName() const { return m_strPartName; }

protected:
    void OnOK() override;

private:
    std::string m_strPartName;
};
