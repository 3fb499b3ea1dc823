#pragma once

#include "engine/model/Renderer.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/model/ModelAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// One mesh of a model, bent by the skin's bones and by blend-shape weights (0 to 100 each). The
// bones are the objects of the joints' names below this one; a joint with no object gets one at its
// rest pose under its parent joint's, so a body brings its own skeleton when its object has none.
// Bones are bound when it wakes (scene data has set the model by then, so what wakes beside it finds
// the skeleton), again before the first frame (code sets the model after waking) and on a change.
// Animators move the bones; this only reads them.
class SkinnedMeshRenderer : public Renderer {
public:
    void Awake() override;
    void Start() override;

    std::string modelName() const { return modelFile; }
    void SetModelName(std::string name);
    // The mesh by name; "" takes the model's first skinned mesh, else its first mesh.
    std::string meshName() const { return meshChoice; }
    void SetMeshName(std::string name);

    const ModelAsset* model() const { return asset.get(); }
    const ModelAsset::Mesh* sharedMesh() const;
    int blendShapeCount() const { return sharedMesh() ? sharedMesh()->blendShapeCount() : 0; }
    // An index outside the mesh's shapes reads 0 and writes nothing.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    const std::vector<float>& blendShapeWeights() const { return weights; }

    // One per skin joint, empty for a mesh without a skin; a bone destroyed since reads empty.
    const std::vector<Ref<Transform>>& bones() const { return boneList; }
    // Binds the bones (again), making missing ones.
    void BindBones();

private:
    void Choose();

    std::string modelFile;
    std::string meshChoice;
    std::shared_ptr<const ModelAsset> asset;
    int meshIndex = -1;
    std::vector<float> weights;
    std::vector<Ref<Transform>> boneList;
};

} // namespace Engine
