#pragma once

#include "CompensationQuestion.h"
#include "TemplateDialog.h"

// Asks before a trial measurement whether compensation is measured first
// (template 287), unless the user switched the question off: Yes, No, and
// Cancel (Escape), which measures nothing.
class CCompensateDialog : public CTemplateDialog
{
    Q_OBJECT

public:
    using Answer = ICompensationQuestion::Answer;

    static constexpr int kTemplateId = 287;
    static constexpr int kWithout = 1402;
    static constexpr int kCompensate = 1403;
    static constexpr int kDontAskAgain = 1405;

    explicit CCompensateDialog(QWidget *parent = nullptr);

    // Without asking while the preference is off; otherwise the button the
    // user pressed: Do not ask again measures without compensation, and
    // Cancel, Escape or the close box cancel the trial.
    Answer Ask();
    Answer Choice() const { return m_choice; }

private:
    void answer(Answer choice);

    Answer m_choice = Answer::Cancel;
};
