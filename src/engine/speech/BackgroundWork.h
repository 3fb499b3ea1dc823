#pragma once

#include "engine/core/FramePhase.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

// Slow local work (a synthesizer, a translation program) run off the main thread, its result
// handed back on the main thread at the next frame's input step. The World waits for work still
// running when it ends, and drops its results.
class BackgroundWork {
public:
    static constexpr FramePhase phase = FramePhase::Input;
    ~BackgroundWork();

    // `work` runs on a thread of its own; `deliver` runs later on the main thread.
    void Run(std::function<std::function<void()>()> work);
    // Hands back on the main thread, at the next frame, something already known.
    void Later(std::function<void()> deliver);
    void Step();

private:
    struct Shared {
        std::mutex lock;
        std::vector<std::function<void()>> ready;
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    struct Worker {
        std::shared_ptr<std::atomic<bool>> finished;
        std::jthread thread;
    };
    std::vector<Worker> workers;
};

} // namespace Engine
