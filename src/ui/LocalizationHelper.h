#pragma once

#include "engine/text/ILocalizationParamsManager.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora {

// Translations with named parameters ("{[EMAIL]}") filled from the caller's key/value pairs.
class LocalizationHelper {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Answers the localisation service's parameter questions from the lookup in progress.
    class LocalizationParamsManager : public Engine::ILocalizationParamsManager {
    public:
        Parameters tempParams;

        // The value of the first pair whose key is exactly `param`.
        std::optional<std::string> GetParameterValue(const std::string& param) override;
    };

    // Made and registered with the service on first use.
    static std::shared_ptr<LocalizationParamsManager> localizationParamManager;

    // Empty when the term has no translation: no fallback is applied.
    static std::string GetParameterizedTranslation(std::string_view term, Parameters parameters);
};

} // namespace Velmora
