/*
 * Follows speech from XML to sound: reading speeches, how long a line shows, the bubble going
 * through its lines, a response speaking after its delay, and the recording of voice lines. Time
 * moves only through Step, so frame counts stand for seconds. SpeechAudioTest builds on
 * SpeechTest, puts in a voice service that holds its requests until the test answers, and works
 * with real files below dataDir. There a line first asks for audio, and Answer then settles that
 * one request.
 */
#include "conversation/Speech.h"

#include "conversation/SpeechBubbleController.h"
#include "conversation/SpeechLine.h"
#include "core/UserSettings.h"
#include "core/XmlHelper.h"
#include "engine/speech/Base64.h"
#include "engine/speech/SpeechSynthesizer.h"
#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "scenario/AnimationOverrider.h"
#include "engine/ui/Text.h"
#include "scenario/ResponseFixture.h"
#include "scenario/ScenarioManager.h"
#include "world/GoogleSpeechDownloader.h"
#include "world/VoiceServices.h"

#include <filesystem>
#include <fstream>
#include <memory>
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
        // The bubble and its text are in place before the character component is added below. Keep
        // this order: tests use npcText as soon as this method returns, without a step in between.
        bubbleObject->transform().SetParent(&body->transform());
        // Two metres up; the viewing distance test puts its camera at the same height so that only
        // the distance along z counts.
        bubbleObject->transform().localPosition = Engine::Vector3(0, 2, 0);
        Engine::GameObject::Create("Text")->transform().SetParent(&bubbleObject->transform());
        bubbleObject->transform().Find("Text")->gameObject().AddComponent<Engine::Text>();
        bubbleObject->AddComponent<SpeechBubbleController>();
        auto* character = body->AddComponent<Testing::JournalCharacter>();
        character->id = id;
        // This name, not the id, replaces %%npcname%% in a line.
        character->objectName = "Bob Reyes";
        Velmora::Conversationalist::allConversationalists[id] = character;
        return *character;
    }

    // The owner stands in for %%npcid%% in the element; when it is empty, the placeholder is left
    // as it is.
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
    // Reading also enters each line in a list shared by all speeches.
    EXPECT_EQ(SpeechLine::allSpeechLines.size(), 2u);
    EXPECT_TRUE(speech->speechLines[0]->animations) << "every line of a known speaker can animate it";
    // Attributes and elements that were left out are written with their defaults, so the second
    // line comes out as complete as the first.
    EXPECT_EQ(
        Written(*speech),
        "<speech npcid=\"bob\" delay=\"1.5\">"
        "<line lookAt=\"player\" isChanged=\"True\" duration=\"2\"><text>Hi</text><clip/><animations/></line>"
        "<line lookAt=\"\" isChanged=\"False\" duration=\"0\"><text>Bye</text><clip/><animations/></line>"
        "</speech>");

    EXPECT_EQ(ReadSpeech(R"(<speech npcid="%%npcid%%"/>)")->npcid, "%%npcid%%")
        << "without an owner it stays";
    // A delay that is no number reads as 0.
    EXPECT_FLOAT_EQ(ReadSpeech(R"(<speech npcid="x" delay="soon"/>)")->delay, 0.f);
    ReadSpeech("<speech/>");
    EXPECT_TRUE(Logged("Speech::LoadFromXml::No npcid set in <speech> tag! ", LogLevel::Error));
}

TEST_F(SpeechTest, ClipNamesCarryTheTextHash) {
    SpeechLine line;
    EXPECT_EQ(line.GetHashCode(), 371857150);
    line.text = "abc";
    // Clip names are built from this number, so a different hash would no longer lead to
    // recordings made under the earlier names.
    EXPECT_EQ(line.GetHashCode(), 1099313834);
    EXPECT_EQ(line.SynthesizedClipName(), "IDX_1099313834.mp3");
}

TEST_F(SpeechTest, ALineShowsForItsDurationOrItsRecordingAndReadingTime) {
    SpeechBubbleController& bubble = *Speaker("bob").npcText;
    // 400 samples on one channel at 100 per second last 4 s.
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
    // A set duration of 2 s wins over both recording and text. Unrecorded, 100 units take 5 s, or
    // 10 s at read speed 2. With the recording, 200 units add 3 s to its 4 s, or 6 s at read speed
    // 2: the setting stretches the reading part and not the recording.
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
    // The first line lasts at least 3.5 s, so it is still there after 3 s and gone after 4 s.
    Step(60 * 3, 1.f / 60.f); // 3 s
    EXPECT_EQ(bubble.ShownText(), "I am Bob Reyes.");
    Step(60, 1.f / 60.f);
    EXPECT_EQ(bubble.ShownText(), Text(100));
    // The second line takes 5 s and began before this point, so 5 s more are enough to run past
    // its end.
    Step(60 * 5, 1.f / 60.f);
    EXPECT_FALSE(bubble.isOpen);

    // The empty line ends the whole speech: the line after it does not appear even 5 s later.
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
    // Level with the bubble, so the distance is exactly the 6.5 m along z.
    eye->transform().SetPosition(Engine::Vector3(0, 2, 6.5f));
    bob.SetSpeech({std::make_shared<SpeechLine>("Over here")});
    bubble.SetInteracting(true);
    EXPECT_FALSE(bubble.shrinkToFit) << "an open bubble ignores it";
    Step();
    // Only the drawing is switched off. The bubble stays open, so the text is back as soon as the
    // camera is near, without a new call to SetSpeech.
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
    // The speaker that is not there is logged at once and does not keep bob's speech from being
    // spoken.
    response.Fire("asked");
    EXPECT_TRUE(Logged("with npcid [ghost]. NPC hasn't spawned!", LogLevel::Error));
    EXPECT_EQ(bob.npcText->ShownText(), "");
    // 70 frames are about 1.17 s, just past the delay of 1 s.
    Step(70, 1.f / 60.f);
    EXPECT_EQ(bob.npcText->ShownText(), "Take it with food.");
}

} // namespace

namespace {

// A speech service that answers when the test says so.
class ScriptedVoice : public Engine::SpeechSynthesizer {
public:
    explicit ScriptedVoice(std::vector<Answer>& pending) : pending(pending) {}
    std::string_view name() const override { return "scripted voice"; }
    // Keeps the callback instead of calling it, so a test can look at files and lines while the
    // request is still open. The request's content plays no part.
    void Synthesize(const Engine::SpeechRequest&, Answer answer) override { pending.push_back(std::move(answer)); }
    // Belongs to the fixture, which must keep it alive for as long as this service is in use.
    std::vector<Answer>& pending;
};

class SpeechAudioTest : public SpeechTest {
protected:
    // The members are initialised before this body runs, so pending and audio can be used here
    // although they are declared further down.
    SpeechAudioTest() {
        Velmora::VoiceServices::Use(std::make_unique<ScriptedVoice>(pending));
        Velmora::Globals::scenarioManager = scenario->gameObject().AddComponent<Velmora::ScenarioManager>();
        // This must name the parent of the audio folder below, since recordings are looked for and
        // written in its Audio folder.
        scenario->fullDirectory = dataDir / "Voiced_en_au";
        std::filesystem::create_directories(audio);
        for (const char* clip : {"old.mp3", "shared.mp3"}) std::ofstream(audio / clip) << "old recording";
        Speaker("bob").gcVoice.ssmlGender = Velmora::VoiceSettings::SsmlVoiceGender::Female;
    }
    // Takes the scripted service out of use while pending, to which it holds a reference, still
    // exists: members are destroyed only after this body.
    ~SpeechAudioTest() override { Velmora::VoiceServices::Use(std::unique_ptr<Engine::SpeechSynthesizer>()); }

    // Answers the one request the service holds.
    void Answer(const std::string& audioBytes, const std::string& error) {
        // Gives the queue a step to hand its request to the service; the step at the end lets the
        // result take effect.
        Step();
        ASSERT_EQ(pending.size(), 1u);
        // Moved out and the list emptied before the call, so a request sent from within the answer
        // would not be wiped out.
        const auto answer = std::move(pending.front());
        pending.clear();
        // Audio arrives as Base64 text. A failure carries an empty text together with its message.
        answer(error.empty() ? Engine::Base64::Encode(audioBytes) : "", error);
        Step();
    }

    std::vector<Engine::SpeechSynthesizer::Answer> pending;
    const std::filesystem::path audio = dataDir / "Voiced_en_au" / "Audio";
};

TEST_F(SpeechAudioTest, ANewRecordingReplacesTheOldOnlyOnceWrittenAndAFailureChangesNothing) {
    const auto speech = ReadSpeech(R"(<speech npcid="bob">
        <line isChanged="True"><text>Hi</text><clip>old.mp3</clip></line>
        <line isChanged="True"><text>Bye</text><clip>shared.mp3</clip></line>
        <line isChanged="True"><text>Later</text><clip>shared.mp3</clip></line>
        <line><text>Away</text><clip>../outside.mp3</clip></line></speech>)",
                                   "bob");
    SpeechLine& hi = *speech->speechLines[0];
    SpeechLine& bye = *speech->speechLines[1];
    SpeechLine& later = *speech->speechLines[2];
    EXPECT_EQ(speech->speechLines[3]->clip, "") << "a clip is a plain name inside the Audio folder";

    hi.GenerateAudio();
    Step();
    EXPECT_TRUE(std::filesystem::exists(audio / "old.mp3")) << "kept until the new recording is written";
    Answer("ID3 new", "");
    // The clip takes its name from the hash of the text, and only after this change is the old
    // file gone.
    EXPECT_EQ(hi.clip, hi.SynthesizedClipName());
    EXPECT_FALSE(hi.isChanged);
    EXPECT_TRUE(std::filesystem::exists(audio / hi.clip));
    EXPECT_FALSE(std::filesystem::exists(audio / "old.mp3"));

    // The same text again gives the same name: the file just written stays.
    hi.isChanged = true;
    // Here the clip being replaced and the new one have the same name, so deleting the old file
    // after writing would remove the new recording.
    hi.GenerateAudio();
    Answer("ID3 newer", "");
    EXPECT_TRUE(std::filesystem::exists(audio / hi.clip));

    bye.GenerateAudio();
    Answer("", "the voice is hoarse");
    // The old clip stays in use and the line still counts as changed, so its audio can be asked
    // for again.
    EXPECT_EQ(bye.clip, "shared.mp3");
    EXPECT_TRUE(bye.isChanged);
    EXPECT_TRUE(logs.Contains("Displaying Error Message Failed to download voice line [the voice is hoarse]. \n[Bye]"));
    EXPECT_EQ(Velmora::GoogleSpeechDownloader::requestsActive, 0) << "the queue moves on";

    later.GenerateAudio();
    Answer("ID3 later", "");
    EXPECT_EQ(later.clip, later.SynthesizedClipName());
    // This relies on the failure above: it left bye on shared.mp3, so replacing the clip of later
    // must not delete the file.
    EXPECT_TRUE(std::filesystem::exists(audio / "shared.mp3")) << "another line still plays it";
}

} // namespace
