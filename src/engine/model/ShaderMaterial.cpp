/*
 * Removes a keyword from the material's set; one that isn't enabled is ignored.
 */
#include "engine/model/ShaderMaterial.h"

namespace Engine {

void ShaderMaterial::DisableKeyword(std::string_view keyword) {
    if (const auto found = keywords.find(std::string(keyword)); found != keywords.end()) keywords.erase(found);
}

} // namespace Engine
