/*
 * Starts the service script as a child process, with its output sent to files, and waits until it
 * announces its address there. The constructor returns with an empty address if that fails, so a
 * test checks it before use.
 */
#include "support/ScriptedLocalService.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

namespace Testing {

ScriptedLocalService::ScriptedLocalService(std::filesystem::path stateFolder)
    : state(std::move(stateFolder)), console(state / "console.txt") {
    std::filesystem::create_directories(state);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Truncating the file keeps an announcement from an earlier run from being read as this one's.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, console.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (state / "errors.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string script = VELMORA_SOURCE_DIR "/scripts/local-service";
    const std::string build = VELMORA_BINARY_DIR;
    // Named variables, because the argument list points into these strings until the spawn call
    // returns.
    const std::string stateText = state.string();
    char* arguments[] = {const_cast<char*>(script.c_str()), const_cast<char*>(build.c_str()),
                         const_cast<char*>(stateText.c_str()), nullptr};
    if (posix_spawn(&pid, script.c_str(), &files, nullptr, arguments, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    constexpr std::string_view announcement = "listening on ";
    // Packing the samples comes first, so allow it some time.
    for (int i = 0; pid > 0 && i < 300 && url.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::istringstream lines(Console());
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(announcement)) url = line.substr(announcement.size());
    }
}

ScriptedLocalService::~ScriptedLocalService() {
    // A pid of -1 passed to kill would signal every process this user may signal.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    // Waits for the child to end, so it is neither left as a zombie nor still writing to its
    // folder.
    waitpid(pid, &status, 0);
}

std::string ScriptedLocalService::Console() const {
    std::ifstream file(console);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace Testing
