#include "online/SessionLog.h"
#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/io/AtomicFile.h"
#include "engine/net/LoopbackServer.h"
#include "engine/ui/Text.h"
#include "localservice/ServiceContext.h"
#include "online/AuthenticationInfo.h"
#include "online/DeviceIdentifier.h"
#include "online/OnlineTest.h"
#include "online/RecordSessionRequest.h"
#include "online/SessionGrabber.h"
#include "online/SessionLogTime.h"
#include "online/SessionManager.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

using namespace Velmora;
namespace fs = std::filesystem;

namespace {

using std::chrono::sys_days;
using namespace std::chrono_literals;

const Engine::WallClock::TimePoint Afternoon = sys_days{2026y / 12 / 29} + 17h + 5min + 9s;

class SessionLogTest : public Testing::OnlineTest {
protected:
    SessionLogTest() { Engine::WallClock::Set(Afternoon); }
    ~SessionLogTest() override { Engine::WallClock::Set(std::nullopt); }

    static std::vector<fs::path> LogFiles() {
        std::vector<fs::path> files;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(SessionLog::Folder(), error))
            files.push_back(entry.path());
        std::ranges::sort(files);
        return files;
    }

    std::optional<std::string> StoredOnService(const std::string& username, const std::string& uid) {
        std::optional<std::string> stored;
        service->Inspect([&](LocalService::ServiceContext& context) {
            if (const auto account = context.accounts.FindByUsername(username))
                stored = context.sessionLogs.Find(account->id, uid);
        });
        return stored;
    }

    void RunUntilUploaded() {
        RunUntil([&] {
            return session->currentRecordSessionRequest && session->currentRecordSessionRequest->finished;
        });
    }

    // A web server manager for a service that is not there.
    void GoOffline() {
        auto* offline = managers->AddComponent<Testing::TestWebserverManager>();
        offline->productionUrl = "http://127.0.0.1:1/";
        offline->playerID = webserver->playerID;
        Velmora::Globals::webserverManager = offline;
    }
};

TEST(SessionLogTimeTest, UtcStampsUseATwelveHourClock) {
    const sys_days day = 2026y / 3 / 7;
    for (const auto& [at, expected] : std::vector<std::pair<Engine::WallClock::TimePoint, std::string>>{
             {day + 0h + 4min + 5s, "2026-03-07 12:04:05 AM UTC"},
             {day + 11h + 59min + 59s, "2026-03-07 11:59:59 AM UTC"},
             {day + 12h, "2026-03-07 12:00:00 PM UTC"},
             {day + 23h + 1min, "2026-03-07 11:01:00 PM UTC"}})
        EXPECT_EQ(SessionLogTime::FormatUtc(at), expected);
}

TEST_F(SessionLogTest, ARunIsWrittenThenUploadedAndItsFileDeletedOnlyOnceAcknowledged) {
    SignIn("ada", false);
    webserver->playerID = "42";
    session->LogAction("opened menu", "before any run"); // no log is open yet
    session->StartSession("ada");
    session->LogAction("talked to", "Bob");
    session->LogAction("score event", "");
    const std::string uid = session->sessionLog->uid;
    const std::string stamp = SessionLogTime::FormatLocalCompact(Afternoon);
    EXPECT_EQ(uid, "42_" + DeviceIdentifier::Get() + "_" + stamp);
    EXPECT_TRUE(LogFiles().empty()) << "nothing is written before the run ends";

    session->EndSession();
    session->LogAction("looked at", "after the end"); // the finalised log takes nothing more
    ASSERT_EQ(LogFiles(), std::vector<fs::path>{SessionLog::Folder() / stamp});
    const std::string expected =
        R"({"uid":")" + uid +
        R"(","serverReceived":false,"loggedActions":[{"action":"talked to","value":"Bob",)"
        R"("timeLogged":"2026-12-29 05:05:09 PM UTC"},{"action":"score event","value":"",)"
        R"("timeLogged":"2026-12-29 05:05:09 PM UTC"}]})";
    EXPECT_EQ(Engine::AtomicFile::Read(LogFiles().front()), expected);
    EXPECT_FALSE(RecordSessionRequest::isFinished);
    EXPECT_FALSE(session->currentRecordSessionRequest->finished);
    EXPECT_EQ(LogFiles().size(), 1u) << "kept while the upload is in flight";

    RunUntilUploaded();
    EXPECT_EQ(session->currentRecordSessionRequest->status, 200);
    EXPECT_TRUE(RecordSessionRequest::isFinished);
    EXPECT_TRUE(Logged("Session logs saved"));
    EXPECT_TRUE(LogFiles().empty());
    EXPECT_EQ(StoredOnService("ada", uid), expected);
}

TEST_F(SessionLogTest, ALogWrittenOfflineIsKeptAndUploadedAtTheNextStart) {
    SignIn("ada", false);
    auto* online = webserver;
    GoOffline();
    session->StartSession("ada");
    session->LogAction("took", "stethoscope");
    session->EndSession();
    RunUntilUploaded();
    EXPECT_EQ(session->currentRecordSessionRequest->status, 0);
    ASSERT_EQ(LogFiles().size(), 1u) << "an upload that got no reply keeps the file";
    const std::string offlineUid = session->sessionLog->uid;

    // A later run, with the service back and a new process's store read from the folder.
    Velmora::Globals::webserverManager = online;
    session->logStore = LogStore();
    Engine::WallClock::Set(Afternoon + 1min);
    session->StartSession("ada");
    RunUntilUploaded();
    EXPECT_EQ(session->currentRecordSessionRequest->status, 200);
    EXPECT_TRUE(LogFiles().empty());
    EXPECT_TRUE(StoredOnService("ada", offlineUid).has_value());
    EXPECT_TRUE(session->sessionLog->started && !session->sessionLog->completed)
        << "the new run's log is open";
}

TEST_F(SessionLogTest, SignOutFinalisesTheOpenLogWithTheLogoutActionAndUploadsItFirst) {
    SignIn("ada", false);
    session->StartSession("ada");
    const std::string uid = session->sessionLog->uid;
    session->Logout(false);
    RunUntil([&] { return Logged("Logged out successfully"); });
    ASSERT_TRUE(session->currentRecordSessionRequest);
    EXPECT_EQ(session->currentRecordSessionRequest->status, 200);
    EXPECT_TRUE(LogFiles().empty());
    const auto stored = StoredOnService("ada", uid);
    ASSERT_TRUE(stored.has_value());
    EXPECT_NE(stored->find(R"({"action":"logout","value":"ada")"), std::string::npos);
}

TEST_F(SessionLogTest, RunsBegunInTheSameSecondKeepBothLogsUnderTheirOwnNamesAndIds) {
    session->StartSession(""); // nobody signed in: written, not sent
    session->LogAction("took", "first");
    session->StartSession("");
    session->LogAction("took", "second");
    session->EndSession();

    const auto files = LogFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(AnyLineContains("Tried to save over an existing log file?"));
    session->logStore.LoadSessionLogs();
    const auto& logs = session->logStore.sessionLogs();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0]->uid, logs[1]->uid);
    EXPECT_EQ(logs[0]->loggedActions.at(0).value, "first");
    EXPECT_EQ(logs[1]->loggedActions.at(0).value, "second");

    // Acknowledging one of them leaves the other on the device.
    session->logStore.MarkAsReceived(logs[0]->uid);
    EXPECT_EQ(LogFiles(), std::vector<fs::path>{files[1]});
}

TEST_F(SessionLogTest, ACorruptFileIsCopiedIntoTheLogAndDeletedWhenTheFolderIsRead) {
    ASSERT_TRUE(SessionLog::EnsureFolder());
    ASSERT_TRUE(Engine::AtomicFile::Write(SessionLog::Folder() / "20261229170000", "{"));
    SessionLog good;
    good.uid = "42_device_20261229170100";
    good.filepath = SessionLog::Folder() / "20261229170100";
    ASSERT_TRUE(good.SaveToFile());

    session->logStore.LoadSessionLogs();
    ASSERT_EQ(session->logStore.sessionLogs().size(), 1u);
    EXPECT_EQ(session->logStore.sessionLogs()[0]->uid, good.uid);
    EXPECT_EQ(session->logStore.sessionLogs()[0]->filepath, good.filepath);
    EXPECT_TRUE(AnyLineContains("; deleting corrupt log:\n[START LOG]\n{\n[END LOG]"));
    EXPECT_EQ(LogFiles(), std::vector<fs::path>{good.filepath});
}

// Only the service's acknowledgement of this log's uid deletes the file: a captive portal's page,
// a reply about another log or one without a uid answers 200 too.
TEST_F(SessionLogTest, AReplyThatDoesNotAcknowledgeTheLogsUidKeepsTheFile) {
    std::string body;
    Testing::LoopbackServer server([&](const Testing::ReceivedRequest&) { return Testing::ServerReply{200, {}, body}; });
    ASSERT_TRUE(SessionLog::EnsureFolder());
    auto log = std::make_shared<SessionLog>();
    log->uid = "42_device_20261229170000";
    log->filepath = SessionLog::Folder() / "20261229170000";
    ASSERT_TRUE(log->SaveToFile());
    const std::string acknowledgement = R"({"message":"Session logs saved","uid":")" + log->uid + R"("})";
    for (const std::string& reply : {std::string("<html><body>Sign in to the network</body></html>"),
                                     std::string(R"({"message":"Session logs saved","uid":"42_device_other"})"),
                                     std::string(R"({"message":"Session logs saved"})"),
                                     std::string(R"({"uid":42})"), std::string(), acknowledgement}) {
        SCOPED_TRACE(reply);
        body = reply;
        logs.Clear();
        auto request = RecordSessionRequest::Create(server.Url("/api/"), log);
        WebserverManager::RunWebRequest(request);
        RunUntilFinished(*request);
        EXPECT_EQ(request->status, 200);
        const bool acknowledged = reply == acknowledgement;
        EXPECT_EQ(fs::exists(log->filepath), !acknowledged);
        EXPECT_EQ(log->serverReceived, acknowledged);
        EXPECT_EQ(Logged("Session logs saved"), acknowledged);
    }
}

// A save killed before its rename leaves ".NAME.tmp-XXXXXX"; complete or not, it is no log.
TEST_F(SessionLogTest, TemporaryFilesOfInterruptedSavesAreNotReadAsLogs) {
    ASSERT_TRUE(SessionLog::EnsureFolder());
    SessionLog good;
    good.uid = "42_device_20261229170100";
    good.filepath = SessionLog::Folder() / "20261229170100";
    ASSERT_TRUE(good.SaveToFile());
    const fs::path complete = SessionLog::Folder() / ".20261229170100.tmp-Ab12Cd";
    const fs::path partial = SessionLog::Folder() / ".20261229170200.tmp-zz9Y0q";
    fs::copy_file(good.filepath, complete);
    ASSERT_TRUE(Engine::AtomicFile::Write(partial, R"({"uid":"42_device_20261229170200","loggedAc)"));

    session->logStore.LoadSessionLogs();
    ASSERT_EQ(session->logStore.sessionLogs().size(), 1u);
    EXPECT_EQ(session->logStore.sessionLogs()[0]->filepath, good.filepath);
    EXPECT_FALSE(AnyLineContains("Error reading logfile"));
}

TEST_F(SessionLogTest, ARefusedUploadKeepsTheFileAndShowsNoBox) {
    session->username = "ada"; // the service has no session for this client
    session->StartSession("ada");
    session->EndSession();
    RunUntilUploaded();
    EXPECT_EQ(session->currentRecordSessionRequest->status, 403);
    EXPECT_TRUE(Logged("Not logged in: could not save logs"));
    EXPECT_FALSE(AnyLineContains("Displaying Error Message"));
    EXPECT_EQ(LogFiles().size(), 1u);
}

} // namespace

namespace {

class SessionGrabberTest : public Testing::EngineTest {};

TEST_F(SessionGrabberTest, ThePlaceholderShowsTheSessionIdOnlyWhileSignedIn) {
    auto* object = Engine::GameObject::Create("Session label");
    auto* label = object->AddComponent<Engine::Text>();
    label->SetText("Session: %%sessionid%%");
    object->AddComponent<SessionGrabber>();
    Step(2);
    EXPECT_EQ(label->text, "Session: %%sessionid%%");

    Velmora::Globals::authenticationInfo = std::make_shared<AuthenticationInfo>("ada", "", "s3ss10n", false);
    Step(2);
    EXPECT_EQ(label->text, "Session: s3ss10n");
    Velmora::Globals::authenticationInfo.reset();
}

} // namespace
