/*
 * Hides the cursor as soon as the component wakes, and sets the lock state only when it is not
 * already Locked.
 */
#include "core/GameStart.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Cursor.h"

ENGINE_REGISTER_TYPE(Velmora::GameStart, Engine::Behaviour, "Velmora.GameStart") {}

namespace Velmora {

void GameStart::Awake() {
    Engine::Cursor::SetVisible(false);
    if (Engine::Cursor::lockState() != Engine::CursorLockMode::Locked)
        Engine::Cursor::SetLockState(Engine::CursorLockMode::Locked);
}

} // namespace Velmora
