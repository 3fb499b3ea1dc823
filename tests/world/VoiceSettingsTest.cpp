/*
 * Checks how VoiceSettings are read from an XML element and how a gender is turned back into its
 * service name. Unknown or absent attributes fall back to defaults instead of failing.
 */
#include "world/VoiceSettings.h"

#include <gtest/gtest.h>

using Velmora::VoiceSettings;
using Gender = Velmora::VoiceSettings::SsmlVoiceGender;

namespace {

// The document lives just for this call, so what is returned must not refer to its nodes.
VoiceSettings Read(const char* element) {
    pugi::xml_document document;
    document.load_string(element);
    return VoiceSettings::FromXml(document.first_child());
}

TEST(VoiceSettings, OnlyTheExactUpperCaseGenderNamesAreRecognised) {
    const std::pair<const char*, Gender> cases[] = {
        {R"(<voice ssmlGender="MALE"/>)", Gender::Male},
        {R"(<voice ssmlGender="FEMALE"/>)", Gender::Female},
        {R"(<voice ssmlGender="NEUTRAL"/>)", Gender::Neutral},
        {R"(<voice ssmlGender="male"/>)", Gender::Unspecified},
        {R"(<voice ssmlGender="SSML_VOICE_GENDER_UNSPECIFIED"/>)", Gender::Unspecified},
        {R"(<voice/>)", Gender::Unspecified},
    };
    for (const auto& [element, gender] : cases)
        EXPECT_EQ(Read(element).ssmlGender, gender) << element;
    // Lower case "male" is not recognised, so it comes back as the unspecified name rather than as
    // "MALE".
    EXPECT_EQ(VoiceSettings::GenderName(Read(R"(<voice ssmlGender="male"/>)").ssmlGender),
              "SSML_VOICE_GENDER_UNSPECIFIED");
    EXPECT_EQ(VoiceSettings::GenderName(Gender::Female), "FEMALE");
}

TEST(VoiceSettings, MissingAttributesAreBlank) {
    const VoiceSettings blank = Read(R"(<voice naturalSampleRateHertz="fast"/>)");
    EXPECT_EQ(blank.name, "");
    EXPECT_EQ(blank.naturalSampleRateHertz, 0);
    // A missing language code gives a list with one blank entry, not an empty list, and the
    // non-numeric rate "fast" reads as 0.
    EXPECT_EQ(blank.languageCodes, std::vector<std::string>{""});

    const VoiceSettings read =
        Read(R"(<voice name="en-GB-B" naturalSampleRateHertz="22050.5" languageCode="en-GB"/>)");
    EXPECT_EQ(read.name, "en-GB-B");
    EXPECT_EQ(read.naturalSampleRateHertz, 22050.5);
    EXPECT_EQ(read.languageCodes, std::vector<std::string>{"en-GB"});
}

} // namespace
