/*
 * Chooses a mesh of the named model and ties the skin's joints to transforms below this object.
 * Setting the model or the mesh name runs Choose, which picks the mesh, clears the blend weights
 * and, once awake, binds the bones again. Awake and Start bind too, so names set earlier take
 * effect then.
 */
#include "engine/model/SkinnedMeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/ModelLibrary.h"
#include "engine/model/TransformSearch.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::SkinnedMeshRenderer, Engine::Renderer, "Engine.SkinnedMeshRenderer") {
    type.Property("model", &SkinnedMeshRenderer::modelName, &SkinnedMeshRenderer::SetModelName)
        .Property("mesh", &SkinnedMeshRenderer::meshName, &SkinnedMeshRenderer::SetMeshName);
}

void SkinnedMeshRenderer::Awake() { BindBones(); }

void SkinnedMeshRenderer::Start() { BindBones(); }

void SkinnedMeshRenderer::SetModelName(std::string name) {
    modelFile = std::move(name);
    // A failed load also leaves `asset` null, and Choose then clears the mesh and weights.
    asset = modelFile.empty() ? nullptr : ModelLibrary::Load(modelFile);
    Choose();
}

void SkinnedMeshRenderer::SetMeshName(std::string name) {
    meshChoice = std::move(name);
    Choose();
}

void SkinnedMeshRenderer::Choose() {
    // Reset first, so an index of 0 or more implies a loaded asset; sharedMesh relies on that.
    meshIndex = -1;
    if (asset && !meshChoice.empty()) {
        meshIndex = asset->FindMesh(meshChoice);
    } else if (asset) {
        for (const auto& node : asset->nodes)
            if (node.mesh >= 0 && (node.skinned || meshIndex < 0)) {
                meshIndex = node.mesh;
                if (node.skinned) break;
            }
    }
    // Weights belong to one mesh's shapes, so each choice starts again from zero, even if the same
    // mesh is chosen.
    weights.assign(static_cast<std::size_t>(blendShapeCount()), 0.f);
    // Before Awake no bones are created; Awake does the binding.
    if (awoken()) BindBones();
}

const ModelAsset::Mesh* SkinnedMeshRenderer::sharedMesh() const {
    return meshIndex >= 0 ? &asset->meshes[static_cast<std::size_t>(meshIndex)] : nullptr;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    // An index out of range reads as 0, and the setter ignores it.
    return index >= 0 && index < static_cast<int>(weights.size()) ? weights[static_cast<std::size_t>(index)] : 0.f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index >= 0 && index < static_cast<int>(weights.size())) weights[static_cast<std::size_t>(index)] = weight;
}

void SkinnedMeshRenderer::BindBones() {
    // Cleared before the early return, so a renderer without mesh or skin keeps no old bones.
    boneList.clear();
    if (!asset || !sharedMesh() || asset->joints.empty()) return;
    // Bones by node index, for finding the parent of a joint that has to be created.
    std::vector<Transform*> byNode(asset->nodes.size(), nullptr);
    for (const int joint : asset->joints) {
        const auto& node = asset->nodes[static_cast<std::size_t>(joint)];
        // A transform already in the scene is used with the pose it has; only bones created below
        // get the rest pose.
        Transform* bone = TransformSearch::FindDescendant(transform(), node.name);
        if (!bone) {
            // Parents come before children, so a joint's parent is bound by now when it is a joint.
            Transform* parent = node.parent >= 0 && byNode[static_cast<std::size_t>(node.parent)]
                                    ? byNode[static_cast<std::size_t>(node.parent)]
                                    : &transform();
            bone = &GameObject::Create(node.name, parent)->transform();
            bone->localPosition = node.position;
            bone->localRotation = node.rotation;
            bone->localScale = node.scale;
        }
        byNode[static_cast<std::size_t>(joint)] = bone;
        // Joins in the skin's joint order, which is what the vertices' joint indices count by.
        boneList.emplace_back(bone);
    }
}

} // namespace Engine
