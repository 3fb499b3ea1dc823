#pragma once

#include "engine/model/ModelAsset.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// Reads a glTF 2.0 file (text with embedded or neighbouring buffers, or binary) into a model.
// Triangle lists only; data it cannot use is a reason, never a crash.
class ModelReader {
public:
    struct Result {
        std::shared_ptr<const ModelAsset> model; // empty on failure
        std::string reason;
    };

    static Result Read(const std::filesystem::path& file, const std::string& name);
};

} // namespace Engine
