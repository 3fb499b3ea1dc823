#pragma once

#include <optional>
#include <string>
#include <vector>

// The program's options: --headless (no window even where a display exists), --data-dir DIR (the
// shipped content; found beside the program when absent), --scene NAME, --frames N (without a
// script), --script FILE (run it instead of a number of frames), --server URL (the online service's address, handed to the web server manager),
// --link URL (a scenario link, "calyra://?scenarioID=42", opened once the managers exist),
// --request-deadline SECONDS (how long a request to the service may take as a whole), --help,
// --version. A value may also follow its option after "=" ("--server=URL").
struct CommandLine {
    static constexpr const char* usage =
        "usage: velmora [--headless] [--data-dir DIR] [--scene NAME] [--frames N | --script FILE]\n"
        "               [--server URL] [--link URL] [--request-deadline SECONDS] [--help] [--version]\n"
        "  --headless       run without a window, even where there is a display\n"
        "  --data-dir DIR   the shipped content (scenes, templates, scenarios); by default the one\n"
        "                   installed beside the program, else ./data\n"
        "  --scene NAME     the first scene (Start)\n"
        "  --frames N       run N frames, then exit (10); not with --script\n"
        "  --script FILE    follow a script of steps, then exit (docs/script-driver.md)\n"
        "  --server URL     the online service's address\n"
        "  --link URL       open a scenario link once started\n"
        "  --request-deadline SECONDS\n"
        "                   how long a request to the service may take as a whole (30); downloads\n"
        "                   and uploads have more by their size\n"
        "The program keeps its own data (log, downloads, settings) in $VELMORA_DATA_DIR, else\n"
        "$XDG_DATA_HOME/velmora, else ~/.local/share/velmora.\n";

    bool headless = false;
    bool help = false;
    bool version = false;
    std::string dataDir;
    std::string scene = "Start";
    std::optional<int> frames;
    std::string script;
    std::string serverUrl;
    std::string link;
    std::optional<double> requestDeadline;
    std::string error; // set when the options can't be read

    static constexpr int DefaultFrames = 10;

    static CommandLine Parse(const std::vector<std::string>& arguments);
};
