/*
 * Checks that a translation's named placeholders are filled from the pairs passed with the lookup.
 * The helper registers one parameter provider with the localization system and uses it again for
 * later calls, beside providers that others have registered.
 */
#include "ui/LocalizationHelper.h"

#include "engine/text/Localization.h"
#include "support/EngineTest.h"
#include "support/LocalisationContent.h"

using Velmora::LocalizationHelper;

namespace {
class LocalizationHelperTest : public Testing::EngineTest {
protected:
    LocalizationHelperTest() {
        Testing::UseLocalisationContent(
            dataDir / "content", "Name,Code\nEnglish,en\n",
            "Key,English\n"
            "Menus/EmailConfirmation/Body/Standard,Sent to {[EMAIL]} ({[URL]}) {[message]}\n");
    }
};

// Answers only for URL; returning nullopt for other names leaves them to the next provider.
struct OtherProvider : Engine::ILocalizationParamsManager {
    std::optional<std::string> GetParameterValue(const std::string& param) override {
        if (param == "URL") return std::string("other");
        return std::nullopt;
    }
};
} // namespace

TEST_F(LocalizationHelperTest, FillsNamedParametersFromThePairs) {
    // EMAIL is given twice and the first value wins. No pair names "message", so its placeholder
    // stays in the text as written.
    EXPECT_EQ(
        LocalizationHelper::GetParameterizedTranslation(
            "Menus/EmailConfirmation/Body/Standard", {{"EMAIL", "a@b.c"}, {"URL", "u"}, {"EMAIL", "second"}}),
        "Sent to a@b.c (u) {[message]}");
    ASSERT_TRUE(LocalizationHelper::localizationParamManager);
    EXPECT_EQ(Engine::Localization::ParamsManagerCount(), 1u);

    // Keys match exactly, and a later lookup uses only its own pairs.
    EXPECT_EQ(LocalizationHelper::GetParameterizedTranslation("Menus/EmailConfirmation/Body/Standard",
                                                              {{"email", "lower"}, {"message", "hi"}}),
              "Sent to {[EMAIL]} ({[URL]}) hi");
    EXPECT_EQ(Engine::Localization::ParamsManagerCount(), 1u);
    // A term that does not exist gives an empty string, whatever pairs come with it.
    EXPECT_EQ(LocalizationHelper::GetParameterizedTranslation("Menus/Missing", {{"EMAIL", "a"}}), "");
}

TEST_F(LocalizationHelperTest, RegistersItsOwnProviderBesideAnEarlierOne) {
    Engine::Localization::AddParamsManager(std::make_shared<OtherProvider>());
    // EMAIL comes from the pairs and URL from the other provider, which shows that both are asked
    // for the same text.
    EXPECT_EQ(LocalizationHelper::GetParameterizedTranslation("Menus/EmailConfirmation/Body/Standard",
                                                              {{"EMAIL", "a@b.c"}}),
              "Sent to a@b.c (other) {[message]}");
}
