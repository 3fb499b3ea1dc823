/*
 * Registers `model` as a property, so storing a name also loads the asset.
 */
#include "engine/model/ModelRenderer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/model/ModelLibrary.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::ModelRenderer, Engine::Renderer, "Engine.ModelRenderer") {
    type.Property("model", &ModelRenderer::modelName, &ModelRenderer::SetModelName);
}

void ModelRenderer::SetModelName(std::string name) {
    modelFile = std::move(name);
    // After a failed load the name stays while `asset` is null.
    asset = modelFile.empty() ? nullptr : ModelLibrary::Load(modelFile);
}

} // namespace Engine
