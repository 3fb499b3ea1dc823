#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The composite formatting the interface needs, in the invariant form whatever the locale.
class Format {
public:
    // At least `digits` digits, zero-filled, the sign ahead of the zeros: (-5, 2) -> "-05".
    static std::string Pad(std::int64_t value, int digits);

    // Fixed-point text with `decimals` digits after ".". The shortest decimal text that reads back
    // as the value is what gets rounded, halves away from zero, so 2.675 with 2 decimals is "2.68"
    // and 0.35f with 1 is "0.4". A result of zero carries no sign. Decimals are clamped to 0..99.
    static std::string Fixed(double value, int decimals);
    static std::string Fixed(float value, int decimals);

    // Replaces "{0}", "{1}", ... with args; placeholders without an argument stay as written,
    // inserted texts are not searched again, and doubled braces are no escape.
    static std::string Substitute(std::string_view pattern, const std::vector<std::string>& args);

    // Every non-overlapping occurrence, left to right; an empty `from` leaves the text as it is.
    static std::string Replace(std::string_view text, std::string_view from, std::string_view to);
    // Empty pieces are kept: "a,,b" gives "a", "", "b"; an empty text gives one empty piece.
    static std::vector<std::string> Split(std::string_view text, char separator);
    static std::string Join(const std::vector<std::string>& parts, std::string_view separator);
    // Strips ASCII white space (space, tab, line feed, carriage return, vertical tab, form feed).
    static std::string Trim(std::string_view text);
};

} // namespace Engine
