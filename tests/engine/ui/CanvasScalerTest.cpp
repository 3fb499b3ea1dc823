/*
 * Checks the factors a CanvasScaler gives its canvas in each mode and that child rectangles follow
 * them. The tests add a scaler to the scene's canvas, change its fields and call Step. The results
 * are then read from the canvas, not from the scaler.
 */
#include "engine/ui/CanvasScaler.h"
#include "UITestScene.h"
#include "engine/input/Screen.h"

using namespace Engine;

namespace {

class CanvasScaling : public Testing::UITestScene {
protected:
    CanvasScaler* Scaler(CanvasScaler::ScaleMode mode) {
        auto* scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = mode;
        return scaler;
    }
};

TEST_F(CanvasScaling, EachModeSetsTheCanvasFactors) {
    auto* scaler = Scaler(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->referenceResolution = {400.f, 600.f}; // twice as wide, as high
    Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 2.f);
    // At 0.5 the width ratio 2 and the height ratio 1 are blended as powers: 2^0.5 * 1^0.5 =
    // sqrt(2), not the plain average 1.5.
    scaler->matchWidthOrHeight = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, std::sqrt(2.f));

    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPhysicalSize;
    Screen::SetDpi(144.f);
    Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 2.f);
    EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit, 75.f);

    // World space overrides the mode still set above: the factor now comes from
    // dynamicPixelsPerUnit.
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    scaler->dynamicPixelsPerUnit = 3.f;
    Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 3.f);
    EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit, 100.f);

    // Switching the scaler off resets the factor at once, without a Step.
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 1.f);
}

TEST_F(CanvasScaling, ARescaledCanvasRelaysItsRects) {
    Scaler(CanvasScaler::ScaleMode::ConstantPixelSize)->scaleFactor = 2.f;
    auto* strip = Add("Strip", {0, 0, 10, 10})->rectTransform();
    strip->anchorMin = {0.f, 0.f};
    strip->anchorMax = {1.f, 0.f};
    strip->sizeDelta = {0.f, 10.f};
    // At factor 2 the 800 x 600 screen is 400 x 300 units; the strip spans 400 x 10 of them, or
    // 800 x 20 pixels.
    Step();
    EXPECT_EQ(canvasObject->GetComponent<RectTransform>()->rect().size(), Vector2(400.f, 300.f));
    EXPECT_EQ(strip->worldRect().size(), Vector2(800.f, 20.f));
}

} // namespace
