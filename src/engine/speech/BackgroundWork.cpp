/*
 * Each job gets its own thread, which queues the function it returns; Step later calls the queued
 * functions on its own thread. The queue is the state they share, under one lock.
 */
#include "engine/speech/BackgroundWork.h"

namespace Engine {

BackgroundWork::~BackgroundWork() {
    workers.clear(); // joins
}

void BackgroundWork::Run(std::function<std::function<void()>()> work) {
    // A worker sets its flag after queueing its result, so dropping it here joins a thread that is
    // about to end.
    std::erase_if(workers, [](const Worker& worker) { return worker.finished->load(); });
    auto finished = std::make_shared<std::atomic<bool>>(false);
    workers.push_back({finished, std::jthread([shared = shared, finished, work = std::move(work)] {
                           std::function<void()> deliver = work();
                           {
                               const std::lock_guard guard(shared->lock);
                               shared->ready.push_back(std::move(deliver));
                           }
                           finished->store(true);
                       })});
}

void BackgroundWork::Later(std::function<void()> deliver) {
    const std::lock_guard guard(shared->lock);
    shared->ready.push_back(std::move(deliver));
}

void BackgroundWork::Step() {
    std::vector<std::function<void()>> ready;
    {
        const std::lock_guard guard(shared->lock);
        // Taking the whole list first frees the lock, so a callback may call Later or Run.
        ready.swap(shared->ready);
    }
    for (auto& deliver : ready)
        if (deliver) deliver();
}

} // namespace Engine
