#include "online/DeviceIdentifier.h"

#include "engine/io/KeyValueStore.h"

#include <cstdio>
#include <random>

namespace Velmora {

std::string DeviceIdentifier::Get() {
    std::string id = Engine::KeyValueStore::GetString(PrefKey);
    if (!id.empty()) return id;
    // Not the seedable game source: two devices must never share an identifier.
    std::random_device entropy;
    for (int word = 0; word < 4; ++word) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(entropy()));
        id += hex;
    }
    Engine::KeyValueStore::SetString(PrefKey, id);
    Engine::KeyValueStore::Save();
    return id;
}

} // namespace Velmora
