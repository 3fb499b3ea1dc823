// The local service under load: password sign-ins from concurrent clients, each on its own reused
// connection, as a classroom of learners signing in at once would send them; and small requests on one
// reused connection.
#include "localservice/LocalService.h"
#include "localservice/ServiceLog.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace Velmora::LocalService;

constexpr int clientCount = 16;
constexpr const char* simulationId = "7";
constexpr const char* password = "correct-horse";

std::string Learner(int index) {
    return "learner" + std::to_string(index);
}

// One service for the whole run, with an account for every client.
class RunningService {
public:
    RunningService() {
        ServiceSettings settings;
        settings.databasePath = ":memory:";
        settings.simulationIds = {7};
        service = LocalService::Create(settings, log);
        port = service ? service->Bind() : -1;
        if (port < 0) return;
        serving = std::thread([this] { service->Run(); });
        httplib::Client client("127.0.0.1", port);
        for (int i = 0; i < clientCount; ++i) {
            const httplib::Params form{{"player_name", Learner(i)}, {"email", Learner(i) + "@example.org"},
                                       {"first_name", "Ada"},       {"last_name", "Lovelace"},
                                       {"password", password},      {"simulationID", simulationId}};
            const auto reply = client.Post("/api/register_player", form);
            registered += reply && reply->status == 201;
        }
    }
    ~RunningService() {
        if (serving.joinable()) {
            service->Stop();
            serving.join();
        }
    }

    bool Ready() const { return registered == clientCount; }

    std::ostringstream notices, errors;
    ServiceLog log{notices, errors};
    std::unique_ptr<LocalService> service;
    std::thread serving;
    int port = -1;
    int registered = 0;
};

RunningService& Service() {
    static RunningService running;
    return running;
}

// One request an iteration on one reused connection; the run fails when any reply is not a 200
// carrying `expectedMember`.
template <class Send>
void MeasureRequests(benchmark::State& state, Send send, const std::string& expectedMember) {
    RunningService& running = Service();
    if (!running.Ready()) {
        state.SkipWithError("the service did not start or the accounts could not be registered");
        return;
    }
    httplib::Client client("127.0.0.1", running.port);
    client.set_keep_alive(true);
    // Queued behind the others, a request may take a while; a slow one is measured, not failed.
    client.set_read_timeout(std::chrono::seconds(60));
    std::int64_t failed = 0;
    for (auto _ : state) {
        const httplib::Result reply = send(client);
        failed += !reply || reply->status != 200 || reply->body.find(expectedMember) == std::string::npos;
    }
    state.SetItemsProcessed(state.iterations());
    if (failed > 0) state.SkipWithError((std::to_string(failed) + " requests failed").c_str());
}

void BM_LocalServiceSignIn(benchmark::State& state) {
    const httplib::Params form{{"player_name", Learner(state.thread_index())},
                               {"password", password},
                               {"simulationID", simulationId}};
    MeasureRequests(
        state, [&](httplib::Client& client) { return client.Post("/api/player_login", form); }, "session_id");
}
BENCHMARK(BM_LocalServiceSignIn)->Threads(clientCount)->UseRealTime()->MinTime(3.0);

// Small requests one after another: a reply held back until the client's delayed acknowledgement shows
// here as about 40 ms a request.
void BM_LocalServiceReusedConnection(benchmark::State& state) {
    MeasureRequests(
        state, [](httplib::Client& client) { return client.Get("/api/keep_alive"); },
        "max_inactivity_seconds");
}
BENCHMARK(BM_LocalServiceReusedConnection)->UseRealTime();

} // namespace
