#pragma once

#include "engine/core/Behaviour.h"

namespace Velmora {

// Writes the build number into the texts of its object in place of "%%buildnumber%%".
class BuildNumberGrabber : public Engine::Behaviour {
public:
    void Start() override;
};

} // namespace Velmora
