#pragma once

namespace Engine {

// How much work drawing may take, as the graphics settings choose it. The window's renderer reads
// it every frame; headless runs keep the values without any effect.
class RenderQuality {
public:
    // Below this maximum shader level of detail, lit surfaces take the sun and ambient light only.
    static constexpr int PointLightShaderLod = 300;

    // The quality level's index; at 0, the lowest, pictures are drawn without mipmaps.
    static int level();
    static void SetLevel(int level);
    static int maximumShaderLod();
    static void SetMaximumShaderLod(int lod);
};

} // namespace Engine
