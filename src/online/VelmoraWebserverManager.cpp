/*
 * Registers this manager type with the engine and exposes its service address as the field
 * "productionServerUrl".
 */
#include "online/VelmoraWebserverManager.h"

#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::VelmoraWebserverManager, Velmora::WebserverManager,
                     "Velmora.VelmoraWebserverManager") {
    type.Field("productionServerUrl", &VelmoraWebserverManager::productionServerUrl);
}

} // namespace Velmora
