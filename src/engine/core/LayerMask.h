#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// The 32 object layers and their names. Layer numbers are what objects store; masks have bit n set
// for layer n. Scene data may name a layer instead of giving its number.
class LayerMask {
public:
    static constexpr int layerCount = 32;
    static constexpr int ignoreRaycastLayer = 2;
    // The layer the overhead view's floors are on.
    static constexpr int overheadFloorLayer = 14;
    static constexpr int allLayers = ~0;
    // What casts hit unless told otherwise: every layer but "Ignore Raycast".
    static constexpr int defaultRaycastLayers = ~(1 << ignoreRaycastLayer);

    // The layer's number, -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // The layer's name, empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

} // namespace Engine
