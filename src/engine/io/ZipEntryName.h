#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// An archive entry's name, checked before anything is extracted: relative, no ".." or "." part, no
// drive letter, each part a safe name. Backslashes count as separators, as archivers on some
// systems write them.
struct ZipEntryName {
    std::string path; // "/"-separated, without a trailing "/"
    bool isFolder = false;

    // Nothing, with `refusal` saying why, when the name could reach outside the target folder.
    static std::optional<ZipEntryName> Parse(std::string_view raw, std::string& refusal);
};

} // namespace Engine
