// The layers of the source tree, checked on every include written from src/: the engine knows
// nothing of the simulation; the model (core, online, world, scenario, conversation) reaches the
// menus only through the ports in core/ and never drives itself by script; the menus never include
// the script driver.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lower layers first; a file may include its own layer and those below it.
struct Layer {
    std::string folder;
    int rank;
};
constexpr int Model = 1;
const std::vector<Layer> Layers{
    {"engine", 0},       {"core", Model}, {"online", Model}, {"world", Model},
    {"scenario", Model}, {"conversation", Model}, {"pharmacy", Model}, {"ui", 2}, {"script", 3},
    {"apps", 4},
};

// The few includes from the model that run against the layers on purpose, each with its reason. An
// empty `from` allows the include from every model file.
struct Exception {
    std::string from;
    std::string included;
    std::string reason;
};
const std::vector<Exception> Exceptions{
    {"", "ui/Fader.h", "the screen fader is shared by loading, responses and the menus"},
    {"", "ui/FormValidation.h", "one set of name rules for forms and for the files named after them"},
    {"src/core/Globals.cpp", "ui/ChatHUD.h", "the registry finds the managers of every subsystem"},
    {"src/core/Globals.cpp", "ui/MainMenu.h", "the registry finds the managers of every subsystem"},
    {"src/core/Globals.cpp", "ui/RegionSettingsMenu.h", "the registry starts the first-time setup"},
    {"src/core/Globals.cpp", "ui/SimMainMenuSingleton.h",
     "the registry finds the managers of every subsystem"},
    {"src/core/Globals.cpp", "ui/TextController.h", "the registry finds the managers of every subsystem"},
    {"src/core/DelayedActions.cpp", "ui/Menu.h", "the delayed menu action takes a menu by its definition"},
};

// The layer of a path written from the repository ("src/ui/Menu.h", "apps/velmora/main.cpp") or
// from src/ ("ui/Menu.h").
std::optional<int> LayerOf(std::string path) {
    if (path.starts_with("src/")) path.erase(0, 4);
    const std::string folder = path.substr(0, path.find('/'));
    for (const Layer& layer : Layers)
        if (layer.folder == folder && folder.size() < path.size()) return layer.rank;
    return std::nullopt;
}

bool Excepted(const std::string& from, const std::string& included) {
    return std::any_of(Exceptions.begin(), Exceptions.end(), [&](const Exception& e) {
        return (e.from.empty() || e.from == from) && e.included == included;
    });
}

// Why `from` may not include `included`; empty when it may. An include that names no layer is the
// including file's neighbour (the program's own headers).
std::string Refusal(const std::string& from, const std::string& included) {
    const std::optional<int> own = LayerOf(from);
    if (!own) return "the file is in no layer";
    const std::optional<int> target = LayerOf(included);
    if (!target) return "";
    if (*target <= *own || (*own == Model && Excepted(from, included))) return "";
    return "includes a higher layer";
}

std::vector<std::string> QuotedIncludes(const fs::path& file) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    std::ifstream in(file);
    std::smatch match;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, match, include)) found.push_back(match[1]);
    return found;
}

struct Include {
    std::string from;
    std::string included;
};

std::vector<Include> AllIncludes() {
    const fs::path root(VELMORA_SOURCE_DIR);
    std::vector<Include> all;
    for (const char* top : {"src", "apps"})
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            const std::string from = entry.path().lexically_relative(root).generic_string();
            for (std::string& included : QuotedIncludes(entry.path()))
                all.push_back({from, std::move(included)});
        }
    return all;
}

TEST(IncludeLayersTest, TheRulesRefuseOnlyIncludesOfAHigherLayer) {
    const struct {
        const char* from;
        const char* included;
        bool allowed;
    } cases[] = {
        {"src/engine/core/World.cpp", "engine/core/Log.h", true},
        {"src/engine/ui/Text.cpp", "core/Globals.h", false},
        {"src/engine/net/WebClient.cpp", "core/SafeLocalize.h", false},
        {"src/scenario/Scenario.cpp", "online/SessionManager.h", true},
        {"src/world/SpawnPoint.cpp", "scenario/Scenario.h", true},
        {"src/scenario/Scenario.cpp", "ui/Menu.h", false},
        {"src/online/SignInChain.cpp", "ui/EulaMenu.h", false},
        {"src/scenario/Scenario.cpp", "ui/Fader.h", true},
        {"src/scenario/Response.cpp", "ui/ChatHUD.h", false},
        {"src/core/Globals.cpp", "ui/ChatHUD.h", true},
        {"src/core/XmlHelper.cpp", "script/Script.h", false},
        {"src/ui/Menu.cpp", "script/Script.h", false},
        {"src/ui/Menu.cpp", "scenario/Scenario.h", true},
        {"src/script/WaitMenuStep.cpp", "ui/Menu.h", true},
        {"apps/velmora/main.cpp", "script/Script.h", true},
        {"apps/velmora/main.cpp", "CommandLine.h", true},
        // A new folder has to be given its layer first.
        {"src/editor/EditScenarioMenu.cpp", "core/Globals.h", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(c.from, c.included).empty(), c.allowed) << c.from << " -> " << c.included;
}

TEST(IncludeLayersTest, NoIncludeRunsAgainstTheLayers) {
    const std::vector<Include> all = AllIncludes();
    ASSERT_GT(all.size(), 1000u) << "the sources were not found under " << VELMORA_SOURCE_DIR;
    for (const Include& include : all) {
        const std::string refusal = Refusal(include.from, include.included);
        EXPECT_TRUE(refusal.empty()) << include.from << " includes \"" << include.included
                                     << "\": " << refusal;
    }
}

TEST(IncludeLayersTest, EveryExceptionIsStillNeeded) {
    const std::vector<Include> all = AllIncludes();
    for (const Exception& exception : Exceptions) {
        const bool used = std::any_of(all.begin(), all.end(), [&](const Include& include) {
            return (exception.from.empty() || include.from == exception.from) &&
                   include.included == exception.included &&
                   LayerOf(include.from) < LayerOf(include.included);
        });
        EXPECT_TRUE(used) << exception.from << " -> " << exception.included << " (" << exception.reason
                          << ") is no longer included against the layers";
    }
}

} // namespace
