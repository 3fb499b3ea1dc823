/*
 * Copies a folder tree with the error-code forms of the filesystem calls, so a failure comes back
 * as a result with a message. DirectoryCopy lists one folder, creates the destination, copies the
 * files and then calls itself for each sub-folder. The first failure ends the whole copy, and its
 * message travels up unchanged through the recursion.
 */
#include "core/FileSystemUtil.h"

#include "engine/io/AtomicFile.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace Velmora {

namespace fs = std::filesystem;

namespace {

FileSystemUtil::CopyResult Failure(std::string error) {
    return {false, std::move(error)};
}

// Builds for example "Could not list <path>: <system message>"; `ec` must still hold the failed
// call's error.
std::string Reason(const std::string& what, const fs::path& path, const std::error_code& ec) {
    return what + " " + path.string() + ": " + ec.message();
}

// Real files and folders directly in `folder`, by name, so a copy runs in the same order everywhere.
bool ListEntries(const fs::path& folder, std::vector<fs::path>& files, std::vector<fs::path>& folders,
                 std::error_code& ec) {
    // A failed open or increment sets `ec` and ends the loop, so the final return reports a
    // partial listing as a failure.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // The status is that of the entry itself, not of a link's target: a link is neither a
        // directory nor a regular file and drops out below.
        const fs::file_status status = it->symlink_status(ec);
        if (ec) return false;
        if (fs::is_directory(status))
            folders.push_back(it->path());
        else if (fs::is_regular_file(status) && !Engine::AtomicFile::IsTemporary(it->path()))
            files.push_back(it->path());
    }
    // Directory iteration has no specified order, hence the sort.
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    return !ec;
}

} // namespace

FileSystemUtil::CopyResult FileSystemUtil::DirectoryCopy(const fs::path& sourceDirName,
                                                         const fs::path& destDirName, bool copySubDirs) {
    std::error_code ec;
    if (!fs::is_directory(sourceDirName, ec))
        return Failure("Source directory does not exist or could not be found: " + sourceDirName.string());

    // Listed before the destination exists, so a destination inside the source is not copied into itself.
    std::vector<fs::path> files, folders;
    if (!ListEntries(sourceDirName, files, folders, ec))
        return Failure(Reason("Could not list", sourceDirName, ec));

    fs::create_directories(destDirName, ec);
    // The error code is tested instead of the return value, because create_directories also
    // returns false when the folder already exists.
    if (ec) return Failure(Reason("Could not create", destDirName, ec));

    for (const auto& file : files) {
        const fs::path target = destDirName / file.filename();
        // With copy_options::none an existing target is an error, which is what stops the copy
        // instead of overwriting.
        if (!fs::copy_file(file, target, fs::copy_options::none, ec))
            return Failure(Reason("Could not copy " + file.string() + " to", target, ec));
    }

    if (!copySubDirs) return {};
    for (const auto& folder : folders)
        if (auto result = DirectoryCopy(folder, destDirName / folder.filename(), true); !result)
            return result;
    return {};
}

} // namespace Velmora
