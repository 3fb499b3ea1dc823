/*
 * Builds, links, searches and takes apart the tree of scene objects. An object is held by its
 * parent's child list or by a scene's root list, and only a root stores its scene, so questions
 * about scene and activity walk up the parent links. Changes to components and to effective
 * activity are reported to the World. Message sending first gathers its receivers and then calls
 * them, because a handler may change the tree.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace Engine {

// The Transform has to be attached before anything else, since transform() takes the first
// component without a check.
GameObject::GameObject() { Attach(std::unique_ptr<Component>(new Transform())); }

GameObject::~GameObject() {
    // Children first, so that nothing outlives the object it hangs under.
    children.clear();
    // Every component is unregistered before the first one is destroyed, so the World holds no
    // entry for a dead one. At shutdown the World may already be gone, hence the null test.
    for (auto& component : componentList)
        if (auto* world = World::CurrentOrNull()) world->Unregister(*component);
    componentList.clear();
}

GameObject* GameObject::Create(std::string_view name, Transform* parent) {
    if (!parent) return Create(name, World::Current().activeScene());
    std::unique_ptr<GameObject> made(new GameObject());
    made->name = name;
    GameObject* raw = made.get();
    raw->parentObject = &parent->gameObject();
    parent->gameObject().children.push_back(std::move(made));
    // Announced only after linking, because activity depends on the parents: a child made under an
    // inactive parent is not reported.
    if (raw->activeInHierarchy()) World::Current().ActivationChanged(*raw, true);
    return raw;
}

GameObject* GameObject::Create(std::string_view name, Scene& scene) {
    std::unique_ptr<GameObject> made(new GameObject());
    made->name = name;
    made->rootScene = &scene;
    GameObject* raw = made.get();
    scene.roots.push_back(std::move(made));
    // No activity test is needed here, as a new object starts active and a root has no parent to
    // switch it off.
    World::Current().ActivationChanged(*raw, true);
    return raw;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* object = this; object; object = object->parentObject)
        if (!object->isActive) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (isActive == value) return;
    // What counts is the effective state before and after. Under an inactive parent both are
    // false, so flipping the flag is stored but not announced; it shows once the parent is
    // switched on.
    const bool wasActive = activeInHierarchy();
    isActive = value;
    if (activeInHierarchy() != wasActive) World::Current().ActivationChanged(*this, !wasActive);
}

Transform& GameObject::transform() const { return static_cast<Transform&>(*componentList.front()); }

// Climbs to the root, as rootScene is null on objects with a parent.
Scene* GameObject::scene() const {
    const GameObject* object = this;
    while (object->parentObject) object = object->parentObject;
    return object->rootScene;
}

// The owner is set before the World hears of the component. The raw pointer stays valid when the
// list grows, since only the owning pointers move.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component* raw = component.get();
    componentList.push_back(std::move(component));
    if (auto* world = World::CurrentOrNull()) world->ComponentAttached(*raw);
    return raw;
}

Component* GameObject::AddComponent(const TypeDescriptor& type) {
    if (!type.factory) {
        Log::Error("GameObject::AddComponent::Can't add " + type.fullName + " to " + name +
                   ": the type is abstract or has no default constructor.");
        return nullptr;
    }
    return Attach(type.factory());
}

// An unknown type name gives nullptr, just as a missing component does. A component of a derived
// type matches its base's name, and those being destroyed are passed over.
Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeDescriptor* wanted = TypeRegistry::Find(typeName);
    if (!wanted) return nullptr;
    for (const auto& component : componentList)
        if (!component->destroying && component->GetType().IsSubclassOf(*wanted)) return component.get();
    return nullptr;
}

bool GameObject::SendMessage(std::string_view method, const MessageArgument& argument,
                             SendMessageOptions options) {
    // Handlers may add or destroy components, which would upset a loop over the live list. The two
    // vectors run in parallel, and a Ref reads as empty if its component died before its turn.
    std::vector<Ref<Component>> receivers;
    std::vector<const MethodDescriptor*> methods;
    for (const auto& component : componentList) {
        if (component->destroying) continue;
        if (const auto* found = component->GetType().FindMethod(method)) {
            receivers.emplace_back(component.get());
            methods.push_back(found);
        }
    }
    for (std::size_t i = 0; i < receivers.size(); ++i)
        if (Component* receiver = receivers[i].Get()) methods[i]->invoke(*receiver, argument);
    if (receivers.empty() && options == SendMessageOptions::RequireReceiver)
        Log::Error("SendMessage " + std::string(method) + " has no receiver on " + name + "!");
    // Tells whether a receiver was found, even if an earlier handler destroyed it before its call.
    return !receivers.empty();
}

void GameObject::BroadcastMessage(std::string_view method, const MessageArgument& argument,
                                  SendMessageOptions options) {
    // The targets are likewise fixed up front, so objects created by a handler do not get this
    // message.
    std::vector<Ref<GameObject>> targets;
    VisitHierarchy(false, [&](const GameObject& object) {
        targets.emplace_back(const_cast<GameObject*>(&object));
        return true;
    });
    bool received = false;
    // Activity is tested again because an earlier receiver may have switched this object off. The
    // inner sends stay quiet about missing receivers, so at most one error is logged for the whole
    // broadcast.
    for (auto& target : targets)
        if (GameObject* object = target.Get(); object && object->activeInHierarchy())
            received |= object->SendMessage(method, argument, SendMessageOptions::DontRequireReceiver);
    if (!received && options == SendMessageOptions::RequireReceiver)
        Log::Error("BroadcastMessage " + std::string(method) + " has no receiver under " + name + "!");
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    // A slash anywhere makes it a path, so an object whose own name contains one cannot be found
    // by that name.
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (Scene* scene : World::Current().loadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            GameObject* found = nullptr;
            if (isPath) {
                // For "/A/B/C" the leading slash goes, "A" must be the root's name and "B/C" is
                // looked up below it. "/A" leaves no further slash and means the root itself.
                std::string_view path = nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
                auto slash = path.find('/');
                if (root->name != path.substr(0, slash)) continue;
                Transform* t = slash == std::string_view::npos ? &root->transform()
                                                               : root->transform().Find(path.substr(slash + 1));
                found = t ? &t->gameObject() : nullptr;
                // An inactive match counts as none, and the search goes on with the next root,
                // which may have the same name.
                if (found && !found->activeInHierarchy()) found = nullptr;
            } else {
                root->VisitHierarchy(false, [&](const GameObject& object) {
                    if (object.name != nameOrPath) return true;
                    found = const_cast<GameObject*>(&object);
                    // Returning false ends the walk at the first match in pre-order.
                    return false;
                });
            }
            if (found) return found;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (Scene* scene : World::Current().loadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            root->VisitHierarchy(false, [&](const GameObject& object) {
                if (object.tag == tag) found.push_back(const_cast<GameObject*>(&object));
                return true;
            });
    return found;
}

// Hands ownership to the caller, who must store the pointer or the object is destroyed. Both links
// are cleared, so the caller also has to set the new parent or scene. The object must be in its
// holder's list when this is called.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = parentObject ? parentObject->children : rootScene->roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
    // Ownership is moved out before the erase, which would otherwise destroy this object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    parentObject = nullptr;
    rootScene = nullptr;
    return owned;
}

} // namespace Engine
