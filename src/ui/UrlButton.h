#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine {
class Button;
}

namespace Velmora {

// A button that opens `url` in the web browser.
class UrlButton : public Engine::Behaviour {
public:
    std::string url;
    // The button on this object when not set.
    Engine::Ref<Engine::Button> button;

    void OnEnable() override;
};

} // namespace Velmora
