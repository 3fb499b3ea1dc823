/*
 * Drives signing in and out over HTTP: by password, by remembered token, after repeated failures
 * and from many threads at once. The fixture registers alice before each test. A sign-in hands out
 * its session, and on request a longer-lived token, as cookies; the tests carry these into later
 * requests and often judge a session by whether it can still save a preference. Token expiry and
 * the waits after failures follow the test clock now, so they are stepped and not slept through.
 */
#include "local-service/LocalServiceTest.h"

#include <set>
#include <thread>
#include <vector>

namespace Testing {
namespace {

using namespace Velmora::LocalService;

class LocalServiceSignInTest : public LocalServiceTest {
protected:
    LocalServiceSignInTest() { RegisterPlayer("alice", "alice@example.org", "correct-horse"); }

    // Saving a preference needs a live session, so a 200 here shows that the service still accepts
    // this one; no reply at all counts as false.
    bool CanSavePreference(const std::string& session) {
        const auto result = Api("save_preference", {{"name", "region"}, {"value", "us"}}, session);
        return result && result->status == 200;
    }
};

TEST_F(LocalServiceSignInTest, PasswordSignInSetsTheSessionCookieAndAnswersTheSignInRecord) {
    // The name was registered as alice: case does not matter when signing in, and the reply
    // carries the registered spelling.
    const auto result = SignIn("ALICE", "correct-horse");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    const auto session = SetCookie(result, "ci_session_sg");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->size(), 32u);
    EXPECT_NE(result->get_header_value("Set-Cookie").find("HttpOnly"), std::string::npos);
    EXPECT_FALSE(SetCookie(result, "sg_persistent_login")) << "no token without persistent";

    const auto body = Json(result);
    EXPECT_EQ(body["session_id"], *session);
    EXPECT_EQ(body["username"], "alice");
    EXPECT_EQ(body["email_address"], "alice@example.org");
    EXPECT_EQ(body["confirmed_email"], false);
    EXPECT_TRUE(body["player_id"].is_string());
    EXPECT_TRUE(body["preferences"].is_array());
    EXPECT_TRUE(CanSavePreference(*session));
}

TEST_F(LocalServiceSignInTest, RefusedSignInsAnswerTheStatusTheClientExpects) {
    struct Case {
        const char* name;
        httplib::Params form;
        int status;
    };
    const std::string simulation = std::to_string(SimulationId);
    // 403 stands for credentials that do not match, with the same status for a wrong password and
    // an unknown name; 401 for a field that is missing or empty; 412 for a simulation that is
    // unknown or not wholly a number, as 7x.
    const Case cases[] = {
        {"wrong password",
         {{"player_name", "alice"}, {"password", "wrong"}, {"simulationID", simulation}},
         403},
        {"unknown user",
         {{"player_name", "bob"}, {"password", "correct-horse"}, {"simulationID", simulation}},
         403},
        {"no password", {{"player_name", "alice"}, {"simulationID", simulation}}, 401},
        {"empty user name", {{"player_name", ""}, {"password", "x"}, {"simulationID", simulation}}, 401},
        {"unknown simulation",
         {{"player_name", "alice"}, {"password", "correct-horse"}, {"simulationID", "8"}},
         412},
        {"simulation not a number",
         {{"player_name", "alice"}, {"password", "correct-horse"}, {"simulationID", "7x"}},
         412},
    };
    for (const auto& c : cases) {
        const auto result = Api("player_login", c.form);
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->status, c.status) << c.name;
        EXPECT_FALSE(SetCookie(result, "ci_session_sg")) << c.name;
        EXPECT_TRUE(Json(result)["message"].is_string()) << c.name;
    }
}

TEST_F(LocalServiceSignInTest, RememberedTokenSignsInAgainAfterSignOutUntilItExpires) {
    const auto signIn = SignIn("alice", "correct-horse", true);
    const auto token = SetCookie(signIn, "sg_persistent_login");
    ASSERT_TRUE(token);
    EXPECT_EQ(token->size(), 39u);
    const auto session = SetCookie(signIn, "ci_session_sg");

    const auto logout = ApiGet("logout", session);
    ASSERT_TRUE(logout);
    EXPECT_EQ(logout->status, 200);
    // A find result of 0 means that the cookie's new value begins with deleted; a logout reply
    // without the cookie gives npos and fails.
    EXPECT_EQ(SetCookie(logout, "ci_session_sg").value_or("").find("deleted"), 0u);
    EXPECT_FALSE(CanSavePreference(*session)) << "the signed-out session is over";

    const httplib::Params tokenForm{{"persistent_login_token", *token},
                                    {"simulationID", std::to_string(SimulationId)},
                                    {"platform", "Android"}};
    // Signing out ended the session but not the token, which can still open a new session.
    const auto again = Api("login_token", tokenForm);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 200);
    EXPECT_EQ(Json(again)["username"], "alice");
    EXPECT_TRUE(CanSavePreference(SetCookie(again, "ci_session_sg").value_or("")));

    // Lands exactly on the end of the lifetime, where the token already counts as expired.
    now += LoginTokenStore::LifetimeSeconds;
    EXPECT_EQ(Api("login_token", tokenForm)->status, 403);
}

TEST_F(LocalServiceSignInTest, UnknownOrMissingTokensAreRefused) {
    const std::string simulation = std::to_string(SimulationId);
    // Has the 39 characters of a real token, so the refusal is not about its length.
    EXPECT_EQ(
        Api("login_token", {{"persistent_login_token", std::string(39, 'a')}, {"simulationID", simulation}})
            ->status,
        403);
    EXPECT_EQ(Api("login_token", {{"simulationID", simulation}})->status, 401);
}

TEST_F(LocalServiceSignInTest, SignOutWithoutASessionStillSucceeds) {
    // A refusal would make the client sign out again, and again.
    const auto result = ApiGet("logout");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
}

TEST_F(LocalServiceSignInTest, RepeatedFailuresMakeTheNextAttemptWaitEvenWithTheRightPassword) {
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(SignIn("alice", "wrong")->status, 403);
    // Refused for the wait and not the password. Such an attempt is not counted as a failure: the
    // wait after the next wrong password is 2 s, one doubling from 1 s.
    const auto waiting = SignIn("alice", "correct-horse");
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->status, 403);
    EXPECT_EQ(waiting->get_header_value("Retry-After"), "1");
    EXPECT_EQ(Json(waiting)["message"], "Too many failed sign-ins; wait 1 second and try again");
    EXPECT_FALSE(SetCookie(waiting, "ci_session_sg"));

    // Each further failure doubles the wait.
    now += 1;
    ASSERT_EQ(SignIn("alice", "wrong")->status, 403);
    EXPECT_EQ(SignIn("alice", "correct-horse")->get_header_value("Retry-After"), "2");
    now += 2;
    EXPECT_EQ(SignIn("alice", "correct-horse")->status, 200);
    // A success starts the count again.
    ASSERT_EQ(SignIn("alice", "wrong")->status, 403);
    // Had the count gone on, the failure just before would have brought a wait of 4 s.
    EXPECT_EQ(SignIn("alice", "correct-horse")->status, 200);
}

TEST_F(LocalServiceSignInTest, ConcurrentRegistrationsAndSignInsAllSucceed) {
    constexpr int learners = 8;
    // Sized before the threads start, so that thread i writes its own elements 2i and 2i + 1
    // without a lock and nothing is reallocated beneath it.
    std::vector<std::string> sessions(2 * learners);
    std::vector<std::thread> threads;
    for (int i = 0; i < learners; ++i)
        threads.emplace_back([&, i] {
            httplib::Client own("127.0.0.1", port);
            const std::string name = "learner" + std::to_string(i);
            const auto registered =
                own.Post("/api/register_player", RegistrationForm(name, name + "@example.org", "pw-" + name));
            const auto signedIn = own.Post("/api/player_login", SignInForm(name, "pw-" + name, true));
            if (registered && registered->status == 201)
                sessions[2 * i] = SetCookie(registered, "ci_session_sg").value_or("");
            if (signedIn && signedIn->status == 200)
                sessions[2 * i + 1] = SetCookie(signedIn, "ci_session_sg").value_or("");
        });
    for (std::thread& thread : threads)
        thread.join();
    // Sixteen different sessions are expected. A single failed request leaves one blank element,
    // which is still distinct from the others, so the blank is looked for separately.
    std::set<std::string> distinct(sessions.begin(), sessions.end());
    EXPECT_EQ(distinct.size(), sessions.size());
    EXPECT_FALSE(distinct.contains(""));
}

TEST_F(LocalServiceSignInTest, PasswordsAndSecretsAreNotStoredOrPrintedInTheClear) {
    const auto signIn = SignIn("alice", "correct-horse", true);
    const auto session = SetCookie(signIn, "ci_session_sg").value_or("");
    const auto token = SetCookie(signIn, "sg_persistent_login").value_or("");
    std::optional<Account> stored;
    ASSERT_TRUE(service->Inspect(
        [&](ServiceContext& context) { stored = context.accounts.FindByUsername("alice"); }));
    ASSERT_TRUE(stored && stored->passwordHash);
    // rfind from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(stored->passwordHash->rfind("$argon2id$", 0), 0u);
    EXPECT_EQ(stored->passwordHash->find("correct-horse"), std::string::npos);

    const std::string printed = notices.str() + errors.str();
    for (const std::string& secret : {std::string("correct-horse"), session, token})
        EXPECT_EQ(printed.find(secret), std::string::npos);
}

} // namespace
} // namespace Testing
