/*
 * Loads a fixture scene again and again while a persistent object carries the component under
 * test. The components react to the scene manager's sceneLoaded event, so what matters is when
 * they subscribe and what they recorded before the load.
 */
#include "core/MobileHandler.h"
#include "core/ResetOnLoad.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "support/EngineTest.h"

using Engine::GameObject;
using Engine::SceneManager;

namespace {

class SceneLoadSwitches : public Testing::EngineTest {
protected:
    SceneLoadSwitches() {
        SceneManager::RegisterScene("RealTimeLights",
                                    SourcePath("tests/fixtures/scenes/RealTimeLights.xml").string());
    }

    // Without DontDestroyOnLoad the object, and the component on it, would be gone with the old
    // scene before it could react to the new one.
    static GameObject* Persistent(const char* name) {
        auto* object = GameObject::Create(name);
        Engine::Object::DontDestroyOnLoad(object);
        return object;
    }
    // Off is read from Find returning null, which a failed load would give as well; finding "Ward"
    // rules that out.
    static bool LightsOnAfterLoad() {
        EXPECT_TRUE(SceneManager::LoadScene("RealTimeLights"));
        EXPECT_NE(GameObject::Find("Ward"), nullptr) << "the scene was loaded";
        return GameObject::Find("Real Time Lights") != nullptr;
    }
};

TEST_F(SceneLoadSwitches, MobileHandlerSwitchesOffTheRealTimeLightsOfEveryLoadedScene) {
    Persistent("Handler")->AddComponent<Velmora::MobileHandler>();
    EXPECT_FALSE(LightsOnAfterLoad());
    EXPECT_FALSE(LightsOnAfterLoad());
}

// Counts are taken relative to the start, as others may be subscribed too. Enabling, then
// switching the object off and on, must end at one subscription, and destroying the object must
// remove it, or the event would call into a dead component.
TEST_F(SceneLoadSwitches, MobileHandlerSubscribesOnlyWhileEnabled) {
    const std::size_t before = SceneManager::sceneLoaded().Count();
    auto* handler = Persistent("Handler")->AddComponent<Velmora::MobileHandler>();
    handler->SetEnabled(false);
    EXPECT_EQ(SceneManager::sceneLoaded().Count(), before);
    EXPECT_TRUE(LightsOnAfterLoad());

    handler->SetEnabled(true);
    handler->gameObject().SetActive(false);
    handler->gameObject().SetActive(true);
    EXPECT_EQ(SceneManager::sceneLoaded().Count(), before + 1) << "never subscribed twice";

    Engine::Object::DestroyImmediate(&handler->gameObject());
    EXPECT_EQ(SceneManager::sceneLoaded().Count(), before);
    EXPECT_TRUE(LightsOnAfterLoad());
}

TEST_F(SceneLoadSwitches, ResetOnLoadRestoresThePoseRecordedWhenEnabled) {
    auto* object = Persistent("Cart");
    object->transform().localPosition = {1, 2, 3};
    object->transform().localRotation = Engine::QuaternionMath::AngleAxis(30, {0, 1, 0});
    object->transform().localScale = {2, 2, 2};
    // The pose is recorded here, as the component becomes enabled, so it must be set before this
    // line; the changes below are what the load undoes.
    object->AddComponent<Velmora::ResetOnLoad>();

    object->transform().localPosition = {9, 9, 9};
    object->transform().localRotation = Engine::IdentityRotation();
    object->transform().localScale = {1, 1, 1};
    LightsOnAfterLoad();

    // The object has no parent, so its world position and rotation equal the local ones set above.
    EXPECT_EQ(object->transform().position(), Engine::Vector3(1, 2, 3));
    EXPECT_NEAR(Engine::QuaternionMath::Angle(object->transform().rotation(),
                                              Engine::QuaternionMath::AngleAxis(30, {0, 1, 0})),
                0, 1e-3);
    EXPECT_EQ(object->transform().localScale, Engine::Vector3(2, 2, 2));
}

} // namespace
