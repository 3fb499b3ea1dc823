#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::GraphicRaycaster, Engine::Behaviour, "Engine.GraphicRaycaster") {}

namespace {
std::vector<GraphicRaycaster*>& enabledRaycasters() {
    static std::vector<GraphicRaycaster*> all;
    return all;
}
StaticReset resetRaycasters{[] { enabledRaycasters().clear(); }};

// The groups on this one object: whether hits pass, and whether groups above still count.
bool GroupsAllowRaycasts(const GameObject& object, bool fromAbove) {
    for (auto* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        if (group->ignoreParentGroups) fromAbove = true;
        if (!group->blocksRaycasts) return false;
    }
    return fromAbove;
}
} // namespace

const std::vector<GraphicRaycaster*>& GraphicRaycaster::All() {
    return enabledRaycasters();
}

void GraphicRaycaster::OnEnable() {
    enabledRaycasters().push_back(this);
}

void GraphicRaycaster::OnDisable() {
    std::erase(enabledRaycasters(), this);
}

void GraphicRaycaster::Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) return;
    // Groups above the canvas still apply to it.
    const GameObject* parent = gameObject().parent();
    const bool allowed = !parent || CanvasGroup::AllowsRaycasts(*parent);
    int depth = 0;
    Visit(gameObject(), screenPoint, canvas->sortingOrder, allowed, depth, results);
}

void GraphicRaycaster::Visit(const GameObject& object, const Vector2& screenPoint, int sortingOrder,
                             bool raycastsAllowed, int& depth, std::vector<RaycastResult>& results) const {
    if (!object.activeInHierarchy()) return;
    if (&object != &gameObject())
        if (auto* nested = object.GetComponent<GraphicRaycaster>(); nested && nested->enabled()) return;
    // A blocked subtree is still walked: a group below may ignore the blocking one.
    raycastsAllowed = GroupsAllowRaycasts(object, raycastsAllowed);
    for (auto* graphic : object.GetComponents<Graphic>()) {
        if (!raycastsAllowed || !graphic->enabled() || !graphic->raycastTarget) continue;
        if (graphic->IsRaycastHit(screenPoint)) {
            results.push_back(
                {Ref<GameObject>(const_cast<GameObject*>(&object)), screenPoint, sortingOrder, depth});
            break;
        }
    }
    ++depth;
    for (const auto& child : object.childObjects())
        Visit(*child, screenPoint, sortingOrder, raycastsAllowed, depth, results);
}

} // namespace Engine
