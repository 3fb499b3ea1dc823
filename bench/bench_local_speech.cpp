// One speech line synthesized by the local backend: espeak-ng, then LAME to MP3 at 44.1 kHz.
#include "engine/speech/LocalSpeechSynthesizer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// An ID3 tag or an MPEG audio frame sync at the start, and more than a header's worth of data.
bool LooksLikeMp3(const std::string& bytes) {
    if (bytes.size() < 1024) return false;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    return bytes.compare(0, 3, "ID3") == 0 || (byte(0) == 0xFF && (byte(1) & 0xE0) == 0xE0);
}

void SynthesizeOneLine(benchmark::State& state) {
    Engine::SpeechRequest request;
    request.text = "Good morning. I have had a dry cough for three days and it keeps me awake at night.";
    request.languageCode = "en-AU";
    request.gender = Engine::SpeechRequest::Gender::Male;
    for (auto _ : state) {
        auto spoken = Engine::LocalSpeechSynthesizer::SynthesizeNow(request);
        if (!spoken.error.empty()) {
            state.SkipWithError(spoken.error.c_str());
            break;
        }
        if (!LooksLikeMp3(spoken.mp3)) {
            state.SkipWithError("the recording is not MP3 audio");
            break;
        }
        benchmark::DoNotOptimize(spoken.mp3);
    }
}
BENCHMARK(SynthesizeOneLine)->Unit(benchmark::kMillisecond);

} // namespace
