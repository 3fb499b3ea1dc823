/*
 * Passes speech lines to the synthesizer and saves the recordings that come back. MakeRequest
 * holds each routine until `requestsActive` falls to zero, sends its line, then waits for an
 * answer or a deadline. The callback it calls has to end in RequestCompleted, which frees the slot
 * and moves the progress bar; the last one of a batch calls Reset. The shared `current` pointer
 * tells a live request from one that was forgotten meanwhile.
 */
#include "world/GoogleSpeechDownloader.h"

#include "core/Globals.h"
#include "core/ProgressTasks.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/SafePath.h"
#include "engine/speech/Base64.h"
#include "scenario/Scenario.h"
#include "world/VoiceServices.h"

#include <algorithm>

namespace Velmora {

namespace {

// The one request in flight: its callbacks and whether it has ended (answered or timed out).
struct InFlight {
    GoogleSpeechDownloader::SuccessCallback success;
    GoogleSpeechDownloader::FailureCallback failure;
    // The scenario's generation when the request was sent, compared with the one at the time of
    // the answer.
    std::uint64_t generation = 0;
    bool ended = false;
};
// Reset and RequestCompleted clear this; a request that no longer equals it must not call back.
std::shared_ptr<InFlight> current;

Engine::StaticReset reset{[] {
    GoogleSpeechDownloader::Reset();
    GoogleSpeechDownloader::timeoutSeconds = 60.f;
}};

std::uint64_t ScenarioGeneration() {
    return Globals::scenario ? Globals::scenario->generation() : 0;
}

Engine::SpeechRequest RequestFor(const VoiceSettings& voice, const std::string& content) {
    Engine::SpeechRequest request;
    request.text = content;
    request.languageCode = voice.languageCodes.empty() ? "" : voice.languageCodes.front();
    request.voiceName = voice.name;
    // The cast carries the number over unchanged, so both enums must number their values alike.
    request.gender = static_cast<Engine::SpeechRequest::Gender>(voice.ssmlGender);
    return request;
}

} // namespace

Engine::Routine GoogleSpeechDownloader::MakeRequest(VoiceSettings voice, std::string content,
                                                    SuccessCallback success, FailureCallback failure) {
    // Counted before the wait, so that the progress bar's total includes lines still queued.
    ++totalRequestsQueued;
    if (!synthesizeTask) synthesizeTask = ProgressTasks::AddTask("Synthesize", true, "", false);
    // A callback that does not call RequestCompleted keeps the others waiting here. No co_await
    // stands between this test and the increment below, so two waiting routines cannot both pass
    // on the same free slot.
    while (requestsActive > 0)
        co_await Engine::NextFrame();

    auto request =
        std::make_shared<InFlight>(InFlight{std::move(success), std::move(failure), ScenarioGeneration()});
    current = request;
    ++requestsActive;
    // The callback shares ownership of the request, which therefore outlives this routine if the
    // answer comes late.
    VoiceServices::Synthesizer().Synthesize(
        RequestFor(voice, content), [request](const std::string& audio, const std::string& error) {
            if (request->ended) return; // timed out already
            // Set even for an answer that is then dropped, because the wait below watches this
            // flag.
            request->ended = true;
            if (request != current || request->generation != ScenarioGeneration())
                return; // a past scenario's
            error.empty() ? request->success(audio) : request->failure(error);
        });
    const double deadline = Engine::Time::realtimeSinceStartup() + timeoutSeconds;
    co_await Engine::WaitUntil(
        [&] { return request->ended || Engine::Time::realtimeSinceStartup() >= deadline; });
    if (request->ended) co_return;
    // Set before the failure callback runs, so that a later answer is turned away at its first
    // check.
    request->ended = true;
    Engine::Log::Warning("GoogleSpeechDownloader::MakeRequest::No answer within the time allowed.");
    // After a Reset the request is no longer current, and its time-out is logged without a
    // callback.
    if (request == current) request->failure("the speech service did not answer in time");
}

void GoogleSpeechDownloader::RequestCompleted() {
    if (requestsActive <= 0) return;
    current.reset();
    requestsActive -= 1;
    requestsCompleted += 1;
    if (!synthesizeTask) return;
    // One of four answered gives 0.25; the lower bound of 1 keeps the division from dividing by
    // zero.
    synthesizeTask->SetProgress(static_cast<float>(requestsCompleted) /
                                static_cast<float>(std::max(totalRequestsQueued, 1)));
    // The end of a batch returns the counters to zero, so that the next batch starts its progress
    // afresh.
    if (requestsCompleted >= totalRequestsQueued) Reset();
}

bool GoogleSpeechDownloader::WriteVoiceData(const std::string& audioContentBase64,
                                            const std::filesystem::path& directory,
                                            const std::string& filename) {
    // Decoding comes before any disk access, so a bad recording cannot replace an existing file.
    const auto bytes = Engine::Base64::Decode(audioContentBase64);
    if (!bytes || bytes->empty()) {
        Engine::Log::Error(
            "GoogleSpeechDownloader::WriteVoiceData::The recording is not valid Base64 audio.");
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    const auto path = Engine::SafePath::Join(directory, filename);
    if (!path) {
        Engine::Log::Error(
            "GoogleSpeechDownloader::WriteVoiceData::Could not combine path - invalid path characters? " +
            directory.string() + " + " + filename);
        return false;
    }
    if (std::filesystem::exists(*path, error))
        Engine::Log::Warning("GoogleSpeechDownloader::WriteVoiceData::Trying to write to file that already "
                             "exists. File will be "
                             "overwritten. " +
                             path->string());
    if (!Engine::AtomicFile::Write(*path, *bytes)) {
        Engine::Log::Error("GoogleSpeechDownloader::WriteVoiceData::Could not write " + path->string());
        return false;
    }
    Engine::Log::Info("GoogleSpeechDownloader::Saved " + path->string());
    return true;
}

void GoogleSpeechDownloader::Reset() {
    requestsActive = 0;
    totalRequestsQueued = 0;
    requestsCompleted = 0;
    current.reset();
    if (synthesizeTask) {
        synthesizeTask->SetProgress(1.f);
        ProgressTasks::CompleteTask(synthesizeTask.get());
    }
    synthesizeTask.reset();
}

} // namespace Velmora
