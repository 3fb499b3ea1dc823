#pragma once

#include <filesystem>
#include <string>

namespace Velmora {

class FileSystemUtil {
public:
    struct CopyResult {
        bool succeeded = true;
        std::string error; // why the copy stopped; empty on success
        explicit operator bool() const { return succeeded; }
    };

    // Copies the files of `sourceDirName` into `destDirName` (created when missing), and with
    // `copySubDirs` every sub-folder the same way. An existing file is never overwritten: it stops
    // the copy with an error, and what was copied before it stays. Links are not copied. Nothing
    // throws; the caller reports the error.
    static CopyResult DirectoryCopy(const std::filesystem::path& sourceDirName,
                                    const std::filesystem::path& destDirName, bool copySubDirs);
};

} // namespace Velmora
