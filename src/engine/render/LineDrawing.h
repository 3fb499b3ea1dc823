#pragma once

#include "engine/math/Color.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {

// World-space lines and point markers drawn over the scene in the next frame, depth-tested
// against it, then forgotten: submit them again each frame they should show.
class LineDrawing {
public:
    struct Segment {
        glm::vec3 from;
        glm::vec3 to;
        Color color;
    };

    void Line(const glm::vec3& from, const glm::vec3& to, const Color& color);
    // Three crossed lines of `size` metres centred on `at`.
    void Marker(const glm::vec3& at, float size, const Color& color);

    const std::vector<Segment>& segments() const { return pending; }
    void Clear() { pending.clear(); }

private:
    std::vector<Segment> pending;
};

} // namespace Engine
