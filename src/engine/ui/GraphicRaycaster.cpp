/*
 * Reports which game objects lie under a screen point for the canvas on the same object. Enabled
 * raycasters keep themselves in one shared list, which All exposes. Raycast tests every Graphic
 * against the point, keeps the objects that OwnerOf assigns to this raycaster, and sorts them by
 * their place in the hierarchy before appending them.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::GraphicRaycaster, Engine::Behaviour, "Engine.GraphicRaycaster") {}

namespace {
// The pointers are not owned, so a raycaster must go through OnDisable before it is destroyed.
std::vector<GraphicRaycaster*>& enabledRaycasters() {
    static std::vector<GraphicRaycaster*> all;
    return all;
}
StaticReset resetRaycasters{[] { enabledRaycasters().clear(); }};

// Sibling positions from the root down: comparing them orders objects as they are drawn.
std::vector<int> DrawPath(const GameObject& object) {
    std::vector<int> path;
    for (const Transform* at = &object.transform(); at; at = at->parent())
        path.push_back(at->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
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

const GraphicRaycaster* GraphicRaycaster::OwnerOf(const GameObject& object) {
    // A disabled raycaster is passed over, so its graphics fall to the next enabled one further
    // up.
    for (const GameObject* at = &object; at; at = at->parent())
        for (const auto* raycaster : at->GetComponents<GraphicRaycaster>())
            if (raycaster->enabled()) return raycaster;
    return nullptr;
}

void GraphicRaycaster::Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->shownThroughCamera()) return;
    // The cheap rectangle test first; ownership and canvas groups only for what it hits. Each
    // rectangle above the graphics is worked out once for all of them.
    const RectTransform::SteadyPass steady;
    std::vector<GameObject*> hits;
    for (Graphic* graphic : Graphic::All()) {
        if (!graphic->raycastTarget || !graphic->IsRaycastHit(screenPoint)) continue;
        GameObject& object = graphic->gameObject();
        // An object with several hit graphics is reported once.
        if (std::find(hits.begin(), hits.end(), &object) != hits.end()) continue;
        if (OwnerOf(object) == this && CanvasGroup::AllowsRaycasts(object) &&
            ScrollRect::ShowsThrough(object, screenPoint))
            hits.push_back(&object);
    }
    std::vector<std::pair<std::vector<int>, GameObject*>> ordered;
    for (GameObject* object : hits)
        ordered.emplace_back(DrawPath(*object), object);
    // Paths compare element by element and a prefix sorts first: {0,2} comes before {0,2,1}, which
    // comes before {0,3}. A parent therefore lies behind its children, and those behind the
    // parent's next sibling.
    std::sort(ordered.begin(), ordered.end());
    // The depth restarts at 0 on each call, even when results already holds hits.
    for (std::size_t i = 0; i < ordered.size(); ++i)
        results.push_back(
            {Ref<GameObject>(ordered[i].second), screenPoint, canvas->sortingOrder, static_cast<int>(i)});
}

} // namespace Engine
