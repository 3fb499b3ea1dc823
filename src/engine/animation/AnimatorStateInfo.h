#pragma once

#include <string>
#include <string_view>

namespace Engine {

// What a layer plays: empty (no name) when it plays nothing, such as the next state outside a
// transition. normalizedTime counts whole plays in its integer part.
struct AnimatorStateInfo {
    std::string name;
    std::string layerName;
    float normalizedTime = 0.f;
    float length = 0.f; // seconds at speed 1
    float speed = 0.f;
    bool loop = false;

    // By state name, or by "Layer.State".
    bool IsName(std::string_view stateName) const {
        if (name.empty()) return false;
        if (stateName == name) return true;
        return stateName.size() == layerName.size() + 1 + name.size() && stateName.starts_with(layerName) &&
               stateName[layerName.size()] == '.' && stateName.ends_with(name);
    }
};

} // namespace Engine
