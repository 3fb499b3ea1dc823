#pragma once

#include "engine/core/Behaviour.h"

#include <memory>

namespace Velmora {

class DialogOption;

// On each option button of the dialogue menu: the option the button says.
class DialogOptionButtonStorer : public Engine::Behaviour {
public:
    std::weak_ptr<DialogOption> dialogOption;
};

} // namespace Velmora
