/*
 * Each direction is a single pass that leaves the encoding rules to Utf8.
 */
#include "engine/ui/CodePoints.h"

#include "engine/text/Utf8.h"

namespace Engine {

std::u32string CodePoints::FromUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    // The loop has no step of its own: it relies on Next to advance the offset.
    for (std::size_t offset = 0; offset < text.size();)
        characters.push_back(Utf8::Next(text, offset));
    return characters;
}

std::string CodePoints::ToUtf8(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (char32_t c : characters)
        Utf8::Append(text, c);
    return text;
}

} // namespace Engine
