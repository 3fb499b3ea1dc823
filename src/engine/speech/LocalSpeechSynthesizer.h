#pragma once

#include "engine/speech/SpeechSynthesizer.h"

namespace Engine {

// Speech made on this machine: espeak-ng speaks the text in the voice nearest to the request's
// language and gender, LAME encodes it to MP3 at the requested rate, and the answer carries it as
// Base64 text, just as the cloud service's does. The work runs off the main thread, one line at a
// time (espeak-ng keeps global state).
class LocalSpeechSynthesizer final : public SpeechSynthesizer {
public:
    std::string_view name() const override { return "local speech (espeak-ng)"; }
    void Synthesize(const SpeechRequest& request, Answer answer) override;

    // The MP3 bytes of one line, or an error; runs on the calling thread.
    struct Result {
        std::string mp3;
        std::string error;
    };
    static Result SynthesizeNow(const SpeechRequest& request);
};

} // namespace Engine
