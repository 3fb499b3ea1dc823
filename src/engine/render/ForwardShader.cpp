/*
 * Holds the GLSL for the forward pass as two string literals, so the returned views stay valid for
 * the whole run. The vertex stage passes world position, normal, texture coordinate and colour to
 * the fragment stage, which does the lighting in world space. Uniform names must match those
 * ForwardRenderer sets.
 */
#include "engine/render/ForwardShader.h"

namespace Engine {

std::string_view ForwardShader::VertexSource() {
    // The version directive starts right after the opening bracket because GLSL allows only white
    // space and comments before it.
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

// Unlit surfaces keep a shade of 1, and emission is added after shading, so it shows even in the
// dark. A point light's falloff is squared: at distance 5 of range 10 it gives 0.25.
std::string_view ForwardShader::FragmentSource() {
    // The shadow bias runs from 0.0004 facing the sun to 0.0015 edge-on. Six lit samples of nine
    // let through two thirds of the sun, and points outside the map's sides or beyond its far end
    // count as lit.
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
uniform int uHasShadow;
uniform sampler2D uShadowMap;
uniform mat4 uShadowMatrix;
out vec4 fragColor;
// How much of the sun reaches this point: 1 in the open, 0 behind a caster, soft at the edges
// (nine samples of the map around it).
float SunVisibility(vec3 n, vec3 toSun) {
    if (uHasShadow == 0) return 1.0;
    vec4 clip = uShadowMatrix * vec4(vWorld, 1.0);
    vec3 p = clip.xyz / clip.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    // Surfaces turned away from the sun would otherwise shadow themselves.
    float bias = max(0.0015 * (1.0 - dot(n, toSun)), 0.0004);
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            lit += p.z - bias <= texture(uShadowMap, p.xy + vec2(x, y) * texel).r ? 1.0 : 0.0;
    return lit / 9.0;
}
void main() {
    vec4 base = uColor * vColor;
    if (uHasTexture != 0) base *= texture(uTexture, vUv);
    if (uAlphaCutoff >= 0.0 && base.a < uAlphaCutoff) discard;
    vec3 shade = vec3(1.0);
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        // Surfaces are lit from whichever side faces the viewer, so thin walls read the same both ways.
        if (dot(n, uEye - vWorld) < 0.0) n = -n;
        vec3 toSun = -normalize(uSunDirection);
        shade = uAmbient + uSunColor * max(dot(n, toSun), 0.0) * SunVisibility(n, toSun);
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
