/*
 * Renders scene depth as the sun sees it into a texture that lit passes can sample. Create builds
 * a depth-only program and a framebuffer around one texture; SunViewProjection makes the matrix
 * that Begin uploads. A pass runs Begin, then Cast for each mesh, then End: Begin binds the
 * program that Cast relies on and stores the framebuffer and viewport that End restores. BindDepth
 * then offers the result to a shader.
 */
#include "engine/render/ShadowMap.h"

#include "engine/render/GpuMesh.h"
#include "engine/render/ShaderProgram.h"

#include <epoxy/gl.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include <cmath>

namespace Engine {

namespace {
constexpr const char* DepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uSunViewProjection;
void main() { gl_Position = uSunViewProjection * uModel * vec4(aPosition, 1.0); }
)";
constexpr const char* DepthFragment = R"(#version 330 core
void main() {}
)";
} // namespace

std::unique_ptr<ShadowMap> ShadowMap::Create() {
    auto built = ShaderProgram::Build(DepthVertex, DepthFragment);
    if (!built.program) return nullptr;
    GLuint depth = 0;
    glGenTextures(1, &depth);
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, Size, Size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    // The caller's framebuffer is put back below, so creating the map does not redirect its
    // drawing.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    // With no colour attachment, colour drawing and reading are turned off; OpenGL 3.3 may
    // otherwise report the framebuffer incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &depth);
        return nullptr;
    }
    return std::unique_ptr<ShadowMap>(new ShadowMap(framebuffer, depth, std::move(built.program)));
}

ShadowMap::ShadowMap(unsigned framebuffer, unsigned depth, std::unique_ptr<ShaderProgram> program)
    : framebuffer(framebuffer), depthTexture(depth), depthProgram(std::move(program)) {}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &depthTexture);
}

glm::mat4 ShadowMap::SunViewProjection(const glm::vec3& sunDirection, const glm::vec3& eye) {
    const float length = glm::length(sunDirection);
    // A zero direction cannot be normalised, so the sun then shines straight down.
    const glm::vec3 along = length > 0.f ? sunDirection / length : glm::vec3(0.f, -1.f, 0.f);
    // Any up that is not the sun's own direction.
    const glm::vec3 up = std::abs(along.y) > 0.99f ? glm::vec3(0.f, 0.f, 1.f) : glm::vec3(0.f, 1.f, 0.f);
    // The camera stands 2 * Reach = 50 units back and the depth range is 0 to 100, so the eye
    // falls in the middle and casters up to 50 units towards the sun are kept.
    const glm::mat4 view = glm::lookAt(eye - along * (2.f * Reach), eye, up);
    return glm::ortho(-Reach, Reach, -Reach, Reach, 0.f, 4.f * Reach) * view;
}

void ShadowMap::Begin(const glm::mat4& sunViewProjection) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, previousViewport);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, Size, Size);
    // The scissor test would limit glClear to its rectangle, and a depth mask left off would stop
    // the depth clear.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    depthProgram->Use();
    depthProgram->Set("uSunViewProjection", sunViewProjection);
}

void ShadowMap::Cast(const GpuMesh& mesh, const glm::mat4& model) const {
    depthProgram->Set("uModel", model);
    mesh.Draw();
}

// Restores the framebuffer and viewport; the scissor, blend and depth settings stay as Begin left
// them.
void ShadowMap::End() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    glViewport(previousViewport[0], previousViewport[1], previousViewport[2], previousViewport[3]);
}

void ShadowMap::BindDepth(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, depthTexture);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace Engine
