/*
 * Converts between screen pixels and world space, and finds the cameras in use. Going into the
 * world, a pixel is mapped to -1..1, multiplied by the half extents of the view, then rotated and
 * moved by the camera's transform; WorldToScreenPoint runs the same steps backwards. The
 * transform's scale plays no part.
 */
#include "engine/core/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Camera, Engine::Behaviour, "Engine.Camera") {
    type.Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth);
}

namespace {
// Screen pixels to -1..1 across the screen.
Vector2 ToViewport(const Vector3& screenPoint) {
    // On a screen 800 pixels wide, x = 600 gives 600 / 800 * 2 - 1 = 0.5.
    return {screenPoint.x / static_cast<float>(Screen::width()) * 2.f - 1.f,
            screenPoint.y / static_cast<float>(Screen::height()) * 2.f - 1.f};
}
// The inverse of ToViewport: 0.5 on a screen 800 wide gives 1.5 * 0.5 * 800 = 600.
Vector2 FromViewport(const Vector2& viewport) {
    return {(viewport.x + 1.f) * 0.5f * static_cast<float>(Screen::width()),
            (viewport.y + 1.f) * 0.5f * static_cast<float>(Screen::height())};
}
} // namespace

Camera* Camera::main() {
    for (Camera* camera : ObjectQueries::FindObjectsOfType<Camera>())
        if (camera->enabled() && camera->gameObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = ObjectQueries::FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->enabled(); });
    // A stable sort, so cameras of equal depth keep the order in which they were found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Vector2 Camera::HalfExtents() const {
    // For a 60 degree field of view this is tan(30 degrees), about 0.577 at one metre.
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    const Vector2 offset = ToViewport(screenPoint) * HalfExtents();
    const Transform& view = transform();
    // Orthographic rays are parallel: the screen point shifts the origin and leaves the direction
    // alone.
    if (orthographic) return {view.position() + view.rotation() * Vector3(offset.x, offset.y, nearClipPlane), view.forward()};
    // The offset is for one metre, so it shrinks with the near distance: 0.5 at a near plane of
    // 0.3 becomes 0.15.
    const Vector3 local(offset.x * nearClipPlane, offset.y * nearClipPlane, nearClipPlane);
    const Vector3 direction = VectorMath::Normalized(view.rotation() * local);
    return {view.position() + view.rotation() * local, direction};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    const Transform& view = transform();
    const Vector3 local = glm::inverse(view.rotation()) * (worldPoint - view.position());
    const Vector2 halfExtents = HalfExtents();
    const float scale = orthographic ? 1.f : (local.z != 0.f ? local.z : 1e-6f);
    const Vector2 viewport(local.x / (scale * halfExtents.x), local.y / (scale * halfExtents.y));
    const Vector2 pixels = FromViewport(viewport);
    return {pixels.x, pixels.y, local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    // Perspective offsets grow with distance; at z = 0 they vanish, and every screen point gives
    // the camera's own position.
    const Vector2 offset = ToViewport(screenPoint) * HalfExtents() * (orthographic ? 1.f : screenPoint.z);
    const Transform& view = transform();
    return view.position() + view.rotation() * Vector3(offset.x, offset.y, screenPoint.z);
}

} // namespace Engine
