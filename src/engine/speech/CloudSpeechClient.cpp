/*
 * Writes a speech request as the JSON the service takes and leaves the transfer and the checks of
 * the reply to CloudJsonCall. The Answer receives the "audioContent" text as it came, still in
 * Base64.
 */
#include "engine/speech/CloudSpeechClient.h"

#include "engine/speech/CloudJsonCall.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

const char* GenderName(SpeechRequest::Gender gender) {
    switch (gender) {
    case SpeechRequest::Gender::Male: return "MALE";
    case SpeechRequest::Gender::Female: return "FEMALE";
    case SpeechRequest::Gender::Neutral: return "NEUTRAL";
    case SpeechRequest::Gender::Unspecified: break;
    }
    // Unspecified ends here, as does a number outside the enum.
    return "SSML_VOICE_GENDER_UNSPECIFIED";
}

} // namespace

std::string CloudSpeechClient::RequestBody(const SpeechRequest& request) {
    nlohmann::ordered_json body;
    body["input"]["text"] = request.text;
    body["voice"]["languageCode"] = request.languageCode;
    body["voice"]["name"] = request.voiceName;
    body["voice"]["ssmlGender"] = GenderName(request.gender);
    body["audioConfig"]["audioEncoding"] = "MP3";
    body["audioConfig"]["pitch"] = request.pitch;
    body["audioConfig"]["speakingRate"] = request.speakingRate;
    body["audioConfig"]["sampleRateHertz"] = request.sampleRateHertz;
    // The ordered JSON type keeps the keys as set above. The strings must be valid UTF-8, since
    // dump throws on other bytes.
    return body.dump();
}

void CloudSpeechClient::Synthesize(const SpeechRequest& request, Answer answer) {
    CloudJsonCall::Post(service, timeouts, RequestBody(request), "audioContent", std::move(answer));
}

} // namespace Engine
