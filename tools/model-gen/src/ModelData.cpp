/*
 * Finds a material by exact name; the first match wins, -1 means none.
 */
#include "ModelData.h"

namespace ModelGen {

int ModelData::MaterialIndex(const std::string& materialName) const {
    for (std::size_t i = 0; i < materials.size(); ++i)
        if (materials[i].name == materialName) return static_cast<int>(i);
    return -1;
}

} // namespace ModelGen
