/*
 * Translates between layer numbers and names by scanning one small fixed table, and builds bit
 * masks from names.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace Engine {

namespace {
struct NamedLayer {
    int layer;
    std::string_view name;
};
constexpr std::array<NamedLayer, 3> namedLayers{{
    {0, "Default"},
    {LayerMask::ignoreRaycastLayer, "Ignore Raycast"},
    {LayerMask::overheadFloorLayer, "Overhead Floor"},
}};
} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const NamedLayer& entry : namedLayers)
        if (entry.name == name) return entry.layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    for (const NamedLayer& entry : namedLayers)
        if (entry.layer == layer) return std::string(entry.name);
    return {};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // The test keeps the -1 of an unknown name out of the shift. "Default" and "Ignore Raycast"
    // give 1 | 4 = 5.
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

} // namespace Engine
