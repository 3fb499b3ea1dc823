#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "world/TouchableObject.h"

namespace Velmora {

// An alarm button: activated, it sounds everywhere alike until deactivated. A reset puts it back
// as the scene made it, sounding when it started activated.
class InteractiveAlarm : public TouchableObject {
public:
    Engine::ClipHandle alarmNoise;
    bool loopAlarm = true;
    bool activated = false;
    // `activated` as the scene gave it.
    bool startActivated = false;

    void Awake() override;
    void ResetState() override;
    VerbTable getMenuOptions(bool fetchAll) override;

    virtual std::string activate(InteractiveObject* target);
    virtual std::string deactivate(InteractiveObject* target);

private:
    Engine::Ref<Engine::AudioSource> audioSource;
};

} // namespace Velmora
