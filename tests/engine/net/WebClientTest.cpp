/*
 * Runs the web client against servers on this machine and checks what a request reports when it
 * ends: status, body, headers, progress or an error. A request is made, configured and sent, and
 * then moves on as the test steps frames, so most tests go through one helper that steps until it
 * is done. Any reply, even a 404, counts as success with its status; a request without a complete
 * reply fails with status 0. Other tests cover downloads, cookies, redirects, deadlines and
 * connections kept open. Cookies and connections belong to the client and are shared between
 * requests.
 */
#include "engine/net/WebClient.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticResets.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/WebRequest.h"
#include "support/EngineTest.h"
#include "support/DripServer.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

using namespace Engine;
using ::testing::HasSubstr;
using Testing::LoopbackServer;
using ::testing::Not;
using Testing::ReceivedRequest;
using Testing::ServerReply;

namespace {

class WebClientTest : public Testing::EngineTest {
protected:
    // Steps frames until the request ends. The deadline only stops a hung test; it measures nothing.
    void RunUntilDone(const std::shared_ptr<WebRequest>& request, std::vector<float>* progress = nullptr) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!request->isDone() && std::chrono::steady_clock::now() < giveUp) {
            // The request advances with the frames, while the short sleep leaves the server's
            // threads time to answer.
            Step();
            if (progress) progress->push_back(request->downloadProgress());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT leaves this helper, and the calling test goes on to its own checks.
        ASSERT_TRUE(request->isDone()) << request->url() << " never ended";
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static int Temporaries(const std::filesystem::path& folder) {
        int count = 0;
        // Counts the files in this folder whose names mark them as unfinished downloads;
        // subfolders are not searched.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            count += entry.path().filename().string().find(".download-") != std::string::npos;
        return count;
    }

    static std::string Bytes(std::size_t count) {
        std::string bytes(count, '\0');
        // A repeating pattern that runs through all 256 byte values, as 7 and 256 share no factor:
        // byte 1 is 7 and byte 37 is 259 - 256 = 3. Zero bytes and line ends are among them, so
        // text handling would damage it.
        for (std::size_t i = 0; i < count; ++i)
            bytes[i] = static_cast<char>(i * 7 % 256);
        return bytes;
    }
};

TEST_F(WebClientTest, GetReturnsStatusBodyAndHeadersWithEverySetCookieInOneText) {
    LoopbackServer server([](const ReceivedRequest&) {
        return ServerReply{201,
                           {{"X-Thing", "first"},
                            {"Set-Cookie", "sg_persistent_login=abc; Path=/"},
                            {"Set-Cookie", "ci_session_sg=def; Path=/; HttpOnly"}},
                           "hello"};
    });
    auto request = WebRequest::Get(server.Url("/api/keep_alive?x=1"));
    request->SetRequestHeader("X-Client", "velmora");
    request->Send();
    EXPECT_TRUE(request->isSent());
    // Sending does not wait for the reply: until a frame is stepped the request is under way with
    // status 0.
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->status(), 0);
    RunUntilDone(request);

    EXPECT_FALSE(request->failed());
    EXPECT_EQ(request->status(), 201);
    EXPECT_EQ(request->body(), "hello");
    EXPECT_EQ(request->headers().Find("x-thing"), "first");
    // Repeated headers are joined with a comma and a space in the order they came, and names are
    // found in any case.
    EXPECT_EQ(request->headers().Find("SET-COOKIE"),
              "sg_persistent_login=abc; Path=/, ci_session_sg=def; Path=/; HttpOnly");
    EXPECT_EQ(request->headers().Find("X-Missing"), std::nullopt);
    EXPECT_EQ(request->downloadProgress(), 1.f);

    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, "/api/keep_alive?x=1");
    EXPECT_EQ(received[0].Header("X-Client"), "velmora");
    // A finished request no longer counts as in flight, though the test still holds it.
    EXPECT_EQ(WebClient::InFlight(), 0u);
}

TEST_F(WebClientTest, AnHttpErrorStatusIsAReplyNotAFailure) {
    LoopbackServer server([](const ReceivedRequest&) {
        return ServerReply{404, {}, "{\"message\":\"gone\"}"};
    });
    auto request = WebRequest::Get(server.Url("/nothing"));
    request->Send();
    RunUntilDone(request);
    // Failure means that no usable reply came. A 404 is a reply, so its status and body are there
    // to read and the error stays empty.
    EXPECT_FALSE(request->failed());
    EXPECT_EQ(request->status(), 404);
    EXPECT_EQ(request->body(), "{\"message\":\"gone\"}");
    EXPECT_TRUE(request->error().empty());
}

TEST_F(WebClientTest, FormPostsAreUrlEncodedAndAnEmptyFormStillPosts) {
    LoopbackServer server([](const ReceivedRequest&) { return ServerReply{200, {}, "{}"}; });
    WebForm form;
    form.AddField("username", "a b&c=d");
    form.AddField("client_info[build_number]", "42");
    form.AddField("name", "Zoë");
    auto filled = WebRequest::Post(server.Url("/api/player_login"), form);
    auto empty = WebRequest::Post(server.Url("/api/check_email_confirmation"), WebForm{});
    filled->Send();
    // The first post ends before the second is sent, so the order of the received requests is
    // certain.
    RunUntilDone(filled);
    empty->Send();
    RunUntilDone(empty);

    const auto received = server.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(received[0].body, "username=a+b%26c%3Dd&client_info%5Bbuild_number%5D=42&name=Zo%C3%AB");
    EXPECT_EQ(received[1].method, "POST");
    // An empty form still announces a body, of length zero, so the server does not have to guess
    // whether one follows.
    EXPECT_EQ(received[1].Header("Content-Length"), "0");
    EXPECT_EQ(received[1].body, "");
    EXPECT_EQ(empty->status(), 200);
}

TEST_F(WebClientTest, AFormWithAFileIsSentAsMultipartWithItsFileNameAndBytes) {
    LoopbackServer server([](const ReceivedRequest&) { return ServerReply{200, {}, "ok"}; });
    const std::string zip = Bytes(3000);
    WebForm form;
    form.AddField("sim_id", "7");
    form.AddFile("file", "Ward_en_GB.zip", "application/zip", zip);
    auto request = WebRequest::Post(server.Url("/api/upload_new_scenario"), form);
    request->Send();
    RunUntilDone(request);

    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->uploadProgress(), 1.f);
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_THAT(received[0].Header("Content-Type"), HasSubstr("multipart/form-data; boundary="));
    ASSERT_EQ(received[0].files.size(), 2u);
    // Looks a part up by name, so the test does not depend on the order in which the server lists
    // them. A missing part comes back empty and fails the checks below.
    const auto part = [&](std::string_view name) {
        for (const auto& file : received[0].files)
            if (file.name == name) return file;
        return ReceivedRequest::Part{};
    };
    EXPECT_EQ(part("sim_id").content, "7");
    EXPECT_EQ(part("sim_id").fileName, "");
    EXPECT_EQ(part("file").fileName, "Ward_en_GB.zip");
    EXPECT_EQ(part("file").contentType, "application/zip");
    EXPECT_EQ(part("file").content, zip);
    // An Expect header would ask the server for a go-ahead before the body is sent, which can cost
    // a wait for an answer.
    EXPECT_FALSE(received[0].HasHeader("Expect"));
}

TEST_F(WebClientTest, DownloadToFileCreatesItsFolderAndEndsWithProgressOne) {
    // Half a megabyte, so that the download can take several frames and progress has values in
    // between.
    const std::string payload = Bytes(512 * 1024);
    LoopbackServer server([&](const ReceivedRequest&) { return ServerReply{200, {}, payload}; });
    // Neither `Scenarios` nor `new` exists yet; the download has to create both.
    const auto target = dataDir / "Scenarios" / "new" / "Ward_en_GB.zip";
    auto request = WebRequest::Get(server.Url("/api/stream_scenario?simv_id=3&sim_id=7"));
    request->SetDownloadFile(target);
    request->Send();
    std::vector<float> progress;
    RunUntilDone(request, &progress);

    EXPECT_EQ(request->status(), 200);
    // The bytes went to the file and are not kept in memory as well.
    EXPECT_TRUE(request->body().empty());
    EXPECT_EQ(ReadFile(target), payload);
    EXPECT_EQ(request->downloadProgress(), 1.f);
    // Progress was noted after every frame; it may stand still but must not go back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GE(progress.front(), 0.f);
    // The temporary file beside the target is gone once the download is complete.
    EXPECT_EQ(Temporaries(target.parent_path()), 0);
}

TEST_F(WebClientTest, AFailedDownloadLeavesTheExistingFileAndKeepsTheErrorBody) {
    LoopbackServer server([](const ReceivedRequest& request) {
        if (request.target == "/missing") return ServerReply{404, {}, "not here"};
        // Ten bytes of body, of which three are sent before the connection goes silent.
        return ServerReply{200, {}, "0123456789", 3};
    });
    const auto target = dataDir / "catalogue.json";
    std::ofstream(target) << "old copy";

    auto missing = WebRequest::Get(server.Url("/missing"));
    missing->SetDownloadFile(target);
    missing->Send();
    RunUntilDone(missing);
    EXPECT_EQ(missing->status(), 404);
    // An error reply is not the file that was asked for, so its text goes to the body and the
    // target is left alone.
    EXPECT_EQ(missing->body(), "not here");
    EXPECT_EQ(ReadFile(target), "old copy");

    auto cut = WebRequest::Get(server.Url("/stalls"));
    cut->SetDownloadFile(target);
    // Tight limits end the silent download after about a second, well before the helper gives up
    // at twenty.
    cut->SetTimeouts({std::chrono::seconds(5), 1, std::chrono::seconds(1)});
    cut->Send();
    RunUntilDone(cut);
    EXPECT_TRUE(cut->failed());
    // The three bytes that arrived must not replace the old copy or leave a temporary file behind.
    EXPECT_EQ(ReadFile(target), "old copy");
    EXPECT_EQ(Temporaries(dataDir), 0);
}

TEST_F(WebClientTest, CookiesTheServerSetsComeBackUntilTheStoreIsCleared) {
    LoopbackServer server([](const ReceivedRequest& request) {
        if (request.target == "/set")
            return ServerReply{200, {{"Set-Cookie", "ci_session_sg=abc123; Path=/"}}, ""};
        // Every other path sends back the Cookie header it received, so the reply's body shows
        // what the client sent.
        return ServerReply{200, {}, request.Header("Cookie")};
    });
    const auto fetch = [&](const char* path) {
        auto request = WebRequest::Get(server.Url(path));
        request->Send();
        RunUntilDone(request);
        return request->body();
    };
    EXPECT_EQ(fetch("/echo"), "");
    fetch("/set");
    // The cookie came with another request, so it is kept by the client and not by the request
    // that received it.
    EXPECT_EQ(fetch("/echo"), "ci_session_sg=abc123");
    WebClient::ClearCookies();
    EXPECT_EQ(fetch("/echo"), "");
}

TEST_F(WebClientTest, NoReplyEndsFailedWithStatusZeroAndAnErrorText) {
    LoopbackServer stalling([](const ReceivedRequest&) {
        return ServerReply{200, {}, std::string(100, 'x'), 1};
    });
    const std::string closed =
        "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/api/logout";
    const std::string missingFile = "file://" + (dataDir / "absent.txt").string();
    // Three ways to get no reply: nobody listening, a reply that stops after one byte, and a file
    // that is not there.
    for (const std::string& url : {closed, stalling.Url("/slow"), missingFile}) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        // Small limits so the stalled reply trips the low-speed rule at once.
        request->SetTimeouts({std::chrono::seconds(5), 1, std::chrono::seconds(1)});
        request->Send();
        RunUntilDone(request);
        EXPECT_TRUE(request->failed());
        // The stalled server did send a 200 in its headers, but without the whole body the request
        // does not report it.
        EXPECT_EQ(request->status(), 0);
        EXPECT_FALSE(request->error().empty());
        EXPECT_TRUE(request->body().empty());
    }
    // The log is checked for the closed port, with the address and the start of the text but not
    // the reason that follows.
    EXPECT_TRUE(std::any_of(logs.Lines().begin(), logs.Lines().end(), [&](const LogLine& line) {
        return line.text.starts_with("WebClient::Advance::Request to " + closed + " failed: ");
    }));
}

TEST_F(WebClientTest, HttpsRefusesACertificateNobodyVouchesFor) {
    // A throwaway self-signed certificate for 127.0.0.1, made only for this test.
    httplib::SSLServer server(SourcePath("tests/fixtures/tls/loopback-cert.pem").c_str(),
                              SourcePath("tests/fixtures/tls/loopback-key.pem").c_str());
    ASSERT_TRUE(server.is_valid());
    server.set_keep_alive_max_count(1);
    // Written on the server's thread and read after the join, which makes a plain bool enough.
    bool answered = false;
    server.Get(".*", [&](const httplib::Request&, httplib::Response& response) {
        answered = true;
        response.body = "secret";
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });

    auto request = WebRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/");
    request->Send();
    RunUntilDone(request);
    server.stop();
    thread.join();

    EXPECT_TRUE(request->failed());
    EXPECT_EQ(request->status(), 0);
    EXPECT_THAT(request->error(), HasSubstr("certificate"));
    // The client broke off at the certificate, before any HTTP request reached the handler.
    EXPECT_FALSE(answered);
}

TEST_F(WebClientTest, FileAddressesAreReadDirectly) {
    const auto file = dataDir / "voice clip.ogg";
    std::ofstream(file, std::ios::binary) << Bytes(100);
    // The space is escaped in the address but not in the file's name, so the path has to be
    // decoded before the file is opened.
    auto request = WebRequest::Get("file://" + (dataDir / "voice%20clip.ogg").string());
    request->Send();
    RunUntilDone(request);
    EXPECT_FALSE(request->failed()) << request->error();
    // A file that could be read reports 200, like a successful web reply, so callers can treat
    // both alike.
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->body(), Bytes(100));
}

TEST_F(WebClientTest, ARedirectCannotLeadToALocalFile) {
    LoopbackServer server([](const ReceivedRequest&) {
        return ServerReply{302, {{"Location", "file:///etc/passwd"}}, ""};
    });
    auto request = WebRequest::Get(server.Url("/go"));
    request->Send();
    RunUntilDone(request);
    EXPECT_TRUE(request->failed());
    // Checked apart from the failure, because a request could fail and still hand out what it had
    // read.
    EXPECT_THAT(request->body(), Not(HasSubstr("root:")));
}

TEST_F(WebClientTest, AbortEndsTheRequestFailed) {
    LoopbackServer server([](const ReceivedRequest&) {
        return ServerReply{200, {}, std::string(100, 'x'), 1};
    });
    auto request = WebRequest::Get(server.Url("/slow"));
    request->Send();
    // Frames go on until the server has recorded the request, so the abort meets a request truly
    // under way and waiting for the rest of its body.
    while (server.Received().empty()) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    request->Abort();
    // The abort takes effect at once, with no frame stepped in between.
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(request->failed());
    EXPECT_EQ(request->error(), "Aborted");
    EXPECT_EQ(WebClient::InFlight(), 0u);
}

TEST_F(WebClientTest, ARequestIsSentOnlyOnce) {
    LoopbackServer server([](const ReceivedRequest&) { return ServerReply{}; });
    auto request = WebRequest::Get(server.Url("/once"));
    request->Send();
    RunUntilDone(request);
    request->Send();
    EXPECT_TRUE(logs.Contains("WebRequest::Send::A request is sent only once; make a new one to try again.",
                              LogLevel::Warning));
    // Three more frames give a second request the chance to go out, if Send had wrongly started
    // one.
    Step(3);
    EXPECT_EQ(server.Received().size(), 1u);
}

// The condition captures by reference: g++ 12 destroys a lambda temporary inside co_await twice,
// so a by-value capture of a shared pointer would drop a reference it never took.
Engine::Routine SendAndAwaitReply(std::shared_ptr<WebRequest> request, std::int64_t& seen) {
    co_await NextFrame(); // sends from inside a frame
    request->Send();
    co_await WaitUntil([&request] { return request->isDone(); });
    // `seen` is the caller's variable, so it must live until the routine has written to it.
    seen = request->status();
}

TEST_F(WebClientTest, ARoutineSendingARequestSeesItsReplyInThisWorldAndTheNext) {
    LoopbackServer server([](const ReceivedRequest&) { return ServerReply{202, {}, ""}; });
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The old world is destroyed before the new one is made. Assigning alone would build the
        // new world while the old one still existed.
        world.reset(); // the old world takes its frame step with it
        world = std::make_unique<World>();
        std::int64_t seen = 0;
        auto* probe = GameObject::Create("Waiter")->AddComponent<Testing::Probe>();
        auto request = WebRequest::Get(server.Url("/api/keep_alive"));
        probe->StartCoroutine(SendAndAwaitReply(request, seen));
        RunUntilDone(request);
        // The helper stops as soon as the request is done, which may be after the routine looked
        // at it in that frame. One more step lets the routine resume and store the status.
        Step();
        EXPECT_EQ(seen, 202);
    }
}

TEST_F(WebClientTest, RedirectsAreFollowedOnlyWhereTheRequestMayGo) {
    // "localhost" names another host than "127.0.0.1", though both are this machine.
    LoopbackServer elsewhere([](const ReceivedRequest&) { return ServerReply{200, {}, "elsewhere"}; });
    const std::string otherHost = "http://localhost:" + elsewhere.Url("/").substr(elsewhere.Url("/").rfind(':') + 1);
    LoopbackServer service([&](const ReceivedRequest& request) {
        if (request.target == "/temporary") return ServerReply{307, {{"Location", otherHost + "landed"}}, ""};
        if (request.target == "/found") return ServerReply{302, {{"Location", "/arrived"}}, ""};
        if (request.target == "/loop") return ServerReply{302, {{"Location", "/loop"}}, ""};
        // Paths without a redirect answer with the method, target and body received, so the reply
        // shows what the redirect turned the request into.
        return ServerReply{200, {}, request.method + " " + request.target + " " + request.body};
    });
    struct Case {
        std::string path;
        bool otherHosts;
        // Empty when the case sets no rule; otherwise it is asked about each address and returns
        // whether the request may go there.
        std::function<bool(std::string_view)> rule;
        std::string body;  // of the reply, when it succeeds
        std::string error; // part of the error, when it fails
    } cases[] = {
        // A 307 posts the form again, to another host only when the request may go there.
        {"/temporary", true, nullptr, "elsewhere", ""},
        {"/temporary", false, nullptr, "", "another host (" + otherHost + "landed)"},
        {"/temporary", true, [](std::string_view url) { return url.starts_with("http://127.0.0.1"); }, "",
         "an address this request may not reach"},
        // A 302 goes on as a GET on the same host, kept to it or not.
        {"/found", false, nullptr, "GET /arrived ", ""},
        {"/loop", true, nullptr, "", "more than 10 times"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + (c.otherHosts ? " to any host" : " kept to its host"));
        Engine::WebForm form;
        // Gives the post a body, so the checks can tell whether it was sent again or dropped on
        // the way.
        form.AddField("password", "pw");
        auto request = WebRequest::Post(service.Url(c.path), form);
        request->SetRedirectsToOtherHosts(c.otherHosts);
        if (c.rule) request->SetAddressRule(c.rule);
        request->Send();
        RunUntilDone(request);
        // A case that names an error must fail and the others must succeed.
        EXPECT_EQ(request->failed(), !c.error.empty()) << request->error();
        if (c.error.empty())
            EXPECT_EQ(request->body(), c.body);
        else
            EXPECT_THAT(request->error(), HasSubstr(c.error));
    }
    const auto landed = elsewhere.Received();
    // Three cases are sent on to the other host. One is kept to its own host and one is stopped by
    // its rule, so a single request lands.
    ASSERT_EQ(landed.size(), 1u) << "only the request allowed to go there arrived";
    EXPECT_EQ(landed[0].method + " " + landed[0].target + " " + landed[0].body, "POST /landed password=pw");

    // The first address is held to the rule too.
    auto refused = WebRequest::Get(service.Url("/direct"));
    refused->SetAddressRule([](std::string_view) { return false; });
    refused->Send();
    // No frame is stepped: the rule is applied within Send, and the request has already failed
    // when it returns.
    EXPECT_TRUE(refused->failed());
    EXPECT_EQ(refused->error(), "The address is not one this request may reach");
}

TEST_F(WebClientTest, ADrippingReplyEndsAtItsDeadlineWhichItsAnnouncedSizeExtends) {
    // Both servers answer too slowly to finish in time, so it is the deadline that ends each
    // request.
    Testing::DripServer small(std::string(100, 'x'), std::chrono::milliseconds(100));
    Testing::DripServer big(std::string(1'000'000, 'x'), std::chrono::milliseconds(100));
    struct Case {
        Testing::DripServer& server;
        // The seconds as the error text states them. The 100-byte reply adds just 0.00001 s to its
        // 0.2 s, too little to show.
        const char* allowed;
    } cases[] = {{small, "0.2"}, {big, "0.3"}}; // 1 MB at 10 MB/s adds 0.1 s
    for (const auto& c : cases) {
        auto request = WebRequest::Get(c.server.Url("/drip"));
        WebTimeouts timeouts;
        // The time every request gets; the announced size divided by the assumed speed is added to
        // it.
        timeouts.overall = std::chrono::milliseconds(200);
        timeouts.assumedBytesPerSecond = 10'000'000;
        request->SetTimeouts(timeouts);
        request->Send();
        RunUntilDone(request);
        EXPECT_TRUE(request->failed()) << c.allowed;
        EXPECT_EQ(request->status(), 0);
        EXPECT_EQ(request->error(),
                  std::string("No complete reply within the ") + c.allowed + " s allowed; the request was given up");
    }
}

TEST_F(WebClientTest, TheResetClosesTheConnectionsKeptForReuse) {
    Testing::DripServer server("ok", std::chrono::milliseconds(0));
    auto request = WebRequest::Get(server.Url("/kept"));
    request->Send();
    RunUntilDone(request);
    ASSERT_EQ(request->body(), "ok");
    // Waiting 50 ms without a hang-up shows that the finished request left its connection open.
    EXPECT_FALSE(server.WaitUntilClientsHungUp(std::chrono::milliseconds(50))) << "kept for reuse";
    // The reset drops state that outlives a single request, and the client's idle connections are
    // part of it; the server notices when they close.
    Engine::StaticResets::ResetAll();
    EXPECT_TRUE(server.WaitUntilClientsHungUp(std::chrono::seconds(10)));
}

} // namespace
