/*
 * Steps two objects in 0.2 s frames to pin down when one goes: the check looks at the lifetime
 * left as a frame begins, so the frame that uses it up still passes.
 */
#include "core/TimedDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "support/EngineTest.h"

using Engine::GameObject;
using Engine::Ref;

namespace {

class TimedDestroyTest : public Testing::EngineTest {
protected:
    Ref<GameObject> Doomed(float lifetime) {
        auto* object = GameObject::Create("Doomed");
        object->AddComponent<Velmora::TimedDestroy>()->lifetime = lifetime;
        return Ref<GameObject>(object);
    }
};

TEST_F(TimedDestroyTest, GoesOnTheFirstFrameThatBeginsBelowZero) {
    Ref<GameObject> zero = Doomed(0.f);
    Ref<GameObject> half = Doomed(0.5f);
    Step(1, 0.2f);
    EXPECT_TRUE(zero) << "a lifetime of 0 survives one frame";
    Step(1, 0.2f);
    EXPECT_FALSE(zero);
    Step(1, 0.2f);
    EXPECT_TRUE(half) << "0.1 left at the start of the third frame";
    // This frame begins at 0.5 - 3 * 0.2 = -0.1, the first time below zero.
    Step(1, 0.2f);
    EXPECT_FALSE(half);
}

} // namespace
