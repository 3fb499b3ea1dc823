/*
 * Registers the patient walker's own fields by name, on top of the base walker; walking itself is
 * left to that base class.
 */
#include "world/PatientWalker.h"

#include "engine/core/TypeRegistry.h"
#include "scenario/AnimationOverrider.h"
#include "world/InteractiveBed.h"

ENGINE_REGISTER_TYPE(Wendara::PatientWalker, Velmora::Walker, "Wendara.PatientWalker") {
    type.Field("lying", &Wendara::PatientWalker::lying)
        .Field("lyingAO", &Wendara::PatientWalker::lyingAO)
        .Field("bed", &Wendara::PatientWalker::bed)
        .Field("oldLying", &Wendara::PatientWalker::oldLying);
}
