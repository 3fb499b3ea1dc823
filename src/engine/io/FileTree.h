#pragma once

#include <filesystem>

namespace Engine {

// Folder operations confined to a root folder: anything that resolves outside the root (through
// "..", an absolute path or a link) is refused. Paths may be absolute or relative to the root.
// Every failure is logged and returned as false; nothing throws.
class FileTree {
public:
    // Copies the folder `from` with everything below it into `to` (created when missing, merged
    // when present; its parent must exist). Without `overwrite` an existing file of the same name
    // fails the copy. Links are not copied. A failed copy removes what it had created; files it
    // replaced stay replaced.
    static bool CopyDirectory(const std::filesystem::path& root, const std::filesystem::path& from,
                              const std::filesystem::path& to, bool overwrite);

    // Renames `from` (a file or folder) to `to`, which must not exist yet; across file systems it
    // copies and then deletes. A failed move leaves `from` as it was.
    static bool Move(const std::filesystem::path& root, const std::filesystem::path& from,
                     const std::filesystem::path& to);

    // Deletes `path` and everything below it; links are removed, never followed. The root itself
    // is never deleted. A path that does not exist counts as deleted.
    static bool DeleteRecursively(const std::filesystem::path& root, const std::filesystem::path& path);

    static bool CreateDirectories(const std::filesystem::path& root, const std::filesystem::path& path);
};

} // namespace Engine
