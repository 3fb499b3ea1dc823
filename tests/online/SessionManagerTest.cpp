#include "online/SessionManager.h"
#include "core/DevicePrefsHelper.h"
#include "core/Globals.h"
#include "core/SessionActions.h"
#include "core/SessionEvents.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/LoopbackServer.h"
#include "online/AuthenticationInfo.h"
#include "online/OnlineTest.h"
#include "online/SavePreferenceRequest.h"
#include "scenario/ScenarioScore.h"

using namespace Velmora;
using Engine::KeyValueStore;
using Testing::LoopbackServer;
using Testing::ProbeRequest;
using Testing::ReceivedRequest;
using Testing::ServerReply;

namespace {

class SessionManagerTest : public Testing::OnlineTest {};

TEST_F(SessionManagerTest, SignedOutPreferencesLiveOnTheDeviceOnly) {
    EXPECT_EQ(session->SavePreference("region", "us"), nullptr);
    EXPECT_EQ(KeyValueStore::GetString("region"), "us");
    EXPECT_TRUE(session->HasPreference("region"));
    EXPECT_EQ(session->GetPreference("region"), "us");
    EXPECT_EQ(session->GetPreference("language"), std::nullopt);
    EXPECT_FALSE(AnyLineContains("save_preference"));
}

TEST_F(SessionManagerTest, SignedInPreferencesGoToTheServiceAndComeBackWithTheNextSignIn) {
    SignIn("ada", false);
    KeyValueStore::SetString("language", "fr");
    EXPECT_FALSE(session->HasPreference("language")) << "signed in, the device copy is not read";
    EXPECT_EQ(session->GetPreference("language"), std::nullopt);

    std::vector<std::string> actions;
    SessionActions::SetSink([&](const std::string& action, const std::string& value) {
        actions.push_back(action + "=" + value);
    });
    auto request = session->SavePreference("region", "au");
    ASSERT_NE(request, nullptr);
    RunUntilFinished(*request);
    EXPECT_EQ(request->status, 200);
    EXPECT_TRUE(Logged("SavePreferenceRequest::HandleResponse Preference saved: region: au"));
    EXPECT_EQ(actions, std::vector<std::string>{"saved preference=region: au"});
    EXPECT_EQ(session->GetPreference("region"), "au");
    EXPECT_EQ(KeyValueStore::GetString("region"), "au");

    Engine::WebForm login;
    login.AddField("player_name", "ada");
    login.AddField("password", "secret-pass-1");
    login.AddField("simulationID", "7");
    EXPECT_NE(Send("player_login", &login)->body.find(R"({"simp_name":"region","plap_value":"au"})"),
              std::string::npos);
}

TEST_F(SessionManagerTest, ARefusedSaveShowsNothingAndKeepsTheUserSignedIn) {
    session->username = "ada"; // the service has no session for this client
    auto request = session->SavePreference("region", "au");
    ASSERT_NE(request, nullptr);
    RunUntilFinished(*request);
    EXPECT_EQ(request->status, 403);
    EXPECT_TRUE(Logged("Not logged in: could not save preference"));
    EXPECT_FALSE(AnyLineContains("Displaying Error Message"));
    EXPECT_FALSE(session->logoutActive);
    EXPECT_EQ(session->username, "ada");
    EXPECT_EQ(KeyValueStore::GetString("region"), "au");
}

TEST_F(SessionManagerTest, SignOutWaitsForTheLogUploadInRealTimeThenReturnsToTheFirstScene) {
    LoopbackServer stalled([](const ReceivedRequest&) { return ServerReply{200, {}, "0123456789", 1}; });
    SignIn("ada", true);
    KeyValueStore::SetString(DevicePrefsHelper::PrefUsername, "ada");
    auto upload =
        std::make_shared<ProbeRequest>(stalled.Url("/api/"), "record_session", false, Engine::WebForm{});
    WebserverManager::RunWebRequest(upload);
    session->currentRecordSessionRequest = upload;
    int sceneLoads = 0;
    const auto subscription =
        Engine::SceneManager::sceneLoaded().Subscribe([&](Engine::Scene&) { ++sceneLoads; });

    Engine::Time::SetTimeScale(0.f); // a paused game must not hold the sign-out
    session->Logout(true);
    session->Logout(true);
    const std::string logoutLine = "SimWebRequestWWW::QueryServer Sending request to " + ApiUrl() + "logout";
    Step(25, 0.1f);
    EXPECT_EQ(logs.Count(logoutLine), 0) << "still waiting for the upload";
    EXPECT_FALSE(session->username.empty());
    RunUntil([&] { return Logged("Logged out successfully"); }, 0.1f);

    EXPECT_EQ(logs.Count(logoutLine), 1);
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_TRUE(session->username.empty());
    EXPECT_FALSE(Globals::authenticationInfo);
    EXPECT_FALSE(KeyValueStore::HasKey(DevicePrefsHelper::PrefUsername));
    EXPECT_FALSE(KeyValueStore::HasKey(DevicePrefsHelper::PrefPersistentLoginToken));
    EXPECT_FALSE(session->logoutActive);
    Engine::SceneManager::sceneLoaded().Unsubscribe(subscription);
}

// What the rest of the program hears of a sign-out: the typed account details go only with the
// remembered sign-in; whatever was playing stops either way.
TEST_F(SessionManagerTest, SignOutTellsTheProgramWhatItForgets) {
    for (const bool forget : {true, false}) {
        SCOPED_TRACE(forget);
        SignIn(forget ? "ada" : "bea", false);
        int cleared = 0;
        int signedOut = 0;
        const auto clearing = SessionEvents::storedCredentialsCleared.Subscribe([&] { ++cleared; });
        const auto leaving = SessionEvents::signedOut.Subscribe([&] {
            EXPECT_TRUE(session->username.empty()) << "nobody is signed in any more";
            ++signedOut;
        });
        session->Logout(forget);
        RunUntil([&] { return !session->logoutActive; }, 0.1f);
        EXPECT_EQ(cleared, forget ? 1 : 0);
        EXPECT_EQ(signedOut, 1);
        SessionEvents::storedCredentialsCleared.Unsubscribe(clearing);
        SessionEvents::signedOut.Unsubscribe(leaving);
    }
}

TEST_F(SessionManagerTest, AStartedSessionHasNoRunScoresYetAndRefreshesTheCatalogue) {
    session->scenarioScores.push_back(std::make_shared<ScenarioScore>());
    int refreshes = 0;
    SessionEvents::sessionStarted.Subscribe([&] { ++refreshes; });
    session->StartSession("ada");
    EXPECT_TRUE(session->scenarioScores.empty());
    EXPECT_EQ(refreshes, 1);
}

} // namespace
