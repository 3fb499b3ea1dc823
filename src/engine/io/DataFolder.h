#pragma once

#include <filesystem>

namespace Engine {

// The persistent data folder: $VELMORA_DATA_DIR, else $XDG_DATA_HOME/velmora, else
// ~/.local/share/velmora. Tests point it at a temporary folder with SetRoot.
class DataFolder {
public:
    static std::filesystem::path Root();
    static void SetRoot(const std::filesystem::path& root);

    // The folder of shipped content (scenes, templates, terms); set by the program from --data-dir.
    static std::filesystem::path ContentRoot();
    static void SetContentRoot(const std::filesystem::path& root);

    // The models made at build time: "models" in the content folder unless set apart (a build tree
    // keeps them in its own data folder, away from the committed content). An empty path unsets it.
    static std::filesystem::path ModelsRoot();
    static void SetModelsRoot(const std::filesystem::path& root);
};

} // namespace Engine
