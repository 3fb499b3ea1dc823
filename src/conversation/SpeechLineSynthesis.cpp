/*
 * Requests a synthesized recording for a line and, once the audio is on disk, points the line at
 * the new file and removes the old one. The request runs as a coroutine on the scenario manager,
 * and its answer reaches the line through a weak pointer. Both the success and the error callback
 * end by reporting the request as completed.
 */
#include "conversation/Speech.h"
#include "conversation/SpeechLine.h"
#include "core/Globals.h"
#include "core/Notices.h"
#include "engine/core/Log.h"
#include "engine/io/SafePath.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioManager.h"
#include "world/Conversationalist.h"
#include "world/GoogleSpeechDownloader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Velmora {

using Engine::Log;

namespace {

// Gives an empty path while no scenario is running.
std::filesystem::path AudioFolder() {
    const Scenario* scenario = Globals::scenario.Get();
    return scenario ? scenario->fullDirectory / "Audio" : std::filesystem::path();
}

// Lines with the same speaker id and the same text get the same synthesized name, so one file can
// serve several lines and must stay while another names it.
bool NamedByAnotherLine(const std::string& clip, const SpeechLine* except) {
    return std::any_of(SpeechLine::allSpeechLines.begin(), SpeechLine::allSpeechLines.end(),
                       [&](const auto& line) { return line && line.get() != except && line->clip == clip; });
}

// The recording a line named before its new one: gone unless another line still plays it.
void DeleteReplaced(const std::string& old, const SpeechLine& line) {
    // Relies on `line.clip` already holding the new name. When the text is the same as before,
    // both names match and deleting the old one would remove the file just written.
    if (old.empty() || old == line.clip || NamedByAnotherLine(old, &line)) return;
    const auto path = Engine::SafePath::Join(AudioFolder(), old);
    if (!path) return;
    std::error_code ec;
    // With the error code, a failed removal does not throw; it merely goes unlogged.
    if (std::filesystem::remove(*path, ec)) Log::Info("Deleted " + path->string() + ".");
}

} // namespace

void SpeechLine::GenerateAudio() {
    // Unchanged text is not enough to skip: a line with no loaded voice still asks for one.
    if (!isChanged && voice) {
        Log::Info("SpeechLine::GenerateAudio::Content hasn't changed. Skipping.");
        return;
    }
    Conversationalist* character = speech ? speech->GetNPC() : nullptr;
    if (!character || character->gcVoice.ssmlGender == VoiceSettings::SsmlVoiceGender::Unspecified) {
        Log::Info("SpeechLine::GenerateAudio::Could not generate voice line because no google voice has been set for " +
                  (character ? character->npcID : std::string()));
        return;
    }
    ScenarioManager* manager = Globals::scenarioManager.Get();
    if (!manager || !Globals::scenario) return;
    Log::Info("SpeechLine::GenerateAudio::Fetching new audio for: " + text);
    // The line must be owned by a shared pointer; otherwise this weak pointer is empty and the
    // audio is dropped when it arrives.
    const std::weak_ptr<SpeechLine> weak = weak_from_this();
    const std::string asked = text;
    manager->StartCoroutine(GoogleSpeechDownloader::MakeRequest(
        character->gcVoice, text,
        [weak, asked](const std::string& audio) {
            const std::shared_ptr<SpeechLine> line = weak.lock();
            if (line) {
                const std::string name = line->SynthesizedClipName();
                if (GoogleSpeechDownloader::WriteVoiceData(audio, AudioFolder(), name)) {
                    // Copied before `clip` is overwritten, since the cleanup needs both names.
                    // Nothing on the line changes until the write has succeeded.
                    const std::string old = line->clip;
                    line->clip = name;
                    line->isChanged = false;
                    DeleteReplaced(old, *line);
                } else {
                    Notices::DisplayErrorMessage("Failed to save voice line.\n[" + asked + "]", "Error");
                }
            }
            GoogleSpeechDownloader::RequestCompleted();
        },
        [asked](const std::string& error) {
            // `clip` and `isChanged` stay as they were, so a later call can ask again.
            Notices::DisplayErrorMessage("Failed to download voice line [" + error + "]. \n[" + asked + "]", "Error");
            GoogleSpeechDownloader::RequestCompleted();
        }));
}

} // namespace Velmora
