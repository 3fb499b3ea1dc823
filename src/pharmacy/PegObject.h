#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "world/TakeableObject.h"

namespace Calyra {

// A toy peg that fits one hole: offered to it, the peg sits in place and shows.
class PegObject : public Velmora::TakeableObject {
public:
    Engine::Ref<Velmora::InteractiveObject> hole;
    // Where the peg sits once placed; the peg's own position when the scene leaves it at zero.
    Engine::Vector3 placedPosition{0.f};

    void Awake() override;
    std::string interact(Velmora::InteractiveObject* attemptedHole) override;
};

} // namespace Calyra
