#pragma once

namespace Engine {
class GameObject;
}

namespace Velmora {

// Opens the door an object belongs to: the first door component on it or an ancestor, told by
// its "OpenDoor" operation, so that walkers need nothing of doors but that name.
class DoorFinder {
public:
    // False when no door was found.
    static bool OpenDoorOf(Engine::GameObject& hit);
};

} // namespace Velmora
