/*
 * Extends the platform's main menu with a spawn point looked up when a scene loads, a way to quit
 * and a way to start a new scenario. The last opens the new-scenario menu and then switches off
 * its clone mode through the type registry, without needing that menu's class here.
 */
#include "ui/Calyra/MainMenu.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "world/SpawnManager.h"

#include <string>
#include <typeinfo>

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::MainMenu, Velmora::MainMenu, "Calyra.MainMenu") {
    type.Field("EditScenarioButton", &MainMenu::EditScenarioButton)
        .Method("Quit", &MainMenu::Quit)
        .Method("CreateNewScenario", &MainMenu::CreateNewScenario);
}

void MainMenu::OnEnable() {
    Engine::SceneManager::sceneLoaded().Subscribe(*this,
                                                  [this](Engine::Scene& scene) { OnSceneLoaded(scene); });
    Velmora::MainMenu::OnEnable();
}

void MainMenu::OnSceneLoaded(Engine::Scene&) {
    // Subclasses look for their own spawn points; scenes where nobody spawns (the start scene with
    // its login menu) need none.
    if (typeid(*this) != typeid(MainMenu) || spawnPoint) return;
    if (!Engine::ObjectQueries::FindObjectOfType<Velmora::SpawnManager>(true)) return;
    // Reached only while no spawn point is set, so one that was assigned earlier is kept. A failed
    // search is only logged, and the next scene load tries again.
    spawnPoint = Engine::GameObject::Find("Spectator Spawn Point");
    if (!spawnPoint)
        Engine::Log::Info("MainMenu::No 'Spectator Spawn Point' object found in this scene (" +
                          Engine::SceneManager::GetActiveScene().name() + "). Cannot spawn player.");
}

void MainMenu::Quit() {
    Engine::Application::Quit();
}

void MainMenu::CreateNewScenario() {
    openSubMenu(NewScenarioMenuType);
    // Clears a clone mode left on in the menu, so that the new scenario doesn't start as a copy.
    ClearCloneMode();
}

void MainMenu::ClearCloneMode() {
    // The menu is sought among the components of this same object, and its registered short or
    // full name may match.
    for (auto* menu : gameObject().GetComponents<Velmora::Menu>()) {
        const Engine::TypeDescriptor& type = menu->GetType();
        if (type.shortName != NewScenarioMenuType && type.fullName != NewScenarioMenuType) continue;
        const Engine::FieldDescriptor* cloneMode = type.FindField("cloneMode");
        // A missing field, a field that can't be set from text and a refused value all end in the
        // same log entry; the order of the tests keeps a null from being used.
        if (!cloneMode || !cloneMode->setText || !cloneMode->setText(*menu, "false"))
            Engine::Log::Error("MainMenu::CreateNewScenario::" + type.fullName +
                               " has no cloneMode to clear; it may clone a scenario.");
        // Only the first matching menu is handled.
        return;
    }
}

} // namespace Calyra
