/*
 * Supplies the default compensation question: until another service is installed, every ask
 * answers Without, so no compensation is measured.
 */
#include "CompensationQuestion.h"

namespace compensationquestion {

class NeverCompensate : public ICompensationQuestion
{
public:
    Answer AskCompensation() override { return Answer::Without; }
};

} // namespace compensationquestion

template<>
ICompensationQuestion &DefaultService<ICompensationQuestion>()
{
    static compensationquestion::NeverCompensate never;
    return never;
}
