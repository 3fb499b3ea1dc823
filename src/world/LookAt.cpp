/*
 * On the frame the button goes down, Update casts one ray from the head and hands the click to at
 * most one Clickable. With no head set, or nothing met, the click is dropped.
 */
#include "world/LookAt.h"

#include "core/VelmoraDebug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "world/Clickable.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::LookAt, Engine::Behaviour, "Velmora.LookAt") {
    type.Field("Head", &LookAt::Head);
}

namespace {
// Takes the first component that is a Clickable or derives from it.
Clickable* ClickableOn(const Engine::GameObject& object) {
    for (const auto& component : object.components())
        if (auto* clickable = dynamic_cast<Clickable*>(component.get())) return clickable;
    return nullptr;
}
} // namespace

void LookAt::Update() {
    if (!Engine::Input::GetMouseButtonDown(0)) return;
    VelmoraDebug::Log(this, "Test");
    const Engine::Transform* head = Head.Get();
    if (!head) return;
    const auto hit = Engine::Physics::Raycast(Engine::Ray{head->position(), head->forward()}, reach);
    if (!hit || !hit->collider) return;
    // Climbs from the object met towards the root, so a collider on a child part still reaches the
    // Clickable of its parent. The nearest one wins.
    for (const Engine::Transform* at = &hit->transform(); at; at = at->parent())
        if (Clickable* clickable = ClickableOn(at->gameObject())) {
            clickable->Click();
            return;
        }
}

} // namespace Velmora
