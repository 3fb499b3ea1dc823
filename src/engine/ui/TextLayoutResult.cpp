#include "engine/ui/TextLayoutResult.h"

namespace Engine {

std::optional<std::size_t> TextLayoutResult::CharacterAt(Vector2 point) const {
    for (std::size_t index = 0; index < visibleCharacterCount; ++index) {
        const auto& character = characters[index];
        const auto& line = lines[character.line];
        if (point.y >= line.top && point.y < line.top + line.height && point.x >= character.x &&
            point.x < character.x + character.advance)
            return index;
    }
    return std::nullopt;
}

} // namespace Engine
