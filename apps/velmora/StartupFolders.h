#pragma once

#include <filesystem>
#include <string>

// The folders the program needs before anything runs.
class StartupFolders {
public:
    // The shipped content: the one installed beside the program (bin/../share/velmora), else ./data.
    static std::filesystem::path DefaultContentFolder();
    // "" when the program can keep its data in `folder` (creating it if needed), else why not.
    static std::string DataFolderProblem(const std::filesystem::path& folder);
};
