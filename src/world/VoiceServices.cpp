/*
 * Chooses one speech backend and one translation backend and keeps them for later calls. Each
 * getter returns its filled slot, or else fills it with the cloud client when configured and the
 * local one otherwise. Use fills a slot beforehand, which bypasses that choice and its log line.
 */
#include "world/VoiceServices.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/speech/ApertiumTranslator.h"
#include "engine/speech/CloudSpeechClient.h"
#include "engine/speech/CloudTranslator.h"
#include "engine/speech/LocalSpeechSynthesizer.h"

#include <string>

namespace Velmora {

namespace {

struct Chosen {
    std::unique_ptr<Engine::SpeechSynthesizer> synthesizer;
    std::unique_ptr<Engine::Translator> translator;
};

// A function-local static is built on first call, so it is ready even during another file's static
// initialisation.
Chosen& Current() {
    static Chosen chosen;
    return chosen;
}

// Emptying both slots destroys the backends, so references handed out earlier end here and the
// next call chooses again.
Engine::StaticReset reset{[] { Current() = {}; }};

// Callers spell out T because the slot holds the base type and `made` a derived one, which
// deduction could not reconcile.
template <typename T> T& Announced(std::unique_ptr<T>& slot, std::unique_ptr<T> made, const char* what) {
    slot = std::move(made);
    Engine::Log::Info("VoiceServices::" + std::string(what) + " through " + std::string(slot->name()) + ".");
    return *slot;
}

} // namespace

Engine::SpeechSynthesizer& VoiceServices::Synthesizer() {
    auto& slot = Current().synthesizer;
    if (slot) return *slot;
    if (auto cloud = Engine::CloudService::Configured("speech"))
        return Announced<Engine::SpeechSynthesizer>(slot, std::make_unique<Engine::CloudSpeechClient>(*cloud),
                                                    "Speech");
    return Announced<Engine::SpeechSynthesizer>(slot, std::make_unique<Engine::LocalSpeechSynthesizer>(),
                                                "Speech");
}

Engine::Translator& VoiceServices::Translation() {
    auto& slot = Current().translator;
    if (slot) return *slot;
    if (auto cloud = Engine::CloudService::Configured("translation"))
        return Announced<Engine::Translator>(slot, std::make_unique<Engine::CloudTranslator>(*cloud),
                                             "Translation");
    return Announced<Engine::Translator>(slot, std::make_unique<Engine::ApertiumTranslator>(), "Translation");
}

// A null pointer empties the slot, so the next Synthesizer call chooses for itself.
void VoiceServices::Use(std::unique_ptr<Engine::SpeechSynthesizer> synthesizer) {
    Current().synthesizer = std::move(synthesizer);
}

void VoiceServices::Use(std::unique_ptr<Engine::Translator> translator) {
    Current().translator = std::move(translator);
}

} // namespace Velmora
