#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace Engine {

enum class WrapMode {
    Once, // plays to its end, then stops and rewinds
    Loop,
};

enum class AnimationBlendMode {
    Blend,    // mixed with the states below it by weight
    Additive, // its movement from its first key is added on top of them
};

// One clip's playback on a clip player, addressed by the clip's name. A state poses the body while
// it is enabled and has weight; states on a higher layer take their weight first and leave what is
// left to the layers below. With mixing transforms it moves only those bones and the bones below
// them, so a layer can move the upper body over a walk.
class AnimationState {
public:
    explicit AnimationState(const AnimationClip& clip) : source(&clip) {}

    const AnimationClip& clip() const { return *source; }
    const std::string& name() const { return source->name; }
    float length() const { return source->length; }
    // Plays so far, whole plays in the integer part.
    float normalizedTime() const { return length() > 0.f ? time / length() : 0.f; }

    void AddMixingTransform(Transform& bone) { mixingTransforms.emplace_back(&bone); }
    const std::vector<Ref<Transform>>& mixing() const { return mixingTransforms; }

    WrapMode wrapMode = WrapMode::Once;
    float weight = 0.f;
    int layer = 0;
    AnimationBlendMode blendMode = AnimationBlendMode::Blend;
    bool enabled = false;
    float speed = 1.f;
    float time = 0.f; // seconds played, every loop counted

private:
    const AnimationClip* source;
    std::vector<Ref<Transform>> mixingTransforms;
};

} // namespace Engine
