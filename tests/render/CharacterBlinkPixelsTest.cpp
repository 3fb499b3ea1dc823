#include "render/RenderTest.h"

#include "engine/animation/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/model/TransformSearch.h"
#include "world/AutoBlinker.h"

namespace Testing {
namespace {

class CharacterBlinkPixelsTest : public RenderTest {};

// A character made from its shipped body template blinks of itself: while its eyes are shut the
// pixels at its eyes differ from those with its eyes open a moment later, and its mouth's do not.
TEST_F(CharacterBlinkPixelsTest, ACharactersBlinkShowsOnItsFace) {
    const Engine::Template* body = Engine::Template::Find("WomanCasual");
    ASSERT_NE(body, nullptr);
    Engine::GameObject* character = Engine::Object::Instantiate(*body);
    // The body holds its pose, so that only the blink changes the face.
    character->GetComponent<Engine::Animator>()->speed = 0.f;
    character->AddComponent<Velmora::AutoBlinker>();
    const Engine::Transform* headBone = Engine::TransformSearch::FindDescendant(character->transform(), "mixamorig:Head");
    ASSERT_NE(headBone, nullptr);
    const Engine::Vector3 head = headBone->position();
    auto* eye = Engine::GameObject::Create("Test Camera");
    eye->transform().SetPosition(head + Engine::Vector3(0.f, 0.1f, 0.6f));
    eye->transform().LookAt(head + Engine::Vector3(0.f, 0.1f, 0.f));
    auto& camera = *eye->AddComponent<Engine::Camera>();
    camera.fieldOfView = 30.f;

    // The first blink begins before the first frame and shuts the eyes within a tenth of a second.
    const Engine::PixelImage shut = StepAndCapture(6);
    const Engine::PixelImage open = StepAndCapture(30);
    const Engine::Vector3 eyes = camera.WorldToScreenPoint(head + Engine::Vector3(0.f, 0.1f, 0.1f));
    const Engine::Vector3 mouth = camera.WorldToScreenPoint(head + Engine::Vector3(0.f, 0.035f, 0.1f));
    const auto changed = [&](const Engine::Rect& rect) {
        int count = 0;
        for (int y = static_cast<int>(rect.yMin()); y < static_cast<int>(rect.yMax()); ++y)
            for (int x = static_cast<int>(rect.xMin()); x < static_cast<int>(rect.xMax()); ++x)
                if (!Near(PixelAt(open, x, y), PixelAt(shut, x, y), 6)) ++count;
        return count;
    };
    EXPECT_GT(changed(Engine::Rect(eyes.x - 80.f, eyes.y - 40.f, 160.f, 80.f)), 200);
    EXPECT_EQ(changed(Engine::Rect(mouth.x - 40.f, mouth.y - 15.f, 80.f, 30.f)), 0);
}

} // namespace
} // namespace Testing
