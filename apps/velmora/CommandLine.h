#pragma once

#include <optional>
#include <string>
#include <vector>

// The program's options: --headless, --data-dir DIR, --frames N, --scene NAME.
struct CommandLine {
    bool headless = false;
    std::string dataDir;
    std::string scene = "Start";
    int frames = 10;
    std::string error; // set when the options can't be read

    static CommandLine Parse(const std::vector<std::string>& arguments);
};
