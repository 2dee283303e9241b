/*
 * Keeps the installed wait cursor in one file-scope pointer that SetWaitCursor swaps.
 */
#include "WaitCursor.h"

namespace {
IWaitCursor *g_cursor = nullptr;
} // namespace

IWaitCursor *WaitCursor()
{
    return g_cursor;
}

IWaitCursor *SetWaitCursor(IWaitCursor *cursor)
{
    IWaitCursor *previous = g_cursor;
    g_cursor = cursor;
    return previous;
}
