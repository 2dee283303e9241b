/*
 * Keeps the wait cursor as a replaceable service whose default does nothing, so callers always get
 * a cursor to call and never null.
 */
#include "WaitCursor.h"

namespace {
class NoWaitCursor : public IWaitCursor
{
public:
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
};
} // namespace

template<>
IWaitCursor &DefaultService<IWaitCursor>()
{
    static NoWaitCursor none;
    return none;
}

IWaitCursor *WaitCursor()
{
    return &CService<IWaitCursor>::Get();
}

IWaitCursor *SetWaitCursor(IWaitCursor *cursor)
{
    return CService<IWaitCursor>::Install(cursor);
}
