#pragma once

#include "world/GoogleTranslateBuffer.h"

#include <string>

namespace Velmora {

// Queues a scenario text for machine translation, on the scenario catalogue so that the answer
// outlives whatever asked, when the running scenario is to be translated.
class TranslationRequests {
public:
    static void Queue(const std::string& text, GoogleTranslateBuffer::Callback callback);
    // The full-width punctuation of some languages' answers in its ASCII form, each followed by `space`.
    static std::string PlainPunctuation(const std::string& translated, const std::string& space);
};

} // namespace Velmora
