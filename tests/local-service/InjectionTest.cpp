/*
 * Sends quotes, comment marks and LIKE wildcards through the sign-in, registration, password and
 * preference routes. Where such text is no valid input it must be refused; as a preference it must
 * be stored unchanged. Reading the preferences back at the end also proves that the accounts
 * survived.
 */
#include "local-service/LocalServiceTest.h"

namespace Testing {
namespace {

using namespace Velmora::LocalService;

class LocalServiceInjectionTest : public LocalServiceTest {};

TEST_F(LocalServiceInjectionTest, SqlInUserNamesAndValuesStaysData) {
    const std::string session = RegisterPlayer("ada", "ada@example.org");
    const std::string attacks[] = {"ada' --", "' OR '1'='1", "ada'; DROP TABLE accounts; --",
                                   "%' OR username LIKE '%"};
    for (const std::string& attack : attacks) {
        EXPECT_EQ(SignIn(attack, "' OR '1'='1")->status, 403) << attack;
        EXPECT_EQ(
            Api("register_player", {{"player_name", attack}, {"simulationID", std::to_string(SimulationId)}})
                ->status,
            412)
            << attack;
        EXPECT_EQ(Api("iforgot", {{"email", attack}})->status, 400) << attack;
        EXPECT_EQ(Api("save_preference", {{"name", attack}, {"value", attack}}, session)->status, 200)
            << attack;
    }

    const auto preferences = Json(SignIn("ada", "secret1"))["preferences"];
    // One preference for each string shows that none overwrote or matched another.
    ASSERT_EQ(preferences.size(), std::size(attacks));
    for (const auto& preference : preferences)
        EXPECT_EQ(preference["simp_name"], preference["plap_value"]);
    // This string was saved last but comes back first: preferences are ordered by name, and %
    // sorts before the quote and the letters.
    EXPECT_EQ(preferences[0]["plap_value"], "%' OR username LIKE '%");
}

} // namespace
} // namespace Testing
