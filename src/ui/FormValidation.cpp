#include "ui/FormValidation.h"

#include "core/SafeLocalize.h"
#include "engine/io/SafePath.h"
#include "engine/text/InvariantNumber.h"
#include "ui/Menu.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace Velmora::Helpers {

namespace {
bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimWhiteSpace(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A decimal number as Australian English writes it: "." as the decimal point, an optional leading
// sign and exponent, white space around it, and no group separators. The engine's invariant reader
// does not do: it takes "," as a group separator or decimal comma, and reads "NaN" and "Infinity".
// Values too large for a float are refused rather than read as infinity.
std::optional<float> ParseAustralianEnglishFloat(std::string_view text) {
    text = TrimWhiteSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Digits, a point and an exponent only; a sign here would be a second one.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;
    for (char c : text)
        if (!IsDigit(c) && c != '.' && c != 'e' && c != 'E' && c != '+' && c != '-') return std::nullopt;

    const char* begin = text.data();
    const char* end = begin + text.size();
    float value = 0.f;
    auto [stop, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (stop != end) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too small for a float reads as zero; too large is no usable value.
        double wide = 0.;
        auto [wideStop, wideEc] = std::from_chars(begin, end, wide, std::chars_format::general);
        if (wideStop != end || wideEc != std::errc() || std::fabs(wide) > std::numeric_limits<float>::max())
            return std::nullopt;
        value = 0.f;
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

void ShowRangeError(const std::string& min, const std::string& max) {
    Menu::DisplayErrorMessage(
        SafeLocalize::Localize("ErrorMessage/Value outside accepted range\nMust be between " + min + " and " +
                               max + "."),
        "Error", false);
}

// The steps both number checks share; `parse` reads the text, `format` writes a bound.
template <typename Number, typename Parse, typename Format>
bool ValidateNumber(std::string_view s, Number& out, Number min, Number max, std::string_view notANumberTerm,
                    Parse parse, Format format) {
    if (min < 0 && s == "-") {
        out = 0;
        return true;
    }
    out = 0;
    if (s.empty()) return true;
    const std::optional<Number> parsed = parse(s);
    if (!parsed) Menu::DisplayErrorMessage(SafeLocalize::Localize(notANumberTerm), "Error", true);
    out = parsed.value_or(Number{0});
    if ((parsed && out > max) || out < min) {
        ShowRangeError(format(min), format(max));
        return false;
    }
    return parsed.has_value();
}
} // namespace

bool FormValidation::ValidateAsFloat(std::string_view s, float& f, float min, float max) {
    return ValidateNumber<float>(s, f, min, max, "ErrorMessage/Must enter a decimal value",
                                 ParseAustralianEnglishFloat,
                                 [](float bound) { return Engine::InvariantNumber::Format(bound); });
}

bool FormValidation::ValidateAsInt(std::string_view s, std::int32_t& i, std::int32_t min, std::int32_t max) {
    // The invariant whole-number reader is the same rule: white space, one leading sign, digits.
    return ValidateNumber<std::int32_t>(
        s, i, min, max, "ErrorMessage/Must enter integer value",
        [](std::string_view text) { return Engine::InvariantNumber::ParseInt32(text); },
        [](std::int32_t bound) { return Engine::InvariantNumber::Format(bound); });
}

bool FormValidation::ValidateAsFilename(std::string_view s) {
    constexpr std::string_view refused = "()?!/|\\:*<>\"";
    // The name becomes a file or folder name: it must also be one safe name on its own.
    return s.find_first_of(refused) == std::string_view::npos && Engine::SafePath::IsSafeName(s);
}

bool FormValidation::ValidateAsAlphaNumSpaces(std::string_view s) {
    for (char c : s) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !IsDigit(c) && c != '-' && c != '_' && !IsWhiteSpace(c)) return false;
    }
    return true;
}

} // namespace Velmora::Helpers
