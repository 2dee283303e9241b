/*
 * Answers the compensation question with the application's modal dialog.
 */
#include "AppCompensationQuestion.h"

#include "CompensateDialog.h"

ICompensationQuestion::Answer CAppCompensationQuestion::AskCompensation()
{
    CCompensateDialog dialog;
    return dialog.Ask();
}
