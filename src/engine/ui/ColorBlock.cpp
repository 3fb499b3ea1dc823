/*
 * Stores a ColorBlock as seven fields split by ";", and reads it back. Read cuts and trims the
 * parts, then parses each by position with the codec of its type. The field order is spelled out
 * separately in Read and Write, so a change to one needs the same change in the other.
 */
#include "engine/ui/ColorBlock.h"

#include "engine/ui/ColorFieldCodec.h"

#include <vector>

namespace Engine {

bool FieldCodec<ColorBlock>::Read(std::string_view text, ColorBlock& out) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto end = text.find(';', start);
        std::string_view part =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        parts.push_back(part);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Empty parts are counted too, so a trailing ";" after the fade duration makes eight and the
    // text is refused.
    if (parts.size() != 7) return false;
    ColorBlock read;
    Color* colors[] = {&read.normalColor, &read.highlightedColor, &read.pressedColor, &read.selectedColor,
                       &read.disabledColor};
    for (int i = 0; i < 5; ++i)
        if (!FieldCodec<Color>::Read(parts[i], *colors[i])) return false;
    if (!FieldCodec<float>::Read(parts[5], read.colorMultiplier) ||
        !FieldCodec<float>::Read(parts[6], read.fadeDuration))
        return false;
    // Parsing fills a local block first, so a failure at any field leaves the caller's value
    // untouched.
    out = read;
    return true;
}

std::string FieldCodec<ColorBlock>::Write(const ColorBlock& block) {
    std::string text;
    for (const Color* color : {&block.normalColor, &block.highlightedColor, &block.pressedColor,
                               &block.selectedColor, &block.disabledColor})
        text += FieldCodec<Color>::Write(*color) + ";";
    return text + FieldCodec<float>::Write(block.colorMultiplier) + ";" +
           FieldCodec<float>::Write(block.fadeDuration);
}

} // namespace Engine
