/*
 * Holds a local position, rotation and scale, and works out world values by walking up the parents
 * at each call. World values are not cached, so moving a parent shows at once in its children, and
 * a read costs more the deeper the object sits. The tree belongs to GameObject and Scene: a
 * parent's children or a scene's roots own the object, and the hierarchy methods here move that
 * ownership or search those lists.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Transform, Engine::Component, "Engine.Transform") {
    type.Field("localPosition", &Transform::localPosition)
        .Field("localRotation", &Transform::localRotation)
        .Field("localScale", &Transform::localScale);
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Read from right to left: scale, then rotate, then translate, and the parent's matrix last. A
    // child at x = 1 under an unrotated parent at x = 5 with scale 2 lands at 5 + 2 * 1 = 7.
    glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition) * glm::toMat4(localRotation) *
                      glm::scale(glm::mat4(1.f), localScale);
    const Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

// Needs a non-zero scale on each axis up the chain, since a matrix flattened by a zero scale has
// no inverse.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& worldPosition) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& worldRotation) {
    const Transform* p = parent();
    // World is parent * local, so local is inverse(parent) * world. Normalising keeps rounding
    // errors from building up in the stored quaternion.
    localRotation = p ? glm::normalize(glm::inverse(p->rotation()) * worldRotation) : worldRotation;
}

void Transform::SetPositionAndRotation(const Vector3& worldPosition, const Quaternion& worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate when a rotated
// child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale : localScale;
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    return Vector3(localToWorldMatrix() * glm::vec4(localPoint, 1.f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    return Vector3(worldToLocalMatrix() * glm::vec4(worldPoint, 1.f));
}

// Uses the rotation alone, so position and scale have no effect and the vector keeps its length.
Vector3 Transform::TransformDirection(const Vector3& localDirection) const { return rotation() * localDirection; }

Vector3 Transform::InverseTransformDirection(const Vector3& worldDirection) const {
    return glm::inverse(rotation()) * worldDirection;
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 direction = worldTarget - position();
    // A target at our own position gives no direction to normalise, so the rotation is left as it
    // is.
    if (glm::length(direction) < 1e-6f) return;
    // quatLookAt looks down -z; our forward is +z.
    SetRotation(glm::quatLookAt(-glm::normalize(direction), worldUp));
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& object = gameObject();
    if (newParent == parent()) return;
    // A cycle would make the parent walks, such as root() and position(), run without end.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        Log::Error("Transform::SetParent::Can't make " + object.name + " a child of its own descendant.");
        return;
    }
    // World values, active state and scene are read before the detach, because they depend on the
    // old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = object.activeInHierarchy();
    Scene* scene = object.scene();

    // Owns the object between its old and new place; letting it go before the push_back would
    // destroy the object and this Transform with it.
    auto owned = object.DetachFromOwner();
    if (newParent) {
        object.parentObject = &newParent->gameObject();
        newParent->gameObject().children.push_back(std::move(owned));
    } else {
        // An object moved to the top level stays in its own scene, or joins the active scene if it
        // had none.
        object.rootScene = scene ? scene : &World::Current().activeScene();
        object.rootScene->roots.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1.f);
        // Undoes the new parent's scale per axis: a world scale of 6 under a parent scale of 2
        // gives 3. A parent scale of 0 gives 0, which avoids the division.
        for (int i = 0; i < 3; ++i) localScale[i] = parentScale[i] != 0.f ? worldScale[i] / parentScale[i] : 0.f;
    }
    // Reported only when the move changed the effective state, as when an active object goes under
    // an inactive parent. It comes last, so that the hierarchy and pose are already final.
    if (object.activeInHierarchy() != wasActive) World::Current().ActivationChanged(object, !wasActive);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

// The walk starts at this, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &other) return true;
    return false;
}

int Transform::childCount() const { return static_cast<int>(gameObject().children.size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject().children;
    if (index < 0 || index >= static_cast<int>(children.size())) {
        Log::Error("Transform::GetChild::Index " + std::to_string(index) + " is out of range under " + name() + ".");
        return nullptr;
    }
    return &children[index]->transform();
}

std::vector<std::unique_ptr<GameObject>>& Transform::Siblings() const {
    // Roots are siblings within their scene.
    GameObject& object = gameObject();
    return object.parentObject ? object.parentObject->children : object.scene()->roots;
}

int Transform::GetSiblingIndex() const {
    auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &gameObject()) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int from = GetSiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    // An index out of range, negative ones included, means the last place. It never exceeds the
    // list's size after the erase, so the insert stays in bounds. Moving A to 2 in A B C D erases
    // to B C D and inserts to B C A D.
    const int to = index < 0 || index > last ? last : index;
    auto moving = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(moving));
}

// Each part between slashes is matched by exact name against direct children only, so
// "Panel/Title" needs Title right under Panel. The first match is taken without going back to try
// a later sibling of the same name. An empty path gives null.
Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* current = this;
    while (!nameOrPath.empty()) {
        const auto slash = nameOrPath.find('/');
        const std::string_view part = nameOrPath.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->gameObject().childObjects())
            if (child->name == part) {
                next = &child->transform();
                break;
            }
        if (!next) return nullptr;
        current = next;
        nameOrPath = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// Takes "../Panel" up to the parent and down to its child Panel. Empty parts and "." stay in
// place, so an empty path gives this transform, unlike Find. Stepping above a root or missing a
// name ends the walk with null.
Transform* Transform::FindRelative(std::string_view path) const {
    const Transform* current = this;
    while (current && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part == "..")
            current = current->parent();
        else if (part != "." && !part.empty())
            current = current->Find(part);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// Joins names from the root down, as in "Menu/Panel/Title". Siblings may share a name, so a path
// need not be unique.
std::string Transform::Path() const {
    const Transform* p = parent();
    return p ? p->Path() + "/" + name() : name();
}

} // namespace Engine
