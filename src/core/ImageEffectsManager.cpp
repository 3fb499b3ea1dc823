#include "core/ImageEffectsManager.h"

#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ImageEffectsManager, Engine::Behaviour, "Velmora.ImageEffectsManager") {}

void ImageEffectsManager::ProcessProduct(InteractiveObject&) {}

} // namespace Velmora
