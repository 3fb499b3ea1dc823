/*
 * Registers the box and text style values under the names that scene data uses; there is no logic
 * here, only values for other code to read.
 */
#include "ui/StyleManager.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/ColorFieldCodec.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::StyleManager, Engine::Behaviour, "Velmora.StyleManager") {
    type.Field("boxOutlineColor", &StyleManager::boxOutlineColor)
        .Field("boxOutlineThickness", &StyleManager::boxOutlineThickness)
        .Field("textBackgroundColor", &StyleManager::textBackgroundColor)
        .Field("textPrimaryColor", &StyleManager::textPrimaryColor);
}

} // namespace Velmora
