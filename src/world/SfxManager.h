#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <map>
#include <string>

namespace Velmora {

// The named sound effects of menus, scores and objects, each the stored clip of the same name.
class SfxManager : public Engine::Behaviour {
public:
    std::map<std::string, Engine::ClipHandle, std::less<>> effects;

    // Fills the effects when empty and installs itself as the program's effects output.
    void Awake() override;

    // Once at the effects volume: on the effects pool when there is one, else at the main camera.
    // A name that is not an effect is silent; an effect without its clip, or no main camera, is
    // logged and nothing plays.
    void PlaySfx(const std::string& clipName);
    Engine::ClipHandle GetClip(const std::string& clipName);

    // The effect names, in their order.
    static const std::vector<std::string>& EffectNames();
};

} // namespace Velmora
