#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Opens web addresses in the user's browser. Only http and https addresses are handed over, as
// one argument of "xdg-open" started without a shell, so an address can never run anything.
class BrowserLauncher {
public:
    // Starts a program from its argument vector (argv[0] is looked up on PATH); true when it
    // started.
    using Spawner = std::function<bool(const std::vector<std::string>& arguments)>;

    // False (and a log line) when the address is refused or the opener could not start.
    static bool OpenURL(std::string_view url);
    // An http or https address with a host and no spaces or control characters.
    static bool IsOpenable(std::string_view url);

    // Replaces how the opener is started (tests); an empty function restores the real one.
    static void SetSpawner(Spawner spawner);
};

} // namespace Engine
