#pragma once

#include <string>

namespace Engine {

// One line to synthesize: plain text (not markup) in one voice, asking for MP3 audio.
struct SpeechRequest {
    enum class Gender { Unspecified = 0, Male = 1, Female = 2, Neutral = 3 };
    std::string text;
    std::string languageCode; // "en-AU"
    std::string voiceName;    // may be empty: the service picks one for the language and gender
    Gender gender = Gender::Unspecified;
    double pitch = 0;
    double speakingRate = 1;
    int sampleRateHertz = 44100;
};

} // namespace Engine
