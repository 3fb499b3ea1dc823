/*
 * Drives the speech downloader and the translation buffer through their request queues, with local
 * engines and with a fake cloud service. A request runs as a coroutine on an owner Behaviour,
 * waits for a free slot, and ends in a callback that must call RequestCompleted to move the counts
 * on. The counts and the progress task are static, so requests from any owner share them. Tests
 * step the world until the answers arrive, since replies come asynchronously.
 */
#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/speech/Base64.h"
#include "engine/speech/CloudSpeechClient.h"
#include "engine/speech/CloudTranslator.h"
#include "scenario/Scenario.h"
#include "support/EngineTest.h"
#include "support/FakeCloudService.h"
#include "world/GoogleSpeechDownloader.h"
#include "world/GoogleTranslateBuffer.h"
#include "world/VoiceServices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

using namespace Velmora;

namespace {

class VoiceSynthesisTest : public Testing::EngineTest {
protected:
    // Creates a new object on each call, so tests keep the reference and start their coroutines on
    // that one owner.
    Engine::Behaviour& Owner() { return *Engine::GameObject::Create("Manager")->AddComponent<Engine::Behaviour>(); }

    static VoiceSettings Voice() {
        VoiceSettings voice;
        voice.languageCodes = {"en-AU"};
        voice.name = "en-AU-Standard-C";
        voice.ssmlGender = VoiceSettings::SsmlVoiceGender::Female;
        return voice;
    }

    struct Outcome {
        std::string audio;
        std::string error;
        // Counts successes and failures together, so a request answered twice shows up as 2.
        int answers = 0;
    };
    // The callbacks hold outcome by reference, so it has to outlive the coroutine. Both report
    // completion, because a failed request occupies its slot just as a successful one does.
    void Synthesize(Engine::Behaviour& owner, const std::string& text, Outcome& outcome) {
        owner.StartCoroutine(GoogleSpeechDownloader::MakeRequest(
            Voice(), text,
            [&outcome](const std::string& audio) {
                outcome.audio = audio;
                ++outcome.answers;
                GoogleSpeechDownloader::RequestCompleted();
            },
            [&outcome](const std::string& error) {
                outcome.error = error;
                ++outcome.answers;
                GoogleSpeechDownloader::RequestCompleted();
            }));
    }
};

TEST_F(VoiceSynthesisTest, LocalVoicesGoOneAtATimeAndAreWrittenAsMp3Files) {
    Engine::Behaviour& owner = Owner();
    Outcome first, second, third;
    Synthesize(owner, "Hello.", first);
    Synthesize(owner, "How are you feeling?", second);
    Synthesize(owner, "Take this twice a day.", third);
    EXPECT_EQ(GoogleSpeechDownloader::totalRequestsQueued, 3);
    EXPECT_EQ(GoogleSpeechDownloader::requestsActive, 1);
    ASSERT_TRUE(GoogleSpeechDownloader::synthesizeTask);
    // The downloader lets go of its task once all requests are answered; this copy keeps it
    // readable for the isComplete check afterwards.
    const auto task = GoogleSpeechDownloader::synthesizeTask;

    ASSERT_TRUE(StepUntilDone([&] { return first.answers == 1; }));
    EXPECT_EQ(second.answers, 0);
    // One of three queued requests is answered, so progress stands at 1/3 while the second is
    // still unanswered.
    EXPECT_NEAR(task->progress, 1.f / 3.f, 1e-4f);
    ASSERT_TRUE(StepUntilDone([&] { return third.answers == 1; }));
    EXPECT_EQ(first.error + second.error + third.error, "");
    EXPECT_TRUE(task->isComplete);
    EXPECT_FALSE(GoogleSpeechDownloader::synthesizeTask);
    EXPECT_EQ(GoogleSpeechDownloader::requestsCompleted, 0) << "reset once all were answered";

    const auto folder = dataDir / "Scenario" / "Audio";
    ASSERT_TRUE(GoogleSpeechDownloader::WriteVoiceData(first.audio, folder, "NPC1_42.mp3"));
    std::ifstream in(folder / "NPC1_42.mp3", std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The answer is Base64 text and the file holds the decoded bytes, so encoding the file again
    // must give the same text.
    EXPECT_EQ(Engine::Base64::Encode(written), first.audio);
    EXPECT_TRUE(logs.Contains("GoogleSpeechDownloader::Saved " + (folder / "NPC1_42.mp3").string()));

    // A file name that leads out of the folder is refused, and so is audio that is not Base64,
    // which leaves no file behind.
    EXPECT_FALSE(GoogleSpeechDownloader::WriteVoiceData(first.audio, folder, "../escape.mp3"));
    EXPECT_FALSE(GoogleSpeechDownloader::WriteVoiceData("not base64!", folder, "NPC1_43.mp3"));
    EXPECT_FALSE(std::filesystem::exists(folder / "NPC1_43.mp3"));
    GoogleSpeechDownloader::RequestCompleted(); // nothing in flight: no count goes below zero
    EXPECT_EQ(GoogleSpeechDownloader::requestsActive, 0);
}

TEST_F(VoiceSynthesisTest, TheCloudClientSendsTheLineAndDecodesTheReplyOrFails) {
    Testing::FakeCloudService service;
    Engine::WebTimeouts quick;
    // Bounds a request to five seconds of real time, so a service that fails to reply cannot hold
    // the test up for long.
    quick.overall = std::chrono::seconds(5);
    VoiceServices::Use(std::make_unique<Engine::CloudSpeechClient>(Engine::CloudService{service.Url("/v1/text:synthesize"), "k3y"}, quick));
    Engine::Behaviour& owner = Owner();

    service.Answer(200, R"({"audioContent":")" + Engine::Base64::Encode("ID3 fake mp3") + R"("})");
    Outcome ok;
    Synthesize(owner, "Hello there.", ok);
    ASSERT_TRUE(StepUntilDone([&] { return ok.answers == 1; }));
    // The client passes the audio on still encoded; decoding is left to whoever uses it, as
    // WriteVoiceData does.
    EXPECT_EQ(Engine::Base64::Decode(ok.audio), "ID3 fake mp3");
    ASSERT_EQ(service.Requests().size(), 1u);
    const auto seen = service.Requests()[0];
    EXPECT_EQ(seen.path, "/v1/text:synthesize");
    EXPECT_EQ(seen.key, "k3y");
    EXPECT_EQ(seen.body["input"]["text"], "Hello there.");
    EXPECT_EQ(seen.body["voice"]["languageCode"], "en-AU");
    EXPECT_EQ(seen.body["voice"]["name"], "en-AU-Standard-C");
    EXPECT_EQ(seen.body["voice"]["ssmlGender"], "FEMALE");
    EXPECT_EQ(seen.body["audioConfig"]["audioEncoding"], "MP3");
    EXPECT_EQ(seen.body["audioConfig"]["pitch"], 0);
    EXPECT_EQ(seen.body["audioConfig"]["speakingRate"], 1);
    EXPECT_EQ(seen.body["audioConfig"]["sampleRateHertz"], 44100);

    const struct {
        int status;
        const char* body;
        const char* error;
    } failures[] = {
        {403, R"({"error":{"message":"key refused"}})", "the service answered 403: key refused"},
        {200, R"({"something":"else"})", "the service's reply has no audioContent"},
        {200, "not json", "the service's reply has no audioContent"},
    };
    // An error status is reported with the message from the reply's body. A 200 without
    // audioContent and a 200 that is not JSON end in the same error, so callers cannot tell them
    // apart.
    for (const auto& f : failures) {
        service.Answer(f.status, f.body);
        Outcome failed;
        Synthesize(owner, "Again.", failed);
        ASSERT_TRUE(StepUntilDone([&] { return failed.answers == 1; }));
        EXPECT_EQ(failed.error, f.error);
    }
    // The key goes out with the request but must not turn up in any log line.
    for (const auto& line : logs.Lines()) EXPECT_EQ(line.text.find("k3y"), std::string::npos) << line.text;
}

TEST_F(VoiceSynthesisTest, AnUnansweredRequestTimesOutOnceAndTheLateAnswerIsDropped) {
    Testing::FakeCloudService service;
    // The reply is held back for 1.5 s of real time, while the downloader's timeout below is
    // measured on the world's clock.
    service.Answer(200, R"({"audioContent":"QUJD"})", std::chrono::milliseconds(1500));
    VoiceServices::Use(std::make_unique<Engine::CloudSpeechClient>(Engine::CloudService{service.Url("/tts"), "k"}));
    GoogleSpeechDownloader::timeoutSeconds = 2.f;
    Engine::Behaviour& owner = Owner();
    Outcome slow, next;
    Synthesize(owner, "Slow.", slow);
    Synthesize(owner, "Next.", next);
    // 2.5 s passes the 2 s timeout of the first request. The second leaves the queue after that,
    // so it has not used up its own 2 s yet.
    Step(250, 0.01f); // 2.5 s of the world's clock, at once on the machine's
    EXPECT_EQ(slow.error, "the speech service did not answer in time");
    // The timeout's error callback has reported the first request as completed; the second is
    // still pending.
    EXPECT_EQ(GoogleSpeechDownloader::requestsCompleted, 1);
    // Waiting for the second answer gives the first one's late reply time to arrive, which is what
    // the next check depends on.
    ASSERT_TRUE(StepUntilDone([&] { return next.answers == 1; }));
    EXPECT_EQ(slow.answers, 1) << "the late answer changes nothing";
}

class TranslationBufferTest : public VoiceSynthesisTest {
protected:
    Scenario& Translating(bool required) {
        auto* scenario = Engine::GameObject::Create("Managers")->AddComponent<Scenario>();
        scenario->requiresTranslation = required;
        scenario->scenarioManifestItem.originalLanguage = "en";
        scenario->scenarioManifestItem.language = "es";
        // The buffer takes the languages and the translation flag from the global scenario, so
        // this has to be set before a request is made.
        Globals::scenario = scenario;
        return *scenario;
    }
    void Translate(Engine::Behaviour& owner, const std::string& text, std::vector<std::string>& answers) {
        owner.StartCoroutine(GoogleTranslateBuffer::MakeRequest(text, [&answers](const std::string& t, const std::string& e) {
            // An empty error string means success. Both results go into one list, so its size
            // counts the requests answered either way.
            answers.push_back(e.empty() ? t : "error: " + e);
            GoogleTranslateBuffer::RequestCompleted();
        }));
    }
};

TEST_F(TranslationBufferTest, FifteenGoAtOnceAndEveryAnswerCounts) {
    Translating(true);
    Engine::Behaviour& owner = Owner();
    std::vector<std::string> answers;
    // One more than the buffer runs at once: 15 become active and the sixteenth waits for a free
    // slot.
    for (int i = 0; i < 16; ++i) Translate(owner, "Good morning.", answers);
    EXPECT_EQ(GoogleTranslateBuffer::totalRequestsQueued, 16);
    EXPECT_EQ(GoogleTranslateBuffer::requestsActive, 15);
    ASSERT_TRUE(StepUntilDone([&] { return answers.size() == 16; }));
    EXPECT_NE(answers[0].find("Buenos"), std::string::npos) << answers[0];
    // Loading is not complete yet: the buffer waits with its counts instead of finishing early.
    EXPECT_EQ(GoogleTranslateBuffer::requestsCompleted, 16);
    // Unlike the speech downloader, the buffer keeps its task after the last answer, with progress
    // at 16/16, until LoadingComplete is called.
    ASSERT_TRUE(GoogleTranslateBuffer::translateTask);
    EXPECT_NEAR(GoogleTranslateBuffer::translateTask->progress, 1.f, 1e-4f);
}

TEST_F(TranslationBufferTest, WithoutTranslationNothingCountsAndAPairWithoutAnEngineKeepsItsTextsAndSaysSoOnce) {
    Scenario& scenario = Translating(false);
    Engine::Behaviour& owner = Owner();
    std::vector<std::string> answers;
    Translate(owner, "Hello", answers);
    // Gives the coroutine frames in which it could have answered, so the empty list shows that the
    // request was dropped and not merely late.
    Step(5);
    EXPECT_EQ(GoogleTranslateBuffer::totalRequestsQueued, 0);
    EXPECT_TRUE(answers.empty());

    scenario.requiresTranslation = true;
    // The same scenario object is changed in place, so the next requests see the new language
    // pair.
    scenario.scenarioManifestItem.language = "ja";
    Translate(owner, "Hello", answers);
    Translate(owner, "Goodbye", answers);
    ASSERT_TRUE(StepUntilDone([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[0], "error: no local translation from en to ja");
    // Both requests receive their own error, but the missing engine is logged once for the pair.
    EXPECT_EQ(logs.Count("GoogleTranslateBuffer::No translation engine for en to ja on this machine; the texts stay in en."), 1);
    // Every text answered, none translated: the copy is neither made local nor relabelled.
    GoogleTranslateBuffer::LoadingComplete();
    // With loading complete and both texts answered, the buffer may finish, so the task is
    // released even though each request failed.
    EXPECT_FALSE(GoogleTranslateBuffer::translateTask);
    EXPECT_EQ(scenario.scenarioManifestItem.originalLanguage, "en");
}

} // namespace
