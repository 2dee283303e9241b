#include "CompensationQuestion.h"

namespace {

class NeverCompensate : public ICompensationQuestion
{
public:
    bool AskCompensation() override { return false; }
};

} // namespace

template<>
ICompensationQuestion &DefaultService<ICompensationQuestion>()
{
    static NeverCompensate never;
    return never;
}
