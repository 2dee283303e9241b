#pragma once

#include "DialogTemplate.h"

#include <array>
#include <cstddef>

// Joins template parts into one table at compile time, so that the
// variants of a dialog share the rows they have in common.
template<std::size_t... N>
constexpr auto JoinTemplates(const ControlSpec (&...parts)[N])
{
    std::array<ControlSpec, (N + ...)> table{};
    std::size_t at = 0;
    (
        [&] {
            for (const ControlSpec &row : parts)
                table[at++] = row;
        }(),
        ...);
    return table;
}
