#include "local-service/LocalServiceTest.h"
#include "local-service/RawConnection.h"
#include "local-service/SlowClients.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace Testing {
namespace {

using namespace std::chrono_literals;
using ::testing::StartsWith;

constexpr const char* SlowRequestStart = "POST /api/player_login HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";

// Clients that send slowly, send nothing, or open many connections, beside learners using the service.
class SlowClientTest : public LocalServiceTest {
protected:
    void Restart(const Velmora::LocalService::ConnectionLimits& limits) {
        auto settings = DefaultSettings();
        settings.connections = limits;
        Start(std::move(settings));
    }

    // A learner on a fresh connection who gives up after a few seconds.
    httplib::Result PromptSignIn() {
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
        client->set_connection_timeout(5s);
        client->set_read_timeout(5s);
        return SignIn("alice", "correct-horse");
    }
};

TEST_F(SlowClientTest, FiftySlowConnectionsDoNotKeepALearnerFromSigningIn) {
    Velmora::LocalService::ConnectionLimits limits;
    // Long enough that none of them is cut off during the test.
    limits.requestTime = 120s;
    limits.workers = 4;
    Restart(limits);
    RegisterPlayer("alice", "alice@example.org", "correct-horse");

    SlowClients slow(port, 50);
    // Long enough for them to have taken every worker there is.
    std::this_thread::sleep_for(1s);

    const auto signIn = PromptSignIn();
    ASSERT_TRUE(signIn) << httplib::to_string(signIn.error());
    EXPECT_EQ(signIn->status, 200);
    EXPECT_TRUE(slow.AllWaitedFor()) << "the slow clients are waited for, not refused";
}

TEST_F(SlowClientTest, ARequestMustArriveInTimeHoweverOftenItsBytesCome) {
    Velmora::LocalService::ConnectionLimits limits;
    limits.requestTime = 1s;
    limits.idleTime = 1s;
    Restart(limits);

    RawConnection dripping(port);
    RawConnection silent(port);
    ASSERT_TRUE(dripping.Send(SlowRequestStart));
    // A byte every 100 ms would keep a time-out per read from ever firing.
    bool closed = false;
    std::string reply;
    for (int i = 0; i < 50 && !closed; ++i) {
        dripping.Send("x");
        reply += dripping.ReadUntilClosed(100ms, closed);
    }
    EXPECT_TRUE(closed);
    EXPECT_THAT(reply, StartsWith("HTTP/1.1 408 "));

    // A connection that never starts a request is closed without a word.
    EXPECT_EQ(silent.ReadUntilClosed(5s, closed), "");
    EXPECT_TRUE(closed);
}

TEST_F(SlowClientTest, ABodyHasItsTimeByItsLengthButOnlyUpToTheLongestTaken) {
    Velmora::LocalService::ConnectionLimits limits;
    limits.bodyTime = 1s;
    limits.minimumBodyRate = 1000;
    limits.bufferedBodyBytes = 10;
    // Neither connection may end by being idle after its reply.
    limits.idleTime = 60s;
    Restart(limits);

    // 3 s for 2,000 bytes: half of them in time, then the client stalls.
    RawConnection stalling(port);
    ASSERT_TRUE(
        stalling.Send("POST /api/iforgot HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2000\r\n\r\n" +
                      std::string(1000, 'e')));
    bool closed = false;
    EXPECT_THAT(stalling.ReadUntilClosed(10s, closed), StartsWith("HTTP/1.1 400 "));
    EXPECT_TRUE(closed) << "the rest of the body must not be read as the next request";

    // A length past what the service takes at all earns no time for it.
    RawConnection claiming(port);
    ASSERT_TRUE(
        claiming.Send("POST /api/iforgot HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000000000\r\n\r\n"));
    EXPECT_THAT(claiming.ReadUntilClosed(10s, closed), StartsWith("HTTP/1.1 413 "));
    EXPECT_TRUE(closed);
}

TEST_F(SlowClientTest, EachAddressMayHoldOnlySoManyConnections) {
    Velmora::LocalService::ConnectionLimits limits;
    limits.perAddress = 3;
    Restart(limits);
    RegisterPlayer("alice", "alice@example.org", "correct-horse");

    SlowClients held(port, 3, "127.0.0.2");
    RawConnection oneTooMany(port, "127.0.0.2");
    bool closed = false;
    EXPECT_THAT(oneTooMany.ReadUntilClosed(5s, closed), StartsWith("HTTP/1.1 503 "));
    EXPECT_TRUE(closed);

    // Other addresses are served as before.
    const auto signIn = PromptSignIn();
    ASSERT_TRUE(signIn);
    EXPECT_EQ(signIn->status, 200);

    // A connection that ends makes room for another.
    held.CloseOne();
    std::string reply;
    for (int attempt = 0; attempt < 50 && reply.find(" 200 ") == std::string::npos; ++attempt) {
        RawConnection again(port, "127.0.0.2");
        again.Send("GET /api/keep_alive HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        reply = again.ReadUntil("\r\n\r\n", 5s);
    }
    EXPECT_THAT(reply, StartsWith("HTTP/1.1 200 "));
}

TEST_F(SlowClientTest, OneConnectionCarriesPipelinedRequestsAndBodiesLongerThanTheFrontGathers) {
    Velmora::LocalService::ConnectionLimits limits;
    limits.bufferedBodyBytes = 1024;
    Restart(limits);

    RawConnection connection(port);
    const std::string keepAlive = "GET /api/keep_alive HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_TRUE(connection.Send(keepAlive + keepAlive));
    std::string replies;
    for (int i = 0; i < 50 && Occurrences(replies, "max_inactivity_seconds") < 2; ++i)
        replies += connection.ReadUntil("never", 100ms);
    EXPECT_EQ(Occurrences(replies, "HTTP/1.1 200 "), 2) << replies;
    EXPECT_EQ(Occurrences(replies, "max_inactivity_seconds"), 2) << replies;

    // The rest of this body is read by the worker, and the connection goes on to the next request.
    const std::string content(4000, 'k');
    ASSERT_EQ(TestRoute("publish_agreement", {{"version", "v2"}, {"content", content}})->status, 200);
    const auto eula = Api("check_eula", {}, RegisterPlayer("alice", "alice@example.org"));
    ASSERT_TRUE(eula);
    EXPECT_EQ(Json(eula)["eula_content"], content);
}

} // namespace
} // namespace Testing
