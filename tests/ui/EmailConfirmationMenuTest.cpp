/*
 * Runs the email confirmation menu against the test service and checks that its polling notices a
 * bounced or confirmed address. TestRoute() changes the state on the service's side, then
 * RunUntil() lets time pass until the menu has caught up. Both tests set
 * SignInChain::firstTimeSetup before continuing after the EULA, because its call is the sign that
 * the chain went on.
 */
#include "online/OnlineTest.h"

#include "core/Globals.h"
#include "engine/core/Template.h"
#include "engine/ui/InputField.h"
#include "online/AuthenticationInfo.h"
#include "online/SignInChain.h"
#include "ui/EmailConfirmationMenu.h"

namespace Testing {
namespace {

using namespace Velmora;

class EmailConfirmationMenuTest : public OnlineTest {
protected:
    // Sends the address to a route below "test/" and waits for the answer. A failed assertion
    // leaves only this helper; the calling test carries on.
    void TestRoute(const std::string& route, const std::string& email) {
        Engine::WebForm form;
        form.AddField("email", email);
        auto request = std::make_shared<ProbeRequest>(ServiceUrl() + "test/", route, false, form);
        WebserverManager::RunWebRequest(request);
        RunUntilFinished(*request);
        ASSERT_EQ(request->status, 200) << route;
    }
};

TEST_F(EmailConfirmationMenuTest, PollingFollowsBouncingAndConfirmationThenTheChainGoesOn) {
    SignIn("ada", false);
    Globals::authenticationInfo->email = "ada@example.org";
    bool setUp = false;
    SignInChain::firstTimeSetup = [&setUp] { setUp = true; };
    auto* menu = Engine::Object::Instantiate(*Engine::Template::Find("Email Confirmation Menu"))
                     ->GetComponent<EmailConfirmationMenu>();
    SignInChain::ContinueAfterEula();
    ASSERT_TRUE(menu->isOpen);
    EXPECT_EQ(menu->emailInput->text(), "ada@example.org");

    TestRoute("bounce_email", "ada@example.org");
    RunUntil([&] { return menu->mode == EmailConfirmationMenu::Mode::BouncyEmail; }, 0.25f);
    EXPECT_EQ(menu->mode, EmailConfirmationMenu::Mode::BouncyEmail);
    // A bounce empties the field, so the user has to enter another address.
    EXPECT_EQ(menu->emailInput->text(), "");

    menu->UpdateEmail("ada@example.net");
    // The stored address changes only after the service has answered, and by then the menu must be
    // back in its standard mode.
    RunUntil([&] { return Globals::authenticationInfo->email == "ada@example.net"; });
    EXPECT_EQ(menu->mode, EmailConfirmationMenu::Mode::Standard);
    EXPECT_EQ(menu->emailInput->text(), "ada@example.net");

    // The confirmation is for the new address, the one now stored.
    TestRoute("confirm_email", "ada@example.net");
    RunUntil([&] { return setUp; }, 0.25f);
    EXPECT_TRUE(setUp);
    EXPECT_TRUE(Globals::authenticationInfo->confirmedEmail);
    EXPECT_FALSE(menu->isOpen);
}

// The shipped menu sits on an object that is active from start-up, long before anyone signs in: it
// must poll from the moment it opens.
TEST_F(EmailConfirmationMenuTest, AMenuMadeBeforeSignInPollsOnceOpened) {
    auto* menu = Engine::Object::Instantiate(*Engine::Template::Find("Email Confirmation Menu"))
                     ->GetComponent<EmailConfirmationMenu>();
    // Three frames pass with nobody signed in, so whatever the menu does at its start is over
    // before there is an address to poll for.
    Step(3);
    SignIn("ada", false);
    Globals::authenticationInfo->email = "ada@example.org";
    bool setUp = false;
    SignInChain::firstTimeSetup = [&setUp] { setUp = true; };
    SignInChain::ContinueAfterEula();
    ASSERT_TRUE(menu->isOpen);
    TestRoute("confirm_email", "ada@example.org");
    RunUntil([&] { return setUp; }, 0.25f);
    EXPECT_TRUE(setUp);
    EXPECT_FALSE(menu->isOpen);
}

} // namespace
} // namespace Testing
