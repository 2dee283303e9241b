#pragma once

#include "Service.h"

// Whether the user wants compensation measured before a trial measurement.
// The application asks with its compensation dialog (which stays away
// while the Measure Compensation preference is off); until it installs
// that, no compensation is measured. Tests install a scripted answer.
class ICompensationQuestion
{
public:
    virtual ~ICompensationQuestion() = default;
    virtual bool AskCompensation() = 0;
};

template<>
ICompensationQuestion &DefaultService<ICompensationQuestion>();
