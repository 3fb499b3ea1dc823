/*
 * Step takes the finished requests off the list before calling back, so a callback may Watch
 * another request without upsetting the loop; that one waits for a later Step.
 */
#include "engine/speech/RequestWatcher.h"

#include "engine/net/WebRequest.h"

namespace Engine {

void RequestWatcher::Watch(std::shared_ptr<WebRequest> request, std::function<void(const WebRequest&)> done) {
    watched.push_back({std::move(request), std::move(done)});
}

void RequestWatcher::Step() {
    std::vector<Watched> finished;
    std::erase_if(watched, [&](Watched& entry) {
        if (!entry.request->isDone()) return false;
        finished.push_back(std::move(entry));
        return true;
    });
    for (Watched& entry : finished) entry.done(*entry.request);
}

} // namespace Engine
