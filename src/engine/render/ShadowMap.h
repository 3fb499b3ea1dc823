#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <memory>

namespace Engine {

class GpuMesh;
class ShaderProgram;

// The sun's depth picture of what casts shadows near the viewer: a square depth texture seen along
// the sun's direction, covering `Reach` metres each way around the eye. Lit surfaces compare their
// own depth from the sun with it.
class ShadowMap {
public:
    static constexpr int Size = 2048;
    static constexpr float Reach = 25.f;

    // Needs the current OpenGL context. Null when the driver refuses the depth target or the shader.
    static std::unique_ptr<ShadowMap> Create();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // The sun's view and projection for a viewer at `eye`: world positions to the map's clip space.
    static glm::mat4 SunViewProjection(const glm::vec3& sunDirection, const glm::vec3& eye);

    // Binds the map and clears it; the casters are then drawn with `Cast`. `End` puts back the
    // framebuffer that was bound before.
    void Begin(const glm::mat4& sunViewProjection);
    void Cast(const GpuMesh& mesh, const glm::mat4& model) const;
    void End();
    void BindDepth(int unit) const;

private:
    ShadowMap(unsigned framebuffer, unsigned depth, std::unique_ptr<ShaderProgram> program);

    unsigned framebuffer;
    unsigned depthTexture;
    std::unique_ptr<ShaderProgram> depthProgram;
    int previousFramebuffer = 0;
    int previousViewport[4] = {};
};

} // namespace Engine
