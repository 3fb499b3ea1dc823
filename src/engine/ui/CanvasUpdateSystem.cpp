#include "engine/ui/CanvasUpdateSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace Engine {

namespace {
// Held by the scheduled step: expires with the world that runs it, so a new world schedules anew.
std::weak_ptr<int>& scheduledToken() {
    static std::weak_ptr<int> token;
    return token;
}

void UpdateStates(const GameObject& object) {
    if (!object.activeInHierarchy()) return;
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    rect->UpdateLayoutState();
    for (const auto& child : object.childObjects())
        UpdateStates(*child);
}

// Sizes are settled by now: the pass moves elements but resizes none, so each parent's rectangle
// is worked out once.
void UpdateAllStates() {
    const RectTransform::SteadyPass steady;
    const std::vector<Canvas*> canvases = Canvas::All();
    for (Canvas* canvas : canvases)
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) UpdateStates(canvas->gameObject());
}
} // namespace

void CanvasUpdateSystem::EnsureScheduled() {
    World* world = World::CurrentOrNull();
    if (!world || !scheduledToken().expired()) return;
    auto token = std::make_shared<int>(0);
    scheduledToken() = token;
    world->AddSystem(FramePhase::Render, [token] { Run(); });
}

void CanvasUpdateSystem::Run() {
    for (LayoutGroup* group : std::vector<LayoutGroup*>(LayoutGroup::All()))
        if (group->ChildrenChanged()) group->SetDirty();
    LayoutRebuilder::RebuildPending();
    UpdateAllStates();
    // Size changes reported just now may call for one more round (a parent fitting a resized child).
    if (LayoutRebuilder::RebuildPending()) UpdateAllStates();
}

} // namespace Engine
