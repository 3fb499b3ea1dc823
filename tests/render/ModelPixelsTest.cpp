#include "render/RenderTest.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/model/SkinnedMeshRenderer.h"

#include <functional>

namespace Testing {
namespace {

class ModelPixelsTest : public RenderTest {
protected:
    // The scene's cameras off; one of ours at `eye` looking at `target`.
    Engine::Camera& LookFrom(const Engine::Vector3& eye, const Engine::Vector3& target) {
        for (Engine::Camera* camera : Engine::Camera::allCameras()) camera->SetEnabled(false);
        auto* object = Engine::GameObject::Create("Test Camera");
        object->transform().SetPosition(eye);
        object->transform().LookAt(target);
        return *object->AddComponent<Engine::Camera>();
    }
    // Share of the pixels inside `rect` (from the bottom left) for which `matches` holds.
    static float Share(const Engine::PixelImage& frame, const Engine::Rect& rect,
                       const std::function<bool(Engine::Color32)>& matches) {
        return static_cast<float>(CountInside(frame, rect, matches)) / (rect.width * rect.height);
    }
    static bool Warm(Engine::Color32 c) { return c.r > c.b + 25 && c.r > c.g; }
    static bool Pale(Engine::Color32 c) { return c.r > 120 && c.g > 120 && c.b > 110 && std::abs(c.r - c.b) < 40; }
};

// From a fixed camera by the street door the counter's wood fills its place across the middle, the
// centre shelves their pale boards at the lower left and the room leaves no clear colour anywhere.
TEST_F(ModelPixelsTest, ThePharmacyFromTheDoorShowsItsCounterShelvesAndRoom) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Pharmacy"));
    LookFrom({0.f, 1.7f, -5.5f}, {-1.f, 0.8f, 1.f});
    const Engine::PixelImage frame = StepAndCapture(2);
    EXPECT_GT(Share(frame, Engine::Rect(500, 290, 500, 60), Warm), 0.6f); // its green stripe is the rest
    EXPECT_GT(Share(frame, Engine::Rect(60, 90, 260, 180), Pale), 0.3f);
    const Engine::Color32 clear = Engine::Color(0.19f, 0.3f, 0.47f, 1.f).ToColor32();
    EXPECT_EQ(CountInside(frame, Engine::Rect(0, 0, Width, Height), [&](Engine::Color32 c) { return Near(c, clear, 3); }), 0);
}

// From the nurses' station the nearer west bed shows its blue blanket and the curtain beyond it
// its green cloth.
TEST_F(ModelPixelsTest, TheWardShowsABedWithItsBlanketAndACurtain) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Ward"));
    LookFrom({0.f, 1.8f, -5.f}, {-4.8f, 0.6f, 1.f});
    const Engine::PixelImage frame = StepAndCapture(2);
    EXPECT_GT(Share(frame, Engine::Rect(480, 322, 110, 18), [](Engine::Color32 c) { return c.b > c.r + 30; }), 0.8f);
    EXPECT_GT(Share(frame, Engine::Rect(590, 330, 120, 140), [](Engine::Color32 c) { return c.g > c.r + 10 && c.g > c.b; }),
              0.8f);
}

// Closing the eyes changes the pixels where the eyes are and nowhere else on the face.
TEST_F(ModelPixelsTest, ABlinkChangesTheFacesPixelsAtTheEyes) {
    auto* person = Engine::GameObject::Create("Patient");
    auto* body = person->AddComponent<Engine::SkinnedMeshRenderer>();
    body->SetModelName("Male");
    Step();
    const auto* headBone = person->transform().Find(
        "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/mixamorig:Head");
    ASSERT_NE(headBone, nullptr);
    const Engine::Vector3 head = headBone->position();
    Engine::Camera& camera = LookFrom(head + Engine::Vector3(0.f, 0.1f, 0.6f), head + Engine::Vector3(0.f, 0.1f, 0.f));
    camera.fieldOfView = 30.f;
    const Engine::PixelImage open = StepAndCapture(1);
    body->SetBlendShapeWeight(0, 100.f);
    body->SetBlendShapeWeight(1, 100.f);
    const Engine::PixelImage closed = StepAndCapture(1);
    const Engine::Vector3 eyes = camera.WorldToScreenPoint(head + Engine::Vector3(0.f, 0.11f, 0.11f));
    const Engine::Vector3 mouth = camera.WorldToScreenPoint(head + Engine::Vector3(0.f, 0.04f, 0.11f));
    const auto changed = [&](const Engine::Rect& rect) {
        int count = 0;
        for (int y = static_cast<int>(rect.yMin()); y < static_cast<int>(rect.yMax()); ++y)
            for (int x = static_cast<int>(rect.xMin()); x < static_cast<int>(rect.xMax()); ++x)
                if (!Near(PixelAt(open, x, y), PixelAt(closed, x, y), 6)) ++count;
        return count;
    };
    EXPECT_GT(changed(Engine::Rect(eyes.x - 80.f, eyes.y - 40.f, 160.f, 80.f)), 200);
    EXPECT_EQ(changed(Engine::Rect(mouth.x - 40.f, mouth.y - 15.f, 80.f, 30.f)), 0);
}

} // namespace
} // namespace Testing
