/*
 * Sends a scenario's texts to the translator, several at a time, and counts the answers. A
 * callback has to end in RequestCompleted, which frees a slot for MakeRequest. Once loading is
 * declared complete and all queued texts are answered, Reset makes the scenario a local copy in
 * its new language, provided some text really changed. RequestCompleted and LoadingComplete both
 * test for that moment, since either may come last.
 */
#include "world/GoogleTranslateBuffer.h"

#include "core/Globals.h"
#include "core/ProgressTasks.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "scenario/Scenario.h"
#include "world/VoiceServices.h"

#include <algorithm>
#include <set>

namespace Velmora {

namespace {

struct State {
    // Set by LoadingComplete; until then, a full count of answers does not end the batch.
    bool loadingComplete = false;
    std::int32_t translated = 0; // answers that changed a text
    // Language pairs already warned about, as "source>target".
    std::set<std::string> pairsWithoutEngine;
};
State state;

Engine::StaticReset reset{[] {
    // Abandon instead of Reset, because Reset may save the scenario.
    GoogleTranslateBuffer::Abandon();
    GoogleTranslateBuffer::timeoutSeconds = 60.f;
}};

std::uint64_t ScenarioGeneration() {
    return Globals::scenario ? Globals::scenario->generation() : 0;
}

void DropTask() {
    if (GoogleTranslateBuffer::translateTask) {
        GoogleTranslateBuffer::translateTask->SetProgress(1.f);
        ProgressTasks::CompleteTask(GoogleTranslateBuffer::translateTask.get());
    }
    GoogleTranslateBuffer::translateTask.reset();
}

// Also true when nothing was queued, which is why LoadingComplete tests the total separately.
bool AllAnswered() {
    return GoogleTranslateBuffer::requestsCompleted >= GoogleTranslateBuffer::totalRequestsQueued;
}

} // namespace

Engine::Routine GoogleTranslateBuffer::MakeRequest(std::string s, Callback callback) {
    Scenario* scenario = Globals::scenario.Get();
    // No callback is made and nothing is counted in this case, so the caller must not wait for an
    // answer.
    if (!scenario || !scenario->requiresTranslation) co_return;
    ++totalRequestsQueued;
    if (!translateTask) translateTask = ProgressTasks::AddTask("Translate", true, "", false);
    // Lets the counter reach 15: a routine passes at 14 and raises it.
    while (requestsActive > 14)
        co_await Engine::NextFrame();

    const std::string source = scenario->scenarioManifestItem.originalLanguage;
    const std::string target = scenario->scenarioManifestItem.language;
    Engine::Translator& translator = VoiceServices::Translation();
    // The insertion succeeds once per pair, which limits the warning to one. The request is still
    // sent afterwards.
    if (!translator.Supports(source, target) && state.pairsWithoutEngine.insert(source + ">" + target).second)
        Engine::Log::Warning("GoogleTranslateBuffer::No translation engine for " + source + " to " + target +
                             " on this machine; the texts stay in " + source + ".");

    struct Pending {
        Callback callback;
        std::uint64_t generation;
        bool ended = false;
    };
    // Shared by the answer and the deadline below: whichever comes first sets `ended`, and the
    // other then does nothing.
    auto pending = std::make_shared<Pending>(Pending{std::move(callback), ScenarioGeneration()});
    ++requestsActive;
    translator.Translate(s, source, target,
                         [pending, s](const std::string& translated, const std::string& error) {
                             if (pending->ended) return;
                             pending->ended = true;
                             if (pending->generation != ScenarioGeneration())
                                 return; // the scenario it was for is gone
                             // Must come before the callback, which may call RequestCompleted and
                             // so Reset, where this count decides on saving. A text that comes
                             // back unchanged does not count.
                             if (error.empty() && !translated.empty() && translated != s) ++state.translated;
                             pending->callback(translated, error);
                         });
    const double deadline = Engine::Time::realtimeSinceStartup() + timeoutSeconds;
    co_await Engine::WaitUntil(
        [&] { return pending->ended || Engine::Time::realtimeSinceStartup() >= deadline; });
    if (pending->ended) co_return;
    pending->ended = true;
    if (pending->generation == ScenarioGeneration())
        pending->callback("", "the translation service did not answer in time");
}

void GoogleTranslateBuffer::RequestCompleted() {
    if (requestsActive <= 0) return;
    requestsActive -= 1;
    requestsCompleted += 1;
    if (translateTask)
        translateTask->SetProgress(static_cast<float>(requestsCompleted) /
                                   static_cast<float>(std::max(totalRequestsQueued, 1)));
    // While loading goes on, three of three may be answered before a fourth text is queued, so a
    // full count alone is not the end.
    if (AllAnswered() && state.loadingComplete) Reset();
}

void GoogleTranslateBuffer::LoadingComplete() {
    state.loadingComplete = true;
    // Covers the case where the last answer came before loading ended. With nothing queued there
    // is nothing to finish.
    if (totalRequestsQueued > 0 && AllAnswered()) Reset();
}

void GoogleTranslateBuffer::Reset() {
    // Worked out before the counters are cleared, since `translated` would be 0 afterwards.
    const bool finish = state.loadingComplete && AllAnswered() && state.translated > 0;
    requestsActive = 0;
    totalRequestsQueued = 0;
    requestsCompleted = 0;
    state.translated = 0;
    DropTask();
    Scenario* scenario = Globals::scenario.Get();
    if (!finish || !scenario) return;
    // The manifest is changed only after the local copy succeeded, so a failure leaves the
    // original language in place.
    if (!scenario->MakeLocal()) {
        Engine::Log::Error("GoogleTranslateBuffer::Reset::The translated copy could not be made local; "
                           "nothing was changed.");
        return;
    }
    // The texts are now in the target language, so that becomes the language they count as written
    // in.
    scenario->scenarioManifestItem.originalLanguage = scenario->scenarioManifestItem.language;
    scenario->Save();
}

// Unlike Reset, this does not save anything and also clears the loading flag and the warned pairs.
void GoogleTranslateBuffer::Abandon() {
    requestsActive = 0;
    totalRequestsQueued = 0;
    requestsCompleted = 0;
    state = {};
    DropTask();
}

} // namespace Velmora
