#pragma once

#include "engine/model/Renderer.h"
#include "engine/model/ModelAsset.h"

#include <memory>
#include <string>

namespace Engine {

// Shows a model's unskinned meshes, its node tree hung from this object. Headless it only loads
// the model, so that what a window would show is known.
class ModelRenderer : public Renderer {
public:
    std::string modelName() const { return modelFile; }
    void SetModelName(std::string name);
    const ModelAsset* model() const { return asset.get(); }

private:
    std::string modelFile;
    std::shared_ptr<const ModelAsset> asset;
};

} // namespace Engine
