#pragma once

#include "engine/core/Time.h"

#include <algorithm>

namespace Velmora::Helpers {

// A linear change from startValue to endValue over [startTime, endTime) of game time. It keeps no
// timer: every read looks at the clock.
template <typename T> class TimedInterpolation {
public:
    float startTime = 0;
    float endTime = 0;
    float duration = 0;
    T startValue{};
    T endValue{};

    TimedInterpolation() = default;
    TimedInterpolation(float startTime, float duration, T startValue, T endValue)
        : startTime(startTime), endTime(startTime + duration), duration(duration), startValue(startValue),
          endValue(endValue) {}

    bool isActive() const {
        const float now = Now();
        return startTime <= now && now < endTime;
    }

    // startValue up to and including startTime, endValue from endTime on.
    T CurrentValue() const {
        const float now = Now();
        if (startTime <= now && now < endTime) {
            const float fraction = std::clamp((now - startTime) / (endTime - startTime), 0.f, 1.f);
            return startValue + (endValue - startValue) * fraction;
        }
        return now <= startTime ? startValue : endValue;
    }

    float GetDuration() const { return duration; }

private:
    static float Now() { return static_cast<float>(Engine::Time::time()); }
};

} // namespace Velmora::Helpers
