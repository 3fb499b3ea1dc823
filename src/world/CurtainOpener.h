#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "world/Clickable.h"

#include <string>

namespace Velmora {

// A curtain that a click closes when it is open and opens when it is closed, through its animator's
// states; it opens to the right unless `OpenOtherWay`.
class CurtainOpener : public Engine::Behaviour, public Clickable {
public:
    Engine::Ref<Engine::Animator> animator;
    bool open = true;
    bool OpenOtherWay = false;
    std::string openString;
    std::string closeString;

    void Start() override;
    void Click() override;
};

} // namespace Velmora
