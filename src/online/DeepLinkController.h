#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "online/DeepLinkActivation.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Velmora {

// Starts the catalogue scenario that an opened link names ("?scenarioID=<id>"). It listens to the
// receiver from the first time the catalogue has been read; a link that arrives earlier waits in
// `deepLinkedScenarioID` until then.
class DeepLinkController : public Engine::Behaviour {
public:
    static constexpr std::int32_t NoScenario = -1;
    static constexpr float CatalogueCheckSeconds = 0.2f;

    // The catalogue id a link asked for before the catalogue was read; NoScenario when none waits.
    inline static std::int32_t deepLinkedScenarioID = NoScenario;

    void Start() override;
    void OnDestroy() override;

    // Loads the scenario the link names, or shows the unknown-simulation box.
    void Instance_LinkActivated(const DeepLinkActivation& activation);

    // The program's receiving side for a link (from the command line, or passed on by another
    // launch): to a listening controller, else straight to the catalogue once it has been read,
    // else kept for the catalogue's next rebuild.
    static void OpenLink(std::string_view url);
    // Opens the waiting link's scenario, if any, and clears it; the catalogue may call it after
    // each rebuild.
    static void OpenPendingScenario();

    // Starts the first catalogue entry with `id` written in decimal, else shows the box.
    static void LoadLinkedScenario(std::optional<std::int32_t> id);

private:
    Engine::Routine SubscribeOnceCatalogueIsRead();
    static void StartLinkedScenario(const DeepLinkActivation& activation);

    Engine::Event<const DeepLinkActivation&>::Id subscription = 0;
};

} // namespace Velmora
