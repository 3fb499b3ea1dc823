#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Engine {

// What a decoder made, or why it made nothing.
template <typename T> struct DecodeResult {
    std::optional<T> value;
    std::string reason;

    static DecodeResult Ok(T made) { return {std::move(made), {}}; }
    static DecodeResult Failed(std::string why) { return {std::nullopt, std::move(why)}; }
    explicit operator bool() const { return value.has_value(); }
};

} // namespace Engine
