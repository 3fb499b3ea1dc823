/*
 * Implements what components share: access to the owning object, type lookup, repeated set-up and
 * one-shot disable hooks. Most calls here go straight to the owner, so they need the component to
 * be attached.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform(); }

const std::string& Component::name() const { return owner->name; }

const TypeDescriptor& Component::GetType() const {
    // typeid on the object itself yields its most-derived class, even when called through a base
    // reference.
    if (const auto* registered = TypeRegistry::Find(typeid(*this))) return *registered;
    static const TypeDescriptor unregistered = [] {
        TypeDescriptor d;
        d.fullName = d.shortName = "UnregisteredComponent";
        return d;
    }();
    return unregistered;
}

const std::string& Component::GetTypeName() const { return GetType().fullName; }

bool Component::isActiveAndEnabled() const { return enabledSelf() && owner && owner->activeInHierarchy(); }

void Component::RerunSetup() {
    Awake();
    if (wasStarted) Start();
}

bool Component::SendMessage(std::string_view method, const MessageArgument& argument,
                            SendMessageOptions options) const {
    return owner->SendMessage(method, argument, options);
}

void Component::RunDisableHooks() {
    // The list is moved out before it runs, so a hook that adds another does not disturb the loop;
    // the new one waits for the next run.
    auto hooks = std::move(disableHooks);
    disableHooks.clear();
    for (auto& hook : hooks) hook();
}

} // namespace Engine

namespace Engine {
ENGINE_REGISTER_TYPE(Engine::Component, Engine::Component, "Engine.Component") {}
} // namespace Engine
