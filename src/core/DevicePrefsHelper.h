#pragma once

#include <string>
#include <string_view>

namespace Velmora {

// Typed reads of the device's key-value store, with the caller's default for a missing key.
class DevicePrefsHelper {
public:
    static constexpr std::string_view PrefUsername = "user";
    static constexpr std::string_view PrefPersistentLoginToken = "persistent_login_token";
    static constexpr std::string_view PrefServerUrl = "server_url";

    // A key stored with another type also yields the default.
    static std::string GetStringOrDefault(std::string_view key, std::string_view defaultValue);
    static float GetFloatOrDefault(std::string_view key, float defaultValue);
    static int GetIntOrDefault(std::string_view key, int defaultValue);
};

} // namespace Velmora
