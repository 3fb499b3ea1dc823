#include "engine/render/ForwardShader.h"

namespace Engine {

std::string_view ForwardShader::VertexSource() {
    return R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uNormalMatrix) * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";
}

std::string_view ForwardShader::FragmentSource() {
    return R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uHasTexture;
uniform int uLit;
uniform float uAlphaCutoff;
uniform vec3 uEmission;
uniform vec3 uEye;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform int uPointCount;
uniform vec3 uPointPosition[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
out vec4 fragColor;
void main() {
    vec4 base = uColor * vColor;
    if (uHasTexture != 0) base *= texture(uTexture, vUv);
    if (uAlphaCutoff >= 0.0 && base.a < uAlphaCutoff) discard;
    vec3 shade = vec3(1.0);
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        // Surfaces are lit from whichever side faces the viewer, so thin walls read the same both ways.
        if (dot(n, uEye - vWorld) < 0.0) n = -n;
        shade = uAmbient + uSunColor * max(dot(n, -normalize(uSunDirection)), 0.0);
        for (int i = 0; i < uPointCount; ++i) {
            vec3 toLight = uPointPosition[i] - vWorld;
            float distance = length(toLight);
            float falloff = clamp(1.0 - distance / uPointRange[i], 0.0, 1.0);
            shade += uPointColor[i] * max(dot(n, toLight / max(distance, 1e-4)), 0.0) * falloff * falloff;
        }
    }
    fragColor = vec4(base.rgb * shade + uEmission, base.a);
}
)";
}

} // namespace Engine
