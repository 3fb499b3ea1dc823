/*
 * Keeps the list of enabled canvases and answers where a canvas sits in the object tree and which
 * screen pixels it covers. OnEnable and OnDisable maintain the list, and enabling also makes sure
 * the update pass is scheduled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasUpdateSystem.h"

#include <algorithm>

namespace Engine {

namespace {
// A function-local static is built on first use, so it does not depend on the initialization order
// of other files.
std::vector<Canvas*>& enabledCanvases() {
    static std::vector<Canvas*> all;
    return all;
}
StaticReset resetCanvases{[] { enabledCanvases().clear(); }};
} // namespace

ENGINE_REGISTER_TYPE(Engine::Canvas, Engine::Behaviour, "Engine.Canvas") {
    type.Field("renderMode", &Canvas::renderMode)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("camera", &Canvas::camera);
}

// The reference is to the live list: enabling or disabling a canvas while iterating over it
// invalidates the iterators.
const std::vector<Canvas*>& Canvas::All() {
    return enabledCanvases();
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdateSystem::Run();
}

void Canvas::OnEnable() {
    enabledCanvases().push_back(this);
    CanvasUpdateSystem::EnsureScheduled();
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases(), this);
}

bool Canvas::isRootCanvas() const {
    const GameObject* parent = gameObject().parent();
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Walks to the top without stopping at the first match, so the outermost canvas wins; with
    // none above, the result is this canvas.
    for (const GameObject* object = gameObject().parent(); object; object = object->parent())
        if (auto* above = object->GetComponent<Canvas>()) root = above;
    return root;
}

float Canvas::effectiveScaleFactor() const {
    return scaleFactor > 0.f ? scaleFactor : 1.f;
}

Rect Canvas::pixelRect() const {
    const Vector2 screen = ScreenSize();
    const Camera* through = camera.Get();
    if (!through) return {0.f, 0.f, screen.x, screen.y};
    const Rect& part = through->rect;
    // The camera's rect is in fractions of the screen: x 0.5 and width 0.5 on a 1920 pixel wide
    // screen give x 960 and width 960.
    return {part.x * screen.x, part.y * screen.y, part.width * screen.x, part.height * screen.y};
}

bool Canvas::shownThroughCamera() const {
    const Camera* through = camera.Get();
    return !through || through->isActiveAndEnabled();
}

Vector2 Canvas::ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

} // namespace Engine
