#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

// Saves what the window shows as a PNG file. The window takes the requests after it has drawn the
// frame; a headless run draws nothing, so a request then fails at once with a reason.
class ScreenCapture {
public:
    // `error` is empty when the file was written.
    using Done = std::function<void(const std::string& error)>;
    struct Request {
        std::filesystem::path path;
        int superSize = 1; // the picture is this many times the screen's size
        Done done;
    };

    static void CaptureScreenshot(std::filesystem::path path, int superSize = 1, Done done = {});

    // The window's side: whether it takes requests, and the requests made since it last took them.
    static bool available();
    static void SetAvailable(bool available);
    static std::vector<Request> TakePending();
};

} // namespace Engine
