#include "engine/ui/UITestScene.h"

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/text/InvariantNumber.h"
#include "ui/Calyra/QuorvinCanvasScaler.h"
#include "ui/ForceAspectRatio.h"
#include "ui/KeepTogether.h"
#include "ui/UpdateDragThresholdByDpi.h"
#include "ui/WidthConstraintLayout.h"

#include <cmath>
#include <limits>

namespace Testing {
namespace {

using Engine::Screen;

class LayoutHelpersTest : public UITestScene {};

// The canvas takes the constant physical size (dpi over the unit's points per inch) times the size
// factor of the screen's width in millimetres, bounded to 0.1..2.
TEST_F(LayoutHelpersTest, ThePharmacyScalerSizesTheCanvasByTheScreensWidth) {
    auto* scaler = canvasObject->AddComponent<Calyra::QuorvinCanvasScaler>();
    const struct {
        float widthMm;
        float sizeFactor;
    } cases[] = {{500.f, 1.f}, {200.f, 0.175f}, {150.f, 0.1f}, {900.f, 2.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widthMm);
        const float dpi = 800.f * 25.4f / c.widthMm; // the screen is 800 px wide
        Screen::SetDpi(dpi);
        Step();
        EXPECT_NEAR(canvas->scaleFactor, c.sizeFactor * dpi / 72.f, 1e-4f);
        EXPECT_TRUE(logs.Contains("Size Scale Factor: " + Engine::InvariantNumber::Format(scaler->SizeFactor(c.widthMm))));
    }
    Screen::SetDpi(144.f);
    Step();
    EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit, 75.f);

    // No reported density: the fallback gives the base factor, the unbounded width the largest size.
    Screen::SetDpi(0.f);
    Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 2.f * 96.f / 72.f);
    // Neither a width nor a density: no width at all, not a factor that is no number.
    EXPECT_FLOAT_EQ(scaler->SizeFactor(std::numeric_limits<float>::quiet_NaN()), 1.f);

    // Switched off, the canvas keeps the size factor alone.
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 2.f);
    EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit, 100.f);
}

TEST_F(LayoutHelpersTest, TheWidthConstraintStretchesLessThePaddingUpToTheMaximum) {
    const struct {
        float parentWidth;
        float width;
    } cases[] = {{1000.f, 800.f}, {300.f, 260.f}, {30.f, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parentWidth);
        auto* parent = Add("Parent", {0.f, 0.f, c.parentWidth, 100.f});
        auto* panel = Add("Panel", {10.f, 10.f, 50.f, 50.f}, &parent->gameObject());
        auto* constraint = panel->gameObject().AddComponent<Velmora::WidthConstraintLayout>();
        constraint->horizontalPadding = 40.f;
        constraint->maxWidth = 800.f;
        constraint->UpdateRect();
        EXPECT_FLOAT_EQ(panel->rectTransform()->rect().width, c.width);
        EXPECT_FLOAT_EQ(panel->rectTransform()->anchoredPosition.x, 0.f);
    }
}

TEST_F(LayoutHelpersTest, NarrowScreensAreLetterboxedAndDenseOnesDragFurther) {
    const struct {
        int width, height;
        Engine::Rect viewport;
    } screens[] = {{1024, 768, {0.f, 0.08333f, 1.f, 0.83333f}}, {1920, 1080, {0.f, 0.f, 1.f, 1.f}}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.width);
        Screen::SetSize(s.width, s.height);
        Engine::GameObject* object = Engine::GameObject::Create("Camera");
        auto* camera = object->AddComponent<Engine::Camera>();
        object->AddComponent<Velmora::ForceAspectRatio>();
        Step();
        EXPECT_NEAR(camera->rect.y, s.viewport.y, 1e-4f);
        EXPECT_NEAR(camera->rect.height, s.viewport.height, 1e-4f);
    }

    const struct {
        float dpi;
        int threshold;
    } densities[] = {{420.f, 26}, {120.f, 10}};
    for (const auto& d : densities) {
        SCOPED_TRACE(d.dpi);
        events->pixelDragThreshold = 10;
        Screen::SetDpi(d.dpi);
        Engine::GameObject::Create("Drag")->AddComponent<Velmora::UpdateDragThresholdByDpi>();
        Step();
        EXPECT_EQ(events->pixelDragThreshold, d.threshold);
    }
}

// Far apart, the follower closes in by the frame's share of its speed, onto the target at once when
// frames are long; within the threshold it stays.
TEST_F(LayoutHelpersTest, AFollowerClosesInOnItsTarget) {
    auto* target = Engine::GameObject::Create("Target");
    target->transform().SetPosition({1.f, 0.f, 0.f});
    auto* follower = Engine::GameObject::Create("Follower")->AddComponent<Velmora::KeepTogether>();
    follower->targetTransform = &target->transform();
    Step(1, 1.f / 200.f);
    EXPECT_NEAR(follower->transform().position().x, 0.25f, 1e-5f);
    Step(1, 1.f / 50.f);
    EXPECT_FLOAT_EQ(follower->transform().position().x, 1.f);
    target->transform().SetPosition({1.04f, 0.f, 0.f});
    Step(1, 1.f / 50.f);
    EXPECT_FLOAT_EQ(follower->transform().position().x, 1.f);
}

} // namespace
} // namespace Testing
