#pragma once

#include "engine/net/WebTimeouts.h"
#include "engine/speech/CloudService.h"
#include "engine/speech/SpeechSynthesizer.h"

namespace Engine {

// The cloud text-to-speech service: posts
//   {"input":{"text":..},"voice":{"languageCode":..,"name":..,"ssmlGender":"MALE"},
//    "audioConfig":{"audioEncoding":"MP3","pitch":0,"speakingRate":1,"sampleRateHertz":44100}}
// to its address with the key in the "X-Api-Key" header, and answers with the reply's
// "audioContent" (Base64 MP3). A failed transfer, a status other than 200, a reply without audio
// content and a time-out are errors; the key never appears in an error or a log line.
class CloudSpeechClient final : public SpeechSynthesizer {
public:
    explicit CloudSpeechClient(CloudService service, WebTimeouts timeouts = {})
        : service(std::move(service)), timeouts(timeouts) {}
    std::string_view name() const override { return "cloud speech"; }
    void Synthesize(const SpeechRequest& request, Answer answer) override;

    static std::string RequestBody(const SpeechRequest& request);

private:
    CloudService service;
    WebTimeouts timeouts;
};

} // namespace Engine
