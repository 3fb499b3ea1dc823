#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

// Where scenarios live. The catalogue sets both folders when it wakes; until then they are empty
// and every path built on them is refused. Names from the catalogue or the editor become folder
// names only when each part is one safe file name.
class ScenarioFolders {
public:
    // Downloaded (online) scenarios, one folder each.
    inline static std::filesystem::path scenarioFolder;
    // Local, editable scenarios, one folder each.
    inline static std::filesystem::path localScenarioFolder;

    static const std::filesystem::path& Root(bool local) {
        return local ? localScenarioFolder : scenarioFolder;
    }

    // name + "_" + language + "_" + region; none (logged) when a part is not a safe name.
    static std::optional<std::string> CalculateScenarioDirectoryName(std::string_view scenarioName,
                                                                     std::string_view language,
                                                                     std::string_view region);
    // The folder under the local or the downloaded root; none (logged) when it cannot be built there.
    static std::optional<std::filesystem::path> CalculateScenarioDirectoryPath(bool local,
                                                                               std::string_view scenarioName,
                                                                               std::string_view language,
                                                                               std::string_view region);
    // The root that holds `path`, or none when it lies under neither.
    static std::optional<std::filesystem::path> RootOf(const std::filesystem::path& path);

    // A picture of an image response: "Images/" + the relative name given in the scenario.
    static std::optional<std::filesystem::path> ImagePath(const std::filesystem::path& fullDirectory,
                                                          std::string_view imageName);
    // A synthesized voice clip: "Audio/" + character id + "_" + line hash + ".mp3".
    static std::optional<std::filesystem::path> VoiceClipPath(const std::filesystem::path& fullDirectory,
                                                              std::string_view characterId,
                                                              std::string_view lineHash);
};

} // namespace Velmora
