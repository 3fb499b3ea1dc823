#pragma once

#include "engine/core/Ref.h"
#include "world/Walker.h"

namespace Velmora {
class InteractiveBed;
namespace Helpers {
class AnimationOverrider;
}
} // namespace Velmora

namespace Wendara {

// The ward edition's walker for patients: a walker that carries, for scene data and the ward's own
// code, whether the patient lies and in which bed.
class PatientWalker : public Velmora::Walker {
public:
    bool lying = true;
    Engine::Ref<Velmora::Helpers::AnimationOverrider> lyingAO;
    Engine::Ref<Velmora::InteractiveBed> bed;
    bool oldLying = true;
};

} // namespace Wendara
