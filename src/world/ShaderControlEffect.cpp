/*
 * Loads a shared material at start and returns it for each rendered image with the current
 * keywords applied. Without the material the effect disables itself and returns null.
 */
#include "world/ShaderControlEffect.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/MaterialLibrary.h"

namespace Velmora::ShaderControl {

ENGINE_REGISTER_TYPE(Velmora::ShaderControl::Effect, Engine::ImageEffect, "Velmora.ShaderControl.Effect") {
    type.Field("keywords", &Effect::keywords);
}

void Effect::Start() {
    mat = Engine::MaterialLibrary::Load("ChromaScreen");
    if (!mat) {
        Engine::Log::Error("ShaderControl::Effect::Could not load ChromaScreen mat. File is missing? Disabling");
        SetEnabled(false);
    }
}

const Engine::ShaderMaterial* Effect::OnRenderImage() {
    if (!mat) return nullptr;
    // Applied at each render, so a change to the keywords shows in the next image.
    mat->SetShaderKeywords(keywords);
    return mat.get();
}

} // namespace Velmora::ShaderControl
