#pragma once

#include "core/Globals.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "online/SessionManager.h"
#include "support/EngineTest.h"

#include <string>

namespace Testing {

// A signed-out session manager (preferences on the device) and the main menu object the settings
// menus sit on.
class SettingsTest : public EngineTest {
protected:
    SettingsTest() {
        auto* managers = Engine::GameObject::Create("Managers");
        session = managers->AddComponent<Velmora::SessionManager>();
        Velmora::Globals::sessionManager = session;
        menus = Engine::GameObject::Create("Main Menu");
    }
    // The world goes first: menus still save while it tears down.
    ~SettingsTest() override { world.reset(); }

    // A menu on the main menu object with its own canvas, animated by the shipped menu controller.
    template <typename T> T* AddMenu(const std::string& name) {
        auto* menu = menus->AddComponent<T>();
        menu->heading.text = name;
        auto* canvas = Engine::GameObject::Create(name + " Canvas", &menus->transform());
        canvas->SetActive(false);
        auto* animator = canvas->AddComponent<Engine::Animator>();
        animator->updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
        animator->SetControllerName("Menu");
        menu->canvasUI = canvas;
        return menu;
    }

    Velmora::SessionManager* session = nullptr;
    Engine::GameObject* menus = nullptr;
};

} // namespace Testing
