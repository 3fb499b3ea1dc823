#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace Engine {

// Whole-file writes that never leave a half-written file: the bytes go to a temporary file in the
// same folder, are flushed to disk, and the temporary file is renamed over the target. The folder
// must exist. Readers see either the old file or the new one.
class AtomicFile {
public:
    // False (with an error line naming the path and the system's reason) when anything fails; the
    // old file is then untouched and no temporary file is left behind.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, mode_t mode = 0644);

    // The whole file; nothing when it is missing or cannot be read (the latter is logged).
    static std::optional<std::string> Read(const std::filesystem::path& path);

    // A write killed before its rename leaves its temporary file (".NAME.tmp-XXXXXX"): no reader
    // takes one for data, and the program removes them below its data folder when it starts.
    static bool IsTemporary(const std::filesystem::path& path);
    // Removes every temporary file below `folder`; the number removed.
    static int RemoveLeftovers(const std::filesystem::path& folder);
};

} // namespace Engine
