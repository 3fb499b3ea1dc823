/*
 * Gives a body its two hand mounts on waking: a mount already set is kept, an empty one is looked
 * up by FindHand along a fixed bone path.
 */
#include "world/WeaponsSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::WeaponsSystem, Engine::Behaviour, "Velmora.WeaponsSystem") {
    type.Field("leftHandWeaponMount", &WeaponsSystem::leftHandWeaponMount)
        .Field("rightHandWeaponMount", &WeaponsSystem::rightHandWeaponMount);
}

namespace {
constexpr const char* Spine = "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/";

// For "Left" the path ends in "mixamorig:LeftForeArm/mixamorig:LeftHand". It is tried right below
// the root, then below "Armature"; the result is null when neither has it.
Engine::Transform* FindHand(Engine::Transform& root, const std::string& side) {
    const std::string path = std::string(Spine) + "mixamorig:" + side + "Shoulder/mixamorig:" + side +
                             "Arm/mixamorig:" + side + "ForeArm/mixamorig:" + side + "Hand";
    if (Engine::Transform* hand = root.Find(path)) return hand;
    return root.Find("Armature/" + path);
}
} // namespace

void WeaponsSystem::Awake() {
    if (!leftHandWeaponMount) leftHandWeaponMount = FindHand(transform(), "Left");
    // A body without the bone only logs an error and keeps a null mount, so code using the mounts
    // must check them.
    if (!leftHandWeaponMount) Engine::Log::Error("Couldn't find left hand mount point on " + gameObject().name);
    if (!rightHandWeaponMount) rightHandWeaponMount = FindHand(transform(), "Right");
    if (!rightHandWeaponMount) Engine::Log::Error("Couldn't find right hand mount point on " + gameObject().name);
}

} // namespace Velmora
