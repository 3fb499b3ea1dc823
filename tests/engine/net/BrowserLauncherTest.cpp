#include "engine/net/BrowserLauncher.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using Engine::BrowserLauncher;
using ::testing::ElementsAre;

namespace {

class BrowserLauncherTest : public Testing::EngineTest {
protected:
    BrowserLauncherTest() {
        // The spawner holds `this` and reads `spawnWorks` at each call, so a test can make
        // starting fail after the fixture is built.
        BrowserLauncher::SetSpawner([this](const std::vector<std::string>& arguments) {
            launched.push_back(arguments);
            return spawnWorks;
        });
    }

    std::vector<std::vector<std::string>> launched;
    bool spawnWorks = true;
};

TEST_F(BrowserLauncherTest, OnlyHttpAndHttpsAddressesReachTheOpener) {
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "http://",
                                "https:///etc/passwd", "http://a b", "https://x\n--help", "-http://x", "",
                                "httpx://example.org", "mailto:someone@example.org"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(BrowserLauncher::OpenURL(refused));
    }
    // Refusal comes before the spawner is reached, not from a failed start.
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(logs.Contains(
        "BrowserLauncher::OpenURL::Refused an address that is not a plain http or https address.",
        Engine::LogLevel::Warning));

    EXPECT_TRUE(BrowserLauncher::OpenURL("https://example.org/help?a=1&b=$(id)"));
    EXPECT_TRUE(BrowserLauncher::OpenURL("HTTP://example.org"));
    // The address is one argument of its own and arrives unchanged: `$(id)` stays plain text, and
    // an upper-case scheme is accepted as written.
    EXPECT_THAT(launched, ElementsAre(ElementsAre("xdg-open", "https://example.org/help?a=1&b=$(id)"),
                                      ElementsAre("xdg-open", "HTTP://example.org")));
}

TEST_F(BrowserLauncherTest, AnOpenerThatDoesNotStartIsReported) {
    spawnWorks = false;
    EXPECT_FALSE(BrowserLauncher::OpenURL("https://example.org"));
    EXPECT_TRUE(
        logs.Contains("BrowserLauncher::OpenURL::Could not start xdg-open.", Engine::LogLevel::Warning));
}

} // namespace
