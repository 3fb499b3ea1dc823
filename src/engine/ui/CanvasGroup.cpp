#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::CanvasGroup, Engine::Behaviour, "Engine.CanvasGroup") {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {

int& enabledGroupCount() {
    static int count = 0;
    return count;
}
StaticReset resetCount{[] { enabledGroupCount() = 0; }};

// Calls `visit` on each enabled group from the object up, stopping after one that ignores its parents
// or when `visit` returns false. Most frames have no group at all: then nothing is walked.
template <typename Visit> void ForEachGroup(const GameObject& object, Visit visit) {
    if (enabledGroupCount() == 0) return;
    for (const GameObject* at = &object; at; at = at->parent())
        for (auto* group : at->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group) || group->ignoreParentGroups) return;
        }
}

} // namespace

void CanvasGroup::OnEnable() {
    ++enabledGroupCount();
}

void CanvasGroup::OnDisable() {
    --enabledGroupCount();
}

float CanvasGroup::AlphaFor(const GameObject& object) {
    float alpha = 1.f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { return allowed = group.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { return allowed = group.blocksRaycasts; });
    return allowed;
}

} // namespace Engine
