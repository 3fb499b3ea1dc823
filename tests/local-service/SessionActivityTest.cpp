/*
 * Checks two things that a client sends while it runs: session logs through record_session, and
 * keep_alive requests. The fixture registers ada and keeps her session, which the tests pass along
 * or leave out to see what needs a sign-in. Stored logs are read back inside the service, and
 * inactivity is produced by moving the test clock now instead of waiting.
 */
#include "local-service/LocalServiceTest.h"

namespace Testing {
namespace {

using namespace Velmora::LocalService;

class LocalServiceSessionActivityTest : public LocalServiceTest {
protected:
    // Registering needs a running service; the base class is constructed first, so it is up by
    // now.
    LocalServiceSessionActivityTest() : session(RegisterPlayer("ada", "ada@example.org")) {}

    static std::string LogPayload(const std::string& uid) {
        return R"({"uid":")" + uid +
               R"(","serverReceived":false,"loggedActions":[{"action":"talked to","value":"Mrs Jones",)"
               R"("timeLogged":"2026-12-29 04:05:06 AM UTC"}]})";
    }

    // Needs ada to be registered, because the log is looked up by her account id; gives nullopt
    // when no log has that uid.
    std::optional<std::string> StoredLog(const std::string& uid) {
        std::optional<std::string> payload;
        service->Inspect([&](ServiceContext& context) {
            payload = context.sessionLogs.Find(context.accounts.FindByUsername("ada")->id, uid);
        });
        return payload;
    }

    std::string session;
};

TEST_F(LocalServiceSessionActivityTest, UploadedLogIsStoredAndAcknowledgedByItsUid) {
    const std::string uid = "1_device_20261229040506";
    const auto result = Api("record_session", {{"uid", uid}, {"payload", LogPayload(uid)}}, session);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(Json(result)["uid"], uid);
    EXPECT_TRUE(Json(result)["message"].is_string());
    EXPECT_EQ(StoredLog(uid), LogPayload(uid));

    // The client sends a log again until it reads the acknowledgement.
    EXPECT_EQ(Api("record_session", {{"uid", uid}, {"payload", LogPayload(uid)}}, session)->status, 200);
}

// A form far beyond the HTTP library's default 8 KB: a long run's log is a form too.
TEST_F(LocalServiceSessionActivityTest, ALongRunsLogIsStored) {
    const std::string uid = "1_device_20261229040506";
    nlohmann::json log = {
        {"uid", uid}, {"serverReceived", false}, {"loggedActions", nlohmann::json::array()}};
    // Each entry takes over 100 bytes, so the log passes 500,000 bytes; the ampersand, quotes and
    // hash must also survive the form encoding.
    for (int i = 0; i < 5000; ++i)
        log["loggedActions"].push_back({{"action", "opened menu"},
                                        {"value", "Velmora.MainMenu & \"friends\" #" + std::to_string(i)},
                                        {"timeLogged", "2026-12-29 04:05:06 AM UTC"}});
    const std::string payload = log.dump();
    const auto result = Api("record_session", {{"uid", uid}, {"payload", payload}}, session);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200) << result->body;
    // Compared inside EXPECT_TRUE, so a mismatch does not print two payloads of this size.
    EXPECT_TRUE(StoredLog(uid) == payload) << "the log is stored as it was sent";
}

TEST_F(LocalServiceSessionActivityTest, LogsThatAreNotTheClientsFormatAreRefused) {
    const std::string uid = "1_device_20261229040506";
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "{"},
        {"another log's uid", LogPayload("1_device_20261229000000")},
        {"no actions", R"({"uid":"1_device_20261229040506","serverReceived":false})"},
        {"not an object", R"(["1_device_20261229040506"])"},
    };
    for (const auto& [name, payload] : cases)
        EXPECT_EQ(Api("record_session", {{"uid", uid}, {"payload", payload}}, session)->status, 400) << name;
    EXPECT_EQ(StoredLog(uid), std::nullopt);
    // The payload is a good one here, so the 403 comes from the absent session alone.
    EXPECT_EQ(Api("record_session", {{"uid", uid}, {"payload", LogPayload(uid)}})->status, 403);
}

TEST_F(LocalServiceSessionActivityTest, KeepAliveReportsTheLimitAndKeepsTheSessionOpen) {
    const auto reply = ApiGet("keep_alive");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(Json(reply), nlohmann::json::parse(R"({"max_inactivity_seconds":900})"));

    // Three steps of 600 s make 1,800 s, twice the limit of 900, but no single gap exceeds it.
    for (int i = 0; i < 3; ++i) {
        now += 600;
        EXPECT_EQ(ApiGet("keep_alive", session)->status, 200);
    }
    EXPECT_EQ(Api("save_preference", {{"name", "region"}, {"value", "us"}}, session)->status, 200);

    now += 901;
    EXPECT_EQ(Api("save_preference", {{"name", "region"}, {"value", "us"}}, session)->status, 403)
        << "a session silent for longer than the limit has ended";
    EXPECT_EQ(ApiGet("keep_alive", session)->status, 200) << "keep_alive itself needs no sign-in";
}

TEST_F(LocalServiceSessionActivityTest, LimitComesFromTheSettings) {
    auto settings = DefaultSettings();
    settings.maxInactivitySeconds = 120;
    Start(settings);
    // The session from the constructor belongs to the service that ran before Start, so ada
    // registers anew.
    session = RegisterPlayer("ada", "ada@example.org");
    EXPECT_EQ(Json(ApiGet("keep_alive"))["max_inactivity_seconds"], 120);
    // One second past the limit of 120.
    now += 121;
    EXPECT_EQ(Api("check_eula", {}, session)->status, 403);
}

} // namespace
} // namespace Testing
