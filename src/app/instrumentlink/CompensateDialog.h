#pragma once

#include "TemplateDialog.h"

// Asks before a trial measurement whether compensation is measured first
// (template 287), unless the user switched the question off.
class CCompensateDialog : public CTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 287;
    static constexpr int kWithout = 1402;
    static constexpr int kCompensate = 1403;
    static constexpr int kDontAskAgain = 1405;

    explicit CCompensateDialog(QWidget *parent = nullptr);

    // 0 without asking while the preference is off; otherwise the choice
    // the user clicked (1: compensate first), however the dialog was closed.
    int Ask();
    int Choice() const { return m_nChoice; }

private:
    int m_nChoice = 0;
};
