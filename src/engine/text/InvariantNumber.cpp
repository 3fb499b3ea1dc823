/*
 * Reads and writes numbers with from_chars and to_chars, which ignore the locale. Parsing trims
 * blanks, takes off the sign and hands the rest to one template for integers or one for reals;
 * anything left over makes the result empty. Reals are first rewritten to a plain decimal point,
 * and values out of range become zero or infinity, whereas integers out of range are refused. What
 * Format writes, the matching Parse method reads back.
 */
#include "engine/text/InvariantNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Splits off a leading sign; false when it stands alone.
bool TakeSign(std::string_view& text, bool& negative) {
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return !text.empty();
}

template <typename Int> std::optional<Int> ParseInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!TakeSign(text, negative)) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    // Parse as unsigned magnitude so the most negative value still fits.
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    using Limits = std::numeric_limits<Int>;
    if (negative) {
        // The negative side reaches one further: for 32 bits, 2147483648 passes only with a minus.
        if (magnitude > static_cast<std::uint64_t>(Limits::max()) + 1) return std::nullopt;
        // Subtracting one first keeps the magnitude within int64: 2147483648 becomes -2147483647 -
        // 1. For "-0" the unsigned difference wraps, converts to -1, and the result is 0.
        return static_cast<Int>(-static_cast<std::int64_t>(magnitude - 1) - 1);
    }
    if (magnitude > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
    return static_cast<Int>(magnitude);
}

// Rewrites the number into the form from_chars reads: "." decimal point, no group separators.
std::optional<std::string> Normalise(std::string_view text) {
    // With a point present every comma is a group separator; without one, a lone comma is the
    // decimal point. So "1,234.5" gives "1234.5", "1,234,567" gives "1234567" and "1,5" gives
    // "1.5", but "1,234" gives "1.234".
    const bool hasPoint = text.find('.') != std::string_view::npos;
    const auto commas = std::count(text.begin(), text.end(), ',');
    std::string out;
    out.reserve(text.size());
    bool inExponent = false;
    for (char c : text) {
        if (c == 'e' || c == 'E') inExponent = true;
        if (c == ',') {
            // Exponents are whole numbers, so neither a comma nor a point may follow the e.
            if (inExponent) return std::nullopt;
            if (!hasPoint && commas == 1) out.push_back('.');
            continue;
        }
        if (c == '.' && inExponent) return std::nullopt;
        out.push_back(c);
    }
    return out;
}

// The power of ten of the first significant digit of a number that from_chars found out of range,
// with its exponent saturated: positive for a number too large for the type, otherwise too small.
long long DecimalMagnitude(std::string_view normal) {
    const std::size_t e = normal.find_first_of("eE");
    const std::string_view mantissa = normal.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = normal.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        // Capped, so that a very long exponent cannot overflow the sum.
        for (char c : digits)
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        if (negative) exponent = -exponent;
    }
    // For "1e400" the point counts as standing after the 1, so order is 1 and the sum 401; for
    // "0.001e-400" order is -2 and the sum -402.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    const long long order = first < point ? static_cast<long long>(point - first)
                                          : -static_cast<long long>(first - point - 1);
    return order + exponent;
}

template <typename Real> std::optional<Real> ParseReal(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // from_chars accepts no leading plus, so the sign is taken off here and multiplied back in;
    // "-0" thus keeps its sign as negative zero.
    if (!TakeSign(text, negative)) return std::nullopt;
    const Real sign = negative ? Real(-1) : Real(1);
    // Spelled and cased exactly as FormatReal writes them; the "inf" and "nan" that from_chars
    // knows are refused below.
    if (text == "Infinity" || text == "∞") return sign * std::numeric_limits<Real>::infinity();
    if (text == "NaN") return std::numeric_limits<Real>::quiet_NaN();
    // One sign at most: what follows it starts the number itself.
    if (!((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) return std::nullopt;
    for (char c : text) {
        const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == ',' || c == 'e' || c == 'E' || c == '+' ||
                             c == '-';
        if (!allowed) return std::nullopt;
    }
    auto normal = Normalise(text);
    if (!normal || normal->empty()) return std::nullopt;
    Real value{};
    const char* begin = normal->data();
    const char* end = begin + normal->size();
    // from_chars rounds correctly however many digits are written.
    auto [stop, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    // Refuses a partial read: "1.2.3" stops at the second point. An out-of-range number still
    // passes, since from_chars reports where its text ended in that case too.
    if (stop != end) return std::nullopt;
    // from_chars leaves `value` untouched when out of range, so the side it fell off has to be
    // worked out from the text.
    if (ec == std::errc::result_out_of_range)
        // Too small reads as zero, too large as the infinity the platform's reader gives.
        return sign * (DecimalMagnitude(*normal) > 0 ? std::numeric_limits<Real>::infinity() : Real(0));
    if (ec != std::errc()) return std::nullopt;
    return sign * value;
}

template <typename Real> std::string FormatReal(Real value) {
    // Handled first because to_chars would write "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}
} // namespace

std::optional<std::int32_t> InvariantNumber::ParseInt32(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}
std::optional<std::int64_t> InvariantNumber::ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}
std::optional<float> InvariantNumber::ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> InvariantNumber::ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::string InvariantNumber::Format(float value) { return FormatReal(value); }
std::string InvariantNumber::Format(double value) { return FormatReal(value); }
std::string InvariantNumber::Format(std::int64_t value) { return std::to_string(value); }

} // namespace Engine
