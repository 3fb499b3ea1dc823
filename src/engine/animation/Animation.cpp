#include "engine/animation/Animation.h"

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
    (void)type;
}

void Animation::Bind() {
    bodyBound = true;
    if (const auto* mesh = GetComponentInChildren<SkinnedMeshRenderer>(true); mesh && mesh->model())
        body.Bind(transform(), ModelLibrary::Load(mesh->modelName()));
}

void Animation::CrossFadeQueued(std::string_view clip, float fadeLength) {
    if (!bodyBound) Bind();
    const AnimationClip* found = body.bound() ? body.model()->FindClip(clip) : nullptr;
    if (!found) {
        Log::Warning("Animation::CrossFadeQueued:: " + gameObject().name + " has no clip " + std::string(clip));
        return;
    }
    if (queue.empty()) time = 0.f;
    queue.push_back({found, std::max(fadeLength, 0.f)});
}

void Animation::Update() {
    if (queue.empty()) return;
    time += Time::deltaTime();
    while (!queue.empty() && time >= queue.front().clip->length) {
        time -= queue.front().clip->length;
        queue.pop_front();
        // The next clip faded in over the end of this one: it is that far in already.
        if (!queue.empty()) time += std::min(queue.front().fade, queue.front().clip->length);
    }
    Pose();
}

void Animation::Pose() {
    if (queue.empty()) return;
    const Queued& current = queue.front();
    const auto play = [](const AnimationClip* clip, float at) {
        return AnimatorSkeleton::Play{clip, clip->length > 0.f ? at / clip->length : 0.f, false, 0.f};
    };
    AnimatorSkeleton::Layer layer{play(current.clip, time), {}, 0.f};
    if (queue.size() > 1) {
        const Queued& next = queue[1];
        const float fadeStart = current.clip->length - next.fade;
        if (next.fade > 0.f && time > fadeStart) {
            layer.next = play(next.clip, time - fadeStart);
            layer.weight = std::min((time - fadeStart) / next.fade, 1.f);
        }
    }
    body.Pose({layer});
}

} // namespace Engine
