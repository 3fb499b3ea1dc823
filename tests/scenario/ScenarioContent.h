/*
 * Writes the small scene and scenario files that tests load. A scene goes under "scenes" and is
 * registered by name, and a scenario names its scene in its meta element, so the two meet through
 * that name. Entry builds a manifest item that matches a scenario written under the same name.
 */
#pragma once

#include "engine/core/SceneManager.h"
#include "scenario/ScenarioManifestItem.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace Testing {

// Small scenes and scenario folders written by a test.
struct ScenarioContent {
    // A registered scene holding "<name> Floor" and the objects `contents` gives as scene data.
    static void RegisterScene(const std::filesystem::path& folder, const std::string& name,
                              const std::string& contents = "") {
        const std::filesystem::path file = folder / "scenes" / (name + ".xml");
        // Names and contents are pasted in as raw XML, so a caller must escape characters such as
        // "&" itself.
        Write(file, "<scene name=\"" + name + "\"><object name=\"" + name + " Floor\" tag=\"Floor\"/>" +
                        contents + "</scene>");
        Engine::SceneManager::RegisterScene(name, file.string());
    }

    // "<root>/<name>_en_au/scenario.xml" playing in `scene`; `extraMeta` is added inside `meta`.
    static void WriteScenario(const std::filesystem::path& root, const std::string& name,
                              const std::string& scene, const std::string& extraMeta = "",
                              const std::string& characters = "") {
        // The folder suffix has to agree with the region and language written in the meta element.
        Write(root / (name + "_en_au") / "scenario.xml",
              "<scenario><meta><region>au</region><language>en</language><name>" + name + "</name><scene>" +
                  scene + "</scene><version>1</version><max_score>10</max_score>" + extraMeta +
                  "</meta><actions/><NPCs>" + characters + "</NPCs></scenario>");
    }

    // Language, region and version repeat what WriteScenario writes; change them together.
    static Velmora::ScenarioManifestItem Entry(const std::string& name, bool isLocal) {
        Velmora::ScenarioManifestItem entry;
        entry.scenarioName = name;
        entry.language = "en";
        entry.region = "au";
        entry.version = 1;
        entry.local = isLocal;
        return entry;
    }

    // Replaces an existing file. Binary mode keeps line ends as given, and the temporary stream
    // closes before the function returns.
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

} // namespace Testing
