#pragma once

#include <filesystem>
#include <string>

namespace Testing {

// The real program, run headless on the shipped content with its own user data folder.
class VelmoraProgram {
public:
    // A fresh user data folder that is removed with the object.
    explicit VelmoraProgram(const std::string& name);
    ~VelmoraProgram();
    VelmoraProgram(const VelmoraProgram&) = delete;
    VelmoraProgram& operator=(const VelmoraProgram&) = delete;

    // Runs the program on a script with further `arguments` (already quoted); the exit code, with
    // standard output and error in `output`.
    int RunScript(const std::string& script, const std::string& arguments = "");
    // Runs the program from `folder` with only these `arguments` (already quoted) and the user data
    // folder set by `environment` ("VELMORA_DATA_DIR=..."), or this object's when empty.
    int Run(const std::string& arguments, const std::string& environment = "");

    static bool IsBuilt();

    const std::filesystem::path folder;
    const std::filesystem::path dataFolder;
    std::string output;
};

} // namespace Testing
