/*
 * Tests region codes against a fixed set of ASCII characters; Accept also logs a refusal, with the
 * caller's name and the length of the code.
 */
#include "pharmacy/RegionCode.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace Calyra {

bool RegionCode::IsValid(std::string_view code) {
    // The empty check is needed because all_of accepts an empty range.
    return !code.empty() && std::all_of(code.begin(), code.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

bool RegionCode::Accept(std::string_view code, std::string_view where) {
    if (IsValid(code)) return true;
    Engine::Log::Error(std::string(where) + ":: Refused a region code of " + std::to_string(code.size()) +
                       " characters: a region code is letters, digits, '_' and '-' only. Nothing was loaded.");
    return false;
}

} // namespace Calyra
