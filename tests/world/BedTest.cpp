/*
 * Works a motorised bed through its menu and checks the position of the head end, the value handed
 * to the Animator, the session log and the germs on the player's hands. Verbs, Offers and Use ask
 * the bed for its options afresh at each call, because what it offers depends on its present
 * state. A move runs over many frames, so the tests step between using a verb and looking at the
 * bed.
 */
#include "core/SessionActions.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"
#include "world/InteractiveBed.h"
#include "world/PlayerManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Engine;
using Velmora::InteractiveBed;
using ::testing::ElementsAre;

namespace {

// A motorised bed with the shipped frame controller, and the session log recorded.
class BedTest : public Testing::EngineTest {
protected:
    BedTest() {
        // Records each action as "action:value", so order and number can be compared in one go.
        Velmora::SessionActions::SetSink(
            [this](const std::string& action, const std::string& value) { actions.push_back(action + ":" + value); });
        bed = GameObject::Create("Bed")->AddComponent<InteractiveBed>();
        bed->objectName = "bed 1";
        frame = bed->gameObject().AddComponent<Animator>();
        frame->SetControllerName("HospitalBed");
        bed->bedAnimator = frame;
    }
    // Takes the world down while `actions` still exists. Members of this class are gone before the
    // base destructor runs, and anything logged after that would be written into a destroyed
    // vector.
    ~BedTest() override { world.reset(); }

    std::vector<std::string> Verbs(bool fetchAll = false) {
        std::vector<std::string> names;
        for (const auto& [name, handler] : bed->getMenuOptions(fetchAll)) names.push_back(name);
        return names;
    }
    std::string Use(const std::string& verb) {
        for (const auto& [name, handler] : bed->getMenuOptions(false))
            if (name == verb) return handler(nullptr);
        // ASSERT macros cannot be used in a function that returns a value; this marks the test as
        // failed and lets it go on.
        ADD_FAILURE() << "no \"" << verb << "\" offered";
        return "";
    }
    bool Offers(const std::string& verb) {
        const std::vector<std::string> names = Verbs();
        return std::find(names.begin(), names.end(), verb) != names.end();
    }

    InteractiveBed* bed = nullptr;
    Animator* frame = nullptr;
    std::vector<std::string> actions;
};

TEST_F(BedTest, RaisingAndLoweringMoveTheHeadEndOverOneAndAHalfSeconds) {
    // Neither flat nor half up, so that a raise continuing from here could be told from one
    // starting at 0.
    bed->raisedPercent = 0.1f;
    Step();
    EXPECT_TRUE(Offers("raise bed"));
    EXPECT_FALSE(Offers("lower bed"));
    EXPECT_EQ(Use("raise bed"), "");
    Step();
    EXPECT_LT(bed->raisedPercent, 0.05f) << "a raise starts from flat";
    // With the Step above this makes 45 frames of 1/60 s, half of the 1.5 s.
    Step(44); // 0.75 s in
    EXPECT_NEAR(bed->raisedPercent, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(frame->GetFloat("raised"), bed->raisedPercent);
    EXPECT_FALSE(Offers("raise bed")) << "neither while the head end moves";
    EXPECT_FALSE(Offers("lower bed"));
    // 91 frames in all, one more than the 90 of a full move, so rounding cannot leave it just
    // short of the end.
    Step(46);
    EXPECT_FLOAT_EQ(bed->raisedPercent, 1.f) << "a finished raise ends fully up";
    EXPECT_FLOAT_EQ(frame->GetFloat("raised"), 1.f);
    EXPECT_TRUE(Offers("lower bed"));
    EXPECT_FALSE(Offers("raise bed"));

    Use("lower bed");
    Step(45);
    EXPECT_NEAR(bed->raisedPercent, 0.5f, 0.02f);
    Step(46);
    EXPECT_FLOAT_EQ(bed->raisedPercent, 0.f);
    EXPECT_TRUE(Offers("raise bed"));
    EXPECT_THAT(actions, ElementsAre("raised bed:bed 1", "lowered bed:bed 1"));
}

TEST_F(BedTest, ThePlayerWorkingTheBedGetsDirtierHandsButACharacterDoesNot) {
    auto* player = GameObject::Create("Managers")->AddComponent<Velmora::PlayerManager>();
    player->avatar = GameObject::Create("Player");
    player->SetHandGerms(0.f);
    Step();
    // The entity set here decides whose hands get dirty; the handler itself is called with
    // nullptr.
    bed->interactingEntity = GameObject::Create("Nurse");
    Use("raise bed");
    EXPECT_FLOAT_EQ(player->GetHandGerms(), 0.f);
    // Longer than the 90 frames of the raise: while the bed moves, "lower bed" is not offered.
    Step(100);
    bed->interactingEntity = player->avatar;
    Use("lower bed");
    EXPECT_FLOAT_EQ(player->GetHandGerms(), 0.5f);
}

TEST_F(BedTest, AResetPutsTheHeadEndBackAtOnceAndCancelsTheMove) {
    bed->raisedPercent = 0.1f;
    Step();
    EXPECT_FLOAT_EQ(bed->startRaisedPercent, 0.1f) << "taken before the first frame";
    Use("raise bed");
    // Half a second, a third of the way up.
    Step(30);
    bed->ResetState();
    EXPECT_FLOAT_EQ(bed->raisedPercent, 0.1f);
    EXPECT_FLOAT_EQ(frame->GetFloat("raised"), 0.1f);
    Step(30);
    EXPECT_FLOAT_EQ(bed->raisedPercent, 0.1f) << "the raise no longer runs";
}

TEST_F(BedTest, ABedOffersSitThenLieThenItsMotorsWhenItHasThem) {
    bed->mountPoint = &bed->transform();
    bed->lieMountPoint = &bed->transform();
    bed->raisedPercent = 0.5f;
    Step();
    const std::vector<std::string> all = Verbs(true);
    // Guards the end() - 4 below, which would be out of range on a shorter list.
    ASSERT_GE(all.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(all.end() - 4, all.end()),
                ElementsAre("sit", "lie", "lower bed", "raise bed"));
    EXPECT_THAT(Verbs(), ElementsAre("highlight", "sit", "lie")) << "at half raise neither motor verb";

    bed->bedAnimator = nullptr;
    bed->lieMountPoint = nullptr;
    bed->mountPoint = nullptr;
    // Flat, where a bed with a motor would offer "raise bed"; its absence is then due to the
    // missing Animator.
    bed->raisedPercent = 0.f;
    EXPECT_THAT(Verbs(), ElementsAre("highlight")) << "no points and no motor, nothing to do";
    const std::vector<std::string> listed = Verbs(true);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "raise bed"), 0) << "the motor verbs need a motor";
}

} // namespace
