#include "localservice/CommandLine.h"
#include "localservice/LocalService.h"
#include "localservice/ServiceLog.h"

#include <csignal>
#include <iostream>
#include <pthread.h>
#include <thread>

using namespace Velmora::LocalService;

namespace {

// Stops the service on SIGINT or SIGTERM. The signals are blocked in every thread and taken here with
// sigwait, so stopping runs as ordinary code rather than in a signal handler.
std::thread StartSignalWatcher(LocalService& service, sigset_t signals) {
    return std::thread([&service, signals] {
        int received = 0;
        sigwait(&signals, &received);
        if (received != SIGUSR1) service.Stop();
    });
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (std::holds_alternative<CommandLineHelp>(parsed)) {
        std::cout << CommandLineUsage();
        return 0;
    }
    if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
        std::cerr << "velmora-local-service: " << error->message << "\n" << CommandLineUsage();
        return 2;
    }
    const ServiceSettings& settings = std::get<ServiceSettings>(parsed);

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    ServiceLog log(std::cout, std::cerr);
    const auto service = LocalService::Create(settings, log);
    if (!service) return 1;
    const int port = service->Bind();
    if (port < 0) return 1;

    std::thread watcher = StartSignalWatcher(*service, signals);
    log.Notice("listening on " + service->Address());
    const bool served = service->Run();
    // Wakes the watcher when serving ended by itself.
    pthread_kill(watcher.native_handle(), SIGUSR1);
    watcher.join();
    return served ? 0 : 1;
}
