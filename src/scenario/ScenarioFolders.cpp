/*
 * Builds the paths of scenario folders and their media below the two static roots. A folder name
 * is made from three checked parts, then joined to the root that Root selects; the picture and
 * voice clip functions start from a finished scenario folder. A refused build is logged and
 * returns no value, so callers must test the result. RootOf goes the other way, from a path to its
 * root, and logs nothing.
 */
#include "scenario/ScenarioFolders.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/SafePath.h"

namespace Velmora {

namespace {
// Empties both roots, a state that CalculateScenarioDirectoryPath reports as folders not set.
Engine::StaticReset reset{[] {
    ScenarioFolders::scenarioFolder.clear();
    ScenarioFolders::localScenarioFolder.clear();
}};

void LogRefused(std::string_view operation, std::string_view what) {
    Engine::Log::Error("ScenarioFolders::" + std::string(operation) + ":: Refused " + std::string(what));
}
} // namespace

std::optional<std::string> ScenarioFolders::CalculateScenarioDirectoryName(std::string_view scenarioName,
                                                                           std::string_view language,
                                                                           std::string_view region) {
    // Parts are checked one by one before joining, so the log can name the bad one. "Ward", "en"
    // and "UK" give "Ward_en_UK".
    for (const std::string_view part : {scenarioName, language, region}) {
        if (Engine::SafePath::IsSafeName(part)) continue;
        LogRefused("CalculateScenarioDirectoryName", "the folder name part \"" + std::string(part) + "\"");
        return std::nullopt;
    }
    return std::string(scenarioName) + "_" + std::string(language) + "_" + std::string(region);
}

std::optional<std::filesystem::path>
ScenarioFolders::CalculateScenarioDirectoryPath(bool local, std::string_view scenarioName,
                                                std::string_view language, std::string_view region) {
    const auto name = CalculateScenarioDirectoryName(scenarioName, language, region);
    if (!name) return std::nullopt;
    const std::filesystem::path& root = Root(local);
    // Joining to an empty root would give a relative path, which resolves against the working
    // directory.
    if (root.empty()) {
        LogRefused("CalculateScenarioDirectoryPath", *name + ": the scenario folders are not set");
        return std::nullopt;
    }
    auto path = Engine::SafePath::Join(root, *name);
    if (!path) LogRefused("CalculateScenarioDirectoryPath", *name + ": it leaves " + root.string());
    return path;
}

std::optional<std::filesystem::path> ScenarioFolders::RootOf(const std::filesystem::path& path) {
    // The local root is tried first and wins if both contain the path.
    for (const bool local : {true, false}) {
        const std::filesystem::path& root = Root(local);
        // The root itself does not count as lying inside, so a caller never gets a match for the
        // folder that holds all scenarios.
        if (!root.empty() && path != root && Engine::SafePath::IsInside(root, path)) return root;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> ScenarioFolders::ImagePath(const std::filesystem::path& fullDirectory,
                                                                std::string_view imageName) {
    auto path = Engine::SafePath::JoinUnder(fullDirectory / "Images", imageName);
    if (!path) LogRefused("ImagePath", "the picture \"" + std::string(imageName) + "\"");
    return path;
}

std::optional<std::filesystem::path>
ScenarioFolders::VoiceClipPath(const std::filesystem::path& fullDirectory, std::string_view characterId,
                               std::string_view lineHash) {
    // Character "npc1" with hash "ab12" gives "npc1_ab12.mp3" in the Audio folder.
    const std::string clip = std::string(characterId) + "_" + std::string(lineHash) + ".mp3";
    auto path = Engine::SafePath::Join(fullDirectory, "Audio", clip);
    if (!path) LogRefused("VoiceClipPath", "the voice clip \"" + clip + "\"");
    return path;
}

} // namespace Velmora
