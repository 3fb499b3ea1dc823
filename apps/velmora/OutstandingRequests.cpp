/*
 * Steps the world until the web client has no requests in flight or ten real seconds have passed,
 * then warns of any that are left. With nothing in flight it returns at once, without a frame or a
 * log line.
 */
#include "OutstandingRequests.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/WebClient.h"

#include <chrono>
#include <string>
#include <thread>

void FinishOutstandingRequests(Engine::World& world) {
    using Clock = std::chrono::steady_clock;
    constexpr auto grace = std::chrono::seconds(10);
    constexpr float frameTime = 1.f / 60.f;
    if (Engine::WebClient::InFlight() == 0) return;
    Engine::Log::Info("Velmora: waiting for " + std::to_string(Engine::WebClient::InFlight()) +
                      " requests to the service to finish before exiting.");
    // Measured on the steady clock, so a change of the system time neither shortens nor stretches
    // the wait.
    const auto giveUpAt = Clock::now() + grace;
    // The frames go on so that each reply reaches its handler, which may record what it confirms.
    while (Engine::WebClient::InFlight() > 0 && Clock::now() < giveUpAt) {
        world.Step(frameTime);
        // Yields the processor between frames instead of spinning on the count.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (const std::size_t left = Engine::WebClient::InFlight(); left > 0)
        Engine::Log::Warning("Velmora: exiting with " + std::to_string(left) +
                             " requests to the service unfinished.");
}
