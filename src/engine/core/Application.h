#pragma once

namespace Engine {

// The running program as a whole. Quitting is a request: the program's frame loop ends after the
// frame in which it was made, so that the frame's own work and its logs are finished first.
class Application {
public:
    static void Quit();
    static bool isQuitting();
};

} // namespace Engine
