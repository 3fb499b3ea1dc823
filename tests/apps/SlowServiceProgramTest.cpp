#include "support/DripServer.h"
#include "support/VelmoraProgram.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::string Menus = "Game System/Main Menu/";

// The real program against a service that drips every reply a byte at a time: each request gives
// up at its deadline (two seconds here) with the reason in its box, and the learner's data stays.
TEST(SlowServiceProgramTest, ASignInToADrippingServiceEndsAtItsDeadlineAndTheLearnersDataStays) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    DripServer service(std::string(400, ' ') + "{}", std::chrono::milliseconds(50)); // 20 s to finish
    VelmoraProgram velmora("slow-service");
    std::filesystem::create_directories(velmora.dataFolder);
    const std::string remembered = R"({"user":{"type":"string","value":"ada"}})";
    std::ofstream(velmora.dataFolder / "device_prefs.json") << remembered;

    const std::string login = Menus + "Login Canvas/Panel/";
    const std::string givenUp = "No complete reply within the 2 s allowed; the request was given up";
    EXPECT_EQ(velmora.RunScript("wait-menu Velmora.WebLoginMenu timeout=20\n"
                                "expect-text \"" + login + "Username\" ada\n"
                                "type \"" + login + "Password\" secret12\n"
                                "click " + login + "Login\n"
                                "expect-log player_login failed: " + givenUp + " timeout=20\n"
                                "expect-log Displaying Error Message timeout=5\n",
                                "--server '" + service.Url("/") + "' --request-deadline 2"),
              0)
        << velmora.output;
    EXPECT_GE(service.Requests(), 1);
    EXPECT_THAT(velmora.output, HasSubstr("player_login\n" + givenUp));
    EXPECT_THAT(velmora.output, Not(HasSubstr("secret12")));

    std::ifstream prefs(velmora.dataFolder / "device_prefs.json");
    const auto store = nlohmann::json::parse(prefs, nullptr, false);
    ASSERT_TRUE(store.is_object());
    EXPECT_EQ(store["user"].value("value", ""), "ada");
}

} // namespace
} // namespace Testing
