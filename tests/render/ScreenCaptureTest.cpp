#include "render/RenderTest.h"

#include "engine/core/GameObject.h"
#include "engine/input/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>

#include <optional>

namespace Testing {
namespace {

class ScreenCaptureTest : public RenderTest {};

// A capture asked for is drawn again at its multiple of the screen's size after the frame and
// written as a PNG; a folder that is not there is reported to the caller, nothing written.
TEST_F(ScreenCaptureTest, CapturesAreDrawnAtTheirSizeAndFailuresAreReported) {
    Engine::GameObject* root = Engine::GameObject::Create("Canvas");
    root->AddComponent<Engine::RectTransform>();
    root->AddComponent<Engine::Canvas>();
    Engine::GameObject* box = Engine::GameObject::Create("Box", &root->transform());
    auto* rect = box->AddComponent<Engine::RectTransform>();
    rect->anchorMin = {0.f, 0.f};
    rect->anchorMax = {0.5f, 1.f}; // the left half of the screen
    rect->sizeDelta = {0.f, 0.f};
    box->AddComponent<Engine::Image>()->color = Engine::Color::red;

    std::optional<std::string> saved, refused;
    Engine::ScreenCapture::CaptureScreenshot(dataDir / "big.png", 2, [&](const std::string& e) { saved = e; });
    Engine::ScreenCapture::CaptureScreenshot(dataDir / "missing" / "no.png", 1, [&](const std::string& e) { refused = e; });
    Step();
    ASSERT_TRUE(saved && refused) << "both requests are answered after the frame";
    EXPECT_EQ(*saved, "");
    EXPECT_THAT(*refused, ::testing::HasSubstr("could not write"));
    std::string error;
    const auto picture = Engine::PixelImage::LoadPng(dataDir / "big.png", error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width, 2 * Width);
    EXPECT_EQ(picture->height, 2 * Height);
    EXPECT_TRUE(Near(picture->At(Width - 10, Height), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(picture->At(Width + 10, Height), {0, 0, 0, 255}));
}

} // namespace
} // namespace Testing
