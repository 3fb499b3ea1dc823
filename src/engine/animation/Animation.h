#pragma once

#include "engine/animation/AnimatorSkeleton.h"
#include "engine/core/Behaviour.h"

#include <deque>
#include <string>
#include <string_view>

namespace Engine {

// A simple clip player: the clips of the body below its object (the model of the first skinned
// mesh) play once each, by name, in the order queued; each fades in over its own time as the one
// before it ends. It keeps time also where the body is not drawn, so what plays is known headless.
class Animation : public Behaviour {
public:
    // Queues `clip` after every clip playing or queued; with none, it starts at once. A clip the
    // body does not have is logged and not queued.
    void CrossFadeQueued(std::string_view clip, float fadeLength);
    bool isPlaying() const { return !queue.empty(); }
    // The clip playing now, "" for none.
    std::string playing() const { return queue.empty() ? std::string() : queue.front().clip->name; }
    // Clips still to play after the one playing.
    std::size_t queued() const { return queue.empty() ? 0 : queue.size() - 1; }

    void Update() override;

private:
    struct Queued {
        const AnimationClip* clip;
        float fade;
    };
    void Bind();
    void Pose();

    std::deque<Queued> queue; // the front plays
    float time = 0.f;         // seconds into the front clip
    AnimatorSkeleton body;
    bool bodyBound = false;
};

} // namespace Engine
