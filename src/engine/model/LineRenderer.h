#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/model/Renderer.h"

#include <vector>

namespace Engine {

// A line through `positions` (world space) in `color`, `startWidth` metres wide at its first point
// and `endWidth` at its last. In a window it is a band facing the camera; headless it only keeps
// the points, so what a window would show is known.
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color color = Color::white;

    // The width at point `index`, from `startWidth` at the first to `endWidth` at the last.
    float WidthAt(std::size_t index) const;
};

} // namespace Engine
