#pragma once

#include <string>

namespace linktest {

// Names each case of a parameterised test after its `name` member, so that
// the names stay the same from build to build and can be picked by pattern.
inline constexpr auto ByName = [](const auto &info) { return std::string(info.param.name); };

} // namespace linktest
