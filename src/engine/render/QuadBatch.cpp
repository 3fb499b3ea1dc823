/*
 * Collects coloured, textured vertices on the CPU and sends them to GL in as few draws as the
 * order allows. A draw has one primitive kind, texture, matrix, target area and clip, so a change
 * to one of these first flushes what was gathered under the old values. Begin comes first, then
 * the shapes, then a Flush, without which the last shapes stay pending. The calls need a current
 * GL context.
 */
#include "engine/render/QuadBatch.h"

#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>
#include <string>

namespace Engine {

namespace {
// The attribute locations 0, 1 and 2 must match the pointers set up in the QuadBatch constructor.
constexpr const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";
// The tint multiplies the texel, so a white texture leaves the plain colour.
constexpr const char* FragmentSource = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";
} // namespace

std::unique_ptr<QuadBatch> QuadBatch::Create(std::string& error) {
    auto built = ShaderProgram::Build(VertexSource, FragmentSource);
    if (!built.program) {
        error = "the user-interface shader did not build: " + built.error;
        return nullptr;
    }
    // One white pixel stands in where a shape has no texture, so a single shader serves plain and
    // textured shapes and they can be told apart by texture pointer alone.
    PixelImage pixel{1, 1, {255, 255, 255, 255}};
    return std::unique_ptr<QuadBatch>(new QuadBatch(std::move(built.program), Texture::FromImage(pixel, Texture::Filter::Nearest)));
}

QuadBatch::QuadBatch(std::unique_ptr<ShaderProgram> program, std::unique_ptr<Texture> white)
    : program(std::move(program)), white(std::move(white)) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    // The vertex array records the layout together with the buffer bound while the pointers are
    // set, so `vbo` has to be bound before them. Flush later refills that same buffer, which keeps
    // the recorded layout valid.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
}

// Pending vertices belong to the old matrix and target, so they are drawn before anything changes.
// The clip is dropped as well, so SetClip has to come after Begin.
void QuadBatch::Begin(const glm::mat4& matrix, glm::ivec2 size, bool depth, glm::ivec2 origin) {
    Flush();
    transform = matrix;
    targetSize = size;
    targetOrigin = origin;
    depthTest = depth;
    clip.reset();
}

void QuadBatch::Switch(Primitive wanted, const Texture* wantedTexture) {
    if (wanted != primitive || wantedTexture != texture) {
        // Flush reads `primitive` and `texture`, so it must run before they are replaced. The
        // first shape finds `texture` null and sets it here, so it is set whenever vertices are
        // pending.
        Flush();
        primitive = wanted;
        texture = wantedTexture;
    }
}

// Makes two triangles that share the diagonal from lower left to upper right. v grows downwards
// from the top, so the lower corners take uv.w: with the default `uv` the lower left gets (0, 1)
// and the upper left (0, 0). The texture is kept as a bare pointer and must outlive the next
// flush.
void QuadBatch::Quad(const glm::vec3 (&corners)[4], const Color& color, const Texture* quadTexture,
                     const glm::vec4& uv) {
    // An invisible quad is dropped before Switch, so it does not break up the batch.
    if (color.a <= 0.f) return;
    Switch(Primitive::Triangles, quadTexture ? quadTexture : white.get());
    const glm::vec4 tint(color.r, color.g, color.b, color.a);
    const Vertex lowerLeft{corners[0], {uv.x, uv.w}, tint};
    const Vertex lowerRight{corners[1], {uv.z, uv.w}, tint};
    const Vertex upperRight{corners[2], {uv.z, uv.y}, tint};
    const Vertex upperLeft{corners[3], {uv.x, uv.y}, tint};
    vertices.insert(vertices.end(), {lowerLeft, lowerRight, upperRight, lowerLeft, upperRight, upperLeft});
}

void QuadBatch::Rectangle(const Rect& rect, const Color& color, const Texture* quadTexture, const glm::vec4& uv) {
    const glm::vec3 corners[4] = {{rect.xMin(), rect.yMin(), 0.f},
                                  {rect.xMax(), rect.yMin(), 0.f},
                                  {rect.xMax(), rect.yMax(), 0.f},
                                  {rect.xMin(), rect.yMax(), 0.f}};
    Quad(corners, color, quadTexture, uv);
}

void QuadBatch::Line(const glm::vec3& from, const glm::vec3& to, const Color& color) {
    Switch(Primitive::Lines, white.get());
    const glm::vec4 tint(color.r, color.g, color.b, color.a);
    vertices.push_back({from, {0.f, 0.f}, tint});
    vertices.push_back({to, {0.f, 0.f}, tint});
}

void QuadBatch::SetClip(std::optional<Rect> wanted) {
    const auto same = [](const std::optional<Rect>& a, const std::optional<Rect>& b) {
        return a.has_value() == b.has_value() &&
               (!a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height));
    };
    // Setting an equal clip again, compared exactly, costs no flush.
    if (same(wanted, clip)) return;
    Flush();
    clip = wanted;
}

void QuadBatch::Flush() {
    if (vertices.empty()) return;
    // GL state is shared with other drawing code, so what this draw depends on is set afresh at
    // every flush.
    glViewport(targetOrigin.x, targetOrigin.y, targetSize.x, targetSize.y);
    depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    // Depth may be tested but is not written, so overlapping shapes cover one another by order,
    // not by distance.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that blending onto an opaque target leaves it opaque: 0.5 over
    // 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (clip) {
        glEnable(GL_SCISSOR_TEST);
        // Rounded outwards so that partly covered pixels stay: a clip from x = 10.4 to 20.2 starts
        // at 10 and is 21 - 10 = 11 wide. An inverted rectangle becomes size 0, since GL rejects
        // negative sizes.
        const int x = static_cast<int>(std::floor(clip->xMin()));
        const int y = static_cast<int>(std::floor(clip->yMin()));
        glScissor(x, y, std::max(0, static_cast<int>(std::ceil(clip->xMax())) - x),
                  std::max(0, static_cast<int>(std::ceil(clip->yMax())) - y));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    program->Use();
    program->Set("uTransform", transform);
    program->Set("uTexture", 0);
    texture->Bind(0);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(primitive == Primitive::Lines ? GL_LINES : GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    // The scissor and the depth mask also limit glClear, so leaving them set would spoil a later
    // clear. Blending, culling and the depth test stay as set above.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    vertices.clear();
}

} // namespace Engine
