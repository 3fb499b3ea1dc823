#pragma once

#include <string>
#include <string_view>

namespace Velmora {

// This installation's identifier for session log ids: 32 hex digits made once and kept in the
// device store.
class DeviceIdentifier {
public:
    static constexpr std::string_view PrefKey = "device_unique_identifier";
    static std::string Get();
};

} // namespace Velmora
