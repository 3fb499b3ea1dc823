#pragma once

#include <string>
#include <utility>

namespace Velmora::Helpers {

// One float animator parameter set for `duration` seconds (-1: for good).
class AnimParamFloat {
public:
    std::string param = "default";
    float value = 0;
    float duration = 0.2f;

    AnimParamFloat() = default;
    AnimParamFloat(std::string param, float value, float duration)
        : param(std::move(param)), value(value), duration(duration) {}
};

} // namespace Velmora::Helpers
