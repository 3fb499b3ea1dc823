/*
 * Encodes styled characters as UTF-8 and finds a character's link through the index stored in its
 * style.
 */
#include "engine/ui/StyledText.h"

#include "engine/ui/CodePoints.h"

namespace Engine {

std::string StyledText::ToUtf8() const {
    return CodePoints::ToUtf8(characters);
}

const TextLink* StyledText::LinkAtCharacter(std::size_t index) const {
    // An index past the end gives null, as does a character outside links.
    if (index >= styles.size() || styles[index].link < 0) return nullptr;
    return &links[static_cast<std::size_t>(styles[index].link)];
}

} // namespace Engine
