#pragma once

#include "engine/model/ImageEffect.h"
#include "engine/model/ShaderMaterial.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::ShaderControl {

// A camera effect that shows only the colour channels its keywords name ("ENABLE_RED_CHANNEL",
// "ENABLE_GREEN_CHANNEL", "ENABLE_BLUE_CHANNEL"), through the stored material "ChromaScreen".
class Effect : public Engine::ImageEffect {
public:
    std::shared_ptr<Engine::ShaderMaterial> mat;
    std::vector<std::string> keywords;

    void Start() override;
    const Engine::ShaderMaterial* OnRenderImage() override;
};

} // namespace Velmora::ShaderControl
