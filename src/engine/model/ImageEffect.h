#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

class ShaderMaterial;

// A full-screen pass over what the camera on its object draws: a window draws the camera's picture
// again through the material given, once per picture. Headless nothing is drawn, so nothing asks.
class ImageEffect : public Behaviour {
public:
    // The material to draw this picture through, its keywords set; nothing draws it unchanged.
    virtual const ShaderMaterial* OnRenderImage() = 0;
};

} // namespace Engine
