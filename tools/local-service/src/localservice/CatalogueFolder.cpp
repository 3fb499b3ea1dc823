/*
 * Keeps a cache of the folder's packages, keyed by file name and checked by size and modification
 * time, and hands out shared read-only snapshots of it.
 */
#include "localservice/CatalogueFolder.h"

#include "localservice/ServiceLog.h"

#include <algorithm>
#include <system_error>

namespace Velmora::LocalService {

namespace fs = std::filesystem;

CatalogueFolder::CatalogueFolder(fs::path folder, ServiceLog& log) : folder(std::move(folder)), log(log) {}

std::shared_ptr<const CatalogueFolder::Packages> CatalogueFolder::Current() {
    if (folder.empty()) return current;
    std::lock_guard lock(mutex);
    std::map<std::string, Entry> listed;
    bool changed = false;
    for (const fs::path& file : ScenarioPackage::ListFolder(folder, log)) {
        std::error_code error;
        const Stamp stamp{fs::file_size(file, error), fs::last_write_time(file, error)};
        if (error) continue;
        const std::string name = file.filename().string();
        auto known = entries.find(name);
        if (known != entries.end() && known->second.stamp == stamp) {
            // Moving empties the old entry but leaves its key, so entries.size() below still
            // counts the previous listing.
            listed.emplace(name, std::move(known->second));
            continue;
        }
        listed.emplace(name, Entry{stamp, ScenarioPackage::ReadListed(folder, file, log)});
        changed = true;
    }
    // Catches removals: when nothing was newly read, the listed names are a subset of the old
    // ones, so 2 against 3 means one is gone.
    changed = changed || listed.size() != entries.size();
    entries = std::move(listed);
    if (!changed) return current;
    // A fresh vector, since earlier callers may still be reading the old one.
    auto packages = std::make_shared<Packages>();
    for (const auto& [name, entry] : entries)
        if (entry.package) packages->push_back(*entry.package);
    current = std::move(packages);
    return current;
}

} // namespace Velmora::LocalService
