/*
 * Turns the current frame's device state into one smoothed and one raw number per input map entry.
 * Advance fills both arrays, and Strongest later picks among the entries that share a name. Both
 * arrays are indexed like the map's entries, so their sizes must stay equal to the entry count.
 */
#include "engine/input/InputAxes.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
bool AnyHeld(const std::vector<std::string>& keys, const InputFrame& frame) {
    return std::any_of(keys.begin(), keys.end(),
                       [&](const std::string& key) { return frame.held.contains(key); });
}

// A rate of zero or less means no smoothing. At rate 3 and dt 0.1 the step is 0.3, so 0 heads for
// 1 through 0.3, 0.6 and 0.9, then lands exactly on 1 instead of overshooting.
float MoveTowards(float current, float target, float rate, float dt) {
    if (rate <= 0.f) return target;
    const float step = rate * dt;
    if (std::fabs(target - current) <= step) return target;
    return current + (target > current ? step : -step);
}

float DeviceValue(const InputMapEntry& entry, const InputFrame& frame) {
    switch (entry.source) {
    case InputSource::MouseX:
        return frame.mouseDelta.x * entry.sensitivity;
    case InputSource::MouseY:
        return frame.mouseDelta.y * entry.sensitivity;
    case InputSource::MouseScroll:
        return frame.scrollDelta.y * entry.sensitivity;
    case InputSource::JoystickAxis: {
        const auto found = frame.joystickAxes.find(entry.joystickAxis);
        const float value = found == frame.joystickAxes.end() ? 0.f : found->second;
        // The dead zone applies before sensitivity and without rescaling: with dead 0.2, a reading
        // of 0.15 gives 0 while 0.2 passes whole.
        return std::fabs(value) < entry.dead ? 0.f : value * entry.sensitivity;
    }
    case InputSource::Keys:
        break;
    }
    return 0.f;
}
} // namespace

// The sizes come from this->map because the plain name is the parameter, already moved from; this
// relies on map being declared before the two arrays.
InputAxes::InputAxes(InputMap map)
    : map(std::move(map)), smoothed(this->map.entries().size(), 0.f), raw(this->map.entries().size(), 0.f) {}

void InputAxes::Advance(const InputFrame& frame, float dt) {
    const auto& entries = map.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const InputMapEntry& entry = entries[i];
        const float sign = entry.invert ? -1.f : 1.f;
        if (entry.source != InputSource::Keys) {
            // Device readings skip smoothing and dt, so Value and Raw agree for them.
            raw[i] = smoothed[i] = sign * DeviceValue(entry, frame);
            continue;
        }
        const float target = sign * (static_cast<float>(AnyHeld(entry.positiveKeys, frame)) -
                                     static_cast<float>(AnyHeld(entry.negativeKeys, frame)));
        float& value = smoothed[i];
        // Target is 0 when neither side is held, and also when both are, so opposite keys cancel
        // and the value falls back at the gravity rate.
        if (target == 0.f) {
            value = MoveTowards(value, 0.f, entry.gravity, dt);
        } else {
            // Snap drops the old direction at once: from 0.6 towards -1 with a step of 0.3, the
            // result is -0.3 rather than 0.3.
            if (entry.snap && value * target < 0.f) value = 0.f;
            value = MoveTowards(value, target, entry.sensitivity, dt);
        }
        raw[i] = target;
    }
}

void InputAxes::Reset() {
    std::fill(smoothed.begin(), smoothed.end(), 0.f);
    std::fill(raw.begin(), raw.end(), 0.f);
}

bool InputAxes::AnyKeyIn(std::string_view name, const InputFrame::KeySet& keys) const {
    for (const InputMapEntry& entry : map.entries())
        if (entry.name == name)
            for (const std::string& key : entry.positiveKeys)
                if (keys.contains(key)) return true;
    return false;
}

// Compares magnitudes but returns the signed value, so -0.8 beats 0.5. On a tie the earlier entry
// wins, and an unknown name gives 0.
float InputAxes::Strongest(std::string_view name, const std::vector<float>& values) const {
    float best = 0.f;
    const auto& entries = map.entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name == name && std::fabs(values[i]) > std::fabs(best)) best = values[i];
    return best;
}

} // namespace Engine
