#pragma once

#include "engine/core/MessageArgument.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Transform;
class TypeDescriptor;

// Something attached to a GameObject. The engine calls the lifecycle methods below; they are public
// so that a component's own set-up can be re-run on request (RerunSetup) or called by its owner.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    const std::string& name() const;

    // The registered type of the most-derived class.
    const TypeDescriptor& GetType() const;
    const std::string& GetTypeName() const;

    // False only for a disabled Behaviour.
    virtual bool enabledSelf() const { return true; }
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Runs Awake again, and Start again when it has already run.
    void RerunSetup();

    // Runs once, the next time this component is disabled or destroyed.
    void AddDisableHook(std::function<void()> hook) { disableHooks.push_back(std::move(hook)); }

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;

    bool SendMessage(std::string_view method, const MessageArgument& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    bool awoken() const { return wasAwoken; }
    bool started() const { return wasStarted; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;

    void RunDisableHooks();

    GameObject* owner = nullptr;
    bool wasAwoken = false;
    bool wasStarted = false;
    bool onEnableCalled = false; // between OnEnable and OnDisable
    bool destroying = false;
    std::size_t registryIndex = static_cast<std::size_t>(-1);
    std::vector<std::function<void()>> disableHooks;
};

} // namespace Engine
