#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Numbers as files and the service carry them, whatever the machine's locale: written with "."
// and no grouping; read with "." (and "," as group separators), or with a single "," as the
// decimal point when no "." is present. Blanks around the number and a leading sign are allowed.
class InvariantNumber {
public:
    static std::optional<std::int32_t> ParseInt32(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);

    // Shortest text that reads back to the same value ("1.5", "1e+10", "NaN", "Infinity").
    static std::string Format(float value);
    static std::string Format(double value);
    static std::string Format(std::int64_t value);
    static std::string Format(std::int32_t value) { return Format(static_cast<std::int64_t>(value)); }
};

} // namespace Engine
