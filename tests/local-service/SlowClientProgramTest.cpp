#include "local-service/LocalServiceTest.h"
#include "local-service/SlowClients.h"
#include "support/VelmoraProgram.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

// The real program signs a learner in while fifty other clients hold connections open with requests
// they never finish.
TEST_F(LocalServiceTest, ALearnerSignsInWhileFiftySlowClientsHoldConnections) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    auto settings = ProgramSettings();
    // None of them is cut off while the program runs.
    settings.connections.requestTime = 300s;
    settings.connections.workers = 4;
    Start(std::move(settings));
    RegisterPlayer("ada", "ada@example.org", "secret12");
    ASSERT_EQ(TestRoute("confirm_email", {{"email", "ada@example.org"}})->status, 200);

    SlowClients slow(port, 50);

    const std::string panel = "Game System/Main Menu/Login Canvas/Panel/";
    std::string script = "wait-menu Velmora.WebLoginMenu timeout=10\n";
    script += "type \"" + panel + "Username\" ada\n";
    script += "type \"" + panel + "Password\" secret12\n";
    script += "click " + panel + "Login\n";
    script += "wait-menu Velmora.RegionSettingsMenu timeout=30\n";
    VelmoraProgram velmora("slow-clients");
    EXPECT_EQ(velmora.RunScript(script, "--server '" + ServiceUrl() + "'"), 0) << velmora.output;
    EXPECT_TRUE(slow.AllWaitedFor());
}

} // namespace
} // namespace Testing
