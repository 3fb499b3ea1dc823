#include "engine/io/Zip.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/SafePath.h"
#include "engine/io/ZipEntryName.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <zip.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {
struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;

struct EntryClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

constexpr int CompressionLevel = 5;
constexpr zip_int64_t WholeFile = -1; // the length argument that reads a source file to its end
// End-of-central-directory record alone: libzip writes no file for an archive without entries.
constexpr std::string_view EmptyArchive{"PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22};

std::string OpenErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

Archive Open(const fs::path& zipPath, int flags, std::string& error) {
    int code = 0;
    Archive archive(zip_open(zipPath.c_str(), flags, &code));
    if (!archive) error = "Could not open " + zipPath.string() + ": " + OpenErrorText(code);
    return archive;
}

std::optional<std::string> ReadIndex(zip_t* archive, zip_uint64_t index, std::string& error) {
    std::unique_ptr<zip_file_t, EntryClose> file(zip_fopen_index(archive, index, 0));
    if (!file) {
        error = zip_strerror(archive);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            error = zip_file_strerror(file.get());
            return std::nullopt;
        }
        if (got == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

struct PlannedEntry {
    zip_uint64_t index;
    std::string name;
    fs::path target;
    bool isFolder;
};

std::string Bytes(std::uint64_t count) {
    return std::to_string(count) + " bytes";
}

// The size the entry announces; an entry that announces none is held to the limits while it is read.
std::uint64_t AnnouncedSize(zip_t* archive, zip_uint64_t index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return 0;
    return stat.size;
}

// Why the entry may not be extracted; empty when it may.
std::string Refusal(zip_t* archive, zip_uint64_t index, const char* raw, const fs::path& targetFolder,
                    const Zip::Limits& limits, std::set<std::string>& names, std::uint64_t& announced,
                    PlannedEntry& planned) {
    std::string refusal;
    auto name = ZipEntryName::Parse(raw, refusal);
    if (!name) return refusal;
    if (IsLink(archive, index)) return "it is a link";
    // Two entries of one name would leave whichever came last, and readers of the package could
    // take either: the catalogue and the device would disagree about what it holds.
    if (!names.insert(name->path).second) return "another entry has the same name";
    const auto target = SafePath::JoinUnder(targetFolder, name->path);
    if (!target) return "it leaves the target folder";
    const std::uint64_t size = name->isFolder ? 0 : AnnouncedSize(archive, index);
    if (size > limits.maxEntryBytes)
        return "it holds " + Bytes(size) + ", more than the " + Bytes(limits.maxEntryBytes) +
               " an entry may hold";
    announced += size;
    if (announced > limits.maxTotalBytes)
        return "the entries up to it hold more than the " + Bytes(limits.maxTotalBytes) +
               " a package may hold";
    planned = {index, raw, *target, name->isFolder};
    return {};
}

// Checks every entry before anything is written, so a hostile archive writes nothing at all.
std::optional<std::vector<PlannedEntry>> Plan(zip_t* archive, const fs::path& targetFolder,
                                              const Zip::Limits& limits, std::string& error) {
    std::vector<PlannedEntry> plan;
    std::set<std::string> names;
    std::uint64_t announced = 0;
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive, index, 0);
        if (!raw) {
            error = "Could not read the name of entry " + std::to_string(i) + ": " + zip_strerror(archive);
            return std::nullopt;
        }
        PlannedEntry planned;
        const std::string refusal =
            Refusal(archive, index, raw, targetFolder, limits, names, announced, planned);
        if (!refusal.empty()) {
            error = "Refused entry \"" + std::string(raw) + "\": " + refusal;
            return std::nullopt;
        }
        plan.push_back(std::move(planned));
    }
    return plan;
}

// Streams the entry into its file, never holding more than one buffer of it. A file or link of the
// same name is removed first, so that nothing is written through a link.
bool StreamEntry(zip_t* archive, const PlannedEntry& entry, const Zip::Limits& limits, std::uint64_t& written,
                 std::string& error) {
    std::unique_ptr<zip_file_t, EntryClose> file(zip_fopen_index(archive, entry.index, 0));
    if (!file) {
        error = zip_strerror(archive);
        return false;
    }
    std::error_code ec;
    fs::remove(entry.target, ec);
    std::ofstream out(entry.target, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "could not write " + entry.target.string();
        return false;
    }
    std::vector<char> buffer(64 * 1024);
    std::uint64_t length = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), buffer.data(), buffer.size());
        if (got < 0) {
            error = zip_file_strerror(file.get());
            return false;
        }
        if (got == 0) break;
        length += static_cast<std::uint64_t>(got);
        if (length > limits.maxEntryBytes || written + length > limits.maxTotalBytes) {
            error = "it inflates past the " +
                    Bytes(std::min(limits.maxEntryBytes, limits.maxTotalBytes - written)) +
                    " it may still write";
            return false;
        }
        out.write(buffer.data(), got);
        if (!out) {
            error = "could not write " + entry.target.string();
            return false;
        }
    }
    out.close();
    if (!out) {
        error = "could not write " + entry.target.string();
        return false;
    }
    written += length;
    return true;
}

bool ExtractEntry(zip_t* archive, const PlannedEntry& entry, const Zip::Limits& limits,
                  std::uint64_t& written, std::string& error) {
    std::error_code ec;
    fs::create_directories(entry.isFolder ? entry.target : entry.target.parent_path(), ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    if (entry.isFolder) return true;
    if (StreamEntry(archive, entry, limits, written, error)) return true;
    fs::remove(entry.target, ec);
    return false;
}

bool Extract(const fs::path& zipPath, const fs::path& targetFolder, const Zip::Limits& limits,
             std::string& error) {
    Archive archive = Open(zipPath, ZIP_RDONLY, error);
    if (!archive) return false;
    auto plan = Plan(archive.get(), targetFolder, limits, error);
    if (!plan) return false;
    std::error_code ec;
    fs::create_directories(targetFolder, ec);
    if (ec) {
        error = "Could not create " + targetFolder.string() + ": " + ec.message();
        return false;
    }
    std::uint64_t written = 0;
    for (const auto& entry : *plan) {
        std::string reason;
        if (!ExtractEntry(archive.get(), entry, limits, written, reason)) {
            error = "Could not extract \"" + entry.name + "\": " + reason;
            return false;
        }
    }
    return true;
}

std::string NameInArchive(const std::string& prefix, const fs::path& relative, bool isFolder) {
    return prefix + relative.generic_string() + (isFolder ? "/" : "");
}

bool AddEntry(zip_t* archive, const fs::path& path, const std::string& name, bool isFolder,
              std::string& error) {
    if (isFolder) {
        if (zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8) >= 0) return true;
        error = "Could not add " + name + ": " + zip_strerror(archive);
        return false;
    }
    zip_source_t* source = zip_source_file(archive, path.c_str(), 0, WholeFile);
    zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        if (source) zip_source_free(source);
        error = "Could not add " + name + ": " + zip_strerror(archive);
        return false;
    }
    if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                 CompressionLevel) == 0)
        return true;
    error = "Could not compress " + name + ": " + zip_strerror(archive);
    return false;
}

struct FolderEntry {
    fs::path path;
    bool isFolder;
};

// Everything below `folder`, sorted so that archives of the same folder list the same order.
// The archive being written is left out when it lies inside the folder.
std::optional<std::vector<FolderEntry>> ListFolder(const fs::path& folder, const fs::path& archive,
                                                   const fs::path& temporary, std::string& error) {
    std::vector<FolderEntry> entries;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path() == archive || it->path() == temporary || AtomicFile::IsTemporary(it->path())) continue;
        auto type = it->symlink_status(ec).type();
        if (type != fs::file_type::directory && type != fs::file_type::regular) {
            error = "Could not archive " + it->path().string() + ": only files and folders are archived";
            return std::nullopt;
        }
        entries.push_back({it->path(), type == fs::file_type::directory});
    }
    if (ec) {
        error = "Could not list " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return entries;
}

bool WriteArchive(const fs::path& folder, const fs::path& target, const fs::path& temporary,
                  bool includeFolderName, std::string& error) {
    auto entries = ListFolder(folder, target, temporary, error);
    if (!entries) return false;
    if (entries->empty() && !includeFolderName) return AtomicFile::Write(temporary, EmptyArchive);

    Archive archive = Open(temporary, ZIP_CREATE | ZIP_TRUNCATE, error);
    if (!archive) return false;
    std::string prefix;
    if (includeFolderName) {
        prefix = folder.filename().string() + "/";
        if (!AddEntry(archive.get(), folder, prefix, true, error)) return false;
    }
    for (const auto& entry : *entries) {
        auto name = NameInArchive(prefix, entry.path.lexically_relative(folder), entry.isFolder);
        if (!AddEntry(archive.get(), entry.path, name, entry.isFolder, error)) return false;
    }
    if (zip_close(archive.get()) != 0) {
        error = "Could not write " + temporary.string() + ": " + zip_strerror(archive.get());
        return false;
    }
    archive.release();
    return true;
}
} // namespace

Zip::Result Zip::ExtractAll(const fs::path& zipPath, const fs::path& targetFolder, const Limits& limits) {
    Result result;
    result.ok = Extract(zipPath, targetFolder, limits, result.error);
    if (!result.ok)
        Log::Error("Zip::ExtractAll:: " + zipPath.string() + " into " + targetFolder.string() + ": " +
                   result.error);
    return result;
}

bool Zip::CreateFromDirectory(const fs::path& folder, const fs::path& zipPath, bool includeFolderName) {
    std::error_code ec;
    fs::path source = fs::weakly_canonical(folder, ec);
    fs::path target = ec ? fs::path() : fs::weakly_canonical(zipPath, ec);
    std::string error;
    if (ec || !fs::is_directory(source, ec)) {
        error = folder.string() + " is not a folder";
    } else {
        // Built beside the target and renamed over it, so a failed build keeps the previous archive.
        fs::path temporary = target.parent_path() / ("." + target.filename().string() + ".tmp");
        if (WriteArchive(source, target, temporary, includeFolderName, error)) {
            fs::rename(temporary, target, ec);
            if (!ec) return true;
            error = "Could not replace " + zipPath.string() + ": " + ec.message();
        }
        fs::remove(temporary, ec);
    }
    Log::Error("Zip::CreateFromDirectory:: " + error);
    return false;
}

std::optional<std::string> Zip::ReadEntry(const fs::path& zipPath, std::string_view name) {
    std::string error;
    Archive archive = Open(zipPath, ZIP_RDONLY, error);
    if (archive) {
        zip_int64_t index = zip_name_locate(archive.get(), std::string(name).c_str(), 0);
        if (index < 0) return std::nullopt;
        if (auto bytes = ReadIndex(archive.get(), static_cast<zip_uint64_t>(index), error)) return bytes;
    }
    Log::Error("Zip::ReadEntry:: " + zipPath.string() + ": " + error);
    return std::nullopt;
}

std::optional<std::vector<std::string>> Zip::ListEntries(const fs::path& zipPath) {
    std::string error;
    Archive archive = Open(zipPath, ZIP_RDONLY, error);
    if (!archive) {
        Log::Error("Zip::ListEntries:: " + error);
        return std::nullopt;
    }
    std::vector<std::string> names;
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0))
            names.push_back(name);
    return names;
}

} // namespace Engine
