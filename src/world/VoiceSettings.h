#pragma once

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace Velmora {

// A synthesized voice as the speech service names it.
struct VoiceSettings {
    enum class SsmlVoiceGender { Unspecified, Male, Female, Neutral };

    std::string name;
    SsmlVoiceGender ssmlGender = SsmlVoiceGender::Unspecified;
    double naturalSampleRateHertz = 0;
    std::vector<std::string> languageCodes;

    // The voice every character starts with until its definition names another.
    static VoiceSettings Default();
    // A `voice` element; each missing or unrecognised attribute keeps its blank value. Only the
    // exact upper-case gender names are recognised.
    static VoiceSettings FromXml(pugi::xml_node voice);
    // "MALE", "FEMALE", "NEUTRAL" or "SSML_VOICE_GENDER_UNSPECIFIED".
    static std::string GenderName(SsmlVoiceGender gender);
};

} // namespace Velmora
