#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Transform;
class Template;

// Base of everything that lives in a scene. Its lifeline lets Ref<T> read as empty once it is gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t GetInstanceID() const { return instanceId; }
    const std::shared_ptr<Object*>& Lifeline() const { return lifeline; }

    // Takes effect at the end of the frame (or after `delay` seconds of game time).
    static void Destroy(Object* object, float delay = 0.f);
    static void DestroyImmediate(Object* object);
    // Moves a root object (or the root of the given object) into the scene that survives loads.
    static void DontDestroyOnLoad(GameObject* object);

    static GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
    static GameObject* Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    // A copy of a live object and its children; references inside the copy point into the copy.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);

private:
    std::uint64_t instanceId;
    std::shared_ptr<Object*> lifeline;
};

} // namespace Engine
