/*
 * Tests the parts of deep linking that need no catalogue: splitting a link into its query, reading
 * a scenario id, and building the share text. FromUrl keeps the raw query beside the decoded one,
 * and ParseScenarioId judges the id separately, so a link with a bad id still parses. Share text
 * comes out empty when the id or the host is unusable.
 */
#include "core/Globals.h"
#include "online/DeepLinkActivation.h"
#include "online/DeepLinkShareText.h"
#include "online/OnlineTest.h"

#include <gtest/gtest.h>

#include <map>

using namespace Velmora;

namespace {

TEST(DeepLinkActivationTest, TheQueryIsReadFromBothLinkForms) {
    using Query = std::map<std::string, std::string>;
    struct Case {
        std::string url;
        std::string raw;
        Query query;
    };
    // The fragment after # is dropped and %20 is decoded in the map but kept in the raw text. Of
    // two equal names the first wins. A value with a broken escape is left out, while a name
    // without a value maps to empty text.
    const Case cases[] = {
        {"calyra://?scenarioID=42", "scenarioID=42", {{"scenarioID", "42"}}},
        {"https://play.example/webgl?scenarioID=7&from=mail%20link#top",
         "scenarioID=7&from=mail%20link",
         {{"scenarioID", "7"}, {"from", "mail link"}}},
        {"calyra://?scenarioID=1&scenarioID=2", "scenarioID=1&scenarioID=2", {{"scenarioID", "1"}}},
        {"calyra://?bad=%zz&scenarioID=&flag",
         "bad=%zz&scenarioID=&flag",
         {{"scenarioID", ""}, {"flag", ""}}},
        {"calyra://", "", {}},
    };
    for (const auto& c : cases) {
        const DeepLinkActivation activation = DeepLinkActivation::FromUrl(c.url);
        EXPECT_EQ(activation.url, c.url);
        EXPECT_EQ(activation.rawQueryString, c.raw) << c.url;
        EXPECT_EQ(activation.queryString, c.query) << c.url;
    }
    // A missing id and an unreadable one differ: the first gives no value, the second gives its
    // text for later judgement.
    EXPECT_EQ(DeepLinkActivation::FromUrl("calyra://?other=1").ScenarioIdValue(), std::nullopt);
    EXPECT_EQ(DeepLinkActivation::FromUrl("calyra://?scenarioID=abc").ScenarioIdValue(), "abc");
}

TEST(DeepLinkActivationTest, OnlyWholeNumbersOfZeroOrMoreAreScenarioIds) {
    // Leading zeros are fine. A sign, a fraction, trailing letters and a number too large for 32
    // bits give no id, never a part of one.
    const std::pair<std::string, std::optional<std::int32_t>> cases[] = {
        {"42", 42},
        {"042", 42},
        {"0", 0},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"4.5", std::nullopt},
        {"-1", std::nullopt},
        {"42abc", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& [value, id] : cases)
        EXPECT_EQ(DeepLinkActivation::ParseScenarioId(value), id) << value;
}

TEST(DeepLinkShareTextTest, BothAnchorsCarryTheIdAndNothingElseBecomesMarkup) {
    EXPECT_EQ(DeepLinkShareText::Html("42", "play.example:8443"),
              "<a href='calyra://?scenarioID=42'>Load scenario in Calyra</a>\n"
              "<a href='https://play.example:8443/webgl?scenarioID=42'>Load scenario in Web Browser</a>\n");
    // An id that is no number, or a host that is empty or holds markup, empties the whole text
    // instead of being escaped.
    for (const auto& [id, host] : std::initializer_list<std::pair<std::string, std::string>>{
             {"4'><script>", "play.example"}, {"", "play.example"}, {"42", "x.example/'><b>"}, {"42", ""}})
        EXPECT_EQ(DeepLinkShareText::Html(id, host), "") << id << " on " << host;
}

class DeepLinkShareHostTest : public Testing::OnlineTest {};

TEST_F(DeepLinkShareHostTest, TheBrowserLinkUsesTheHostOfTheServiceInUse) {
    webserver->productionUrl = "https://service.example:8443/";
    // The port is part of the host; scheme and trailing slash are not.
    EXPECT_EQ(DeepLinkShareText::WebHost(), "service.example:8443");
    EXPECT_EQ(DeepLinkShareText::BrowserLink(DeepLinkShareText::WebHost(), 9),
              "https://service.example:8443/webgl?scenarioID=9");
    // Without a webserver manager there is no host, and so no share text, even for a valid id.
    Globals::webserverManager.Reset();
    EXPECT_EQ(DeepLinkShareText::WebHost(), "");
    EXPECT_EQ(DeepLinkShareText::Html("9"), "");
}

} // namespace
