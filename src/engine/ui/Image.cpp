/*
 * Resolves an image's sprite by name through SpriteRegistry on each query, and takes the preferred
 * size from the sprite found. With no match the size is 0.
 */
#include "engine/ui/Image.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/SpriteRegistry.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Image, Engine::Graphic, "Engine.Image") {
    type.Field("sprite", &Image::sprite).Method("SetSprite", &Image::SetSprite);
}

void Image::SetSprite(std::string spriteName) {
    // An unknown name is only reported; it is still stored below.
    if (!spriteName.empty() && !SpriteRegistry::Find(spriteName))
        Log::Warning("Image::SetSprite::No sprite named " + spriteName + " for " + name());
    // Setting the same name again leaves the layout unmarked.
    if (spriteName == sprite) return;
    sprite = std::move(spriteName);
    SetLayoutDirty();
}

const Sprite* Image::activeSprite() const {
    return sprite.empty() ? nullptr : SpriteRegistry::Find(sprite);
}

float Image::preferredWidth() const {
    const Sprite* shown = activeSprite();
    return shown ? shown->size.x : 0.f;
}

float Image::preferredHeight() const {
    const Sprite* shown = activeSprite();
    return shown ? shown->size.y : 0.f;
}

} // namespace Engine
