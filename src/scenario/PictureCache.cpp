/*
 * Shares decoded pictures by path, decoding a file only when no live picture with the same size
 * and write time is known. The map holds weak pointers, so the callers own the pictures and an
 * entry may outlast its picture.
 */
#include "scenario/PictureCache.h"

#include "engine/core/StaticResets.h"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

namespace Velmora {

namespace {
namespace fs = std::filesystem;

struct Stamp {
    std::uintmax_t size = 0;
    fs::file_time_type written;
    bool operator==(const Stamp&) const = default;
};

struct Cached {
    Stamp stamp;
    std::weak_ptr<const Picture> picture;
};

std::map<fs::path, Cached> cache;

[[maybe_unused]] Engine::StaticReset reset{[] { PictureCache::Clear(); }};

std::optional<Stamp> StampOf(const fs::path& path) {
    std::error_code ec;
    Stamp stamp{fs::file_size(path, ec), {}};
    if (!ec) stamp.written = fs::last_write_time(path, ec);
    // The second query is skipped after a failed first one, which would otherwise overwrite its
    // error.
    if (ec) return std::nullopt;
    return stamp;
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}
} // namespace

PictureCache::Result PictureCache::Load(const fs::path& path) {
    // Stamped before reading, so a file rewritten in the meantime no longer matches and is decoded
    // again next time.
    const auto stamp = StampOf(path);
    if (const auto found = cache.find(path); stamp && found != cache.end() && found->second.stamp == *stamp)
        if (auto shared = found->second.picture.lock()) return {std::move(shared), false, {}};
    // Removed before the attempt, so a failure leaves no outdated entry behind.
    cache.erase(path);
    const auto bytes = stamp ? ReadBytes(path) : std::nullopt;
    // A file that cannot be read sets the flag; one that cannot be decoded returns a text instead.
    if (!bytes) return {nullptr, true, {}};
    Result result;
    auto decoded = Picture::Decode(*bytes, result.error);
    if (!decoded) return result;
    result.picture = std::make_shared<const Picture>(std::move(*decoded));
    cache[path] = {*stamp, result.picture};
    return result;
}

void PictureCache::Clear() {
    cache.clear();
}

} // namespace Velmora
