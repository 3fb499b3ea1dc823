/*
 * Holds the pointer's visibility and lock mode as process-wide values that the setters merely
 * record; the reset callback repeats the initial values, so change both together.
 */
#include "engine/input/Cursor.h"

#include "engine/core/StaticResets.h"

namespace Engine {

namespace {
bool shown = true;
CursorLockMode lock = CursorLockMode::None;
StaticReset reset{[] {
    shown = true;
    lock = CursorLockMode::None;
}};
} // namespace

bool Cursor::visible() {
    return shown;
}
void Cursor::SetVisible(bool value) {
    shown = value;
}
CursorLockMode Cursor::lockState() {
    return lock;
}
void Cursor::SetLockState(CursorLockMode mode) {
    lock = mode;
}

} // namespace Engine
