/*
 * Adds up scaled frame time, carries it from seconds to minutes to hours and turns the two hands
 * to match.
 */
#include "world/Clock.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::Clock, Engine::Behaviour, "Velmora.Clock") {
    type.Field("minutes", &Clock::minutes)
        .Field("hour", &Clock::hour)
        .Field("clockSpeed", &Clock::clockSpeed)
        .Field("seconds", &Clock::seconds)
        .Field("msecs", &Clock::msecs)
        .Field("pointerMinutes", &Clock::pointerMinutes)
        .Field("pointerHours", &Clock::pointerHours);
}

void Clock::Start() {
    if (!pointerMinutes) {
        Engine::Log::Error("Clock::Start::" + gameObject().name + " has no minute hand. The clock is disabled.");
        SetEnabled(false);
    }
    // Checked even when the minute hand is missing too, so both errors are logged.
    if (!pointerHours) {
        Engine::Log::Error("Clock::Start::" + gameObject().name + " has no hour hand. The clock is disabled.");
        SetEnabled(false);
    }
    seconds = 0;
    msecs = 0.f;
}

void Clock::Update() {
    msecs += Engine::Time::deltaTime() * clockSpeed;
    if (msecs >= 1.f) {
        // Subtracting keeps the remainder: 1.25 leaves 0.25 towards the next second.
        msecs -= 1.f;
        if (++seconds == 60) {
            seconds = 0;
            if (++minutes == 60) {
                minutes = 0;
                hour = (hour + 1) % 24;
            }
        }
    }
    // A minute is 6 degrees, a sixtieth of the circle.
    if (pointerMinutes)
        pointerMinutes->transform().localRotation = Engine::EulerRotation({0.f, 0.f, minutes * 6.f});
    // The hour hand creeps half a degree a minute: 3:30 gives 15 + 90 = 105 degrees. 15:30 gives
    // 465, the same place one turn on.
    if (pointerHours)
        pointerHours->transform().localRotation = Engine::EulerRotation({0.f, 0.f, minutes * 0.5f + hour * 30.f});
}

} // namespace Velmora
