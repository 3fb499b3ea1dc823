#pragma once

#include "engine/animation/AnimatorControllerLayer.h"
#include "engine/animation/AnimatorHappening.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/AnimatorStateInfo.h"

#include <optional>
#include <vector>

namespace Engine {

// Plays one layer of a controller: the current state, the transition under way and the state it
// leads to. The layer's data must outlive the player.
class AnimatorLayerPlayer {
public:
    AnimatorLayerPlayer(const AnimatorControllerLayer& layer, int index);

    // Moves time on by `seconds`: starts and finishes transitions, passes events; an exit time
    // reached mid-update takes the rest of the time into the transition.
    void Advance(float seconds, AnimatorParameters& parameters, std::vector<AnimatorHappening>& out);
    // Jumps to `state`; without a time, a state already playing (outside a transition) goes on.
    void Play(int state, std::optional<float> normalizedTime, std::vector<AnimatorHappening>& out);

    AnimatorStateInfo Current() const { return Info(current); }
    AnimatorStateInfo Next() const { return transition ? Info(next) : AnimatorStateInfo{}; }
    bool InTransition() const { return transition != nullptr; }
    // What a pose is made of: the states playing and how far the transition has come (0 to 1).
    const AnimatorState* CurrentState() const { return current.state >= 0 ? &StateOf(current) : nullptr; }
    const AnimatorState* NextState() const { return transition ? &StateOf(next) : nullptr; }
    float TransitionWeight() const;

private:
    struct Playback {
        int state = -1;
        float time = 0.f;    // seconds into the state at speed 1
        bool atStart = true; // events at the very start are still due
    };
    struct ExitPoint {
        float seconds;   // of update time until it is reached
        float stateTime; // where the state then is
    };

    const AnimatorState& StateOf(const Playback& playback) const;
    AnimatorStateInfo Info(const Playback& playback) const;
    void Run(Playback& playback, float seconds, std::vector<AnimatorHappening>& out);
    void AdvanceTo(Playback& playback, float time, std::vector<AnimatorHappening>& out);
    template <typename Visit> const AnimatorTransition* FirstCandidate(Visit visit) const;
    const AnimatorTransition* Ready(const AnimatorParameters& parameters) const;
    std::optional<ExitPoint> NextExit(const AnimatorParameters& parameters) const;
    void Start(const AnimatorTransition& chosen, AnimatorParameters& parameters,
               std::vector<AnimatorHappening>& out);
    void Finish(std::vector<AnimatorHappening>& out);
    void Tell(AnimatorHappening::Kind kind, const Playback& playback,
              std::vector<AnimatorHappening>& out) const;

    const AnimatorControllerLayer* layer;
    int index;
    Playback current;
    Playback next;
    const AnimatorTransition* transition = nullptr;
    float elapsed = 0.f;  // seconds into the transition
    bool entered = false; // the starting state's entry has been told
};

} // namespace Engine
