#pragma once

#include "scenario/RunningScenario.h"
#include "scenario/ScenarioFolders.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace Testing {

// A running scenario whose downloaded and local folders lie in the test's data folder, with the
// shipped sample scenarios to copy in.
class ScenarioFolderFixture : public RunningScenario {
protected:
    ScenarioFolderFixture() {
        online = dataDir / "Velmora" / "Scenarios";
        local = dataDir / "Velmora" / "LocalScenarios";
        std::filesystem::create_directories(online);
        std::filesystem::create_directories(local);
        Velmora::ScenarioFolders::scenarioFolder = online;
        Velmora::ScenarioFolders::localScenarioFolder = local;
    }

    // Copies a shipped sample folder into `root`; returns the copy's path.
    std::filesystem::path AddSample(const std::string& folderName, const std::filesystem::path& root) {
        const std::filesystem::path to = root / folderName;
        std::filesystem::copy(SourcePath("data/scenarios") / folderName, to,
                              std::filesystem::copy_options::recursive);
        return to;
    }

    static void WriteText(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Some captured line contains `text`.
    bool Mentions(std::string_view text) const {
        for (const Engine::LogLine& line : logs.Lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path online;
    std::filesystem::path local;
    const std::string sample = "Sample Pharmacy_en_au";
};

} // namespace Testing
