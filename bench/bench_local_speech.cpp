// One speech line synthesized by the local backend: espeak-ng, then LAME to MP3 at 44.1 kHz.
#include "engine/speech/LocalSpeechSynthesizer.h"

#include <benchmark/benchmark.h>

namespace {

void SynthesizeOneLine(benchmark::State& state) {
    Engine::SpeechRequest request;
    request.text = "Good morning. I have had a dry cough for three days and it keeps me awake at night.";
    request.languageCode = "en-AU";
    request.gender = Engine::SpeechRequest::Gender::Male;
    for (auto _ : state) {
        auto spoken = Engine::LocalSpeechSynthesizer::SynthesizeNow(request);
        if (!spoken.error.empty()) state.SkipWithError(spoken.error.c_str());
        benchmark::DoNotOptimize(spoken.mp3);
    }
}
BENCHMARK(SynthesizeOneLine)->Unit(benchmark::kMillisecond);

} // namespace
