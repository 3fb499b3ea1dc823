#pragma once

#include "core/Globals.h"
#include "core/LoadTask.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "scenario/ScenarioContent.h"
#include "scenario/ScenarioFolderFixture.h"
#include "scenario/SimSceneManager.h"
#include "ui/ProgressBarHUD.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing {

// A running scenario whose managers object survives scene loads and carries the scene manager, two
// tiny scenes ("Shop" and "Ward") and local scenario folders written by the test.
class ScenarioLoadingFixture : public ScenarioFolderFixture {
protected:
    ScenarioLoadingFixture() {
        Engine::GameObject* managers = &scenario->gameObject();
        Engine::Object::DontDestroyOnLoad(managers);
        Velmora::Globals::managersObject = managers;
        Velmora::Globals::sceneManager = managers->AddComponent<Velmora::SimSceneManager>();
        for (const char* scene : {"Shop", "Ward"})
            ScenarioContent::RegisterScene(dataDir, scene);
        sceneLoads = Engine::SceneManager::sceneLoaded().Subscribe(
            [this](Engine::Scene& loaded) { loadedScenes.push_back(loaded.name()); });
    }

    ~ScenarioLoadingFixture() override { Engine::SceneManager::sceneLoaded().Unsubscribe(sceneLoads); }

    // A local scenario "<name>_en_au" playing in `scene`; `extraMeta` is added inside `meta`.
    Velmora::ScenarioManifestItem AddLocalScenario(const std::string& name, const std::string& scene,
                                                   const std::string& extraMeta = "",
                                                   const std::string& characters = "") {
        ScenarioContent::WriteScenario(local, name, scene, extraMeta, characters);
        return Entry(name, true);
    }

    static Velmora::ScenarioManifestItem Entry(const std::string& name, bool isLocal) {
        return ScenarioContent::Entry(name, isLocal);
    }

    bool EventRecorded(const std::string& id) const { return Velmora::Scenario::usedEvents.contains(id); }

    bool LoadCompleted() const {
        const auto& task = Velmora::Scenario::loadScenarioTask;
        return scenario->ready && task && task->isComplete;
    }

    // Steps 20 ms frames, one physics step each, until `done` or 20 simulated seconds have passed.
    bool StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 1000; ++frame) {
            if (done()) return true;
            Step(1, FixedFrame);
        }
        return done();
    }

    std::size_t CountLines(std::string_view text) const {
        std::size_t count = 0;
        for (const Engine::LogLine& line : logs.Lines())
            if (line.text.find(text) != std::string::npos) ++count;
        return count;
    }

    static constexpr float FixedFrame = 0.02f;
    std::vector<std::string> loadedScenes;
    Engine::Event<Engine::Scene&>::Id sceneLoads = 0;
};

} // namespace Testing
