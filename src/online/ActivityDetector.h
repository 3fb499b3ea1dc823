#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <optional>

namespace Velmora {

// Signs a signed-in user out after the service's inactivity limit without input (touches, held keys
// and mouse buttons, typed text; not pointer movement alone), and sends keep-alives often enough to
// hold the service's session open. Times are real time.
class ActivityDetector : public Engine::Behaviour {
public:
    static constexpr std::int32_t DefaultMaxInactivitySeconds = 900;
    static constexpr float KeepAliveRequestThresholdRatio = 0.75f;

    std::int32_t maxInactivitySeconds = DefaultMaxInactivitySeconds;
    float lastActive = 0;
    float lastKeepAliveRequest = 0;
    bool keepAliveRequestInProgress = false;

    void Update() override;
    // Sends one keep-alive unless one is in flight.
    void KeepAlive();

private:
    bool InputThisFrame();
    // A limit of 0, below 0 or absent would sign a user out at once: the previous limit stays.
    void ApplyLimit(std::optional<std::int32_t> seconds);
};

} // namespace Velmora
