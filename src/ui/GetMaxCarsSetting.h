#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Velmora {

// Hands the car limit of the graphics settings to the traffic system once the scene's first frame
// has run, so the traffic spawner exists by then.
class GetMaxCarsSetting : public Engine::Behaviour {
public:
    void Start() override;

private:
    Engine::Routine HandOverAtEndOfFrame();
};

} // namespace Velmora
