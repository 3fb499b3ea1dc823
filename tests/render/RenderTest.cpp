/*
 * Opens a hidden window, attaches it to the test's world, and turns frames into pictures that
 * tests can measure. A capture steps the world first, then draws into an offscreen target and
 * reads that back. The measuring helpers take screen positions counted from the bottom left and go
 * through one lookup that flips the rows.
 */
#include "render/RenderTest.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/WindowDisplay.h"

#include <cmath>
#include <cstdlib>

namespace Testing {

RenderTest::RenderTest() {
    Engine::WindowSettings settings;
    settings.width = Width;
    settings.height = Height;
    settings.hidden = true;
    settings.resizable = false;
    settings.vsync = false;
    auto opened = Engine::WindowDisplay::Open(settings);
    if (!opened.display) {
        // A failure recorded here does not stop the constructor, so the window stays null and
        // later captures return an empty image without stepping the world.
        ADD_FAILURE() << "no window (render tests run under xvfb-run): " << opened.error;
        return;
    }
    window = opened.display;
    window->AttachTo(*world);
}

RenderTest::~RenderTest() {
    // The window's GL objects go before the world's objects and statics are reset.
    window.reset();
}

Engine::PixelImage RenderTest::StepAndCapture(int frames) {
    if (!window) return {};
    Step(frames);
    // The target has the fixed test size, so the picture's dimensions do not depend on the
    // window's current ones.
    const auto target = Engine::RenderTarget::Create({Width, Height});
    target->Bind();
    window->renderer().Draw({Width, Height});
    Engine::PixelImage image = target->Read();
    window->renderer().EndFrame();
    return image;
}

Engine::Color32 RenderTest::PixelAt(const Engine::PixelImage& image, float x, float y) {
    // Row 0 is the top of the picture: with a height of 720, y = 5.5 floors to 5 and reads row
    // 714.
    return image.At(static_cast<int>(std::floor(x)), image.height - 1 - static_cast<int>(std::floor(y)));
}

int RenderTest::CountInside(const Engine::PixelImage& image, const Engine::Rect& rect,
                            const std::function<bool(Engine::Color32)>& matches) {
    int count = 0;
    // Rounding the lower bound up and the upper one down leaves out partly covered edge pixels:
    // from 10.4 to 20.6 the loop visits 11 to 19.
    for (int y = static_cast<int>(std::ceil(rect.yMin())); y < static_cast<int>(rect.yMax()); ++y)
        for (int x = static_cast<int>(std::ceil(rect.xMin())); x < static_cast<int>(rect.xMax()); ++x)
            if (matches(PixelAt(image, static_cast<float>(x), static_cast<float>(y)))) ++count;
    return count;
}

std::pair<int, int> RenderTest::InkColumns(const Engine::PixelImage& image, const Engine::Rect& rect,
                                           Engine::Color32 background) {
    std::pair<int, int> columns{-1, -1};
    for (int y = static_cast<int>(std::ceil(rect.yMin())); y < static_cast<int>(rect.yMax()); ++y)
        for (int x = static_cast<int>(std::ceil(rect.xMin())); x < static_cast<int>(rect.xMax()); ++x)
            if (!Near(PixelAt(image, static_cast<float>(x), static_cast<float>(y)), background, 24)) {
                // Rows are scanned one after another, so a later row can still move the first
                // column left. Both columns count from the image's left edge, not the rectangle's.
                if (columns.first < 0 || x < columns.first) columns.first = x;
                columns.second = std::max(columns.second, x);
            }
    return columns;
}

bool RenderTest::Near(Engine::Color32 a, Engine::Color32 b, int tolerance) {
    // The tolerance is inclusive and applies to each channel separately; alpha is not compared.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

} // namespace Testing
