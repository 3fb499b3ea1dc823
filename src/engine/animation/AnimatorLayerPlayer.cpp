/*
 * Plays one layer: a current state and, during a transition, the next one beside it. Advance cuts
 * the update's seconds at exit times and transition ends, so a long frame passes through the same
 * states as several short ones, up to a limit on transitions. What happens is appended to `out`
 * rather than told at once, with pointers into the controller's data, which must outlive the
 * player and the list.
 */
#include "engine/animation/AnimatorLayerPlayer.h"

#include <algorithm>

namespace Engine {

namespace {
// Instant transitions that lead round in a circle stop for the frame after this many.
constexpr int maxTransitionsPerUpdate = 16;

// In seconds of state time: 1.5 on a state of length 2 is 3, in its second round.
float ExitTimeOf(const AnimatorTransition& transition, const AnimatorState& state) {
    return transition.exitTime * state.length;
}
} // namespace

// The default state is set but not yet told as entered; the first Advance or Play does the
// telling.
AnimatorLayerPlayer::AnimatorLayerPlayer(const AnimatorControllerLayer& layer, int index)
    : layer(&layer), index(index) {
    current.state = layer.defaultState;
}

const AnimatorState& AnimatorLayerPlayer::StateOf(const Playback& playback) const {
    return layer->states[static_cast<std::size_t>(playback.state)];
}

AnimatorStateInfo AnimatorLayerPlayer::Info(const Playback& playback) const {
    const AnimatorState& state = StateOf(playback);
    // Not wrapped for loops: 5 seconds into a state of length 2 gives 2.5. A state without length
    // counts as finished.
    const float normalized = state.length > 0.f ? playback.time / state.length : 1.f;
    return {state.name, layer->name, normalized, state.length, state.speed, state.loop};
}

float AnimatorLayerPlayer::TransitionWeight() const {
    if (!transition) return 0.f;
    return transition->duration > 0.f ? std::clamp(elapsed / transition->duration, 0.f, 1.f) : 1.f;
}

void AnimatorLayerPlayer::Advance(float seconds, AnimatorParameters& parameters,
                                  std::vector<AnimatorHappening>& out) {
    if (!entered) {
        entered = true;
        Tell(AnimatorHappening::Kind::StateEntered, current, out);
    }
    float remaining = std::max(seconds, 0.f);
    // Starting and finishing each count as a hop, so an instant transition uses two. At the limit
    // the remaining seconds are dropped.
    for (int hops = 0; hops < maxTransitionsPerUpdate;) {
        if (transition) {
            // With a duration of 0.1, 0.08 elapsed and 0.05 remaining, both states run 0.02, the
            // transition finishes, and the new state gets the other 0.03. While a transition runs,
            // no other is looked for.
            const float left = transition->duration - elapsed;
            if (remaining < left) {
                Run(current, remaining, out);
                Run(next, remaining, out);
                elapsed += remaining;
                return;
            }
            Run(current, left, out);
            Run(next, left, out);
            remaining -= left;
            Finish(out);
            ++hops;
            continue;
        }
        if (const AnimatorTransition* ready = Ready(parameters)) {
            Start(*ready, parameters, out);
            ++hops;
            continue;
        }
        // Ready has refused everything at the present time, so what is left to find is an exit
        // time still ahead.
        const auto exit = NextExit(parameters);
        if (!exit || exit->seconds > remaining) {
            Run(current, remaining, out);
            return;
        }
        // Sets the exact exit time instead of adding seconds times speed, since rounding could
        // land just short of it and Ready would refuse the transition.
        AdvanceTo(current, exit->stateTime, out);
        remaining -= exit->seconds;
    }
}

void AnimatorLayerPlayer::Play(int state, std::optional<float> normalizedTime,
                               std::vector<AnimatorHappening>& out) {
    if (!normalizedTime && state == current.state && !transition && entered) return;
    // A state that was never told as entered must not be told as exited. During a transition both
    // states have been entered, so both exit.
    if (entered) {
        Tell(AnimatorHappening::Kind::StateExited, current, out);
        if (transition) Tell(AnimatorHappening::Kind::StateExited, next, out);
    }
    transition = nullptr;
    elapsed = 0.f;
    current = {state, 0.f, true};
    // Needs the new state in `current` already, for its length: 0.5 of a length of 2 starts at 1
    // second.
    current.time = normalizedTime.value_or(0.f) * StateOf(current).length;
    entered = true;
    Tell(AnimatorHappening::Kind::StateEntered, current, out);
}

void AnimatorLayerPlayer::Run(Playback& playback, float seconds, std::vector<AnimatorHappening>& out) {
    // Only here do seconds become state time: 0.1 seconds at speed 2 move the state by 0.2.
    AdvanceTo(playback, playback.time + seconds * StateOf(playback).speed, out);
}

void AnimatorLayerPlayer::AdvanceTo(Playback& playback, float time, std::vector<AnimatorHappening>& out) {
    const AnimatorState& state = StateOf(playback);
    // A long step over a short loop can pass the same event several times; each pass gives one
    // happening.
    for (const AnimationEvent& event : state.events)
        for (int n = event.TimesPassed(playback.time, time, state.length, state.loop, playback.atStart); n > 0; --n)
            out.push_back({AnimatorHappening::Kind::Event, index, &state, &event});
    playback.time = time;
    playback.atStart = false;
}

// The first transition that `visit` accepts: from any state first, then from the current state.
template <typename Visit> const AnimatorTransition* AnimatorLayerPlayer::FirstCandidate(Visit visit) const {
    // Without the self check, a condition that stays true would restart the current state again
    // and again.
    for (const AnimatorTransition& candidate : layer->anyStateTransitions)
        if ((candidate.destination != current.state || candidate.canTransitionToSelf) && visit(candidate))
            return &candidate;
    for (const AnimatorTransition& candidate : StateOf(current).transitions)
        if (visit(candidate)) return &candidate;
    return nullptr;
}

// Exit times are measured on the current state, for transitions from any state too: 0.5 in a state
// of length 4 is reached at 2 seconds.
const AnimatorTransition* AnimatorLayerPlayer::Ready(const AnimatorParameters& parameters) const {
    const AnimatorState& state = StateOf(current);
    return FirstCandidate([&](const AnimatorTransition& candidate) {
        if (candidate.hasExitTime && current.time < ExitTimeOf(candidate, state)) return false;
        return parameters.Holds(candidate);
    });
}

std::optional<AnimatorLayerPlayer::ExitPoint>
AnimatorLayerPlayer::NextExit(const AnimatorParameters& parameters) const {
    const AnimatorState& state = StateOf(current);
    // At speed 0 an exit time ahead is never reached, and the division below would have no
    // meaning.
    if (state.speed <= 0.f) return std::nullopt;
    std::optional<ExitPoint> earliest;
    FirstCandidate([&](const AnimatorTransition& candidate) {
        if (candidate.hasExitTime && parameters.Holds(candidate)) {
            const float at = ExitTimeOf(candidate, state);
            // From state time 2 to an exit at 3, at speed 2, takes 0.5 seconds.
            const float seconds = (at - current.time) / state.speed;
            if (!earliest || seconds < earliest->seconds) earliest = ExitPoint{seconds, at};
        }
        return false; // look at every candidate
    });
    return earliest;
}

void AnimatorLayerPlayer::Start(const AnimatorTransition& chosen, AnimatorParameters& parameters,
                                std::vector<AnimatorHappening>& out) {
    // Triggers are used up at the start, so that one trigger does not start another transition
    // later in the same update.
    parameters.ConsumeTriggers(chosen);
    next = {chosen.destination, 0.f, true};
    next.time = chosen.offset * StateOf(next).length;
    transition = &chosen;
    elapsed = 0.f;
    // The new state is told as entered now, while the old one exits only in Finish; listeners see
    // the entry first.
    Tell(AnimatorHappening::Kind::StateEntered, next, out);
}

void AnimatorLayerPlayer::Finish(std::vector<AnimatorHappening>& out) {
    // Must come before `current` is overwritten, as Tell reads the state from it. The next state
    // keeps the time it reached during the transition.
    Tell(AnimatorHappening::Kind::StateExited, current, out);
    current = next;
    next = {};
    transition = nullptr;
    elapsed = 0.f;
}

void AnimatorLayerPlayer::Tell(AnimatorHappening::Kind kind, const Playback& playback,
                               std::vector<AnimatorHappening>& out) const {
    out.push_back({kind, index, &StateOf(playback), nullptr});
}

} // namespace Engine
