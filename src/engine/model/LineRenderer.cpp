/*
 * Registers the line's stored fields and works out how wide the band is at each of its points.
 */
#include "engine/model/LineRenderer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/ColorFieldCodec.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::LineRenderer, Engine::Renderer, "Engine.LineRenderer") {
    type.Field("positions", &LineRenderer::positions)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("color", &LineRenderer::color);
}

float LineRenderer::WidthAt(std::size_t index) const {
    // With one point the division below would be by zero, and with none size() - 1 would wrap
    // round.
    if (positions.size() < 2) return startWidth;
    // Widths run by point number, not by distance: with 5 points from 0.1 to 0.5, index 1 is a
    // quarter along and gives 0.2.
    const float along = static_cast<float>(index) / static_cast<float>(positions.size() - 1);
    return startWidth + (endWidth - startWidth) * along;
}

} // namespace Engine
