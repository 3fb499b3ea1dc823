#pragma once

#include <string_view>

namespace Velmora {

// The e-mail address check of the registration and password-reset menus.
class EmailAddressPattern {
public:
    // No address is longer than this; longer text is refused before the pattern sees it, which also
    // keeps the matcher's recursion short.
    static constexpr std::size_t MaxLength = 254;

    static bool Matches(std::string_view address);
};

} // namespace Velmora
