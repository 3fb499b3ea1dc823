#include "online/DeepLinkController.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "online/DeepLinkReceiver.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioManager.h"
#include "ui/Menu.h"
#include "ui/SafeLocalize.h"

#include <algorithm>
#include <string>

ENGINE_REGISTER_TYPE(Velmora::DeepLinkController, Engine::Behaviour, "Velmora.DeepLinkController") {}

namespace Velmora {

namespace {

using Engine::Log;

Engine::StaticReset reset{[] { DeepLinkController::deepLinkedScenarioID = DeepLinkController::NoScenario; }};

} // namespace

void DeepLinkController::Start() {
    StartCoroutine(SubscribeOnceCatalogueIsRead());
}

Engine::Routine DeepLinkController::SubscribeOnceCatalogueIsRead() {
    while (!ScenarioManager::downloadedManifest)
        co_await Engine::WaitForSeconds(CatalogueCheckSeconds);
    subscription = DeepLinkReceiver::LinkActivated.Subscribe(
        [this](const DeepLinkActivation& activation) { Instance_LinkActivated(activation); });
    // A link given at start has waited for this first read.
    OpenPendingScenario();
}

void DeepLinkController::OnDestroy() {
    if (subscription) DeepLinkReceiver::LinkActivated.Unsubscribe(subscription);
    subscription = 0;
}

void DeepLinkController::Instance_LinkActivated(const DeepLinkActivation& activation) {
    Log::Info("Deeplink activation: " + activation.rawQueryString);
    const auto value = activation.ScenarioIdValue();
    if (!value) return;
    const auto id = DeepLinkActivation::ParseScenarioId(*value);
    Log::Info("DeepLinkActivated::Scenario manifest already loaded, loading " +
              (id ? std::to_string(*id) : *value));
    LoadLinkedScenario(id);
}

void DeepLinkController::OpenLink(std::string_view url) {
    const DeepLinkActivation activation = DeepLinkActivation::FromUrl(url);
    if (DeepLinkReceiver::LinkActivated.Count() > 0) {
        DeepLinkReceiver::LinkActivated.Invoke(activation);
        return;
    }
    Log::Info("Deeplink activation: " + activation.rawQueryString);
    const auto value = activation.ScenarioIdValue();
    if (!value) return;
    const auto id = DeepLinkActivation::ParseScenarioId(*value);
    // No entry can carry such an id, so there is nothing to wait for.
    if (!id || ScenarioManager::downloadedManifest) {
        LoadLinkedScenario(id);
        return;
    }
    Log::Info("DeepLinkController::OpenLink::The scenario catalogue is not read yet; scenario " +
              std::to_string(*id) + " opens once it is");
    deepLinkedScenarioID = *id;
}

void DeepLinkController::OpenPendingScenario() {
    if (deepLinkedScenarioID == NoScenario) return;
    const std::int32_t id = deepLinkedScenarioID;
    deepLinkedScenarioID = NoScenario;
    Log::Info("DeepLinkController::OpenPendingScenario::Opening scenario " + std::to_string(id) +
              " from a deep link");
    LoadLinkedScenario(id);
}

void DeepLinkController::LoadLinkedScenario(std::optional<std::int32_t> id) {
    if (id) {
        const std::string simsId = std::to_string(*id);
        const auto& entries = ScenarioManager::allScenarios;
        const auto entry =
            std::ranges::find_if(entries, [&](const auto& item) { return item.sims_id == simsId; });
        if (entry != entries.end()) {
            // A copy: the catalogue may be rebuilt while the scenario loads.
            const ScenarioManifestItem linked = *entry;
            Scenario::StartLoadingScenario(linked);
            return;
        }
    }
    Menu::DisplayErrorMessage(SafeLocalize::Localize("ErrorMessage/Unknown Simulation"),
                              SafeLocalize::Localize("ErrorMessage/Error"), true);
}

} // namespace Velmora
