/*
 * Builds voice settings from defaults or an XML element and turns gender values into the speech
 * service's names.
 */
#include "world/VoiceSettings.h"

#include "engine/text/InvariantNumber.h"

#include <array>
#include <string_view>

namespace Velmora {

namespace {
// Indexed by SsmlVoiceGender, so the order must match the enum.
constexpr std::array<std::string_view, 4> GenderNames{"SSML_VOICE_GENDER_UNSPECIFIED", "MALE", "FEMALE",
                                                      "NEUTRAL"};
}

VoiceSettings VoiceSettings::Default() {
    return VoiceSettings{"en-AU-WaveNet-B", SsmlVoiceGender::Male, 44100, {"en-AU"}};
}

VoiceSettings VoiceSettings::FromXml(pugi::xml_node voice) {
    VoiceSettings read;
    read.name = voice.attribute("name").as_string();
    const std::string_view gender = voice.attribute("ssmlGender").as_string();
    // Starts at 1 because index 0 is already the default; "FEMALE" matches at 2 and becomes
    // Female.
    for (std::size_t i = 1; i < GenderNames.size(); ++i)
        if (gender == GenderNames[i]) read.ssmlGender = static_cast<SsmlVoiceGender>(i);
    if (auto rate =
            Engine::InvariantNumber::ParseDouble(voice.attribute("naturalSampleRateHertz").as_string()))
        read.naturalSampleRateHertz = *rate;
    // Adds one entry even when the attribute is missing, and that entry is then an empty string.
    read.languageCodes.emplace_back(voice.attribute("languageCode").as_string());
    return read;
}

std::string VoiceSettings::GenderName(SsmlVoiceGender gender) {
    return std::string(GenderNames[static_cast<std::size_t>(gender)]);
}

} // namespace Velmora
