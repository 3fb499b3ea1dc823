#pragma once

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "scenario/ScenarioFolders.h"
#include "scenario/ScenarioManager.h"
#include "support/EngineTest.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace Testing {

// The catalogue on the managers object (made when `Base` has none), its folders in the test's data
// folder.
template <typename Base> class CatalogueFixture : public Base {
protected:
    CatalogueFixture() {
        Engine::GameObject* managersObject = Engine::GameObject::Find("Managers");
        if (!managersObject) managersObject = Engine::GameObject::Create("Managers");
        catalogue = managersObject->AddComponent<Velmora::ScenarioManager>();
        Velmora::Globals::scenarioManager = catalogue;
    }

    std::filesystem::path LocalFolder() const { return Velmora::ScenarioFolders::localScenarioFolder; }
    std::filesystem::path CacheFile() const { return catalogue->localFilename; }

    void WriteCache(const std::string& text) const { Write(CacheFile(), text); }
    // Moves the cache's last write time to `age` before now.
    void AgeCache(std::chrono::seconds age) const {
        std::filesystem::last_write_time(CacheFile(), std::filesystem::file_time_type::clock::now() - age);
    }
    void AddLocalSample(const std::string& folderName) const {
        std::filesystem::create_directories(LocalFolder());
        std::filesystem::copy(Base::SourcePath("data/scenarios") / folderName, LocalFolder() / folderName,
                              std::filesystem::copy_options::recursive);
    }

    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    int CountLinesStartingWith(std::string_view start) const {
        int count = 0;
        for (const Engine::LogLine& line : this->logs.Lines())
            count += line.text.starts_with(start) ? 1 : 0;
        return count;
    }

    Velmora::ScenarioManager* catalogue = nullptr;
};

} // namespace Testing
