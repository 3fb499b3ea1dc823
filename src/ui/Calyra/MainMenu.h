#pragma once

#include "engine/core/Ref.h"
#include "ui/MainMenu.h"

#include <string_view>

namespace Engine {
class Button;
class GameObject;
class Scene;
} // namespace Engine

namespace Calyra {

// The pharmacy edition's main menu: quitting, starting a new scenario, and the spectator's spawn
// point of each scene loaded.
class MainMenu : public Velmora::MainMenu {
public:
    static constexpr std::string_view NewScenarioMenuType = "NewScenarioMenu";

    Engine::Ref<Engine::Button> EditScenarioButton;

    void OnEnable() override;
    void Quit();
    // Opens the new-scenario menu on this object for a fresh scenario rather than a clone.
    void CreateNewScenario();

    Engine::GameObject* SpawnPoint() const { return spawnPoint.Get(); }

private:
    void OnSceneLoaded(Engine::Scene& scene);
    void ClearCloneMode();

    Engine::Ref<Engine::GameObject> spawnPoint;
};

} // namespace Calyra
