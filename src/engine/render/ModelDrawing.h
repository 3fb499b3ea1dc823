#pragma once

#include "engine/core/Ref.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/Material.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class ForwardRenderer;
class ModelAsset;
class SkinnedMeshRenderer;
struct Lighting;
struct RenderView;

// The scene's models for the forward renderer: every enabled model renderer's meshes hung from its
// object, every enabled skinned mesh bent by its blend-shape weights and its bones (worked out on the
// CPU, so the renderer's own shader draws them), every enabled particle system's particles as
// squares facing the view, and the scene's enabled lights and ambient colour.
// Meshes are uploaded once per model; a skinned mesh keeps buffers of its own.
class ModelDrawing {
public:
    void Submit(ForwardRenderer& renderer, Lighting& lighting, const RenderView& view);

private:
    struct Part {
        std::unique_ptr<GpuMesh> mesh;
        Material material;
    };
    struct Bent {
        Ref<SkinnedMeshRenderer> owner;
        const ModelAsset* model = nullptr;
        int mesh = -1;
        std::vector<Part> parts;
    };

    const std::vector<Part>& Parts(const ModelAsset& model, int mesh);
    void SubmitModels(ForwardRenderer& renderer);
    void SubmitSkinned(ForwardRenderer& renderer);
    void SubmitParticles(ForwardRenderer& renderer, const RenderView& view);
    static void AddLights(Lighting& lighting);
    static std::vector<Part> Upload(const ModelAsset& model, int mesh);

    std::map<std::pair<const ModelAsset*, int>, std::vector<Part>> uploaded;
    std::map<const SkinnedMeshRenderer*, Bent> bent;
    std::unique_ptr<GpuMesh> particleQuad;
};

} // namespace Engine
