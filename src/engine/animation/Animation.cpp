/*
 * Plays the clips of the body below a component from two sources that run side by side: states
 * that callers enable and tune, and a queue whose clips follow one another with fades. The body is
 * bound on first use, which also creates the states. An update moves the enabled states on, then
 * the queue, mixes both into one pose, and only then sends the events passed. States and queue
 * entries point into the bound model's clips instead of copying them.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationMix.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/ModelAsset.h"
#include "engine/model/ModelLibrary.h"
#include "engine/model/SkinnedMeshRenderer.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Animation, Engine::Behaviour, "Engine.Animation") {
    type.Field("clip", &Animation::clip).Field("playAutomatically", &Animation::playAutomatically);
}

namespace {

// How far a state moves on in `seconds`, and the events it passes meanwhile.
void Advance(AnimationState& state, float seconds, std::vector<AnimationEvent>& passed) {
    const float from = state.time;
    const float to = from + seconds * state.speed;
    const bool loop = state.wrapMode == WrapMode::Loop;
    // A one-shot stops collecting events at its end: at 1.9 s of a 2 s clip, a step of 0.2 s gives
    // `to` 2.1 but `until` 2, so an event at 2 s is still collected before the state is switched
    // off and rewound.
    const float until = loop ? to : std::min(to, state.length());
    for (const AnimationEvent& event : state.clip().events)
        for (int n = event.TimesPassed(from, until, state.length(), loop, from == 0.f && to > from); n > 0; --n)
            passed.push_back(event);
    // A loop's time is not wrapped, because TimesPassed works out the repeats from the total.
    state.time = to;
    if (!loop && to >= state.length()) {
        state.enabled = false;
        state.time = 0.f;
    }
}

// The joints a state may move: all without mixing transforms, else those at or below one of them.
std::vector<bool> JointsMovedBy(const AnimationState& state, const AnimatorSkeleton& body) {
    // Empty means unrestricted. A state whose mixing transforms are all gone gets a full-size mask
    // of false instead, and moves nothing.
    if (state.mixing().empty()) return {};
    std::vector<bool> only(body.restPose().size(), false);
    for (const Ref<Transform>& top : state.mixing()) {
        if (!top) continue;
        const std::vector<bool> below = body.Subtree(*top);
        for (std::size_t b = 0; b < only.size(); ++b)
            only[b] = only[b] || below[b];
    }
    return only;
}

} // namespace

void Animation::Bind() {
    // Set before the search, so that a body without a model is looked for once and not on every
    // call.
    bodyBound = true;
    if (const auto* mesh = GetComponentInChildren<SkinnedMeshRenderer>(true); mesh && mesh->model())
        body.Bind(transform(), ModelLibrary::Load(mesh->modelName()));
    if (!body.bound()) return;
    for (const AnimationClip& each : body.model()->clips)
        states.push_back(std::make_unique<AnimationState>(each));
}

AnimationState* Animation::FindState(std::string_view name, std::string_view asking) {
    if (AnimationState* state = State(name)) return state;
    Log::Warning("Animation::" + std::string(asking) + ":: " + gameObject().name + " has no clip " + std::string(name));
    return nullptr;
}

AnimationState* Animation::State(std::string_view name) {
    if (!bodyBound) Bind();
    for (const auto& state : states)
        if (state->name() == name) return state.get();
    return nullptr;
}

// The loop rewinds the played state too, so playing a clip that is already running restarts it.
// Other layers and the queue carry on.
void Animation::Play(std::string_view name) {
    AnimationState* played = FindState(name, "Play");
    if (!played) return;
    for (const auto& state : states)
        if (state->layer == played->layer) {
            state->enabled = false;
            state->time = 0.f;
        }
    played->enabled = true;
    played->weight = 1.f;
}

void Animation::CrossFadeQueued(std::string_view name, float fadeLength) {
    const AnimationState* found = FindState(name, "CrossFadeQueued");
    if (!found) return;
    // The last clip to leave the queue leaves its overshoot in `time`, which must not carry into a
    // new queue.
    if (queue.empty()) time = 0.f;
    queue.push_back({&found->clip(), std::max(fadeLength, 0.f)});
}

bool Animation::isPlaying() const {
    return !queue.empty() ||
           std::any_of(states.begin(), states.end(), [](const auto& state) { return state->enabled; });
}

void Animation::Start() {
    if (playAutomatically && !clip.empty()) Play(clip);
}

void Animation::Update() {
    if (!bodyBound) Bind();
    const float seconds = Time::deltaTime();
    std::vector<AnimationEvent> passed; // copied: a receiver may destroy the body
    for (const auto& state : states)
        if (state->enabled) Advance(*state, seconds, passed);
    AdvanceQueue(seconds);
    Pose();
    // A receiver may destroy this component; stop telling once it is gone.
    const Ref<Animation> alive(this);
    for (const AnimationEvent& event : passed) {
        if (!alive) return;
        gameObject().SendMessage(event.function, event.argument, SendMessageOptions::DontRequireReceiver);
    }
}

void Animation::AdvanceQueue(float seconds) {
    if (queue.empty()) return;
    time += seconds;
    // One long step can finish several clips. With a 2 s clip and a next fade of 0.5 s, reaching
    // 2.1 leaves 0.1, and the fade makes it 0.6, just where Pose would place the next clip at 2.1.
    while (!queue.empty() && time >= queue.front().clip->length) {
        time -= queue.front().clip->length;
        queue.pop_front();
        // The next clip faded in over the end of this one: it is that far in already.
        if (!queue.empty()) time += std::min(queue.front().fade, queue.front().clip->length);
    }
}

void Animation::Pose() {
    const auto play = [](const AnimationClip* clip, float at, bool loop) {
        return AnimatorSkeleton::Play{clip, clip->length > 0.f ? at / clip->length : 0.f, loop, 0.f};
    };
    std::vector<AnimationMixInput> inputs;
    if (!queue.empty()) {
        const Queued& current = queue.front();
        float fadeIn = 0.f;
        if (queue.size() > 1) {
            const Queued& next = queue[1];
            const float fadeStart = current.clip->length - next.fade;
            // At 1.8 s of a 2 s clip with a next fade of 0.5 s, the fade began at 1.5: the next
            // clip is posed at 0.3 s with weight 0.6 and the current one keeps 0.4.
            if (next.fade > 0.f && time > fadeStart) {
                fadeIn = std::min((time - fadeStart) / next.fade, 1.f);
                inputs.push_back({play(next.clip, time - fadeStart, false), fadeIn, 0, false, {}});
            }
        }
        inputs.push_back({play(current.clip, time, false), 1.f - fadeIn, 0, false, {}});
    }
    for (const auto& state : states)
        if (state->enabled && state->weight > 0.f)
            inputs.push_back({play(&state->clip(), state->time, state->wrapMode == WrapMode::Loop), state->weight,
                              state->layer, state->blendMode == AnimationBlendMode::Additive,
                              JointsMovedBy(*state, body)});
    // With nothing to mix, the body is left as it is and not put back at rest.
    if (!inputs.empty()) body.Apply(MixAnimations(body, inputs));
}

} // namespace Engine
