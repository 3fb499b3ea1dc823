/*
 * Checks what happens when a character or the player is shot or punched: death, score, announced
 * events and the end of the scenario. Body attaches the component to a character, the tests call
 * Shot or Punched, and Step lets delayed results such as fleeing arrive. If the scenario handles
 * the shot event itself, that handler takes the place of the default death and loss of points.
 */
#include "world/AttackableEntity.h"

#include "conversation/Speech.h"
#include "conversation/SpeechLine.h"
#include "core/UserSettings.h"
#include "scenario/ResponseFixture.h"
#include "world/PlayerManager.h"

using Engine::LogLevel;
using Velmora::AttackableEntity;

namespace {

class AttackableEntityTest : public Testing::ResponseFixture {
protected:
    AttackableEntity& Body(const std::string& id) {
        Testing::JournalCharacter& character = Character(id, true, true);
        character.objectName = "Bob Reyes";
        auto* body = character.gameObject().AddComponent<AttackableEntity>();
        // The character and its body refer to each other, and both links are set by hand here. The
        // player's avatar in the last test has neither.
        body->SetNpc(&character);
        character.attackableEntity = body;
        return *body;
    }

    int Total() const {
        int total = 0;
        // Costs are stored as negative scores, so one penalty of 5 gives a total of -5.
        for (const auto& [key, event] : scenario->scoreEvents)
            total += event.score->score;
        return total;
    }

    static bool Announced(const std::string& id) { return Velmora::Scenario::usedEvents.contains(id); }

    bool Ended() const { return logs.Contains("Event fired: scenario.ended"); }
};

TEST_F(AttackableEntityTest, AnUnscriptedShotKillsCostsFiveAndEndsTheScenarioOnce) {
    AttackableEntity& bob = Body("bob");
    bob.Shot(nullptr);
    EXPECT_TRUE(bob.dead);
    EXPECT_TRUE(Announced("bob.shot"));
    EXPECT_EQ(Total(), -5);
    bob.Shot(nullptr);
    EXPECT_EQ(Total(), -5) << "a dead body ignores further shots";
    Step(60, 0.1f);
    EXPECT_TRUE(Ended());
}

TEST_F(AttackableEntityTest, AScriptedShotOnlyFiresItsEventAndAPacifistIsNotKilled) {
    AttackableEntity& bob = Body("bob");
    // Journalling the event gives it a handler, which makes the shot a scripted one. As the body
    // stays alive, the second shot fires the event again.
    JournalEvent("bob.shot");
    bob.Shot(nullptr);
    bob.Shot(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"bob.shot", "bob.shot"}));
    EXPECT_FALSE(bob.dead);
    EXPECT_EQ(Total(), 0);

    AttackableEntity& ann = Body("ann");
    ann.pacifist = true;
    ann.Shot(nullptr);
    EXPECT_FALSE(ann.dead);
    EXPECT_EQ(Total(), 0);
}

TEST_F(AttackableEntityTest, APunchedPacifistStillCostsPointsWhenItFleesAndTheScenarioEnds) {
    AttackableEntity& bob = Body("bob");
    bob.pacifist = true;
    bob.Punched();
    EXPECT_EQ(Total(), 0) << "no points for the punch itself";
    // Fleeing is delayed: it has happened 1 s after the punch, and the scenario has ended by 4 s.
    Step(10, 0.1f);
    EXPECT_TRUE(Announced("bob.fled"));
    EXPECT_EQ(Total(), -3);
    Step(30, 0.1f);
    EXPECT_TRUE(Ended());
}

TEST_F(AttackableEntityTest, ADeadCharacterSaysNothingAndIgnoresPunches) {
    AttackableEntity& bob = Body("bob");
    // Set directly and not through Shot, so the total stays free of the cost of a killing.
    bob.dead = true;
    bob.Punched();
    Step(10, 0.1f);
    EXPECT_EQ(Total(), 0);
    EXPECT_FALSE(Announced("bob.fled"));
    // A scripted shot is looked up under the id the event bus fires, whatever the id's case.
    AttackableEntity& ann = Body("Ann");
    // The character is "Ann" but the handler is for "ann.shot". A lookup with the id as written
    // would miss it, and Ann would die and cost 5 points.
    JournalEvent("ann.shot");
    ann.Shot(nullptr);
    EXPECT_FALSE(ann.dead);
    EXPECT_EQ(Total(), 0);

    auto speech = std::make_shared<Velmora::Speech>();
    speech->npcid = "bob";
    speech->speechLines.push_back(std::make_shared<Velmora::SpeechLine>("Hello"));
    bob.npc->StartCoroutine(bob.npc->FireSpeech(speech));
    EXPECT_TRUE(Logged("Conversationalist::FireSpeech::Tried to talk while dead?", LogLevel::Info));
}

TEST_F(AttackableEntityTest, TheShotPlayerIsKnockedOutAndGetsTheHeadBobBack) {
    auto* avatar = Engine::GameObject::Create("PlayerAvatar")->AddComponent<AttackableEntity>();
    // Starts as false so that both changes can be seen: the shot forces it to true, and 2 s later
    // the earlier value is back.
    Velmora::UserSettings::headBob = false;
    avatar->Shot(nullptr);
    EXPECT_TRUE(Announced("player.shot"));
    EXPECT_TRUE(avatar->dead);
    EXPECT_EQ(Total(), -5);
    EXPECT_TRUE(Velmora::UserSettings::headBob);
    Step(20, 0.1f);
    EXPECT_FALSE(Velmora::UserSettings::headBob) << "restored after the knock-out";
}

} // namespace
