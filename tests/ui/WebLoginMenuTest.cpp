/*
 * Checks the shipped login menu together with the stored sign-in data: what it fills in, what a
 * refused sign-in shows and what switching off the remember option deletes. The tests fill the
 * key-value store before or after CreateMenu and then work the menu's own fields.
 */
#include "online/OnlineTest.h"

#include "core/DevicePrefsHelper.h"
#include "core/SafeLocalize.h"
#include "engine/core/Template.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/WebLoginMenu.h"

namespace Testing {
namespace {

using namespace Velmora;
using Engine::KeyValueStore;

class WebLoginMenuTest : public OnlineTest {
protected:
    // Returns null after recording a failure when the template is missing, so callers have to stop
    // with ASSERT_NE before using the menu.
    WebLoginMenu* CreateMenu() {
        const auto* stored = Engine::Template::Find("Login Menu");
        EXPECT_NE(stored, nullptr);
        if (!stored) return nullptr;
        return Engine::Object::Instantiate(*stored)->GetComponent<WebLoginMenu>();
    }
};

TEST_F(WebLoginMenuTest, RefusedSignInShowsWhyEmptiesThePasswordAndRemembersTheName) {
    // Stored before the menu exists, because the name is expected in the input field as soon as
    // the menu is created.
    KeyValueStore::SetString(DevicePrefsHelper::PrefUsername, "ada");
    WebLoginMenu* menu = CreateMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->usernameInput->text(), "ada");
    EXPECT_FALSE(menu->registerAsGuestButton->activeSelf());
    menu->usernameInput->SetText("");
    EXPECT_TRUE(menu->registerAsGuestButton->activeSelf());

    menu->usernameInput->SetText("nobody");
    menu->passwordInput->SetText("wrong-pass");
    menu->Login();
    EXPECT_EQ(menu->passwordInput->text(), "");
    EXPECT_EQ(menu->errorText->text, SafeLocalize::Localize("Menus/Login/Logging in"));
    // The refusal arrives after Login has returned, so the test waits for the log line and then
    // gives the menu two more frames to change its message.
    RunUntil([&] { return Logged("Login failed"); });
    Step(2);
    EXPECT_EQ(menu->errorText->text, SafeLocalize::Localize("Menus/Login/Login Failure"));
    EXPECT_FALSE(AnyLineContains("wrong-pass"));
}

TEST_F(WebLoginMenuTest, SwitchingRememberMeOffForgetsTheStoredSignInAtOnce) {
    WebLoginMenu* menu = CreateMenu();
    ASSERT_NE(menu, nullptr);
    // Switched on first so that switching off is a real change. No Step follows it, so the keys
    // have to go within the call itself.
    menu->rememberMeToggle->SetIsOn(true);
    KeyValueStore::SetString(DevicePrefsHelper::PrefUsername, "ada");
    KeyValueStore::SetString(DevicePrefsHelper::PrefPersistentLoginToken, std::string(39, 't'));
    menu->rememberMeToggle->SetIsOn(false);
    EXPECT_FALSE(KeyValueStore::HasKey(DevicePrefsHelper::PrefUsername));
    EXPECT_FALSE(KeyValueStore::HasKey(DevicePrefsHelper::PrefPersistentLoginToken));
}

} // namespace
} // namespace Testing
