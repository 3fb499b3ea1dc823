#pragma once

#include <glm/vec3.hpp>

namespace Engine {

class QuadBatch;

// Every enabled line renderer of the scene as bands of their widths turned towards `eye`, into a
// batch begun with the view's matrix.
void DrawLineRenderers(QuadBatch& batch, const glm::vec3& eye);

} // namespace Engine
