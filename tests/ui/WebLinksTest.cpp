/*
 * Checks the widgets that open web addresses and the switch that shows or masks a typed password.
 * The fixture replaces the browser launcher's spawner with one that only records the address. A
 * click can thus be followed from the pointer position through the button or text link to the
 * launch, without starting a browser.
 */
#include "engine/core/GameObject.h"
#include "engine/net/BrowserLauncher.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestScene.h"
#include "ui/PasswordField.h"
#include "ui/TextWebLinkHandler.h"
#include "ui/UrlButton.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Velmora;
using Engine::GameObject;
using ::testing::ElementsAre;

namespace {

class WebLinksTest : public Testing::UITestScene {
protected:
    WebLinksTest() {
        Engine::BrowserLauncher::SetSpawner([this](const std::vector<std::string>& arguments) {
            // The address is taken from the last argument of the command, and returning true
            // reports a successful launch.
            opened.push_back(arguments.back());
            return true;
        });
    }

    std::vector<std::string> opened;
};

TEST_F(WebLinksTest, AUrlButtonReplacesTheButtonsListenersByOpeningItsAddress) {
    auto* button = Add<Engine::Button>("Help", {10.f, 10.f, 100.f, 30.f});
    bool earlierListenerRan = false;
    button->onClick.AddListener([&] { earlierListenerRan = true; });
    // On an inactive object the link's start-up waits for SetActive(true). By then url is set and
    // the earlier listener is in place, so the test can see that listener being replaced.
    button->gameObject().SetActive(false);
    auto* link = button->gameObject().AddComponent<UrlButton>();
    link->url = "https://example.org/help";
    button->gameObject().SetActive(true);
    EXPECT_EQ(link->button.Get(), button);

    Click({50.f, 25.f});
    EXPECT_FALSE(earlierListenerRan);
    EXPECT_THAT(opened, ElementsAre("https://example.org/help"));

    // Shown again, the button still opens the address once per click.
    button->gameObject().SetActive(false);
    button->gameObject().SetActive(true);
    Click({50.f, 25.f});
    // One launch from each click. A listener added a second time on reactivation would bring the
    // count to 3.
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(WebLinksTest, ClickingALinkOfALabelOpensItsAddressWithoutQuotes) {
    auto* label = Add<Engine::Text>("Terms", {100.f, 100.f, 400.f, 60.f});
    label->fontSize = 20;
    label->richText = true;
    label->SetText("<link='https://example.org/terms'>Terms</link> and more");
    label->gameObject().AddComponent<TextWebLinkHandler>()->text = label;
    // Gives the screen centre of a visible character. Layout offsets run right and down from the
    // top left corner of the rect while screen y grows upwards, hence the subtraction from yMax.
    // Indices leave out the tags: in "Terms and more", 1 is the "e" of "Terms" and 12 the "r" of
    // "more".
    const auto pointAt = [&](std::size_t index) {
        const auto& layout = label->layout();
        const auto& character = layout.characters[index];
        const auto& line = layout.lines[character.line];
        const Engine::Rect screen = label->rectTransform()->worldRect();
        return Engine::Vector2{screen.xMin() + character.x + character.advance / 2.f,
                               screen.yMax() - line.top - line.height / 2.f};
    };

    Click(pointAt(12)); // "more"
    EXPECT_TRUE(opened.empty());

    Click(pointAt(1));
    EXPECT_THAT(opened, ElementsAre("https://example.org/terms"));
    EXPECT_TRUE(logs.Contains("Opening url: https://example.org/terms"));
}

TEST_F(WebLinksTest, LinkIdsLoseEveryQuoteAtBothEndsOnly) {
    EXPECT_EQ(TextWebLinkHandler::AddressOf("'https://a.example/x'"), "https://a.example/x");
    // Two quotes go from each end, but the apostrophe inside "it's" stays because other characters
    // shield it on both sides.
    EXPECT_EQ(TextWebLinkHandler::AddressOf("''https://a.example/it's''"), "https://a.example/it's");
    EXPECT_EQ(TextWebLinkHandler::AddressOf("https://a.example/"), "https://a.example/");
    EXPECT_EQ(TextWebLinkHandler::AddressOf("''"), "");
}

TEST_F(WebLinksTest, ThePasswordSwitchShowsAndMasksTheTypedTextAtOnce) {
    auto* input = Add<Engine::InputField>("Password", {10.f, 10.f, 200.f, 30.f});
    auto* shown = GameObject::Create("Text", &input->transform())->AddComponent<Engine::Text>();
    input->textComponent = shown;
    input->contentType = Engine::InputField::ContentType::Password;
    // Six characters in seven bytes, since the accented letter takes two. The mask below has six
    // stars, so it counts characters.
    input->SetText("s3cr\xC3\xA9t");
    auto* passwordSwitch = input->gameObject().AddComponent<PasswordField>();
    EXPECT_EQ(shown->text, "******");

    passwordSwitch->ToggleContentType();
    EXPECT_EQ(input->contentType, Engine::InputField::ContentType::Standard);
    EXPECT_EQ(shown->text, "s3cr\xC3\xA9t");

    passwordSwitch->ToggleContentType();
    EXPECT_EQ(shown->text, "******");
    // Masking changes only the displayed text, and the field keeps what was typed.
    EXPECT_EQ(input->text(), "s3cr\xC3\xA9t");
}

TEST_F(WebLinksTest, APasswordSwitchWithoutAnInputFieldSaysSoAndDoesNothing) {
    auto* passwordSwitch = GameObject::Create("Not A Field")->AddComponent<PasswordField>();
    EXPECT_TRUE(
        logs.Contains("PasswordField::Awake::No InputField on Not A Field; the password can't be shown "
                      "or hidden.",
                      Engine::LogLevel::Error));
    // With no field found, the switch has to return without changing anything.
    passwordSwitch->ToggleContentType();
    EXPECT_EQ(passwordSwitch->Field(), nullptr);
}

} // namespace
