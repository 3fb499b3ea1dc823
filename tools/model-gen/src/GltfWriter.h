#pragma once

#include "ModelData.h"

#include <filesystem>
#include <string>

namespace ModelGen {

// Writes the model as one glTF 2.0 file with its buffer embedded. Shape names go in the mesh's
// "targetNames" extra, the usual place readers look for them. Returns an error text, "" on success.
std::string WriteGltf(const ModelData& model, const std::filesystem::path& file);

} // namespace ModelGen
