#include "engine/ui/SpriteRegistry.h"

#include "engine/core/StaticResets.h"

#include <map>
#include <string>

namespace Engine {

namespace {
std::map<std::string, Sprite, std::less<>>& Sprites() {
    static std::map<std::string, Sprite, std::less<>> sprites;
    return sprites;
}

StaticReset reset{[] { Sprites().clear(); }};
} // namespace

void SpriteRegistry::Register(Sprite sprite) {
    std::string name = sprite.name;
    Sprites().insert_or_assign(std::move(name), std::move(sprite));
}

const Sprite* SpriteRegistry::Find(std::string_view name) {
    const auto found = Sprites().find(name);
    return found == Sprites().end() ? nullptr : &found->second;
}

} // namespace Engine
