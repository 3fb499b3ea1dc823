/*
 * Exercises the shared web request layer over loopback HTTP: form encoding, cookie capture, the
 * reaction to error statuses, redirects, and the sign-out that follows a rejection. Some tests
 * talk to the fixture's service, which knows users and sessions, while others start a
 * LoopbackServer with a canned reply to force one situation. A ProbeRequest notes whether its
 * handler ran, which tells a failure passed on to the request from one that the layer ends by
 * itself. Requests go through WebserverManager and advance while the test runs frames, so the
 * waits have to come before the checks.
 */
#include "core/BuildInfo.h"
#include "core/DevicePrefsHelper.h"
#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/LoopbackServer.h"
#include "online/AuthenticationInfo.h"
#include "online/OnlineTest.h"
#include "online/SessionManager.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

using namespace Velmora;
using Engine::KeyValueStore;
using Testing::LoopbackServer;
using Testing::ProbeRequest;
using Testing::ReceivedRequest;
using Testing::ServerReply;

namespace {

class WebRequestLayerTest : public Testing::OnlineTest {};

TEST(SimWebRequestCookieTest, ValuesEndAtTheirLengthOrAtTheEndOfTheCookie) {
    // The two lengths equal the limits passed in the cases below, so whatever follows these
    // characters in a header has to be cut off.
    const std::string token(39, 't');
    const std::string session(32, 's');
    struct Case {
        std::string header;
        std::string_view key;
        std::size_t length;
        std::optional<std::string> expected;
    };
    // A value stops at its length, at a separator or at the end of the header, whichever comes
    // first. In the first header 39 characters are taken and XYZ is dropped; 0123456789 has only
    // 10 and is returned whole; short ends at the semicolon, and abc at the comma that joins two
    // cookies. In old_ci_session_sg the key is just the tail of a longer name, so it must not
    // match.
    const Case cases[] = {
        {"sg_persistent_login=" + token + "XYZ; Path=/, ci_session_sg=" + session + "more; HttpOnly",
         SimWebRequest::PersistentLoginCookie, 39, token},
        {"sg_persistent_login=" + token + "XYZ; Path=/, ci_session_sg=" + session + "more; HttpOnly",
         SimWebRequest::SessionCookie, 32, session},
        {"sg_persistent_login=0123456789", SimWebRequest::PersistentLoginCookie, 39, "0123456789"},
        {"ci_session_sg=short; Path=/", SimWebRequest::SessionCookie, 32, "short"},
        {"ci_session_sg=abc, sg_persistent_login=def; Path=/", SimWebRequest::SessionCookie, 32, "abc"},
        {"sg_persistent_login=deleted; Max-Age=0; Expires=Thu, 01 Jan 1970 00:00:01 GMT",
         SimWebRequest::PersistentLoginCookie, 39, "deleted"},
        {"old_ci_session_sg=nope; Path=/", SimWebRequest::SessionCookie, 32, std::nullopt},
        {"theme=dark; Path=/", SimWebRequest::SessionCookie, 32, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SimWebRequest::parseSetCookiesHeader(c.header, c.key, c.length), c.expected) << c.header;
}

TEST_F(WebRequestLayerTest, SignInCookiesAreCapturedAndNoSecretReachesTheLog) {
    const std::string sessionId = SignIn("ada", true);
    ASSERT_EQ(sessionId.size(), SimWebRequest::SessionIdLength);
    // The note in brackets is there because the request goes out before any signed-in record
    // exists.
    EXPECT_TRUE(Logged("SimWebRequestWWW::QueryServer Sending request to " + ApiUrl() +
                       "player_login (not signed in yet)"));

    const std::string token = KeyValueStore::GetString(DevicePrefsHelper::PrefPersistentLoginToken);
    EXPECT_EQ(token.size(), SimWebRequest::PersistentLoginTokenLength);
    EXPECT_TRUE(Logged("Saved new persistent token"));
    struct stat info {};
    ASSERT_EQ(::stat((Engine::DataFolder::Root() / "device_prefs.json").c_str(), &info), 0);
    // The mask drops the file type and keeps the permission bits. Just the owner may read and
    // write the file, since it holds the token.
    EXPECT_EQ(info.st_mode & 0777, 0600);

    // A later reply with a session cookie renews the signed-in record's id.
    Engine::WebForm login;
    login.AddField("persistent_login_token", token);
    login.AddField("simulationID", "7");
    login.AddField("platform", "Android");
    BuildInfo::AddBuildInfoToFormData(login);
    // This signs in by token while the user is already signed in, so a record exists for the new
    // cookie to be written to.
    EXPECT_EQ(Send("login_token", &login)->status, 200);
    const std::string renewed = Globals::authenticationInfo->sessionId;
    EXPECT_NE(renewed, sessionId);
    EXPECT_EQ(renewed.size(), SimWebRequest::SessionIdLength);
    EXPECT_TRUE(Logged("Received new session Id"));
    // Replies are logged with the session id blanked out and the other fields still readable.
    EXPECT_TRUE(AnyLineContains("Response: {\"session_id\":\"[hidden]\",\"player_id\":\"1\""));

    // The old and the new session id are both searched for, since each was in use for part of this
    // test.
    for (const std::string& secret : {sessionId, renewed, token, std::string("secret-pass-1")})
        EXPECT_FALSE(AnyLineContains(secret)) << "a log line carries a secret";
}

TEST_F(WebRequestLayerTest, ASessionCookieWhileNobodyIsSignedInIsDropped) {
    SignIn("ada", false); // the sign-in reply's cookie arrives before the signed-in record exists
    EXPECT_FALSE(Logged("Received new session Id"));
    // The sign-in did not ask to be remembered, so no token may be stored.
    EXPECT_FALSE(KeyValueStore::HasKey(DevicePrefsHelper::PrefPersistentLoginToken));
}

TEST_F(WebRequestLayerTest, FormsArriveUrlEncodedWithTheBuildInformation) {
    LoopbackServer server([](const ReceivedRequest&) { return ServerReply{200, {}, "{}"}; });
    Engine::WebForm form;
    // The space and the ampersand test the encoding: a space becomes a plus sign and the ampersand
    // %26, as it would otherwise start a new field. The brackets in the build information's field
    // names become %5B and %5D in the same way.
    form.AddField("name", "a b&c");
    BuildInfo::AddBuildInfoToFormData(form);
    auto request = std::make_shared<ProbeRequest>(server.Url("/api/"), "register_guest", false, form);
    WebserverManager::RunWebRequest(request);
    // Starting a request does not wait for the reply; the status stays 0 until one has been
    // handled.
    EXPECT_EQ(request->status, 0);
    RunUntilFinished(*request);

    const auto received = server.Received();
    // Asserted because the checks below index the first entry.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].target, "/api/register_guest");
    EXPECT_THAT(received[0].body, ::testing::StartsWith("name=a+b%26c&client_info%5Bcommit_hash%5D="));
    EXPECT_THAT(received[0].body, ::testing::HasSubstr("&client_info%5Btarget_platform%5D=Android"));
    EXPECT_THAT(received[0].body, ::testing::HasSubstr("&client_info%5Brelease_type%5D="));
    EXPECT_TRUE(request->handled);
    EXPECT_EQ(request->status, 200);
}

TEST_F(WebRequestLayerTest, UnexpectedStatusesGetTheStandardReaction) {
    int replyStatus = 0;
    std::string replyBody;
    // The handler reads both variables by reference, so one server can give a different reply in
    // each round. They are changed between requests, after the previous one has finished.
    LoopbackServer server([&](const ReceivedRequest&) { return ServerReply{replyStatus, {}, replyBody}; });
    const std::string address = server.Url("/api/") + "check_eula";
    const std::string notResponding = SafeLocalize::Localize("ErrorMessage/Server not responding");
    // The box is the text expected in the error message, with localized parts looked up so that
    // the test does not depend on their wording.
    struct Case {
        int status;
        std::string body;
        std::string box;
    };
    // A 400 shows the reply's body as it is. A 402 puts the body under the standard text, or the
    // request's address if the body is empty. A 413 shows the address too, while 408, 410 and 500
    // have fixed texts that end with the status.
    const Case cases[] = {
        {400, "{\"message\":\"bad\"}", "{\"message\":\"bad\"}"},
        {402, "pay up", notResponding + "\npay up"},
        {402, "", notResponding + "\n" + address},
        {408, "", "Request Timed Out - server did not respond in a timely fashion [408]"},
        {413, "", SafeLocalize::Localize("ErrorMessage/Request too large") + "\n" + address},
        {410, "", "Server reports resource is gone - you probably need to update your client [410]"},
        {500, "",
         "Server has suffered an error - if this error persists, please report this to the developers "
         "at support@velmora.test\n[500]"},
    };
    for (const auto& c : cases) {
        replyStatus = c.status;
        replyBody = c.body;
        // Lines from the case before must not count for this one.
        logs.Clear();
        auto request =
            std::make_shared<ProbeRequest>(server.Url("/api/"), "check_eula", false, Engine::WebForm{});
        WebserverManager::RunWebRequest(request);
        RunUntilFinished(*request);
        EXPECT_EQ(request->status, c.status);
        // Showing a box does not replace the request's own handler, which still runs.
        EXPECT_TRUE(request->handled);
        EXPECT_TRUE(Logged("Displaying Error Message " + c.box)) << c.status;
        EXPECT_TRUE(Logged("SimWebRequest::DefaultHandler::Was invoked response:[" + c.body +
                           "] apiMethod:[check_eula] status:[" + std::to_string(c.status) + "]"));
    }

    // A 404 is kept apart from the table because it ends differently: the status becomes -1 and
    // the handler is skipped.
    replyStatus = 404;
    logs.Clear();
    auto missing = std::make_shared<ProbeRequest>(server.Url("/api/"), "check_eula", false);
    WebserverManager::RunWebRequest(missing);
    RunUntilFinished(*missing);
    EXPECT_EQ(missing->status, -1);
    EXPECT_FALSE(missing->handled);
    EXPECT_TRUE(Logged("Server did not respond! Check the url. [" + address + "]"));
    EXPECT_TRUE(
        Logged("Displaying Error Message There was a webserver error - file not found:\nHTTP error 404"));
}

TEST_F(WebRequestLayerTest, NoServerEndsWithStatusZeroAndTheHandler) {
    // Nothing should be listening on this port, so the request fails while connecting and never
    // gets a reply.
    const std::string base = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/api/";
    auto request = std::make_shared<ProbeRequest>(base, "current_version", false, Engine::WebForm{});
    WebserverManager::RunWebRequest(request);
    RunUntilFinished(*request);
    // Unlike a 404, a failed connection leaves the status at 0 and does run the handler.
    EXPECT_EQ(request->status, 0);
    EXPECT_TRUE(request->handled);
    // The box says why no reply came.
    EXPECT_TRUE(AnyLineContains("Displaying Error Message " +
                                SafeLocalize::Localize("ErrorMessage/Server not responding") + "\n" + base +
                                "current_version\nFailed to connect"));

    Globals::webserverManager.Reset();
    auto unsent = std::make_shared<ProbeRequest>(base, "current_version", false);
    // Without a manager the request is marked finished during this call, so code waiting for it
    // does not hang, but its handler is not run.
    WebserverManager::RunWebRequest(unsent);
    EXPECT_TRUE(unsent->finished);
    EXPECT_FALSE(unsent->handled);
}

TEST_F(WebRequestLayerTest, ASignInIsNeverRedirectedToAnotherHost) {
    LoopbackServer elsewhere([](const ReceivedRequest&) { return ServerReply{200, {}, "{}"}; });
    const std::string elsewhereUrl = elsewhere.Url("/");
    const std::string otherHost = "http://localhost" + elsewhereUrl.substr(elsewhereUrl.rfind(':'));
    LoopbackServer service([&](const ReceivedRequest& request) {
        return ServerReply{307, {{"Location", otherHost + request.target.substr(1)}}, ""};
    });
    Engine::WebForm login;
    login.AddField("username", "ada");
    login.AddField("password", "secret-pass-1");
    auto signIn = std::make_shared<ProbeRequest>(service.Url("/api/"), "player_login", false, login);
    WebserverManager::RunWebRequest(signIn);
    RunUntilFinished(*signIn);
    // The refused redirect ends like a missing reply, with 0 and not 307.
    EXPECT_EQ(signIn->status, 0);
    EXPECT_TRUE(elsewhere.Received().empty());
    EXPECT_TRUE(AnyLineContains("a request carrying credentials or a session does not follow it there"));

    // A request with nothing secret in it may go on there.
    auto version = std::make_shared<ProbeRequest>(service.Url("/api/"), "current_version", false, Engine::WebForm{});
    WebserverManager::RunWebRequest(version);
    RunUntilFinished(*version);
    EXPECT_EQ(version->status, 200);
    // Exactly one request in total, so the sign-in did not get there late either.
    ASSERT_EQ(elsewhere.Received().size(), 1u);
    EXPECT_EQ(elsewhere.Received()[0].target, "/api/current_version");
}

TEST_F(WebRequestLayerTest, RejectionsSignOutOnlyASignedInUserAndOnlyOnce) {
    // Nobody signed in: a 403 signs nobody out.
    const Engine::WebForm empty;
    // With nobody signed in the service answers 403, which is logged but must not start a
    // sign-out.
    Send("save_preference", &empty);
    EXPECT_TRUE(Logged("Web request received response with code 403"));
    EXPECT_FALSE(session->logoutActive);

    SignIn("ada", true);
    const std::string token = KeyValueStore::GetString(DevicePrefsHelper::PrefPersistentLoginToken);
    KeyValueStore::SetString(DevicePrefsHelper::PrefUsername, "ada");
    // The sign-out waits for a log upload that never ends, so both rejections arrive during it.
    LoopbackServer stalled([](const ReceivedRequest&) { return ServerReply{200, {}, "0123456789", 1}; });
    auto upload =
        std::make_shared<ProbeRequest>(stalled.Url("/api/"), "record_session", false, Engine::WebForm{});
    WebserverManager::RunWebRequest(upload);
    // Has to be in place before the rejections arrive. Without it the sign-out could be over
    // before the second one, which would then no longer test a rejection during a sign-out.
    session->currentRecordSessionRequest = upload;
    auto first = std::make_shared<ProbeRequest>(ApiUrl(), "player_login", false, Engine::WebForm{});
    auto second = std::make_shared<ProbeRequest>(ApiUrl(), "player_login", false, Engine::WebForm{});
    WebserverManager::RunWebRequest(first);
    WebserverManager::RunWebRequest(second);
    RunUntil([&] { return first->finished && second->finished; });
    EXPECT_TRUE(session->logoutActive);
    // Both rejections were seen, so the single logout request counted below is not due to one of
    // them going missing.
    EXPECT_EQ(logs.Count("Web request received response with code 401"), 2);
    RunUntil([&] { return Logged("Logged out successfully"); }, 0.1f);
    EXPECT_TRUE(session->username.empty());
    EXPECT_FALSE(Globals::authenticationInfo);
    EXPECT_EQ(logs.Count("SimWebRequestWWW::QueryServer Sending request to " + ApiUrl() + "logout"), 1);
    // A forced sign-out clears the user in memory but keeps the remembered sign-in for the next
    // start.
    EXPECT_EQ(KeyValueStore::GetString(DevicePrefsHelper::PrefPersistentLoginToken), token);
    EXPECT_EQ(KeyValueStore::GetString(DevicePrefsHelper::PrefUsername), "ada");
}

TEST_F(WebRequestLayerTest, ARejectedSignOutDoesNotSignOutAgain) {
    LoopbackServer server([](const ReceivedRequest&) {
        return ServerReply{401, {}, "{\"message\":\"no\"}"};
    });
    // Sends the sign-out's own request to the server that refuses everything.
    webserver->productionUrl = server.Url("/");
    session->username = "ada";
    session->Logout(false);
    // Both conditions are needed: the request must have arrived, and the sign-out must have ended
    // in spite of the 401.
    RunUntil([&] { return !server.Received().empty() && !session->logoutActive; });
    // Leaves time for a second sign-out to appear; if a 401 on signing out started another, the
    // count below would exceed 1.
    Step(60);
    EXPECT_EQ(server.Received().size(), 1u);
    EXPECT_TRUE(Logged("Web request received response with code 401"));
}

TEST(SimWebRequestResponseTest, ReadsTheMessageOfAnErrorReply) {
    EXPECT_EQ(SimWebRequest::Response::FromJson(R"({"message":"Email in use","code":3})").message,
              "Email in use");
    // Text that is not JSON and a message that is not a string both give an empty message instead
    // of an error.
    EXPECT_EQ(SimWebRequest::Response::FromJson("not json").message, "");
    EXPECT_EQ(SimWebRequest::Response::FromJson(R"({"message":5})").message, "");
}

} // namespace
