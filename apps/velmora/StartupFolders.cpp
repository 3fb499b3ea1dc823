/*
 * Finds the content and models folders from the place of the running program, and tests the data
 * folder by writing into it. The lookups take error codes, so a missing path leads to the next
 * choice instead of an exception.
 */
#include "StartupFolders.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

std::filesystem::path StartupFolders::DefaultContentFolder() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path installed =
            (program.parent_path() / VELMORA_CONTENT_FROM_PROGRAM).lexically_normal();
        // The folder counts only if it holds "scenes"; otherwise the relative "data" is used,
        // which depends on the working directory.
        if (std::filesystem::is_directory(installed / "scenes", ec)) return installed;
    }
    return "data";
}

std::filesystem::path StartupFolders::ModelsFolder(const std::filesystem::path& content) {
    std::error_code ec;
    if (std::filesystem::is_directory(content / "models", ec)) return content / "models";
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return content / "models";
    // Returned without a check that it exists.
    return (program.parent_path() / VELMORA_MODELS_FROM_PROGRAM).lexically_normal();
}

std::string StartupFolders::DataFolderProblem(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return "cannot create it: " + ec.message();
    // Writing is the only sure test: permissions, read-only mounts and quotas all show up here.
    const std::filesystem::path probe = folder / ".velmora-write-test";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // Read at once, before another call can change errno.
    if (fd < 0) return "cannot write into it: " + std::string(std::strerror(errno));
    ::close(fd);
    std::filesystem::remove(probe, ec);
    return {};
}
