/*
 * Gives each object its identity and its lifeline, and passes destruction on to the World and
 * copying on to SceneBuilder. The only tree change made here is the move into the persistent
 * scene.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <atomic>

namespace Engine {

namespace {
// Counting starts at 1 and is atomic, so objects made on different threads still get different
// ids.
std::atomic<std::uint64_t> nextInstanceId{1};
} // namespace

Object::Object() : instanceId(nextInstanceId++), lifeline(std::make_shared<Object*>(this)) {}

// Holders of the lifeline share this cell and keep it alive, so they read null after the object is
// gone.
Object::~Object() { *lifeline = nullptr; }

void Object::Destroy(Object* object, float delay) {
    if (object) World::Current().ScheduleDestroy(*object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (object) World::Current().DestroyNow(*object);
}

void Object::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only roots sit in a scene's list, so a nested object takes its whole tree along.
    GameObject* root = &object->transform().root()->gameObject();
    Scene& persistent = World::Current().persistentScene();
    // Detaching and adding again would move it to the end of the roots.
    if (root->scene() == &persistent) return;
    auto owned = root->DetachFromOwner();
    // Detaching cleared the scene link, so it is set anew.
    owned->rootScene = &persistent;
    persistent.roots.push_back(std::move(owned));
}

GameObject* Object::Instantiate(const Template& original, Transform* parent) {
    return SceneBuilder::Instantiate(original, parent);
}

GameObject* Object::Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    return SceneBuilder::Instantiate(original, parent, &position, &rotation);
}

GameObject* Object::Instantiate(const GameObject& original, Transform* parent) {
    return SceneBuilder::Clone(original, parent);
}

GameObject* Object::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    return SceneBuilder::Clone(original, parent, &position, &rotation);
}

} // namespace Engine
