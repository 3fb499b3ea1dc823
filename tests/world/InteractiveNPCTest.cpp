/*
 * Checks how a character finds its head, attaches its voice and speech bubble there, and coughs.
 * The search runs in the set-up and needs the character's id, so a body gets its component, then
 * the id, then the set-up again. Its result is two references: headTarget, the bone that was
 * found, and head, the transform from which the character speaks, which is moved to keep up with
 * the bone. Later tests step the world to watch the head follow and to catch the cough that is
 * played.
 */
#include "world/InteractiveNPC.h"
#include "world/LipSync.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "support/EngineTest.h"
#include "support/RecordingAudioOutput.h"

#include <map>
#include <memory>
#include <string>

using Engine::GameObject;
using Velmora::InteractiveNPC;

namespace {

class InteractiveNPCTest : public Testing::EngineTest {
protected:
    // What the loader does: the component, then the id, then the set-up again.
    InteractiveNPC* Embody(GameObject& body, const std::string& npcID = "customer") {
        auto* character = body.AddComponent<InteractiveNPC>();
        character->npcID = npcID;
        character->RerunSetup();
        return character;
    }

    // Creates one child per name in the path, each 0.3 above its parent, and returns the last. For
    // "A/B" the first pass cuts at 1 and makes A; in the second, find returns npos, which min
    // turns into the length 3, so B is made and start becomes 4, ending the loop.
    static Engine::Transform* MakePath(GameObject& root, const std::string& path) {
        Engine::Transform* at = &root.transform();
        std::size_t start = 0;
        while (start <= path.size()) {
            const std::size_t slash = std::min(path.find('/', start), path.size());
            at = &GameObject::Create(path.substr(start, slash - start), at)->transform();
            at->localPosition = Engine::Vector3(0, 0.3f, 0);
            start = slash + 1;
        }
        return at;
    }
};

TEST_F(InteractiveNPCTest, BodyPartsWaitForTheIdAndTheHeadFollowsTheSkeleton) {
    GameObject* body = Engine::Object::Instantiate(*Engine::Template::Find("WomanCasual"));
    auto* character = body->AddComponent<InteractiveNPC>();
    // Adding the component already runs a set-up, but without an id it leaves the head unset.
    EXPECT_FALSE(character->head);

    character->npcID = "customer";
    character->RerunSetup();
    const Engine::Transform* bone = body->transform().Find(
        "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/mixamorig:Head");
    ASSERT_NE(bone, nullptr);
    // headTarget is the bone itself, while head is a separate object under the body's root, placed
    // at the bone's position. The animated skeleton therefore does not carry the head along.
    EXPECT_EQ(character->headTarget.Get(), bone);
    ASSERT_TRUE(character->head);
    EXPECT_EQ(character->head->gameObject().name, "FakeHead");
    EXPECT_EQ(character->head->parent(), &body->transform());
    EXPECT_EQ(character->head->position(), bone->position());
}

TEST_F(InteractiveNPCTest, ArmatureSkeletonIsFoundByItsOwnPath) {
    GameObject* body = GameObject::Create("Body");
    // Together with the 0.3 per bone this puts the head well away from the origin, so the position
    // check cannot pass just because everything lies at zero.
    body->transform().localPosition = Engine::Vector3(2, 0, 0);
    const Engine::Transform* bone =
        MakePath(*body, "Armature/mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/"
                        "mixamorig:Neck/mixamorig:Head");
    InteractiveNPC* character = Embody(*body);
    EXPECT_EQ(character->headTarget.Get(), bone);
    EXPECT_EQ(character->head->position(), bone->position());
}

TEST_F(InteractiveNPCTest, BodyWithoutHeadBoneSpeaksFromItsRoot) {
    GameObject* body = GameObject::Create("Body");
    // A child called "Head" directly under the root becomes the target, but it is no skeleton
    // bone, so the body's root serves as the head.
    GameObject* headChild = GameObject::Create("Head", &body->transform());
    InteractiveNPC* character = Embody(*body);
    EXPECT_EQ(character->headTarget.Get(), &headChild->transform());
    EXPECT_EQ(character->head.Get(), &body->transform());
    // Logged once although the set-up ran twice, because the first run had no id yet.
    EXPECT_EQ(logs.Count("InteractiveNPC::FindHead:: Assumed the root as head for Body."), 1);
}

TEST_F(InteractiveNPCTest, NarratorHasNoHead) {
    auto* narrator = GameObject::Create("Narrator")->AddComponent<InteractiveNPC>();
    narrator->objectName = "NARRATOR";
    narrator->npcID = "narrator";
    narrator->RerunSetup();
    // The narrator gets no root as a substitute: the head stays empty and a warning is logged.
    EXPECT_FALSE(narrator->head);
    EXPECT_TRUE(logs.Contains("InteractiveNPC::Awake:: No head transform found for Narrator.",
                              Engine::LogLevel::Warning));
}

TEST_F(InteractiveNPCTest, TheVoiceAndBubbleSitOnTheHeadWhichKeepsUpWithItsBone) {
    GameObject* body = Engine::Object::Instantiate(*Engine::Template::Find("WomanCasual"));
    // The body holds still, so that only the test moves its head bone.
    body->GetComponent<Engine::Animator>()->SetEnabled(false);
    InteractiveNPC* character = Embody(*body);
    ASSERT_TRUE(character->head);
    ASSERT_TRUE(character->voiceSource);
    // The voice sits on the head's own object, so sound comes from where the head is. The lip sync
    // must read this same source, or the lips would not match the speech.
    EXPECT_EQ(&character->voiceSource->gameObject(), &character->head->gameObject());
    EXPECT_FALSE(character->voiceSource->loop);
    ASSERT_TRUE(character->speechBubbleObject) << "made from the stored bubble";
    EXPECT_EQ(character->speechBubbleObject->transform().parent(), character->head.Get());
    ASSERT_TRUE(character->lipSyncComponent) << "the body template brings its lip sync";
    EXPECT_EQ(character->lipSyncComponent->audioSource.Get(), character->voiceSource.Get());
    EXPECT_FALSE(character->lipSyncComponent->externalAnalysis);

    Engine::Transform* bone = character->headTarget.Get();
    // A drop of 0.05 leaves the head where it was. The next one widens the gap to 0.65, and the
    // head then moves exactly onto the bone.
    bone->SetPosition(bone->position() - Engine::Vector3(0, 0.05f, 0));
    Step();
    EXPECT_NE(character->head->position(), bone->position()) << "a small drop is not followed";
    bone->SetPosition(bone->position() - Engine::Vector3(0, 0.6f, 0)); // sitting down
    Step();
    EXPECT_EQ(character->head->position(), bone->position());
}

// A shipped body coughs aloud: the cough routine's trigger takes its animator into the cough, which
// plays the cough that fits the character from its head.
TEST_F(InteractiveNPCTest, AShippedBodyCoughsAloudAsItsCoughRoutineSays) {
    // The recording output refers to this map, so the map is declared first and the output is
    // replaced before the test returns.
    std::map<std::uint64_t, Engine::AudioVoice> voices;
    Engine::AudioDevice::Use(std::make_unique<Testing::RecordingOutput>(voices));
    GameObject::Create("Ears")->AddComponent<Engine::AudioListener>();
    GameObject* body = Engine::Object::Instantiate(*Engine::Template::Find("WomanCasual"));
    InteractiveNPC* character = Embody(*body);
    character->SetCoughing(5.f, true, 0.8f);
    bool coughed = false;
    // Allows up to 30 frames, half a second at 60 per second, and stops at the first frame in
    // which the cough is heard. A voice may have no clip, hence the check before its name is read.
    for (int frame = 0; frame < 30 && !coughed; ++frame) {
        Step(1, 1.f / 60.f);
        for (const auto& [id, voice] : voices) coughed = coughed || (voice.clip && voice.clip->name() == "female-severe-wet-cough");
    }
    EXPECT_TRUE(coughed);
    Engine::AudioDevice::UseNullOutput(); // before the recorded voices go
}

TEST_F(InteractiveNPCTest, StoppingACoughEndsItsRoutine) {
    InteractiveNPC* character = Embody(*GameObject::Create("Body"));
    character->SetCoughing(2.f, true, 0.5f);
    // A second call with other values does not end the coughing; only StopCoughing below does. The
    // bare body shows that the state needs no animator.
    character->SetCoughing(1.f, false, 0.5f);
    EXPECT_TRUE(character->IsCoughing());
    character->StopCoughing();
    EXPECT_FALSE(character->IsCoughing());
}

} // namespace
