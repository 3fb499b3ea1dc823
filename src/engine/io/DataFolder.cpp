/*
 * Works out where saved data, shipped content and models live. Root asks the environment anew on
 * each call unless SetRoot has given a path, while the content and models folders are plain
 * settings, with the models following the content folder until set apart.
 */
#include "engine/io/DataFolder.h"

#include "engine/core/StaticResets.h"

#include <cstdlib>
#include <optional>

namespace Engine {

namespace {
// A static inside a function exists from its first use, so other static initializers may call
// these accessors.
std::optional<std::filesystem::path>& RootOverride() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::filesystem::path& Content() {
    static std::filesystem::path root = "data";
    return root;
}

std::filesystem::path& Models() {
    static std::filesystem::path root;
    return root;
}

std::filesystem::path FromEnvironment() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("VELMORA_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "velmora";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "velmora";
    return std::filesystem::current_path() / "velmora-data";
}

// Only the root override is undone; the content and models folders stay as set.
StaticReset reset{[] { RootOverride().reset(); }};
} // namespace

std::filesystem::path DataFolder::Root() { return RootOverride() ? *RootOverride() : FromEnvironment(); }

void DataFolder::SetRoot(const std::filesystem::path& root) { RootOverride() = root; }

std::filesystem::path DataFolder::ContentRoot() { return Content(); }

void DataFolder::SetContentRoot(const std::filesystem::path& root) { Content() = root; }

std::filesystem::path DataFolder::ModelsRoot() { return Models().empty() ? Content() / "models" : Models(); }

void DataFolder::SetModelsRoot(const std::filesystem::path& root) { Models() = root; }

} // namespace Engine
