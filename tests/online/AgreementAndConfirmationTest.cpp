/*
 * Drives the agreement check, the e-mail confirmation and the version check against a running test
 * service and judges them by log lines, menu state, reply fields and stored values. Tests sign in,
 * change the service's state with a form post to a test route, then run a client request or the
 * sign-in chain and pump until it is done. The test at the end swaps the service for a loopback
 * server so that it can dictate the reply bodies. Client log texts are part of what is checked, so
 * rewording a message breaks tests here.
 */
#include "online/OnlineTest.h"

#include "core/BuildInfo.h"
#include "core/DevicePrefsHelper.h"
#include "core/Globals.h"
#include "engine/core/Template.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/LoopbackServer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/AuthenticationInfo.h"
#include "online/AuthenticationResponseDto.h"
#include "online/CheckEmailConfirmationRequest.h"
#include "online/CurrentVersionRequest.h"
#include "online/SignInChain.h"
#include "online/UpdateEmailAndResendConfirmationRequest.h"
#include "ui/EulaMenu.h"

namespace Testing {
namespace {

using namespace Velmora;

class AgreementAndConfirmationTest : public OnlineTest {
protected:
    // Posts the fields as a form below test/ and pumps until the reply is in. The ASSERT returns
    // from this helper alone: a failed set-up step marks the test as failed, but the test body
    // carries on.
    void TestRoute(const std::string& route, const std::vector<std::pair<std::string, std::string>>& fields) {
        Engine::WebForm form;
        for (const auto& [name, value] : fields)
            form.AddField(name, value);
        auto request = std::make_shared<ProbeRequest>(ServiceUrl() + "test/", route, false, form);
        WebserverManager::RunWebRequest(request);
        RunUntilFinished(*request);
        ASSERT_EQ(request->status, 200) << route;
    }
    // The chain as a sign-in reply starts it, with the agreement version the user accepted before.
    void RunChain(const std::string& acceptedEula, const std::function<bool()>& done) {
        // User name and session id come from the current session, so SignIn has to run first.
        // Between calls just the accepted version differs.
        AuthenticationResponseDto record;
        record.username = session->username;
        record.session_id = Globals::authenticationInfo->sessionId;
        record.preferences =
            std::vector<Preference>{{std::string(Preference::PrefLatestAcceptedEula), acceptedEula}};
        // SignedIn starts the chain, which then advances while RunUntil pumps. `done` must become
        // true at the step under test and not before it.
        Globals::SignedIn(record);
        RunUntil(done);
    }
    // Logged when the chain wants the agreement accepted but finds no menu for it.
    static constexpr std::string_view AgreementShown =
        "SignInChain::ShowEula::No agreement menu with an accept button.";
    // Logged one step later: the agreement is settled and the chain stopped for want of the
    // confirmation menu.
    static constexpr std::string_view AgreementPassed =
        "SignInChain::ContinueAfterEula::No e-mail confirmation menu in the scene.";
};

// Versions are compared as text, case included. With V2 published, an accepted V2 passes, while v2
// and an empty value ask again. The scene has no menus here, so the log line tells where the chain
// stopped.
TEST_F(AgreementAndConfirmationTest, AgreementVersionsAreComparedExactly) {
    SignIn("ada", false);
    TestRoute("publish_agreement", {{"version", "V2"}, {"content", "<b>Two</b>"}});
    struct Case {
        std::string accepted;
        std::string_view expected;
    };
    for (const Case& c :
         {Case{"V2", AgreementPassed}, Case{"v2", AgreementShown}, Case{"", AgreementShown}}) {
        // A line left over from the case before would end the wait at once and could satisfy the
        // check.
        logs.Clear();
        RunChain(c.accepted, [&] { return AnyLineContains("SignInChain::"); });
        EXPECT_TRUE(Logged(c.expected)) << "accepted " << c.accepted;
    }
}

TEST_F(AgreementAndConfirmationTest, AcceptingTheAgreementSavesItsVersionAndGoesOn) {
    SignIn("ada", false);
    TestRoute("publish_agreement", {{"version", "3"}, {"content", "<b>Three</b>"}});
    // The menu has to be in the scene before the chain looks for it; without it the chain would
    // log AgreementShown, as in the test above.
    auto* menu = Engine::Object::Instantiate(*Engine::Template::Find("Eula Menu"))->GetComponent<EulaMenu>();
    RunChain("2", [&] { return menu->isOpen; });
    ASSERT_TRUE(menu->isOpen);
    EXPECT_EQ(menu->textField->text, "<b>Three</b>");
    // The listeners run inside Invoke. Nothing is pumped before the next two checks, so the chain
    // must have moved on and the session must hold version 3 before the service has answered the
    // save.
    menu->AcceptButton()->onClick.Invoke();
    EXPECT_TRUE(Logged(AgreementPassed));
    EXPECT_EQ(session->GetPreference(Preference::PrefLatestAcceptedEula), "3");
    // Saving to the service takes a request of its own, so its reply is waited for separately.
    RunUntil([&] {
        return Logged("SavePreferenceRequest::HandleResponse Preference saved: LatestAcceptedEula: 3");
    });
    EXPECT_TRUE(Logged("SavePreferenceRequest::HandleResponse Preference saved: LatestAcceptedEula: 3"));
}

TEST_F(AgreementAndConfirmationTest, FailedAgreementCheckSignsOutAndKeepsTheRememberedSignIn) {
    SignIn("ada", true);
    // Written here so that a kept user name can be told from a cleared one after the logout.
    Engine::KeyValueStore::SetString(DevicePrefsHelper::PrefUsername, "ada");
    // The agreement check fails with a 404.
    webserver->productionUrl = ServiceUrl() + "missing/";
    // Waits for the end of the logout, not just for the empty user name, so that the checks below
    // see the final state.
    RunChain("", [&] { return session->username.empty() && !session->logoutActive; });
    EXPECT_TRUE(AnyLineContains("Server did not respond!"));
    EXPECT_TRUE(session->username.empty());
    // A failed check counts neither as "must accept" nor as "already accepted"; the chain reaches
    // neither step.
    EXPECT_FALSE(Logged(AgreementShown));
    EXPECT_FALSE(Logged(AgreementPassed));
    // The session ends, but the user name and the login token stay on the device.
    EXPECT_EQ(Engine::KeyValueStore::GetString(DevicePrefsHelper::PrefUsername), "ada");
    EXPECT_TRUE(Engine::KeyValueStore::HasKey(DevicePrefsHelper::PrefPersistentLoginToken));
}

// Follows one account through three states: unconfirmed (false, false), bouncing (false, true),
// and confirmed under a new address (true, false).
TEST_F(AgreementAndConfirmationTest, ConfirmationReportsBouncingThenConfirmedAndAddressUpdates) {
    SignIn("ada", false);
    // Starts with a pair that no step expects. As consecutive steps also expect different pairs, a
    // callback that never ran shows up as a stale value.
    std::pair<bool, bool> flags{true, true};
    const auto check = [&] {
        auto request =
            std::make_shared<CheckEmailConfirmationRequest>(ApiUrl(), [&flags](bool confirmed, bool bouncy) {
                flags = {confirmed, bouncy};
            });
        WebserverManager::RunWebRequest(request);
        RunUntilFinished(*request);
    };
    check();
    EXPECT_EQ(flags, std::make_pair(false, false));
    TestRoute("bounce_email", {{"email", "ada@example.org"}});
    check();
    EXPECT_EQ(flags, std::make_pair(false, true));

    // Stays empty until the reply is handed over, which tells a missing callback from a reply
    // whose fields are false.
    std::optional<UpdateEmailAndResendConfirmationRequest::ResponseDto> updated;
    auto update = UpdateEmailAndResendConfirmationRequest::Create(
        ApiUrl(), "ada@example.net",
        [&updated](const UpdateEmailAndResendConfirmationRequest::ResponseDto& reply) { updated = reply; });
    WebserverManager::RunWebRequest(update);
    RunUntilFinished(*update);
    ASSERT_TRUE(updated);
    EXPECT_TRUE(updated->successful);
    EXPECT_TRUE(updated->email_changed);
    // The new address is confirmed, not the one that bounced, so the bouncing flag is expected to
    // be gone as well.
    TestRoute("confirm_email", {{"email", "ada@example.net"}});
    check();
    EXPECT_EQ(flags, std::make_pair(true, false));
}

TEST_F(AgreementAndConfirmationTest, VersionCheckOffersOnlyANewerWholeBuildNumber) {
    // Returns the finished request because the outcome is read from its fields, not from a
    // callback.
    const auto check = [&] {
        auto request =
            CurrentVersionRequest::Create(ApiUrl(), static_cast<std::int32_t>(SimulationId), "Android");
        WebserverManager::RunWebRequest(request);
        RunUntilFinished(*request);
        return request;
    };
    const std::string simulation = std::to_string(SimulationId);
    const std::string inUse = std::to_string(BuildInfo::buildNumber());
    // The boundary case: a published build equal to the one in use is no offer. The next post
    // publishes a build one higher, which is.
    TestRoute("publish_build", {{"simulationID", simulation}, {"platform", "Android"}, {"build", inUse}});
    EXPECT_FALSE(check()->newVersionAvailable);

    const std::string newer = std::to_string(BuildInfo::buildNumber() + 1);
    TestRoute("publish_build", {{"simulationID", simulation},
                                {"platform", "Android"},
                                {"build", newer},
                                {"url", "https://example.org/get"}});
    const auto offer = check();
    EXPECT_TRUE(offer->newVersionAvailable);
    EXPECT_EQ(offer->newVersion, newer);
    EXPECT_EQ(offer->newVersionURL, "https://example.org/get");
    EXPECT_TRUE(Logged("CurrentVersionRequest::Server build number received [" + newer +
                       "] - build in use is [" + inUse + "]"));

    // Read loosely, most of these would beat build 1: a separator, a fraction and a leading blank
    // must each make the text no number at all, as must empty text.
    for (const std::string notWhole : {"1,000,000", "99.5", "", " 99999"})
        EXPECT_FALSE(CurrentVersionRequest::IsNewerBuild(notWhole, 1)) << notWhole;
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

using namespace Velmora;

// Flags arrive as booleans, as 0/1 and as their text; any other type reads as absent. Whatever the
// shape, the reply is read and the caller hears back.
TEST_F(AgreementAndConfirmationTest, ConfirmationFlagsOfAnyTypeAreReadAndTheCallerAlwaysHearsBack) {
    // The server's lambda holds this by reference and reads it at each request, so assigning it
    // chooses the next reply. Declared before the server so that it outlives it.
    std::string body;
    LoopbackServer server([&](const ReceivedRequest&) { return ServerReply{200, {}, body}; });
    // `first` and `second` stand for email_confirmed and email_bouncy in the first table, and for
    // successful and email_changed in the second.
    struct Case {
        std::string body;
        bool first;
        bool second;
    };
    // "1" and "true" read as true. "0" and "false" read as false, and so do other texts such as
    // "yes", the number 2, arrays and objects.
    const Case checks[] = {
        {R"({"email_confirmed":true,"email_bouncy":"0"})", true, false},
        {R"({"email_confirmed":"1","email_bouncy":"true"})", true, true},
        {R"({"email_confirmed":1,"email_bouncy":"yes"})", true, false},
        {R"({"email_confirmed":[true],"email_bouncy":{"b":1}})", false, false},
        {R"({"email_confirmed":"false","email_bouncy":2})", false, false},
    };
    for (const Case& c : checks) {
        SCOPED_TRACE(c.body);
        body = c.body;
        // Made anew for each case: a callback that never ran leaves it empty, which equals no
        // expected pair.
        std::optional<std::pair<bool, bool>> flags;
        auto request = std::make_shared<CheckEmailConfirmationRequest>(
            server.Url("/api/"), [&flags](bool confirmed, bool bouncy) { flags = {confirmed, bouncy}; });
        WebserverManager::RunWebRequest(request);
        RunUntilFinished(*request);
        EXPECT_EQ(flags, std::make_pair(c.first, c.second));
    }
    // A null or missing flag reads as false, and a message that is a number reads as empty text.
    const Case updates[] = {
        {R"({"successful":"yes","email_changed":"1","message":5})", false, true},
        {R"({"successful":"true","email_changed":null,"message":"sent"})", true, false},
        {R"({"successful":0})", false, false},
    };
    for (const Case& c : updates) {
        SCOPED_TRACE(c.body);
        body = c.body;
        std::optional<UpdateEmailAndResendConfirmationRequest::ResponseDto> reply;
        auto request = UpdateEmailAndResendConfirmationRequest::Create(
            server.Url("/api/"), "ada@example.net",
            [&reply](const UpdateEmailAndResendConfirmationRequest::ResponseDto& read) { reply = read; });
        WebserverManager::RunWebRequest(request);
        RunUntilFinished(*request);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->successful, c.first);
        EXPECT_EQ(reply->email_changed, c.second);
        // The expected message follows from the body: "sent" where the body carries it as text,
        // otherwise empty.
        EXPECT_EQ(reply->message, c.body.find("\"sent\"") != std::string::npos ? "sent" : "");
    }
    // Exceptions of the JSON library carry this marker in their text, so none may have surfaced as
    // a failed request.
    EXPECT_FALSE(AnyLineContains("failed: [json.exception"));
}

} // namespace
} // namespace Testing
