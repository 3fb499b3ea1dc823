#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace Velmora::Helpers {

// Checks of what users type into the editor's forms. A number that does not read or lies outside its
// range is shown to the user in an error box and refused.
class FormValidation {
public:
    // "" (and "-" when negatives are allowed) read as 0. `f` is 0 after a failed read. Not-a-number
    // and infinities are no decimal values.
    static bool ValidateAsFloat(std::string_view s, float& f,
                                float min = std::numeric_limits<float>::lowest(),
                                float max = std::numeric_limits<float>::max());
    static bool ValidateAsInt(std::string_view s, std::int32_t& i,
                              std::int32_t min = std::numeric_limits<std::int32_t>::min(),
                              std::int32_t max = std::numeric_limits<std::int32_t>::max());
    // A name usable as one file or folder name: none of ( ) ? ! / | \ : * < > or the double quote,
    // and nothing that would leave or name its folder. Callers show the error themselves.
    static bool ValidateAsFilename(std::string_view s);
    // ASCII letters, digits, "-", "_" and white space; "" is acceptable.
    static bool ValidateAsAlphaNumSpaces(std::string_view s);
};

} // namespace Velmora::Helpers
