#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Texture;

// The pictures images show, read from the content folder's "sprites" folder on first use and kept.
// A picture that cannot be read is reported once; images then show their plain colour. Pictures are
// mipmapped above the lowest quality level.
class SpriteTextures {
public:
    const Texture* Find(std::string_view name);

private:
    void FollowQuality();

    std::map<std::string, std::unique_ptr<Texture>, std::less<>> textures;
    int filteredForLevel = -1;
};

} // namespace Engine
