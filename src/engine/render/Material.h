#pragma once

#include "engine/math/Color.h"

#include <memory>

namespace Engine {

class Texture;

// How a surface looks: its colour times its texture (and the vertex colours), and how its alpha is
// used: ignored, cut at a threshold, or blended over what is behind it (drawn after the opaque
// surfaces, back to front).
struct Material {
    enum class AlphaMode { Opaque, Mask, Blend };

    Color color = Color::white;
    std::shared_ptr<const Texture> texture; // none: plain colour
    AlphaMode alphaMode = AlphaMode::Opaque;
    float alphaCutoff = 0.5f;
    // Lit by the scene's lights; unlit surfaces show their colour as it is (markers, screens).
    bool lit = true;
    Color emission = Color::black;
};

} // namespace Engine
