#include "CompensationQuestion.h"

namespace compensationquestion {

class NeverCompensate : public ICompensationQuestion
{
public:
    bool AskCompensation() override { return false; }
};

} // namespace compensationquestion

template<>
ICompensationQuestion &DefaultService<ICompensationQuestion>()
{
    static compensationquestion::NeverCompensate never;
    return never;
}
