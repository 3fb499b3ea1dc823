#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <string>

namespace Velmora {

// The loader in every scene: creates the game-system object from its stored template once per
// process, then tells every object that the managers exist.
class LoadGameSystem : public Engine::Behaviour {
public:
    // The name of the stored template the game-system object is made from.
    std::string gameSystem;
    inline static bool isLoaded = false;

    void Awake() override;

private:
    Engine::Routine LoadTheGameSystem(std::string templateName);
};

} // namespace Velmora
