/*
 * Checks the form of an address with a length limit and one pattern.
 */
#include "ui/EmailAddressPattern.h"

#include <regex>
#include <string>

namespace Velmora {

bool EmailAddressPattern::Matches(std::string_view address) {
    // Built once, on the first call; "org" passes as an ending, "museum" does not.
    static const std::regex pattern(
        R"(^([a-zA-Z0-9_\-\.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([a-zA-Z0-9\-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)");
    if (address.size() > MaxLength) return false;
    return std::regex_match(address.begin(), address.end(), pattern);
}

} // namespace Velmora
