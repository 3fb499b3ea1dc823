#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/animation/AnimatorSkeleton.h"
#include "engine/core/Behaviour.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A clip player for the body below its object (the model of the first skinned mesh). Every clip of
// the body has a state, by its name, that plays while enabled and mixes with the others by layer and
// weight (see AnimationState); passing a clip's events sends them to the object. Clips can also be
// queued to play once each, in turn, each fading in over its own time as the one before it ends.
// It keeps time also where the body is not drawn, so what plays is known headless.
class Animation : public Behaviour {
public:
    // Played when the component starts, when `playAutomatically`.
    std::string clip;
    bool playAutomatically = true;

    // The state of the body's clip of that name; nullptr when the body has none.
    AnimationState* State(std::string_view name);
    // Rewinds the clip's state and enables it at full weight, stopping the others on its layer. A
    // clip the body does not have is logged.
    void Play(std::string_view name);
    // Queues `clip` after every clip playing or queued; with none, it starts at once. A clip the
    // body does not have is logged and not queued.
    void CrossFadeQueued(std::string_view clip, float fadeLength);
    // A queued clip plays or a state is enabled.
    bool isPlaying() const;
    // The queued clip playing now, "" for none.
    std::string playing() const { return queue.empty() ? std::string() : queue.front().clip->name; }
    // Clips still to play after the queued one playing.
    std::size_t queued() const { return queue.empty() ? 0 : queue.size() - 1; }

    void Start() override;
    void Update() override;

private:
    struct Queued {
        const AnimationClip* clip;
        float fade;
    };
    void Bind();
    // State(), logging a clip the body does not have.
    AnimationState* FindState(std::string_view name, std::string_view asking);
    void AdvanceQueue(float seconds);
    void Pose();

    std::deque<Queued> queue; // the front plays
    float time = 0.f;         // seconds into the front clip
    AnimatorSkeleton body;
    bool bodyBound = false;
    std::vector<std::unique_ptr<AnimationState>> states; // one per clip of the body
};

} // namespace Engine
