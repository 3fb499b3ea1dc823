#pragma once

#include "engine/render/RenderView.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace Engine {

class RenderTarget;
class ShaderMaterial;
class ShaderProgram;

// The cameras' image effects in a window: a camera with enabled effects draws its picture
// offscreen, and each effect's material draws it again, full screen, into the next picture; the
// last one lands in the camera's part of the target that was bound. Without effects, or with none
// giving a material this frame, the camera draws straight into the target.
class ImageEffectPass {
public:
    using DrawScene = std::function<void(const RenderView& view, bool clear)>;

    ImageEffectPass();
    ~ImageEffectPass();

    void Draw(const RenderView& view, bool clear, const DrawScene& drawScene);

private:
    // The program of a material's shader and keywords, built once; null (said once) when it has no
    // such shader or it does not build.
    const ShaderProgram* ProgramFor(const ShaderMaterial& material);
    RenderTarget* Picture(int index, glm::ivec2 size);

    std::map<std::pair<std::string, std::set<std::string>>, std::unique_ptr<ShaderProgram>> programs;
    std::unique_ptr<RenderTarget> pictures[2];
    unsigned emptyVertexArray = 0;
};

} // namespace Engine
