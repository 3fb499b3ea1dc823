/*
 * Writes a file by filling a temporary one beside it, syncing it and renaming it over the target,
 * and reads whole files back. Write and IsTemporary share one naming pattern, and RemoveLeftovers
 * relies on it to find what interrupted writes left, so a change to the pattern must be made in
 * both.
 */
#include "engine/io/AtomicFile.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {
// Later calls may overwrite errno, so the text has to be fetched before any clean-up.
std::string SystemError() {
    return std::strerror(errno);
}

void LogWriteFailure(const fs::path& path, const std::string& reason) {
    Log::Error("AtomicFile::Write:: Could not write " + path.string() + ": " + reason);
}

void LogReadFailure(const fs::path& path) {
    Log::Error("AtomicFile::Read:: Could not read " + path.string() + ": " + SystemError());
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than asked; the rest goes in the next round.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced does not undo the write.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

bool AtomicFile::Write(const fs::path& path, std::string_view bytes, mode_t mode) {
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::string temporary = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        LogWriteFailure(path, SystemError());
        return false;
    }
    // The order matters: the mode is set because mkostemp creates the file for its owner only, and
    // the fsync comes before the rename so that the target's name does not lead to data not yet
    // flushed.
    bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    std::string reason = ok ? "" : SystemError();
    // close can report a late write error, but it must not replace an earlier reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = SystemError();
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        reason = SystemError();
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        LogWriteFailure(path, reason);
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool AtomicFile::IsTemporary(const fs::path& path) {
    constexpr std::string_view marker = ".tmp-";
    constexpr std::size_t uniquePart = 6; // what mkostemp puts in place of "XXXXXX"
    const std::string name = path.filename().string();
    // The shortest match has 13 characters, as in ".a.tmp-Ab12Cd": a dot, one character of name,
    // the marker and six letters or digits. There the marker is looked for at 13 - 6 - 5 = 2.
    if (name.size() < 1 + 1 + marker.size() + uniquePart || name.front() != '.') return false;
    const std::size_t at = name.size() - uniquePart - marker.size();
    return name.compare(at, marker.size(), marker) == 0 &&
           std::all_of(name.end() - uniquePart, name.end(), [](unsigned char c) { return std::isalnum(c); });
}

int AtomicFile::RemoveLeftovers(const fs::path& folder) {
    std::vector<fs::path> leftovers;
    std::error_code ec;
    // Paths are gathered first and removed afterwards, since deleting during the walk could upset
    // the iterator. If the folder itself cannot be opened, the loop does not run and the result is
    // 0.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (IsTemporary(it->path()) && it->is_regular_file(ec)) leftovers.push_back(it->path());
    int removed = 0;
    for (const auto& path : leftovers)
        if (fs::remove(path, ec)) {
            ++removed;
            Log::Info("AtomicFile::RemoveLeftovers::Removed " + path.string() + ", left by an interrupted save.");
        }
    return removed;
}

std::optional<std::string> AtomicFile::Read(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary answer and is not logged. An empty file gives an empty
        // string, not nullopt.
        if (errno != ENOENT) LogReadFailure(path);
        return std::nullopt;
    }
    std::string contents;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            LogReadFailure(path);
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return contents;
}

} // namespace Engine
