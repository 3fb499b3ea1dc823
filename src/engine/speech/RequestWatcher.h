#pragma once

#include "engine/core/FramePhase.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class WebRequest;

// Calls back once per request when it is done, on the main thread in a frame's input step.
class RequestWatcher {
public:
    static constexpr FramePhase phase = FramePhase::Input;
    void Watch(std::shared_ptr<WebRequest> request, std::function<void(const WebRequest&)> done);
    void Step();

private:
    struct Watched {
        std::shared_ptr<WebRequest> request;
        std::function<void(const WebRequest&)> done;
    };
    std::vector<Watched> watched;
};

} // namespace Engine
