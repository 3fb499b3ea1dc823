/*
 * Queues coloured segments in the order given; a marker becomes three ordinary segments along the
 * axes, so readers of the list need no special case.
 */
#include "engine/render/LineDrawing.h"

namespace Engine {

void LineDrawing::Line(const glm::vec3& from, const glm::vec3& to, const Color& color) {
    pending.push_back({from, to, color});
}

void LineDrawing::Marker(const glm::vec3& at, float size, const Color& color) {
    const float half = size * 0.5f;
    for (const glm::vec3& axis : {glm::vec3(half, 0, 0), glm::vec3(0, half, 0), glm::vec3(0, 0, half)})
        Line(at - axis, at + axis, color);
}

} // namespace Engine
