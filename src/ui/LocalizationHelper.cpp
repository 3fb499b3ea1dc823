#include "ui/LocalizationHelper.h"

#include "engine/core/StaticResets.h"
#include "engine/text/Localization.h"

namespace Velmora {

std::shared_ptr<LocalizationHelper::LocalizationParamsManager> LocalizationHelper::localizationParamManager;

namespace {
Engine::StaticReset reset{[] { LocalizationHelper::localizationParamManager.reset(); }};
} // namespace

std::optional<std::string>
LocalizationHelper::LocalizationParamsManager::GetParameterValue(const std::string& param) {
    for (const auto& [key, value] : tempParams)
        if (key == param) return value;
    return std::nullopt;
}

std::string LocalizationHelper::GetParameterizedTranslation(std::string_view term, Parameters parameters) {
    if (!localizationParamManager) localizationParamManager = std::make_shared<LocalizationParamsManager>();
    // Registered whenever it is missing, even beside other providers: otherwise the parameters
    // would have nobody to answer for them.
    Engine::Localization::AddParamsManager(localizationParamManager);
    localizationParamManager->tempParams = std::move(parameters);
    return Engine::Localization::GetTranslation(term);
}

} // namespace Velmora
