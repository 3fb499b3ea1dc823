/*
 * Turns a user-interface rectangle a little each frame about its z axis. Awake looks the rectangle
 * up, and without one Update does nothing.
 */
#include "ui/SpriteSpin.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::SpriteSpin, Engine::Behaviour, "Velmora.SpriteSpin") {
    type.Field("speed", &SpriteSpin::speed);
}

void SpriteSpin::Awake() {
    rectTransform = GetComponent<Engine::RectTransform>();
    if (!rectTransform) Engine::Log::Error("SpriteSpin::Awake::" + name() + " has no RectTransform to spin.");
}

void SpriteSpin::Update() {
    if (!rectTransform) return;
    auto& turned = rectTransform->transform();
    // Scaling by the frame time makes the speed independent of the frame rate: at 330, a frame of
    // 0.1 s turns it by -33 degrees.
    turned.localRotation =
        turned.localRotation * Engine::EulerRotation({0.f, 0.f, -speed * Engine::Time::deltaTime()});
}

} // namespace Velmora
