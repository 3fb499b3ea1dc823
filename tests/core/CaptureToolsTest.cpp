#include "support/EngineTest.h"

#include "core/CaptureUtil.h"
#include "core/TakeScreenshot.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/input/ScreenCapture.h"
#include "engine/ui/Canvas.h"

#include <fstream>

namespace Testing {
namespace {

class CaptureToolsTest : public EngineTest {
protected:
    void Tap(const char* key) {
        Engine::InputInjector::PressKey(key);
        Step();
        Engine::InputInjector::ReleaseKey(key);
        Step();
    }
};

// F9 names the picture after the numbers already taken in the data folder, where it is then written:
// a picture of the same name in the working folder does not count, and none is ever replaced.
TEST_F(CaptureToolsTest, ScreenshotsTakeTheNextFreeNumberInTheDataFolder) {
    Engine::ScreenCapture::SetAvailable(true); // as a window would
    std::ofstream(dataDir / "screenshot1.png") << "taken";
    std::ofstream(dataDir / "screenshot2.png") << "taken";
    std::ofstream("screenshot3.png") << "in the working folder";
    auto* tool = Engine::GameObject::Create("Camera Rig")->AddComponent<TakeScreenshot>();
    tool->superSampleFactor = 2;

    Tap("f9");
    Tap("f9");
    const auto requests = Engine::ScreenCapture::TakePending();
    std::filesystem::remove("screenshot3.png");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, dataDir / "screenshot3.png");
    EXPECT_EQ(requests[0].superSize, 2);
    EXPECT_EQ(requests[1].path, dataDir / "screenshot4.png");
}

TEST_F(CaptureToolsTest, WithoutAWindowTheScreenshotIsReportedNotSaved) {
    Engine::GameObject::Create("Camera Rig")->AddComponent<TakeScreenshot>();
    Tap("f9");
    EXPECT_TRUE(logs.Contains("TakeScreenshot::No screenshot saved to " + (dataDir / "screenshot1.png").string() +
                              ": nothing is drawn in a run without a window",
                              Engine::LogLevel::Warning));
}

// F11 hides and shows again exactly the overlays that existed at its first press; F10 switches to
// the tool's own camera and back to the main camera.
TEST_F(CaptureToolsTest, OverlaysAndCamerasToggleAndComeBack) {
    auto* overlay = Engine::GameObject::Create("Menu")->AddComponent<Engine::Canvas>();
    auto* inWorld = Engine::GameObject::Create("Bubble")->AddComponent<Engine::Canvas>();
    inWorld->renderMode = Engine::Canvas::RenderMode::WorldSpace;
    Engine::GameObject* mainObject = Engine::GameObject::Create("Main Camera");
    mainObject->tag = "MainCamera";
    auto* mainCamera = mainObject->AddComponent<Engine::Camera>();
    Engine::GameObject* rig = Engine::GameObject::Create("Capture");
    auto* ownCamera = Engine::GameObject::Create("Promo Camera", &rig->transform())->AddComponent<Engine::Camera>();
    ownCamera->SetEnabled(false);
    auto* activeOwnCamera = Engine::GameObject::Create("Promo Camera 2", &rig->transform())->AddComponent<Engine::Camera>();
    rig->AddComponent<OrlanCaptureUtils::CaptureUtil>();

    Tap("f11");
    EXPECT_FALSE(overlay->enabled());
    EXPECT_TRUE(inWorld->enabled());
    auto* later = Engine::GameObject::Create("Later Menu")->AddComponent<Engine::Canvas>();
    Tap("f11");
    EXPECT_TRUE(overlay->enabled());
    EXPECT_TRUE(later->enabled());
    Tap("f11");
    EXPECT_TRUE(later->enabled()) << "made after the first press";

    Tap("f10");
    EXPECT_FALSE(mainCamera->enabled());
    EXPECT_TRUE(activeOwnCamera->enabled()) << "the first active camera under the tool is its own";
    EXPECT_FALSE(ownCamera->enabled());
    Tap("f10");
    EXPECT_TRUE(mainCamera->enabled());
    EXPECT_FALSE(activeOwnCamera->enabled());
}

} // namespace
} // namespace Testing
