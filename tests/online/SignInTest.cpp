/*
 * Runs password and remembered-token sign-ins through the web request layer and checks what they
 * leave in the key store, the log, the session and the global sign-in record. The tests that need
 * a known user sign in through the fixture first, forget that user in memory, and then take the
 * route under test. Requests are started and then given frames to run in, so results are read
 * after a wait and not straight after the start. Where a step has no result of its own, such as
 * asking for a menu that the scene does not have, its log line stands as the evidence.
 */
#include "online/OnlineTest.h"

#include "core/DevicePrefsHelper.h"
#include "core/Globals.h"
#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/LoopbackServer.h"
#include "online/AuthenticateRequest.h"
#include "online/AuthenticateTokenRequest.h"
#include "online/AuthenticationInfo.h"
#include "online/AuthenticationResponseDto.h"
#include "online/SignInChain.h"

#include <filesystem>

namespace Testing {
namespace {

using namespace Velmora;
using Engine::KeyValueStore;

class SignInTest : public OnlineTest {
protected:
    // Forgets the signed-in user on this side only, as a fresh start of the program would.
    void ForgetUser() {
        // The user is held in two places, and both must go for the program to count as signed out.
        // The key store is left alone, so a stored token can still be used afterwards.
        session->username.clear();
        Globals::authenticationInfo.reset();
    }
    bool SentTo(std::string_view apiMethod) const {
        return AnyLineContains("Sending request to " + ApiUrl() + std::string(apiMethod));
    }
    // Returns once the request has finished, so the caller can read the status and the record at
    // once. The handler writes through a reference, so record has to outlive the request.
    std::shared_ptr<AuthenticateRequest> Login(const std::string& password, bool persistent,
                                               std::int32_t simulation,
                                               std::optional<AuthenticationResponseDto>& record) {
        auto request = AuthenticateRequest::Create(
            ApiUrl(), "ada", password, persistent, simulation,
            [&record](AuthenticateRequest&, const std::optional<AuthenticationResponseDto>& reply) {
                record = reply;
            });
        WebserverManager::RunWebRequest(request);
        RunUntilFinished(*request);
        return request;
    }
};

TEST_F(SignInTest, PasswordSignInStoresTheTokenPrivatelyAndNeverLogsIt) {
    SignIn("ada", false);
    ForgetUser();
    // With the key gone, a token found later can only come from the Login calls below.
    KeyValueStore::DeleteKey(DevicePrefsHelper::PrefPersistentLoginToken);

    struct Case {
        std::string password;
        std::int32_t simulation;
        std::int64_t status;
        std::string logLine;
    };
    // The first case has a wrong password with the right simulation, the second the right password
    // with another simulation, so each refusal has a single cause.
    for (const Case& refused :
         {Case{"wrong-pass", static_cast<std::int32_t>(SimulationId), 403, "Login failed"},
          Case{"secret-pass-1", 8, 412, "Simulation not recognised"}}) {
        // Starts out filled: finding it empty afterwards shows that the handler ran and was given
        // no record.
        std::optional<AuthenticationResponseDto> record = AuthenticationResponseDto{};
        // Asks for a persistent login, so the missing key below is due to the refusal and not to
        // the request.
        const auto request = Login(refused.password, true, refused.simulation, record);
        EXPECT_EQ(request->status, refused.status);
        EXPECT_FALSE(record) << refused.logLine;
        EXPECT_TRUE(Logged(refused.logLine));
        EXPECT_FALSE(KeyValueStore::HasKey(DevicePrefsHelper::PrefPersistentLoginToken));
    }

    std::optional<AuthenticationResponseDto> record;
    EXPECT_EQ(Login("secret-pass-1", true, static_cast<std::int32_t>(SimulationId), record)->status, 200);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->username, "ada");
    EXPECT_EQ(record->email_address, "ada@example.org");
    const std::string token = KeyValueStore::GetString(DevicePrefsHelper::PrefPersistentLoginToken);
    EXPECT_EQ(token.size(), SimWebRequest::PersistentLoginTokenLength);
    // An empty token would be found in any line, which is why its length is checked first.
    EXPECT_FALSE(AnyLineContains(token));
    EXPECT_FALSE(AnyLineContains("secret-pass-1"));
    KeyValueStore::Save();
    // Save has just written the file. Masking with perms::all drops everything but the nine
    // permission bits, which must be 0600: read and write for the owner, nothing for others.
    const auto mode = std::filesystem::status(Engine::DataFolder::Root() / "device_prefs.json").permissions();
    EXPECT_EQ(mode & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(SignInTest, RememberedTokenSignsInAtStartUp) {
    SignIn("bea", true);
    ForgetUser();
    // Signing in at start-up needs both the name and the token, so the test stores the name
    // itself.
    KeyValueStore::SetString(DevicePrefsHelper::PrefUsername, "bea");
    const std::string token = KeyValueStore::GetString(DevicePrefsHelper::PrefPersistentLoginToken);
    ASSERT_FALSE(token.empty());

    SignInChain::SignInWithStoredToken();
    // By this line the token reply has been handled, so the record and the session can be read
    // after it.
    RunUntil(
        [&] { return Logged("SignInChain::ContinueAfterEula::No e-mail confirmation menu in the scene."); });
    EXPECT_TRUE(Logged("Persistent login success. Running post authentication startup"));
    ASSERT_TRUE(Globals::authenticationInfo);
    EXPECT_EQ(Globals::authenticationInfo->username, "bea");
    EXPECT_EQ(session->username, "bea");
    EXPECT_FALSE(AnyLineContains(token));
}

TEST_F(SignInTest, UnusableRememberedSignInOpensTheLoginMenuAndKeepsTheKeys) {
    // Has the length of a real token, so it cannot be turned down for its size.
    const std::string rejected(SimWebRequest::PersistentLoginTokenLength, 'x');
    KeyValueStore::SetString(DevicePrefsHelper::PrefUsername, "cy");
    KeyValueStore::SetString(DevicePrefsHelper::PrefPersistentLoginToken, rejected);
    SignInChain::SignInWithStoredToken();
    RunUntil([&] { return Logged("Persistent login failed. Opening login menu"); });
    EXPECT_TRUE(Logged("SignInChain::OpenLoginMenu::No login menu in the scene."));
    EXPECT_EQ(KeyValueStore::GetString(DevicePrefsHelper::PrefPersistentLoginToken), rejected);
    EXPECT_EQ(KeyValueStore::GetString(DevicePrefsHelper::PrefUsername), "cy");
    EXPECT_FALSE(AnyLineContains(rejected));

    for (const auto missing :
         {DevicePrefsHelper::PrefUsername, DevicePrefsHelper::PrefPersistentLoginToken}) {
        // The menu line of the round before would otherwise satisfy this round's check.
        logs.Clear();
        KeyValueStore::SetString(DevicePrefsHelper::PrefUsername, "cy");
        KeyValueStore::SetString(DevicePrefsHelper::PrefPersistentLoginToken, rejected);
        KeyValueStore::DeleteKey(missing);
        SignInChain::SignInWithStoredToken();
        // Gives a request that should not exist a few frames to show up in the log.
        Step(3);
        EXPECT_FALSE(SentTo("login_token")) << missing;
        EXPECT_TRUE(Logged("SignInChain::OpenLoginMenu::No login menu in the scene.")) << missing;
    }

    logs.Clear();
    Globals::webserverManager = nullptr;
    // No frames run after this call, so without a manager the chain has to fall back to the menu
    // before it returns.
    SignInChain::SignInWithStoredToken();
    EXPECT_TRUE(Logged("SignInChain::OpenLoginMenu::No login menu in the scene."));
}

// A 404 skips the reply handler; the sign-in's caller hears back all the same, so that a menu follows.
TEST_F(SignInTest, BothSignInsReportANotFoundReplyToTheirCaller) {
    LoopbackServer nowhere([](const ReceivedRequest&) { return ServerReply{404, {}, "no such page"}; });
    int calls = 0;
    bool gotRecord = false;
    const auto count = [&](const std::optional<AuthenticationResponseDto>& record) {
        ++calls;
        // Once true it stays true, so a record in either call is noticed.
        gotRecord |= record.has_value();
    };
    auto password = AuthenticateRequest::Create(
        nowhere.Url("/api/"), "ada", "secret12", false, 7,
        [&](AuthenticateRequest&, const std::optional<AuthenticationResponseDto>& record) { count(record); });
    auto token = AuthenticateTokenRequest::Create(
        nowhere.Url("/api/"), WebserverManager::Platform, 7, "token",
        [&](AuthenticateTokenRequest&, const std::optional<AuthenticationResponseDto>& record) {
            count(record);
        });
    WebserverManager::RunWebRequest(password);
    WebserverManager::RunWebRequest(token);
    RunUntilFinished(*password);
    RunUntilFinished(*token);
    // The layer reports a 404 as -1, not as 404. Two requests and two calls mean that neither
    // caller was left waiting.
    EXPECT_EQ(password->status, -1);
    EXPECT_EQ(token->status, -1);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(gotRecord);
}

// A reply without a preference list leaves the user's preferences as they were; an empty list (a new
// account's) clears them.
TEST_F(SignInTest, OnlyAReplyWithAPreferenceListReplacesThePreferences) {
    const struct {
        const char* reply;
        bool kept;
    } cases[] = {
        {R"({"username":"ada","session_id":"s"})", true},
        {R"({"username":"ada","session_id":"s","preferences":null})", true},
        {R"({"username":"ada","session_id":"s","preferences":[]})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        session->playerPreferences = {{"region", "us"}};
        // Set beforehand so that OnAuthenticate can be seen to clear it.
        webserver->offline = true;
        Step(3); // the start time is a time that has passed
        const auto record = AuthenticationResponseDto::FromJson(c.reply);
        ASSERT_TRUE(record);
        Globals::OnAuthenticate(*record);
        EXPECT_EQ(session->playerPreferences.contains("region"), c.kept);
        EXPECT_FALSE(webserver->offline);
        // No Step lies between OnAuthenticate and this check, so the clock should still show the
        // time that was recorded.
        EXPECT_FLOAT_EQ(AuthenticateRequest::sessionStartTime, static_cast<float>(Engine::Time::time()));
    }
}

} // namespace
} // namespace Testing
