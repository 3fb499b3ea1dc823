#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "world/InteractiveObject.h"

#include <string>

namespace Engine {
class Animator;
}

namespace Velmora {

// A door the learner opens and closes through its verbs and walking characters open in front of
// them. Its animator (on the door or the nearest ancestor with one) gets "Open" and "OpenOtherWay";
// after every change the door holds still for 0.2 s. Without an animator it stays as it is.
class OpenableDoor : public InteractiveObject {
public:
    bool initialised = false;
    Engine::ClipHandle openSound;
    Engine::ClipHandle closeSound;
    Engine::Ref<Engine::Animator> animator;
    std::string openAnimation = "OpenDoor";
    std::string closeAnimation = "CloseDoor";
    bool open = false;
    bool openOtherWay = false;
    bool locked = false;

    void Awake() override;
    void Start() override;
    VerbTable getMenuOptions(bool fetchAll) override;

    std::string OpenDoor(InteractiveObject* target = nullptr);
    std::string CloseDoor(InteractiveObject* target = nullptr);
    void DoOpen();
    void DoClose();
    Engine::Routine TestNSet();

private:
    // A door with no animator refuses to move, telling it once.
    bool HasAnimator(const char* caller);
    void PlaySound(const Engine::ClipHandle& sound);

    bool toldNoAnimator = false;
};

} // namespace Velmora
