#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

#include <cstdint>

namespace Velmora {

// Classifies each press of the first finger or of the "Interact" button as a tap, a hold or a
// swipe, and whether it began over the user interface. The press is sampled every `gestureWait`
// seconds; the flags are static so that the context menu, the walker and the view read them in the
// frame they are set.
class ControlSchemeHandler : public Engine::Behaviour {
public:
    // A press is being classified or a press on the user interface waited out.
    bool waiting = false;
    float gestureWait = 0.1f;
    // Pixels a press may move on either axis and still count as still.
    std::int32_t swipeFudgeFactor = 10;

    inline static bool unsure = false;
    inline static bool uiTapped = false;
    inline static bool isSwiping = false;
    // A press without a swipe has just ended; readers may clear it once used.
    inline static bool isTapping = false;
    inline static bool isHeld = false;
    inline static Engine::Vector2 startedTouchPosition{0.f, 0.f};

    // A routine cut off by a deactivation leaves `waiting` set; gestures start afresh.
    void OnEnable() override;
    void Update() override;

    void Listen();
    // A user-interface element receives pointer events at `startedTouchPosition`.
    bool CheckUI() const;

private:
    Engine::Routine WaitToListen();
    Engine::Routine CheckGesture();
};

} // namespace Velmora
