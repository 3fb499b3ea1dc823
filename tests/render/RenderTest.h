#pragma once

#include "support/EngineTest.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/PixelImage.h"

#include <functional>
#include <memory>

namespace Engine {
class WindowDisplay;
}

namespace Testing {

// A fresh world drawn in a hidden 1280 x 720 window (under Xvfb with Mesa's software OpenGL in
// CI). Pixels are read back from an offscreen copy of the frame, rows from the top.
class RenderTest : public EngineTest {
protected:
    static constexpr int Width = 1280;
    static constexpr int Height = 720;

    RenderTest();
    ~RenderTest() override;

    // Runs `frames` frames, then draws the current one offscreen and reads it back.
    Engine::PixelImage StepAndCapture(int frames = 1);
    Engine::WindowDisplay& display() { return *window; }

    // Screen rectangles (pixels from the bottom left) read in the captured picture.
    static Engine::Color32 PixelAt(const Engine::PixelImage& image, float x, float y);
    // Pixels inside `rect` for which `matches` holds.
    static int CountInside(const Engine::PixelImage& image, const Engine::Rect& rect,
                           const std::function<bool(Engine::Color32)>& matches);
    // The columns from the left where pixels inside `rect` differ from `background`; -1 when none.
    static std::pair<int, int> InkColumns(const Engine::PixelImage& image, const Engine::Rect& rect,
                                          Engine::Color32 background);
    static bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 2);

private:
    std::shared_ptr<Engine::WindowDisplay> window;
};

} // namespace Testing
