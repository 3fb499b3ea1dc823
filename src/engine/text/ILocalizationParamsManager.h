#pragma once

#include <optional>
#include <string>

namespace Engine {

// Supplies the values of the "{[NAME]}" placeholders in translations. Registered with Localization;
// the first provider that knows a name gives its value.
class ILocalizationParamsManager {
public:
    virtual ~ILocalizationParamsManager() = default;
    virtual std::optional<std::string> GetParameterValue(const std::string& param) = 0;
};

} // namespace Engine
