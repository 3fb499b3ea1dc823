#include "conversation/Speech.h"

#include "conversation/SpeechBubbleController.h"
#include "conversation/SpeechLine.h"
#include "core/UserSettings.h"
#include "core/XmlHelper.h"
#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "scenario/AnimationOverrider.h"
#include "engine/ui/Text.h"
#include "scenario/ResponseFixture.h"

#include <sstream>

using Engine::LogLevel;
using Velmora::Speech;
using Velmora::SpeechBubbleController;
using Velmora::SpeechLine;

namespace {

class SpeechTest : public Testing::ResponseFixture {
protected:
    // A registered character carrying a bubble with a text, as the stored bubble has.
    Testing::JournalCharacter& Speaker(const std::string& id) {
        auto* body = Engine::GameObject::Create(id);
        auto* bubbleObject = Engine::GameObject::Create("Speech Bubble");
        bubbleObject->transform().SetParent(&body->transform());
        bubbleObject->transform().localPosition = Engine::Vector3(0, 2, 0);
        Engine::GameObject::Create("Text")->transform().SetParent(&bubbleObject->transform());
        bubbleObject->transform().Find("Text")->gameObject().AddComponent<Engine::Text>();
        bubbleObject->AddComponent<SpeechBubbleController>();
        auto* character = body->AddComponent<Testing::JournalCharacter>();
        character->id = id;
        character->objectName = "Bob Reyes";
        Velmora::Conversationalist::allConversationalists[id] = character;
        return *character;
    }

    std::shared_ptr<Speech> ReadSpeech(const std::string& xml, const std::string& owner = "") {
        documents.push_back(std::make_unique<pugi::xml_document>());
        EXPECT_TRUE(documents.back()->load_string(xml.c_str()));
        return Speech::LoadFromXml(documents.back()->child("speech"), owner);
    }

    static std::string Written(const Speech& speech) {
        Velmora::Helpers::XmlHelper out;
        std::ostringstream text;
        speech.ToXml(out).print(text, "", pugi::format_raw);
        return text.str();
    }

    static std::string Text(std::size_t units) { return std::string(units, 'x'); }
};

TEST_F(SpeechTest, ReadsAndWritesSpeechesAndTheirLines) {
    Speaker("bob");
    const auto speech = ReadSpeech(R"(<speech npcid="%%npcid%%" delay="1.5">
        <line lookAt="player" isChanged="true" duration="2"><text>Hi</text><clip/></line>
        <line><text>Bye</text></line></speech>)",
                                   "bob");
    EXPECT_EQ(speech->npcid, "bob") << "the owner's id";
    EXPECT_FLOAT_EQ(speech->delay, 1.5f);
    ASSERT_EQ(speech->speechLines.size(), 2u);
    EXPECT_EQ(SpeechLine::allSpeechLines.size(), 2u);
    EXPECT_TRUE(speech->speechLines[0]->animations) << "every line of a known speaker can animate it";
    EXPECT_EQ(
        Written(*speech),
        "<speech npcid=\"bob\" delay=\"1.5\">"
        "<line lookAt=\"player\" isChanged=\"True\" duration=\"2\"><text>Hi</text><clip/><animations/></line>"
        "<line lookAt=\"\" isChanged=\"False\" duration=\"0\"><text>Bye</text><clip/><animations/></line>"
        "</speech>");

    EXPECT_EQ(ReadSpeech(R"(<speech npcid="%%npcid%%"/>)")->npcid, "%%npcid%%")
        << "without an owner it stays";
    EXPECT_FLOAT_EQ(ReadSpeech(R"(<speech npcid="x" delay="soon"/>)")->delay, 0.f);
    ReadSpeech("<speech/>");
    EXPECT_TRUE(Logged("Speech::LoadFromXml::No npcid set in <speech> tag! ", LogLevel::Error));
}

TEST_F(SpeechTest, ClipNamesCarryTheTextHash) {
    SpeechLine line;
    EXPECT_EQ(line.GetHashCode(), 371857150);
    line.text = "abc";
    EXPECT_EQ(line.GetHashCode(), 1099313834);
    EXPECT_EQ(line.SynthesizedClipName(), "IDX_1099313834.mp3");
}

TEST_F(SpeechTest, ALineShowsForItsDurationOrItsRecordingAndReadingTime) {
    SpeechBubbleController& bubble = *Speaker("bob").npcText;
    const auto fourSeconds = Engine::AudioClip::Create("v", 1, 100, std::vector<float>(400, 0.f));
    const struct {
        std::size_t units;
        float duration;
        bool recorded;
        float readSpeed;
        float seconds;
    } cases[] = {
        {0, 0, false, 1, 3.5f}, {100, 0, false, 1, 5.f}, {100, 0, false, 2, 10.f},
        {200, 2, true, 1, 2.f}, {200, 0, true, 1, 7.f},  {200, 0, true, 2, 10.f},
    };
    for (const auto& c : cases) {
        Velmora::UserSettings::readSpeed = c.readSpeed;
        SpeechLine line(Text(c.units));
        line.duration = c.duration;
        if (c.recorded) line.voice = fourSeconds;
        EXPECT_FLOAT_EQ(bubble.GetLineDuration(line), c.seconds) << c.units << " " << c.readSpeed;
    }
}

TEST_F(SpeechTest, TheBubbleShowsEachLineInTurnWithNamesAndClosesAfterTheLast) {
    Testing::JournalCharacter& bob = Speaker("bob");
    SpeechBubbleController& bubble = *bob.npcText;
    Step();
    bob.SetSpeech(
        {std::make_shared<SpeechLine>("I am %%npcname%%."), std::make_shared<SpeechLine>(Text(100))});
    EXPECT_EQ(bubble.ShownText(), "I am Bob Reyes.");
    Step(60 * 3, 1.f / 60.f); // 3 s
    EXPECT_EQ(bubble.ShownText(), "I am Bob Reyes.");
    Step(60, 1.f / 60.f);
    EXPECT_EQ(bubble.ShownText(), Text(100));
    Step(60 * 5, 1.f / 60.f);
    EXPECT_FALSE(bubble.isOpen);

    bob.SetSpeech({std::make_shared<SpeechLine>(""), std::make_shared<SpeechLine>("never")});
    EXPECT_FALSE(bubble.isOpen) << "an empty line closes the bubble";
    Step(60 * 5, 1.f / 60.f);
    EXPECT_EQ(bubble.ShownText(), "");
}

TEST_F(SpeechTest, TheBubbleHidesBeyondItsViewingDistanceAndOnlyAClosedOneChangesItsFit) {
    Testing::JournalCharacter& bob = Speaker("bob");
    SpeechBubbleController& bubble = *bob.npcText;
    auto* eye = Engine::GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->AddComponent<Engine::Camera>();
    eye->transform().SetPosition(Engine::Vector3(0, 2, 6.5f));
    bob.SetSpeech({std::make_shared<SpeechLine>("Over here")});
    bubble.SetInteracting(true);
    EXPECT_FALSE(bubble.shrinkToFit) << "an open bubble ignores it";
    Step();
    EXPECT_FALSE(bubble.textRenderer->enabled()) << "6.5 m away";
    EXPECT_TRUE(bubble.isOpen);
    eye->transform().SetPosition(Engine::Vector3(0, 2, 3));
    Step();
    EXPECT_TRUE(bubble.textRenderer->enabled());
}

TEST_F(SpeechTest, AResponseSpeaksThroughItsCharacterAfterTheDelay) {
    Testing::JournalCharacter& bob = Speaker("bob");
    Velmora::Response& response =
        Read(R"(<response><speech npcid="bob" delay="1"><line><text>Take it with food.</text></line></speech>
            <speech npcid="ghost"><line><text>Boo</text></line></speech></response>)");
    response.Fire("asked");
    EXPECT_TRUE(Logged("with npcid [ghost]. NPC hasn't spawned!", LogLevel::Error));
    EXPECT_EQ(bob.npcText->ShownText(), "");
    Step(70, 1.f / 60.f);
    EXPECT_EQ(bob.npcText->ShownText(), "Take it with food.");
}

} // namespace
