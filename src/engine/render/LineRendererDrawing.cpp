/*
 * Turns each pair of neighbouring points on a line renderer into one flat quad facing the eye,
 * with the width taken separately at both ends so that a band can taper.
 */
#include "engine/render/LineRendererDrawing.h"

#include "engine/core/ObjectQueries.h"
#include "engine/model/LineRenderer.h"
#include "engine/render/QuadBatch.h"

#include <glm/geometric.hpp>

namespace Engine {

namespace {
// Half the band's width across the segment, turned to face the eye; zero seen end on.
glm::vec3 HalfAcross(const glm::vec3& from, const glm::vec3& to, const glm::vec3& eye, float width) {
    // For a segment from 0,0,0 to 2,0,0, an eye at 1,0,5 and width 0.4, the cross product is
    // 0,-10,0, which is scaled by 0.02 to 0,-0.2,0.
    const glm::vec3 across = glm::cross(to - from, eye - (from + to) * 0.5f);
    const float length = glm::length(across);
    return length > 0.f ? across * (0.5f * width / length) : glm::vec3(0.f);
}
} // namespace

void DrawLineRenderers(QuadBatch& batch, const glm::vec3& eye) {
    for (const LineRenderer* line : ObjectQueries::FindObjectsOfType<LineRenderer>()) {
        if (!line->isActiveAndEnabled()) continue;
        const auto& points = line->positions;
        // Starting at 1 means that a line with fewer than two points draws nothing.
        for (std::size_t i = 1; i < points.size(); ++i) {
            const glm::vec3 from = points[i - 1], to = points[i];
            const glm::vec3 startSide = HalfAcross(from, to, eye, line->WidthAt(i - 1));
            const glm::vec3 endSide = HalfAcross(from, to, eye, line->WidthAt(i));
            const glm::vec3 corners[4] = {from - startSide, to - endSide, to + endSide, from + startSide};
            batch.Quad(corners, line->color);
        }
    }
}

} // namespace Engine
