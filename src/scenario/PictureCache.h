#pragma once

#include "scenario/Picture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Velmora {

// One decoded picture per file: every response naming the same file shares it, and it is freed
// with the last response that holds it. A file changed on disk since it was decoded is decoded again.
class PictureCache {
public:
    struct Result {
        std::shared_ptr<const Picture> picture;
        bool unreadable = false;
        std::string error; // why it could not be decoded (Picture::Decode)
    };

    // The picture of the PNG or JPEG file at `path`; no picture when the file cannot be read or decoded.
    static Result Load(const std::filesystem::path& path);
    static void Clear();
};

} // namespace Velmora
