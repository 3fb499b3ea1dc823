/*
 * Blends colours and converts them between float channels, bytes and hex text. Hex parsing fills
 * four bytes and goes through FromColor32, so hex text and a Color32 give the same floats. Bytes
 * scale by 255 in both directions.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

#include <charconv>

namespace Engine {

namespace {
// Clamping first keeps the cast within 0..255; 0.5 becomes 127.5, and the half rounds to the even
// 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.f));
}

float FromByte(std::uint8_t channel) {
    return channel / 255.f;
}
} // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = Mathf::Clamp01(t);
    return {Mathf::LerpUnclamped(from.r, to.r, t), Mathf::LerpUnclamped(from.g, to.g, t),
            Mathf::LerpUnclamped(from.b, to.b, t), Mathf::LerpUnclamped(from.a, to.a, t)};
}

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

Color Color::FromColor32(const Color32& color) {
    return {FromByte(color.r), FromByte(color.g), FromByte(color.b), FromByte(color.a)};
}

bool Color::TryParseHex(std::string_view text, Color& color) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text.front() != '#') return false;
    // Alpha stays 255 when only six digits follow the "#".
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* begin = text.data() + 1 + i * 2;
        const auto [end, ec] = std::from_chars(begin, begin + 2, channels[i], 16);
        // The end check refuses "1G", where from_chars succeeds after one digit.
        if (ec != std::errc() || end != begin + 2) return false;
    }
    color = FromColor32({channels[0], channels[1], channels[2], channels[3]});
    return true;
}

} // namespace Engine
