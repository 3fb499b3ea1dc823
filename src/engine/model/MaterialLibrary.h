#pragma once

#include "engine/model/ShaderMaterial.h"

#include <memory>
#include <string_view>

namespace Engine {

// Stored materials by name from "materials/" of the content folder, one file each:
//   <material shader="ChannelMask"><keyword name="ENABLE_RED_CHANNEL"/></material>
// Each is read once and shared until the statics are reset.
class MaterialLibrary {
public:
    // Nothing when there is no such material or it cannot be read (the caller says what it lacks).
    static std::shared_ptr<ShaderMaterial> Load(std::string_view name);
};

} // namespace Engine
