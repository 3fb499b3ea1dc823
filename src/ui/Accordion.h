#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace Engine {
class Image;
}

namespace Velmora {

// A collapsible section: its header button toggles the content and turns the arrow.
class Accordion : public Engine::Behaviour {
public:
    bool isOpen = false;
    Engine::Ref<Engine::Image> arrowIcon;
    // Picture names; without an up arrow the arrow is flipped instead.
    std::string downArrowSprite;
    std::string upArrowSprite;
    Engine::Ref<Engine::GameObject> expandObject;

    void Start() override;
    void OnEnable() override;

    void Toggle();
    void Expand();
    void Contract();

private:
    // Applies the state once the section's size has stopped changing.
    Engine::Routine ApplyWhenSettled();
};

} // namespace Velmora
