#pragma once

#include "localservice/ScenarioPackage.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::LocalService {

class ServiceLog;

// The packages of the catalogue folder. A package is read (unzipped and its scenario file parsed) when
// it first appears and again only when its file changes; each request just lists the folder to see
// whether anything was added, removed or replaced.
class CatalogueFolder {
public:
    using Packages = std::vector<ScenarioPackage>;

    // An empty folder path makes an empty catalogue.
    CatalogueFolder(std::filesystem::path folder, ServiceLog& log);

    // Ordered by file name; a refused package is left out (and logged when it is first read).
    std::shared_ptr<const Packages> Current();

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        Stamp stamp;
        std::optional<ScenarioPackage> package;
    };

    const std::filesystem::path folder;
    ServiceLog& log;
    std::mutex mutex;
    // By file name; a refused package stays as an entry without a package until its file changes.
    std::map<std::string, Entry> entries;
    std::shared_ptr<const Packages> current = std::make_shared<const Packages>();
};

} // namespace Velmora::LocalService
