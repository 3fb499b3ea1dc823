/*
 * Copies, moves, deletes and creates folders, but only inside a given root. Each public method
 * first turns its paths into resolved ones with Tree or Entry, logs a refusal if that gives
 * nothing, and only then changes the disk. Tree follows a link in the last place and Entry does
 * not, so the choice decides whether an operation acts on a link or on what it points to. The copy
 * helpers hand back their reason in a string, and the public methods log it.
 */
#include "engine/io/FileTree.h"

#include "engine/core/Log.h"
#include "engine/io/SafePath.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace Engine {

namespace fs = std::filesystem;

namespace {
// Relative paths count from the root, not from the working directory. Normalizing removes "." and
// ".." by text alone, before any link is looked at.
std::optional<fs::path> Absolute(const fs::path& root, const fs::path& path) {
    std::error_code ec;
    fs::path full = fs::absolute(path.is_absolute() ? path : root / path, ec).lexically_normal();
    if (ec) return std::nullopt;
    // A trailing slash leaves an empty last part: "/r/a/" becomes "/r/a" here, so that Entry finds
    // the name "a". The file system's own root stays as it is.
    if (full.filename().empty() && full.has_parent_path() && full != full.root_path())
        full = full.parent_path();
    return full;
}

// The path with every link resolved; for folders read or written through.
std::optional<fs::path> Tree(const fs::path& root, const fs::path& path) {
    auto full = Absolute(root, path);
    if (!full || !SafePath::IsInside(root, *full)) return std::nullopt;
    std::error_code ec;
    // weakly_canonical also accepts a path whose last parts do not exist yet, which new target
    // folders need.
    auto resolved = fs::weakly_canonical(*full, ec);
    if (ec) return std::nullopt;
    return resolved;
}

// The entry itself with its folder's links resolved, so that a link in the last place is renamed or
// deleted as a link. The root is never an entry of itself.
std::optional<fs::path> Entry(const fs::path& root, const fs::path& path) {
    auto full = Absolute(root, path);
    if (!full || full->filename().empty() || !SafePath::IsInside(root, full->parent_path()))
        return std::nullopt;
    std::error_code ec;
    auto folder = fs::weakly_canonical(full->parent_path(), ec);
    if (ec) return std::nullopt;
    return folder / full->filename();
}

void LogRefused(std::string_view operation, const fs::path& path, const fs::path& root) {
    Log::Error("FileTree::" + std::string(operation) + ":: Refused " + path.string() + ": it is not inside " +
               root.string());
}

void LogFailed(std::string_view operation, const std::string& what) {
    Log::Error("FileTree::" + std::string(operation) + ":: " + what);
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // existing.
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Copies to a temporary file beside the target and renames it over, so a failed copy never leaves
// a truncated file in the target's place.
bool CopyFileReplacing(const fs::path& from, const fs::path& to, std::string& error) {
    fs::path temporary = to.parent_path() / ("." + to.filename().string() + ".copy-tmp");
    std::error_code ec;
    fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, ec);
    // Both paths are in one folder, so the rename replaces the target in a single step.
    if (!ec) fs::rename(temporary, to, ec);
    if (!ec) return true;
    error = "Could not copy " + from.string() + " to " + to.string() + ": " + ec.message();
    fs::remove(temporary, ec);
    return false;
}

// Copies `from` into `to`; both resolved. Removes what it created when it fails.
bool CopyTree(const fs::path& from, const fs::path& to, bool overwrite, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(from, ec))) {
        error = "Could not copy " + from.string() + ": it is not a folder";
        return false;
    }
    // List everything first, leaving out the target, so a target inside the source is not copied into itself.
    std::vector<fs::directory_entry> entries;
    // The walk gives a folder before what is in it, so each target's parent exists by the time it
    // is needed. Links to folders are listed but not entered.
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path() == to) {
            it.disable_recursion_pending();
            continue;
        }
        entries.push_back(*it);
    }
    if (ec) {
        error = "Could not list " + from.string() + ": " + ec.message();
        return false;
    }

    std::vector<fs::path> created;
    // Undoes in reverse order, so contents go before their folder. Only paths that this copy
    // created are listed: folders that were there before stay, and files it replaced keep their
    // new contents.
    auto fail = [&](std::string message) {
        error = std::move(message);
        std::error_code ignored;
        for (auto it = created.rbegin(); it != created.rend(); ++it)
            fs::remove_all(*it, ignored);
        return false;
    };
    auto makeFolder = [&](const fs::path& folder) {
        std::error_code folderError;
        // A link to a folder does not count as a folder, so the copy stops there instead of
        // writing through the link.
        if (fs::is_directory(fs::symlink_status(folder, folderError))) return true;
        if (!fs::create_directory(folder, folderError)) return false;
        created.push_back(folder);
        return true;
    };

    if (!makeFolder(to)) return fail("Could not create the folder " + to.string());
    for (const auto& entry : entries) {
        // With from "/r/a" and to "/r/b", the entry "/r/a/x/f" goes to "/r/b/x/f".
        fs::path target = to / entry.path().lexically_relative(from);
        auto type = entry.symlink_status(ec).type();
        if (type == fs::file_type::directory) {
            if (!makeFolder(target)) return fail("Could not create the folder " + target.string());
        } else if (type == fs::file_type::regular) {
            // Asked before the copy, since afterwards the target is there in either case and the
            // undo list could not tell a new file from a replaced one.
            bool existed = Exists(target);
            if (existed && !overwrite)
                return fail("Could not copy " + entry.path().string() + ": " + target.string() +
                            " already exists");
            std::string copyError;
            if (!CopyFileReplacing(entry.path(), target, copyError)) return fail(copyError);
            if (!existed) created.push_back(target);
        } else {
            return fail("Could not copy " + entry.path().string() + ": only files and folders are copied");
        }
    }
    return true;
}

bool CopyEntry(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    auto type = fs::symlink_status(from, ec).type();
    if (type == fs::file_type::directory) return CopyTree(from, to, false, error);
    if (type == fs::file_type::regular) return CopyFileReplacing(from, to, error);
    // What is neither folder nor file is treated as a link; copy_symlink reports an error for
    // other kinds.
    fs::copy_symlink(from, to, ec);
    if (ec) error = "Could not copy " + from.string() + ": " + ec.message();
    return !ec;
}

// For moves between file systems, where a rename cannot work.
bool CopyThenDelete(const fs::path& from, const fs::path& to, std::string& error) {
    // The source is deleted only after the copy is complete. If the deletion fails, the copy stays
    // and the result is still false.
    if (!CopyEntry(from, to, error)) return false;
    std::error_code ec;
    fs::remove_all(from, ec);
    if (ec)
        error =
            "Copied " + from.string() + " to " + to.string() + " but could not delete it: " + ec.message();
    return !ec;
}
} // namespace

bool FileTree::CopyDirectory(const fs::path& root, const fs::path& from, const fs::path& to, bool overwrite) {
    auto source = Tree(root, from);
    if (!source) {
        LogRefused("CopyDirectory", from, root);
        return false;
    }
    auto target = Tree(root, to);
    if (!target) {
        LogRefused("CopyDirectory", to, root);
        return false;
    }
    // Compared after links are resolved, so two spellings of one folder are caught.
    if (*source == *target) {
        LogFailed("CopyDirectory", "Could not copy " + from.string() + " onto itself");
        return false;
    }
    std::string error;
    if (CopyTree(*source, *target, overwrite, error)) return true;
    LogFailed("CopyDirectory", error);
    return false;
}

bool FileTree::Move(const fs::path& root, const fs::path& from, const fs::path& to) {
    auto source = Entry(root, from);
    if (!source) {
        LogRefused("Move", from, root);
        return false;
    }
    auto target = Entry(root, to);
    if (!target) {
        LogRefused("Move", to, root);
        return false;
    }
    if (!Exists(*source)) {
        LogFailed("Move", "Could not move " + from.string() + ": it does not exist");
        return false;
    }
    // rename would silently replace an existing file, so the target must be free.
    if (Exists(*target)) {
        LogFailed("Move", "Could not move " + from.string() + ": " + to.string() + " already exists");
        return false;
    }
    if (SafePath::IsInside(*source, *target)) {
        LogFailed("Move", "Could not move " + from.string() + " into itself");
        return false;
    }
    std::error_code ec;
    fs::rename(*source, *target, ec);
    if (!ec) return true;
    std::string error;
    // Only a move across file systems falls back to copying. For other errors the error string
    // stays empty, and the log then takes its text from ec.
    if (ec == std::errc::cross_device_link && CopyThenDelete(*source, *target, error)) return true;
    LogFailed("Move", error.empty()
                          ? "Could not move " + from.string() + " to " + to.string() + ": " + ec.message()
                          : error);
    return false;
}

bool FileTree::DeleteRecursively(const fs::path& root, const fs::path& path) {
    auto entry = Entry(root, path);
    if (!entry) {
        LogRefused("DeleteRecursively", path, root);
        return false;
    }
    std::error_code ec;
    // A link is removed without touching what it points to, and a path that does not exist counts
    // as deleted, since remove_all then reports no error.
    fs::remove_all(*entry, ec);
    if (!ec) return true;
    LogFailed("DeleteRecursively", "Could not delete " + path.string() + ": " + ec.message());
    return false;
}

bool FileTree::CreateDirectories(const fs::path& root, const fs::path& path) {
    auto folder = Tree(root, path);
    if (!folder) {
        LogRefused("CreateDirectories", path, root);
        return false;
    }
    std::error_code ec;
    fs::create_directories(*folder, ec);
    // Success means that a folder is there now, whether it was made here or existed before.
    if (!ec && fs::is_directory(*folder, ec)) return true;
    LogFailed("CreateDirectories", "Could not create " + path.string() + ": " +
                                       (ec ? ec.message() : std::string("a file is in the way")));
    return false;
}

} // namespace Engine
