/*
 * Fills in the matrices for a perspective view or a flat pixel view; fields not set here keep
 * their defaults.
 */
#include "engine/render/RenderView.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

namespace Engine {

// `eye` and `target` must differ, and the line between them must not be vertical, or the fixed up
// vector gives no sideways axis. size.y must not be 0, as it divides the aspect ratio.
RenderView RenderView::LookingAt(const glm::vec3& eye, const glm::vec3& target, float fieldOfView,
                                 glm::ivec2 size, float nearPlane, float farPlane) {
    RenderView result;
    result.eye = eye;
    result.size = size;
    result.view = glm::lookAtLH(eye, target, glm::vec3(0.f, 1.f, 0.f));
    result.projection = glm::perspectiveLH_NO(glm::radians(fieldOfView),
                                              static_cast<float>(size.x) / static_cast<float>(size.y),
                                              nearPlane, farPlane);
    return result;
}

RenderView RenderView::Pixels(glm::ivec2 size) {
    RenderView result;
    result.size = size;
    // The view matrix stays the identity, so positions are pixels directly: at a width of 800, x =
    // 400 lands at 0 in clip space, the middle.
    result.projection = glm::ortho(0.f, static_cast<float>(size.x), 0.f, static_cast<float>(size.y), -1.f, 1.f);
    return result;
}

} // namespace Engine
