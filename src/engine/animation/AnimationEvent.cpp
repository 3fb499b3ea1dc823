#include "engine/animation/AnimationEvent.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// A looping event passed more often than this in one update is told this often.
constexpr int maxEventRepeats = 1000;
} // namespace

int AnimationEvent::TimesPassed(float from, float to, float length, bool loop, bool fromStart) const {
    const auto due = [&](float at) { return (at > from || (fromStart && at == from)) && at <= to; };
    if (!loop || length <= 0.f) return due(time) ? 1 : 0;
    int passed = 0;
    double repeat = std::max(0.0, std::floor((static_cast<double>(from) - time) / length));
    for (; passed < maxEventRepeats; ++repeat) {
        const float at = time + static_cast<float>(repeat) * length;
        if (at > to) break;
        if (due(at)) ++passed;
    }
    return passed;
}

} // namespace Engine
