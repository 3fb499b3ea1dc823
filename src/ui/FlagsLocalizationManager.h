#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Velmora {

// The scene's flag pictures for the language list.
class FlagsLocalizationManager : public Engine::Behaviour {
public:
    // Picture names, in the order of the localisation service's language list.
    std::vector<std::string> flags;

    // The one of the scene, set when it wakes; empty once it is destroyed.
    static Engine::Ref<FlagsLocalizationManager> instance;

    void Awake() override;
};

} // namespace Velmora
