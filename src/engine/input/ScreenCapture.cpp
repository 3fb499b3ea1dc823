/*
 * Queues screenshot requests until TakePending hands them over, and fails them through their
 * callback when no window takes them.
 */
#include "engine/input/ScreenCapture.h"

#include "engine/core/StaticResets.h"

namespace Engine {

namespace {
bool windowTakesRequests = false;
std::vector<ScreenCapture::Request> pending;
StaticReset reset{[] {
    windowTakesRequests = false;
    pending.clear();
}};
} // namespace

void ScreenCapture::CaptureScreenshot(std::filesystem::path path, int superSize, Done done) {
    if (!windowTakesRequests) {
        if (done) done("nothing is drawn in a run without a window");
        return;
    }
    pending.push_back({std::move(path), superSize < 1 ? 1 : superSize, std::move(done)});
}

bool ScreenCapture::available() {
    return windowTakesRequests;
}

void ScreenCapture::SetAvailable(bool available) {
    windowTakesRequests = available;
    if (!available) {
        // The flag is already false and the queue already emptied here, so a callback that asks
        // for another screenshot is refused at once and does not disturb this loop.
        for (Request& request : TakePending())
            if (request.done) request.done("the window was closed");
    }
}

std::vector<ScreenCapture::Request> ScreenCapture::TakePending() {
    std::vector<Request> taken;
    taken.swap(pending);
    return taken;
}

} // namespace Engine
