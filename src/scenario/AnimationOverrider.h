#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "scenario/AnimParamBoolean.h"
#include "scenario/AnimParamFloat.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace Engine {
class Animator;
}

namespace Velmora::Helpers {

class XmlHelper;

// One set of animator parameter settings of a character (a response's, a speech line's or the
// character's starting set), read from and written as an <animations> element. Each owner adds
// its own component to the character's object; they share the character's animator. Without an
// animator (such as on an object that is no character) the set is kept and written back but
// applying it does nothing.
class AnimationOverrider : public Engine::Behaviour {
public:
    // The animator of the same object unless set.
    Engine::Ref<Engine::Animator> animator;
    std::string identifier;
    std::vector<AnimParamBoolean> booleanParameters;
    // Scene data only: never written to the file.
    std::vector<AnimParamFloat> floatParameters;
    bool rootMotion = true;

    void Awake() override;

    // Starts every setting at once, booleans then floats; each runs on its own.
    void UpdateAnimationState();
    // Sets the parameter, then after `duration` seconds (> 0) puts back the value it found; with
    // -1, 0 or another negative duration the new value stays.
    Engine::Routine TimedSetBool(std::string param, bool value, float duration);
    Engine::Routine TimedSetFloat(std::string param, float value, float duration);
    // Length in seconds of the state playing on layer 0 (the layer argument is not used); 0 without
    // an animator.
    float lengthOfCurrentAnimation(int animLayer);

    // A new <animations> element at the top level of `xmlOut` with one <animation_bool> per boolean
    // setting.
    pugi::xml_node ToXml(XmlHelper& xmlOut) const;
    // Replaces the boolean settings by the <animation_bool> children of `animNode`; unreadable values
    // and durations are logged and read as false and 0. `identifier` is not stored.
    void LoadFromXml(pugi::xml_node animNode, const std::string& identifier);
};

} // namespace Velmora::Helpers
