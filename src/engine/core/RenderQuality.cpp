/*
 * Holds the two quality settings in file-level variables that the accessors read and write
 * unchecked; the registered reset puts both back to their starting values of 0 and 1000.
 */
#include "engine/core/RenderQuality.h"

#include "engine/core/StaticResets.h"

namespace Engine {

namespace {
constexpr int defaultShaderLod = 1000;
int qualityLevel = 0;
int shaderLod = defaultShaderLod;
StaticReset reset{[] {
    qualityLevel = 0;
    shaderLod = defaultShaderLod;
}};
} // namespace

int RenderQuality::level() {
    return qualityLevel;
}
void RenderQuality::SetLevel(int level) {
    qualityLevel = level;
}
int RenderQuality::maximumShaderLod() {
    return shaderLod;
}
void RenderQuality::SetMaximumShaderLod(int lod) {
    shaderLod = lod;
}

} // namespace Engine
