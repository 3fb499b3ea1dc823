/*
 * Turns cameras into render views holding a pixel rectangle, a view matrix and a projection.
 * CameraViews runs CameraView for each listed camera and keeps the list's order. The projection
 * depends on the pixel size, so the rectangle is worked out first.
 */
#include "engine/render/CameraViews.h"

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace Engine {

RenderView CameraView(const Camera& camera, glm::ivec2 size) {
    RenderView view;
    view.camera = &camera;
    const Transform& pose = camera.transform();
    view.eye = pose.position();
    const Rect& part = camera.rect;
    view.origin = glm::ivec2(glm::round(glm::vec2(part.x, part.y) * glm::vec2(size)));
    // At least one pixel each way, so the aspect division below never meets zero.
    view.size = glm::max(glm::ivec2(glm::round(glm::vec2(part.width, part.height) * glm::vec2(size))), glm::ivec2(1));
    // The camera's own space, without its object's scale: x right, y up, looking along +z.
    view.view = glm::mat4_cast(glm::inverse(pose.rotation()));
    // The translation is the eye rotated and negated, which puts the eye at the origin.
    view.view[3] = glm::vec4(-(glm::mat3(view.view) * view.eye), 1.f);
    const float aspect = static_cast<float>(view.size.x) / static_cast<float>(view.size.y);
    if (camera.orthographic) {
        // The size is half the height: 5 at aspect 2 shows 20 by 10 units.
        const float half = camera.orthographicSize;
        view.projection = glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, camera.nearClipPlane,
                                          camera.farClipPlane);
    } else {
        view.projection =
            glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClipPlane, camera.farClipPlane);
    }
    return view;
}

std::vector<RenderView> CameraViews(glm::ivec2 size) {
    std::vector<RenderView> views;
    for (const Camera* camera : Camera::allCameras())
        views.push_back(CameraView(*camera, size));
    return views;
}

} // namespace Engine
