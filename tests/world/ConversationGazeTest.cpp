/*
 * Lets a character talk to the player and checks that its body turns to the player and its head
 * tips up to the player's eyes, then that the head lets go when the talk ends. The fixture stands
 * the avatar three units along x with its eyes at 2.6, and sets up a shipped body as a character.
 * The look-at weight and the angles are read after fixed numbers of frames.
 */
#include "world/ConversationGaze.h"

#include "core/Globals.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/model/TransformSearch.h"
#include "support/EngineTest.h"
#include "world/InteractiveNPC.h"
#include "world/PlayerManager.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

using Engine::GameObject;
using Engine::Vector3;

namespace {

// A character of the shipped body, as the loader makes it, and the player's avatar beside it.
class ConversationGazeTest : public Testing::EngineTest {
protected:
    ConversationGazeTest() {
        auto* player = GameObject::Create("Managers")->AddComponent<Velmora::PlayerManager>();
        player->avatar = GameObject::Create("PlayerMale");
        player->avatar->transform().SetPosition({3.f, 0.f, 0.f});
        eyes = GameObject::Create("AttachToPlayerHead");
        eyes->transform().SetPosition({3.f, 2.6f, 0.f}); // a tall learner: the head tips up
        player->headAttachment = eyes;
        GameObject* body = Engine::Object::Instantiate(*Engine::Template::Find("WomanCasual"));
        animator = body->GetComponent<Engine::Animator>();
        character = body->AddComponent<Velmora::InteractiveNPC>();
        character->npcID = "customer";
        character->RerunSetup();
        head = Engine::TransformSearch::FindDescendant(body->transform(), "mixamorig:Head");
        Step();
    }

    GameObject* eyes = nullptr;
    Engine::Animator* animator = nullptr;
    Velmora::InteractiveNPC* character = nullptr;
    Engine::Transform* head = nullptr;
};

TEST_F(ConversationGazeTest, ATalkTurnsTheCharacterToThePlayerAndItsHeadToTheirEyesUntilItEnds) {
    // The test adds no ConversationGaze itself: it has to come with the character's setup.
    ASSERT_NE(character->GetComponent<Velmora::ConversationGaze>(), nullptr);
    // Taking the body's rotation out leaves the head's own, so the turn of the whole body does not
    // pass for a movement of the head.
    const Engine::Quaternion restingHead = glm::inverse(character->transform().rotation()) * head->rotation();
    character->talk(nullptr);
    // A quarter of a second gives half the weight, so the full weight takes about 30 frames.
    Step(15);
    EXPECT_NEAR(animator->GetLookAtWeight(), 0.5f, 0.05f);
    Step(45);
    EXPECT_LT(glm::distance(character->transform().forward(), Vector3(1.f, 0.f, 0.f)), 0.05f);
    EXPECT_EQ(animator->GetLookAtWeight(), 1.f);
    // The head, measured against the body, tips up toward the eyes above it.
    const Engine::Quaternion lookingHead = glm::inverse(character->transform().rotation()) * head->rotation();
    EXPECT_GT(glm::degrees(glm::angle(glm::inverse(restingHead) * lookingHead)), 10.f);

    character->closeConversation();
    // Past the half second that letting go takes.
    Step(35);
    EXPECT_EQ(animator->GetLookAtWeight(), 0.f);
    // Only the head is released; the body stays turned to the player.
    EXPECT_LT(glm::distance(character->transform().forward(), Vector3(1.f, 0.f, 0.f)), 0.05f);
}

} // namespace
