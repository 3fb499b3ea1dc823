#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace Engine {

// A skeletal clip: for bones by name, keyed translations or rotations, linearly interpolated
// (rotations along the shorter arc), and events by time. Bones are named so that one clip plays on
// every body that shares the skeleton's names.
class AnimationClip {
public:
    enum class Path { Translation, Rotation, Scale };
    struct Channel {
        std::string bone;
        Path path = Path::Rotation;
        std::vector<float> times;      // seconds, rising
        std::vector<glm::vec4> values; // xyz, or a rotation's xyzw
    };

    std::string name;
    float length = 0.f; // the last key's time
    std::vector<Channel> channels;
    std::vector<AnimationEvent> events; // sent by a clip player passing them

    // Held at the first and last keys outside them.
    static glm::vec4 Sample(const Channel& channel, float time);
    static Vector3 SampleVector(const Channel& channel, float time);
    static Quaternion SampleRotation(const Channel& channel, float time);
};

} // namespace Engine
