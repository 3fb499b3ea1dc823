#pragma once

#include "engine/math/Color.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class Camera;

// Where a scene is seen from and onto which pixels: the matrices of a camera and the target size.
// View space follows the engine: x right, y up, the camera looking along +z.
struct RenderView {
    glm::mat4 view{1.f};
    glm::mat4 projection{1.f};
    glm::vec3 eye{0.f};
    glm::ivec2 origin{0, 0}; // the lower left corner of the pixels drawn on
    glm::ivec2 size{1, 1};
    Color clearColor{0.19f, 0.3f, 0.47f, 1.f};
    const Camera* camera = nullptr; // the camera whose picture this is, when one

    // A perspective view from `eye` towards `target`; `fieldOfView` is vertical, in degrees.
    static RenderView LookingAt(const glm::vec3& eye, const glm::vec3& target, float fieldOfView,
                                glm::ivec2 size, float nearPlane = 0.1f, float farPlane = 500.f);
    // Pixels with the origin at the bottom left and depth -1 (front) to 1 (back): the screen-space canvases.
    static RenderView Pixels(glm::ivec2 size);

    glm::mat4 viewProjection() const { return projection * view; }
};

} // namespace Engine
