/*
 * Runs queued jobs on a fixed set of threads that share one queue under one mutex.
 */
#include "localservice/http/WorkerPool.h"

namespace Velmora::LocalService {

WorkerPool::WorkerPool(std::size_t threads) {
    for (std::size_t i = 0; i < threads; ++i)
        this->threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex);
        // Set under the mutex so that a worker about to sleep cannot miss it.
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

void WorkerPool::Enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            // Stopping alone does not end a worker; the queue must be empty too.
            if (jobs.empty()) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        // Runs unlocked, so other workers can take jobs meanwhile.
        job();
    }
}

} // namespace Velmora::LocalService
