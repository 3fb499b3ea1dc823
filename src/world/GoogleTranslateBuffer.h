#pragma once

#include "core/LoadTask.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Velmora {

// Machine-translates the texts of a scenario that needs translation while it loads, at most 15
// requests in flight, with the "Translate" task on the progress bar. Every request is answered
// exactly once (an error text when the backend has no answer within timeoutSeconds of real time,
// or cannot translate the pair at all); the callback must then call RequestCompleted. Answers for a
// scenario that was unloaded meanwhile are dropped. The scenario becomes a local copy in the new
// language, and is saved, only once its loading is complete, every queued text has been answered
// and at least one was translated.
class GoogleTranslateBuffer {
public:
    using Callback = std::function<void(const std::string& translated, const std::string& error)>;

    inline static std::int32_t requestsActive = 0;
    inline static std::shared_ptr<LoadTask> translateTask;
    inline static std::int32_t totalRequestsQueued = 0;
    inline static std::int32_t requestsCompleted = 0;
    inline static float timeoutSeconds = 60.f;

    // Run as a routine on a long-lived component; does nothing when the scenario needs no translation.
    static Engine::Routine MakeRequest(std::string s, Callback callback);
    static void RequestCompleted();
    // The scenario's loader has queued every text.
    static void LoadingComplete();
    // Counters to 0 and the task dropped; the local copy is made when the conditions above hold.
    static void Reset();
    // Forgets everything of the scenario being unloaded; nothing is saved.
    static void Abandon();
};

} // namespace Velmora
