#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Zip archives: scenario packages unpacked after download and built for upload.
class Zip {
public:
    struct Result {
        bool ok = false;
        std::string error; // which entry failed and why; empty on success
    };

    // What one extraction may write: a small package can announce, or inflate to, any size.
    struct Limits {
        std::uint64_t maxEntryBytes;
        std::uint64_t maxTotalBytes;
    };
    static constexpr Limits DefaultLimits{64ull << 20, 512ull << 20};

    // Extracts every entry into `targetFolder` (created when missing), replacing files of the same
    // name. Every entry is checked first: one that is absolute, climbs out with "..", names a
    // drive, is a link, repeats another entry's name or announces more bytes than `limits` allow
    // fails the whole extraction before anything is written. Entries are streamed to disk and the
    // bytes actually inflated count against the limits too; a file cut off by them is removed.
    static Result ExtractAll(const std::filesystem::path& zipPath, const std::filesystem::path& targetFolder,
                             const Limits& limits = DefaultLimits);

    // Archives everything below `folder` (folders included) with "/"-separated names relative to it,
    // or relative to its parent with `includeFolderName`, so that unpacking recreates the folder.
    // Deflate at level 5. The archive replaces `zipPath` only once it is complete. Links fail it.
    static bool CreateFromDirectory(const std::filesystem::path& folder, const std::filesystem::path& zipPath,
                                    bool includeFolderName = false);

    // The bytes of the entry called `name`; nothing when the archive or the entry cannot be read.
    static std::optional<std::string> ReadEntry(const std::filesystem::path& zipPath, std::string_view name);

    // The names of all entries in archive order; nothing when the archive cannot be read.
    static std::optional<std::vector<std::string>> ListEntries(const std::filesystem::path& zipPath);
};

} // namespace Engine
