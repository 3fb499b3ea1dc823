/*
 * Covers how accounts come into being, as registered players or as guests, and how a forgotten
 * password is requested. The tests compare replies and cookies, follow up with a sign-in to show
 * that an account works, and look at the notices or the service's own state for effects the
 * replies do not show.
 */
#include "local-service/LocalServiceTest.h"

namespace Testing {
namespace {

using namespace Velmora::LocalService;

class LocalServiceRegistrationTest : public LocalServiceTest {
protected:
    // Only the fields the refusal cases vary are parameters; the last name and the simulation stay
    // valid, so they cannot be the cause of a refusal.
    httplib::Result Register(const std::string& username, const std::string& firstName,
                             const std::string& email, const std::string& password) {
        return Api("register_player", {{"request", "createuser"},
                                       {"player_name", username},
                                       {"email", email},
                                       {"simulationID", std::to_string(SimulationId)},
                                       {"first_name", firstName},
                                       {"last_name", "Lovelace"},
                                       {"password", password}});
    }

    int PasswordResetsOf(const std::string& username) {
        // The count of resets is read inside the service by account id. The account must exist, as
        // the lookup is dereferenced unchecked; -1 would show that the callback did not run.
        int count = -1;
        service->Inspect([&](ServiceContext& context) {
            count = context.passwordResets.CountFor(context.accounts.FindByUsername(username)->id);
        });
        return count;
    }
};

TEST_F(LocalServiceRegistrationTest, NewPlayerIsSignedInWithAnUnconfirmedAddress) {
    const auto result = Register("ada_l-1", "Ada", "ada@example.org", "secret1");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 201);
    const auto body = Json(result);
    EXPECT_EQ(body["username"], "ada_l-1");
    EXPECT_EQ(body["email_address"], "ada@example.org");
    EXPECT_EQ(body["confirmed_email"], false);
    EXPECT_EQ(body["preferences"], nlohmann::json::array());
    // The session id in the body must equal the cookie. Without a cookie the comparison is made
    // with "-", so the test fails with a readable difference instead of an exception.
    EXPECT_EQ(body["session_id"], SetCookie(result, "ci_session_sg").value_or("-"));
    // The token is random to the test, so the text is checked only up to where it begins.
    EXPECT_NE(notices.str().find("confirmation link for account 'ada_l-1': " + ServiceUrl() +
                                 "api/confirm_email?token="),
              std::string::npos);
    EXPECT_EQ(SignIn("ada_l-1", "secret1")->status, 200);
}

TEST_F(LocalServiceRegistrationTest, RefusedRegistrationsAnswer412WithTheReason) {
    // The last two cases need this account: they differ from it only in upper and lower case, so
    // names and addresses must be compared without regard to case.
    RegisterPlayer("taken", "taken@example.org");
    struct Case {
        std::string username, firstName, email, password, message;
    };
    const Case cases[] = {
        {"", "Ada", "a@example.org", "secret1", "You must enter a username."},
        {"ada", "", "a@example.org", "secret1", "You must enter a first name"},
        {"ada", "Ada", "a@example", "secret1", "You must enter a valid email address."},
        {"ada", "Ada", "a@example.o", "secret1", "You must enter a valid email address."},
        {"ada.l", "Ada", "a@example.org", "secret1",
         "Your username can only have alphanumeric characters and dashes."},
        {"ada", "Ada Mary", "a@example.org", "secret1",
         "Your first name can only have alphanumeric characters and dashes"},
        {"ada", "Ada", "a@example.org", "abcd", "Your password must be at least 5 characters."},
        {"TAKEN", "Ada", "a@example.org", "secret1", "That username is already taken."},
        {"ada", "Ada", "Taken@Example.org", "secret1", "That email address is already registered."},
    };
    for (const auto& c : cases) {
        const auto result = Register(c.username, c.firstName, c.email, c.password);
        ASSERT_TRUE(result) << c.message;
        EXPECT_EQ(result->status, 412) << c.message;
        EXPECT_EQ(Json(result)["message"], c.message);
        // A refusal must not sign anyone in, so no session cookie may come with it.
        EXPECT_FALSE(SetCookie(result, "ci_session_sg")) << c.message;
    }
    const auto unknownSimulation = Api("register_player", {{"player_name", "ada"}, {"simulationID", "99"}});
    EXPECT_EQ(unknownSimulation->status, 412);
}

TEST_F(LocalServiceRegistrationTest, GuestGetsAConfirmedAccountAndARememberedSignIn) {
    const auto result = Api("register_guest", {{"simulationID", std::to_string(SimulationId)}});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 201);
    const auto body = Json(result);
    // rfind limited to position 0 tests for a prefix: it returns 0 only when the name starts with
    // "guest_".
    EXPECT_EQ(body["username"].get<std::string>().rfind("guest_", 0), 0u);
    EXPECT_EQ(body["email_address"], "");
    EXPECT_EQ(body["confirmed_email"], true) << "a guest has no address to confirm";

    const auto token = SetCookie(result, "sg_persistent_login");
    ASSERT_TRUE(token);
    // A guest never chose a password, so the persistent cookie is the way back in. The token
    // alone, sent without a session, must lead to the same account.
    const auto again = Api(
        "login_token", {{"persistent_login_token", *token}, {"simulationID", std::to_string(SimulationId)}});
    EXPECT_EQ(Json(again)["username"], body["username"]);

    const auto second = Api("register_guest", {{"simulationID", std::to_string(SimulationId)}});
    // Two guests must not share an account, so a second registration has to give another name.
    EXPECT_NE(Json(second)["username"], body["username"]);
    EXPECT_EQ(Api("register_guest", {{"simulationID", "99"}})->status, 412);
}

TEST_F(LocalServiceRegistrationTest, PasswordResetIsRecordedAndAnsweredAlikeForUnknownAddresses) {
    RegisterPlayer("ada", "ada@example.org");
    const auto known = Api("iforgot", {{"email", "ada@example.org"}});
    const auto unknown = Api("iforgot", {{"email", "nobody@example.org"}});
    ASSERT_TRUE(known && unknown);
    EXPECT_EQ(known->status, 200);
    // Status alone would not be enough: any difference in the text would reveal whether an address
    // has an account.
    EXPECT_EQ(known->body, unknown->body) << "the reply tells nobody who is registered";
    EXPECT_EQ(known->body.front(), '"');
    // Only the count and the notice show that the known address was treated differently from the
    // unknown one.
    EXPECT_EQ(PasswordResetsOf("ada"), 1);
    EXPECT_NE(notices.str().find("password reset requested for account 'ada'"), std::string::npos);

    // Text that is no address at all may be refused openly, since that says nothing about
    // accounts. The reply is a quoted JSON string here too.
    const auto invalid = Api("iforgot", {{"email", "not an address"}});
    EXPECT_EQ(invalid->status, 400);
    EXPECT_EQ(invalid->body, "\"You must enter a valid email address.\"");
}

} // namespace
} // namespace Testing
