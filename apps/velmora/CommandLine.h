#pragma once

#include <optional>
#include <string>
#include <vector>

// The program's options: --headless, --data-dir DIR, --scene NAME, --frames N (without a script),
// --script FILE (run it instead of a number of frames), --server URL (the online service's address, handed to
// the web server manager), --link URL (a scenario link, "calyra://?scenarioID=42", opened once the managers
// exist).
struct CommandLine {
    static constexpr const char* usage = "usage: velmora [--headless] [--data-dir DIR] [--scene NAME] "
                                         "[--frames N | --script FILE] [--server URL] [--link URL]";

    bool headless = false;
    std::string dataDir;
    std::string scene = "Start";
    int frames = 10;
    std::string script;
    std::string serverUrl;
    std::string link;
    std::string error; // set when the options can't be read

    static CommandLine Parse(const std::vector<std::string>& arguments);
};
