/*
 * Speaks a line into 16-bit mono samples, encodes them to MP3 and answers with Base64 text.
 * SynthesizeNow does the work in order: under one lock it starts espeak-ng, picks a voice, sets
 * rate and pitch and collects samples through a callback; then, without the lock, it encodes them.
 * Synthesize wraps that in a BackgroundWork job, so the Answer is called from its Step.
 */
#include "engine/speech/LocalSpeechSynthesizer.h"

#include "engine/core/WorldService.h"
#include "engine/speech/Base64.h"
#include "engine/speech/BackgroundWork.h"

#include <espeak-ng/speak_lib.h>
#include <lame/lame.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <vector>

namespace Engine {

namespace {

// Guards espeak-ng's global state: the voice and parameters set for one line must hold until that
// line is spoken.
std::mutex& SpeakerLock() {
    static std::mutex lock;
    return lock;
}

int Collect(short* samples, int count, espeak_EVENT* events) {
    // espeak-ng calls this with successive blocks of samples, and with null samples at the end.
    // The user_data is the vector that SynthesizeNow passed to espeak_Synth; returning 0 lets the
    // speech go on.
    if (samples && count > 0 && events && events->user_data) {
        auto& out = *static_cast<std::vector<short>*>(events->user_data);
        out.insert(out.end(), samples, samples + count);
    }
    return 0;
}

// The sample rate espeak-ng speaks at; 0 when it cannot start.
int StartSpeaker() {
    // Runs once per process. A failed start is remembered as 0 too and not tried again.
    static const int rate = [] {
        const int started = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (started > 0) espeak_SetSynthCallback(Collect);
        return started > 0 ? started : 0;
    }();
    return rate;
}

bool ChooseVoice(const SpeechRequest& request) {
    std::string language = request.languageCode;
    // "en_AU" becomes "en-au", the form espeak-ng's voices use.
    std::replace(language.begin(), language.end(), '_', '-');
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto gender = static_cast<unsigned char>(request.gender == SpeechRequest::Gender::Male     ? 1
                                                   : request.gender == SpeechRequest::Gender::Female ? 2
                                                                                                     : 0);
    // The full code ("en-au") first, then its language alone ("en").
    for (const std::string& tried : {language, language.substr(0, language.find('-'))}) {
        espeak_VOICE voice;
        // Fields left at zero express no preference.
        std::memset(&voice, 0, sizeof voice);
        voice.languages = tried.c_str();
        voice.gender = gender;
        // A successful call also makes the voice current, so the caller must hold the speaker lock
        // from here until the line is spoken.
        if (!tried.empty() && espeak_SetVoiceByProperties(&voice) == EE_OK) return true;
    }
    return false;
}

std::string EncodeMp3(const std::vector<short>& pcm, int inputRate, int outputRate) {
    lame_t encoder = lame_init();
    if (!encoder) return {};
    lame_set_num_channels(encoder, 1);
    lame_set_mode(encoder, MONO);
    lame_set_in_samplerate(encoder, inputRate);
    lame_set_out_samplerate(encoder, outputRate);
    lame_set_brate(encoder, 64);
    std::string mp3;
    if (lame_init_params(encoder) >= 0) {
        // Room for the worst case: 22050 samples give 27562 + 7200 = 34762 bytes.
        std::vector<unsigned char> buffer(pcm.size() * 5 / 4 + 7200);
        const int written = lame_encode_buffer(encoder, pcm.data(), nullptr, static_cast<int>(pcm.size()),
                                               buffer.data(), static_cast<int>(buffer.size()));
        if (written >= 0) {
            // The encoder holds back its last frames until flushed; they go right after the bytes
            // already written.
            const int flushed = lame_encode_flush(encoder, buffer.data() + written,
                                                  static_cast<int>(buffer.size()) - written);
            if (flushed >= 0) mp3.assign(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(written + flushed));
        }
    }
    lame_close(encoder);
    return mp3;
}

} // namespace

LocalSpeechSynthesizer::Result LocalSpeechSynthesizer::SynthesizeNow(const SpeechRequest& request) {
    std::vector<short> pcm;
    int rate = 0;
    {
        const std::lock_guard guard(SpeakerLock());
        rate = StartSpeaker();
        if (rate == 0) return {{}, "the speech synthesizer could not start"};
        if (!ChooseVoice(request)) return {{}, "no local voice for the language " + request.languageCode};
        // Speed 1 is 175 words a minute, 2 is 350; the factor is clamped to 0.25 to 4 first.
        espeak_SetParameter(espeakRATE, static_cast<int>(175 * std::clamp(request.speakingRate, 0.25, 4.0)), 0);
        // Pitch 0 is the middle value 50; +4 gives 60, and +20 would give 100 and is held at 99.
        espeak_SetParameter(espeakPITCH, std::clamp(50 + static_cast<int>(request.pitch * 2.5), 0, 99), 0);
        // The size includes the closing zero byte. The samples land in pcm, which must outlive the
        // Synchronize call below.
        const espeak_ERROR spoken = espeak_Synth(request.text.c_str(), request.text.size() + 1, 0, POS_CHARACTER, 0,
                                                 espeakCHARS_UTF8, nullptr, &pcm);
        if (spoken != EE_OK || espeak_Synchronize() != EE_OK) return {{}, "the speech synthesizer failed"};
    }
    // A tenth of a second: 2205 samples at 22050 Hz. Without it an empty line would reach the
    // encoder with no samples.
    if (pcm.empty()) pcm.assign(static_cast<std::size_t>(rate / 10), 0); // an empty line is a short silence
    std::string mp3 = EncodeMp3(pcm, rate, request.sampleRateHertz > 0 ? request.sampleRateHertz : rate);
    if (mp3.empty()) return {{}, "the MP3 encoder failed"};
    return {std::move(mp3), {}};
}

void LocalSpeechSynthesizer::Synthesize(const SpeechRequest& request, Answer answer) {
    WorldService<BackgroundWork>::Current().Run([request, answer = std::move(answer)]() -> std::function<void()> {
        Result result = SynthesizeNow(request);
        // Captures are set in the order written, so the error is tested here before the next one
        // moves it away.
        return [answer, audio = result.error.empty() ? Base64::Encode(result.mp3) : std::string(),
                error = std::move(result.error)] { answer(audio, error); };
    });
}

} // namespace Engine
