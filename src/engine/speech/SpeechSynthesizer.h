#pragma once

#include "engine/speech/SpeechRequest.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// Text to speech. Every request is answered exactly once, on the main thread and never inside
// Synthesize itself: with the recording as Base64 MP3 text, or with an error text (the other empty).
class SpeechSynthesizer {
public:
    using Answer = std::function<void(const std::string& audioContentBase64, const std::string& error)>;
    virtual ~SpeechSynthesizer() = default;
    virtual std::string_view name() const = 0;
    virtual void Synthesize(const SpeechRequest& request, Answer answer) = 0;
};

} // namespace Engine
