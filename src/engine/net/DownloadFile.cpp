/*
 * Writes a download to a temporary file beside the target and renames it into place at the end, so
 * the target never shows a half-written download. The order is Open, any number of Write calls,
 * then one Commit. Without a Commit the destructor deletes the temporary file; a descriptor of -1
 * means there is nothing left to close.
 */
#include "engine/net/DownloadFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <unistd.h>

namespace Engine {

namespace {
std::string Reason(int code) {
    return std::strerror(code);
}
} // namespace

std::unique_ptr<DownloadFile> DownloadFile::Open(const std::filesystem::path& target, std::string& error) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const auto folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "Could not create the folder " + folder.string() + ": " + ec.message();
        return nullptr;
    }
    // It sits in the target's folder because a rename can't cross file systems. mkstemp replaces
    // the six X characters in place, so pattern then holds the real name.
    std::string pattern = (folder / ("." + target.filename().string() + ".download-XXXXXX")).string();
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) {
        error = "Could not create a file in " + folder.string() + ": " + Reason(errno);
        return nullptr;
    }
    return std::unique_ptr<DownloadFile>(new DownloadFile(target, pattern, descriptor));
}

DownloadFile::DownloadFile(std::filesystem::path target, std::filesystem::path temporary, int descriptor)
    : target(std::move(target)), temporary(std::move(temporary)), descriptor(descriptor) {}

DownloadFile::~DownloadFile() {
    CloseAndRemove();
}

void DownloadFile::CloseAndRemove() {
    if (descriptor < 0) return;
    ::close(descriptor);
    descriptor = -1;
    std::error_code ec;
    std::filesystem::remove(temporary, ec);
}

bool DownloadFile::Write(std::string_view bytes, std::string& error) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error = "Could not write " + target.string() + ": " + Reason(errno);
            return false;
        }
        // A write may take only part: 10 of 16 bytes leaves 6 for the next round.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool DownloadFile::Commit(std::string& error) {
    // Syncing before the rename keeps a crash from leaving the target's name on unwritten data.
    // Each errno is saved at once because the next call may overwrite it.
    const int syncResult = ::fsync(descriptor);
    const int syncError = errno;
    const int closeResult = ::close(descriptor);
    const int closeError = errno;
    // Set even when closing failed, so the destructor doesn't close the number again.
    descriptor = -1;
    std::error_code ec;
    if (syncResult != 0 || closeResult != 0) {
        error =
            "Could not write " + target.string() + ": " + Reason(syncResult != 0 ? syncError : closeError);
        std::filesystem::remove(temporary, ec);
        return false;
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        error = "Could not replace " + target.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace Engine
