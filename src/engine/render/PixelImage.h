#pragma once

#include "engine/math/Color32.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// 8-bit RGBA pixels, rows from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The pixel at (x, y) from the top left; clear outside the picture.
    Color32 At(int x, int y) const;

    // Nothing, with `error`, when the file is missing or no PNG.
    static std::optional<PixelImage> LoadPng(const std::filesystem::path& path, std::string& error);
    // Written through a temporary file that replaces `path` only when complete; false with `error`.
    bool WritePng(const std::filesystem::path& path, std::string& error) const;
};

} // namespace Engine
