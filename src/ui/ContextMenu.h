#pragma once

#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "ui/Menu.h"
#include "world/InteractiveObject.h"

#include <string>

namespace Velmora {

class TimedDestroy;

// How the player acts on the world. While no menu is open it follows the object the player looks
// at, highlights it and captions it; a tap runs one of its verbs at once or opens a menu of them,
// and a chosen verb fires "player." + object name + "." + verb. A carried object (see
// CarriedObject) is used on the next object tapped instead.
class ContextMenu : public Menu {
public:
    // Seconds during which taps are ignored after a tap in the gamer scheme and after a pause.
    static constexpr float InteractEventFrequency = 0.18f;

    // The small sphere marking where the look meets something (gamer scheme), and its timer.
    Engine::Ref<Engine::GameObject> indicator;
    Engine::Ref<TimedDestroy> td;
    // Metres the look reaches this frame.
    float interactDistance = 3.f;
    bool canCast = true;
    bool canInteract = true;
    // The object looked at, highlighted.
    inline static Engine::Ref<InteractiveObject> lookingAt;
    // Picking is on: exactly when no menu is current.
    inline static bool casting = true;
    // Show the look's hit point in the gamer scheme.
    inline static bool lookCursor = true;
    // Looked up by name when the menu wakes.
    int ignoreRayCastLayer = Engine::LayerMask::ignoreRaycastLayer;

    void Awake() override;
    // After every other per-frame step, so that this frame's taps are seen.
    void LateUpdate() override;
    void open(bool playSound) override;
    using Menu::close;

    // The interactive object the camera's ray meets first within `interactDistance`, or its
    // nearest parent's; null when the ray meets nothing or no such object. In the gamer scheme it
    // also moves the indicator to the hit point, or removes it when nothing is hit.
    InteractiveObject* DetermineLooking();
    // Moves the highlight to `objLookingAt` and writes its caption.
    void SetLookingAt(InteractiveObject* objLookingAt);
    // Unhighlights and forgets the object looked at, so that it is picked afresh; while a menu is
    // current (its verbs may be showing) that waits until picking resumes.
    static void UnsetLookingAt();
    // Runs `verb` of the object looked at for the player.
    void ExecuteFunc(const std::string& verb, const InteractiveObject::VerbHandler& handler);
    void PauseInteraction();
    Engine::Routine CantInteract(float t);
    Engine::Routine CantCast(float t);
    static void SetCasting(bool flag) { casting = flag; }

private:
    void Interact();
    // The indicator at `point`, made when there is none, kept for one more short moment.
    void ShowIndicator(const Engine::Vector3& point);

    float originalInteractDistance = 3.f;
};

} // namespace Velmora
