/*
 * Builds and takes apart text without using the locale: padded and fixed-point numbers, indexed
 * placeholders, and replacing, splitting, joining and trimming. Both Fixed overloads go through
 * one template that rounds decimal digits as text, not the binary value. The searching methods
 * walk the input once and append to a new string, so inserted text is never scanned again. Nothing
 * is kept between calls.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

namespace {
constexpr int maxDecimals = 99;

bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Adds one to the last digit of a run of decimal digits; "99" becomes "100".
void IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Rounds on the digit string: 9.96 with 1 decimal keeps "99", sees the dropped 6 and becomes
// "100", whose last digit is the fraction, giving "10.0". Real stays a parameter because to_chars
// finds the shortest text for the value's own type; 0.35f widened to double would read
// 0.3499999940395355 and round to 0.3.
template <typename Real> std::string FixedFromShortest(Real value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    decimals = std::clamp(decimals, 0, maxDecimals);
    // Enough for every finite double written out in full, the longest being the smallest subnormal.
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    const std::string_view shortest(buffer, end - buffer);
    const std::size_t point = shortest.find('.');
    const std::string_view whole = shortest.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : shortest.substr(point + 1);

    const auto kept = static_cast<std::size_t>(decimals);
    std::string digits(whole);
    digits.append(fraction.substr(0, kept));
    digits.append(kept - std::min(kept, fraction.size()), '0');
    if (fraction.size() > kept && fraction[kept] >= '5') IncrementDigits(digits);

    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    // The sign waits for the rounded digits: -0.04 with 1 decimal leaves only zeros and gives
    // "0.0".
    std::string out = value < 0 && !zero ? "-" : "";
    // Counted from the end, so a carry that adds a digit lengthens the whole part.
    const std::size_t wholeDigits = digits.size() - kept;
    out.append(digits, 0, wholeDigits);
    if (kept > 0) {
        out.push_back('.');
        out.append(digits, wholeDigits, kept);
    }
    return out;
}
} // namespace

std::string Format::Pad(std::int64_t value, int digits) {
    // The magnitude as unsigned, so the most negative value keeps all its digits.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = std::to_string(magnitude);
    // The sign does not count towards the width, and a negative `digits` must not reach the cast,
    // where it would turn huge.
    if (digits > 0 && text.size() < static_cast<std::size_t>(digits))
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

std::string Format::Fixed(double value, int decimals) {
    return FixedFromShortest(value, decimals);
}

std::string Format::Fixed(float value, int decimals) {
    return FixedFromShortest(value, decimals);
}

std::string Format::Substitute(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t position = 0;
    while (position < pattern.size()) {
        const std::size_t open = pattern.find('{', position);
        if (open == std::string_view::npos) break;
        out.append(pattern.substr(position, open - position));
        std::size_t index = 0;
        const char* digitsBegin = pattern.data() + open + 1;
        const char* patternEnd = pattern.data() + pattern.size();
        // An unsigned index takes no sign, so "{-1}" is literal text, as are "{}" and a number too
        // large for the type.
        const auto [digitsEnd, ec] = std::from_chars(digitsBegin, patternEnd, index);
        const bool closed = ec == std::errc() && digitsEnd != patternEnd && *digitsEnd == '}';
        if (closed && index < args.size()) {
            out.append(args[index]);
            position = static_cast<std::size_t>(digitsEnd - pattern.data()) + 1;
        } else {
            out.push_back('{');
            // Only the brace is consumed, so a placeholder straight after it still counts: "{{0}}"
            // with "a" gives "{a}".
            position = open + 1;
        }
    }
    out.append(pattern.substr(std::min(position, pattern.size())));
    return out;
}

std::string Format::Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at the same position forever.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t position = 0;
    for (std::size_t found; (found = text.find(from, position)) != std::string_view::npos;
         position = found + from.size()) {
        out.append(text.substr(position, found - position));
        out.append(to);
    }
    out.append(text.substr(position));
    return out;
}

std::vector<std::string> Format::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(separator, start)) != std::string_view::npos;
         start = found + 1)
        parts.emplace_back(text.substr(start, found - start));
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string Format::Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out.append(separator);
        out.append(parts[i]);
    }
    return out;
}

std::string Format::Trim(std::string_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsAsciiSpace);
    // base() points just past the last kept character; for blank text it is the beginning while
    // `first` is the end, so the result is empty.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsAsciiSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

} // namespace Engine
