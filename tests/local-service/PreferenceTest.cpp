/*
 * Saves preferences through the API and checks them where they come out again: in the reply to the
 * next sign-in or, for an accepted agreement, on the account itself inside the running service.
 */
#include "local-service/LocalServiceTest.h"

namespace Testing {
namespace {

using namespace Velmora::LocalService;

class LocalServicePreferenceTest : public LocalServiceTest {};

TEST_F(LocalServicePreferenceTest, SavedPreferencesComeBackWithTheNextSignIn) {
    const std::string session = RegisterPlayer("ada", "ada@example.org");
    EXPECT_EQ(Api("save_preference", {{"name", "region"}, {"value", "au"}}, session)->status, 200);
    EXPECT_EQ(Api("save_preference", {{"name", "AudioVolume"}, {"value", "0.5"}}, session)->status, 200);
    // This second value for region replaces "au", so the reply holds one entry per name and not
    // three entries.
    EXPECT_EQ(Api("save_preference", {{"name", "region"}, {"value", "us"}}, session)->status, 200);

    const auto preferences = Json(SignIn("ada", "secret1"))["preferences"];
    // JSON arrays compare in order, so AudioVolume has to come first although region was saved
    // before it.
    const auto expected = nlohmann::json::parse(
        R"([{"simp_name":"AudioVolume","plap_value":"0.5"},{"simp_name":"region","plap_value":"us"}])");
    EXPECT_EQ(preferences, expected);
}

TEST_F(LocalServicePreferenceTest, SavingNeedsASignInAndAName) {
    // A missing session and one the service does not know are both refused with 403. With a valid
    // session, the missing name is what gives 400.
    EXPECT_EQ(Api("save_preference", {{"name", "region"}, {"value", "us"}})->status, 403);
    EXPECT_EQ(Api("save_preference", {{"name", "region"}, {"value", "us"}}, std::string(32, 'x'))->status,
              403);
    const std::string session = RegisterPlayer("ada", "ada@example.org");
    EXPECT_EQ(Api("save_preference", {{"value", "us"}}, session)->status, 400);
}

TEST_F(LocalServicePreferenceTest, AcceptingAPublishedAgreementIsRecordedOnTheAccount) {
    const std::string session = RegisterPlayer("ada", "ada@example.org");
    TestRoute("publish_agreement", {{"version", "2"}, {"content", "Be kind."}});
    // Reads the account's agreement afresh on each call and copies it out of the callback. The
    // account must exist, as the lookup result is dereferenced unchecked.
    const auto accepted = [&] {
        std::optional<std::string> version;
        service->Inspect([&](ServiceContext& context) {
            version = context.accounts.FindByUsername("ada")->acceptedAgreement;
        });
        return version;
    };
    Api("save_preference", {{"name", "LatestAcceptedEula"}, {"value", "1"}}, session);
    EXPECT_EQ(accepted(), std::nullopt) << "version 1 was never published";
    Api("save_preference", {{"name", "LatestAcceptedEula"}, {"value", "2"}}, session);
    EXPECT_EQ(accepted(), "2");
}

} // namespace
} // namespace Testing
