#pragma once

#include "engine/math/Vector.h"
#include "script/ScriptStepResult.h"

#include <cstdint>
#include <string>

namespace Velmora {

class ContextMenu;
class InteractiveObject;

// The learner's gaze and taps on the 3D world, as scripts drive them: the camera turns as the
// learner looks round, and a tap is a press and release of the Interact button at a screen point,
// which the gesture handler reports a tenth of a second later to the context menu and the walker.
class WorldTap {
public:
    // The scene's context menu, or nullptr.
    static ContextMenu* Menu();
    // Turns the main camera towards `object` (a character's head); true once the context menu has
    // picked it.
    static bool LookTowards(const InteractiveObject& object);
    // Turns the main camera towards `point`; false without a camera.
    static bool LookTowards(const Engine::Vector3& point);
    // Frame `frame` of a tap at the screen point of `worldPoint` (the screen centre when none):
    // pressed in the first frame, released in the second; true from the third frame on.
    static bool Tap(std::uint64_t frame, const Engine::Vector3* worldPoint = nullptr);
    // "" when a press at that screen point reaches the world; otherwise the user-interface object
    // that takes it, which makes the gesture handler report no tap.
    static std::string InterfaceAt(const Engine::Vector3* worldPoint = nullptr);
    // What the main camera's ray through that screen point meets first: "\"NAME\" D m away", or
    // "nothing".
    static std::string WorldAt(const Engine::Vector3* worldPoint = nullptr);
};

} // namespace Velmora
