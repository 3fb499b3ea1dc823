#pragma once

#include "core/LoadTask.h"
#include "engine/core/Routine.h"
#include "world/VoiceSettings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Velmora {

// Synthesizes speech lines one request at a time through the configured speech backend, with the
// "Synthesize" task on the progress bar. Each request ends exactly once: its success callback gets
// the Base64 MP3 text, its failure callback an error text (also when the service does not answer
// within timeoutSeconds of real time); either must then call RequestCompleted. An answer that comes
// after its time-out, or after the scenario it was asked for was unloaded, is dropped.
class GoogleSpeechDownloader {
public:
    using SuccessCallback = std::function<void(const std::string& audioContentBase64)>;
    using FailureCallback = std::function<void(const std::string& error)>;

    inline static std::int32_t requestsActive = 0;
    inline static std::shared_ptr<LoadTask> synthesizeTask;
    inline static std::int32_t totalRequestsQueued = 0;
    inline static std::int32_t requestsCompleted = 0;
    inline static float timeoutSeconds = 60.f;

    // Run as a routine on a long-lived manager.
    static Engine::Routine MakeRequest(VoiceSettings voice, std::string content, SuccessCallback success,
                                       FailureCallback failure);
    // Counts the request in flight as answered; a call with none in flight changes nothing.
    static void RequestCompleted();
    // Writes the decoded recording as `filename` (a plain name) in `directory`, replacing a file of
    // that name; false, logged, when the audio does not decode or the file cannot be written.
    static bool WriteVoiceData(const std::string& audioContentBase64, const std::filesystem::path& directory,
                               const std::string& filename);
    // Counters to 0, the task completed and dropped, any request in flight forgotten.
    static void Reset();
};

} // namespace Velmora
