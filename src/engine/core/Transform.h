#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <string>
#include <vector>
#include <string_view>

namespace Engine {

// Position, rotation and scale relative to the parent, and the hierarchy in sibling order.
class Transform final : public Component {
public:
    Vector3 localPosition{0.f};
    Quaternion localRotation = IdentityRotation();
    Vector3 localScale{1.f};

    Vector3 position() const;
    void SetPosition(const Vector3& worldPosition);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& worldRotation);
    void SetPositionAndRotation(const Vector3& worldPosition, const Quaternion& worldRotation);
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    Vector3 localEulerAngles() const { return EulerAngles(localRotation); }
    Vector3 lossyScale() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    Vector3 TransformDirection(const Vector3& localDirection) const;
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const;
    void Translate(const Vector3& worldOffset) { SetPosition(position() + worldOffset); }
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3(0, 1, 0));

    Transform* parent() const;
    // Moves the object under `newParent` (nullptr: to the root of its scene). With
    // `worldPositionStays` the world pose is kept, otherwise the local pose.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform& other) const;

    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

    // A direct child by name, or a descendant by slash path ("Panel/Ok Button"); inactive included.
    Transform* Find(std::string_view nameOrPath) const;
    // A path from this object: "." is itself, ".." its parent, names go down to children.
    Transform* FindRelative(std::string_view path) const;
    // Slash path from the root ("Main Menu/Panel").
    std::string Path() const;

private:
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
};

} // namespace Engine
