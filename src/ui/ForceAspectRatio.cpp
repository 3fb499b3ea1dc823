#include "ui/ForceAspectRatio.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Screen.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ForceAspectRatio, Engine::Behaviour, "Velmora.ForceAspectRatio") {}

void ForceAspectRatio::Start() {
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    const float ratio = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    if (!camera || ratio >= TargetAspect) return;
    const float height = ratio / TargetAspect;
    camera->rect = {0.f, (1.f - height) / 2.f, 1.f, height};
}

} // namespace Velmora
