/*
 * Turns opened links into running scenarios. OpenLink is the entry point and picks one of three
 * routes: listeners on DeepLinkReceiver if there are any, the catalogue directly if it has been
 * read, or storage in deepLinkedScenarioID. Start launches a coroutine that waits for the
 * catalogue, subscribes and then opens whatever was stored. The routes meet in LoadLinkedScenario,
 * which starts the matching entry or shows an error box.
 */
#include "online/DeepLinkController.h"

#include "core/Notices.h"
#include "core/SafeLocalize.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "online/DeepLinkReceiver.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioManager.h"

#include <algorithm>
#include <string>

ENGINE_REGISTER_TYPE(Velmora::DeepLinkController, Engine::Behaviour, "Velmora.DeepLinkController") {}

namespace Velmora {

namespace {

using Engine::Log;

// The waiting id is static and outlives any one controller, so it needs this reset to keep an old
// link from opening later.
Engine::StaticReset reset{[] { DeepLinkController::deepLinkedScenarioID = DeepLinkController::NoScenario; }};

// The scenario a link names, as written and as an id (empty when the value is no whole number).
struct NamedScenario {
    std::string value;
    std::optional<std::int32_t> id;
};

// Logs the activation; nothing when the link names no scenario.
std::optional<NamedScenario> ReadLink(const DeepLinkActivation& activation) {
    Log::Info("Deeplink activation: " + activation.rawQueryString);
    auto value = activation.ScenarioIdValue();
    if (!value) return std::nullopt;
    auto id = DeepLinkActivation::ParseScenarioId(*value);
    return NamedScenario{std::move(*value), id};
}

} // namespace

void DeepLinkController::Start() {
    StartCoroutine(SubscribeOnceCatalogueIsRead());
}

Engine::Routine DeepLinkController::SubscribeOnceCatalogueIsRead() {
    while (!ScenarioManager::downloadedManifest)
        co_await Engine::WaitForSeconds(CatalogueCheckSeconds);
    // The lambda captures this and must not outlive the controller, which is why OnDestroy drops
    // the subscription.
    subscription = DeepLinkReceiver::LinkActivated.Subscribe(
        [this](const DeepLinkActivation& activation) { Instance_LinkActivated(activation); });
    // A link given at start has waited for this first read.
    OpenPendingScenario();
}

void DeepLinkController::OnDestroy() {
    // Zero means not subscribed, as when the controller goes before the catalogue was read.
    if (subscription) DeepLinkReceiver::LinkActivated.Unsubscribe(subscription);
    subscription = 0;
}

void DeepLinkController::Instance_LinkActivated(const DeepLinkActivation& activation) {
    StartLinkedScenario(activation);
}

void DeepLinkController::StartLinkedScenario(const DeepLinkActivation& activation) {
    const auto named = ReadLink(activation);
    if (!named) return;
    Log::Info("DeepLinkActivated::Scenario manifest already loaded, loading " +
              (named->id ? std::to_string(*named->id) : named->value));
    LoadLinkedScenario(named->id);
}

void DeepLinkController::OpenLink(std::string_view url) {
    const DeepLinkActivation activation = DeepLinkActivation::FromUrl(url);
    // Listeners come first and end the call, so a link they receive is not also opened through the
    // catalogue below.
    if (DeepLinkReceiver::LinkActivated.Count() > 0) {
        DeepLinkReceiver::LinkActivated.Invoke(activation);
        return;
    }
    if (ScenarioManager::downloadedManifest) {
        StartLinkedScenario(activation);
        return;
    }
    const auto named = ReadLink(activation);
    if (!named) return;
    // No entry can carry an id that is no number, so there is nothing to wait for.
    if (!named->id) {
        LoadLinkedScenario(std::nullopt);
        return;
    }
    Log::Info("DeepLinkController::OpenLink::The scenario catalogue is not read yet; scenario " +
              std::to_string(*named->id) + " opens once it is");
    // There is one slot: a second link that arrives before the catalogue is read replaces the
    // first.
    deepLinkedScenarioID = *named->id;
}

void DeepLinkController::OpenPendingScenario() {
    if (deepLinkedScenarioID == NoScenario) return;
    const std::int32_t id = deepLinkedScenarioID;
    // Cleared before loading, so a repeated call finds nothing waiting and does not start the
    // scenario again.
    deepLinkedScenarioID = NoScenario;
    Log::Info("DeepLinkController::OpenPendingScenario::Opening scenario " + std::to_string(id) +
              " from a deep link");
    LoadLinkedScenario(id);
}

void DeepLinkController::LoadLinkedScenario(std::optional<std::int32_t> id) {
    if (id) {
        // Catalogue ids are compared as text: id 42 matches an entry "42" but not one stored as
        // "042".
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
    // Reached both with no id and with an id that no entry has.
    Notices::DisplayErrorMessage(SafeLocalize::Localize("ErrorMessage/Unknown Simulation"),
                                 SafeLocalize::Localize("ErrorMessage/Error"), true);
}

} // namespace Velmora
