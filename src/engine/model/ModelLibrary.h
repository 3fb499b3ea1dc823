#pragma once

#include "engine/model/ModelAsset.h"

#include <memory>
#include <string_view>

namespace Engine {

// Models by name ("Pharmacy", or "Pharmacy.gltf") from the models folder, each read once.
class ModelLibrary {
public:
    // Nothing, with an error line, when there is no such model or it cannot be read.
    static std::shared_ptr<const ModelAsset> Load(std::string_view name);
};

} // namespace Engine
