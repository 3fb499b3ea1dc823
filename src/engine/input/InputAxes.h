#pragma once

#include "engine/input/InputFrame.h"
#include "engine/input/InputMap.h"

#include <string_view>
#include <vector>

namespace Engine {

// The named buttons and axes of an input map over the current frame, with the smoothing of key
// axes carried from frame to frame.
class InputAxes {
public:
    explicit InputAxes(InputMap map = {});

    // Moves every key axis towards its target over `dt` seconds of real time.
    void Advance(const InputFrame& frame, float dt);

    // Every axis reads 0 until the devices move it again.
    void Reset();

    bool Has(std::string_view name) const { return map.Has(name); }
    float Value(std::string_view name) const { return Strongest(name, smoothed); }
    float Raw(std::string_view name) const { return Strongest(name, raw); }
    // True when one of the button's keys is in `keys`.
    bool AnyKeyIn(std::string_view name, const InputFrame::KeySet& keys) const;

private:
    float Strongest(std::string_view name, const std::vector<float>& values) const;

    InputMap map;
    std::vector<float> smoothed; // per entry
    std::vector<float> raw;      // per entry
};

} // namespace Engine
