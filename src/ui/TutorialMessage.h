#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>

namespace Velmora {

// A hint placed as a child of an interactive object, shown in tutorial mode. Interacting with the
// object always turns it off; the mode says what else makes it go away.
class TutorialMessage : public Engine::Behaviour {
public:
    enum class DisappearMode : std::int32_t {
        onClick = 0,     // when the learner interacts with its object
        onHighlight = 1, // disappearTime seconds after its object is first highlighted
        onTimer = 2,     // disappearTime seconds after it was turned on
    };

    DisappearMode mode = DisappearMode::onClick;
    float disappearTime = 10.f;

    void TurnOn();
    void TurnOff();
    // Turns the hint off after disappearTime seconds; nothing while the hint is not showing.
    void DelayedTurnOff();
};

} // namespace Velmora
