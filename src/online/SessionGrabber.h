#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace Engine {
class Text;
}

namespace Velmora {

// Shows the signed-in session id on the text label of its object, in place of "%%sessionid%%".
class SessionGrabber : public Engine::Behaviour {
public:
    static constexpr std::string_view Placeholder = "%%sessionid%%";

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Text> label;
};

} // namespace Velmora
