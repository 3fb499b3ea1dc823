/*
 * Keeps one process-wide map from names to sprites, filled by Register and, on the first Find, by
 * a single scan of the content folder. Sprites registered by code win over files of the same name,
 * whichever comes first. Find returns pointers into the map: later registrations leave them valid,
 * since map nodes do not move, but a static reset ends them.
 */
#include "engine/ui/SpriteRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/DataFolder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <system_error>

namespace Engine {

namespace {
// std::less<> lets Find look up a string_view without building a string.
std::map<std::string, Sprite, std::less<>>& Sprites() {
    static std::map<std::string, Sprite, std::less<>> sprites;
    return sprites;
}

bool& ShippedLoaded() {
    static bool loaded = false;
    return loaded;
}

StaticReset reset{[] {
    Sprites().clear();
    ShippedLoaded() = false;
}};

// The size a PNG file's header gives; nothing when the file is no PNG.
std::optional<Vector2> PngSize(const std::filesystem::path& path) {
    // A PNG starts with these 8 bytes, then the IHDR chunk's length and type (4 bytes each), its
    // width at 16 and its height at 20. Hence 24 bytes are enough, and a shorter file fails the
    // read.
    constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, 24> header{};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (!std::equal(signature.begin(), signature.end(), header.begin())) return std::nullopt;
    const auto read32 = [&](std::size_t at) {
        // The numbers are big-endian: bytes 0, 0, 1, 0 give 256. Each high byte is widened to
        // unsigned before shifting, since a byte of 0x80 or more would not fit a signed int.
        return static_cast<std::uint32_t>(header[at]) << 24 |
               static_cast<std::uint32_t>(header[at + 1]) << 16 |
               static_cast<std::uint32_t>(header[at + 2]) << 8 | header[at + 3];
    };
    return Vector2{static_cast<float>(read32(16)), static_cast<float>(read32(20))};
}

// Sprites registered by code keep their place; a shipped file only adds a name not yet known.
void RegisterShipped() {
    // Set before the scan, so a missing folder is not tried again on every lookup; files added
    // later stay unknown until a reset.
    ShippedLoaded() = true;
    const std::filesystem::path folder = DataFolder::ContentRoot() / "sprites";
    std::error_code ec;
    // The error_code overloads make a missing or unreadable folder end the loop instead of
    // throwing.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".png") continue;
        if (const auto size = PngSize(it->path()))
            Sprites().try_emplace(it->path().stem().string(), Sprite{it->path().stem().string(), *size});
        else
            Log::Warning("SpriteRegistry::Find::Not a PNG picture: " + it->path().string());
    }
}
} // namespace

void SpriteRegistry::Register(Sprite sprite) {
    // The key needs its own copy, because the sprite, name included, is moved into the map as the
    // value.
    std::string name = sprite.name;
    Sprites().insert_or_assign(std::move(name), std::move(sprite));
}

const Sprite* SpriteRegistry::Find(std::string_view name) {
    if (!ShippedLoaded()) RegisterShipped();
    const auto found = Sprites().find(name);
    return found == Sprites().end() ? nullptr : &found->second;
}

std::vector<const Sprite*> SpriteRegistry::FindSheet(std::string_view sheet) {
    std::vector<const Sprite*> pictures;
    // The count so far is the next index: with "coin_0", "coin_1" and "coin_3", sheet "coin" gives
    // two pictures. Without an index 0 the result is empty.
    while (const Sprite* picture = Find(std::string(sheet) + "_" + std::to_string(pictures.size())))
        pictures.push_back(picture);
    return pictures;
}

} // namespace Engine
