#pragma once

#include "engine/speech/SpeechSynthesizer.h"
#include "engine/speech/Translator.h"

#include <memory>

namespace Velmora {

// The speech and translation backends the program uses: the cloud services when their address and
// key are configured, otherwise the local ones (espeak-ng with LAME, Apertium). The choice is made
// on first use and logged once, without the key.
class VoiceServices {
public:
    static Engine::SpeechSynthesizer& Synthesizer();
    static Engine::Translator& Translation();
    // A given backend instead (tests).
    static void Use(std::unique_ptr<Engine::SpeechSynthesizer> synthesizer);
    static void Use(std::unique_ptr<Engine::Translator> translator);
};

} // namespace Velmora
