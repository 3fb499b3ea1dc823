/*
 * Loads sprite pictures by name and caches them as textures. Each Find first brings the cached
 * textures to the current quality level's filter, then answers from the map or reads the PNG. The
 * map owns the textures and drops none, so a returned pointer lasts as long as the SpriteTextures.
 */
#include "engine/render/SpriteTextures.h"

#include "engine/core/Log.h"
#include "engine/core/RenderQuality.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SafePath.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {
Texture::Filter QualityFilter() {
    return RenderQuality::level() > 0 ? Texture::Filter::Mipmapped : Texture::Filter::Linear;
}
} // namespace

void SpriteTextures::FollowQuality() {
    if (RenderQuality::level() == filteredForLevel) return;
    filteredForLevel = RenderQuality::level();
    // Failed names are stored as null, hence the check.
    for (auto& [name, texture] : textures)
        if (texture) texture->SetFilter(QualityFilter());
}

const Texture* SpriteTextures::Find(std::string_view name) {
    FollowQuality();
    if (const auto found = textures.find(name); found != textures.end()) return found->second.get();
    std::unique_ptr<Texture> texture;
    if (SafePath::IsSafeName(name)) {
        std::string error;
        if (const auto picture =
                PixelImage::LoadPng(DataFolder::ContentRoot() / "sprites" / (std::string(name) + ".png"), error))
            texture = Texture::FromImage(*picture, QualityFilter());
        else
            Log::Warning("SpriteTextures::Find::The picture '" + std::string(name) + "' cannot be shown: " + error);
    }
    // A null result is stored too, so a failed name is not read from disk or logged again.
    return textures.emplace(std::string(name), std::move(texture)).first->second.get();
}

} // namespace Engine
