#pragma once

#include "engine/render/RenderView.h"

#include <vector>

namespace Engine {

class Camera;

// What a camera sees, onto its part (its rect) of a target of `size` pixels: its pose, lens and
// clip planes.
RenderView CameraView(const Camera& camera, glm::ivec2 size);
// The views of every enabled camera, in increasing depth.
std::vector<RenderView> CameraViews(glm::ivec2 size);

} // namespace Engine
