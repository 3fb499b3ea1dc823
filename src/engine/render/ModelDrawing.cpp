/*
 * Hands the scene's models, skinned meshes, particles and lights to the forward renderer. Submit
 * finds the components afresh on every call, so moved, added or disabled objects need no
 * bookkeeping. What persists is GPU data: rigid parts are shared per model and mesh, while each
 * skinned renderer has its own copy, whose vertices are bent on the CPU and uploaded again before
 * submission.
 */
#include "engine/render/ModelDrawing.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Transform.h"
#include "engine/model/Light.h"
#include "engine/model/ModelRenderer.h"
#include "engine/model/ParticleSystem.h"
#include "engine/model/RenderSettings.h"
#include "engine/model/SkinnedMeshRenderer.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderView.h"

#include <algorithm>

namespace Engine {

namespace {

// An index outside the model's list, such as -1, gives the default material. Only colour and
// blending come from the model; the other fields keep their defaults.
Material MaterialOf(const ModelAsset& model, int index) {
    Material material;
    if (index < 0 || index >= static_cast<int>(model.materials.size())) return material;
    const auto& source = model.materials[static_cast<std::size_t>(index)];
    material.color = source.colour;
    material.alphaMode = source.blend ? Material::AlphaMode::Blend : Material::AlphaMode::Opaque;
    return material;
}

// Joints, weights and shape offsets are left out because Bend applies them on the CPU.
MeshData DataOf(const ModelAsset::Primitive& primitive) {
    MeshData data;
    data.positions = primitive.positions;
    data.normals = primitive.normals;
    data.indices = primitive.indices;
    return data;
}

// A primitive's vertices with the blend-shape weights (0 to 100) added, then carried by the skin.
void Bend(const ModelAsset::Primitive& primitive, const SkinnedMeshRenderer& renderer,
          const std::vector<glm::mat4>& palette, std::vector<glm::vec3>& positions, std::vector<glm::vec3>& normals) {
    // Starting from the stored shape each time keeps one call's bending from adding to the last.
    positions = primitive.positions;
    normals = primitive.normals;
    const auto& weights = renderer.blendShapeWeights();
    for (std::size_t s = 0; s < weights.size() && s < primitive.shapeOffsets.size(); ++s) {
        // A weight of 50 becomes 0.5, so an offset of 0,0.2,0 moves its vertex by 0,0.1,0. Normals
        // are not changed by shapes.
        const float weight = weights[s] / 100.f;
        if (weight == 0.f) continue;
        const auto& offsets = primitive.shapeOffsets[s];
        // A shape needs an offset for every position, as the length is not checked here.
        for (std::size_t v = 0; v < positions.size(); ++v) positions[v] += offsets[v] * weight;
    }
    if (palette.empty() || primitive.joints.empty()) return;
    for (std::size_t v = 0; v < positions.size(); ++v) {
        glm::mat4 skin(0.f);
        for (int i = 0; i < 4; ++i) {
            const float w = primitive.weights[v][i];
            // Weights of 0.75 on joint 2 and 0.25 on joint 5 give 0.75 of palette[2] plus 0.25 of
            // palette[5]. Unused slots are skipped, so their joint index is never looked up. The
            // sum is not rescaled, so weights are expected to add up to 1.
            if (w > 0.f) skin += palette[primitive.joints[v][static_cast<std::size_t>(i)]] * w;
        }
        positions[v] = glm::vec3(skin * glm::vec4(positions[v], 1.f));
        // The 3 x 3 part drops the translation, which must not affect a direction. Blending and
        // scale change the length, hence the division below.
        const glm::vec3 n = glm::mat3(skin) * normals[v];
        const float length = glm::length(n);
        normals[v] = length > 0.f ? n / length : normals[v];
    }
}

} // namespace

// Parts keep the order of the primitives, which SubmitSkinned relies on when it pairs them by
// number. The mesh number must be valid for the model.
std::vector<ModelDrawing::Part> ModelDrawing::Upload(const ModelAsset& model, int mesh) {
    std::vector<Part> parts;
    for (const auto& primitive : model.meshes[static_cast<std::size_t>(mesh)].primitives)
        parts.push_back({GpuMesh::Upload(DataOf(primitive)), MaterialOf(model, primitive.material)});
    return parts;
}

const std::vector<ModelDrawing::Part>& ModelDrawing::Parts(const ModelAsset& model, int mesh) {
    const auto key = std::make_pair(&model, mesh);
    auto found = uploaded.find(key);
    // The first use of a mesh uploads it; later renderers showing the same model reuse those
    // parts, each with its own world matrix.
    if (found == uploaded.end()) found = uploaded.emplace(key, Upload(model, mesh)).first;
    return found->second;
}

void ModelDrawing::SubmitModels(ForwardRenderer& renderer) {
    for (const ModelRenderer* drawn : ObjectQueries::FindObjectsOfType<ModelRenderer>()) {
        const ModelAsset* model = drawn->model();
        if (!model || !drawn->isActiveAndEnabled()) continue;
        const glm::mat4 placed = drawn->transform().localToWorldMatrix();
        for (std::size_t n = 0; n < model->nodes.size(); ++n) {
            const auto& node = model->nodes[n];
            // Nodes without a mesh have nothing to draw, and skinned ones are left to
            // SubmitSkinned.
            if (node.mesh < 0 || node.skinned) continue;
            // Read from right to left: the node's rest matrix applies first, then the object's
            // placement in the world.
            const glm::mat4 world = placed * model->RestMatrix(static_cast<int>(n));
            for (const Part& part : Parts(*model, node.mesh))
                renderer.Submit({part.mesh.get(), part.material, world, nullptr, drawn->castShadows});
        }
    }
}

void ModelDrawing::SubmitSkinned(ForwardRenderer& renderer) {
    // Entries whose owner is gone are dropped before the lookups below, so the map does not grow
    // as renderers come and go.
    std::erase_if(bent, [](const auto& entry) { return !entry.second.owner; });
    for (SkinnedMeshRenderer* drawn : ObjectQueries::FindObjectsOfType<SkinnedMeshRenderer>()) {
        const ModelAsset* model = drawn->model();
        const ModelAsset::Mesh* mesh = drawn->sharedMesh();
        if (!model || !mesh || !drawn->isActiveAndEnabled()) continue;
        // The number is the distance from the first mesh, so the shared mesh must be an element of
        // this model's own array.
        const int meshIndex = static_cast<int>(mesh - model->meshes.data());
        Bent& entry = bent[drawn];
        // A new renderer, or one that changed model or mesh, gets fresh buffers. They cannot come
        // from the shared parts, because two renderers in different poses would overwrite each
        // other's vertices.
        if (entry.model != model || entry.mesh != meshIndex) entry = {Ref<SkinnedMeshRenderer>(drawn), model, meshIndex, Upload(*model, meshIndex)};
        // With a skin the bent vertices are in the world; without one they hang from the object.
        std::vector<glm::mat4> palette;
        const auto& bones = drawn->bones();
        // Each matrix takes a vertex from the bind pose into the joint's space and on to the
        // joint's present place in the world. A missing bone falls back to the renderer's own
        // transform. The model needs an inverse bind matrix for every bone.
        for (std::size_t j = 0; j < bones.size(); ++j)
            palette.push_back((bones[j] ? bones[j]->localToWorldMatrix() : drawn->transform().localToWorldMatrix()) *
                              model->inverseBindMatrices[j]);
        const glm::mat4 world = palette.empty() ? drawn->transform().localToWorldMatrix() : glm::mat4(1.f);
        std::vector<glm::vec3> positions, normals;
        for (std::size_t p = 0; p < mesh->primitives.size(); ++p) {
            Bend(mesh->primitives[p], *drawn, palette, positions, normals);
            entry.parts[p].mesh->UpdatePositions(positions, normals);
            renderer.Submit({entry.parts[p].mesh.get(), entry.parts[p].material, world, nullptr, drawn->castShadows});
        }
    }
}

void ModelDrawing::SubmitParticles(ForwardRenderer& renderer, const RenderView& view) {
    // The view's right, up and forward, which every particle's square takes.
    const glm::mat3 facing = glm::transpose(glm::mat3(view.view));
    for (const ParticleSystem* system : ObjectQueries::FindObjectsOfType<ParticleSystem>()) {
        if (!system->isActiveAndEnabled() || system->particles().empty()) continue;
        // One unit square serves all particles of all systems; size and place come from the
        // matrix. It is made when the first particle appears.
        if (!particleQuad) particleQuad = GpuMesh::Upload(MeshData::Quad({1.f, 1.f}));
        for (const ParticleSystem::Particle& particle : system->particles()) {
            Material material;
            material.color = system->color;
            // Particles fade out evenly with age: at 0.5 of a lifetime of 2 the alpha is
            // multiplied by 0.75. The small floor avoids dividing by zero when the lifetime is
            // zero.
            material.color.a *= 1.f - particle.age / std::max(system->lifetime, 1e-3f);
            material.lit = false;
            material.alphaMode = Material::AlphaMode::Blend;
            glm::mat4 model(facing * system->size);
            // The matrix built from the 3 x 3 has no translation, so the particle's position goes
            // into the last column.
            model[3] = glm::vec4(particle.position, 1.f);
            renderer.Submit({particleQuad.get(), material, model, nullptr, false});
        }
    }
}

void ModelDrawing::AddLights(Lighting& lighting) {
    lighting.ambient = RenderSettings::ambientLight();
    bool sun = false;
    for (const Light* light : ObjectQueries::FindObjectsOfType<Light>()) {
        if (!light->isActiveAndEnabled()) continue;
        if (light->type == LightType::Directional) {
            // There is room for one sun, so the first enabled directional light found takes it and
            // later ones are skipped.
            if (sun) continue;
            sun = true;
            lighting.hasSun = true;
            lighting.sun = {light->transform().forward(), light->color, light->intensity, light->shadows};
        } else {
            // Every other light type is added as a point light.
            lighting.pointLights.push_back({light->transform().position(), light->color, light->intensity, light->range});
        }
    }
}

void ModelDrawing::Submit(ForwardRenderer& renderer, Lighting& lighting, const RenderView& view) {
    SubmitModels(renderer);
    SubmitSkinned(renderer);
    SubmitParticles(renderer, view);
    AddLights(lighting);
}

} // namespace Engine
