/*
 * Finds the catalogue's zip packages and reads the metadata of each. ListFolder supplies the
 * paths, ReadListed checks that a path really lies in the folder, and Read then opens the archive,
 * checks its layout and takes the listed meta texts from its scenario.xml. A package that fails a
 * check is logged with the reason and yields nothing.
 */
#include "localservice/ScenarioPackage.h"

#include "localservice/ServiceLog.h"

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string_view>
#include <system_error>

namespace Velmora::LocalService {

namespace {
namespace fs = std::filesystem;

// Discarding closes the archive without writing anything back, which suits one opened only for
// reading.
struct ArchiveClose {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Archive = std::unique_ptr<zip_t, ArchiveClose>;

// The one folder every entry lies in; nothing when the entries are not all inside one folder.
std::optional<std::string> SingleFolder(zip_t* archive) {
    // Stays unset for an archive without entries, which is therefore refused too.
    std::optional<std::string> folder;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        const std::string_view entry = name ? name : "";
        const auto slash = entry.find('/');
        // Refuses a file at the top level ("scenario.xml") and a name with a leading slash
        // ("/a/b"); a folder's own entry, "a/", passes.
        if (slash == std::string_view::npos || slash == 0) return std::nullopt;
        const std::string first(entry.substr(0, slash));
        if (folder && *folder != first) return std::nullopt;
        folder = first;
    }
    return folder;
}

// Returns the first name met a second time. The set holds views into names the archive owns, so
// the archive must stay open and unchanged meanwhile.
std::optional<std::string> DuplicateEntry(zip_t* archive) {
    std::set<std::string_view> names;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        if (name && !names.insert(name).second) return std::string(name);
    }
    return std::nullopt;
}

std::optional<std::string> ReadEntry(zip_t* archive, const std::string& name) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size has to be known, because it sets the length of the buffer below.
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return std::nullopt;
    std::unique_ptr<zip_file_t, EntryClose> file(zip_fopen(archive, name.c_str(), 0));
    if (!file) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t read = zip_fread(file.get(), bytes.data(), stat.size);
    // A short read counts as a failure, so a caller never gets a partly filled buffer.
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) return std::nullopt;
    return bytes;
}

// Both paths are resolved through links first, so both must exist; an error in either counts as
// outside.
bool IsInside(const fs::path& folder, const fs::path& path) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    const fs::path resolved = error ? fs::path() : fs::canonical(path, error);
    if (error) return false;
    // Compares whole path components, not characters: for the root /data/cat, the file
    // /data/catalog/x.zip stops at "cat" against "catalog" and is outside, though its text begins
    // with the root's.
    const auto [stop, unused] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    return stop == root.end();
}
} // namespace

std::string ScenarioPackage::Meta(const std::string& element) const {
    const auto found = meta.find(element);
    return found == meta.end() ? std::string() : found->second;
}

std::optional<ScenarioPackage> ScenarioPackage::Read(const fs::path& path, ServiceLog& log) {
    const auto refuse = [&](std::string_view why) -> std::optional<ScenarioPackage> {
        log.Error("catalogue: package " + path.string() + " refused: " + std::string(why));
        return std::nullopt;
    };
    int code = 0;
    const Archive archive(zip_open(path.c_str(), ZIP_RDONLY, &code));
    if (!archive) return refuse("not a readable zip archive");
    const auto folder = SingleFolder(archive.get());
    if (!folder) return refuse("its entries are not all in one folder");
    // Checked before ReadEntry, which looks entries up by name and could not tell two of the same
    // name apart.
    if (const auto duplicate = DuplicateEntry(archive.get()))
        return refuse("it holds two entries named " + *duplicate);
    const auto text = ReadEntry(archive.get(), *folder + "/scenario.xml");
    if (!text) return refuse("it has no " + *folder + "/scenario.xml");
    pugi::xml_document document;
    if (!document.load_buffer(text->data(), text->size()))
        return refuse("its scenario file is not valid XML");

    ScenarioPackage package{path.filename().string(), path, {}};
    // pugixml gives an empty node for a missing child, and children of that are empty too, so a
    // file without scenario or meta ends in the refusal for the first required element.
    const pugi::xml_node metaNode = document.child("scenario").child("meta");
    for (std::size_t i = 0; i < ListedMeta.size(); ++i) {
        const pugi::xml_node element = metaNode.child(ListedMeta[i]);
        // Tests that the element is present, not that it has text. An absent optional element gets
        // no map entry, and Meta then returns an empty string for it, the same as for an empty
        // element.
        if (!element && i < RequiredMeta)
            return refuse(std::string("its scenario file has no meta/") + ListedMeta[i]);
        if (element) package.meta[ListedMeta[i]] = element.text().get();
    }
    // The client unpacks into the folder its catalogue entry names.
    const std::string entryFolder =
        package.Meta("name") + "_" + package.Meta("language") + "_" + package.Meta("region");
    // With name "Triage", language "en" and region "US" the folder must be Triage_en_US; the
    // comparison is case-sensitive.
    if (*folder != entryFolder) return refuse("its folder " + *folder + " is not " + entryFolder);
    return package;
}

std::vector<fs::path> ScenarioPackage::ListFolder(const fs::path& folder, ServiceLog& log) {
    std::vector<fs::path> files;
    std::error_code error;
    // The error overloads keep a failing listing from throwing. If it breaks off midway, the files
    // found so far are still returned after the error is logged.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        // The extension match is case-sensitive, so "A.ZIP" is skipped. The file test follows
        // links, so a linked archive is listed, and ReadListed has to check where it leads.
        if (it->path().extension() == ".zip" && it->is_regular_file(kind)) files.push_back(it->path());
    }
    if (error) log.Error("catalogue: cannot list " + folder.string() + ": " + error.message());
    // Directory iteration has no defined order.
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<ScenarioPackage> ScenarioPackage::ReadListed(const fs::path& folder, const fs::path& file,
                                                           ServiceLog& log) {
    if (!IsInside(folder, file)) {
        log.Error("catalogue: package " + file.string() + " refused: it lies outside " + folder.string());
        return std::nullopt;
    }
    return Read(file, log);
}

} // namespace Velmora::LocalService
