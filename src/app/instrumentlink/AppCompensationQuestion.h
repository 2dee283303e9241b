#pragma once

#include "CompensationQuestion.h"

// The compensation question as the application's dialog.
class CAppCompensationQuestion : public ICompensationQuestion
{
public:
    Answer AskCompensation() override;
};
