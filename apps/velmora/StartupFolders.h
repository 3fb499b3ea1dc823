#pragma once

#include <filesystem>
#include <string>

// The folders the program needs before anything runs.
class StartupFolders {
public:
    // The shipped content: the one installed beside the program (bin/../share/velmora), else ./data.
    static std::filesystem::path DefaultContentFolder();
    // The generated models: "models" in the content folder when it has them (an installed program),
    // else the build tree's, found from the program's place in it.
    static std::filesystem::path ModelsFolder(const std::filesystem::path& content);
    // "" when the program can keep its data in `folder` (creating it if needed), else why not.
    static std::string DataFolderProblem(const std::filesystem::path& folder);
};
