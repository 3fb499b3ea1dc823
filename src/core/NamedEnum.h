#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace Velmora::Helpers {

// Name lookups shared by the enumerations whose values index a fixed name list.
template <typename Enum, typename Names> std::string NameOf(const Names& names, Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? std::string(names[index]) : std::string();
}

template <typename Enum, typename Names> bool TryParseName(const Names& names, std::string_view name, Enum& parsed) {
    const auto found = std::find(names.begin(), names.end(), name);
    parsed = static_cast<Enum>(found == names.end() ? 0 : found - names.begin());
    return found != names.end();
}

} // namespace Velmora::Helpers
