#pragma once

#include <string>
#include <string_view>

namespace Velmora {

// The translation of a term that never shows an empty text: without one, the term's last
// "/"-separated segment, which is its English wording.
class SafeLocalize {
public:
    static std::string Localize(std::string_view term);
};

} // namespace Velmora
