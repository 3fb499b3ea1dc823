#pragma once

#include <string>
#include <utility>

namespace Velmora::Helpers {

// One boolean animator parameter set for `duration` seconds (-1: for good).
class AnimParamBoolean {
public:
    std::string param = "default";
    bool value = false;
    float duration = 0.2f;

    AnimParamBoolean() = default;
    AnimParamBoolean(std::string param, bool value, float duration)
        : param(std::move(param)), value(value), duration(duration) {}
};

} // namespace Velmora::Helpers
