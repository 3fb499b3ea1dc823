#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::LocalService {

class ServiceLog;

// One scenario package of the catalogue folder: a zip archive holding one scenario folder with its
// "scenario.xml", whose metadata the catalogue lists.
struct ScenarioPackage {
    // The `meta` elements the catalogue lists; the first four are required.
    static constexpr std::array<const char*, 12> ListedMeta{"name",
                                                            "language",
                                                            "region",
                                                            "version",
                                                            "description",
                                                            "authors",
                                                            "difficulty",
                                                            "role",
                                                            "timeLimit",
                                                            "enforce_hand_hygiene",
                                                            "dispensing_robot_enabled",
                                                            "narrator_voice"};
    static constexpr std::size_t RequiredMeta = 4;

    // The archive's file name in the catalogue folder; the catalogue's ids are kept under it.
    std::string fileName;
    std::filesystem::path path;
    // The texts of the `meta` elements the catalogue lists, by element name ("name", "version", ...).
    std::map<std::string, std::string> meta;

    std::string Meta(const std::string& element) const;

    // The package at `path`; nothing (logged) when it is not a zip of one folder, named
    // name_language_region, with a scenario file giving the name, language, region and version, or
    // when two of its entries have one name (which one a reader takes is anyone's guess).
    static std::optional<ScenarioPackage> Read(const std::filesystem::path& path, ServiceLog& log);
    // Every "*.zip" file directly in `folder`, ordered by file name.
    static std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder,
                                                         ServiceLog& log);
    // A file that ListFolder found; one that resolves outside the folder (through a link) is refused.
    static std::optional<ScenarioPackage> ReadListed(const std::filesystem::path& folder,
                                                     const std::filesystem::path& file, ServiceLog& log);
};

} // namespace Velmora::LocalService
