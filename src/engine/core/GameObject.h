#pragma once

#include "engine/core/Component.h"
#include "engine/core/MessageArgument.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;
class Transform;
class TypeDescriptor;

// A scene object: a name, tag, layer, active flag, a Transform and other components, and children.
// It owns its children and its components; its root owner is a Scene.
class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // A new active object at the root of the active scene, or under `parent`.
    static GameObject* Create(std::string_view name, Transform* parent = nullptr);
    // A new root object in `scene`.
    static GameObject* Create(std::string_view name, Scene& scene);
    ~GameObject() override;

    bool activeSelf() const { return isActive; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    Transform& transform() const;
    Scene* scene() const;
    bool CompareTag(std::string_view value) const { return tag == value; }

    template <typename T> T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
    // Adds a component by its registered type; nullptr (logged) when it cannot be made.
    Component* AddComponent(const TypeDescriptor& type);

    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }

    template <typename T> T* GetComponent() const {
        for (const auto& c : componentList)
            if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroying) return match;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }
    // By class name: the full dotted name ("Velmora.MainMenu") or the name without its namespace.
    Component* GetComponent(std::string_view typeName) const;

    // Self first, then children depth-first in sibling order; inactive objects only when asked.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive, true);
        return all.empty() ? nullptr : all.front();
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false, bool firstOnly = false) const {
        std::vector<T*> found;
        VisitHierarchy(includeInactive, [&](const GameObject& object) {
            object.AppendComponents(found);
            return !(firstOnly && !found.empty());
        });
        return found;
    }
    // Self first, then each parent up to the root.
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object; object = object->parentObject)
            if (includeInactive || object->activeInHierarchy())
                if (auto* found = object->GetComponent<T>()) return found;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const GameObject* object = this; object; object = object->parentObject)
            if (includeInactive || object->activeInHierarchy()) object->AppendComponents(found);
        return found;
    }

    // Calls `method` on every component of this object that has it.
    bool SendMessage(std::string_view method, const MessageArgument& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // Calls `method` on this object and every active child.
    void BroadcastMessage(std::string_view method, const MessageArgument& argument = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // The first active object with this name (or slash path from a root) in any loaded scene.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Pre-order walk of this object and its children; `visit` returns false to stop.
    template <typename F> bool VisitHierarchy(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy()) return true;
        if (!visit(*this)) return false;
        for (const auto& child : children)
            if (!child->VisitHierarchy(includeInactive, visit)) return false;
        return true;
    }

    GameObject* parent() const { return parentObject; }
    const std::vector<std::unique_ptr<GameObject>>& childObjects() const { return children; }
    bool destroyPending() const { return pendingDestroy; }

private:
    friend class Transform;
    friend class Scene;
    friend class World;
    friend class Object;
    friend struct SceneBuilderAccess;

    GameObject();
    Component* Attach(std::unique_ptr<Component> component);
    template <typename T> void AppendComponents(std::vector<T*>& found) const {
        for (const auto& c : componentList)
            if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroying) found.push_back(match);
    }
    // Moves this object (owned by its current holder) under `newParent`, or to the root of `newScene`.
    std::unique_ptr<GameObject> DetachFromOwner();

    bool isActive = true;
    bool pendingDestroy = false;
    bool destroying = false;
    GameObject* parentObject = nullptr;
    Scene* rootScene = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> componentList; // the Transform first
};

template <typename T> T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent(bool includeInactive) const {
    return owner->GetComponentInParent<T>(includeInactive);
}

} // namespace Engine
