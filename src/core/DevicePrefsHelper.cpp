/*
 * Each read hands its key and default straight to the key-value store, which chooses between the
 * stored value and the default; nothing is cached, written or logged on the way.
 */
#include "core/DevicePrefsHelper.h"

#include "engine/io/KeyValueStore.h"

namespace Velmora {

using Engine::KeyValueStore;

std::string DevicePrefsHelper::GetStringOrDefault(std::string_view key, std::string_view defaultValue) {
    return KeyValueStore::GetString(key, defaultValue);
}

float DevicePrefsHelper::GetFloatOrDefault(std::string_view key, float defaultValue) {
    return KeyValueStore::GetFloat(key, defaultValue);
}

int DevicePrefsHelper::GetIntOrDefault(std::string_view key, int defaultValue) {
    return KeyValueStore::GetInt(key, defaultValue);
}

} // namespace Velmora
