#include "AppCompensationQuestion.h"

#include "CompensateDialog.h"

bool CAppCompensationQuestion::AskCompensation()
{
    CCompensateDialog dialog;
    return dialog.Ask() == 1;
}
