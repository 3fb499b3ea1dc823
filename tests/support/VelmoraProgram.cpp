/*
 * Starts the built program as a child process through a shell and gives back its exit code,
 * leaving what it printed in `output`. RunScript writes its script into the object's folder and
 * passes through Run, which replaces the output of the run before.
 */
#include "support/VelmoraProgram.h"

#include <cstdio>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

namespace {
const std::string program = VELMORA_BINARY_DIR "/apps/velmora/velmora";
}

VelmoraProgram::VelmoraProgram(const std::string& name)
    : folder(std::filesystem::temp_directory_path() / ("velmora-" + name + "-" + std::to_string(getpid()))),
      dataFolder(folder / "data") {
    // A folder left under the same name and process id would bring old user data into this run.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

VelmoraProgram::~VelmoraProgram() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

bool VelmoraProgram::IsBuilt() {
    return access(program.c_str(), X_OK) == 0;
}

int VelmoraProgram::RunScript(const std::string& script, const std::string& arguments) {
    const auto file = folder / "script.txt";
    // The unnamed stream closes at the end of this statement, so the script is on disk before the
    // program starts.
    std::ofstream(file) << script;
    return Run("--headless --data-dir '" VELMORA_SOURCE_DIR "/data' --script '" + file.string() + "' " +
               arguments);
}

int VelmoraProgram::Run(const std::string& arguments, const std::string& environment) {
    const std::string command =
        "cd '" + folder.string() + "' && " +
        (environment.empty() ? "VELMORA_DATA_DIR='" + dataFolder.string() + "'" : environment) + " '" +
        program + "' " + arguments + " 2>&1";
    output.clear();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    // A program ended by a signal has no exit code and gives -1, as a pipe that fails to open
    // does.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace Testing
