/*
 * Runs the ActivityDetector against local services on the loopback address and checks when it
 * sends keep-alives and when it signs an idle user out. A keep-alive reply carries the inactivity
 * limit; the detector times its next keep-alive at 0.75 of that limit and signs the user out once
 * the limit is exceeded. The tests advance time with Step and RunUntil, mostly one second at a
 * time, and read the outcome from the detector's fields, the session and the log lines.
 */
#include "online/ActivityDetector.h"
#include "core/Globals.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/net/LoopbackServer.h"
#include "online/AuthenticationInfo.h"
#include "online/OnlineTest.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <thread>

using namespace Velmora;

namespace {

// A second local service, reporting its own inactivity limit.
class LimitedService {
public:
    explicit LimitedService(std::int64_t maxInactivitySeconds) {
        LocalService::ServiceSettings settings;
        settings.databasePath = ":memory:";
        settings.maxInactivitySeconds = maxInactivitySeconds;
        service = LocalService::LocalService::Create(std::move(settings), log);
        port = service ? service->Bind() : -1;
        // Run occupies its thread until Stop is called, and starts only once Bind has given a
        // port.
        if (port > 0) thread = std::thread([this] { service->Run(); });
    }
    ~LimitedService() {
        if (service) service->Stop();
        if (thread.joinable()) thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

private:
    // Declared before the service, which logs to them, so they are destroyed after it.
    std::ostringstream notices, errors;
    LocalService::ServiceLog log{notices, errors};
    std::unique_ptr<LocalService::LocalService> service;
    std::thread thread;
    int port = -1;
};

class ActivityDetectorTest : public Testing::OnlineTest {
protected:
    ActivityDetectorTest() { detector = managers->AddComponent<ActivityDetector>(); }

    // Adds a further manager on each call and makes it the global one, so a test can switch
    // services midway.
    void UseService(const std::string& url) {
        auto* manager = managers->AddComponent<Testing::TestWebserverManager>();
        manager->productionUrl = url;
        Globals::webserverManager = manager;
    }
    // Signed in as far as the detector and the sign-out are concerned.
    void SignedIn() {
        session->username = "ada";
        Globals::authenticationInfo = std::make_shared<AuthenticationInfo>("ada", "", "", false);
    }
    void KeepAliveNow() {
        detector->KeepAlive();
        // Waits for the request to end, whether it succeeded or failed.
        RunUntil([&] { return !detector->keepAliveRequestInProgress; });
    }
    bool SignedOutForInactivity() const { return AnyLineContains("Logging out due to inactivity period of"); }

    ActivityDetector* detector = nullptr;
};

TEST_F(ActivityDetectorTest, TheServicesLimitTimesTheKeepAlivesAndSignsAnIdleUserOutInRealTime) {
    LimitedService limited(120);
    UseService(limited.Url());
    Engine::Time::SetTimeScale(0.f); // a paused game: only real time counts

    // Signed out: keep-alives still go, at 0.75 of the default limit, and nobody is signed out.
    RunUntil([&] { return detector->maxInactivitySeconds == 120; }, 1.f);
    EXPECT_EQ(detector->maxInactivitySeconds, 120);
    // 0.75 of 900 s is 675 s, and with steps of 1 s the first moment past it is 676.
    EXPECT_TRUE(
        AnyLineContains("Sending keep_alive request. Last keep alive request occurred 676 seconds ago"));
    EXPECT_FALSE(SignedOutForInactivity());

    const double reply = detector->lastKeepAliveRequest;
    RunUntil([&] { return detector->keepAliveRequestInProgress; }, 1.f);
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup() - reply, 91.0, 0.5)
        << "the next one is due 90 s after the reply";
    RunUntil([&] { return !detector->keepAliveRequestInProgress; }, 1.f);

    // Holding a key is input, however long it lasts.
    SignedIn();
    Engine::InputInjector::PressKey("w");
    // 300 s is well past the limit of 120 s, so the held key must count anew all the time.
    Step(300, 1.f);
    EXPECT_FALSE(SignedOutForInactivity());
    Engine::InputInjector::ReleaseKey("w");
    Step(120, 1.f);
    EXPECT_FALSE(SignedOutForInactivity()) << "idle for exactly the limit";
    // The limit has to be exceeded, not just reached, so the sign-out comes at 121 s.
    Step(1, 1.f);
    EXPECT_TRUE(Logged("Logging out due to inactivity period of 121 seconds"));
    RunUntil([&] { return !session->logoutActive; }, 0.1f);
    EXPECT_TRUE(session->username.empty());
    EXPECT_FALSE(Globals::authenticationInfo);
    Step(5, 1.f);
    EXPECT_EQ(logs.Count("Logging out due to inactivity period of 121 seconds"), 1) << "one sign-out";
}

TEST_F(ActivityDetectorTest, AMissingZeroOrNegativeLimitOrAFailedKeepAliveKeepsThePreviousLimit) {
    Testing::LoopbackServer missing([](const Testing::ReceivedRequest&) {
        return Testing::ServerReply{200, {}, "{}"};
    });
    LimitedService zero(0);
    LimitedService negative(-5);
    for (const std::string& url :
         {missing.Url("/"), zero.Url(), negative.Url(), std::string("http://127.0.0.1:1/")}) {
        SCOPED_TRACE(url);
        UseService(url);
        SignedIn();
        detector->maxInactivitySeconds = 300;
        // Counts the user as active from now, so that time passed in earlier rounds cannot cause a
        // sign-out.
        detector->lastActive = static_cast<float>(Engine::Time::realtimeSinceStartup());
        KeepAliveNow();
        EXPECT_EQ(detector->maxInactivitySeconds, 300);
        EXPECT_FALSE(detector->keepAliveRequestInProgress);
        // Had a limit of 0 or -5 been taken over, these two idle seconds would sign the user out.
        Step(2, 1.f);
        EXPECT_FALSE(SignedOutForInactivity());
        EXPECT_FALSE(session->logoutActive);
    }

    // The failed keep-alive above is tried again a full interval (0.75 x 300 s) later, not at once.
    const auto sent = [&] {
        return std::ranges::count_if(logs.Lines(), [](const auto& line) {
            return line.text.starts_with("Sending keep_alive request.");
        });
    };
    const auto before = sent();
    // The interval is 225 s. With the 2 s already stepped this makes 222 s, still too early; the
    // 10 s after it reach 232 s.
    Step(220, 1.f);
    EXPECT_EQ(sent(), before);
    Step(10, 1.f);
    EXPECT_EQ(sent(), before + 1);
}

TEST_F(ActivityDetectorTest, TypedTextKeepsAUserSignedInAndPointerMovementAloneDoesNot) {
    UseService("http://127.0.0.1:1/"); // keep-alives fail and leave the limit alone
    SignedIn();
    detector->maxInactivitySeconds = 60;
    detector->lastActive = static_cast<float>(Engine::Time::realtimeSinceStartup());
    // 90 s exceeds the limit of 60 s, but the text typed each second restarts the count.
    for (int second = 0; second < 90; ++second) {
        Engine::InputInjector::TypeText("a");
        Step(1, 1.f);
    }
    EXPECT_FALSE(SignedOutForInactivity());
    for (int second = 0; second < 90 && !SignedOutForInactivity(); ++second) {
        Engine::InputInjector::MovePointerBy({5.f, 0.f});
        Step(1, 1.f);
    }
    EXPECT_TRUE(Logged("Logging out due to inactivity period of 61 seconds"));
}

} // namespace
