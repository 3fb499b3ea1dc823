#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Receives a download into a temporary file beside its target and puts it in place only when the
// whole body arrived, so a failed or partial download never replaces a good file.
class DownloadFile {
public:
    // Creates the target's folder when missing; nothing (with `error` set) when the temporary file
    // cannot be made.
    static std::unique_ptr<DownloadFile> Open(const std::filesystem::path& target, std::string& error);
    ~DownloadFile();
    DownloadFile(const DownloadFile&) = delete;
    DownloadFile& operator=(const DownloadFile&) = delete;

    bool Write(std::string_view bytes, std::string& error);
    // Flushes the bytes to disk and renames the temporary file over the target.
    bool Commit(std::string& error);

private:
    DownloadFile(std::filesystem::path target, std::filesystem::path temporary, int descriptor);
    void CloseAndRemove();

    std::filesystem::path target;
    std::filesystem::path temporary;
    int descriptor;
};

} // namespace Engine
