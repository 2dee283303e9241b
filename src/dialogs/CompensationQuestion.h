#pragma once

#include "Service.h"

// Whether the user wants compensation measured before a trial measurement.
// The application asks with its compensation dialog (which stays away
// while the Measure Compensation preference is off); until it installs
// that, no compensation is measured. Tests install a scripted answer.
class ICompensationQuestion
{
public:
    // Yes, No, and Cancel: no trial measurement at all.
    enum class Answer { Without, Compensate, Cancel };

    virtual ~ICompensationQuestion() = default;
    virtual Answer AskCompensation() = 0;
};

template<>
ICompensationQuestion &DefaultService<ICompensationQuestion>();
