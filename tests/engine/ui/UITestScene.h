/*
 * Sets up a screen, a canvas and an event system for widget tests, and offers helpers that place
 * widgets by screen position and send pointer input to them. Input goes through the event system,
 * so a click has to hit a graphic before a widget reacts.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace Testing {

// An 800 x 600 screen with one canvas (taking hits) and an event system.
class UITestScene : public EngineTest {
protected:
    UITestScene() {
        Engine::Screen::SetSize(800, 600);
        canvasObject = Engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvasObject->AddComponent<Engine::RectTransform>();
        canvasObject->AddComponent<Engine::GraphicRaycaster>();
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }

    // An object under `parent` (the canvas by default) covering `screen` (bottom-left corner and size).
    template <typename Widget = Engine::Graphic>
    Widget* Add(const char* name, const Engine::Rect& screen, Engine::GameObject* parent = nullptr) {
        auto* object = Engine::GameObject::Create(name, &(parent ? parent : canvasObject)->transform());
        auto* rect = object->AddComponent<Engine::RectTransform>();
        // With the pivot at the bottom left corner, the position set below is that corner. The
        // pivot and size must therefore come first.
        rect->pivot = {0.f, 0.f};
        rect->sizeDelta = screen.size();
        rect->SetScreenPosition(screen.position());
        // A widget that draws nothing itself gets a plain graphic, so that the raycaster has
        // something to hit.
        if constexpr (!std::is_base_of_v<Engine::Graphic, Widget>) object->AddComponent<Engine::Graphic>();
        return object->AddComponent<Widget>();
    }

    void Click(const Engine::Vector2& at) {
        // Moves the pointer there unpressed first, so the next call is seen as a fresh press.
        events->ProcessPointer(at, false);
        events->ProcessPointer(at, true);
        events->ProcessPointer(at, false);
    }

    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::EventSystem* events = nullptr;
};

} // namespace Testing
